// registers_bench [--rooms N] [--days D]: over a year of a demonstration hotel, the cash flow's
// and the takings register's whole reports (reading, the day loop and the report file) against
// hand-written grouped SQLite giving the same day figures, in the same run. Fails when a
// day's figure differs.
#include "bench/common/demo_options.h"
#include "bench/common/timing.h"
#include "programs/CashFlow/flusso.h"
#include "programs/MakeDemoArchives/archive_sink.h"
#include "programs/MakeDemoArchives/demo_hotel.h"
#include "programs/TakingsRegister/registro.h"

#include "archives/definitions.h"
#include "platform/db/jet/translate.h"
#include "platform/text/dates.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
namespace F = archives::file;

namespace {

// Figures in 1/10000, by day key.
using Giorni = std::map<std::string, std::vector<int64_t>>;

class Sql {
public:
    Sql(const fs::path& folder, const char* main, const std::vector<std::pair<const char*, const char*>>& attached) {
        sqlite3_open_v2((folder / main).string().c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
        db::jet::registerDialect(db_);
        for (auto [file, schema] : attached) {
            const std::string sql = "ATTACH DATABASE '" + (folder / file).string() + "' AS " + schema;
            sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
        }
    }
    ~Sql() { sqlite3_close(db_); }
    // Adds each row's columns 1.. to the figures of its day (column 0) at `first`, `first`+1, ...
    void add(Giorni& g, size_t width, size_t first, const std::string& sql, const std::string& dal,
             const std::string& al) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "baseline: %s\n", sqlite3_errmsg(db_));
            std::exit(2);
        }
        sqlite3_bind_text(st, 1, dal.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, al.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<int64_t>& v = g[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))];
            v.resize(width);
            for (int c = 1; c < sqlite3_column_count(st); ++c)
                v[first + static_cast<size_t>(c) - 1] += std::llround(sqlite3_column_double(st, c) * 10000);
        }
        sqlite3_finalize(st);
    }

private:
    sqlite3* db_ = nullptr;
};

// The cash flow's six figures, by grouped queries.
Giorni flussoSql(const fs::path& folder, const std::string& dal, const std::string& al) {
    Giorni g;
    Sql f(folder, F::Fatture, {});
    f.add(g, 6, 0, "SELECT DataEmissione, SUM(CorrPagato) FROM DatiFattura WHERE Annullato <> 'S' AND CorrPagato > 0 "
                   "AND DataEmissione BETWEEN ?1 AND ?2 GROUP BY DataEmissione", dal, al);
    f.add(g, 6, 0, "SELECT DataEmissione, SUM(Importo) FROM Incassi WHERE TipoDocumento = 'ESTERNI' AND DataEmissione "
                   "BETWEEN ?1 AND ?2 GROUP BY DataEmissione", dal, al);
    Sql(folder, F::Sospesi, {}).add(g, 6, 1, "SELECT DataPagamento, SUM(ImportoPagamento) FROM Pagamenti WHERE "
                                             "DataPagamento BETWEEN ?1 AND ?2 GROUP BY DataPagamento", dal, al);
    Sql(folder, F::Scadenze, {}).add(g, 6, 4, "SELECT DataScadenza, SUM(Importo) FROM Scheda_Scadenze WHERE Pagato <> 'S' "
                                              "AND DataScadenza BETWEEN ?1 AND ?2 GROUP BY DataScadenza", dal, al);
    Sql p(folder, F::CamerePrenotazione, {{F::SchedaPrenotazione, "sp"}});
    p.add(g, 6, 2, "SELECT DataPartenza, SUM(CASE WHEN t IN ('C','D') THEN Totale END), SUM(CASE WHEN t = 'O' THEN "
                   "Totale END) FROM (SELECT c.DataPartenza, c.Totale, (SELECT s.TipoPrenotazione FROM "
                   "sp.Scheda_Prenotazione s WHERE s.NumeroPrenotazione = c.NumeroPrenotazione AND s.Pagamento = 'S' "
                   "ORDER BY s.rowid LIMIT 1) AS t FROM Camere_Prenotazione c WHERE c.DataPartenza BETWEEN ?1 AND ?2) "
                   "GROUP BY DataPartenza", dal, al);
    Sql o(folder, F::SchedaCliente, {{F::ContoCliente, "cc"}, {F::SchedaPrenotazione, "sp"}, {F::CamerePrenotazione, "cp"}});
    // Selection 8 once: the first reservation of each number with a room ending in the period.
    o.add(g, 6, 0, "WITH p AS (SELECT NumeroPrenotazione, Pagamento FROM sp.Scheda_Prenotazione WHERE rowid IN (SELECT "
                   "MIN(rowid) FROM sp.Scheda_Prenotazione WHERE NumeroPrenotazione IN (SELECT NumeroPrenotazione FROM "
                   "cp.Camere_Prenotazione WHERE DataPartenza BETWEEN ?1 AND ?2) GROUP BY NumeroPrenotazione)) SELECT "
                   "s.DataPartenza, SUM(CASE WHEN k.NumeroConto > 1 OR (k.NumeroConto = 1 AND IFNULL(p.Pagamento, 'S') = "
                   "'S' COLLATE BINARY) THEN k.Importo END) FROM Scheda_Cliente s LEFT JOIN p ON p.NumeroPrenotazione = "
                   "s.NumeroPrenotazione JOIN cc.Conto_Cliente k ON k.CodiceCliente = s.NumeroProgressivo WHERE "
                   "s.Partito <> 'S' AND s.DataPartenza BETWEEN ?1 AND ?2 GROUP BY s.DataPartenza", dal, al);
    for (auto& [day, v] : g) v[5] = v[0] + v[1] + v[2] + v[3] + v[4];
    return g;
}

// The takings register's nine values, by grouped queries.
Giorni registroSql(const fs::path& folder, const std::string& dal, const std::string& al) {
    Giorni g;
    Sql(folder, F::Dettaglio, {}).add(g, 9, 0, "SELECT DataInserimento, Valore FROM Dettaglio WHERE rowid IN (SELECT "
                                               "MIN(rowid) FROM Dettaglio WHERE NumeroHotel = 1 AND Tipo = 'Presenze' AND "
                                               "Dettaglio = 'Generale' AND DataInserimento BETWEEN ?1 AND ?2 GROUP BY "
                                               "DataInserimento)", dal, al);
    Sql f(folder, F::Fatture, {{F::CodiciVari, "cv"}});
    const std::string documenti = "FROM DatiFattura d WHERE d.NumeroHotel = 1 AND d.Annullato <> 'S' AND d.RiepAcc <> "
                                  "'A' AND d.DataEmissione BETWEEN ?1 AND ?2";
    const std::string stesso = "x.NumeroHotel = 1 AND x.DataEmissione = d.DataEmissione AND x.TipoDocumento = "
                               "d.TipoDocumento AND x.NDocumento = d.NDocumento AND x.Contatore = d.Contatore";
    f.add(g, 9, 1, "SELECT d.DataEmissione, SUM(d.Totale) " + documenti + " GROUP BY d.DataEmissione", dal, al);
    f.add(g, 9, 8, "SELECT d.DataEmissione, SUM(d.CorrNonPagato) " + documenti + " GROUP BY d.DataEmissione", dal, al);
    // Lines and takings summed by document first, then joined to the documents that count.
    const std::string chiave = "NumeroHotel, DataEmissione, TipoDocumento, NDocumento, Contatore";
    const std::string periodo = " WHERE NumeroHotel = 1 AND DataEmissione BETWEEN ?1 AND ?2";
    f.add(g, 9, 2, "SELECT d.DataEmissione, SUM(x.a), SUM(x.b), SUM(x.c) FROM DatiFattura d JOIN (SELECT " + chiave +
                   ", SUM(CASE WHEN Iva = 10 THEN Importo END) a, SUM(CASE WHEN Iva = 20 THEN Importo END) b, SUM(CASE "
                   "WHEN Iva IS NULL OR Iva NOT IN (10, 20) THEN Importo END) c FROM DettaglioFattura" + periodo +
                   " AND Importo <> 0 GROUP BY " + chiave + ") x ON " + stesso + " WHERE d.NumeroHotel = 1 AND d.Annullato "
                   "<> 'S' AND d.RiepAcc <> 'A' AND d.DataEmissione BETWEEN ?1 AND ?2 GROUP BY d.DataEmissione", dal, al);
    f.add(g, 9, 5, "WITH v AS (SELECT Sigla, TRIM(Nazione) c FROM cv.CodiciVari WHERE rowid IN (SELECT MIN(rowid) FROM "
                   "cv.CodiciVari WHERE NumeroHotel = 1 AND Tipo = 4 GROUP BY UPPER(Sigla))) SELECT d.DataEmissione, "
                   "SUM(x.a), SUM(x.b), SUM(x.c) FROM DatiFattura d JOIN (SELECT " + chiave + ", SUM(CASE WHEN v.c NOT IN "
                   "('CREDI', 'EXTRA') THEN Importo END) a, SUM(CASE WHEN v.c = 'EXTRA' THEN Importo END) b, SUM(CASE "
                   "WHEN v.c = 'CREDI' THEN Importo END) c FROM Incassi i JOIN v ON v.Sigla = i.Sigla" + periodo +
                   " GROUP BY " + chiave + ") x ON " + stesso + " WHERE d.NumeroHotel = 1 AND d.Annullato <> 'S' AND "
                   "d.RiepAcc <> 'A' AND d.DataEmissione BETWEEN ?1 AND ?2 GROUP BY d.DataEmissione", dal, al);
    return g;
}

template <class Valori>
Giorni inDecimillesimi(const std::map<std::string, Valori>& m) {
    Giorni g;
    for (const auto& [day, v] : m)
        for (const text::Currency& c : v) g[day].push_back(c.raw());
    return g;
}

// Days with all zeros count as missing on both sides.
int differenze(const char* nome, Giorni a, Giorni b) {
    auto pulisci = [](Giorni& g) {
        for (auto it = g.begin(); it != g.end();) {
            bool zero = true;
            for (int64_t x : it->second) zero = zero && x == 0;
            it = zero ? g.erase(it) : std::next(it);
        }
    };
    pulisci(a);
    pulisci(b);
    int n = 0;
    for (const auto& [day, v] : a) {
        auto o = b.find(day);
        if (o == b.end() || o->second != v) {
            if (++n <= 5) std::fprintf(stderr, "%s: il giorno %s differisce\n", nome, day.c_str());
        }
    }
    for (const auto& [day, v] : b)
        if (!a.count(day) && ++n <= 5) std::fprintf(stderr, "%s: il giorno %s manca\n", nome, day.c_str());
    return n;
}

} // namespace

int main(int argc, char** argv) {
    const demo::Options options = bench::demoOptions(argc, argv);
    const fs::path folder = fs::temp_directory_path() / ("registers_bench_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const double made = bench::seconds([&] {
        demo::ArchiveSink sink(folder);
        demo::makeHotel(options, sink);
        sink.finish();
    });
    std::printf("archivi dimostrativi: %d camere, %d giorni, %.1f s\n", options.rooms, options.days, made);

    const text::Date last = *text::parseYyyymmdd(options.lastDay);
    const text::Date first = last.addDays(-(options.days - 1));
    const std::string dal = text::toDdmmyyyy(first), al = text::toDdmmyyyy(last);
    const std::string kDal = text::toYyyymmdd(first), kAl = text::toYyyymmdd(last);
    ::setenv("PCLocal", "1", 1);

    int diff = differenze("flusso", inDecimillesimi(cashflow::figureFlusso(folder, dal, al)), flussoSql(folder, kDal, kAl));
    diff += differenze("registro", inDecimillesimi(takingsregister::valoriRegistro(folder, dal, al)),
                       registroSql(folder, kDal, kAl));

    bool ok = diff == 0;
    auto misura = [&](const char* nome, const std::function<void()>& programma, const std::function<void()>& sql) {
        const double p = bench::best(programma), s = bench::best(sql);
        std::printf("%-16s %7.3f s   SQL raggruppato %7.3f s   rapporto %5.2f\n", nome, p, s, p / s);
        ok = ok && p <= 5.0;
    };
    misura("CashFlow", [&] { cashflow::StampaFlusso(folder, dal, al, {}); }, [&] { flussoSql(folder, kDal, kAl); });
    misura("TakingsRegister", [&] { takingsregister::StampaRegistro(folder, dal, al, {}); },
           [&] { registroSql(folder, kDal, kAl); });
    fs::remove_all(folder);
    if (diff) std::fprintf(stderr, "%d giorni differiscono\n", diff);
    return ok ? 0 : 1;
}

// registers_bench [--rooms N] [--days D]: over a year of a demonstration hotel, the cash flow's
// and the takings register's whole reports (reading, the day loop and the report file) against
// hand-written grouped SQLite giving the same day figures, in the same run. Fails when a
// day's figure differs.
#include "bench/common/demo_folder.h"
#include "bench/common/demo_options.h"
#include "bench/common/sqlite_query.h"
#include "bench/common/timing.h"
#include "programs/CashFlow/flusso.h"
#include "programs/MakeDemoArchives/demo_hotel.h"
#include "programs/TakingsRegister/registro.h"

#include "archives/definitions.h"
#include "platform/text/dates.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>


namespace fs = std::filesystem;
namespace F = archives::file;

namespace {

// Figures in 1/10000, by day key.
using Giorni = std::map<std::string, std::vector<int64_t>>;

// Holds one archive open, with others attached under the aliases its queries use (sp, cc, cp, cv).
// The two functions below run their grouped queries through it, each filling its own slots of the
// day's vector.
class Sql : public bench::Archive {
public:
    using Archive::Archive;
    // Adds each row's columns 1.. to the figures of its day (column 0) at `first`, `first`+1, ...
    void add(Giorni& g, size_t width, size_t first, const std::string& sql, const std::string& dal,
             const std::string& al) {
        // The two dates bind as ?1 and ?2. They must be yyyymmdd text like the stored days, so
        // that BETWEEN follows calendar order.
        bench::Query q(db(), sql, dal, al);
        while (q.next()) {
            std::vector<int64_t>& v = g[q.text(0)];
            // A day met for the first time gets all its slots at zero. For a day already present
            // the width is the same, so figures from earlier queries stay.
            v.resize(width);
            // Column c goes to slot first + c - 1: with first 2, columns 1, 2 and 3 fill slots 2,
            // 3 and 4. Adding instead of assigning lets several queries feed one slot, as three do
            // for slot 0 of the cash flow.
            for (int c = 1; c < q.columns(); ++c) v[first + static_cast<size_t>(c) - 1] += q.amount(c).raw();
        }
    }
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
    // Slot 4 takes the amounts falling due and not yet marked paid, under their due day.
    Sql(folder, F::Scadenze, {}).add(g, 6, 4, "SELECT DataScadenza, SUM(Importo) FROM Scheda_Scadenze WHERE Pagato <> 'S' "
                                              "AND DataScadenza BETWEEN ?1 AND ?2 GROUP BY DataScadenza", dal, al);
    Sql p(folder, F::CamerePrenotazione, {{F::SchedaPrenotazione, "sp"}});
    // Slots 2 and 3 split the room totals by reservation type: C or D in the first, O in the
    // second. MIN(rowid) keeps one paid row for each reservation number; without it a repeated
    // number would join twice and double its rooms. CROSS JOIN makes SQLite read the rooms as the
    // outer loop.
    p.add(g, 6, 2, "WITH p AS MATERIALIZED (SELECT NumeroPrenotazione AS n, TipoPrenotazione AS t FROM "
                   "sp.Scheda_Prenotazione WHERE rowid IN (SELECT MIN(rowid) FROM sp.Scheda_Prenotazione WHERE Pagamento "
                   "= 'S' GROUP BY NumeroPrenotazione)) SELECT c.DataPartenza, SUM(CASE WHEN p.t IN ('C', 'D') COLLATE "
                   "BINARY THEN c.Totale END), SUM(CASE WHEN p.t = 'O' COLLATE BINARY THEN c.Totale END) FROM "
                   "Camere_Prenotazione c CROSS JOIN p ON p.n = c.NumeroPrenotazione WHERE c.DataPartenza BETWEEN ?1 AND ?2 "
                   "GROUP BY c.DataPartenza", dal, al);
    // Stays not yet departed go under their departure day in slot 0. Accounts above 1 count in
    // full; account 1 counts only when the reservation's Pagamento is 'S', or is null because no
    // reservation matches. With 300 on account 1 and 40 on extras, 'N' gives 40 and 'S' gives 340.
    // A stay without account lines drops out at the join with k.
    Sql o(folder, F::SchedaCliente, {{F::ContoCliente, "cc"}, {F::SchedaPrenotazione, "sp"}, {F::CamerePrenotazione, "cp"}});
    // Selection 8 once: the first reservation of each number with a room ending in the period.
    o.add(g, 6, 0, "WITH p AS MATERIALIZED (SELECT NumeroPrenotazione, Pagamento FROM sp.Scheda_Prenotazione WHERE "
                   "rowid IN (SELECT MIN(rowid) FROM sp.Scheda_Prenotazione WHERE NumeroPrenotazione IN (SELECT "
                   "NumeroPrenotazione FROM cp.Camere_Prenotazione WHERE DataPartenza BETWEEN ?1 AND ?2) GROUP BY "
                   "NumeroPrenotazione)), s AS MATERIALIZED (SELECT DataPartenza AS giorno, NumeroPrenotazione AS n, "
                   "NumeroProgressivo AS c FROM Scheda_Cliente WHERE Partito <> 'S' AND DataPartenza BETWEEN ?1 AND ?2), "
                   "k AS MATERIALIZED (SELECT CodiceCliente AS c, SUM(CASE WHEN NumeroConto = 1 THEN Importo END) AS "
                   "principale, SUM(CASE WHEN NumeroConto > 1 THEN Importo END) AS extra FROM cc.Conto_Cliente WHERE "
                   "CodiceCliente IN (SELECT c FROM s) GROUP BY CodiceCliente) SELECT s.giorno, SUM(IFNULL(k.extra, 0) + "
                   "CASE WHEN IFNULL(p.Pagamento, 'S') = 'S' COLLATE BINARY THEN IFNULL(k.principale, 0) ELSE 0 END) "
                   "FROM s CROSS JOIN k ON k.c = s.c LEFT JOIN p ON p.NumeroPrenotazione = s.n GROUP BY s.giorno",
          dal, al);
    // The total must come after the last add, since it reads the finished slots 0 to 4. Slot 5
    // exists for every day because each add sized the vector to 6.
    for (auto& [day, v] : g) v[5] = v[0] + v[1] + v[2] + v[3] + v[4];
    return g;
}

// The takings register's nine values, by grouped queries.
Giorni registroSql(const fs::path& folder, const std::string& dal, const std::string& al) {
    Giorni g;
    // This value is read, not summed: when a day has several matching rows, only the one with the
    // lowest rowid counts.
    Sql(folder, F::Dettaglio, {}).add(g, 9, 0, "SELECT DataInserimento, Valore FROM Dettaglio WHERE rowid IN (SELECT "
                                               "MIN(rowid) FROM Dettaglio WHERE NumeroHotel = 1 AND Tipo = 'Presenze' AND "
                                               "Dettaglio = 'Generale' AND DataInserimento BETWEEN ?1 AND ?2 GROUP BY "
                                               "DataInserimento)", dal, al);
    Sql f(folder, F::Fatture, {{F::CodiciVari, "cv"}});
    // Both document totals share this filter, and contano below repeats it for the lines and
    // takings, so a change to one must be made in the other. A null Annullato or RiepAcc also
    // excludes the document, as a comparison with null is not true.
    const std::string documenti = "FROM DatiFattura d WHERE d.NumeroHotel = 1 AND d.Annullato <> 'S' AND d.RiepAcc <> "
                                  "'A' AND d.DataEmissione BETWEEN ?1 AND ?2";
    f.add(g, 9, 1, "SELECT d.DataEmissione, SUM(d.Totale) " + documenti + " GROUP BY d.DataEmissione", dal, al);
    f.add(g, 9, 8, "SELECT d.DataEmissione, SUM(d.CorrNonPagato) " + documenti + " GROUP BY d.DataEmissione", dal, al);
    // The documents that count and their lines and takings, each by its key as one text, so that
    // SQLite joins them through an index of its own (the archives have none).
    auto chiave = [](const char* t) {
        // Builds a key such as 20240315|X|12|1. The separators keep number 1 with counter 12 apart
        // from number 11 with counter 2, and UPPER lets the type match whatever its case. A null
        // in any part makes the whole key null, which joins nothing.
        return std::string(t) + ".DataEmissione || '|' || UPPER(" + t + ".TipoDocumento) || '|' || " + t +
               ".NDocumento || '|' || " + t + ".Contatore";
    };
    // Ends with a comma because each query that uses it goes on with further WITH tables of its
    // own.
    const std::string contano = "WITH d AS MATERIALIZED (SELECT " + chiave("f") + " AS k FROM DatiFattura f WHERE "
                                  "f.NumeroHotel = 1 AND f.Annullato <> 'S' AND f.RiepAcc <> 'A' AND f.DataEmissione "
                                  "BETWEEN ?1 AND ?2), ";
    // Slots 2, 3 and 4 hold the line amounts at rate 10, at rate 20 and at any other. The IS NULL
    // test is needed because NOT IN gives null for a null rate, and those lines would then fall
    // into no slot.
    f.add(g, 9, 2, contano + "x AS MATERIALIZED (SELECT r.DataEmissione AS giorno, " + chiave("r") + " AS k, r.Importo, "
                   "r.Iva FROM DettaglioFattura r WHERE r.NumeroHotel = 1 AND r.Importo <> 0 AND r.DataEmissione BETWEEN "
                   "?1 AND ?2) SELECT x.giorno, SUM(CASE WHEN x.Iva = 10 THEN x.Importo END), SUM(CASE WHEN x.Iva = 20 "
                   "THEN x.Importo END), SUM(CASE WHEN x.Iva IS NULL OR x.Iva NOT IN (10, 20) THEN x.Importo END) FROM x "
                   "JOIN d ON d.k = x.k GROUP BY x.giorno", dal, al);
    // Slots 5, 6 and 7 hold the takings whose code is neither CREDI nor EXTRA, then EXTRA, then
    // CREDI. The class comes from the first type 4 row of each code, so a repeated code does not
    // multiply its takings. Takings with an unknown code, or whose document does not count, are
    // dropped by the joins.
    f.add(g, 9, 5, contano + "v AS MATERIALIZED (SELECT UPPER(Sigla) AS s, TRIM(Nazione) AS c FROM cv.CodiciVari WHERE "
                   "rowid IN (SELECT MIN(rowid) FROM cv.CodiciVari WHERE NumeroHotel = 1 AND Tipo = 4 GROUP BY "
                   "UPPER(Sigla))), x AS MATERIALIZED (SELECT r.DataEmissione AS giorno, " + chiave("r") + " AS k, "
                   "UPPER(r.Sigla) AS s, r.Importo FROM Incassi r WHERE r.NumeroHotel = 1 AND r.DataEmissione BETWEEN ?1 "
                   "AND ?2) SELECT x.giorno, SUM(CASE WHEN v.c NOT IN ('CREDI', 'EXTRA') THEN x.Importo END), SUM(CASE "
                   "WHEN v.c = 'EXTRA' THEN x.Importo END), SUM(CASE WHEN v.c = 'CREDI' THEN x.Importo END) FROM x JOIN v "
                   "ON v.s = x.s JOIN d ON d.k = x.k GROUP BY x.giorno", dal, al);
    return g;
}

// Accepts either report's day map, provided its values iterate as Currency in the slot order of
// the SQL side. An amount of 12.34 becomes 123400, so the comparison is between exact integers.
template <class Valori>
Giorni inDecimillesimi(const std::map<std::string, Valori>& m) {
    Giorni g;
    for (const auto& [day, v] : m)
        for (const text::Currency& c : v) g[day].push_back(c.raw());
    return g;
}

// Days with all zeros count as missing on both sides.
int differenze(const char* nome, Giorni a, Giorni b) {
    // Grouped queries give no row for an idle day, while a report may list it with zeros. Both
    // maps are parameters by value, so the erasing touches copies only.
    auto pulisci = [](Giorni& g) {
        for (auto it = g.begin(); it != g.end();) {
            bool zero = true;
            for (int64_t x : it->second) zero = zero && x == 0;
            // erase returns the following iterator; advancing the erased one would be undefined.
            it = zero ? g.erase(it) : std::next(it);
        }
    };
    pulisci(a);
    pulisci(b);
    // Counts every differing day across both loops, but only the first five are printed.
    int n = 0;
    for (const auto& [day, v] : a) {
        auto o = b.find(day);
        if (o == b.end() || o->second != v) {
            if (++n <= 5) std::fprintf(stderr, "%s: il giorno %s differisce\n", nome, day.c_str());
        }
    }
    // Only days absent from the first map are counted here; the shared ones were compared above,
    // so no day counts twice.
    for (const auto& [day, v] : b)
        if (!a.count(day) && ++n <= 5) std::fprintf(stderr, "%s: il giorno %s manca\n", nome, day.c_str());
    return n;
}

} // namespace

int main(int argc, char** argv) {
    const demo::Options options = bench::demoOptions(argc, argv);
    const bench::DemoFolder cartella = bench::demoFolder(argc, argv, "registers_bench", options);
    const fs::path& folder = cartella.path;

    const text::Date last = *text::parseYyyymmdd(options.lastDay);
    // Both ends belong to the period, hence the minus one: 365 days ending on 31/12/2023 start on
    // 01/01/2023.
    const text::Date first = last.addDays(-(options.days - 1));
    // The year up to the last day and the two months after it, which the cash flow forecasts.
    const text::Date end = last.addDays(60);
    // The programs take their dates as ddmmyyyy, the queries as yyyymmdd; both pairs name the same
    // period.
    const std::string dal = text::toDdmmyyyy(first), al = text::toDdmmyyyy(end);
    const std::string kDal = text::toYyyymmdd(first), kAl = text::toYyyymmdd(end);
    ::setenv("PCLocal", "1", 1);

    // The figures are compared once, outside the timed runs, so checking them costs the
    // measurements nothing.
    int diff = differenze("flusso", inDecimillesimi(cashflow::figureFlusso(folder, dal, al)), flussoSql(folder, kDal, kAl));
    diff += differenze("registro", inDecimillesimi(takingsregister::valoriRegistro(folder, dal, al)),
                       registroSql(folder, kDal, kAl));

    bool ok = diff == 0;
    // Times both sides and prints program time over SQL time: 0.30 s against 0.20 s gives 1.50.
    // Only the program's five-second limit changes ok here; the ratio does not.
    auto misura = [&](const char* nome, const std::function<void()>& programma, const std::function<void()>& sql) {
        const double p = bench::best(programma), s = bench::best(sql);
        std::printf("%-16s %7.3f s   SQL raggruppato %7.3f s   rapporto %5.2f\n", nome, p, s, p / s);
        bench::figure(std::string("registers_bench ") + nome, p, s, 1.5, 5);
        ok = ok && p <= 5.0;
    };
    // The program side also writes its report, while the SQL side only builds its map, so the
    // ratio includes the cost of printing.
    misura("CashFlow", [&] { cashflow::StampaFlusso(folder, dal, al, {}); }, [&] { flussoSql(folder, kDal, kAl); });
    misura("TakingsRegister", [&] { takingsregister::StampaRegistro(folder, dal, al, {}); },
           [&] { registroSql(folder, kDal, kAl); });
    cartella.done();
    if (diff) std::fprintf(stderr, "%d giorni differiscono\n", diff);
    // Fails on any differing day or on a report slower than five seconds.
    return ok ? 0 : 1;
}

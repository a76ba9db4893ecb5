// StayProjection over the demonstration's period: the three fills of SPj.mdb and the listing,
// against hand-written SQLite that walks the same stays into the same day rows of a work file
// and reads the listed ones back, in the same run.
#include "bench/forecast_bench/stayprojection_bench.h"

#include "bench/common/sqlite_query.h"
#include "bench/common/timing.h"
#include "programs/StayProjection/previsione.h"

#include "archives/definitions.h"
#include "platform/text/dates.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
namespace F = archives::file;

namespace {

// A day row: the counters as text, TTPax to TTPrd (the production in 1/10000).
using Righe = std::map<std::string, std::string>;

// Needs a yyyymmdd column `d` in the query around it; month and year roll over, so 20231231 gives
// 20240101.
const std::string kDopo = "strftime('%Y%m%d', date(substr(d, 1, 4) || '-' || substr(d, 5, 2) || '-' || "
                          "substr(d, 7, 2), '+1 day'))";

// The counters of one source, per day, as SELECT d, pax, bb, hb, fb, cam, ar, pa, prd.
std::string prenotazioniSql() {
    // A line of 3 people in 2 rooms from 10 to 13 May gives 3 people and 2 rooms on 10, 11 and 12,
    // 2 rooms arriving on 10 and 2 leaving on 13; its price counts on each night. Days are not cut
    // to the window, so a stay that crosses its edge also writes rows outside it. The column name
    // is split in two literals because the C after \xA0 would be read as another hex digit.
    return "WITH RECURSIVE righe AS (SELECT l.DataArrivo AS a, l.DataPartenza AS p, l.NumeroPersone AS n, "
           "l.Quantit\xC3\xA0" "Camere AS q, l.Prezzo AS pr, (SELECT t FROM piani WHERE s = UPPER(TRIM(l.Trattamento))) "
           "AS t FROM cp.Camere_Prenotazione l WHERE l.NumeroHotel = 1 AND l.DataArrivo <= ?2 AND l.DataPartenza >= ?1 "
           "AND l.NumeroPrenotazione IN (SELECT NumeroPrenotazione FROM sp.Scheda_Prenotazione WHERE NumeroHotel = 1 "
           "AND UPPER(TipoPrenotazione) IN ('C', 'D'))), giorni(d, a, p, n, q, pr, t) AS (SELECT a, a, p, n, q, pr, t "
           "FROM righe WHERE a <= p UNION ALL SELECT " + kDopo + ", a, p, n, q, pr, t FROM giorni WHERE d < p), "
           "conti AS (SELECT d, n > 0 AND d < p AS notte, n > 0 AS c, n, q, pr, t, d = a AS ar, d = p AS pa FROM giorni) "
           "SELECT d, SUM(notte * n), SUM(notte * (t = 'C') * n), SUM(notte * (t IN ('M', '1')) * n), "
           "SUM(notte * (t = 'P') * n), SUM(notte * q), SUM(c * ar * q), SUM(c * pa * q), SUM(notte * pr) FROM conti "
           "GROUP BY d";
}

// The board lines of the cards of `carte` into temp table `ar`, indexed by client.
std::string arrangiamentiSql(const char* schema) {
    // Reads `carte`, which must already hold the cards of the same source.
    return std::string("CREATE TEMP TABLE ar AS SELECT rowid AS id, CodiceCliente AS k, UPPER(TRIM(Arrangiamento)) AS "
                       "s, ImportoTotale AS v, DataInizio AS i, DataFine AS f FROM ") + schema +
           ".Arrangiamento WHERE NumeroHotel = 1 AND CodiceCliente IN (SELECT np FROM carte)";
}


std::string schedeSql() {
    // Rooms are counted through `nuova`, 1 when a card's room differs from that of the card before
    // it by arrival and id: 101, 101, 102 gives 1, 0, 1, so two rooms. It is set before the walk,
    // so each day of a card carries the same mark. `t IS 'C'` gives 0 for a missing plan, where
    // `=` would give NULL. Amounts count only for a card that is its own holder.
    return "WITH RECURSIVE ordinate AS (SELECT np, h, a, p, c IS NOT LAG(c) OVER (ORDER BY a, id) AS nuova FROM carte), "
           "giorni(d, np, h, a, p, nuova) AS (SELECT a, np, h, a, p, nuova FROM ordinate WHERE a <= p UNION ALL SELECT " +
           kDopo + ", np, h, a, p, nuova FROM giorni WHERE d < p), "
           "conti AS (SELECT d, d < p AS notte, nuova, d = a AS ar, d = p AS pa, CASE WHEN d < p THEN (SELECT t FROM "
           "piani WHERE s = (SELECT s FROM ar WHERE k = h AND i <= d AND f > d ORDER BY id LIMIT 1)) END AS t, CASE WHEN "
           "d < p AND h = np THEN (SELECT SUM(v) FROM ar WHERE k = np AND i <= d AND f > d) END AS v FROM giorni) "
           "SELECT d, SUM(notte), SUM(t IS 'C'), SUM(t IN ('M', '1')), SUM(t IS 'P'), SUM(nuova * notte), SUM(nuova * ar), "
           "SUM(nuova * pa), TOTAL(v) FROM conti GROUP BY d";
}

// The whole baseline: the work file `out` rebuilt with the summed rows of the three sources,
// then the listed rows read back. Gives every row written and the number listed.
std::pair<Righe, int> baseline(const fs::path& folder, const fs::path& out, const std::string& dal, const std::string& al) {
    // Each run starts from an empty work file; with the old one in place, CREATE TABLE SPj would
    // fail.
    fs::remove(out);
    // Closes the connection on every way out of the function, exceptions included; sqlite3_close
    // accepts a null pointer.
    struct Connessione {
        sqlite3* d = nullptr;
        ~Connessione() { sqlite3_close(d); }
    } s;
    sqlite3_open(out.string().c_str(), &s.d);
    db::jet::registerDialect(s.d);
    auto esegui = [&](const std::string& sql) {
        bench::Query q(s.d, sql, dal, al);
        while (q.next()) {
        }
    };
    // The work file is the main database, so SPj, created without a schema name, lands in `out`,
    // while the archives are read through these names.
    for (auto [file, schema] : {std::pair{F::CamerePrenotazione, "cp"}, {F::SchedaPrenotazione, "sp"},
                                {F::SchedaCliente, "sc"}, {F::Arrangiamento, "sa"}, {F::SchedaStoricoClienti, "st"},
                                {F::ArrangiamentoStoricoClienti, "at"}, {F::Arrangiamenti, "na"}})
        esegui("ATTACH DATABASE '" + (folder / file).string() + "' AS " + schema);
    esegui("CREATE TEMP TABLE piani AS SELECT UPPER(TRIM(Sigla)) AS s, Tipo AS t FROM na.NomiArrangiamenti WHERE rowid "
           "IN (SELECT MIN(rowid) FROM na.NomiArrangiamenti WHERE NumeroHotel = 1 GROUP BY UPPER(TRIM(Sigla)))");
    esegui("CREATE INDEX temp.piani_s ON piani(s)");
    // One transaction around the fills, so SPj and its rows reach the disk with a single commit.
    esegui("BEGIN");
    esegui("CREATE TABLE SPj (NumeroHotel INTEGER, DataRif TEXT, TTPax INTEGER, BBPax INTEGER, HBPax INTEGER, FBPax "
           "INTEGER, TTCam INTEGER, ArCam INTEGER, PaCam INTEGER, TTPrd REAL, Occup REAL)");
    esegui("CREATE TEMP TABLE parti (d, pax, bb, hb, fb, cam, ar, pa, prd)");
    esegui("INSERT INTO parti " + prenotazioniSql());
    // The order matters: arrangiamentiSql reads `carte`, and schedeSql reads both tables. Dropping
    // them frees the names for the second pass.
    for (auto [schede, arr, partenza] : {std::tuple{"sc", "sa", "DataPartenza"}, {"st", "at", "DataPartenzaReale"}}) {
        esegui(bench::carteSql(schede, partenza));
        esegui(arrangiamentiSql(arr));
        esegui("CREATE INDEX temp.ar_k ON ar(k)");
        esegui("INSERT INTO parti " + schedeSql());
        esegui("DROP TABLE carte");
        esegui("DROP TABLE ar");
    }
    // Up to three sources give a row for the same day, and this adds them into one. The production
    // is summed in floating point, so ROUND to 4 decimals removes residues such as
    // 0.30000000000000004 before the exact comparison.
    esegui("INSERT INTO SPj SELECT 1, d, SUM(pax), SUM(bb), SUM(hb), SUM(fb), SUM(cam), SUM(ar), SUM(pa), "
           "ROUND(SUM(prd), 4), NULL FROM parti GROUP BY d");
    esegui("COMMIT");
    Righe r;
    for (bench::Query q(s.d, "SELECT DataRif, TTPax, BBPax, HBPax, FBPax, TTCam, ArCam, PaCam, TTPrd FROM SPj ORDER BY "
                             "DataRif",
                        dal, al);
         q.next();) {
        std::string v;
        for (int i = 1; i < 8; ++i) v += std::to_string(q.whole(i)) + " ";
        r[q.text(0)] = v + std::to_string(q.amount(8).raw());
    }
    int listate = 0;
    // SPj may hold days outside the period, so the listed ones are counted apart from the rows in
    // `r`.
    for (bench::Query q(s.d, "SELECT DataRif, TTCam FROM SPj WHERE DataRif >= ?1 AND DataRif <= ?2 ORDER BY DataRif",
                        dal, al);
         q.next();)
        ++listate;
    return {r, listate};
}

Righe stampate(const fs::path& folder) {
    // Reads what the last StampaPresenzeProduzione left in the folder, so that must run first. The
    // text is built exactly as in `baseline`, since the two are compared as strings.
    Righe r;
    bench::Archive a(folder, stayprojection::kSPj);
    for (bench::Query q(a.db(), "SELECT DataRif, TTPax, BBPax, HBPax, FBPax, TTCam, ArCam, PaCam, TTPrd FROM SPj", "", "");
         q.next();) {
        std::string v;
        for (int i = 1; i < 8; ++i) v += std::to_string(q.whole(i)) + " ";
        r[q.text(0)] = v + std::to_string(q.amount(8).raw());
    }
    return r;
}

} // namespace

namespace bench {

std::string carteSql(const char* schema, const char* partenza) {
    // Both benches build their cards here. Names of schemas and columns cannot be bound as
    // parameters, so they are pasted into the text. A card is kept if it arrives by ?2 and leaves
    // on ?1 or later. The holder h is the first code above zero, in the order written: with 0, 7
    // and 3 it is 7, and with none the card is its own holder.
    return std::string("CREATE TEMP TABLE carte AS SELECT rowid AS id, NumeroProgressivo AS np, UPPER(TRIM(NumeroCamera)) "
                       "AS c, DataArrivo AS a, ") + partenza + " AS p, CASE WHEN CodiceCapoCamera > 0 THEN CodiceCapoCamera "
           "WHEN CodiceCapoFamiglia > 0 THEN CodiceCapoFamiglia WHEN CodiceCapoGruppo > 0 THEN CodiceCapoGruppo ELSE "
           "NumeroProgressivo END AS h FROM " + schema + ".Scheda_Cliente WHERE NumeroHotel = 1 AND DataArrivo <= ?2 AND " +
           partenza + " >= ?1";
}

bool stayProjection(const fs::path& folder, text::Date first, text::Date last) {
    // The program takes ddmmyyyy, but the SQL compares dates as text and needs yyyymmdd: as
    // ddmmyyyy, 01022024 would sort before 31012024.
    const std::string dal = text::toDdmmyyyy(first), al = text::toDdmmyyyy(last);
    const std::string kDal = text::toYyyymmdd(first), kAl = text::toYyyymmdd(last);
    const fs::path copia = folder / "SPjBench.mdb";
    const std::vector<std::string> righe = stayprojection::StampaPresenzeProduzione(folder, dal, al);
    int diverse = 0;
    const Righe programma = stampate(folder);
    const auto [sql, listate] = baseline(folder, copia, kDal, kAl);
    // The listing: seven lines above the days, three below.
    if (righe.size() != static_cast<size_t>(listate) + 10) {
        std::fprintf(stderr, "StayProjection: %zu righe stampate per %d giorni\n", righe.size(), listate);
        ++diverse;
    }
    // This finds days that differ or that the program lacks; the size check below catches days
    // that only the program has.
    for (const auto& [d, v] : sql) {
        auto it = programma.find(d);
        const std::string p = it == programma.end() ? "-" : it->second;
        if (p != v && ++diverse <= 5) std::fprintf(stderr, "StayProjection: il giorno %s: %s contro %s\n", d.c_str(), p.c_str(), v.c_str());
    }
    if (programma.size() != sql.size()) {
        std::fprintf(stderr, "StayProjection: %zu righe contro %zu\n", programma.size(), sql.size());
        ++diverse;
    }
    const double p = best([&] { stayprojection::StampaPresenzeProduzione(folder, dal, al); });
    const double s = best([&] { baseline(folder, copia, kDal, kAl); });
    std::printf("%-32s %7.3f s   SQL scritto a mano %7.3f s   rapporto %5.2f   (%zu giorni in SPj, %zu righe)\n",
                "StayProjection", p, s, p / s, programma.size(), righe.size());
    bench::figure("forecast_bench StayProjection", p, s, 1.5, 10);
    fs::remove(copia);
    // A baseline of 3 s allows 6 s; from 5 s upwards the fixed limit of 10 s decides.
    return diverse == 0 && p < 10.0 && p <= 2 * s;
}

} // namespace bench

// diningoutput_bench [--rooms N] [--days D] [--folder F]: the restaurant's output of the whole span
// of a demonstration hotel (300 rooms, 365 days unless told) whose restaurant bills are mostly
// "Conto" documents, as "&Stampa" makes it (work
// database rebuilt, report written), against one hand-written grouped SQLite query giving the
// same rows of DiningOutput over the same archives, in the same run (F, when given, keeps the
// hotel for the next run). Every row's kind, Sigla, code, amount and quantity must agree.
#include "bench/common/demo_folder.h"
#include "bench/common/demo_options.h"
#include "bench/common/sqlite_query.h"
#include "bench/common/timing.h"
#include "programs/DiningOutput/produzione.h"
#include "programs/MakeDemoArchives/archive_sink.h"
#include "programs/MakeDemoArchives/demo_diningoutput.h"
#include "programs/MakeDemoArchives/demo_hotel.h"

#include "archives/definitions.h"
#include "platform/db/jet/translate.h"
#include "platform/text/dates.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include <unistd.h>

namespace fs = std::filesystem;
namespace F = archives::file;

namespace {

using Key = std::tuple<int, std::string, int>;
using Figures = std::pair<long long, long long>;  // amount in 1/10000, quantity
using Table = std::map<Key, Figures>;

// Every posting of the calculation as one row, then summed by kind, Sigla and code.
const char* kBaseline = R"(
WITH room AS MATERIALIZED (
  SELECT upper(trim(n.NumeroCamera)) AS r, t.Tipologia AS tp FROM nc.NumeriCamere n
  JOIN tc.TipiCamere t ON t.NumeroHotel = 1 AND upper(trim(t.Sigla)) = upper(trim(n.TipoCamera))
  WHERE n.NumeroHotel = 1),
doc AS MATERIALIZED (
  SELECT d.DataEmissione AS de, d.TipoDocumento AS td, d.NDocumento AS nd, d.Contatore AS ct,
         CASE d.TipoDocumento WHEN 'Fattura n.' THEN 1 WHEN 'Ricevuta n.' THEN 2 WHEN 'Conto' THEN 3 END AS k
  FROM DatiFattura d JOIN room ON room.r = upper(trim(d.NCamera))
  WHERE d.NumeroHotel = 1 AND d.DataEmissione BETWEEN ?1 AND ?2 AND d.Annullato IS NOT 'S'
    AND (room.tp = 'F' OR d.TipoDocumento = 'Conto')),
inc AS MATERIALIZED (
  SELECT trim(i.Sigla) AS s, i.Importo AS a, doc.k AS k FROM Incassi i
  JOIN doc ON i.DataEmissione = doc.de AND i.TipoDocumento = doc.td AND i.NDocumento = doc.nd AND i.Contatore = doc.ct
  WHERE i.NumeroHotel = 1 AND i.DataEmissione BETWEEN ?1 AND ?2),
det AS MATERIALIZED (
  SELECT r.CodiceVoce AS v, r.Importo AS a, r.QUANTITA AS q, doc.k AS k FROM DettaglioFattura r
  JOIN doc ON r.DataEmissione = doc.de AND r.TipoDocumento = doc.td AND r.NDocumento = doc.nd AND r.Contatore = doc.ct
  WHERE r.NumeroHotel = 1 AND r.DataEmissione BETWEEN ?1 AND ?2),
chg AS MATERIALIZED (
  SELECT Fatturato AS f, VoceAddebito AS v, Importo AS a, QUANTITA AS q FROM ce.Conto_Cliente
  WHERE NumeroHotel = 1 AND DataFattura BETWEEN ?1 AND ?2 AND Fatturato IN ('A','H','B','C','P','D','V')
  UNION ALL
  SELECT Fatturato, VoceAddebito, Importo, QUANTITA FROM cs.Conto_Cliente
  WHERE NumeroHotel = 1 AND DataFattura BETWEEN ?1 AND ?2 AND Fatturato IN ('A','H','B','C','P','D','V')),
cls AS (
  SELECT CASE f WHEN 'H' THEN 4 WHEN 'B' THEN 5 WHEN 'C' THEN 6 WHEN 'P' THEN 7 WHEN 'D' THEN 8 WHEN 'V' THEN 9 END AS k,
         v, a, q FROM chg WHERE f <> 'A'),
p(t, s, c, a, q) AS (
  SELECT 0, ' ', 0, a, 0 FROM inc
  UNION ALL SELECT 0, s, 0, a, 0 FROM inc
  UNION ALL SELECT k, ' ', 0, a, 0 FROM inc WHERE k IS NOT NULL
  UNION ALL SELECT k, s, 0, a, 0 FROM inc WHERE k IS NOT NULL
  UNION ALL SELECT 0, ' ', v, a, q FROM det
  UNION ALL SELECT 10, 'TOT', v, a, q FROM det
  UNION ALL SELECT k, ' ', v, a, q FROM det WHERE k IS NOT NULL
  UNION ALL SELECT 0, ' ', 0, a, 0 FROM chg WHERE f = 'A'
  UNION ALL SELECT 0, 'CON', 0, a, 0 FROM chg WHERE f = 'A'
  UNION ALL SELECT 0, ' ', v, a, q FROM chg WHERE f = 'A'
  UNION ALL SELECT 10, 'TOT', v, a, q FROM chg
  UNION ALL SELECT 3, ' ', 0, a, q FROM chg WHERE f = 'A'
  UNION ALL SELECT 3, ' ', v, a, q FROM chg WHERE f = 'A'
  UNION ALL SELECT k, ' ', 0, a, q FROM cls
  UNION ALL SELECT k, ' ', v, a, q FROM cls)
SELECT t, s, c, sum(a), sum(q) FROM p GROUP BY t, s, c)";

// Each source record is spread over several postings by kBaseline and then summed. A payment of 50
// on a document of kind 1 with Sigla X, for instance, lands on (0, blank, 0), (0, X, 0), (1,
// blank, 0) and (1, X, 0). A charge marked H with voice 7 gives (10, TOT, 7), (4, blank, 0) and
// (4, blank, 7). The bounds dal and al must be yyyymmdd, because BETWEEN compares them with the
// stored days as text.
Table baseline(const fs::path& folder, const std::string& dal, const std::string& al) {
    sqlite3* db = nullptr;
    sqlite3_open_v2((folder / F::Fatture).string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    db::jet::registerDialect(db);  // the archives' text columns compare through the suite's collation
    // These schema names are the prefixes written in kBaseline, so the two must change together.
    // DatiFattura, Incassi and DettaglioFattura carry no prefix and are looked up first in the
    // main database opened above.
    for (auto [file, schema] : {std::pair{F::NumeriCamere, "nc"}, {F::TipiCamere, "tc"}, {F::ContoEsterni, "ce"},
                                {F::ContoEsterniStorico, "cs"}}) {
        const std::string sql = "ATTACH DATABASE '" + (folder / file).string() + "' AS " + schema;
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    // The query is written with a plain ASCII QUANTITA and patched here, since SQLite folds case
    // for ASCII letters only and would not match the accented column. The loop ends because the
    // replacement is in lower case and so never matches the search again.
    std::string text = kBaseline;
    // SQLite's own names are UTF-8.
    for (size_t at; (at = text.find("QUANTITA")) != std::string::npos;) text.replace(at, 8, "Quantit\xC3\xA0");
    Table t;
    {
        // The inner block ends the query's life before sqlite3_close, which refuses to close a
        // connection that still has an open statement. Amounts are kept as raw 1/10000 integers,
        // so the later comparison is exact and needs no tolerance.
        bench::Query q(db, text, dal, al);
        while (q.next()) t[Key{q.number(0), q.text(1), q.number(2)}] = {q.amount(3).raw(), q.whole(4)};
    }
    sqlite3_close(db);
    return t;
}

// Reads back the rows CalcolaRistorante left in the work database, so it must follow a run of it.
// The key has the same three parts as the baseline's; of two rows with one key the later would
// replace the earlier, not add to it.
Table program(const fs::path& folder) {
    Table t;
    for (const diningoutput::Riga& r : diningoutput::leggiTabella(folder))
        t[{r.Tipo, r.Sigla, r.Codice}] = {r.Fatturato.raw(), r.Quantita};
    return t;
}

} // namespace

int main(int argc, char** argv) {
    const demo::Options options = bench::demoOptions(argc, argv);
    const bench::DemoFolder cartella =
        bench::demoFolder(argc, argv, "diningoutput_bench", options, [&](demo::ArchiveSink& sink, demo::Totals& totals) {
            demo::addDiningOutput(options, sink, totals, true);
        });
    const fs::path& folder = cartella.path;

    const long last = demo::dayNumber(options.lastDay);
    // Both ends of the span count, hence the + 1: with 365 days the first day is the last minus
    // 364. The yyyymmdd pair goes to the SQL and the day-first pair to the program, which takes
    // its dates in that form.
    const std::string dal8 = demo::dayText(last - options.days + 1), al8 = options.lastDay;
    const std::string dal = text::yyyymmddToDdmmyyyy(dal8), al = text::yyyymmddToDdmmyyyy(al8);

    // The two sides in turn, the best of five each, so that the shared machine's load weighs on both alike.
    Table expected;
    // Starting values above any real time, so that the first round always replaces them.
    double base = 1e30, ours = 1e30;
    for (int i = 0; i < 5; ++i) {
        // The table is filled again in each round; the one kept for the comparison is that of the
        // last round.
        base = std::min(base, bench::seconds([&] { expected = baseline(folder, dal8, al8); }));
        // Only the calculation is timed here. Its rows are read back once, after the loop, outside
        // the measured time.
        ours = std::min(ours, bench::seconds([&] { diningoutput::CalcolaRistorante(folder, dal, al, " ", {}); }));
    }
    const Table got = program(folder);

    int differences = 0;
    for (const auto& [k, v] : expected) {
        auto g = got.find(k);
        // The missing-row test must come first, as g->second cannot be read at the end iterator.
        // Amount and quantity are compared together, so a gap in either counts as one difference.
        if (g == got.end() || g->second != v) {
            // The counter goes up for every difference but only the first ten are printed, so the
            // total reported at the end stays complete.
            if (++differences <= 10)
                std::printf("differenza: tipo %d sigla '%s' codice %d: attesi %lld/%lld, avuti %lld/%lld\n",
                            std::get<0>(k), std::get<1>(k).c_str(), std::get<2>(k), v.first, v.second,
                            g == got.end() ? 0 : g->second.first, g == got.end() ? 0 : g->second.second);
        }
    }
    // The loop above sees only the keys SQLite gave, so rows that the program alone wrote are
    // looked for here. The count test stands before the increment: a key present on both sides
    // must not raise the counter. The limit of ten printed lines is shared with the first loop.
    for (const auto& [k, v] : got)
        if (!expected.count(k) && ++differences <= 10)
            std::printf("riga in piu': tipo %d sigla '%s' codice %d\n", std::get<0>(k), std::get<1>(k).c_str(),
                        std::get<2>(k));
    // The ratio is the program's time over SQLite's, so 2.00 means the program took twice as long.
    std::printf("DiningOutput dal %s al %s: %zu righe; SQLite %.3f s, programma %.3f s, rapporto %.2f\n", dal.c_str(),
                al.c_str(), got.size(), base, ours, ours / base);
    bench::figure("diningoutput_bench DiningOutput", ours, base);
    cartella.done();
    // Only differing rows make this return 1; the ratio printed above has no part in that choice.
    if (differences) {
        std::printf("%d differenze\n", differences);
        return 1;
    }
    return 0;
}

// daytally_bench [--rooms N] [--days D]: a statistics run over the whole span of a
// demonstration hotel, against the same totals computed by hand-written SQLite queries over
// the same archives, in the same run. The totals must agree to the cent.
#include "programs/MakeDemoArchives/archive_sink.h"
#include "bench/common/timing.h"
#include "bench/common/demo_options.h"
#include "programs/MakeDemoArchives/demo_hotel.h"
#include "programs/daytally_common/day_procedures.h"
#include "programs/daytally_common/merge.h"
#include "programs/daytally_common/run.h"
#include "programs/daytally_common/split.h"


#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/text/casefold.h"
#include "platform/text/dates.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace fs = std::filesystem;
using namespace daytally;
using Totals = std::map<std::string, int64_t>;  // "TIPO|DETTAGLIO" -> 1/10000

namespace {

// Takes a start point rather than a piece of work, so a phase can be timed while its results stay
// in the caller's scope. The steady clock keeps a change of the system time out of the figure.
double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Sums the rows of the Giornaliero store per type and detail. main calls it before and after the
// run and subtracts, so it must read the same store both times. Upper-casing gives keys the form
// the baseline's keys have, and merges rows that differ only in case.
Totals storeTotals(const fs::path& folder) {
    Totals t;
    // The raw values are whole 1/10000 units, so adding up any number of days brings in no
    // rounding.
    for (const StatRow& r : leggiRighe(folder, archives::file::Dettaglio, Store::Giornaliero, 1))
        t[text::upper(r.Tipo) + "|" + text::upper(r.Dettaglio)] += r.Valore.raw();
    return t;
}

// The statements below are the baseline: what the day procedures compute, written directly
// against the archives of a hotel whose cards are charged daily and whose items are not split.
const char* kSetup[] = {
    "CREATE TEMP TABLE incasa AS SELECT * FROM sc.Scheda_Cliente WHERE NumeroHotel = 1 AND DataArrivo <= :last "
    "AND DataPartenza >= :first",
    "CREATE INDEX temp.incasa_np ON incasa (NumeroProgressivo)",
    "CREATE TEMP TABLE partiti (NumeroProgressivo INTEGER, former INTEGER, DataArrivo TEXT, DataPartenzaReale TEXT, "
    "Lingua TEXT)",
    "INSERT INTO partiti SELECT NumeroProgressivo, NumeroProgressivo - 1000000 * CAST(substr(DataArrivo, 3, 2) AS INTEGER), "
    "DataArrivo, DataPartenzaReale, Lingua FROM ss.Scheda_Cliente WHERE NumeroHotel = 1 AND DataArrivo <= :last "
    "AND DataPartenzaReale >= :first",
    "CREATE INDEX temp.partiti_np ON partiti (NumeroProgressivo)",
    "CREATE INDEX temp.partiti_former ON partiti (former)",
    "CREATE TEMP TABLE conti AS SELECT * FROM cc.Conto_Cliente WHERE NumeroHotel = 1 AND DataAddebito BETWEEN :first AND :last",
    "CREATE TEMP TABLE esterni AS SELECT * FROM ce.Conto_Cliente WHERE NumeroHotel = 1 AND DataAddebito BETWEEN :first "
    "AND :last",
    "CREATE INDEX temp.esterni_day ON esterni (DataAddebito, CodiceCliente)",
    "CREATE TEMP TABLE documenti AS SELECT * FROM fa.DatiFattura WHERE NumeroHotel = 1 AND DataEmissione BETWEEN :first "
    "AND :last",
    "CREATE INDEX temp.documenti_key ON documenti (NDocumento, DataEmissione)",
    "CREATE TEMP TABLE storico AS SELECT * FROM cs.Conto_Cliente WHERE NumeroHotel = 1 AND DataAddebito BETWEEN :first AND :last",
};

// Needs the temporary tables of kSetup. Each amount becomes whole 1/10000 units before it is
// summed, 12.35 giving 123500, so the totals can be compared exactly. `voci` keeps one row per
// Codice: a repeated one would multiply the lines joined to it. `prod` gathers the production
// sources, with lines of RiepAcc N entering negative. The ce/cx pair compares with IS, not =, so
// that two nulls count as equal and a row present in both is taken once. The final SELECTs all
// give type, detail and sum.
const char* kBaseline = R"SQL(
WITH
 voci AS (SELECT Codice, MIN(GruppoStatistico) AS g FROM vf.VociFattura WHERE NumeroHotel = 1 GROUP BY Codice),
 nc AS (SELECT EXISTS (SELECT 1 FROM voci WHERE Codice = 32766) AS all32766),
 docs AS (SELECT * FROM documenti),
 lines AS (SELECT l.*, d.RiepAcc AS ra, d.Annullato AS an, d.NVoucher AS nv FROM fa.DettaglioFattura l JOIN docs d
           ON d.DataEmissione = l.DataEmissione AND d.TipoDocumento = l.TipoDocumento AND d.NDocumento = l.NDocumento
          AND d.Contatore = l.Contatore WHERE l.NumeroHotel = 1),
 prod(item, v, fixed) AS (
   SELECT CodiceVoce, -CAST(round(Importo * 10000) AS INTEGER), CASE WHEN (SELECT all32766 FROM nc) THEN '32766' END
     FROM lines WHERE an <> 'S' AND upper(ra) = 'N' AND nv <> '*'
   UNION ALL SELECT CAST(substr(Nota, 1, 4) AS INTEGER), CAST(round(Importo * 10000) AS INTEGER), NULL FROM fa.Incassi
    WHERE NumeroHotel = 1 AND DataEmissione BETWEEN :first AND :last AND upper(TipoDocumento) = 'ESTERNI'
   UNION ALL SELECT l.VoceAddebito, CAST(round(l.Importo * 10000) AS INTEGER), NULL FROM conti l
    JOIN incasa c ON c.NumeroProgressivo = l.CodiceCliente AND c.DataArrivo <= l.DataAddebito AND c.DataPartenza >= l.DataAddebito
     AND (c.Partito <> 'S' OR c.DataPartenzaReale >= l.DataAddebito) AND instr(c.Lingua, '*') = 0
   UNION ALL SELECT l.VoceAddebito, CAST(round(l.Importo * 10000) AS INTEGER), NULL FROM storico l
    JOIN partiti c ON c.NumeroProgressivo = l.CodiceCliente AND c.DataArrivo <= l.DataAddebito
     AND c.DataPartenzaReale >= l.DataAddebito AND instr(c.Lingua, '*') = 0
   UNION ALL SELECT l.VoceAddebito, CAST(round(l.Importo * 10000) AS INTEGER), NULL FROM conti l
    WHERE EXISTS (SELECT 1 FROM partiti c WHERE c.former = l.CodiceCliente AND c.DataArrivo <= l.DataAddebito
                  AND c.DataPartenzaReale >= l.DataAddebito AND instr(c.Lingua, '*') = 0)
      AND NOT EXISTS (SELECT 1 FROM incasa c WHERE c.NumeroProgressivo = l.CodiceCliente AND c.DataArrivo <= l.DataAddebito
                      AND c.DataPartenza >= l.DataAddebito)
   UNION ALL SELECT l.VoceAddebito, CAST(round(l.Importo * 10000) AS INTEGER), NULL FROM storico l
    WHERE NOT EXISTS (SELECT 1 FROM partiti c WHERE c.NumeroProgressivo = l.CodiceCliente AND c.DataArrivo <= l.DataAddebito
                      AND c.DataPartenzaReale >= l.DataAddebito)
   UNION ALL SELECT VoceAddebito, CAST(round(Importo * 10000) AS INTEGER), NULL FROM ce.Conto_Cliente
    WHERE NumeroHotel = 1 AND DataAddebito BETWEEN :first AND :last AND Fatturato <> 'A'
   UNION ALL SELECT s.VoceAddebito, CAST(round(s.Importo * 10000) AS INTEGER), NULL FROM cx.Conto_Cliente s
    WHERE s.NumeroHotel = 1 AND s.DataAddebito BETWEEN :first AND :last AND s.Fatturato <> 'A'
      AND NOT EXISTS (SELECT 1 FROM esterni c WHERE c.CodiceCliente = s.CodiceCliente
          AND c.NumeroCamera IS s.NumeroCamera AND c.DataAddebito = s.DataAddebito AND c.NumeroConto IS s.NumeroConto
          AND c.VoceFattura IS s.VoceFattura AND c.VoceAddebito IS s.VoceAddebito AND c.Descrizione IS s.Descrizione
          AND c.Importo IS s.Importo AND c.Unitario IS s.Unitario AND c.Quantità IS s.Quantità
          AND c.Fatturato IS s.Fatturato AND c.DataFattura IS s.DataFattura))
SELECT 'PRODUZIONE', COALESCE(fixed, CAST(g AS TEXT)) AS det, SUM(v) FROM prod LEFT JOIN voci ON voci.Codice = prod.item
  WHERE fixed IS NOT NULL OR voci.Codice IS NOT NULL GROUP BY det
UNION ALL SELECT 'FATTURATO', CAST(CodiceVoce AS TEXT), SUM(CASE WHEN upper(ra) = 'N' THEN -1 ELSE 1 END * CAST(round(Importo * 10000) AS INTEGER))
  FROM lines WHERE upper(ra) NOT IN ('P', 'R') AND an <> 'S' GROUP BY CodiceVoce
UNION ALL SELECT 'SOSPESI', 'GENERALE', SUM(CAST(round(s.ImportoDaPagare * 10000) AS INTEGER)) FROM so.Sospesi s
  JOIN docs d ON d.DataEmissione = s.DataEmissione AND d.TipoDocumento = s.TipoDocumento AND d.NDocumento = s.NDocumento
   AND d.Contatore = s.Contatore WHERE s.NumeroHotel = 1 AND d.Annullato <> 'S'
UNION ALL SELECT 'CASSA', upper(Sigla), SUM(v) FROM (
   SELECT i.Sigla, CAST(round(i.Importo * 10000) AS INTEGER) AS v FROM fa.Incassi i JOIN docs d
     ON d.DataEmissione = i.DataEmissione AND d.TipoDocumento = i.TipoDocumento AND d.NDocumento = i.NDocumento
    AND d.Contatore = i.Contatore WHERE i.NumeroHotel = 1 AND d.Annullato <> 'S'
   UNION ALL SELECT FormaPagamento, CAST(round(ImportoPagamento * 10000) AS INTEGER) FROM so.Pagamenti
     WHERE NumeroHotel = 1 AND DataPagamento BETWEEN :first AND :last) GROUP BY upper(Sigla);
)SQL";

// Opens one archive as the main database, attaches the others, fills the temporary tables and runs
// the single query. Both bounds are yyyymmdd text, which sorts in date order, so the plain
// comparisons of the SQL select the right days. The keys come out in the form storeTotals gives.
Totals baseline(const fs::path& folder, const std::string& first, const std::string& last) {
    namespace F = archives::file;
    // The connection belongs to `d`, so `d` must outlive each statement prepared on it.
    db::Database d = db::Database::open(F::VociFattura, folder, true);
    sqlite3* c = d.connection();
    // The schema names are the prefixes written in kSetup and kBaseline: renaming one here means
    // renaming it there. VociFattura is absent because it is the main database. Eight attachments
    // fit SQLite's default limit of ten.
    std::pair<const char*, const char*> files[] = {{"fa", F::Fatture},        {"so", F::Sospesi},
                                                   {"sc", F::SchedaCliente},   {"cc", F::ContoCliente},
                                                   {"ss", F::SchedaStoricoClienti}, {"cs", F::ContoStoricoClienti},
                                                   {"ce", F::ContoEsterni},    {"cx", F::ContoEsterniStorico}};
    std::string attach = "ATTACH DATABASE ? AS ";
    for (auto [schema, file] : files) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(c, (attach + schema).c_str(), -1, &st, nullptr);
        std::string p = (folder / file).string();
        // The path is bound rather than pasted into the statement, so a quote in a folder name
        // needs no escaping.
        sqlite3_bind_text(st, 1, p.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_finalize(st);
    }
    // A copy, since the loops below edit the text. Each loop ends because its replacement no
    // longer contains what it searches for.
    std::string sql = kBaseline;
    // SQLite's own names are UTF-8; the literal is Windows-1252.
    for (size_t at; (at = sql.find("Quantit\xE0")) != std::string::npos;) sql.replace(at, 8, "Quantit\xC3\xA0");
    // The main database is VociFattura.mdb itself.
    for (size_t at; (at = sql.find("vf.VociFattura")) != std::string::npos;) sql.replace(at, 14, "main.VociFattura");
    // Prepares a statement and binds the period. The caller owns the result and must finalize it.
    // SQL that does not prepare ends the program with code 2, apart from the 1 that main returns.
    auto prepare = [&](const std::string& text) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(c, text.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "baseline: %s\n", sqlite3_errmsg(c));
            std::exit(2);
        }
        // The index is 0 when the statement does not name the parameter, as with CREATE INDEX, and
        // the bind is then skipped. A name used several times has one index, so one bind serves
        // all its uses.
        if (int i = sqlite3_bind_parameter_index(st, ":first")) sqlite3_bind_text(st, i, first.c_str(), -1, SQLITE_TRANSIENT);
        if (int i = sqlite3_bind_parameter_index(st, ":last")) sqlite3_bind_text(st, i, last.c_str(), -1, SQLITE_TRANSIENT);
        return st;
    };
    // The order of kSetup matters: a table must exist before its rows and its index. The tables
    // are temporary, so the archives are not written. In `partiti`, `former` takes the arrival
    // year's two digits, in millions, off the number: 3000123 with an arrival in 2003 gives 123,
    // which the query matches with CodiceCliente in `conti`.
    for (const char* setup : kSetup) {
        std::string text = setup;
        for (size_t at; (at = text.find("Quantit\xE0")) != std::string::npos;) text.replace(at, 8, "Quantit\xC3\xA0");
        auto t = std::chrono::steady_clock::now();
        sqlite3_stmt* st = prepare(text);
        // One step is enough: these statements return no rows, so the first call runs them to the
        // end.
        sqlite3_step(st);
        sqlite3_finalize(st);
        if (std::getenv("DAYTALLY_BENCH_TRACE")) std::printf("  %.2f s  %.60s\n", seconds(t), setup);
    }
    // EXPLAIN QUERY PLAN lists the steps SQLite would take without running the query; column 3 is
    // the readable text. Tracing happens inside the time main measures for the baseline.
    if (std::getenv("DAYTALLY_BENCH_TRACE")) {
        sqlite3_stmt* plan = prepare("EXPLAIN QUERY PLAN " + sql);
        while (sqlite3_step(plan) == SQLITE_ROW) std::printf("  plan: %s\n", sqlite3_column_text(plan, 3));
        sqlite3_finalize(plan);
    }
    sqlite3_stmt* st = prepare(sql);
    Totals t;
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::string tipo = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        // The detail is null when a code is found in `voci` but has no GruppoStatistico. It
        // becomes a single space, since a null pointer cannot make a string.
        std::string detail = sqlite3_column_type(st, 1) == SQLITE_NULL ? " " : reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        // A sum over no rows is null and reads as 0 here. SOSPESI has no GROUP BY, so it gives its
        // row even when nothing matches; main drops such zeros.
        t[tipo + "|" + text::upper(detail)] += sqlite3_column_int64(st, 2);
    }
    sqlite3_finalize(st);
    return t;
}

} // namespace

// Makes the demonstration archives, takes the totals before and after the run, then compares their
// difference with the baseline. The exit code tells only whether the run succeeded and the totals
// agree: a ratio beyond its target is printed but does not change it.
int main(int argc, char** argv) {
    const demo::Options options = bench::demoOptions(argc, argv);
    // The process id keeps two benches running at once out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("daytally_bench_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    auto t0 = std::chrono::steady_clock::now();
    {
        // The inner block destroys the sink, after finish(), before anything else opens the
        // archives.
        demo::ArchiveSink sink(folder);
        demo::makeHotel(options, sink);
        sink.finish();
    }
    {
        // The table is created with no rows. The block lets go of this handle before the run
        // starts.
        db::Database r = db::Database::create(kRepartiProduzione, {}, 0, folder);
        r.createTable(repartiProduzioneDef());
    }
    std::printf("archivi dimostrativi: %d camere, %d giorni, %.1f s\n", options.rooms, options.days, seconds(t0));

    std::string last = options.lastDay;
    // Both ends count, hence the minus one: 30 days ending on 20030630 start on 20030601. lastDay
    // must be a valid yyyymmdd date, as the parsed result is used directly.
    std::string first = text::toYyyymmdd(text::parseYyyymmdd(last)->addDays(-(options.days - 1)));
    // Taken before the run, so that whatever the store already holds is not credited to it.
    Totals before = storeTotals(folder);

    RunSettings s;
    s.cartella = folder;
    Progress quiet;
    auto t1 = std::chrono::steady_clock::now();
    // This call wants its dates as ddmmyyyy, while the baseline takes the same two days as
    // yyyymmdd.
    RunResult r = eseguiPeriodo(s, text::yyyymmddToDdmmyyyy(first), text::yyyymmddToDdmmyyyy(last),
                                procedureGiornaliere(), quiet);
    double run = seconds(t1);
    if (!r.ok()) {
        std::fprintf(stderr, "DayTally1 non riuscito: %s\n", r.errore.c_str());
        return 1;
    }
    // Only totals the run changed go into `got`: 500000 before and 750000 after leave 250000. A
    // key new to the store counts from 0, because before[k] creates it with that value.
    Totals after = storeTotals(folder), got;
    for (auto& [k, v] : after)
        if (v != before[k]) got[k] = v - before[k];

    auto t2 = std::chrono::steady_clock::now();
    // The measured time covers opening, attaching and filling the temporary tables as well as the
    // query itself.
    Totals want = baseline(folder, first, last);
    double base = seconds(t2);
    // `got` holds no zeros, so they go from `want` too. erase returns the next iterator, which
    // keeps the loop valid.
    for (auto it = want.begin(); it != want.end();) it = it->second == 0 ? want.erase(it) : std::next(it);

    int mismatches = 0;
    // The union of both key sets, so that a total found on one side only is still compared, with 0
    // standing for the other.
    std::map<std::string, int> seen;
    for (auto& [k, v] : got) seen[k] |= 1;
    for (auto& [k, v] : want) seen[k] |= 2;
    for (auto& [k, flags] : seen) {
        // count() comes first because [] on a missing key would add it to the map and change the
        // number of keys printed at the end.
        int64_t a = got.count(k) ? got[k] : 0, b = want.count(k) ? want[k] : 0;
        // Whole units are compared with no tolerance, so a difference of 1/10000 already counts.
        if (a != b) {
            ++mismatches;
            std::printf("  differenza %s: DayTally1 %.4f, query %.4f\n", k.c_str(), a / 10000.0, b / 10000.0);
        }
    }
    int64_t total = 0;
    for (auto& [k, v] : got) total += v;
    std::printf("DayTally1: %ld giorni in %.2f s; query manuali: %.2f s; rapporto %.2f\n",
                static_cast<long>(r.calcolati.size()), run, base, run / base);
    // Within means at most 1.5 times the baseline and also under 60 seconds: 30 s against 20 s is
    // just within, 70 s against 60 s is not.
    bench::figure("daytally_bench DayTally1", run, base, 1.5, 60);
    std::printf("chiavi %zu, totale %.2f, differenze %d\n", got.size(), total / 10000.0, mismatches);
    // With an error code remove_all reports a failure instead of throwing, so a file that cannot
    // be deleted does not alter the result.
    std::error_code ec;
    fs::remove_all(folder, ec);
    return mismatches == 0 ? 0 : 1;
}

// The copy of the period into the work databases: LedgerFeed's CopiaDocumenti against the same
// copy and merge written by hand in SQLite over the same archives, compared table by table.
#include "bench/ledger_bench/ledger_bench.h"

#include "programs/ledger_common/archivi_lavoro.h"

#include "archives/definitions.h"
#include "bench/common/timing.h"
#include "platform/db/jet/translate.h"
#include "platform/text/dates.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace ledger_bench {

namespace {

// Runs one statement to its end and throws away its rows. sqlite3_bind_parameter_count gives the
// highest parameter index, so a statement with only ?1 gets dal, one that uses ?2 gets both dates,
// and one with neither gets nothing. An error at prepare or while stepping prints the SQL and ends
// the process with code 2, so callers have no result to check.
void esegui(sqlite3* db, const std::string& sql, const std::string& dal, const std::string& al) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "baseline: %s\n%s\n", sqlite3_errmsg(db), sql.c_str());
        std::exit(2);
    }
    const int n = sqlite3_bind_parameter_count(st);
    if (n >= 1) sqlite3_bind_text(st, 1, dal.c_str(), -1, SQLITE_TRANSIENT);
    if (n >= 2) sqlite3_bind_text(st, 2, al.c_str(), -1, SQLITE_TRANSIENT);
    // The loop also stops on an error; sqlite3_finalize then returns that step's error code, which
    // is how the check below catches it.
    while (sqlite3_step(st) == SQLITE_ROW) {
    }
    if (sqlite3_finalize(st) != SQLITE_OK) {
        std::fprintf(stderr, "baseline: %s\n%s\n", sqlite3_errmsg(db), sql.c_str());
        std::exit(2);
    }
}

const std::string kChiave = "NumeroHotel, DataEmissione, TipoDocumento, NDocumento, Contatore";
// Joins the five key columns of two aliases: stessaChiave("x", "d") starts with "x.NumeroHotel =
// d.NumeroHotel AND x.DataEmissione = d.DataEmissione". A null in a key column matches nothing.
std::string stessaChiave(const char* a, const char* b) {
    std::string s;
    for (const char* c : {"NumeroHotel", "DataEmissione", "TipoDocumento", "NDocumento", "Contatore"})
        s += std::string(s.empty() ? "" : " AND ") + a + "." + c + " = " + b + "." + c;
    return s;
}
// The brackets quote the accented column name, and the u8 literal fixes its bytes as UTF-8
// whatever the compiler's own character set; the cast is needed where u8 literals are char8_t.
const std::string kLocalita = reinterpret_cast<const char*>(u8"[Località]");
// The work DatiFattura's fields, as the archive has them.
const std::string kTestata =
    "NumeroHotel, NomeDitta, CodiceDitta, Indirizzo, CAP, " + kLocalita +
    ", Provincia, PIva, TipoDocumento, NDocumento, DataEmissione, NCamera, RiepAcc, NPersone, NConto, Tariffa, "
    "NomeCliente, CodiceCliente, CodiceAbituale, DataArrivo, DataPartenza, FormaPagamento, Annullato, Contatore, "
    "CorrPagato, CorrNonPagato, Totale, Note, CodiceAgenzia, CodiceAgente, NumeroPrenotazione";

// The same copy by hand: invoices whole, the paid receipts merged per hotel, day, kind and
// series (the first receipt's and line's values by rowid), the credits of invoices with the
// period's payments.
void aMano(const fs::path& folder, const fs::path& fuori, const std::string& dal, const std::string& al) {
    // The CREATE TABLE statements below have no IF NOT EXISTS, so they would fail on a file left
    // by an earlier call.
    fs::remove(fuori);
    sqlite3* db = nullptr;
    sqlite3_open_v2(fuori.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db::jet::registerDialect(db);
    for (const auto& [file, schema] : {std::pair{archives::file::Fatture, "f"}, std::pair{archives::file::Sospesi, "s"}})
        esegui(db, "ATTACH DATABASE '" + (folder / file).string() + "' AS " + schema, dal, al);
    // One transaction holds the whole copy, so SQLite commits once instead of after each INSERT.
    esegui(db, "BEGIN", dal, al);
    // Both conditions name the alias d, so a query that uses them must call its document table d.
    // "Fattura n." and "Fat. Accr. n." pass this test, "Ricevuta n." does not.
    const std::string fattura = "substr(d.TipoDocumento, 1, 3) = 'Fat'";
    // Dates are yyyymmdd text, so comparing them as text follows the calendar: '20240131' comes
    // before '20240201'. Both ends of the period are included.
    const std::string periodo = "d.DataEmissione >= ?1 AND d.DataEmissione <= ?2 AND d.NumeroHotel > 0";
    // WHERE 0 selects no row: the statement takes over the column names and affinities and leaves
    // the table empty, without indexes or constraints.
    esegui(db, "CREATE TABLE DatiFattura AS SELECT " + kTestata + " FROM f.DatiFattura WHERE 0", dal, al);
    for (const char* t : {"DettaglioFattura", "ScorporoFattura", "Incassi"})
        esegui(db, std::string("CREATE TABLE ") + t + " AS SELECT * FROM f." + t + " WHERE 0", dal, al);
    for (const char* t : {"Sospesi", "Pagamenti"})
        esegui(db, std::string("CREATE TABLE ") + t + " AS SELECT * FROM s." + t + " WHERE 0", dal, al);

    esegui(db, "INSERT INTO DatiFattura SELECT " + kTestata + " FROM f.DatiFattura d WHERE " + periodo + " AND " +
                   fattura, dal, al);
    // The detail rows are reached through their invoice, so the period and kind are tested on the
    // header alone. ScorporoFattura gets rows only here; the merged receipts below add none to it.
    for (const char* t : {"DettaglioFattura", "Incassi", "ScorporoFattura"})
        esegui(db, std::string("INSERT INTO ") + t + " SELECT x.* FROM f.DatiFattura d JOIN f." + t + " x ON " +
                       stessaChiave("x", "d") + " WHERE " + periodo + " AND " + fattura, dal, al);

    // IS NOT keeps receipts whose Annullato is null, which <> would drop, and COLLATE BINARY makes
    // only a capital S count as annulled. rid saves the archive's rowid, needed below to find the
    // first receipt of each group.
    esegui(db, "CREATE TEMP TABLE r AS SELECT rowid AS rid, * FROM f.DatiFattura d WHERE " + periodo +
                   " AND NOT " + fattura + " AND d.CorrPagato <> 0 AND d.Annullato IS NOT 'S' COLLATE BINARY", dal, al);
    esegui(db, "CREATE UNIQUE INDEX temp.rr ON r (rid)", dal, al);
    // The values go in by position, so they must follow the order of kTestata; a column added
    // there needs a value here. Receipts 10, 11 and 12 of the same hotel, day, kind and Contatore
    // that paid 50, 30 and 20 become one document number 1 with CorrPagato 100. RiepAcc, NConto,
    // FormaPagamento and Annullato come from the one with the lowest rowid, and 'Vari' is what
    // cifre counts as merged.
    esegui(db, "INSERT INTO DatiFattura SELECT g.NumeroHotel, ' ', 0, ' ', ' ', ' ', ' ', ' ', g.TipoDocumento, 1, "
               "g.DataEmissione, ' ', p.RiepAcc, 1, p.NConto, 0, 'Vari', 1, 0, ' ', ' ', p.FormaPagamento, "
               "p.Annullato, g.Contatore, g.cp, g.cnp, g.t, ' ', 0, 0, 0 FROM (SELECT NumeroHotel, DataEmissione, "
               "TipoDocumento, Contatore, min(rid) AS m, total(CorrPagato) AS cp, total(CorrNonPagato) AS cnp, "
               "total(Totale) AS t FROM r GROUP BY NumeroHotel, DataEmissione, TipoDocumento, Contatore) g "
               "JOIN r p ON p.rid = g.m",
           dal, al);
    // The lines are found by each receipt's real number, then written under number 1 to match the
    // merged header. Lines of 40 and 60 with Iva 10 and one of 20 with Iva 22 leave two lines, 100
    // and 20; item and description are those of the lowest rowid in each group.
    esegui(db, "INSERT INTO DettaglioFattura SELECT g.NumeroHotel, g.DataEmissione, g.TipoDocumento, 1, g.Contatore, "
               "' ', ' ', p.CodiceVoce, p.Descrizione, 1, g.s, g.Iva FROM (SELECT r.NumeroHotel, r.DataEmissione, "
               "r.TipoDocumento, r.Contatore, x.Iva, min(x.rowid) AS m, total(x.Importo) AS s FROM r JOIN "
               "f.DettaglioFattura x ON " + stessaChiave("x", "r") + " GROUP BY r.NumeroHotel, r.DataEmissione, "
               "r.TipoDocumento, r.Contatore, x.Iva) g JOIN f.DettaglioFattura p ON p.rowid = g.m",
           dal, al);
    esegui(db, "INSERT INTO Incassi SELECT r.NumeroHotel, r.DataEmissione, r.TipoDocumento, 1, r.Contatore, x.Sigla, "
               "total(x.Importo), ' ', ' ' FROM r JOIN f.Incassi x ON " + stessaChiave("x", "r") +
                   " GROUP BY r.NumeroHotel, r.DataEmissione, r.TipoDocumento, r.Contatore, x.Sigla",
           dal, al);

    // Payments are chosen by the day they were paid, not by the document's date; the index on the
    // key serves the two lookups by document below.
    esegui(db, "CREATE TEMP TABLE p AS SELECT * FROM s.Pagamenti WHERE DataPagamento >= ?1 AND DataPagamento <= ?2",
           dal, al);
    esegui(db, "CREATE INDEX temp.pk ON p (" + kChiave + ")", dal, al);
    // For January 2024, an invoice of 20231210 paid on 20240115 has its credit copied, while the
    // same invoice without a January payment is left out. EXISTS rather than a join keeps a credit
    // with two payments from being copied twice.
    esegui(db, "INSERT INTO Sospesi SELECT d.* FROM s.Sospesi d WHERE " + fattura + " AND d.DataEmissione <= ?2 AND "
               "(d.DataEmissione >= ?1 OR EXISTS (SELECT 1 FROM p WHERE " + stessaChiave("p", "d") + "))",
           dal, al);
    // Reads the table just filled, so it must come after it: a payment is kept only when its
    // credit was copied. The main. prefix tells that table from the one of the same name in s.
    esegui(db, "INSERT INTO Pagamenti SELECT p.* FROM main.Sospesi d JOIN p ON " + stessaChiave("p", "d"), dal, al);
    esegui(db, "COMMIT", dal, al);
    sqlite3_close(db);
}

// Rows and amounts of each work table, and the merged documents.
std::vector<std::string> cifre(const fs::path& fatture, const fs::path& sospesi) {
    // Each table becomes one line of text with its row count and totals at two decimals, so
    // comparing two vectors compares the tables. The suite leaves two files, the second attached
    // as s; the hand copy keeps everything in one, passed twice.
    std::vector<std::string> c;
    sqlite3* db = nullptr;
    sqlite3_open_v2(fatture.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    db::jet::registerDialect(db);
    if (sospesi != fatture) esegui(db, "ATTACH DATABASE '" + sospesi.string() + "' AS s", "", "");
    const char* schema = sospesi != fatture ? "s." : "main.";
    // Each query must return four columns, a count and three numbers, because the formatting below
    // reads them by position; a 0 fills the unused ones. total() gives 0.0 on an empty table,
    // where sum() would give null.
    const std::vector<std::pair<std::string, std::string>> query = {
        {"DatiFattura", "SELECT count(*), total(Totale), total(CorrPagato), total(NomeCliente = 'Vari') FROM DatiFattura"},
        {"DettaglioFattura", "SELECT count(*), total(Importo), 0, total(Iva) FROM DettaglioFattura"},
        {"ScorporoFattura", "SELECT count(*), total(Imponibile), total(Imposta), 0 FROM ScorporoFattura"},
        {"Incassi", "SELECT count(*), total(Importo), 0, 0 FROM Incassi"},
        {"Sospesi", std::string("SELECT count(*), total(ImportoDaPagare), total(ImportoPagato), 0 FROM ") + schema +
                        "Sospesi"},
        {"Pagamenti", std::string("SELECT count(*), total(ImportoPagamento), 0, 0 FROM ") + schema + "Pagamenti"}};
    for (const auto& [nome, sql] : query) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
        char riga[200] = "?";
        if (sqlite3_step(st) == SQLITE_ROW)
            std::snprintf(riga, sizeof riga, "%s %lld righe, %.2f %.2f %.0f", nome.c_str(),
                          static_cast<long long>(sqlite3_column_int64(st, 0)), sqlite3_column_double(st, 1),
                          sqlite3_column_double(st, 2), sqlite3_column_double(st, 3));
        sqlite3_finalize(st);
        c.push_back(riga);
    }
    sqlite3_close(db);
    return c;
}

} // namespace

bool copiaDocumenti(const fs::path& folder, const std::string& dal, const std::string& al) {
    // The process id in the name keeps two benchmarks running at once from writing the same file.
    const fs::path fuori = fs::temp_directory_path() / ("ledger_bench_base_" + std::to_string(::getpid()) + ".db");
    const double suite = bench::best([&] {
        // The work databases are deleted inside the timed call, so each run builds them from
        // nothing, as aMano does with its own file.
        fs::remove(folder / ledger::file::FattureDazuza);
        fs::remove(folder / ledger::file::SospesiDazuza);
        const framework::RunLock turno = ledger::prendiTurno(folder);
        ledger::CreaArchiviLavoro(turno);
        ledger::CopiaDocumenti(turno, text::yyyymmddToDdmmyyyy(dal), text::yyyymmddToDdmmyyyy(al));
    });
    // aMano takes the yyyymmdd dates as they are, because it compares them with the archive's
    // text; only the suite gets them converted.
    const double baseline = bench::best([&] { aMano(folder, fuori, dal, al); });
    const std::vector<std::string> nostre =
        cifre(folder / ledger::file::FattureDazuza, folder / ledger::file::SospesiDazuza);
    const std::vector<std::string> base = cifre(fuori, fuori);
    fs::remove(fuori);
    std::printf("copia documenti %s - %s: suite %.3f s, query %.3f s, rapporto %.2f\n",
                dal.c_str(), al.c_str(), suite, baseline, suite / baseline);
    bench::figure("ledger_bench copia documenti", suite, baseline, 1.5, 10);
    for (size_t i = 0; i < nostre.size(); ++i) std::printf("  suite %s\n  query %s\n", nostre[i].c_str(), base[i].c_str());
    // Only the figures decide the result; a slow run is reported but does not make it false.
    return nostre == base;
}

} // namespace ledger_bench

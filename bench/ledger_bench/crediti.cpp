// The two copies of pending credits for the accounting office, CreditMove's NuoviSospesi.mdb and
// CreditStore's DBS.mdb, against the same copies written by hand in SQLite over the same
// archives, compared by rows, amounts and the addresses found.
#include "bench/ledger_bench/ledger_bench.h"

#include "programs/CreditMove/conversione.h"
#include "programs/CreditStore/estrazione.h"

#include "bench/common/sqlite_query.h"
#include "bench/common/timing.h"
#include "platform/text/dates.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace ledger_bench {

namespace {

// The dates default to empty strings for statements without parameters, such as BEGIN, ATTACH and
// CREATE INDEX.
void esegui(sqlite3* db, const std::string& sql, const std::string& dal = {}, const std::string& al = {}) {
    bench::Query q(db, sql, dal, al);
    while (q.next()) {
    }
}

// Starts a new output database and attaches each archive under its schema name. The caller owns
// the connection and must close it. Both hand copies write to the same path, so the second deletes
// what the first left.
sqlite3* apri(const fs::path& fuori, const fs::path& folder, const std::vector<std::pair<const char*, const char*>>& archivi) {
    fs::remove(fuori);
    sqlite3* db = nullptr;
    sqlite3_open_v2(fuori.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db::jet::registerDialect(db);
    for (const auto& [file, schema] : archivi)
        esegui(db, "ATTACH DATABASE '" + (folder / file).string() + "' AS " + schema);
    return db;
}

// The aliases are fixed: x is the credit, while p is the invoice in the address join and the
// payment in the Pagamenti join.
const std::string kStessaChiave = "p.NumeroHotel = x.NumeroHotel AND p.DataEmissione = x.DataEmissione AND "
                                  "p.TipoDocumento = x.TipoDocumento AND p.NDocumento = x.NDocumento AND "
                                  "p.Contatore = x.Contatore";

// NuoviSospesi by hand: the open credits of hotel 1 with the first company of each code by name.
void nuoviAMano(const fs::path& folder, const fs::path& fuori, const std::string& dal, const std::string& al) {
    sqlite3* db = apri(fuori, folder, {{"Sospesi.mdb", "s"}, {"DitteAbituali.mdb", "d"}});
    esegui(db, "BEGIN");
    // Keeps one company per Codice whatever its hotel: of "Alfa" and "Beta" under code 7, "Alfa"
    // stays. Without this the LEFT JOIN below would repeat a credit for each company sharing its
    // code.
    esegui(db, "CREATE TEMP TABLE c AS SELECT * FROM (SELECT *, row_number() OVER (PARTITION BY Codice ORDER BY "
               "RagioneSociale) AS n FROM d.DitteAbituali) WHERE n = 1");
    esegui(db, "CREATE INDEX temp.cc ON c (Codice)");
    // The text date becomes a day count from 30 December 1899, the numbering of Jet dates:
    // '20240101' is turned into '2024-01-01', whose Julian day 2460310.5 less 2415018.5 gives
    // 45292. The LEFT JOIN keeps credits without a company, and coalesce writes a single blank for
    // their missing fields as well as for null ones. Credits with nothing left to pay are
    // excluded, unlike in the DBS copy.
    esegui(db, "CREATE TABLE NuoviSospesi AS SELECT 1 AS NumeroHotel, julianday(substr(x.DataEmissione, 1, 4) || '-' || "
               "substr(x.DataEmissione, 5, 2) || '-' || substr(x.DataEmissione, 7, 2)) - 2415018.5 AS DataEmissione, "
               "x.TipoDocumento, x.NDocumento, x.Contatore, x.CodiceDitta, x.NomeDitta, "
               "coalesce(c.Indirizzo, ' ') AS Indirizzo, coalesce(c.CAP, ' ') AS CAP, "
               "coalesce(c.Localita, ' ') AS Localita, coalesce(c.Provincia, ' ') AS Provincia, "
               "coalesce(c.Nazione, ' ') AS Nazione, coalesce(substr(c.Lingua, 1, 3), ' ') AS Lingua, "
               "coalesce(c.Etichetta, ' ') AS Etichetta, coalesce(c.Telefono1, ' ') AS Telefono1, "
               "coalesce(c.Telefono2, ' ') AS Telefono2, coalesce(c.Telefono3, ' ') AS Telefono3, "
               "coalesce(c.Fax, ' ') AS Fax, coalesce(c.TipoDitta, ' ') AS TipoDitta, "
               "coalesce(substr(c.PartitaIva, 1, 11), ' ') AS PartitaIva, coalesce(c.CodiceFiscale, ' ') AS CodiceFiscale, "
               "coalesce(c.Interlocutore, ' ') AS Interlocutore, x.CodiceCliente, x.NomeCliente, x.ImportoPagato, "
               "x.ImportoDaPagare, x.ImportoDaPagare + x.ImportoPagato AS Totale FROM s.Sospesi x LEFT JOIN c ON "
               "c.Codice = x.CodiceDitta WHERE x.NumeroHotel = 1 AND x.ImportoDaPagare > 0 AND x.DataEmissione >= ?1 "
               "AND x.DataEmissione <= ?2 ORDER BY x.DataEmissione",
           dal, al);
    esegui(db, "COMMIT");
    sqlite3_close(db);
}

// DBS.mdb by hand: every credit of a hotel above 0 with its key, its company's or else its
// invoice's address, and its payments by the whole key.
void dbsAMano(const fs::path& folder, const fs::path& fuori, const std::string& dal, const std::string& al) {
    sqlite3* db = apri(fuori, folder, {{"Sospesi.mdb", "s"}, {"DitteAbituali.mdb", "d"}, {"Fatture.mdb", "f"}});
    esegui(db, "BEGIN");
    // Here a company is identified by hotel and code together, and the lowest rowid wins, where
    // nuoviAMano ignores the hotel and goes by name.
    esegui(db, "CREATE TEMP TABLE c AS SELECT * FROM d.DitteAbituali WHERE rowid IN (SELECT min(rowid) FROM "
               "d.DitteAbituali GROUP BY NumeroHotel, Codice)");
    esegui(db, "CREATE INDEX temp.cc ON c (NumeroHotel, Codice)");
    // Limiting the invoices to the period loses no match, since the credits are limited to the
    // same dates and DataEmissione is part of the join key.
    esegui(db, "CREATE TEMP TABLE p AS SELECT * FROM f.DatiFattura WHERE DataEmissione >= ?1 AND DataEmissione <= ?2",
           dal, al);
    esegui(db, "CREATE INDEX temp.pk ON p (NumeroHotel, DataEmissione, TipoDocumento, NDocumento, Contatore)");
    // The source is chosen by which row was found, not by whether the field is filled: when the
    // company exists its value is used even if null, and the invoice is consulted only when there
    // is no company. With neither, the field is a blank.
    const std::string indirizzo = "CASE WHEN c.Codice IS NOT NULL THEN c.%1 WHEN p.NDocumento IS NOT NULL THEN p.%2 "
                                  "ELSE ' ' END AS %1";
    // Fills the template: %1 is the company's column and the output name, %2 the invoice's
    // expression. Each loop searches again from the start until no placeholder is left, so an
    // argument that contained its own placeholder would never let it end.
    auto campo = [&](const std::string& nome, const std::string& fattura) {
        std::string s = indirizzo;
        for (size_t i; (i = s.find("%1")) != std::string::npos;) s.replace(i, 2, nome);
        for (size_t i; (i = s.find("%2")) != std::string::npos;) s.replace(i, 2, fattura);
        return s;
    };
    // Chiave is built from padded parts: company 42, 20240115, "Fattura n.", number 7 and
    // Contatore 1 give "   4220240115F    71". Only the first letter of the kind goes into it.
    // Credits already paid in full are copied too, since there is no condition on ImportoDaPagare.
    esegui(db, "CREATE TABLE Sospesi AS SELECT printf('%5d%s%s%5d%d', x.CodiceDitta, x.DataEmissione, "
               "substr(x.TipoDocumento, 1, 1), x.NDocumento, x.Contatore) AS Chiave, x.NumeroHotel, x.DataEmissione, "
               "x.TipoDocumento, x.NDocumento, x.Contatore, x.CodiceDitta, x.NomeDitta, " +
                   campo("Indirizzo", "Indirizzo") + ", " + campo("CAP", "CAP") + ", " +
                   campo("Localita", reinterpret_cast<const char*>(u8"[Località]")) + ", " +
                   campo("Provincia", "Provincia") + ", " + campo("Telefono1", "rowid * 0 || ' '") + ", " +
                   campo("Fax", "rowid * 0 || ' '") +
                   ", x.CodiceCliente, x.NomeCliente, x.ImportoPagato, x.ImportoDaPagare FROM s.Sospesi x "
                   "LEFT JOIN c ON c.NumeroHotel = x.NumeroHotel AND c.Codice = x.CodiceDitta "
                   "LEFT JOIN p ON " + kStessaChiave + " WHERE x.NumeroHotel > 0 AND x.DataEmissione >= ?1 AND "
                   "x.DataEmissione <= ?2 ORDER BY x.DataEmissione",
           dal, al);
    // Must follow the creation of Sospesi, from which each payment takes its Chiave. There is no
    // condition on DataPagamento, so a payment made after the period is copied as long as its
    // credit was issued within it.
    esegui(db, "CREATE TABLE Pagamenti AS SELECT x.Chiave, p.NumeroHotel, p.DataEmissione, p.TipoDocumento, "
               "p.NDocumento, p.Contatore, p.DataPagamento, p.OrarioPagamento, p.FormaPagamento, p.ImportoPagamento "
               "FROM main.Sospesi x JOIN s.Pagamenti p ON " + kStessaChiave);
    esegui(db, "COMMIT");
    sqlite3_close(db);
}

// Rows, amounts and addresses found of each table.
std::vector<std::string> cifre(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& query) {
    // Opens the finished file by folder and name and turns each query into one line of text. The
    // columns are read by position and type, so a query must return a count, an amount, a count
    // and an amount, in that order.
    const bench::Archive a(file.parent_path(), file.filename().c_str());
    std::vector<std::string> c;
    for (const auto& [nome, sql] : query) {
        bench::Query q(a.db(), sql, {}, {});
        // The "?" stays when a query returns no row.
        char riga[200] = "?";
        if (q.next())
            std::snprintf(riga, sizeof riga, "%s %lld righe, %.2f %lld %.2f", nome.c_str(),
                          static_cast<long long>(q.whole(0)), q.amount(1).toDouble(), static_cast<long long>(q.whole(2)),
                          q.amount(3).toDouble());
        c.push_back(riga);
    }
    return c;
}

// Prints times and figures of both sides, then returns whether the figures are equal; the times
// have no part in the result. The loop indexes both vectors with one counter, which holds because
// the callers build them from the same list of queries.
bool confronta(const char* caso, double suite, double baseline, const std::vector<std::string>& nostre,
               const std::vector<std::string>& base) {
    std::printf("%s: suite %.3f s, query %.3f s, rapporto %.2f\n", caso, suite, baseline, suite / baseline);
    bench::figure(std::string("ledger_bench ") + caso, suite, baseline, 1.5, 5);
    for (size_t i = 0; i < nostre.size(); ++i) std::printf("  suite %s\n  query %s\n", nostre[i].c_str(), base[i].c_str());
    return nostre == base;
}

} // namespace

bool copiaCrediti(const fs::path& folder, const std::string& dal, const std::string& al) {
    const std::string da = text::yyyymmddToDdmmyyyy(dal), a = text::yyyymmddToDdmmyyyy(al);
    // One path serves both cases, so the figures of the first hand copy have to be read before
    // dbsAMano runs and replaces the file.
    const fs::path fuori = fs::temp_directory_path() / ("ledger_bench_crediti_" + std::to_string(::getpid()) + ".db");

    const double suiteN = bench::best([&] { creditmove::ConvertiSospesi(folder, da, a, "", "\xff"); });
    const double baseN = bench::best([&] { nuoviAMano(folder, fuori, dal, al); });
    // Indirizzo <> ' ' is 1 for a filled address and 0 for a blank one, so its total counts the
    // addresses found. The total of DataEmissione brings the converted dates into the comparison.
    const std::vector<std::pair<std::string, std::string>> qn = {
        {"NuoviSospesi", "SELECT count(*), total(Totale), total(Indirizzo <> ' '), total(DataEmissione) FROM NuoviSospesi"}};
    const bool n = confronta("NuoviSospesi", suiteN, baseN, cifre(folder / creditmove::kNuoviSospesi, qn), cifre(fuori, qn));

    const double suiteD = bench::best([&] { creditstore::CopiaSospesi(folder, da, a); });
    const double baseD = bench::best([&] { dbsAMano(folder, fuori, dal, al); });
    // count(DISTINCT Chiave) gives the number of different credit keys that have payments, which
    // the row count alone would not show.
    const std::vector<std::pair<std::string, std::string>> qd = {
        {"Sospesi", "SELECT count(*), total(ImportoDaPagare), total(Indirizzo <> ' '), total(ImportoPagato) FROM Sospesi"},
        {"Pagamenti", "SELECT count(*), total(ImportoPagamento), count(DISTINCT Chiave), 0 FROM Pagamenti"}};
    const bool d = confronta("DBS", suiteD, baseD, cifre(folder / creditstore::kDBS, qd), cifre(fuori, qd));
    fs::remove(fuori);
    // Both cases have already run by now, so a difference in the first does not keep the second
    // from being measured and printed.
    return n && d;
}

} // namespace ledger_bench

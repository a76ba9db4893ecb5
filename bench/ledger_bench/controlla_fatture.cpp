// InvoiceAudit over the demonstration year, with one invoice in ten made not to add up, against
// the same check and rebuild written by hand in SQLite on a copy of the same archives; the two
// splits left in Fatture.mdb must be the same rows.
#include "bench/ledger_bench/controlla_fatture.h"

#include "programs/InvoiceAudit/controllo.h"
#include "programs/MakeDemoArchives/archive_sink.h"
#include "programs/MakeDemoArchives/demo_tillledger.h"

#include "bench/common/same_rows.h"
#include "bench/common/sqlite_query.h"
#include "bench/common/timing.h"
#include "platform/text/dates.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace ledger_bench {

namespace {

sqlite3* apri(const fs::path& file) {
    sqlite3* db = nullptr;
    // Without the create flag a missing archive is not made as an empty file. The caller closes
    // the connection.
    sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    db::jet::registerDialect(db);
    return db;
}

// A failing statement ends the program with code 2, since a half-done baseline would give a
// meaningless time.
void esegui(sqlite3* db, const std::string& sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "baseline: %s\n", err ? err : "?");
        std::exit(2);
    }
}

// A fresh copy of the three archives in `dove`, one invoice of hotel 1 in ten a euro of tax short.
void prepara(const fs::path& folder, const fs::path& dove) {
    // Removing the folder first discards the splits repaired by the previous round.
    fs::remove_all(dove);
    fs::create_directories(dove);
    for (const char* a : {"Fatture.mdb", "VociFattura.mdb", "CodiciIva.mdb"})
        if (fs::exists(folder / a)) fs::copy_file(folder / a, dove / a);
    // When the source folder has no VAT codes, the demonstration's own are written, so both sides
    // still read the same table.
    if (!fs::exists(dove / "CodiciIva.mdb")) {
        demo::ArchiveSink sink(dove);
        demo::Totals t;
        demo::addVatCodes(sink, t);
        sink.finish();
    }
    sqlite3* db = apri(dove / "Fatture.mdb");
    // The inner query picks the invoices whose row id is a multiple of 10, and min(s.rowid) takes
    // one split row of each, so an invoice with several rates is still short by exactly one euro.
    // An invoice without a split is not touched.
    esegui(db, "UPDATE ScorporoFattura SET Imposta = Imposta - 1 WHERE rowid IN (SELECT min(s.rowid) FROM "
               "ScorporoFattura s JOIN (SELECT rowid AS r, * FROM DatiFattura WHERE NumeroHotel = 1 AND "
               "substr(TipoDocumento, 1, 3) = 'Fat' AND rowid % 10 = 0) d ON s.NumeroHotel = d.NumeroHotel AND s.DataEmissione = d.DataEmissione AND "
               "s.TipoDocumento = d.TipoDocumento AND s.NDocumento = d.NDocumento AND s.Contatore = d.Contatore "
               "GROUP BY d.r)");
    sqlite3_close(db);
}

// Amounts as whole ten-thousandths, so 12.50 is 125000. Sums and comparisons are then exact, which
// they would not be with floating point.
int64_t grezzo(bench::Query& q, int i) { return q.amount(i).raw(); }

// The check by hand: three reads, the sums and row ids per key in maps, each rebuilt split in a
// savepoint, its old rows deleted by row id.
size_t aMano(const fs::path& dove, const std::string& dal, const std::string& al) {
    sqlite3* db = apri(dove / "Fatture.mdb");
    esegui(db, "ATTACH DATABASE '" + (dove / "VociFattura.mdb").string() + "' AS v");
    esegui(db, "ATTACH DATABASE '" + (dove / "CodiciIva.mdb").string() + "' AS c");
    // One text per invoice from the five fields that identify it, so that the maps below need a
    // single key. The separator keeps neighbouring numbers from running together.
    const std::string chiave = "NumeroHotel || '|' || DataEmissione || '|' || TipoDocumento || '|' || NDocumento || "
                               "'|' || Contatore";
    struct Riga {
        int codice;
        std::string descrizione;
        int64_t imponibile, imposta;
        // Compares all four fields; comparing two splits as vectors therefore also depends on the
        // order of their rows.
        bool operator==(const Riga&) const = default;
    };
    std::unordered_map<std::string, std::vector<Riga>> salvati;
    // The row ids of each split, so that a rebuild deletes its rows without searching the table.
    std::unordered_map<std::string, std::vector<int64_t>> posti;
    {
        // The order within an invoice is by code first, the same order in which the rebuilt rows
        // are produced, so an unchanged split compares equal.
        bench::Query q(db, "SELECT " + chiave + ", CodiceIva, DescrizioneIva, Imponibile, Imposta, rowid FROM "
                           "ScorporoFattura WHERE NumeroHotel = 1 AND DataEmissione >= ?1 AND DataEmissione <= ?2 "
                           "ORDER BY 1, 2, 3, 4, 5",
                       dal, al);
        while (q.next()) {
            salvati[q.text(0)].push_back({q.number(1), q.text(2), grezzo(q, 3), grezzo(q, 4)});
            posti[q.text(0)].push_back(q.whole(5));
        }
    }
    std::unordered_map<std::string, std::map<int, int64_t>> righe;
    {
        // The inner query keeps the first row of each Codice; a code present twice would otherwise
        // double the amounts of its lines. The sums are held per rate in an ordered map.
        bench::Query q(db, "SELECT " + chiave + ", x.AliquotaIva, d.Importo FROM DettaglioFattura d JOIN (SELECT Codice, "
                           "AliquotaIva FROM v.VociFattura WHERE rowid IN (SELECT min(rowid) FROM v.VociFattura WHERE "
                           "NumeroHotel = 1 GROUP BY Codice)) x ON x.Codice = d.CodiceVoce WHERE d.NumeroHotel = 1 AND d.DataEmissione >= ?1 AND "
                           "d.DataEmissione <= ?2 AND d.CodiceVoce > 0",
                       dal, al);
        while (q.next()) righe[q.text(0)][q.number(1)] += grezzo(q, 2);
    }
    std::map<int, std::pair<std::string, int>> codici;
    {
        bench::Query q(db, "SELECT Codice, Descrizione, Valore FROM c.CodiciIva WHERE NumeroHotel = 1", {}, {});
        while (q.next()) codici.try_emplace(q.number(0), q.text(1), q.number(2));
    }
    // This read stays open while splits are rewritten on the same connection. It reads
    // DatiFattura, which the loop does not change, and SQLite allows a commit while a read is in
    // progress.
    bench::Query fatture(db, "SELECT " + chiave + ", Totale, NumeroHotel, DataEmissione, TipoDocumento, NDocumento, "
                             "Contatore FROM DatiFattura WHERE NumeroHotel = 1 AND Annullato <> 'S' AND "
                             "substr(TipoDocumento, 1, 3) = 'Fat' AND DataEmissione >= ?1 AND DataEmissione <= ?2",
                         dal, al);
    // Prepared once and reused for every rebuilt invoice.
    sqlite3_stmt *cancella = nullptr, *aggiungi = nullptr;
    sqlite3_prepare_v2(db, "DELETE FROM ScorporoFattura WHERE rowid = ?1", -1, &cancella, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO ScorporoFattura (NumeroHotel, DataEmissione, TipoDocumento, NDocumento, Contatore, "
                           "CodiceIva, DescrizioneIva, Imponibile, Imposta) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
                       -1, &aggiungi, nullptr);
    size_t rifatte = 0;
    // The suite's batches: each invoice a savepoint, one commit for a quarter of a second of work.
    bool aperta = false;
    std::chrono::steady_clock::time_point lotto;
    while (fatture.next()) {
        const std::string k = fatture.text(0);
        // An invoice without a saved split gets an empty one here, so its sum is 0 and it goes on
        // to be rebuilt unless its total is 0 too.
        std::vector<Riga>& s = salvati[k];
        int64_t somma = 0;
        for (const Riga& r : s) somma += r.imponibile + r.imposta;
        // A split that adds up to the invoice total is left alone, even if its single rows would
        // come out differently.
        if (somma == grezzo(fatture, 1)) continue;
        std::vector<Riga> nuove;
        for (const auto& [codice, totale] : righe[k]) {
            // Lines that cancel out at a rate leave no row for it.
            if (totale == 0) continue;
            const auto c = codici.find(codice);
            // A rate without an entry among the codes is used as its own percentage and described
            // from it, as in "IVA AL 10%".
            std::string d = c != codici.end() ? c->second.first : "IVA AL " + std::to_string(codice) + "%";
            const int aliquota = c != codici.end() ? c->second.second : codice;
            // Takes the net out of a gross amount, to the cent: dividing before multiplying by 100
            // puts the rounding there. For 10.00 at 22 per cent, 100000 / 122 rounds to 820, which
            // gives 82000, or 8.20.
            const int64_t imp = text::divRoundHalfEven(totale, 100 + aliquota) * 100;
            // The tax is what remains, 1.80 in that case, so net and tax always add up to the
            // gross whatever the rounding.
            nuove.push_back({codice, d.substr(0, 30), imp, totale - imp});
        }
        // When the lines themselves do not reach the total, a rebuild can give the rows already
        // saved; nothing is written then and the invoice is not counted.
        if (nuove == s) continue;
        // A transaction opens at the first invoice that needs writing, so a check that finds
        // nothing to rebuild writes nothing. The clock of the batch starts here too.
        if (!aperta) {
            esegui(db, "BEGIN");
            aperta = true;
            lotto = std::chrono::steady_clock::now();
        }
        esegui(db, "SAVEPOINT fattura");
        for (int64_t r : posti[k]) {
            sqlite3_bind_int64(cancella, 1, r);
            sqlite3_step(cancella);
            sqlite3_reset(cancella);
        }
        for (const Riga& r : nuove) {
            for (int i = 0; i < 5; ++i) {
                // Columns 2 to 6 of the invoice read go to parameters 1 to 5. The date and
                // document type, at i = 1 and 2, are text and the others whole numbers.
                // SQLITE_TRANSIENT has SQLite copy the text, which need not outlast the call.
                if (i == 1 || i == 2) sqlite3_bind_text(aggiungi, i + 1, fatture.text(i + 2).c_str(), -1, SQLITE_TRANSIENT);
                else sqlite3_bind_int(aggiungi, i + 1, fatture.number(i + 2));
            }
            sqlite3_bind_int(aggiungi, 6, r.codice);
            sqlite3_bind_text(aggiungi, 7, r.descrizione.c_str(), -1, SQLITE_TRANSIENT);
            // Back from ten-thousandths to the stored amount: 82000 becomes 8.2.
            sqlite3_bind_double(aggiungi, 8, static_cast<double>(r.imponibile) / 10000);
            sqlite3_bind_double(aggiungi, 9, static_cast<double>(r.imposta) / 10000);
            sqlite3_step(aggiungi);
            sqlite3_reset(aggiungi);
        }
        esegui(db, "RELEASE fattura");
        ++rifatte;
        // Tested after the savepoint is released, so a commit always falls between two invoices
        // and never leaves one with its old rows gone and the new ones missing.
        if (std::chrono::steady_clock::now() - lotto > std::chrono::milliseconds(250)) {
            esegui(db, "COMMIT");
            aperta = false;
        }
    }
    // Commits the last batch, which usually ends before its quarter of a second is up.
    if (aperta) esegui(db, "COMMIT");
    sqlite3_finalize(cancella);
    sqlite3_finalize(aggiungi);
    sqlite3_close(db);
    return rifatte;
}

std::vector<std::string> scorporo(const fs::path& dove) {
    // The split as one text per row, sorted by that text. Row ids are left out, because the two
    // sides may store equal rows at different places.
    const bench::Archive a(dove, "Fatture.mdb");
    bench::Query q(a.db(), "SELECT NumeroHotel || ' ' || DataEmissione || ' ' || TipoDocumento || ' ' || NDocumento || ' ' "
                           "|| Contatore || ' ' || CodiceIva || ' ' || DescrizioneIva || ' ' || printf('%.4f %.4f', "
                           "Imponibile, Imposta) FROM ScorporoFattura ORDER BY 1",
                   {}, {});
    std::vector<std::string> r;
    while (q.next()) r.push_back(q.text(0));
    return r;
}

} // namespace

bool controllaFatture(const fs::path& folder, const std::string& dal, const std::string& al) {
    const fs::path base = fs::temp_directory_path() / ("ledger_bench_fatture_" + std::to_string(::getpid()));
    const fs::path suite = base / "suite", mano = base / "mano";
    // The suite takes its dates as dd/mm/yyyy, while the baseline compares them in the form the
    // archives store.
    const std::string da = text::yyyymmddToDdmmyyyy(dal), a = text::yyyymmddToDdmmyyyy(al);
    // Larger than any real time, so the first round always replaces it.
    double tSuite = 1e30, tMano = 1e30;
    size_t nSuite = 0, nMano = 0;
    // Both copies are made afresh in every round, outside the timed part: a run repairs the
    // invoices it finds, so a second one on the same copy would have nothing left to rebuild. The
    // shortest of three times is kept for each side.
    for (int i = 0; i < 3; ++i) {
        prepara(folder, suite);
        tSuite = std::min(tSuite, bench::seconds([&] { nSuite = invoiceaudit::ControllaFatture(suite, da, a).ricostruite; }));
        prepara(folder, mano);
        tMano = std::min(tMano, bench::seconds([&] { nMano = aMano(mano, dal, al); }));
    }
    std::printf("InvoiceAudit: suite %.3f s, query %.3f s, rapporto %.2f; fatture ricostruite %zu e %zu\n",
                tSuite, tMano, tSuite / tMano, nSuite, nMano);
    bench::figure("ledger_bench InvoiceAudit", tSuite, tMano, 1.5, 10);
    // The rows are compared only when both sides rebuilt the same number of invoices. They come
    // from the last round, and the times have no part in this result.
    const bool uguali = nSuite == nMano && bench::sameRows("ScorporoFattura", scorporo(suite), scorporo(mano));
    fs::remove_all(base);
    return uguali;
}

} // namespace ledger_bench

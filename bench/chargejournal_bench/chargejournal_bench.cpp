// chargejournal_bench [--rooms N] [--days D] [--folder F]: the charges journal of every room
// over the hotel's last year, on a demonstration hotel (300 rooms, 365 days), against one
// hand-written INSERT ... SELECT into the same table in the same run. Fails when the rows
// differ. --folder reuses a hotel made before (by this bench or MakeDemoArchives).
#include "programs/ChargeJournal/giornale.h"

#include "bench/common/demo_folder.h"
#include "bench/common/demo_options.h"
#include "bench/common/no_launcher.h"
#include "bench/common/timing.h"
#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/shell/shell.h"
#include "platform/text/cp1252.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
namespace F = archives::file;

namespace {

// Runs one statement with its parameters bound as text. A failure ends the process with code 2,
// which keeps it apart from the 1 that main returns for differing rows.
void exec(sqlite3* c, const std::string& sql, const std::vector<std::string>& params = {}) {
    sqlite3_stmt* st = nullptr;
    // Our literals are Windows-1252 ("Quantità"); SQLite reads UTF-8.
    if (sqlite3_prepare_v2(c, text::cp1252ToUtf8(sql).c_str(), -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "SQL: %s\n", sqlite3_errmsg(c));
        std::exit(2);
    }
    // SQLite numbers parameters from 1 and the vector from 0. SQLITE_TRANSIENT makes SQLite take
    // its own copy of the text.
    for (size_t i = 0; i < params.size(); ++i)
        sqlite3_bind_text(st, static_cast<int>(i + 1), params[i].c_str(), -1, SQLITE_TRANSIENT);
    // One step completes the ATTACH, BEGIN, INSERT and COMMIT statements used here, since none of
    // them returns rows to walk through.
    const int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "SQL: %s\n", sqlite3_errmsg(c));
        std::exit(2);
    }
}

// The same journal by hand: a new file with the same table, filled by one INSERT ... SELECT
// per side in journal order.
void byHand(const fs::path& folder, const char* file, const std::string& from, const std::string& to) {
    // The function is timed several times, so each run first clears the file left by the one
    // before.
    files::removeIfPresent(folder / file);
    db::Database d = db::Database::create(file, {}, 0, folder);
    d.createTable(chargejournal::chargeJournalDef());
    sqlite3* c = d.connection();
    // The schema names matter: the loop below pairs sc with cc and ec with ek, cards with their
    // account lines.
    exec(c, "ATTACH DATABASE ? AS sc", {(folder / F::SchedaCliente).string()});
    exec(c, "ATTACH DATABASE ? AS cc", {(folder / F::ContoCliente).string()});
    exec(c, "ATTACH DATABASE ? AS ec", {(folder / F::ClientiEsterni).string()});
    exec(c, "ATTACH DATABASE ? AS ek", {(folder / F::ContoEsterni).string()});
    // One transaction around both inserts means a single commit for the whole journal.
    exec(c, "BEGIN");
    // The sc side goes in before the ec side, and ORDER BY fixes the insertion order within each,
    // with rowid settling ties; main compares the two journals row by row. Dates are yyyymmdd
    // text, so comparing them as text follows the calendar. The lower room bound is a blank, which
    // sorts after an empty string, so cards with an empty room are left out.
    for (auto [cards, lines] : {std::pair{"sc", "cc"}, {"ec", "ek"}})
        exec(c,
             std::string("INSERT INTO ChargeJournal SELECT 1, s.NumeroCamera, s.NomeCliente, c.NumeroConto, "
                         "c.VoceAddebito, c.DataAddebito, c.Descrizione, c.Importo, c.Quantità FROM ") +
                 cards + ".Scheda_Cliente s JOIN " + lines +
                 ".Conto_Cliente c ON c.CodiceCliente = s.NumeroProgressivo WHERE s.NumeroProgressivo > 0 AND "
                 "s.NumeroCamera >= ?1 AND s.NumeroCamera <= ?2 AND c.DataAddebito >= ?3 AND c.DataAddebito <= ?4 "
                 "ORDER BY s.NumeroCamera, s.NumeroProgressivo, c.NumeroCamera, c.CodiceCliente, c.DataAddebito, "
                 "c.VoceAddebito, c.rowid",
             {" ", "ZZZZZZ", from, to});
    exec(c, "COMMIT");
}

// Reads the table in the order the recordset gives it, without sorting, so a journal written in
// another order shows up as a difference.
std::vector<std::vector<db::Value>> rowsOf(const fs::path& folder, const char* file) {
    std::vector<std::vector<db::Value>> out;
    db::Database d = db::Database::open(file, folder, true);
    for (db::Recordset rs = d.openRecordset("ChargeJournal", db::RecordsetType::Snapshot); !rs.eof(); rs.moveNext()) {
        std::vector<db::Value> r;
        for (int i = 0; i < rs.fieldCount(); ++i) r.push_back(rs[i].value());
        out.push_back(std::move(r));
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    const demo::Options options = bench::demoOptions(argc, argv);
    const bench::DemoFolder cartella = bench::demoFolder(argc, argv, "chargejournal_bench", options);
    const std::filesystem::path& folder = cartella.path;
    // Must exist before the first CreaGiornale and stays installed until main ends; while it is, a
    // launch does nothing and a run reports 0.
    const bench::NoLauncher none;
    // lastDay is yyyymmdd, so its first four characters are the year. For 20251231 the program
    // gets 01/01/2025 to 31/12/2025 and the SQL gets 20250101 to 20251231, the same period in two
    // notations.
    const std::string year = options.lastDay.substr(0, 4);
    chargejournal::Selezione s;
    s.DallaCamera = " ";
    s.AllaCamera = "ZZZZZZ";
    s.DallaData = "01/01/" + year;
    s.AllaData = "31/12/" + year;
    constexpr int kRuns = 5;
    const double suite = bench::best([&] { chargejournal::CreaGiornale(folder, s); }, kRuns);
    // A name of its own in the same folder, so both journals are there to be compared after the
    // timings.
    const char* kHand = "ChargeJournal_a_mano.mdb";
    const double hand = bench::best([&] { byHand(folder, kHand, year + "0101", year + "1231"); }, kRuns);
    const auto ours = rowsOf(folder, chargejournal::kGiornale), theirs = rowsOf(folder, kHand);
    const bool same = ours == theirs;
    std::printf("ChargeJournal, ogni camera per un anno: %zu righe, programma %.3f s, SQLite a mano %.3f s, "
                "rapporto %.2f%s\n",
                ours.size(), suite, hand, suite / hand, same ? "" : "  RIGHE DIVERSE");
    bench::figure("chargejournal_bench ChargeJournal", suite, hand, 1.5, 10);
    cartella.done();
    // The exit code rests on the rows alone; the ratio is reported but does not fail the bench
    // here.
    return same ? 0 : 1;
}

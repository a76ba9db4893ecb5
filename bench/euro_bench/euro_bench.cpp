// euro_bench [--rooms N] [--days D]: ConvertiEuro over the lire copy of a demonstration hotel
// (every group, step 0,05, "Medio"), against a hand-written UPDATE per currency field on plain
// SQLite with the same rounding, in the same run. The converted amounts must agree.
#include "programs/CurrencySwitch/conversione.h"
#include "programs/MakeDemoArchives/demo_currencyswitch.h"
#include "programs/MakeDemoArchives/demo_folder.h"

#include "bench/common/demo_options.h"
#include "bench/common/timing.h"
#include "platform/files/files.h"
#include "platform/text/casefold.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace currencyswitch;

namespace {

// Both sides take their rounding step from this one constant, so they cannot drift apart when it
// is changed.
const char kPasso[] = "0,05";

// Gives a run a fresh copy in lire. The conversion rewrites the archives in place, so without
// emptying the target a second run would convert amounts already in euro. Only the regular files
// directly in the folder are copied, not its subfolders.
void copyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from))
        if (e.is_regular_file()) fs::copy_file(e.path(), to / e.path().filename());
}

// The rounding as a plain SQLite function: conv(amount, cents).
void conv(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // A NULL amount is converted as 0, so the UPDATE leaves a number where the field was empty.
    const double v = sqlite3_value_type(argv[0]) == SQLITE_NULL ? 0 : sqlite3_value_double(argv[0]);
    // Back to the fixed 1/10000 scale: 1234.5 becomes 12345000. Rounding rather than truncating
    // matters because a double may sit just below the decimal it stands for and would lose one
    // unit.
    const text::Currency lire = text::Currency::fromRaw(std::llround(v * 10000));
    // Parsed at the first call and kept, so that the baseline's time does not include parsing the
    // step for every row.
    static const text::Currency passo = *leggiPasso(kPasso);
    // The second SQL argument selects the rule: 1 uses EuroCentesimi, which is not given the step,
    // and 0 uses EuroConv with the step and the Medio option.
    const text::Currency euro = sqlite3_value_int(argv[1]) ? EuroCentesimi(lire) : EuroConv(lire, passo, Opzione::Medio);
    sqlite3_result_double(ctx, euro.toDouble());
}

// Gives the first column of every row as text. The whole result is copied and the statement
// finalized before returning, so the caller can update tables while walking the list. The column
// must not be NULL, since a std::string cannot be built from a null pointer; table and column
// names meet this, and amounts() wraps its values in quote(), which turns NULL into a word.
std::vector<std::string> rows(sqlite3* c, const std::string& sql) {
    std::vector<std::string> out;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(c, sql.c_str(), -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return out;
}

void baseline(const fs::path& folder) {
    for (const Gruppo& g : gruppi())
        for (const Archivio& a : g.archivi) {
            const fs::path p = files::resolve(folder, a.nome);
            // The test must come before sqlite3_open, which by default may create a database that
            // does not exist.
            if (!fs::exists(p)) continue;
            sqlite3* c = nullptr;
            sqlite3_open(p.c_str(), &c);
            // A function belongs to the connection it was registered on, so it is registered again
            // for each archive.
            sqlite3_create_function(c, "conv", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, conv, nullptr, nullptr);
            // One transaction holds all the updates of an archive; otherwise each UPDATE would be
            // committed on its own and the baseline would pay for it in time.
            sqlite3_exec(c, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            for (const std::string& t : rows(c, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                                "'sqlite!_%' ESCAPE '!' AND name NOT LIKE 'MSys%'"))
                for (const std::string& f :
                     rows(c, "SELECT name FROM pragma_table_info('" + t + "') WHERE type LIKE 'CURRENCY%'")) {
                    // An example of the result is UPDATE "T" SET "f" = conv("f", 0) WHERE
                    // NumeroHotel > 0. Each currency field gets its own statement, and its table
                    // must have a NumeroHotel column or the run stops below.
                    std::string sql = "UPDATE \"" + t + "\" SET \"" + f + "\" = conv(\"" + f + "\", " +
                                      (a.regola == Regola::Centesimi ? "1" : "0") + ") WHERE NumeroHotel > 0";
                    // In an archive flagged as statistics only the rows of these four Tipo values
                    // are converted; the others keep their figures.
                    if (a.statistiche) sql += " AND upper(Tipo) IN ('PRODUZIONE', 'CASSA', 'FATTURATO', 'SOSPESI')";
                    char* err = nullptr;
                    if (sqlite3_exec(c, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
                        std::fprintf(stderr, "%s: %s\n", sql.c_str(), err);
                        std::exit(1);
                    }
                }
            sqlite3_exec(c, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(c);
        }
}

// Every currency value of the archives, in row order, for the comparison.
std::string amounts(const fs::path& folder) {
    // Archives, tables, fields and rows are walked in the same order on both sides, which lets two
    // plain strings be compared. Unlike in baseline(), tables named MSys are included, so a
    // currency value altered there would show too.
    std::string out;
    for (const Gruppo& g : gruppi())
        for (const Archivio& a : g.archivi) {
            const fs::path p = files::resolve(folder, a.nome);
            if (!fs::exists(p)) continue;
            sqlite3* c = nullptr;
            sqlite3_open_v2(p.c_str(), &c, SQLITE_OPEN_READONLY, nullptr);
            for (const std::string& t :
                 rows(c, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' ESCAPE '!'"))
                for (const std::string& f :
                     rows(c, "SELECT name FROM pragma_table_info('" + t + "') WHERE type LIKE 'CURRENCY%'"))
                    for (const std::string& v : rows(c, "SELECT quote(\"" + f + "\") FROM \"" + t + "\" ORDER BY rowid"))
                        out += v + "\n";
            sqlite3_close(c);
        }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    const demo::Options o = bench::demoOptions(argc, argv);
    const fs::path work = fs::temp_directory_path() / "euro_bench";
    fs::remove_all(work);
    fs::create_directories(work / "hotel");
    std::printf("demonstration hotel: %d rooms, %d days\n", o.rooms, o.days);
    demo::makeDemo(work / "hotel", o);
    // The copy in lire is the source for every run and is never converted itself.
    const fs::path lire = work / "hotel" / demo::kCartellaLire;

    double suite = 1e30, plain = 1e30;
    for (int run = 0; run < 3; ++run) {
        // Both copies are made outside the timed calls, so that only the conversion is measured.
        copyFolder(lire, work / "plain");
        plain = std::min(plain, bench::seconds([&] { baseline(work / "plain"); }));
        copyFolder(lire, work / "suite");
        Esito e;
        suite = std::min(suite, bench::seconds([&] {
            e = ConvertiEuro(work / "suite", {{true, true, true}, kPasso, Opzione::Medio});
        }));
        for (const EsitoArchivio& a : e.archivi)
            if (a.stato != Stato::Convertito && a.stato != Stato::Mancante) {
                std::fprintf(stderr, "%s: %s\n", a.nome.c_str(), a.motivo.c_str());
                return 1;
            }
    }
    // What is compared is the pair of folders left by the last of the three runs. When they differ
    // the return comes before the final remove_all, so both stay on disk until the next start.
    if (amounts(work / "suite") != amounts(work / "plain")) {
        std::fprintf(stderr, "the converted amounts differ\n");
        return 1;
    }
    std::printf("ConvertiEuro %.2f s   plain SQLite UPDATE per field %.2f s   ratio %.2fx\n", suite, plain, suite / plain);
    bench::figure("euro_bench ConvertiEuro", suite, plain);
    fs::remove_all(work);
    return 0;
}

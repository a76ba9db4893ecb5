// upgrade_bench [--rooms N] [--days D]: the unattended upgrade rebuilding the archives of a
// demonstration hotel from their own layouts, against the same rebuild written by hand on
// plain SQLite (each archive made anew in Nuovi from the same CREATE statements, its rows
// with NumeroHotel above 0 copied by one INSERT ... SELECT, then copied over the live file),
// in the same run. The two must hold the same rows.
#include "bench/common/demo_options.h"
#include "bench/common/timing.h"
#include "programs/ArchiveUpgrade/rebuild.h"
#include "programs/MakeDemoArchives/archive_sink.h"
#include "programs/MakeDemoArchives/demo_hotel.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/casefold.h"
#include "platform/text/cp1252.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The archives every table of which, when it has rows, has NumeroHotel: the ones an upgrade
// can rebuild. With the description of their own layouts.
std::vector<std::string> describe(const fs::path& folder, std::string& description) {
    // Goes through the archives one by one, building each one's section apart and appending it to
    // the description only once all its tables have been checked. The names returned and the
    // sections written therefore match, which byHand and the upgrade rely on to rebuild the same
    // archives.
    std::vector<std::string> out;
    for (const files::DirEntry& e : files::list(folder, "*.mdb")) {
        db::Database d = db::Database::open(e.name, folder, true);
        std::string section = "[" + e.name + "]\r\n";
        bool ok = true;
        for (const std::string& t : d.tableNames()) {
            const db::TableDef def = d.tableDef(t);
            bool hotel = false;
            for (const db::FieldDef& f : def.fields) {
                hotel = hotel || text::equalsNoCase(f.name, "NumeroHotel");
                // One line a field: table, field, type number, size and a closing comma. A size of
                // 0 is written as 1, so the size column is at least 1.
                section += t + "," + f.name + "," + std::to_string(static_cast<int>(f.type)) + "," +
                           std::to_string(f.size > 0 ? f.size : 1) + ",\r\n";
            }
            db::Recordset n = d.openRecordset("SELECT Count(*) AS N FROM [" + t + "]");
            // A table without NumeroHotel is harmless while empty, since there is nothing to
            // select by hotel; with a single row it rules out the whole archive.
            if (!hotel && n.value("N").toLong() > 0) ok = false;
        }
        // The comma test drops an archive without fields, whose section is just the heading.
        if (ok && section.find(',') != std::string::npos) {
            description += section;
            out.push_back(e.name);
        }
    }
    return out;
}

// Copies the regular files of one level, overwriting those already there; subfolders are not
// followed.
void copyFolder(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from))
        if (e.is_regular_file()) fs::copy_file(e.path(), to / e.path().filename(), fs::copy_options::overwrite_existing);
}

// A failed statement ends the process with status 1, so no time is printed for a rebuild that
// stopped halfway.
void exec(sqlite3* db, const std::string& sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), err ? err : "?");
        std::exit(1);
    }
}

// Makes an SQL text literal, doubling each single quote: d'oro becomes 'd''oro'. Needed for the
// path in ATTACH, which may hold one.
std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'') out += '\'';
        out += c;
    }
    return out + "'";
}

// The baseline: plain SQLite, written for these archives.
void byHand(const fs::path& folder, const std::vector<std::string>& archives) {
    const fs::path nuovi = folder / "Nuovi";
    fs::create_directories(nuovi);
    for (const std::string& a : archives) {
        const fs::path live = folder / a;
        // Made by the layer only for the connection with its collation; then plain SQL.
        db::Database made = db::Database::create(a, {}, 0, nuovi);
        sqlite3* db = made.connection();
        // With the live file attached as "old", rows pass from file to file inside SQLite, without
        // being read into the program.
        exec(db, "ATTACH " + quoted(live.string()) + " AS old");
        std::vector<std::pair<std::string, std::string>> tables;
        sqlite3_stmt* st = nullptr;
        // SQLite's own tables (sqlite_sequence beside a counter) come with the tables that need them.
        sqlite3_prepare_v2(db,
                           "SELECT name, sql FROM old.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' "
                           "ESCAPE '!' ORDER BY rowid",
                           -1, &st, nullptr);
        // The names and statements are gathered first, and the query finalized, before the
        // transaction that creates the tables begins.
        while (sqlite3_step(st) == SQLITE_ROW)
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        sqlite3_finalize(st);
        // One transaction an archive; otherwise each CREATE and INSERT would commit, and wait for
        // the disk, by itself.
        exec(db, "BEGIN");
        for (const auto& [name, sql] : tables) {
            // The stored CREATE carries no schema name, so the table is made in main, the new
            // archive, and not in "old".
            exec(db, sql);
            // The test looks for the column name in double quotes, as text in the CREATE
            // statement. Such a table is still created, just left empty: describe admits it only
            // when it has no rows.
            if (sql.find("\"NumeroHotel\"") == std::string::npos) continue;  // a table without rows
            // SELECT * works because both tables come from the same CREATE statement and so have
            // the same columns in the same order. A NULL NumeroHotel does not pass the comparison
            // and its row is left behind.
            exec(db, "INSERT INTO main.\"" + name + "\" SELECT * FROM old.\"" + name + "\" WHERE NumeroHotel > 0");
        }
        exec(db, "COMMIT");
        made.close();
    }
    // The live files are replaced only after every archive has been rebuilt and closed, as each
    // was still attached for reading during its own rebuild.
    for (const std::string& a : archives)
        fs::copy_file(nuovi / a, folder / a, fs::copy_options::overwrite_existing);
    fs::remove_all(nuovi);
}

// Counts the rows of each table under the key "archive/table", so that two folders can be compared
// with one map comparison.
std::map<std::string, long> rows(const fs::path& folder, const std::vector<std::string>& archives) {
    std::map<std::string, long> out;
    for (const std::string& a : archives) {
        db::Database d = db::Database::open(a, folder, true);
        for (const std::string& t : d.tableNames()) {
            db::Recordset n = d.openRecordset("SELECT Count(*) AS N FROM [" + t + "]");
            out[a + "/" + t] = n.value("N").toLong();
        }
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    const demo::Options options = bench::demoOptions(argc, argv);
    // The process number in the name keeps two runs at the same time out of each other's folder.
    const fs::path base = fs::temp_directory_path() / ("upgrade_bench_" + std::to_string(::getpid()));
    const fs::path hotel = base / "hotel";
    fs::create_directories(hotel);
    const double made = bench::seconds([&] {
        demo::ArchiveSink sink(hotel);
        demo::makeHotel(options, sink);
        sink.finish();
    });
    std::string description;
    // Taken once from the hotel as generated; each upgrade run gets this same text.
    const std::vector<std::string> archives = describe(hotel, description);
    std::uintmax_t bytes = 0;
    for (const std::string& a : archives) bytes += fs::file_size(hotel / a);
    std::printf("archivi dimostrativi: %d camere, %d giorni, %.1f s; %zu archivi da ricostruire, %.1f MB\n",
                options.rooms, options.days, made, archives.size(), static_cast<double>(bytes) / 1e6);

    archiveupgrade::Progress quiet;
    // Both lambdas capture this by reference and read it at each call, so the loop below gives
    // them upgrade0, plain0, upgrade1 and so on.
    int run = 0;
    auto upgrade = [&] {
        const fs::path f = base / ("upgrade" + std::to_string(run));
        copyFolder(hotel, f);
        // The copy and the description are written before the clock starts, so only the rebuild is
        // timed.
        files::writeFile(f / "OVMYSQL.DBT", description);
        const double s = bench::seconds([&] {
            if (!archiveupgrade::aggiornaDaDescrizione(f, quiet)) {
                std::fprintf(stderr, "nessun aggiornamento\n");
                std::exit(1);
            }
        });
        return s;
    };
    auto plain = [&] {
        const fs::path f = base / ("plain" + std::to_string(run));
        copyFolder(hotel, f);
        return bench::seconds([&] { byHand(f, archives); });
    };
    double bestUpgrade = 1e30, bestPlain = 1e30;
    // Each run works on a fresh copy, because a rebuild replaces the archives in place. The two
    // sides alternate and the best of three is kept, so a passing load on the machine weighs less.
    for (run = 0; run < 3; ++run) {
        bestPlain = std::min(bestPlain, plain());
        bestUpgrade = std::min(bestUpgrade, upgrade());
    }
    const auto a = rows(base / "upgrade0", archives), b = rows(base / "plain0", archives);
    // The maps are equal when they have the same archive and table keys with the same row counts;
    // a table found on one side only also makes them differ.
    if (a != b) {
        std::fprintf(stderr, "le due ricostruzioni non hanno le stesse righe\n");
        return 1;
    }
    long total = 0;
    for (const auto& [k, n] : a) total += n;
    std::printf("righe ricostruite: %ld\n", total);
    std::printf("ricostruzione da descrizione: %.2f s\n", bestUpgrade);
    std::printf("SQLite scritto a mano:        %.2f s\n", bestPlain);
    bench::figure("upgrade_bench ricostruzione da descrizione", bestUpgrade, bestPlain, 1.5, 30);
    std::error_code ec;
    // With the error code passed, a folder that cannot be removed does not throw after the figures
    // are printed.
    fs::remove_all(base, ec);
    return 0;
}

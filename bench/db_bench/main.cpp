// The database layer against the same work written directly on the sqlite3 C API, in one run.
// Prints each figure as a ratio to the direct C API, and the resident memory a dynaset on
// every row adds. Usage: db_bench [rows]   (default 1,000,000)
#include "bench/common/timing.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Times a single run by the wall clock; compare does the repeating.
double once(const std::function<void()>& f) {
    auto t = Clock::now();
    f();
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// The best of five runs of each, taken in turn so that both see the same machine.
void compare(const char* what, const std::function<void()>& direct, const std::function<void()>& layer) {
    // Starts far above any real time, so the first run always replaces it. Keeping the lowest of
    // the five drops runs slowed by other work or by a cold cache.
    double d = 1e30, l = 1e30;
    for (int i = 0; i < 5; ++i) {
        d = std::min(d, once(direct));
        l = std::min(l, once(layer));
    }
    // Above 1 the layer is the slower side: 1.2 s against 1.0 s prints 1.20x.
    std::printf("%-58s direct %8.3f s   layer %8.3f s   ratio %5.2fx\n", what, d, l, l / d);
    bench::figure(std::string("db_bench ") + what, l, d);
}

// Resident memory in kB, from the second number of /proc/self/statm, which counts pages. With
// 4096-byte pages, 1000 pages give 4000. Gives 0 when the file cannot be opened or parsed.
long residentKb() {
    long pages = 0, rss = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &rss) != 2) rss = 0;
        std::fclose(f);
    }
    return rss * (sysconf(_SC_PAGESIZE) / 1024);
}

// Accepts OK, which prepare returns, and ROW and DONE, which step returns; anything else ends the
// bench. Call it right after the call it checks, because sqlite3_errmsg describes the connection's
// latest one.
void check(int rc, sqlite3* c) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(c));
        std::exit(1);
    }
}

// Pads to at least four digits, 21 giving "0021" and 19999 staying as it is. The date code also
// uses it to write month and day, 101 giving "0101".
std::string room(long i) {
    char b[8];
    std::snprintf(b, sizeof b, "%04ld", i);
    return b;
}

// Each measured loop stores its sum here. A volatile write cannot be dropped, so the compiler has
// to keep the reads that feed the sum.
volatile double sink;

} // namespace

int main(int argc, char** argv) {
    const long rows = argc > 1 ? std::atol(argv[1]) : 1000000;
    // One letter per figure, so a second argument of "am" runs only the scan and the memory
    // figure. The table is loaded in either case.
    const std::string only = argc > 2 ? argv[2] : "abcdom";  // which figures to measure
    auto wanted = [&](char k) { return only.find(k) != std::string::npos; };
    fs::path dir = fs::temp_directory_path() / ("db_bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    using db::FieldType;
    db::Database db = db::Database::create("Conto_Cliente.mdb", {}, 0, dir);
    auto fd = [](const char* n, FieldType t, int size = 0) {
        db::FieldDef f;
        f.name = n;
        f.type = t;
        f.size = size;
        return f;
    };
    // The column order is relied on below: the INSERT names no columns, bindRow binds by position,
    // the direct loops read by column number and figure (c) fills its fields by index.
    db.createTable({"Conto_Cliente",
                    {fd("NumeroHotel", FieldType::Integer), fd("CodiceCliente", FieldType::Long),
                     fd("NumeroCamera", FieldType::Text, 6), fd("DataAddebito", FieldType::Text, 8),
                     fd("NumeroConto", FieldType::Integer), fd("VoceFattura", FieldType::Integer),
                     fd("VoceAddebito", FieldType::Integer), fd("Descrizione", FieldType::Text, 40),
                     fd("Importo", FieldType::Currency), fd("Unitario", FieldType::Currency),
                     fd("Quantità", FieldType::Integer), fd("Fatturato", FieldType::Text, 1),
                     fd("DataFattura", FieldType::Text, 8)}});
    // Both sides work on this one connection, so they share its settings and its page cache.
    sqlite3* c = db.connection();
    // Row i: hotel 1-5, 20,000 rooms, so each (hotel, room) has rows/100,000 lines.
    auto bindRow = [&](sqlite3_stmt* st, long i) {
        // The hotel changes with every row and the room every five: row 12 is hotel 3, room
        // "0002". In the date, * and / go left to right, so the middle term is just i % 12 * 100:
        // row 13 gives 101 + 100 + 13 = 214, hence "20030214". The highest is 1228, and days stop
        // at 28, so every date exists.
        std::string r = room(i / 5 % 20000), day = "2003" + room(101 + i % 12 * 100 / 100 * 100 + i % 28);
        sqlite3_bind_int(st, 1, static_cast<int>(i % 5 + 1));
        sqlite3_bind_int(st, 2, static_cast<int>(i % 5000));
        // SQLite must copy these two strings, as they are gone when the lambda returns and the
        // step comes later. The literals below last as long as the program and can be bound
        // without a copy.
        sqlite3_bind_text(st, 3, r.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 4, day.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 5, 1);
        sqlite3_bind_int(st, 6, static_cast<int>(i % 30));
        sqlite3_bind_int(st, 7, static_cast<int>(i % 300));
        sqlite3_bind_text(st, 8, "Pernottamento camera doppia", -1, SQLITE_STATIC);
        sqlite3_bind_double(st, 9, static_cast<double>(i % 100000) / 100);
        sqlite3_bind_double(st, 10, static_cast<double>(i % 1000) / 10);
        sqlite3_bind_int(st, 11, static_cast<int>(i % 3 + 1));
        sqlite3_bind_text(st, 12, "N", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 13, " ", -1, SQLITE_STATIC);
    };
    const char* insertSql = "INSERT INTO Conto_Cliente VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)";
    {
        sqlite3_stmt* st;
        check(sqlite3_prepare_v2(c, insertSql, -1, &st, nullptr), c);
        // One transaction for the whole load; otherwise each INSERT would commit on its own, which
        // is far slower.
        sqlite3_exec(c, "BEGIN", nullptr, nullptr, nullptr);
        for (long i = 0; i < rows; ++i) {
            bindRow(st, i);
            check(sqlite3_step(st), c);
            // The statement must be reset before the next row can be bound to it.
            sqlite3_reset(st);
        }
        sqlite3_exec(c, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_finalize(st);
        // The keyed look-ups need a key; the bench's own file, not an archive of the suite.
        sqlite3_exec(c, "CREATE INDEX Chiave ON Conto_Cliente (NumeroHotel, NumeroCamera)", nullptr, nullptr, nullptr);
    }
    std::printf("%ld rows of Conto_Cliente in %s\n", rows, dir.c_str());

    // The same five fields of every row of `sql`: by hand, then through a dynaset.
    auto walk = [&](const char* title, const std::string& sql) {
        // The first lambda is the direct side, the second the layer. Both must read the same five
        // fields and add up the same things, or the ratio compares unequal work.
        compare(title, [&] {
            sqlite3_stmt* st;
            sqlite3_prepare_v2(c, sql.c_str(), -1, &st, nullptr);
            // Declared outside the loop so that their buffers are reused from row to row.
            std::string camera, descr;
            double sum = 0;
            long n = 0;
            while (sqlite3_step(st) == SQLITE_ROW) {
                n += sqlite3_column_int(st, 0);
                camera.assign(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)), sqlite3_column_bytes(st, 2));
                descr.assign(reinterpret_cast<const char*>(sqlite3_column_text(st, 7)), sqlite3_column_bytes(st, 7));
                sum += sqlite3_column_double(st, 8) + sqlite3_column_int(st, 10) + camera.size() + descr.size();
            }
            sqlite3_finalize(st);
            sink = sum + n;
        }, [&] {
            // The plain scan opens the table by its name, and any other query goes in as SQL. The
            // text must match exactly to be taken for the scan.
            db::Recordset rs = db.openRecordset(sql == "SELECT * FROM Conto_Cliente" ? std::string("Conto_Cliente") : sql);
            // The fields are looked up by name once, before the loop, and then give the values of
            // whichever row the recordset stands on.
            db::Field hotel = rs["NumeroHotel"], camera = rs["NumeroCamera"], descr = rs["Descrizione"],
                      importo = rs["Importo"], qta = rs["Quantità"];
            double sum = 0;
            long n = 0;
            for (; !rs.eof(); rs.moveNext()) {
                n += hotel.value().toLong();
                sum += importo.value().toDouble() + qta.value().toLong() +
                       static_cast<double>(camera.value().textRef().size() + descr.value().textRef().size());
            }
            sink = sum + n;
        });
    };
    if (wanted('a')) {
    // (a) scan every row reading 5 fields.
    walk("(a) scan of every row, 5 fields", "SELECT * FROM Conto_Cliente");
    }

    if (wanted('b')) {
    // (b) 10,000 keyed look-ups by NumeroHotel and NumeroCamera, reading every line found.
    const int lookups = 10000;
    compare("(b) 10,000 keyed look-ups (NumeroHotel, NumeroCamera)", [&] {
        sqlite3_stmt* st;
        sqlite3_prepare_v2(c, "SELECT * FROM Conto_Cliente WHERE NumeroHotel = ? AND NumeroCamera = ?", -1, &st,
                           nullptr);
        double sum = 0;
        std::string descr;
        // 7 and 20000 share no factor, so the 10,000 look-ups hit 10,000 different rooms, jumping
        // through the index instead of following it. k = 3 asks for hotel 4, room "0021". With the
        // default million rows each key finds 10 lines.
        for (int k = 0; k < lookups; ++k) {
            std::string r = room(k * 7 % 20000);
            sqlite3_bind_int(st, 1, k % 5 + 1);
            sqlite3_bind_text(st, 2, r.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(st) == SQLITE_ROW) {
                descr.assign(reinterpret_cast<const char*>(sqlite3_column_text(st, 7)), sqlite3_column_bytes(st, 7));
                sum += sqlite3_column_double(st, 8) + descr.size();
            }
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sink = sum;
    }, [&] {
        double sum = 0;
        for (int k = 0; k < lookups; ++k) {
            // A dynaset is opened for each key, so the cost of opening is part of this figure,
            // while the direct side prepares once and rebinds.
            db::Recordset rs = db.openRecordset(
                "SELECT * FROM Conto_Cliente WHERE NumeroHotel = ? AND NumeroCamera = ?", db::RecordsetType::Dynaset,
                {db::Value(k % 5 + 1), db::Value(room(k * 7 % 20000))});
            db::Field descr = rs["Descrizione"], importo = rs["Importo"];
            for (; !rs.eof(); rs.moveNext())
                sum += importo.value().toDouble() + static_cast<double>(descr.value().textRef().size());
        }
        sink = sum;
    });
    }

    if (wanted('c')) {
    // (c) 100,000 addNew/update in one transaction (each run's rows are removed after it).
    const long adds = 100000;
    // The load numbered its rows from 1 to `rows`, so a higher rowid marks an added one. Both
    // sides call this inside their timed work and so pay for the same deletion, and each run
    // starts from the same table.
    auto removeAdded = [&] {
        sqlite3_exec(c, ("DELETE FROM Conto_Cliente WHERE rowid > " + std::to_string(rows)).c_str(), nullptr, nullptr,
                     nullptr);
    };
    compare("(c) 100,000 addNew/update in one transaction", [&] {
        sqlite3_stmt* st;
        sqlite3_prepare_v2(c, insertSql, -1, &st, nullptr);
        sqlite3_exec(c, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (long i = 0; i < adds; ++i) {
            bindRow(st, i);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_exec(c, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_finalize(st);
        removeAdded();
    }, [&] {
        db::Recordset rs = db.openRecordset("Conto_Cliente");
        db::Field f[13] = {rs[0], rs[1], rs[2], rs[3], rs[4], rs[5], rs[6], rs[7], rs[8], rs[9], rs[10], rs[11], rs[12]};
        db.beginTrans();
        for (long i = 0; i < adds; ++i) {
            // The same formulas as bindRow, so both sides write identical rows; a change to one
            // must be made in the other.
            std::string r = room(i / 5 % 20000), day = "2003" + room(101 + i % 12 * 100 / 100 * 100 + i % 28);
            // Each row goes through addNew, the assignments and update, in that order, with the 13
            // field objects reused throughout.
            rs.addNew();
            f[0] = static_cast<int>(i % 5 + 1);
            f[1] = static_cast<int>(i % 5000);
            f[2] = r;
            f[3] = day;
            f[4] = 1;
            f[5] = static_cast<int>(i % 30);
            f[6] = static_cast<int>(i % 300);
            f[7] = "Pernottamento camera doppia";
            f[8] = static_cast<double>(i % 100000) / 100;
            f[9] = static_cast<double>(i % 1000) / 10;
            f[10] = static_cast<int>(i % 3 + 1);
            f[11] = "N";
            f[12] = " ";
            rs.update();
        }
        // The commit comes before the deletion, which then runs outside the transaction, as on the
        // direct side.
        db.commitTrans();
        removeAdded();
    });
    }

    if (wanted('d')) {
    // (d) a dynaset on a 100,000-row SELECT, then moveLast.
    const char* select = "SELECT * FROM Conto_Cliente WHERE CodiceCliente < 500";
    // A tenth of the rows have CodiceCliente below 500, so the 100,000 of the title hold for the
    // default million. The index does not cover this column, so SQLite reads the whole table.
    compare("(d) dynaset on a 100,000-row SELECT, moveLast", [&] {
        sqlite3_stmt* st;
        sqlite3_prepare_v2(c, select, -1, &st, nullptr);
        long n = 0;
        double last = 0;
        // The C API has no jump to the end, so every row is stepped through, keeping the count and
        // the last Importo that the layer also reports.
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++n;
            last = sqlite3_column_double(st, 8);
        }
        sqlite3_finalize(st);
        sink = last + static_cast<double>(n);
    }, [&] {
        db::Recordset rs = db.openRecordset(select);
        rs.moveLast();
        sink = rs["Importo"].value().toDouble() + static_cast<double>(rs.recordCount());
    });
    }

    if (wanted('o')) {
    // (o) a dynaset in an order that is not the table's, on 100,000 rows, walked reading 5 fields.
    const std::string ordered = "SELECT * FROM Conto_Cliente WHERE rowid <= 100000 ORDER BY NumeroCamera DESC, DataAddebito";
    // The index starts with NumeroHotel and cannot supply this order, so sorting is part of both
    // sides' time.
    walk("(o) ordered dynaset on 100,000 rows, walked", ordered);
    }

    if (wanted('m')) {
    // Memory: a dynaset on every row keeps row ids, not rows.
    {
        // Only growth from here on is counted. Memory the process already holds from earlier
        // figures can be reused without showing; a second argument of "m" leaves those figures
        // out.
        long before = residentKb();
        db::Recordset rs = db.openRecordset("Conto_Cliente");
        // Going to the last row makes the dynaset cover the whole table before memory is read
        // again, while `rs` is still alive.
        rs.moveLast();
        long after = residentKb();
        std::printf("dynaset on %ld rows after moveLast: %.1f MB of extra resident memory (target under 64 MB)\n",
                    rs.recordCount(), static_cast<double>(after - before) / 1024);
        // The figures are in kB, so dividing by 1024 gives MB. Exactly 64 is already out, as the
        // limit is strict.
        bench::limitFigure("db_bench dynaset memory on every row", static_cast<double>(after - before) / 1024, 64, "MB");
    }
    }
    // The database is closed before its folder is deleted. Setting DB_BENCH_KEEP to anything, even
    // an empty value, keeps the folder.
    db.close();
    if (!std::getenv("DB_BENCH_KEEP")) fs::remove_all(dir);
    // Figures beyond their targets show only in the printed lines, not in the exit code.
    return 0;
}

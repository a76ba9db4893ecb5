// The dialect's cost: each Jet figure as a ratio to the same work written directly in SQLite,
// measured in the same run on the same archives.
//  (a) a query with an IN 'other.mdb' subquery and Like 'ROS*' over 100,000 guest cards
//      against 100,000 charge lines;
//  (b) 10,000 findFirst with a two-field criterion on a 10,000-row dynaset, against a
//      SELECT ... LIMIT 1 loop (no index on either side);
//  (c) a dynaset on the query of (a), every row visited reading two fields, against the
//      hand-written query of (a) stepping the same rows and reading the same fields.
#include "platform/db/database.h"
#include "platform/db/jet/translate.h"
#include "platform/db/recordset.h"

#include <sqlite3.h>

#include "bench/common/timing.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using bench::best;
using bench::seconds;

// For set-up statements: a failure prints the SQL with SQLite's message and ends the program, so
// callers need no check.
void exec(sqlite3* c, const std::string& sql) {
    char* msg = nullptr;
    if (sqlite3_exec(c, sql.c_str(), nullptr, nullptr, &msg) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), msg ? msg : "?");
        std::exit(1);
    }
}

// The caller owns the statement and must finalize it.
sqlite3_stmt* prepare(sqlite3* c, const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(c, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), sqlite3_errmsg(c));
        std::exit(1);
    }
    return st;
}

// Three of the ten begin with ROS when case is ignored: ROSSI, Rossini and ROSATI. ROMANO does
// not, so Like 'ROS*' selects 30,000 of the 100,000 cards.
const char* kSurnames[] = {"ROSSI", "BIANCHI", "Rossini", "VERDI", "NERI", "ROSATI", "GIALLI", "BRUNI", "ESPOSITO", "ROMANO"};

void makeArchives(const fs::path& folder) {
    db::Database cards = db::Database::create("Scheda_Cliente.mdb", ";LANGID=0x0409;CP=1252;COUNTRY=0", 0, folder);
    db::TableDef sc{"Scheda_Cliente",
                    {{"NumeroHotel", db::FieldType::Integer}, {"NumeroProgressivo", db::FieldType::Long},
                     {"NumeroCamera", db::FieldType::Text, 6}, {"NomeCliente", db::FieldType::Text, 50},
                     {"DataArrivo", db::FieldType::Text, 8}, {"Partito", db::FieldType::Text, 1}}};
    cards.createTable(sc);
    db::Database lines = db::Database::create("Conto_Cliente.mdb", ";LANGID=0x0409;CP=1252;COUNTRY=0", 0, folder);
    db::TableDef cc{"Conto_Cliente",
                    {{"NumeroHotel", db::FieldType::Integer}, {"CodiceCliente", db::FieldType::Long},
                     {"NumeroCamera", db::FieldType::Text, 6}, {"DataAddebito", db::FieldType::Text, 8},
                     {"Descrizione", db::FieldType::Text, 40}, {"Importo", db::FieldType::Currency}}};
    lines.createTable(cc);

    sqlite3* c = cards.connection();
    // One transaction around all the inserts; without it SQLite would commit each row separately.
    exec(c, "BEGIN");
    sqlite3_stmt* ins = prepare(c, "INSERT INTO Scheda_Cliente VALUES (?, ?, ?, ?, ?, ?)");
    for (int i = 0; i < 100000; ++i) {
        std::string name = std::string(kSurnames[i % 10]) + " MARIO " + std::to_string(i);
        std::string room = std::to_string(100 + i % 300);
        sqlite3_bind_int(ins, 1, 1);
        sqlite3_bind_int(ins, 2, i);
        // SQLITE_TRANSIENT makes SQLite copy the text, as room and name end with each turn of the
        // loop; SQLITE_STATIC below is for literals, which last for the whole run.
        sqlite3_bind_text(ins, 3, room.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(ins, 4, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(ins, 5, "20100315", -1, SQLITE_STATIC);
        sqlite3_bind_text(ins, 6, i % 3 ? "N" : "S", -1, SQLITE_STATIC);
        sqlite3_step(ins);
        // A statement that has been stepped must be reset before it can be bound and run again.
        sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    exec(c, "COMMIT");

    sqlite3* l = lines.connection();
    exec(l, "BEGIN");
    ins = prepare(l, "INSERT INTO Conto_Cliente VALUES (?, ?, ?, ?, ?, ?)");
    for (int i = 0; i < 100000; ++i) {
        std::string room = std::to_string(100 + i % 300);
        sqlite3_bind_int(ins, 1, 1);
        // 7 shares no factor with 100,000, so each card number occurs exactly once, in scattered
        // order. Card and line numbers are multiples of 4 together, so the cards with a Bar line
        // are those whose number is not; together with the ROS names that leaves 4 cards in every
        // 20, or 20,000 rows.
        sqlite3_bind_int(ins, 2, (i * 7) % 100000);
        sqlite3_bind_text(ins, 3, room.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(ins, 4, "20100316", -1, SQLITE_STATIC);
        sqlite3_bind_text(ins, 5, i % 4 ? "Bar" : "Ristorante", -1, SQLITE_STATIC);
        sqlite3_bind_double(ins, 6, 12.5);
        sqlite3_step(ins);
        sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    exec(l, "COMMIT");
}

// Steps a statement to the end, reading the room and the name of each row; returns the rows.
long drain(sqlite3_stmt* st) {
    // Columns 2 and 3 are read by position, so the statement must select the cards' columns in
    // table order, as SELECT * does.
    long n = 0;
    size_t bytes = 0;
    // Kept outside the loop so that their buffers are reused from row to row.
    std::string room, name;
    while (sqlite3_step(st) == SQLITE_ROW) {
        room.assign(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)), sqlite3_column_bytes(st, 2));
        name.assign(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)), sqlite3_column_bytes(st, 3));
        bytes += room.size() + name.size();
        ++n;
    }
    // Resets without finalizing; the statement still belongs to the caller.
    sqlite3_reset(st);
    // Returning a count that depends on the bytes read keeps those reads part of the result. It
    // also gives 0 when the rows held no text at all.
    return bytes > 0 ? n : 0;
}

// Lets the translator turn an IN 'file' clause into a schema name by attaching that file to the
// open database. It holds a reference, so the database must outlive it.
struct AttachingResolver : db::jet::Resolver {
    explicit AttachingResolver(db::Database& d) : db(d) {}
    std::string schemaFor(std::string_view file) override { return db.attach(file); }
    db::Database& db;
};

} // namespace

int main() {
    // The process id keeps the folders of simultaneous runs apart.
    fs::path folder = fs::temp_directory_path() / ("jet_bench_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    makeArchives(folder);
    db::Database cards = db::Database::open("Scheda_Cliente.mdb", folder);
    sqlite3* c = cards.connection();

    // (a) Jet through the layer, the translated SQL on the connection, and SQLite written by hand.
    const std::string jetQuery =
        "Select * From Scheda_Cliente Where NomeCliente Like 'ROS*' and NumeroProgressivo In "
        "(Select CodiceCliente From Conto_Cliente In 'Conto_Cliente.mdb' Where Descrizione = 'Bar')";
    // Attached before any timing, and the returned schema name is needed for the hand-written
    // query below.
    std::string schema = cards.attach("Conto_Cliente.mdb");
    long rowsJet = 0, rowsSql = 0, rowsDirect = 0;
    // Stays at -1 when the query through the layer throws; the other measurements still run.
    double layer = -1;
    try {
        layer = best([&] {
            db::Recordset rs = cards.openRecordset(jetQuery);
            // The count restarts inside the lambda, so it is that of a single run however often
            // the work is timed.
            rowsJet = 0;
            // The two fields are looked up by name once; within the loop their value is that of
            // the current row.
            db::Field room = rs["NumeroCamera"], name = rs["NomeCliente"];
            size_t bytes = 0;
            for (; !rs.eof(); rs.moveNext()) {
                bytes += room.value().textRef().size() + name.value().textRef().size();
                ++rowsJet;
            }
            // The same guard as in drain, so both sides do comparable work with the text they
            // read.
            if (bytes == 0) rowsJet = 0;
        });
    } catch (const db::Error& e) {
        std::printf("(a) through the layer failed: %s\n", e.description().c_str());
    }
    // The dialect alone: translation and the translated SQL, without the dynaset.
    AttachingResolver resolver(cards);
    // Translation and preparation are inside the timed work, as preparation is for the
    // hand-written query, so the ratio includes what the dialect adds before the first row.
    double translated = best([&] {
        db::jet::Statement st = db::jet::translate(jetQuery, resolver);
        sqlite3_stmt* stmt = prepare(c, st.sql);
        rowsSql = drain(stmt);
        sqlite3_finalize(stmt);
    });
    // The translation done by hand: ROS* becomes ROS%, and the IN file clause becomes a schema
    // prefix on the table.
    std::string direct = "SELECT * FROM Scheda_Cliente WHERE NomeCliente LIKE 'ROS%' AND NumeroProgressivo IN "
                         "(SELECT CodiceCliente FROM " + schema + ".Conto_Cliente WHERE Descrizione = 'Bar')";
    double hand = best([&] {
        sqlite3_stmt* st = prepare(c, direct);
        rowsDirect = drain(st);
        sqlite3_finalize(st);
    });
    std::printf("(a) Jet query, IN 'Conto_Cliente.mdb' subquery and Like 'ROS*' (%ld rows, direct %ld)\n", rowsJet,
                rowsDirect);
    std::printf("    translated SQL: %.1f ms (%ld rows), direct SQLite: %.1f ms, ratio %.2f\n",
                translated * 1e3, rowsSql, hand * 1e3, translated / hand);
    bench::figure("jet_bench (a) translated query", translated, hand, 1.3);

    // (b) findFirst on a 10,000-row dynaset against a LIMIT 1 loop.
    db::Recordset rs = cards.openRecordset("Select * From Scheda_Cliente Where NumeroProgressivo < 10000");
    // Goes through to the last row before the clock starts, so reaching the end of the dynaset is
    // not charged to the searches.
    rs.moveLast();
    long found = 0, foundDirect = 0;
    double finds = seconds([&] {
        for (int k = 0; k < 10000; ++k) {
            // 7919 shares no factor with 10,000, so each number from 0 to 9999 is sought once, in
            // jumps: 0, 7919, 5838, 3757. Every search should find its row, and the position of
            // one match says little about the next.
            rs.findFirst("NumeroHotel = 1 and NumeroProgressivo = " + std::to_string((k * 7919) % 10000));
            if (!rs.noMatch()) ++found;
        }
    });
    // Prepared once outside the clock and given a new number each time, whereas findFirst receives
    // its criterion as fresh text. The range condition repeats the dynaset's own filter.
    sqlite3_stmt* one = prepare(c, "SELECT rowid FROM Scheda_Cliente WHERE NumeroProgressivo < 10000 AND "
                                   "NumeroHotel = 1 AND NumeroProgressivo = ? LIMIT 1");
    double loop = seconds([&] {
        for (int k = 0; k < 10000; ++k) {
            sqlite3_bind_int(one, 1, (k * 7919) % 10000);
            if (sqlite3_step(one) == SQLITE_ROW) ++foundDirect;
            // Needed even after a row was found: SQLite refuses to bind a statement that is still
            // in the middle of its rows.
            sqlite3_reset(one);
        }
    });
    sqlite3_finalize(one);
    std::printf("(b) 10,000 findFirst, two-field criterion, 10,000-row dynaset (%ld found, direct %ld)\n", found,
                foundDirect);
    std::printf("    findFirst: %.1f ms, SELECT ... LIMIT 1 loop: %.1f ms, ratio %.2f\n", finds * 1e3,
                loop * 1e3, finds / loop);
    bench::figure("jet_bench (b) findFirst", finds, loop);

    std::printf("(c) dynaset on the query of (a), every row visited reading two fields (%ld rows, direct %ld)\n",
                rowsJet, rowsDirect);
    // Nothing new is measured for (c): it sets the dynaset time of (a) against the hand-written
    // time of (a), as both already read the two fields of each row.
    std::printf("    dynaset: %.1f ms, direct SQLite: %.1f ms, ratio %.2f\n", layer * 1e3, hand * 1e3,
                layer / hand);
    bench::figure("jet_bench (c) dynaset walk", layer, hand);

    rs.close();
    cards.close();
    std::error_code ec;
    // The error_code form does not throw, so a folder that cannot be removed does not spoil a
    // finished run.
    fs::remove_all(folder, ec);
    return 0;
}

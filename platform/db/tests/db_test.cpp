/*
 * Exercises the database layer on real files in a temporary folder, from value conversions to two
 * processes sharing a counter. Many tests fill a table of rooms through rooms() or addRooms(),
 * open recordsets on it and compare them with lists worked out beforehand or read by another
 * route. A second Database on the same file plays the other workstation. File names are relative,
 * so the tests rely on the InTempFolder fixture to make its folder the current one.
 */
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "testing/db_helpers.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

using namespace db;
using testing_support::InTempFolder;

namespace {

// Size 0 leaves the length to the type's default, 255 for a Text.
FieldDef fd(const char* name, FieldType t, int size = 0) {
    FieldDef f;
    f.name = name;
    f.type = t;
    f.size = size;
    return f;
}

// Compared below with err:: numbers, so a use pins down which error is raised and not merely that
// one is.
const auto errorOf = &testing_support::dbErrorOf;

// Reads from the current row to the end, so it gives the whole column only for a recordset that
// has not been moved.
std::vector<std::string> column(Recordset rs, const char* field) {
    std::vector<std::string> out;
    for (; !rs.eof(); rs.moveNext()) out.push_back(rs[field].value().toText());
    return out;
}

// A table of rooms: Numero (Long), Camera (Text 6), Nome (Text 20).
Database rooms(std::initializer_list<std::tuple<int, const char*, const char*>> rows) {
    // create refuses a file that exists, so a test that calls this twice must remove Camere.mdb in
    // between.
    Database db = Database::create("Camere.mdb");
    db.createTable({"Camere", {fd("Numero", FieldType::Long), fd("Camera", FieldType::Text, 6),
                               fd("Nome", FieldType::Text, 20)}});
    // The rows go in through a recordset, so they pass the same field checks as a program's own.
    Recordset rs = db.openRecordset("Camere");
    for (auto& [n, c, nome] : rows) {
        rs.addNew();
        rs["Numero"] = n;
        rs["Camera"] = c;
        rs["Nome"] = nome;
        rs.update();
    }
    return db;
}

// Rooms 1..count, Camera the number modulo 97, Nome (when `named`) a town with an accent except
// on every seventh; in one transaction.
void addRooms(Database& db, int count, bool named = false) {
    // One transaction spares a commit for each row, which would be slow with thousands of them.
    db.beginTrans();
    {
        Recordset rs = db.openRecordset("Camere");
        for (int i = 1; i <= count; ++i) {
            rs.addNew();
            rs["Numero"] = i;
            rs["Camera"] = std::to_string(i % 97);
            // \xE0 is an accented a in code page 1252, so these names go through the UTF-8
            // conversion both ways. A row whose Nome is not set holds Null.
            if (named && i % 7) rs["Nome"] = "Citt\xE0 " + std::to_string(i);
            rs.update();
        }
    }
    db.commitTrans();
}

} // namespace

TEST(Value, JetConversionsAndNull) {
    // Null spreads through arithmetic and makes a comparison undecided, while joining texts takes
    // it as empty.
    EXPECT_TRUE((Value() + Value(1)).isNull());
    EXPECT_FALSE(Value::compare(Value(), Value(1)).has_value());
    EXPECT_EQ(Value::concat(Value(), Value("a")), Value("a"));
    // The comma is the decimal sign in both directions: here on reading, further down on writing.
    EXPECT_EQ(Value("12,5").toDouble(), 12.5);
    EXPECT_EQ(Value(" 7 ").toLong(), 7);
    EXPECT_EQ(Value(2.5).toInt(), 2);  // half to even
    EXPECT_EQ(Value(3.5).toInt(), 4);
    EXPECT_EQ(errorOf([] { Value("abc").toDouble(); }), err::kTypeMismatch);
    // toInt has the range of a 16-bit Integer, up to 32767, so 40000 overflows.
    EXPECT_EQ(errorOf([] { Value(40000).toInt(); }), err::kOverflow);
    EXPECT_EQ(errorOf([] { Value().toLong(); }), err::kInvalidUseOfNull);
    EXPECT_EQ(Value(12.5).toText(), "12,5");
    EXPECT_EQ(Value("àb").toText(), "àb");
    EXPECT_EQ(Value::compare(Value("ABC"), Value("abc")), 0);
    // A number against a text is compared as numbers, 2 below 10; as texts "2" would come after
    // "10".
    EXPECT_EQ(Value::compare(Value(2), Value("10")), -1);
    // Raw currency counts ten-thousandths: 15000 is 1.5, and twice that is 3 units.
    EXPECT_EQ(Value(text::Currency::fromRaw(15000)) * Value(2), Value(text::Currency::fromUnits(3)));
}

TEST_F(InTempFolder, TypesRoundTripThroughAFile) {
    {
        // The inner block closes the archive, so what is checked afterwards was read from the file
        // by a fresh connection.
        Database db = Database::create("Tipi.mdb", ";LANGID=0x0409;CP=1252;COUNTRY=0");
        db.createTable({"Tipi", {fd("B", FieldType::Boolean), fd("Y", FieldType::Byte), fd("I", FieldType::Integer),
                                 fd("L", FieldType::Long), fd("C", FieldType::Currency), fd("S", FieldType::Single),
                                 fd("D", FieldType::Double), fd("T", FieldType::Date), fd("Località", FieldType::Text, 30),
                                 fd("M", FieldType::Memo)}});
        Recordset rs = db.openRecordset("Tipi");
        rs.addNew();
        rs["B"] = true;
        // The whole-number fields get values at the edge of their ranges, where a wrong width or
        // sign would show.
        rs["Y"] = 255;
        rs["I"] = -32768;
        rs["L"] = 2147483647;
        rs["C"] = 0.00005;  // rounds half to even: 0
        rs["S"] = 1.5;
        rs["D"] = 1.0 / 3;
        rs["T"] = Value::date(37726.5);
        // The field is named in another letter case than declared. \xFF is the last byte of code
        // page 1252 and takes two bytes in UTF-8.
        rs["località"] = "Località \xFF";
        rs["M"] = std::string(1000, 'x');
        rs.update();
        rs.addNew();
        rs["C"] = 0.00015;  // 0.0002
        rs.update();
        db.execute("INSERT INTO Tipi (C) VALUES (0.00025)");  // stored unrounded by SQL, rounded on read
    }
    // The file was created as Tipi.mdb: archives are found without regard to letter case.
    Database db = Database::open("TIPI.MDB");
    Recordset rs = db.openRecordset("SELECT * FROM Tipi");
    EXPECT_EQ(rs["B"].value(), Value(true));
    // True keeps -1 as its number, so sums and comparisons on it see -1 and not 1.
    EXPECT_EQ(rs["B"].value().rawInt(), -1);
    EXPECT_EQ(rs["Y"].value(), Value::byte(255));
    EXPECT_EQ(rs["Y"].value().type(), ValueType::Byte);
    EXPECT_EQ(rs["I"].value(), Value::integer(-32768));
    EXPECT_EQ(rs["L"].value(), Value(2147483647));
    EXPECT_EQ(rs["C"].value(), Value(text::Currency::fromRaw(0)));
    EXPECT_EQ(rs["C"].value().type(), ValueType::Currency);
    EXPECT_EQ(rs["S"].value().type(), ValueType::Single);
    EXPECT_EQ(rs["D"].value(), Value(1.0 / 3));
    EXPECT_EQ(rs["T"].value().type(), ValueType::Date);
    // Dates count days from 30 December 1899: 37726 is 15 April 2003 and the half day is noon.
    EXPECT_EQ(rs["T"].value().toText(), "15/04/2003 12.00.00");
    // Finding the field takes case folding of the accented letter too, not only of A to Z.
    EXPECT_EQ(rs["LOCALITÀ"].value(), Value("Località \xFF"));
    EXPECT_EQ(rs["M"].value().textRef().size(), 1000u);
    rs.moveNext();
    // The second row was given nothing but C, so its other fields are Null, Boolean included.
    EXPECT_TRUE(rs["B"].value().isNull());
    // 0.00015 is 1.5 ten-thousandths, and half to even gives 2.
    EXPECT_EQ(rs["C"].value(), Value(text::Currency::fromRaw(2)));
    rs.moveNext();
    // 0.00025 is 2.5 ten-thousandths, and half to even gives 2 again, this time on reading.
    EXPECT_EQ(rs["C"].value(), Value(text::Currency::fromRaw(2)));
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
}

TEST_F(InTempFolder, WritesAreCheckedAgainstTheField) {
    Database db = rooms({});
    Recordset rs = db.openRecordset("Camere");
    rs.addNew();
    // Camera holds 6 characters and this has 7. The refusal comes at the assignment, not at
    // update().
    EXPECT_EQ(errorOf([&] { rs["Camera"] = "1234567"; }), err::kFieldTooSmall);
    // A text that is no number gives the conversion error that names the field, not the bare type
    // mismatch of Value.
    EXPECT_EQ(errorOf([&] { rs["Numero"] = "dodici"; }), err::kConversion);
    EXPECT_EQ(errorOf([&] { rs["Manca"] = 1; }), err::kFieldNotFound);
    // The text turns into a Long when assigned, and the pending row already shows it before any
    // update.
    rs["Numero"] = "12";
    EXPECT_EQ(rs["Numero"].value(), Value(12));
    rs.cancelUpdate();
    // cancelUpdate dropped the pending row, so there is nothing left to write.
    EXPECT_EQ(errorOf([&] { rs.update(); }), err::kUpdateWithoutEdit);
}

TEST_F(InTempFolder, TextComparesAndSortsWithoutRegardToCase) {
    Database db = rooms({{1, "1", "àb"}, {2, "2", "Àa"}, {3, "3", "ab"}});
    // Base letters decide first and accents only break ties: aa comes before ab, and ab before its
    // accented twin.
    EXPECT_EQ(column(db.openRecordset("SELECT * FROM Camere ORDER BY Nome"), "Nome"),
              (std::vector<std::string>{"Àa", "ab", "àb"}));
    // Letter case is ignored in equality but accents are not, so row 1 does not match here and row
    // 3 does not match below.
    EXPECT_EQ(column(db.openRecordset("SELECT * FROM Camere WHERE Nome = 'AB'"), "Numero"),
              std::vector<std::string>{"3"});
    EXPECT_EQ(column(db.openRecordset("SELECT * FROM Camere WHERE Nome = 'ÀB'"), "Numero"),
              std::vector<std::string>{"1"});
    // Max follows the same order as the sort and so picks the accented name.
    EXPECT_EQ(column(db.openRecordset("SELECT Max(Nome) AS M FROM Camere"), "M"), std::vector<std::string>{"àb"});
    // Chr(255) sorts after the letters used here, which makes this an upper bound for names that
    // begin with ab. The accented one falls below it too, since the extra character outweighs the
    // accent.
    EXPECT_EQ(column(db.openRecordset("SELECT * FROM Camere WHERE Nome < 'ab' & Chr(255)"), "Numero"),
              (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(InTempFolder, DynasetMovesCountsAndBookmarks) {
    Database db = rooms({});
    {
        db.beginTrans();
        Recordset rs = db.openRecordset("Camere");
        for (int i = 1; i <= 600; ++i) {  // more than one page of rows
            rs.addNew();
            rs["Numero"] = i;
            // Camera falls from 999 to 400 as Numero rises, so the two orders are opposite.
            rs["Camera"] = std::to_string(1000 - i);
            rs.update();
        }
        db.commitTrans();
    }
    // Numbers 101 to 600 remain, 500 rows.
    Recordset rs = db.openRecordset("SELECT Numero, Camera FROM Camere WHERE Numero > 100");
    EXPECT_FALSE(rs.bof());
    EXPECT_EQ(rs["numero"].value(), Value(101));
    rs.moveLast();
    EXPECT_EQ(rs.recordCount(), 500);
    // Positions count from 0, so the last of 500 rows is at 499.
    EXPECT_EQ(rs.absolutePosition(), 499);
    Bookmark last = rs.bookmark();
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    // The first step past the last row only reaches the end; a further one is an error.
    EXPECT_EQ(errorOf([&] { rs.moveNext(); }), err::kNoCurrentRecord);
    rs.moveFirst();
    // From the first row, 101, 299 steps lead to 400.
    rs.move(299);
    EXPECT_EQ(rs[0].value(), Value(400));
    rs.movePrevious();
    EXPECT_EQ(rs[0].value(), Value(399));
    rs.setBookmark(last);
    EXPECT_EQ(rs[0].value(), Value(600));
    rs.moveFirst();
    // 450 steps from 101 lead to Numero 551, whose Camera is 1000 - 551 = 449.
    rs.move(450);
    EXPECT_EQ(rs["Camera"].value(), Value("449"));  // a field not read so far, many pages in
    rs.moveFirst();
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());

    Recordset empty = db.openRecordset("SELECT * FROM Camere WHERE Numero < 0");
    // With no rows both ends hold at once, so a loop on either stops before its first turn.
    EXPECT_TRUE(empty.bof() && empty.eof());
    EXPECT_EQ(empty.recordCount(), 0);

    // The numbers in Camera all have three digits, so sorting them as text gives the same order as
    // sorting them as numbers.
    Recordset sorted = db.openRecordset("SELECT * FROM Camere ORDER BY Camera DESC");
    EXPECT_EQ(sorted["Numero"].value(), Value(1));  // "999" first
    EXPECT_EQ(sorted[1].type(), FieldType::Text);
    // A query's column keeps the size declared in the table.
    EXPECT_EQ(sorted[1].size(), 6);
    EXPECT_EQ(sorted.field("Camera").ordinal(), 1);
}

// A query with a condition is run once for its rows: they are those of the moment it opened,
// walked either way over scattered and adjacent row ids with the right values.
TEST_F(InTempFolder, DynasetOnAConditionHoldsItsRowsFromTheOpen) {
    Database db = rooms({});
    addRooms(db, 5000);
    // The first condition picks scattered rows and the second an unbroken run of a thousand.
    const char* sql = "SELECT Numero, Camera FROM Camere WHERE Numero Mod 13 = 0 Or Numero Between 2000 And 2999";
    auto wanted = [](int n) { return n % 13 == 0 || (n >= 2000 && n <= 2999); };
    Recordset rs = db.openRecordset(sql);
    Database other = Database::open("Camere.mdb");
    // 2600 meets the condition, but the row is written by another connection after the open, so
    // the walk must not meet it.
    other.execute("INSERT INTO Camere (Numero, Camera) VALUES (2600, 'x')");
    std::vector<int> forward, backward;
    for (; !rs.eof(); rs.moveNext()) {
        forward.push_back(rs["Numero"].value().toInt());
        EXPECT_EQ(rs["Camera"].value(), Value(std::to_string(forward.back() % 97)));
    }
    // moveLast leads back in from past the end, so the same recordset is walked a second time in
    // reverse.
    for (rs.moveLast(); !rs.bof(); rs.movePrevious()) backward.push_back(rs["Numero"].value().toInt());
    std::vector<int> expected;
    // 1000 numbers of the range and 384 multiples of 13, less the 77 that are both: 1307 rows.
    for (int n = 1; n <= 5000; ++n)
        if (wanted(n)) expected.push_back(n);
    EXPECT_EQ(forward, expected);
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(backward, expected);
    EXPECT_EQ(rs.recordCount(), static_cast<long>(expected.size()));
    // Running the query again takes in the other connection's row. It was inserted last, so it has
    // the highest row id and is now the last row.
    rs.requery();
    rs.moveLast();
    EXPECT_EQ(rs.recordCount(), static_cast<long>(expected.size()) + 1);
    EXPECT_EQ(rs["Camera"].value(), Value("x"));
}

// A snapshot reads its rows once at the open; a write through its own connection makes it read
// the table again. Either way it gives what a dynaset on the same query gives, past many pages.
TEST_F(InTempFolder, ASnapshotGivesTheRowsADynasetGives) {
    Database db = rooms({});
    // Dato is a Binary field, which is read through SQLite's blob calls and not through its text
    // calls.
    db.createTable({"Dati", {fd("Numero", FieldType::Long), fd("Dato", FieldType::Binary, 10)}});
    addRooms(db, 3000, true);
    // A number stored where bytes are read is read as the table gives it.
    for (const char* v : {"5", "'ab'", "Null"})
        db.execute(std::string("INSERT INTO Dati (Numero, Dato) VALUES (1, ") + v + ")");
    // Each query runs without a write, and those on Camere also with one in the middle of the
    // walk.
    struct Case {
        const char* sql;
        int writeAt;  // the row at which this connection changes rows still to come; -1 none
    };
    const Case cases[] = {
        {"SELECT Numero, Camera, Nome FROM Camere WHERE Numero Mod 3 = 0", -1},
        {"SELECT Numero, Camera, Nome FROM Camere WHERE Numero Mod 3 = 0", 500},
        {"SELECT Numero, Camera, Nome FROM Camere WHERE Numero > 0", -1},
        {"SELECT Numero, Camera, Nome FROM Camere WHERE Numero > 0", 2500},
        {"SELECT Numero, Camera, Nome FROM Camere WHERE Numero Mod 3 = 0 ORDER BY Camera, Numero DESC", -1},
        {"SELECT Numero, Camera, Nome FROM Camere WHERE Numero Mod 3 = 0 ORDER BY Camera, Numero DESC", 500},
        {"SELECT Numero, Dato FROM Dati WHERE Numero > 0", -1},
        {"SELECT Numero, Dato FROM Dati WHERE Numero > 0 ORDER BY Numero DESC", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sql) + " " + std::to_string(c.writeAt));
        Recordset snap = db.openRecordset(c.sql, RecordsetType::Snapshot);
        // The dynaset serves as the reference: whatever it gives at a row, the snapshot must give
        // too.
        Recordset dyn = db.openRecordset(c.sql);
        EXPECT_EQ(snap.recordCount(), dyn.recordCount());
        int row = 0, changed = 0;
        for (; !snap.eof() && !dyn.eof(); snap.moveNext(), dyn.moveNext(), ++row) {
            // In the table order of the Mod 3 query, row 500 is Numero 1503, so the rows from
            // there on are changed. With Numero > 0, row 2500 is Numero 2501.
            if (row == c.writeAt) db.execute("UPDATE Camere SET Nome = 'cambiato' WHERE Numero > 1500");
            for (int f = 0; f < snap.fieldCount(); ++f) {
                EXPECT_EQ(snap[f].value(), dyn[f].value()) << "row " << row << " field " << f;
                EXPECT_EQ(snap[f].type(), dyn[f].type());
            }
            // The Dati queries have two fields, so the field count keeps this from reading a third
            // one there.
            if (snap.fieldCount() == 3 && snap[2].value() == Value("cambiato")) ++changed;
        }
        EXPECT_TRUE(snap.eof());
        EXPECT_TRUE(dyn.eof());
        // The two could agree because neither shows the write. This demands that the change was
        // seen, and seen only where there was one.
        EXPECT_EQ(changed > 0, c.writeAt >= 0);
        // Walked back after the walk, and to a row by its bookmark.
        Bookmark middle;
        row = 0;
        // Both stand past the end after the walk, so the first step back lands on the last row.
        for (snap.movePrevious(), dyn.movePrevious(); !snap.bof() && !dyn.bof(); snap.movePrevious(), dyn.movePrevious()) {
            // Row counts from the end and starts at 1. Of 1000 rows the 500th from the end lies at
            // position 1000 - 500 = 500, which is checked after the jump.
            if (++row == snap.recordCount() / 2) middle = snap.bookmark();
            ASSERT_EQ(snap[0].value(), dyn[0].value()) << "row " << row << " from the end";
            ASSERT_EQ(snap[snap.fieldCount() - 1].value(), dyn[dyn.fieldCount() - 1].value());
        }
        EXPECT_TRUE(snap.bof());
        EXPECT_TRUE(dyn.bof());
        snap.setBookmark(middle);
        EXPECT_EQ(snap.absolutePosition(), snap.recordCount() - snap.recordCount() / 2);
        // Puts back the names as addRooms wrote them, Null on every seventh row, so that the next
        // case starts from the same table.
        if (c.writeAt >= 0) db.execute("UPDATE Camere SET Nome = 'Citt\xE0 ' & Numero WHERE Numero Mod 7 <> 0");
        if (c.writeAt >= 0) db.execute("UPDATE Camere SET Nome = Null WHERE Numero Mod 7 = 0");
    }
}

// A dynaset in an order other than the table's reads its rows once, yet shows every change this
// connection makes while it is walked: through itself, through SQL, through another recordset, a
// rolled-back transaction and a table emptied at once.
TEST_F(InTempFolder, AnOrderedDynasetShowsTheChangesOfItsConnection) {
    struct Case {
        const char* what;
        std::function<void(Database&, Recordset&)> write;  // at row 500 of the walk
    };
    // The emptied table is a case apart from the delete with a condition: SQLite clears a whole
    // table without visiting its rows, and its per-row update hook is not called.
    const Case cases[] = {
        {"nothing", [](Database&, Recordset&) {}},
        {"edit here",
         [](Database&, Recordset& rs) {
             rs.edit();
             rs["Nome"] = "qui";
             rs.update();
         }},
        {"sql update", [](Database& db, Recordset&) { db.execute("UPDATE Camere SET Nome = 'sql' WHERE Numero Mod 5 = 0"); }},
        {"sql delete", [](Database& db, Recordset&) { db.execute("DELETE FROM Camere WHERE Numero Mod 5 = 1"); }},
        {"table emptied", [](Database& db, Recordset&) { db.execute("DELETE FROM Camere"); }},
        {"other table",
         [](Database& db, Recordset&) {
             // A write to an unrelated table must leave the walk as it was.
             Recordset other = db.openRecordset("Altro");
             other.addNew();
             other["Numero"] = 1;
             other.update();
         }},
        {"other recordset",
         [](Database& db, Recordset&) {
             // Numero 2999 has Camera 89, which sorts well past row 500, so the changed row is
             // still to come in the forward walk.
             Recordset other = db.openRecordset("SELECT * FROM Camere WHERE Numero = 2999");
             other.edit();
             other["Nome"] = "altro";
             other.update();
         }},
        {"rolled back",
         [](Database& db, Recordset&) {
             // After the rollback the walk must go on showing the names from before the update.
             db.beginTrans();
             db.execute("UPDATE Camere SET Nome = 'annullato'");
             db.rollback();
         }},
        {"committed",
         [](Database& db, Recordset&) {
             db.beginTrans();
             db.execute("UPDATE Camere SET Nome = 'confermato' WHERE Numero > 1500");
             db.commitTrans();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new archive, because the writes of the one before would spoil the
        // expected rows.
        Database db = rooms({});
        db.createTable({"Altro", {fd("Numero", FieldType::Long)}});
        addRooms(db, 3000, true);
        // Many rooms share a Camera, so Numero DESC is needed to fix the order completely.
        const char* sql = "SELECT Numero, Nome FROM Camere ORDER BY Camera, Numero DESC";
        std::vector<int> order;
        // The expected order is taken before any write, through a snapshot; place i of the walk is
        // then compared with order[i].
        for (const std::string& n : column(db.openRecordset(sql, RecordsetType::Snapshot), "Numero"))
            order.push_back(std::stoi(n));
        ASSERT_EQ(order.size(), 3000u);
        Recordset rs = db.openRecordset(sql);
        std::map<int, Value> now;  // the table's names as they are, read afresh after each write
        // Reads the names through a recordset of its own, so the expected values do not come from
        // the one under test.
        auto reread = [&] {
            now.clear();
            for (Recordset t = db.openRecordset("Camere", RecordsetType::Snapshot); !t.eof(); t.moveNext())
                now[t["Numero"].value().toInt()] = t["Nome"].value();
        };
        reread();
        // A row deleted from the table keeps its place in the walk, but reading it raises an
        // error. A row still there must show its number and its present name.
        auto same = [&](size_t i) {
            auto row = now.find(order[i]);
            if (row == now.end()) {
                EXPECT_EQ(errorOf([&] { (void)rs["Nome"].value(); }), err::kRecordDeleted) << i;
            } else {
                EXPECT_EQ(rs["Numero"].value(), Value(order[i])) << i;
                EXPECT_EQ(rs["Nome"].value(), row->second) << i;
            }
        };
        size_t i = 0;
        for (; !rs.eof(); rs.moveNext(), ++i) {
            if (i == 500) {
                // The write comes before the check of row 500, so the row the recordset stands on
                // must show the change as well.
                c.write(db, rs);
                reread();
            }
            same(i);
        }
        // Still 3000 when rows were deleted or the table emptied: the walk does not grow shorter.
        EXPECT_EQ(i, order.size());
        for (rs.moveLast(); !rs.bof(); rs.movePrevious()) {
            // i starts one past the last place, so it is lowered before it is used.
            same(--i);
            if (i == 2000 && std::string(c.what) == "nothing") {
                // Added during the walk back, at place 2000: the walk must go on from the same row
                // and still end at 0.
                rs.addNew();  // rows added here go after the others
                rs["Numero"] = 9999;
                rs["Nome"] = "nuovo";
                rs.update();
                reread();
            }
        }
        EXPECT_EQ(i, 0u);
        if (std::string(c.what) == "nothing") {
            // The added row stands last although the query's order would put it elsewhere.
            rs.moveLast();
            EXPECT_EQ(rs["Numero"].value(), Value(9999));
            EXPECT_EQ(rs["Nome"].value(), Value("nuovo"));
        }
        // The file is removed only once the recordset and the connection have let go of it.
        rs.close();
        db.close();
        std::filesystem::remove("Camere.mdb");
    }
}

TEST_F(InTempFolder, FindsSortsAndFilters) {
    Database db = rooms({{1, "101", "Rossi"}, {2, "102", "Bianchi"}, {3, "103", "ROSSI"}, {4, "104", "Verdi"}});
    // The finds must work alike on a table, on a sorted query and on a DISTINCT one, whose rows
    // cannot be traced back to single table rows.
    for (const char* sql : {"Camere", "SELECT * FROM Camere ORDER BY Camera", "SELECT DISTINCT * FROM Camere"}) {
        SCOPED_TRACE(sql);
        Recordset rs = db.openRecordset(sql);
        // Matches Rossi in row 1 and ROSSI in row 3, since letter case is ignored.
        rs.findFirst("Nome = 'rossi'");
        EXPECT_FALSE(rs.noMatch());
        EXPECT_EQ(rs["Numero"].value(), Value(1));
        rs.findNext("Nome = 'rossi'");
        EXPECT_EQ(rs["Numero"].value(), Value(3));
        // A find that fails sets noMatch and stays where it was, on row 3.
        rs.findNext("Nome = 'rossi'");
        EXPECT_TRUE(rs.noMatch());
        EXPECT_EQ(rs["Numero"].value(), Value(3));
        // Rows 1 and 2 meet the condition: the search from the end stops at 2, and the one going
        // back from there at 1.
        rs.findLast("Numero < 3");
        EXPECT_EQ(rs["Numero"].value(), Value(2));
        rs.findPrevious("Numero < 3");
        EXPECT_EQ(rs["Numero"].value(), Value(1));
        rs.findFirst("Nome = 'Neri'");
        EXPECT_TRUE(rs.noMatch());

        // Filter and sort act on the recordset opened from this one. Rows 2, 3 and 4 remain, and
        // by falling name they are Verdi, ROSSI and Bianchi.
        rs.setFilter("Numero >= 2");
        rs.setSort("Nome DESC, Numero");
        EXPECT_EQ(column(rs.openRecordset(), "Numero"), (std::vector<std::string>{"4", "3", "2"}));
    }
}

// Names go to the engine in double quotes; a field the table lacks must not come back as its own name.
TEST_F(InTempFolder, AFieldTheTableLacksIsAnErrorNotText) {
    Database db = rooms({{1, "101", "Rossi"}});
    // SQLite can read an unknown name in double quotes as a text. The list would then give the
    // word Cognome, and the condition would compare that word.
    for (const char* sql : {"SELECT Cognome FROM Camere", "SELECT * FROM Camere WHERE Cognome = 'Rossi'"}) {
        SCOPED_TRACE(sql);
        EXPECT_EQ(errorOf([&] { db.openRecordset(sql); }), err::kTooFewParameters);
    }
    // Were the name taken for a text, this would write the word Cognome into the row; the check
    // below shows that the name is still there.
    EXPECT_EQ(errorOf([&] { db.execute("UPDATE Camere SET Nome = Cognome"); }), err::kTooFewParameters);
    EXPECT_EQ(column(db.openRecordset("SELECT Nome FROM Camere"), "Nome"), (std::vector<std::string>{"Rossi"}));
}

TEST_F(InTempFolder, ChangesAreWrittenThroughByRowId) {
    Database db = rooms({{1, "101", "Rossi"}, {2, "102", "Bianchi"}, {3, "103", "Verdi"}});
    // A computed column does not keep the query from being updatable; that column alone refuses a
    // write.
    Recordset rs = db.openRecordset("SELECT Nome, Numero * 10 AS Dieci FROM Camere WHERE Numero >= 2");
    EXPECT_TRUE(rs.updatable());
    rs.edit();
    rs["Nome"] = "Neri";
    EXPECT_EQ(errorOf([&] { rs["Dieci"] = 5; }), err::kFieldNotUpdatable);
    rs.update();
    rs.moveNext();
    // The removed row stays current until the next move, and reading it is an error.
    rs.remove();
    EXPECT_EQ(errorOf([&] { rs["Nome"].value(); }), err::kRecordDeleted);
    // The query had two rows, 2 and 3, so nothing follows the removed one.
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    // Numero is not among the query's writable fields, so the new row gets Null there.
    rs.addNew();
    rs["Nome"] = "Gialli";
    rs.update();
    // lastModified leads to the added row, which did not become current by itself.
    rs.setBookmark(rs.lastModified());
    EXPECT_EQ(rs["Nome"].value(), Value("Gialli"));
    EXPECT_EQ(column(db.openRecordset("SELECT * FROM Camere ORDER BY Numero"), "Nome"),
              (std::vector<std::string>{"Gialli", "Rossi", "Neri"}));  // Null sorts first
    rs.requery();
    // The new row's Null is not >= 2 and row 3 is gone, so Neri alone is left.
    EXPECT_EQ(rs.recordCount(), 1);

    // With two tables in FROM a row of the result belongs to no single table row, so it cannot be
    // edited.
    Recordset join = db.openRecordset("SELECT a.Nome FROM Camere AS a, Camere AS b WHERE a.Numero = b.Numero");
    EXPECT_FALSE(join.updatable());
    EXPECT_EQ(errorOf([&] { join.edit(); }), err::kNotUpdatable);
}

TEST_F(InTempFolder, DeleteWhileWalking) {
    Database db = rooms({{1, "1", "a"}, {2, "2", "b"}, {3, "3", "c"}, {4, "4", "d"}});
    Recordset rs = db.openRecordset("Camere");
    std::vector<std::string> seen;
    for (; !rs.eof(); rs.moveNext()) {
        seen.push_back(rs["Nome"].value().toText());
        // Removes rows 1 and 3 while standing on them; the next step must neither skip nor repeat
        // a row.
        if (rs["Numero"].value().toLong() % 2) rs.remove();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "d"}));
    // The count leaves out the removed rows although the walk passed through them.
    EXPECT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(column(db.openRecordset("Camere"), "Nome"), (std::vector<std::string>{"b", "d"}));
}

TEST_F(InTempFolder, FailingUpdateLeavesTheRowUnchanged) {
    Database db = rooms({{1, "101", "Rossi"}, {2, "102", "Bianchi"}});
    // The last argument makes the index unique, so a second room 101 is refused.
    db.createIndex({"Chiave", "Camere", {"Camera"}, true});
    Recordset rs = db.openRecordset("Camere");
    rs.moveLast();
    rs.edit();
    // A valid change beside the bad one: it must not reach the table either.
    rs["Nome"] = "Neri";
    rs["Camera"] = "101";
    EXPECT_EQ(errorOf([&] { rs.update(); }), err::kDuplicate);
    // The failed update ends the edit, so the program has to call edit again before another try.
    EXPECT_EQ(rs.editMode(), EditMode::None);
    Database other = Database::open("Camere.mdb");
    // A short wait, so that a lock left behind would fail the test quickly.
    other.setBusyTimeout(100);
    EXPECT_EQ(other.execute("UPDATE Camere SET Numero = Numero"), 2);  // the lock was released
    EXPECT_EQ(column(other.openRecordset("Camere"), "Nome"), (std::vector<std::string>{"Rossi", "Bianchi"}));
}

TEST_F(InTempFolder, EditHoldsTheRowAgainstAnotherWorkstation) {
    Database db = rooms({{1, "101", "Rossi"}});
    Recordset rs = db.openRecordset("Camere");
    // The lock is taken at edit, before anything is changed, and is held until update or
    // cancelUpdate.
    rs.edit();
    Database other = Database::open("camere.mdb");
    // The refusals below wait this long first, so it is kept short.
    other.setBusyTimeout(50);
    Recordset theirs = other.openRecordset("Camere");
    EXPECT_EQ(errorOf([&] { theirs.edit(); }), err::kLocked);
    // SQLite locks the whole file for writing, so a plain statement is refused like the other
    // recordset's edit.
    EXPECT_EQ(errorOf([&] { other.execute("DELETE FROM Camere"); }), err::kLocked);
    rs.cancelUpdate();
    // The same recordset succeeds once the lock is free: the refusal left it usable.
    theirs.edit();
    theirs.update();
}

TEST_F(InTempFolder, CounterAdvancedByTwoProcessesHasNoDuplicateNorGap) {
    {
        // Closed again before the fork, because an SQLite connection must not be carried into a
        // child process.
        Database db = Database::create("Contatori.mdb");
        db.createTable({"Contatori", {fd("Nome", FieldType::Text, 20), fd("Valore", FieldType::Long)}});
        db.execute("INSERT INTO Contatori VALUES ('Fattura', 0)");
    }
    constexpr int kEach = 150;
    auto work = [&](const std::string& out) {
        // Runs once in each process, so each has its own connection and its own file of numbers.
        Database db = Database::open("Contatori.mdb");
        std::ofstream f(out);
        Recordset rs = db.openRecordset("SELECT * FROM Contatori WHERE Nome = 'Fattura'");
        for (int i = 0; i < kEach; ++i) {
            // edit must take the lock and read the row again. With the value from the open, both
            // processes could draw the same number.
            rs.edit();
            int v = rs["Valore"].value().toLong() + 1;
            rs["Valore"] = v;
            rs.update();
            f << v << "\n";
        }
    };
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child reports through its exit status; an exception must not get out of it into the
        // test runner.
        int rc = 0;
        try {
            work("child.txt");
        } catch (...) {
            rc = 1;
        }
        // Leaves at once, without running the exit handlers and buffers inherited from the parent.
        // The numbers are already written, as work has closed its file.
        _exit(rc);
    }
    work("parent.txt");
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // A multiset keeps duplicates, which a set would hide.
    std::multiset<int> all;
    for (const char* name : {"child.txt", "parent.txt"}) {
        std::ifstream in(name);
        for (int v; in >> v;) all.insert(v);
    }
    ASSERT_EQ(all.size(), 2u * kEach);
    int expected = 1;
    // In sorted order the 300 numbers must be exactly 1 to 300: a duplicate or a gap shifts the
    // comparison.
    for (int v : all) EXPECT_EQ(v, expected++);
    EXPECT_EQ(Database::open("Contatori.mdb").openRecordset("Contatori")["Valore"].value(), Value(2 * kEach));
}

TEST_F(InTempFolder, TableDefinitionsReadBackInDeclaredOrder) {
    Database db = Database::create("Def.mdb");
    FieldDef counter = fd("Id", FieldType::Long);
    // The counter is the second field on purpose: as the table's key it must still read back in
    // its declared place.
    counter.counter = true;
    TableDef def{"Scheda", {fd("Nome", FieldType::Text, 40), counter, fd("QuantitàCamere", FieldType::Integer),
                            fd("Importo", FieldType::Currency), fd("Arrivo", FieldType::Date),
                            fd("Note", FieldType::Memo), fd("Ok", FieldType::Boolean), fd("Peso", FieldType::Single),
                            fd("Y", FieldType::Byte), fd("D", FieldType::Double)}};
    db.createTable(def);
    // The table is named in other letters than it was created with.
    db.addField("SCHEDA", fd("Aggiunto", FieldType::Text, 5));
    // Nome and nome are the same field.
    EXPECT_EQ(errorOf([&] { db.addField("Scheda", fd("nome", FieldType::Text, 5)); }), err::kFieldExists);
    EXPECT_EQ(errorOf([&] { db.createTable(def); }), err::kTableExists);
    // Brings the expected definition in line with the field just added, which must come last.
    def.fields.push_back(fd("Aggiunto", FieldType::Text, 5));
    TableDef back = Database::open("def.MDB").tableDef("scheda");
    EXPECT_EQ(back.name, "Scheda");
    ASSERT_EQ(back.fields.size(), def.fields.size());
    for (size_t i = 0; i < def.fields.size(); ++i) {
        EXPECT_EQ(back.fields[i].name, def.fields[i].name);
        EXPECT_EQ(back.fields[i].type, def.fields[i].type) << def.fields[i].name;
        // A field declared with size 0 reads back with the default size of its type.
        EXPECT_EQ(back.fields[i].size, def.fields[i].size ? def.fields[i].size : defaultSize(def.fields[i].type));
        EXPECT_EQ(back.fields[i].counter, def.fields[i].counter);
    }
    // A table with a system name can be created but is left out of the list.
    db.createTable({"MSysObjects", {fd("X", FieldType::Long)}});
    EXPECT_EQ(db.tableNames(), std::vector<std::string>{"Scheda"});
    Recordset rs = db.openRecordset("Scheda");
    rs.addNew();
    rs["Nome"] = "x";
    rs.update();
    rs.setBookmark(rs.lastModified());
    // Id was never set; the archive gave it the first number.
    EXPECT_EQ(rs["Id"].value(), Value(1));
    EXPECT_EQ(errorOf([&] { db.execute("DROP TABLE Manca"); }), err::kTableNotFoundDrop);
    db.execute("DROP TABLE Scheda");
    EXPECT_FALSE(db.hasTable("Scheda"));
}

// A statement's texts are bound where its caller keeps them: run again, the same statement
// takes only the values of that run, whatever became of the earlier ones.
TEST_F(InTempFolder, AStatementRunAgainTakesOnlyItsOwnValues) {
    Database db = rooms({});
    const char* sql = "INSERT INTO Camere (Numero, Camera, Nome) VALUES (?, ?, ?)";
    {
        // The inner block ends the life of the first run's values before the statement runs again.
        std::vector<Value> first{Value(1), Value("101"), Value("Rossi Mario Luigi")};
        db.execute(sql, first);
        first[2] = Value(std::string(20, 'z'));  // the earlier texts change and go
    }
    // Two values for three marks: SQLite keeps earlier bindings when a statement is reset, so the
    // third must be cleared to come out as Null.
    db.execute(sql, std::vector<Value>{Value(2), Value("102")});
    std::vector<std::string> rows;
    for (Recordset rs = db.openRecordset("SELECT * FROM Camere ORDER BY Numero"); !rs.eof(); rs.moveNext())
        rows.push_back(rs["Camera"].value().toText() + "|" + (rs["Nome"].value().isNull() ? "Null" : rs["Nome"].value().toText()));
    EXPECT_EQ(rows, (std::vector<std::string>{"101|Rossi Mario Luigi", "102|Null"}));
}

TEST_F(InTempFolder, SelectIntoCreatesTheTableWithTheSourceTypes) {
    Database db = rooms({{1, "101", "Rossi"}, {2, "102", "Bianchi"}});
    // An apostrophe in a parameter needs no doubling, since the value is never part of the SQL
    // text.
    EXPECT_EQ(db.execute("INSERT INTO Camere (Numero, Camera) VALUES (?, ?)", {Value(3), Value("D'Ang")}), 1);
    // Rows 1 and 2 are copied, and the result is the number of rows written.
    EXPECT_EQ(db.execute("SELECT Camera, Numero * 2 AS Doppio INTO Copia FROM Camere WHERE Numero < 3"), 2);
    TableDef def = db.tableDef("copia");
    ASSERT_EQ(def.fields.size(), 2u);
    EXPECT_EQ(def.fields[0].type, FieldType::Text);
    // The copy of a plain column keeps the declared length of its source.
    EXPECT_EQ(def.fields[0].size, 6);
    EXPECT_EQ(def.fields[1].type, FieldType::Long);  // an expression: from its values
    EXPECT_EQ(errorOf([&] { db.execute("SELECT * INTO Copia FROM Camere"); }), err::kTableExists);
    // execute is for statements that change something; a SELECT that returns rows is refused.
    EXPECT_EQ(errorOf([&] { db.execute("SELECT * FROM Camere"); }), err::kSelectNotAction);
    db.execute("DROP TABLE Copia");
    EXPECT_EQ(errorOf([&] { db.execute("DROP TABLE Copia"); }), err::kTableNotFoundDrop);
}

TEST_F(InTempFolder, OpeningWhatIsNotAnArchive) {
    EXPECT_EQ(errorOf([] { Database::open("Manca.mdb"); }), err::kFileNotFoundDb);
    // The length is given because the text holds NUL bytes; without it the string would end before
    // its first byte.
    folder.write("Vecchio.mdb", std::string("\x00\x01\x00\x00Standard Jet DB\x00\x01\x00\x00\x00", 24));
    try {
        Database::open("vecchio.mdb");
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::kNotAnArchive);
        // An archive in the old format gets a message of its own, naming the tool to use.
        EXPECT_NE(e.description().find("ArchiveUpgrade"), std::string::npos);
        EXPECT_NE(e.description().find("vecchio formato"), std::string::npos);
    }
    folder.write("Testo.mdb", "solo testo");
    EXPECT_EQ(errorOf([] { Database::open("Testo.mdb"); }), err::kNotAnArchive);
    Database::create("Nuovo.mdb");
    // The existing file counts although its name differs in letter case.
    EXPECT_EQ(errorOf([] { Database::create("NUOVO.mdb"); }), err::kDatabaseExists);
    EXPECT_EQ(errorOf([] { Database::open("nuovo.mdb").openRecordset("Manca"); }), err::kTableNotFound);
}

// An empty or foreign file is refused whichever way it is opened, named in the message, and
// left as it was: never taken for a new, empty archive.
TEST_F(InTempFolder, AnEmptyOrForeignFileIsNeverOpenedAsAnArchive) {
    // A real archive, closed and on disk, for the attach case to start from.
    Database::create("Base.mdb").close();
    const struct {
        const char* file;
        std::string bytes;
        const char* said;
    } cases[] = {{"Vuoto.mdb", "", "vuoto"}, {"Testo.mdb", "solo testo", "non è un archivio"}};
    for (const auto& c : cases) {
        folder.write(c.file, c.bytes);
        // A plain open, one with its third argument true, and an attach to a good archive: the
        // refusal must be the same in all three.
        const std::vector<std::function<void()>> ways = {
            [&] { Database::open(c.file); },
            [&] { Database::open(c.file, {}, true); },
            [&] { Database::open("Base.mdb").attach(c.file); },
        };
        for (size_t w = 0; w < ways.size(); ++w) {
            try {
                ways[w]();
                // Reached only when the file was accepted. The test goes on, so the other ways are
                // still tried.
                ADD_FAILURE() << c.file << " way " << w;
            } catch (const Error& e) {
                EXPECT_EQ(e.number(), err::kNotAnArchive) << c.file << " way " << w;
                EXPECT_NE(e.description().find(c.file), std::string::npos) << e.description();
                EXPECT_NE(e.description().find(c.said), std::string::npos) << e.description();
            }
            // Read directly and in binary mode, so that a single byte added by SQLite would show.
            std::ifstream in(folder.path() / c.file, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.bytes) << c.file << " way " << w;
            // A leftover journal would mean that a write to the foreign file had begun.
            EXPECT_FALSE(std::filesystem::exists(folder.path() / (std::string(c.file) + "-journal")));
        }
    }
}

TEST_F(InTempFolder, TransactionsNestAndRollBack) {
    Database db = rooms({{1, "101", "Rossi"}});
    db.beginTrans();
    db.execute("UPDATE Camere SET Nome = 'A'");
    db.beginTrans();
    db.execute("UPDATE Camere SET Nome = 'B'");
    // Undoes the inner level alone: B is gone, while A waits for the outer commit.
    db.rollback();
    EXPECT_EQ(column(db.openRecordset("Camere"), "Nome"), std::vector<std::string>{"A"});
    db.commitTrans();
    db.beginTrans();
    db.execute("DELETE FROM Camere");
    db.rollback();
    // Read through a second connection, which sees committed data only: the outer commit kept A,
    // and the later delete was undone.
    EXPECT_EQ(column(Database::open("Camere.mdb").openRecordset("Camere"), "Nome"), std::vector<std::string>{"A"});
    // No transaction is open any more, so a commit is an error.
    EXPECT_EQ(errorOf([&] { db.commitTrans(); }), 3034);
}

// A rolled-back transaction leaves the archive's file as it was, byte for byte; one begun while a
// recordset's edit held the archive still keeps that edit's row.
TEST_F(InTempFolder, ARollbackLeavesTheFileAsItWas) {
    Database db = rooms({{1, "101", "Rossi"}});
    // Reads the raw file and not the tables, so a changed page would show even with the same rows
    // in it.
    const auto bytes = [] {
        std::ifstream in("Camere.mdb", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes();
    db.beginTrans();
    db.execute("UPDATE Camere SET Nome = 'A'");
    db.beginTrans();
    db.execute("DELETE FROM Camere");
    // Two levels are open and each rollback ends one; the file is compared after the outer one.
    db.rollback();
    db.rollback();
    EXPECT_EQ(bytes(), before);

    // An edit holds the archive; a statement run meanwhile lies outside the transaction's level.
    Recordset rs = db.openRecordset("Camere", RecordsetType::Dynaset);
    rs.edit();
    rs["Nome"] = "Verdi";
    // Runs under the edit's lock but before beginTrans, so the rollback below must not take it
    // away.
    db.execute("INSERT INTO Camere VALUES (2, '102', 'Bianchi')");
    db.beginTrans();
    // The edit began outside the transaction but is written inside it, so this write is what gets
    // undone.
    rs.update();
    db.rollback();
    // Rossi and not Verdi, the update being rolled back, while Bianchi, inserted before the
    // transaction, stays.
    EXPECT_EQ(column(Database::open("Camere.mdb").openRecordset("SELECT * FROM Camere ORDER BY Numero"), "Nome"),
              (std::vector<std::string>{"Rossi", "Bianchi"}));
}

// updateFields: every chosen field of the rows the criteria pick, through the caller's map, in
// one statement; a failure of the map midway leaves every row as it was.
TEST_F(InTempFolder, UpdateFieldsMapsTheChosenRowsInOneStatement) {
    Database db = Database::create("Conti.mdb");
    db.createTable({"Conti", {fd("Hotel", FieldType::Integer), fd("Importo", FieldType::Currency),
                              fd("Saldo", FieldType::Currency), fd("Nota", FieldType::Text, 10)}});
    db.execute("INSERT INTO Conti VALUES (1, 10, 20, 'a')");
    db.execute("INSERT INTO Conti VALUES (1, Null, 1.5, 'b')");
    db.execute("INSERT INTO Conti VALUES (0, 30, 40, 'c')");
    std::vector<std::string> seen;
    // The index is the field's place in the list passed to updateFields, not in the table: importo
    // is 0 and Saldo is 1.
    auto half = [&](size_t field, const Value& v) -> Value {
        seen.push_back(std::to_string(field) + ":" + (v.isNull() ? "Null" : v.toText()));
        // The map receives Null like any other value and has to deal with it itself.
        if (v.isNull()) return 0;
        return v.toCurrency() / 3;  // rounded to four decimals by the field
    };
    // Two rows have Hotel above 0; the third must keep its values and never reach the map.
    EXPECT_EQ(db.updateFields("conti", {"importo", "Saldo"}, "Hotel > 0", half), 2);
    // The map is called row by row, and within a row in the order of the list.
    EXPECT_EQ(seen, (std::vector<std::string>{"0:10", "1:20", "0:Null", "1:1,5"}));
    // 10 / 3 is kept as 3,3333, the Null became 0, and 30 belongs to the row not chosen.
    EXPECT_EQ(column(db.openRecordset("SELECT * FROM Conti ORDER BY Nota"), "Importo"),
              (std::vector<std::string>{"3,3333", "0", "30"}));
    EXPECT_EQ(column(db.openRecordset("SELECT * FROM Conti ORDER BY Nota"), "Saldo"),
              (std::vector<std::string>{"6,6667", "0,5", "40"}));

    // The map fails on the second row: the first keeps its value too, inside a transaction as well.
    auto failing = [&](size_t, const Value& v) -> Value {
        // Importo is now 3,3333, 0 and 30, so the first row passes and the second throws.
        if (v.isNull() || v.toCurrency() == text::Currency::fromUnits(0)) throw std::runtime_error("nessun importo");
        return 1;
    };
    db.beginTrans();
    // Done in the same transaction before the failure, and it must survive it.
    db.execute("UPDATE Conti SET Nota = 'x' WHERE Nota = 'c'");
    // An empty criterion chooses every row. The map's own exception comes through to the caller
    // unchanged.
    EXPECT_THROW(db.updateFields("Conti", {"Importo"}, "", failing), std::runtime_error);
    // The failed call must leave the transaction open and fit to be committed.
    db.commitTrans();
    // Saldo orders the rows 0,5, 6,6667 and 40. The 1 returned for the first row must appear
    // nowhere.
    EXPECT_EQ(column(db.openRecordset("SELECT * FROM Conti ORDER BY Saldo"), "Importo"),
              (std::vector<std::string>{"0", "3,3333", "30"}));
    // The x proves that the statement before the failure was committed.
    EXPECT_EQ(column(db.openRecordset("SELECT * FROM Conti ORDER BY Saldo"), "Nota"),
              (std::vector<std::string>{"b", "a", "x"}));

    EXPECT_EQ(errorOf([&] { db.updateFields("Conti", {"Manca"}, "", half); }), err::kFieldNotFound);
    EXPECT_EQ(errorOf([&] { db.updateFields("Manca", {"Importo"}, "", half); }), err::kTableNotFound);
    // The map's result is checked against the field like any other write: "?" is no currency
    // amount.
    EXPECT_EQ(errorOf([&] { db.updateFields("Conti", {"Importo"}, "", [](size_t, const Value&) { return Value("?"); }); }),
              err::kConversion);
}

TEST_F(InTempFolder, AJoinNamesItsRepeatedColumnsByTableOrAlias) {
    Database db = Database::create("Sale.mdb");
    db.createTable({"Prenotazioni", {{"progr", FieldType::Long}, {"Ditta", FieldType::Text, 20}, {"Note", FieldType::Text, 20}}});
    db.createTable({"Periodi", {{"progr", FieldType::Long}, {"np", FieldType::Integer}, {"Note", FieldType::Text, 20}}});
    db.createTable({"Servizi", {{"progr", FieldType::Long}, {"np", FieldType::Integer}, {"note", FieldType::Text, 20}}});
    testing_support::insertRows(db, "Prenotazioni", {"(7, 'ROSSI', 'prenotazione')"});
    testing_support::insertRows(db, "Periodi", {"(7, 1, 'periodo')"});
    testing_support::insertRows(db, "Servizi", {"(7, 1, 'servizio')"});
    // Three ways to name a table: an alias with AS, one without, and the bare name, whichever the
    // columns must then carry.
    Recordset rs = db.openRecordset("SELECT * FROM (Prenotazioni AS P INNER JOIN Periodi pe ON P.progr = pe.progr) "
                                    "INNER JOIN Servizi ON Servizi.progr = pe.progr AND Servizi.np = pe.np",
                                    RecordsetType::Snapshot);
    std::vector<std::string> names;
    for (int i = 0; i < rs.fieldCount(); ++i) names.push_back(rs.field(i).name());
    // Ditta occurs once and stays bare. The other names repeat, Note and note counting as the
    // same, so they take the table or alias in front.
    EXPECT_EQ(names, (std::vector<std::string>{"P.progr", "Ditta", "P.Note", "pe.progr", "pe.np", "pe.Note",
                                               "Servizi.progr", "Servizi.np", "Servizi.note"}));
    // Read as the routines name them, letter case aside.
    EXPECT_EQ(rs.value("p.progr").toLong(), 7);
    EXPECT_EQ(rs.value("P.Note").toText(), "prenotazione");
    EXPECT_EQ(rs.value("pe.Note").toText(), "periodo");
    EXPECT_EQ(rs.value("servizi.note").toText(), "servizio");
    EXPECT_EQ(rs.value("ditta").toText(), "ROSSI");
    // A single table keeps its names, and the connection its ordinary names afterwards.
    Recordset one = db.openRecordset("SELECT Note FROM Periodi", RecordsetType::Dynaset);
    EXPECT_EQ(one.field(0).name(), "Note");
}

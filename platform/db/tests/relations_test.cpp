// Relations and indexes: made, read back, and obeyed by every connection to the file.
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "testing/db_helpers.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>

using namespace db;
using testing_support::InTempFolder;

namespace {

const auto errorOf = &testing_support::dbErrorOf;
using testing_support::insertRows;

// `table` is pasted after FROM as it stands, so a caller can add a condition to the name, as in
// count(db, "Righe WHERE Numero = 5 AND Riga = 1").
long count(Database& db, const std::string& table) {
    Recordset rs = db.openRecordset("SELECT Count(*) AS N FROM " + table, RecordsetType::Snapshot);
    return rs.value("N").toLong();
}

// Orders, their lines and the lines' details: Ordini 1 - n Righe 1 - n Dettagli, keyed as a
// booking, its periods and their services are. `cascade` chooses both cascades.
Database orders(bool cascade, bool enforced = true) {
    Database db = Database::create("Ordini.mdb");
    db.createTable({"Ordini", {{"Numero", FieldType::Long}, {"Ditta", FieldType::Text, 40}}});
    db.createTable({"Righe", {{"Numero", FieldType::Long}, {"Riga", FieldType::Integer}, {"Sala", FieldType::Text, 6}}});
    db.createTable({"Dettagli", {{"Numero", FieldType::Long}, {"Riga", FieldType::Integer}, {"Voce", FieldType::Long}}});
    // The two flags are unique, then primary. Given as false and true, this index reads back with
    // both set: being primary makes it unique, which the relations below need on their primary
    // side.
    db.createIndex({"Indice", "Ordini", {"Numero"}, false, true});
    db.createIndex({"Indice", "Righe", {"Numero", "Riga"}, false, true});
    db.createRelation({"Ordini_Righe", "Ordini", "Righe", {{"Numero", "Numero"}}, enforced, cascade, cascade});
    db.createRelation({"Righe_Dettagli", "Righe", "Dettagli", {{"Numero", "Numero"}, {"Riga", "Riga"}}, enforced,
                       cascade, cascade});
    // Rows go in from the primary side down, because an enforced relation already checks them.
    // Order 1 gets two lines and three details, order 2 one of each; the counts of 3 lines and 4
    // details in the tests start from here.
    insertRows(db, "Ordini", {"(1, 'ROSSI')", "(2, 'BIANCHI')"});
    insertRows(db, "Righe", {"(1, 1, 'A')", "(1, 2, 'B')", "(2, 1, 'A')"});
    insertRows(db, "Dettagli", {"(1, 1, 10)", "(1, 2, 11)", "(1, 2, 12)", "(2, 1, 13)"});
    return db;
}

} // namespace

TEST_F(InTempFolder, RelationsAndIndexesReadBackAsMade) {
    Database db = orders(true);
    db.createIndex({"PerDitta", "Ordini", {"-Ditta", "Numero"}, true, false});
    db.close();
    // Opened afresh, so what is compared below was read from the file and not kept by the
    // connection that made it.
    db = Database::open("Ordini.mdb");

    // Asked for in small letters: the table is found without regard to case, and its name comes
    // back as it was created.
    const std::vector<IndexDef> idx = db.indexes("ordini");
    ASSERT_EQ(idx.size(), 2u);
    EXPECT_EQ(idx[0].name, "Indice");
    EXPECT_EQ(idx[0].table, "Ordini");
    EXPECT_EQ(idx[0].fields, std::vector<std::string>{"Numero"});
    EXPECT_TRUE(idx[0].primary && idx[0].unique);
    EXPECT_EQ(idx[1].name, "PerDitta");
    EXPECT_EQ(idx[1].fields, (std::vector<std::string>{"-Ditta", "Numero"}));
    EXPECT_TRUE(idx[1].unique);
    EXPECT_FALSE(idx[1].primary);
    EXPECT_EQ(db.indexes("Righe")[0].fields, (std::vector<std::string>{"Numero", "Riga"}));
    EXPECT_TRUE(db.indexes("Dettagli").empty());
    EXPECT_EQ(errorOf([&] { db.indexes("Nessuna"); }), err::kTableNotFound);

    const std::vector<RelationDef> rel = db.relations();
    ASSERT_EQ(rel.size(), 2u);
    EXPECT_EQ(rel[0].name, "Ordini_Righe");
    EXPECT_EQ(rel[0].primaryTable, "Ordini");
    EXPECT_EQ(rel[0].relatedTable, "Righe");
    ASSERT_EQ(rel[1].fields.size(), 2u);
    EXPECT_EQ(rel[1].fields[1].primary, "Riga");
    EXPECT_EQ(rel[1].fields[1].related, "Riga");
    EXPECT_TRUE(rel[1].enforced && rel[1].cascadeUpdate && rel[1].cascadeDelete);
    // The layer's bookkeeping is no table of the archive.
    EXPECT_EQ(db.tableNames(), (std::vector<std::string>{"Ordini", "Righe", "Dettagli"}));
}

TEST_F(InTempFolder, ARelatedRowNeedsItsPrimaryRow) {
    Database db = orders(true);
    EXPECT_EQ(errorOf([&] { db.execute("INSERT INTO Dettagli VALUES (1, 3, 20)"); }), err::kRelatedRequired);
    // Righe is itself the primary side for Dettagli, but a cascade runs only downwards: order 9
    // does not exist, so the line cannot move to it.
    EXPECT_EQ(errorOf([&] { db.execute("UPDATE Righe SET Numero = 9 WHERE Numero = 2"); }), err::kRelatedRequired);
    Recordset rs = db.openRecordset("Righe");
    rs.addNew();
    rs["Numero"] = 7;
    rs["Riga"] = 1;
    EXPECT_EQ(errorOf([&] { rs.update(); }), err::kRelatedRequired);
    EXPECT_EQ(count(db, "Righe"), 3);
    EXPECT_EQ(count(db, "Dettagli"), 4);
    // A key with an empty field names no row and is not checked, as in Jet.
    EXPECT_NO_THROW(db.execute("INSERT INTO Dettagli (Numero, Voce) VALUES (5, 30)"));
    EXPECT_NO_THROW(db.execute("INSERT INTO Dettagli VALUES (1, 2, 21)"));
    // A primary index's fields cannot be empty.
    EXPECT_EQ(errorOf([&] { db.execute("INSERT INTO Ordini (Ditta) VALUES ('VERDI')"); }), err::kNullInKey);
    EXPECT_EQ(errorOf([&] { db.execute("UPDATE Righe SET Riga = Null"); }), err::kNullInKey);
}

TEST_F(InTempFolder, DeletingOrRekeyingAPrimaryRowCascadesInTheSameStatement) {
    Database db = orders(true);
    Recordset rs = db.openRecordset("SELECT * FROM Ordini WHERE Numero = 1");
    // Order 1 takes with it lines (1, 1) and (1, 2), and these their three details, so the cascade
    // goes two levels down. Line (2, 1) and its detail 13 remain.
    rs.remove();
    EXPECT_EQ(count(db, "Righe"), 1);
    EXPECT_EQ(count(db, "Dettagli"), 1);
    // The number returned counts the line deleted and not the detail that the cascade removed with
    // it.
    EXPECT_EQ(db.execute("DELETE FROM Righe WHERE Numero = 2 AND Riga = 1"), 1);
    EXPECT_EQ(count(db, "Dettagli"), 0);

    db.execute("INSERT INTO Righe VALUES (2, 1, 'A')");
    insertRows(db, "Dettagli", {"(2, 1, 13)", "(2, 1, 14)"});
    // Only Ordini is updated: line (2, 1) becomes (5, 1) through the first relation, and its two
    // details follow through the second.
    db.execute("UPDATE Ordini SET Numero = 5 WHERE Numero = 2");
    EXPECT_EQ(count(db, "Righe WHERE Numero = 5 AND Riga = 1"), 1);
    EXPECT_EQ(count(db, "Dettagli WHERE Numero = 5 AND Riga = 1"), 2);
    EXPECT_EQ(count(db, "Dettagli WHERE Numero = 2"), 0);
    // Just one line, (5, 1), is left, so the same Riga for every row cannot clash in the unique
    // index. Its details follow to (5, 4) on the second field of the key alone.
    db.execute("UPDATE Righe SET Riga = 4");
    EXPECT_EQ(count(db, "Dettagli WHERE Riga = 4"), 2);
}

TEST_F(InTempFolder, WithoutCascadeAPrimaryRowKeepsItsRelatedRows) {
    Database db = orders(false);
    EXPECT_EQ(errorOf([&] { db.execute("DELETE FROM Ordini WHERE Numero = 1"); }), err::kRelatedRecords);
    EXPECT_EQ(errorOf([&] { db.execute("UPDATE Ordini SET Numero = 8 WHERE Numero = 2"); }), err::kRelatedRecords);
    EXPECT_EQ(count(db, "Ordini"), 2);
    EXPECT_NO_THROW(db.execute("UPDATE Ordini SET Ditta = 'NERI' WHERE Numero = 2"));
    // Order 3 has no lines, so it may be rekeyed and deleted even without cascades.
    db.execute("INSERT INTO Ordini VALUES (3, 'GIALLI')");
    EXPECT_EQ(db.execute("UPDATE Ordini SET Numero = 4 WHERE Numero = 3"), 1);
    EXPECT_EQ(db.execute("DELETE FROM Ordini WHERE Numero = 4"), 1);
}

TEST_F(InTempFolder, ARelationNotEnforcedIsKeptButChecksNothing) {
    Database db = orders(false, false);
    EXPECT_FALSE(db.relations()[0].enforced);
    EXPECT_NO_THROW(db.execute("INSERT INTO Dettagli VALUES (9, 9, 9)"));
    EXPECT_NO_THROW(db.execute("DELETE FROM Ordini"));
    EXPECT_EQ(count(db, "Righe"), 3);
}

// Another program on the same file, through SQLite alone: the relation holds there too.
TEST_F(InTempFolder, AnotherConnectionWithoutTheLayerObeysTheRelation) {
    orders(true).close();
    sqlite3* raw = nullptr;
    // This connection has only what the file holds, so the checks and cascades must be stored in
    // it for the statements below to obey them.
    ASSERT_EQ(sqlite3_open("Ordini.mdb", &raw), SQLITE_OK);
    char* message = nullptr;
    EXPECT_NE(sqlite3_exec(raw, "INSERT INTO Dettagli VALUES (3, 1, 1)", nullptr, nullptr, &message), SQLITE_OK);
    ASSERT_NE(message, nullptr);
    EXPECT_NE(std::string(message).find("3201|"), std::string::npos) << message;
    sqlite3_free(message);
    // The cascade, too, runs without the layer: order 1 takes three of the four details, and the
    // count below finds one.
    EXPECT_EQ(sqlite3_exec(raw, "DELETE FROM Ordini WHERE Numero = 1", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);
    Database db = Database::open("Ordini.mdb");
    EXPECT_EQ(count(db, "Dettagli"), 1);
}

TEST_F(InTempFolder, ARelationIsRefusedWhereItCouldNotHold) {
    Database db = orders(true);
    db.createTable({"Sale", {{"Sala", FieldType::Text, 6}}});
    db.createIndex({"Indice", "Sale", {"Sala"}});
    // No unique index names one room by its code.
    EXPECT_EQ(errorOf([&] { db.createRelation({"Sale_Righe", "Sale", "Righe", {{"Sala", "Sala"}}}); }),
              err::kNoUniqueIndex);
    EXPECT_EQ(errorOf([&] { db.createRelation({"ordini_righe", "Ordini", "Righe", {{"Numero", "Numero"}}}); }),
              err::kObjectExists);
    // Numero is Long and Riga is Integer: a pair of unlike types is refused.
    EXPECT_EQ(errorOf([&] { db.createRelation({"Tipi", "Ordini", "Righe", {{"Numero", "Riga"}}}); }),
              err::kRelationFields);
    EXPECT_EQ(errorOf([&] { db.createRelation({"Campo", "Ordini", "Righe", {{"Numero", "Nessuno"}}}); }),
              err::kFieldNotFound);
    // Rows already there that the relation would refuse.
    db.createTable({"Note", {{"Numero", FieldType::Long}}});
    // Order 1 exists and order 6 does not, so the row with 6 is the one that stops the relation.
    insertRows(db, "Note", {"(1)", "(6)"});
    EXPECT_EQ(errorOf([&] { db.createRelation({"Ordini_Note", "Ordini", "Note", {{"Numero", "Numero"}}}); }),
              err::kRelatedRequired);
    EXPECT_EQ(db.relations().size(), 2u);
    // No order 7 exists either; that this row goes in shows the refused relation left no check
    // behind.
    EXPECT_NO_THROW(db.execute("INSERT INTO Note VALUES (7)"));
    // A table of a relation stays.
    EXPECT_EQ(errorOf([&] { db.dropTable("dettagli"); }), err::kInRelation);
    EXPECT_EQ(errorOf([&] { db.execute("DROP TABLE Ordini"); }), err::kInRelation);
    EXPECT_NO_THROW(db.dropTable("Note"));
    EXPECT_TRUE(db.hasTable("Dettagli"));
}

/*
 * Checks RecordGrid against a database file made for each test. An edit goes through the grid's
 * model and stays pending until the current row changes or save is called; the tests tell the
 * pending value from the stored one by opening a second recordset. Each recordset is declared
 * before its grid, so the grid, which holds a pointer to it, is destroyed first.
 */
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/record_grid.h"
#include "testing/temp_folder.h"
#include "testing/ui/screenshot.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {

db::FieldDef field(const char* name, db::FieldType t, int size = 0) {
    db::FieldDef f;
    f.name = name;
    f.type = t;
    f.size = size;
    return f;
}

// Services of a booking period: Servizio (Text 20), Quantità (Long).
struct Grid : testing_support::InTempFolder {
    // The member has the same name as the namespace. A name before "::" is looked up among
    // namespaces and types only, so db::Recordset and db.openRecordset can stand side by side in
    // the tests.
    db::Database db = db::Database::create("HallPlanner.mdb");
    Grid() {
        db.createTable({"Servizi", {field("Servizio", db::FieldType::Text, 20), field("Quantità", db::FieldType::Long)}});
        db.execute("INSERT INTO Servizi VALUES ('Caffè', 2)");
        db.execute("INSERT INTO Servizi VALUES ('Proiettore', 1)");
        db.execute("INSERT INTO Servizi VALUES ('Pranzo', 30)");
    }
};

TEST_F(Grid, ShowsTheRowsUnderTheirHeadings) {
    db::Recordset rs = db.openRecordset("SELECT * FROM Servizi ORDER BY Servizio");
    ui::RecordGrid grid;
    // Column 0 comes out under its field's own name, Servizio, while column 1 takes the heading
    // given here.
    grid.bind(&rs, {"", "Q.tà"});
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.cell(0, 0), "Caffè");
    EXPECT_EQ(grid.cell(2, 0), "Proiettore");
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), QString("Servizio"));
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), QString::fromUtf16(u"Q.tà"));
    grid.resize(360, 160);
    testing_ui::saveScreenshot(grid, "ui_record_grid");
}

TEST_F(Grid, AnEditedRowIsWrittenWhenTheGridLeavesIt) {
    db::Recordset rs = db.openRecordset("SELECT * FROM Servizi ORDER BY Servizio");
    ui::RecordGrid grid;
    grid.bind(&rs);
    // Sorted by name the rows are Caffè, Pranzo, Proiettore, so row 1 is Pranzo although it was
    // inserted last.
    grid.setCurrentIndex(grid.model()->index(1, 0));
    EXPECT_EQ(rs.value("Servizio").toText(), "Pranzo") << "the recordset follows the grid";
    ASSERT_TRUE(grid.model()->setData(grid.model()->index(1, 1), "45", Qt::EditRole));
    EXPECT_EQ(grid.cell(1, 1), "45");
    EXPECT_EQ(db.openRecordset("SELECT * FROM Servizi WHERE Servizio = 'Pranzo'").value("Quantità").toLong(), 30)
        << "not written while the row is being edited";
    // Leaving row 1 writes the pending 45 first and then moves the recordset on to Proiettore.
    grid.setCurrentIndex(grid.model()->index(2, 0));
    EXPECT_EQ(db.openRecordset("SELECT * FROM Servizi WHERE Servizio = 'Pranzo'").value("Quantità").toLong(), 45);
    EXPECT_EQ(rs.value("Servizio").toText(), "Proiettore");
}

TEST_F(Grid, ARefusedValueIsReportedAndNothingChanges) {
    db::Recordset rs = db.openRecordset("Servizi");
    ui::RecordGrid grid;
    std::vector<std::string> errors;
    grid.setOnError([&](const std::string& e) { errors.push_back(e); });
    grid.bind(&rs);
    EXPECT_FALSE(grid.model()->setData(grid.model()->index(0, 1), "molti", Qt::EditRole));
    EXPECT_EQ(errors.size(), 1u);
    // The refused value left nothing pending, so save succeeds and the stored quantity is still 2.
    EXPECT_TRUE(grid.save());
    EXPECT_EQ(db.openRecordset("SELECT * FROM Servizi WHERE Servizio = 'Caffè'").value("Quantità").toLong(), 2);
}

TEST_F(Grid, ReadOnlyRefusesEdits) {
    db::Recordset rs = db.openRecordset("Servizi");
    ui::RecordGrid grid;
    grid.bind(&rs);
    grid.setReadOnly(true);
    EXPECT_FALSE(grid.model()->flags(grid.model()->index(0, 0)) & Qt::ItemIsEditable);
    // The model refuses the value as well as clearing the editable flag, so code that calls
    // setData directly cannot edit either.
    EXPECT_FALSE(grid.model()->setData(grid.model()->index(0, 0), "x", Qt::EditRole));
}

TEST_F(Grid, AFormattedColumnShowsItsFormatAndEditsTheStoredValue) {
    db.createTable({"Fatture", {field("N", db::FieldType::Long), field("Fatturato", db::FieldType::Boolean)}});
    db.execute("INSERT INTO Fatture VALUES (1, True)");
    db.execute("INSERT INTO Fatture VALUES (2, False)");
    db::Recordset rs = db.openRecordset("SELECT * FROM Fatture ORDER BY N");
    ui::RecordGrid grid;
    grid.setColumnFormat(1, "Yes/No");
    grid.bind(&rs);
    // \xEC is "ì" in Windows-1252, so True is shown as "Sì". The edit role still gives the stored
    // value's text, "True", and setData below expects that form, not the displayed one.
    EXPECT_EQ(grid.cell(0, 1), "S\xEC");
    EXPECT_EQ(grid.cell(1, 1), "No");
    EXPECT_EQ(grid.cell(0, 0), "1");
    EXPECT_EQ(grid.model()->data(grid.model()->index(0, 1), Qt::EditRole).toString(), QString("True"));
    ASSERT_TRUE(grid.model()->setData(grid.model()->index(0, 1), "False", Qt::EditRole));
    EXPECT_EQ(grid.cell(0, 1), "No");
    EXPECT_TRUE(grid.save());
    EXPECT_FALSE(db.openRecordset("SELECT * FROM Fatture WHERE N = 1").value("Fatturato").toBool());
}

} // namespace

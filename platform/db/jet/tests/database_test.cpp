// The dialect end to end: Jet SQL given to db::Database on archive files, rows read back
// through recordsets, criteria through find and filter.
#include "platform/db/database.h"
#include "platform/db/jet/tests/case_name.h"
#include "platform/db/jet/translate.h"
#include "platform/db/recordset.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <ostream>

using testing_support::InTempFolder;

namespace {

const char* kLocale = ";LANGID=0x0409;CP=1252;COUNTRY=0";

// Null gets a word of its own so that expected rows can tell it from an empty text, as in "|Null",
// where the first field is empty and the second is Null.
std::string cell(const db::Value& v) { return v.isNull() ? "Null" : v.toText(); }

// Reads from the current row to the end and leaves the recordset there, so a caller that wants the
// rows again must move back or reopen. Fields are joined with "|", giving "10|C|100,5|True" for a
// row of four.
std::vector<std::string> rowsOf(db::Recordset& rs) {
    std::vector<std::string> out;
    for (; !rs.eof(); rs.moveNext()) {
        std::string row;
        for (int i = 0; i < rs.fieldCount(); ++i) row += (i ? "|" : "") + cell(rs.field(i).value());
        out.push_back(row);
    }
    return out;
}

// The archives of the cases: codes, guest cards, reservations, rooms and room types apart.
void makeArchives() {
    using db::FieldType;
    // The handles are local, so they are gone when the function returns and each test opens the
    // files by name for itself. Many expected values depend on the rows below; adding or changing
    // one means going through the tests that count, total or list them.
    db::Database main = db::Database::create("Archivio.mdb", kLocale);
    main.createTable({"CodiciVari",
                      {{"NumeroHotel", FieldType::Integer}, {"Tipo", FieldType::Integer}, {"Sigla", FieldType::Text, 5},
                       {"Descrizione", FieldType::Text, 40}, {"Importo", FieldType::Currency}}});
    main.createTable({"Scheda_Cliente",
                      {{"NumeroProgressivo", FieldType::Long}, {"NomeCliente", FieldType::Text, 50},
                       {"Arrivo", FieldType::Date}, {"Partito", FieldType::Text, 1}}});
    main.createTable({"Scheda_Prenotazione",
                      {{"NumeroPrenotazione", FieldType::Long}, {"TipoPrenotazione", FieldType::Text, 1},
                       {"Caparra", FieldType::Currency}, {"Confermata", FieldType::Boolean}}});
    // Only two of the four rows have an amount, 10.1 and 2.05. Their total of 12.15 is expected in
    // several tests, and the Null ones show that Sum, Avg and Count of the field pass over them.
    main.execute("INSERT INTO CodiciVari VALUES (1, 0, 'E', 'ESTERNI', 10.1)");
    main.execute("INSERT INTO CodiciVari VALUES (1, 0, 'T', 'Tavolo', Null)");
    main.execute("INSERT INTO CodiciVari VALUES (1, 2, 'P', 'Piscina', 2.05)");
    // Sigla is an empty text here, not Null: it sorts before the other codes, and a test for Sigla
    // > '' leaves it out.
    main.execute("INSERT INTO CodiciVari VALUES (2, 4, '', 'Ufo', Null)");
    // The names differ in case and in the blank: LIKE 'DE ROSSI*' takes rows 1 and 2 but not 3,
    // while 'de*' takes all three.
    main.execute("INSERT INTO Scheda_Cliente VALUES (1, 'De Rossi Mario', #12/30/2009#, 'N')");
    // The time matters: 18:30 on the 31st is later than #12/31/2009#, which stands for midnight,
    // so a "greater than" test on that day includes this row.
    main.execute("INSERT INTO Scheda_Cliente VALUES (2, 'DE ROSSI ANNA', #12/31/2009 18:30#, 'S')");
    main.execute("INSERT INTO Scheda_Cliente VALUES (3, 'DEROSSI LUCA', #1/2/2010#, Null)");
    // The doubled quote is one apostrophe in the stored name. Partito is not listed, so it stays
    // Null, as it is in row 3.
    main.execute("INSERT INTO Scheda_Cliente (NumeroProgressivo, NomeCliente, Arrivo) VALUES (4, 'D''Angelo Ugo', #1/5/2010#)");
    main.execute("INSERT INTO Scheda_Prenotazione VALUES (10, 'C', 100.5, True)");
    main.execute("INSERT INTO Scheda_Prenotazione VALUES (11, 'D', Null, False)");
    main.createTable({"NumeriCamere",
                      {{"NumeroCamera", FieldType::Text, 6}, {"TipoCamera", FieldType::Text, 5},
                       {"PostiLetto", FieldType::Integer}}});
    // The code is in lower case here and in upper case in TipiCamere.mdb, so the subquery across
    // the two archives finds room 101 only if texts compare without regard to case.
    main.execute("INSERT INTO NumeriCamere VALUES ('101', 'dop', 2)");
    main.execute("INSERT INTO NumeriCamere VALUES ('102', 'SIN', 1)");
    main.execute("INSERT INTO NumeriCamere VALUES ('2', 'SAL', 0)");
    main.createTable({"Ricevute", {{"Numero", FieldType::Long}, {"Ora", FieldType::Date}, {"Totale", FieldType::Double}}});
    // Rows 1 to 5 have a time without a date, on both sides of 17:00 and exactly on it; row 6 has
    // a date as well, which changes its text from "17.30.00" to "31/12/2009 17.30.00". Its Null
    // Totale drops it from any test for Totale > 0.
    main.execute("INSERT INTO Ricevute VALUES (1, #12:30#, 10)");
    main.execute("INSERT INTO Ricevute VALUES (2, #16:59#, 20)");
    main.execute("INSERT INTO Ricevute VALUES (3, #17:00#, 30)");
    main.execute("INSERT INTO Ricevute VALUES (4, #19:45#, 40)");
    main.execute("INSERT INTO Ricevute VALUES (5, #17:30#, 12.3)");
    main.execute("INSERT INTO Ricevute VALUES (6, #12/31/2009 17:30#, Null)");

    db::Database types = db::Database::create("TipiCamere.mdb", kLocale);
    types.createTable({"TipiCamere", {{"Sigla", FieldType::Text, 5}, {"Tipologia", FieldType::Text, 1}}});
    types.execute("INSERT INTO TipiCamere VALUES ('DOP', 'C')");
    // The lower-case 'c' must still answer to Tipologia = 'C', which is how room 102 gets into the
    // result.
    types.execute("INSERT INTO TipiCamere VALUES ('SIN', 'c')");
    types.execute("INSERT INTO TipiCamere VALUES ('SAL', 'S')");
    // Left without tables, so that SELECT ... INTO has another archive to create one in.
    db::Database::create("Camere_Prenotazione.mdb", kLocale);
}

// PrintTo makes GoogleTest show the SQL of a failing case instead of the bytes of the struct. The
// cases are filled in by position, so sql must stay declared before rows.
struct Case {
    const char* sql;
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.sql; }
    std::vector<std::string> rows;
};

class JetOnArchives : public InTempFolder, public ::testing::WithParamInterface<Case> {};

// The file was created as "Archivio.mdb" and is opened here with other capitals, so each case also
// checks that the case of an archive's name does not matter.
TEST_P(JetOnArchives, GivesTheRowsJetGives) {
    makeArchives();
    db::Database d = db::Database::open("archivio.MDB");
    db::Recordset rs = d.openRecordset(GetParam().sql);
    EXPECT_EQ(rowsOf(rs), GetParam().rows) << GetParam().sql;
}

// Expected rows hold the regional text of the values: a comma for decimals, day before month, dots
// in times. A few need working out. Str$ puts a blank before a positive number and keeps the
// point, hence " 12.3". A comparison that holds reads as -1. Len(R.Ora) is 19 because it measures
// "31/12/2009 17.30.00", and Left(R.Ora, 2) takes the day, 31, from the same text. Sum over no
// rows is Null, not 0.
const Case kCases[] = {
    {"Select Sigla From CodiciVari Where Descrizione = 'Esterni'", {"E"}},
    {"Select Sigla From CodiciVari Where Descrizione = 'ESTERNI' and Sigla = 'e'", {"E"}},
    {"Select NumeroProgressivo From Scheda_Cliente Where NomeCliente Like 'DE ROSSI*' Order by NomeCliente", {"2", "1"}},
    {"Select NumeroProgressivo From Scheda_Cliente Where Arrivo > #12/31/2009#", {"2", "3", "4"}},
    {"Select NumeroProgressivo From Scheda_Cliente Where Arrivo < #12/31/2009#", {"1"}},
    {"Select NumeroProgressivo From Scheda_Cliente Where Partito <> 'S'", {"1"}},  // Null is not different
    {"Select Sum(Importo) as Tot, Count(Importo) as N, Count(*) as Tutti From CodiciVari", {"12,15|2|4"}},
    {"Select Sum(Importo) as Tot From CodiciVari Where Tipo = 99", {"Null"}},
    {"Select Sigla From CodiciVari Where Sigla > '' Order by Sigla DESC", {"T", "P", "E"}},
    {"Select Descrizione From CodiciVari Where Descrizione >= 't' and Descrizione <= 't' + Chr(255)", {"Tavolo"}},
    {"Select NumeroCamera From NumeriCamere Where TipoCamera In (Select Sigla From TipiCamere In 'TipiCamere.mdb' "
     "Where Tipologia = 'C') Order by NumeroCamera;",
     {"101", "102"}},
    {"Select NumeroPrenotazione, IIf(Confermata, 'Si', 'No') as C, Nz(Caparra, 0) as K From Scheda_Prenotazione "
     "Where Confermata = True or Caparra Is Null",
     {"10|Si|100,5", "11|No|0"}},
    // The text of a Date/Time field is its regional text; elsewhere it stays a date.
    {"Select Str$(Ora), CStr(Ora), Ora & '', 'Ore ' & Ora, Format(Ora) From Ricevute Where Numero >= 5 Order by Numero",
     {"17.30.00|17.30.00|17.30.00|Ore 17.30.00|17.30.00",
      "31/12/2009 17.30.00|31/12/2009 17.30.00|31/12/2009 17.30.00|Ore 31/12/2009 17.30.00|31/12/2009 17.30.00"}},
    {"Select Numero From Ricevute Where Totale > 0 and Left$(Str$(Ora),5) <= '17.00' Order by Numero", {"1", "2", "3"}},
    {"Select Left(R.Ora, 2), Len(R.Ora), Year(R.Ora), Format(R.Ora, 'yyyy'), R.Ora From Ricevute AS R, Scheda_Cliente AS C "
     "Where R.Numero = 6 and C.NumeroProgressivo = 1",
     {"31|19|2009|2009|31/12/2009 17.30.00"}},
    {"Select Str$(Totale), Ora < #18:00#, Hour(Ora), UCase(Arrivo) From Ricevute, Scheda_Cliente "
     "Where Numero = 5 and NumeroProgressivo = 1",
     {" 12.3|-1|17|30/12/2009"}},
    {"Select Numero From Ricevute Where Numero In (Select Numero From Ricevute Where InStr(Ora, '/') > 0)", {"6"}},
};

// The generated names begin with the case's index, so they stay distinct even when two statements
// share their first words.
INSTANTIATE_TEST_SUITE_P(Cases, JetOnArchives, ::testing::ValuesIn(kCases), jet_test::NameBySql());

class JetArchives : public InTempFolder {};

TEST_F(JetArchives, SelectIntoCreatesTheTableInTheOtherArchive) {
    makeArchives();
    db::Database d = db::Database::open("Archivio.mdb");
    // IN names the archive that receives the new table; the rows come from the one that is open.
    d.execute("SELECT * INTO SP IN 'Camere_Prenotazione.mdb' FROM Scheda_Prenotazione");
    db::Database other = db::Database::open("Camere_Prenotazione.mdb");
    db::Recordset rs = other.openRecordset("Select * From SP Order by NumeroPrenotazione");
    EXPECT_EQ(rowsOf(rs), (std::vector<std::string>{"10|C|100,5|True", "11|D|Null|False"}));
    // The columns take their types from the source fields: Caparra, third in the list, must still
    // be Currency and not a plain number.
    EXPECT_EQ(other.tableDef("SP").fields[2].type, db::FieldType::Currency);
    // The new table must exist in the target alone.
    EXPECT_FALSE(d.hasTable("SP"));
}

// A criterion tested on a recordset's own rows takes a Date/Time field's text as SQL does.
TEST_F(JetArchives, CriteriaOnARecordsetTakeTheDateText) {
    makeArchives();
    db::Database d = db::Database::open("Archivio.mdb");
    // Compares texts, not times. Row 3 gives "17.00" and passes, row 5 gives "17.30" and fails,
    // and row 6 fails because its first five characters are "31/12". Compared as a time of day,
    // 17:30 would fail too, but a date's serial number would not compare this way.
    const char* lunch = "Left$(Str$(Ora),5) <= '17.00'";
    // A bare table name, a query with a condition and a sorted query: the criteria must give the
    // same answer on all three.
    for (const char* sql : {"Ricevute", "Select Numero, Ora From Ricevute Where Totale > 0",
                            "Select Numero, Ora From Ricevute Order by Numero DESC"}) {
        SCOPED_TRACE(sql);
        db::Recordset rs = d.openRecordset(sql);
        // Rows 4, 5 and 6 yield "19.45", "17.30" and "31/12", all above "17.00", so nothing may
        // match. Row 6 is absent from the second source, which changes nothing.
        rs.findFirst(std::string("Numero >= 4 and ") + lunch);
        EXPECT_TRUE(rs.noMatch());
        rs.setFilter(lunch);
        rs.setSort("Numero");
        // The filter and the sort show in the recordset opened from rs. The sort is needed because
        // the third source runs from 6 down to 1, while the rows are expected as 1, 2, 3.
        db::Recordset lunches = rs.openRecordset();
        std::vector<std::string> numbers;
        for (; !lunches.eof(); lunches.moveNext()) numbers.push_back(lunches["Numero"].value().toText());
        EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3"}));
    }
    // The same criterion given to updateFields must choose no row, so the count is 0 and the
    // callback's zero is not written anywhere.
    EXPECT_EQ(d.updateFields("Ricevute", {"Numero"}, std::string("Numero >= 5 and ") + lunch,
                             [](size_t, const db::Value&) { return db::Value(0); }),
              0);
}

TEST_F(JetArchives, AnUnknownFunctionIsAnErrorQuotingTheSql) {
    makeArchives();
    db::Database d = db::Database::open("Archivio.mdb");
    const std::string sql = "Select Pippo(Sigla) From CodiciVari";
    try {
        d.openRecordset(sql);
        // FAIL leaves the test at once, so a statement that is accepted cannot slip past the
        // checks in the handler.
        FAIL() << "accepted";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), db::err::kUnknownFunction);
        // The description must contain the whole statement as it was given, so that the message
        // shows which SQL went wrong.
        EXPECT_NE(e.description().find(sql), std::string::npos) << e.description();
    }
}

// Between writes each bound twice: the values typed are numbered, so both take the same one.
TEST_F(JetArchives, BoundValuesInBetween) {
    makeArchives();
    db::Database d = db::Database::open("Archivio.mdb");
    struct Case {
        const char* sql;
        std::vector<db::Value> params;
        std::vector<std::string> rows;
    };
    // The second case swaps the bounds and expects the same rows, so Between takes them in either
    // order. The third has values before and after the Between: with 1, 2, 5 and 4 it asks for
    // more than 1, from 2 to 5 and not 4, leaving 2, 3 and 5. If using a bound twice shifted the
    // numbering, the last value would reach the wrong place.
    const Case cases[] = {
        {"Select Numero From Ricevute Where Numero Between ? And ? Order by Numero", {2, 4}, {"2", "3", "4"}},
        {"Select Numero From Ricevute Where Numero Between ? And ? Order by Numero", {4, 2}, {"2", "3", "4"}},
        {"Select Numero From Ricevute Where Numero > ? And Numero Between ? And ? And Numero <> ? Order by Numero",
         {1, 2, 5, 4}, {"2", "3", "5"}},
    };
    for (const Case& c : cases) {
        db::Recordset rs = d.openRecordset(c.sql, db::RecordsetType::Snapshot, c.params);
        EXPECT_EQ(rowsOf(rs), c.rows) << c.sql;
    }
}

TEST_F(JetArchives, TypedTextFindsOnlyItself) {
    makeArchives();
    db::Database d = db::Database::open("Archivio.mdb");
    db::Recordset rs = d.openRecordset("Scheda_Cliente");
    // If the quotes in the value ended the literal, the rest would read as a condition true for
    // each row and findFirst would stop at the first one. No match shows that the whole text was
    // compared as a name.
    rs.findFirst(db::jet::Criteria().equals("NomeCliente", "x' or '1'='1").text());
    EXPECT_TRUE(rs.noMatch());
    // The same path with a name that exists: the apostrophe gets through, and the lower-case
    // spelling still finds row 4.
    rs.findFirst(db::jet::Criteria().equals("NomeCliente", "d'angelo ugo").text());
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs.value("NumeroProgressivo").toLong(), 4);
    // quote does the same job for SQL put together by hand; the value goes in without quotes of
    // its own around it.
    db::Recordset none = d.openRecordset("Select * From Scheda_Cliente Where NomeCliente = " + db::jet::quote("x' or '1'='1"));
    EXPECT_TRUE(none.eof());
}

TEST_F(JetArchives, CriteriaFindInRecordsetOrder) {
    makeArchives();
    db::Database d = db::Database::open("Archivio.mdb");
    // By name the rows run 4, 2, 1, 3, because the apostrophe and the blank sort before letters.
    // The searches below follow this order and not that of the numbers.
    db::Recordset rs = d.openRecordset("Select * From Scheda_Cliente Order by NomeCliente");
    std::vector<long> seen;
    const char* criteria = "NomeCliente Like 'de*' and Arrivo >= #12/31/2009#";
    // findNext goes on from the row found last, and noMatch ends the loop. Row 1 has a fitting
    // name but arrived on the 30th, so the matches are 2 and then 3.
    for (rs.findFirst(criteria); !rs.noMatch(); rs.findNext(criteria)) seen.push_back(rs.value("NumeroProgressivo").toLong());
    EXPECT_EQ(seen, (std::vector<long>{2, 3}));
    // Partito is Null in rows 3 and 4; row 3 is the last of them in name order, although 4 has the
    // higher number.
    rs.findLast("Partito Is Null");
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs.value("NumeroProgressivo").toLong(), 3);
}

TEST_F(JetArchives, ActionQueriesChangeTheRows) {
    makeArchives();
    db::Database d = db::Database::open("Archivio.mdb");
    // execute returns the number of rows changed: two amounts are not Null. Doubling 2.05 gives
    // the 4,1 expected further down.
    EXPECT_EQ(d.execute("UPDATE CodiciVari SET Importo = Importo * 2 WHERE Importo Is Not Null"), 2);
    EXPECT_EQ(d.execute("DELETE * from CodiciVari WHERE Tipo = 0"), 2);
    db::Recordset rs = d.openRecordset("Select Sigla, Importo From CodiciVari Order by Sigla");
    // Both rows with Tipo 0 are gone. Of the two left, the empty Sigla sorts first.
    EXPECT_EQ(rowsOf(rs), (std::vector<std::string>{"|Null", "P|4,1"}));
    d.execute("DROP TABLE NumeriCamere");
    EXPECT_FALSE(d.hasTable("NumeriCamere"));
}

// Every SQL write to a Currency field stores it rounded to four decimals, half to even, so an
// outside program reading the archive with plain SQLite sees what Jet would have stored.
TEST_F(JetArchives, SqlWritesStoreCurrencyRounded) {
    using db::FieldType;
    db::Database d = db::Database::create("Conti.mdb", kLocale);
    d.createTable({"Conto", {{"Riga", FieldType::Long}, {"Importo", FieldType::Currency}, {"Valore", FieldType::Double}}});
    d.createTable({"Doppi", {{"Riga", FieldType::Long}, {"Importo", FieldType::Double}, {"Valore", FieldType::Double}}});
    // Reads the column straight through SQLite, so what comes back is the number in the file,
    // without the conversion a recordset makes for a Currency field. sqlite3_column_double gives 0
    // for a Null, so a 0 in the result does not tell the two apart.
    auto stored = [&](const std::string& where) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(d.connection(), ("SELECT Importo FROM Conto WHERE " + where).c_str(), -1, &st, nullptr);
        std::vector<double> out;
        while (sqlite3_step(st) == SQLITE_ROW) out.push_back(sqlite3_column_double(st, 0));
        sqlite3_finalize(st);
        return out;
    };
    for (int r = 1; r <= 3; ++r) d.execute("INSERT INTO Conto VALUES (" + std::to_string(r) + ", 1, 1)");
    EXPECT_EQ(d.execute("UPDATE Conto SET Importo = Importo / 3"), 3);
    EXPECT_EQ(stored("Riga <= 3"), (std::vector<double>{0.3333, 0.3333, 0.3333}));
    db::Recordset total = d.openRecordset("Select Sum(Importo) as Tot From Conto");
    // Currency counts in ten-thousandths: three times 0.3333 is 0.9999, raw 9999. Had the thirds
    // been stored unrounded, the total would be 1.
    EXPECT_EQ(total["Tot"].value(), db::Value(text::Currency::fromRaw(9999)));

    // The next inserts take each way in: a literal with and without a field list, a bound value
    // with the fields in another order, an expression in a SELECT, and a copy of a whole table
    // whose Importo is a Double.
    d.execute("INSERT INTO Conto (Riga, Importo) VALUES (4, 0.00005)");
    d.execute("INSERT INTO Conto VALUES (5, 0.00015, Null)");
    d.execute("INSERT INTO Conto (Importo, Riga) VALUES (?, 6)", {db::Value(0.00025)});
    d.execute("INSERT INTO Conto (Riga, Importo) SELECT Riga + 10, Valore / 3 FROM Conto WHERE Riga = 1");
    d.execute("INSERT INTO Doppi VALUES (20, 2.00005, 0)");
    d.execute("INSERT INTO Doppi VALUES (21, Null, 0)");
    d.execute("INSERT INTO Conto SELECT * FROM Doppi");
    // In order of Riga: 0.00005 goes to the even 0, 0.00015 and 0.00025 both go to 0.0002, row 11
    // holds a third of 1, and 2.00005 goes to 2. The closing 0 is row 21, which is really Null, as
    // the next check shows.
    EXPECT_EQ(stored("Riga > 3 ORDER BY Riga"), (std::vector<double>{0, 0.0002, 0.0002, 0.3333, 2, 0}));
    EXPECT_TRUE(d.openRecordset("Select Importo From Conto Where Riga = 21")["Importo"].value().isNull());

    // Lire to euro.
    d.execute("DELETE FROM Conto");
    // The amount in lire serves as Riga too, so each converted value can be traced to its source:
    // 1500 / 1936.27 is 0.77468..., stored as 0.7747.
    for (int lire : {100000, 1500, 999999, 12345})
        d.execute("INSERT INTO Conto (Riga, Importo) VALUES (?, ?)", {db::Value(lire), db::Value(lire)});
    d.execute("UPDATE Conto SET Importo = Importo / 1936.27, Valore = Importo / 1936.27");
    // The helper puts its argument after WHERE, so the 1 is a condition that holds for each row
    // and lets ORDER BY follow.
    EXPECT_EQ(stored("1 ORDER BY Riga"), (std::vector<double>{0.7747, 6.3757, 51.6457, 516.4564}));

    // A copy made by SELECT ... INTO rounds a value an older write left unrounded.
    sqlite3_exec(d.connection(), "UPDATE Conto SET Importo = 2.0 / 3 WHERE Riga = 1500", nullptr, nullptr, nullptr);
    d.execute("SELECT Riga, Importo INTO Copia FROM Conto WHERE Riga = 1500");
    db::Recordset copy = d.openRecordset("Copia");
    // The copy keeps the field's type as well as the rounded value; the number itself is then read
    // through SQLite, because a recordset could hide an unrounded one.
    EXPECT_EQ(copy["Importo"].type(), FieldType::Currency);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(d.connection(), "SELECT Importo FROM Copia", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_double(st, 0), 0.6667);
    sqlite3_finalize(st);
}

// A table named without IN is one of the archive in hand, even after another archive served
// an IN 'file' query: never the other archive's table of that name.
TEST_F(JetArchives, ATableWithoutInIsNeverTheOtherArchives) {
    makeArchives();
    db::Database d = db::Database::open("Archivio.mdb");
    // This query brings TipiCamere.mdb into use through the same Database, and rs stays alive
    // while the statements below run.
    db::Recordset rs = d.openRecordset("Select * From NumeriCamere Where TipoCamera In (Select Sigla From TipiCamere In "
                                       "'TipiCamere.mdb')");
    // Each kind of write must end in "table not found". A check that merely expected some error
    // would not show that the name had failed to resolve.
    for (const char* sql : {"DELETE * FROM TipiCamere", "UPDATE TipiCamere SET Tipologia = 'X'",
                            "INSERT INTO TipiCamere (Sigla) VALUES ('Z')"}) {
        try {
            d.execute(sql);
            ADD_FAILURE() << "accepted: " << sql;
        } catch (const db::Error& e) {
            EXPECT_EQ(e.number(), db::err::kTableNotFound) << sql << ": " << e.description();
        }
    }
    EXPECT_THROW(d.openRecordset("Select * From TipiCamere"), db::Error);
    // Opens the other archive directly to see that its three rows are as makeArchives wrote them.
    db::Database types = db::Database::open("TipiCamere.mdb");
    db::Recordset all = types.openRecordset("Select * From TipiCamere");
    EXPECT_EQ(rowsOf(all), (std::vector<std::string>{"DOP|C", "SIN|c", "SAL|S"}));
}

TEST_F(JetArchives, AnArchiveAttachedByNameAnswersToTheBareNamesItsHostLacksInOneTransaction) {
    makeArchives();
    db::Database d = db::Database::open("Archivio.mdb");
    // Archivio.mdb has no table TipiCamere, so after this call the bare name leads to the attached
    // archive, unlike in the test above, where only an IN clause had named that file.
    d.attach("TipiCamere.mdb");
    // One transaction covers an SQL update and a recordset edit in the attached archive and a
    // delete in the main one. It is left open on purpose: the caller ends it with rollback or
    // commitTrans.
    auto write = [&] {
        d.beginTrans();
        d.execute("UPDATE TipiCamere SET Tipologia = 'X' WHERE Sigla = 'DOP'");
        db::Recordset rs = d.openRecordset("Select * From TipiCamere Where Sigla = 'SAL'");
        rs.edit();
        rs["Tipologia"] = db::Value("Y");
        rs.update();
        d.execute("DELETE * FROM NumeriCamere");
    };
    // Looks at the file through a Database of its own, not through d, so it checks what the
    // transaction left in the archive.
    auto types = [] {
        db::Database t = db::Database::open("TipiCamere.mdb", {}, true);
        db::Recordset rs = t.openRecordset("Select * From TipiCamere");
        return rowsOf(rs);
    };
    write();
    // The rollback must undo both archives: the room types read as before, and NumeriCamere has
    // rows again.
    d.rollback();
    EXPECT_EQ(types(), (std::vector<std::string>{"DOP|C", "SIN|c", "SAL|S"}));
    EXPECT_EQ(d.openRecordset("Select * From NumeriCamere", db::RecordsetType::Snapshot).eof(), false);
    // The same writes again, now kept. The new values 'X' and 'Y' and the empty NumeriCamere show
    // that the commit reached both files.
    write();
    d.commitTrans();
    EXPECT_EQ(types(), (std::vector<std::string>{"DOP|X", "SIN|c", "SAL|Y"}));
    EXPECT_TRUE(d.openRecordset("Select * From NumeriCamere", db::RecordsetType::Snapshot).eof());
}

// Sum, Min, Max, First, Last and Avg of a Currency field read back as Currency; other totals keep
// the type of their first value.
TEST_F(JetArchives, TotalsOfACurrencyFieldAreCurrency) {
    makeArchives();
    db::Database d = db::Database::open("Archivio.mdb");
    db::Recordset rs = d.openRecordset(
        "Select Sum(Importo) as Tot, Min(C.Importo), Max([Importo]) as Mx, First(Importo) as F, Last(Importo) as L, "
        "Avg(Importo) as A, Count(Importo) as N, Sum(Tipo) as T, Sum(Importo) * 2 as Doppio From CodiciVari as C");
    // The first six columns are plain totals of the Currency field, under an alias, with a table
    // prefix or in brackets. Count, the sum of an Integer field and a total inside an expression
    // are not Currency, so the order of the columns in the SELECT matters to the limit of 6.
    for (int i = 0; i < rs.fieldCount(); ++i)
        EXPECT_EQ(rs[i].type() == db::FieldType::Currency, i < 6) << rs[i].name();
    // In ten-thousandths, 12.15 is 121500. The average divides by the two amounts present and not
    // by four rows: 6.075, or 60750.
    EXPECT_EQ(rs["Tot"].value(), db::Value(text::Currency::fromRaw(121500)));
    EXPECT_EQ(rs["A"].value(), db::Value(text::Currency::fromRaw(60750)));
    // A total is one read-only row over all the rows it adds, read again after a change too.
    for (const char* sql : {"Select Sum(Importo) as Tot From CodiciVari", "Select Sum(Importo) as Tot From CodiciVari Where Tipo < 3",
                            "Select First(Sigla) as F, Last(Sigla) as L, Sum(Importo) as Tot From CodiciVari Order by 1"}) {
        db::Recordset total = d.openRecordset(sql);
        EXPECT_FALSE(total.updatable()) << sql;
        // Changes a row that the total covers but not its amount, so the recordset has reason to
        // read again while the expected figure stays 12.15. The condition Tipo < 3 leaves out only
        // a row without an amount.
        d.execute("UPDATE CodiciVari SET Descrizione = 'Esterni' WHERE Sigla = 'E'");
        EXPECT_EQ(total["Tot"].value(), db::Value(text::Currency::fromRaw(121500))) << sql;
        EXPECT_EQ(total.recordCount(), 1) << sql;
    }
    // Grouping keeps the Currency type. The group of Tipo 4 has nothing but a Null amount, so its
    // sum is Null and not 0.
    db::Recordset byType = d.openRecordset("Select Tipo, Sum(Importo) as S From CodiciVari Group by Tipo Order by Tipo");
    EXPECT_EQ(byType["S"].type(), db::FieldType::Currency);
    EXPECT_EQ(rowsOf(byType), (std::vector<std::string>{"0|10,1", "2|2,05", "4|Null"}));
}

// An append without a field list goes by field name, whatever the order and case of the two
// tables, into another archive named alone or by its full path; the rows the target refuses
// (a counter already there, a text longer than its field) are left out and the others land.
TEST_F(JetArchives, AppendBySourceFieldNamesDropsTheRefusedRows) {
    using db::FieldType;
    {
        db::Database main = db::Database::create("Addebiti.mdb", kLocale);
        main.createTable({"Addebiti",
                          {{"importo", FieldType::Currency}, {"DESCRIZIONE", FieldType::Text, 40},
                           {"Progressivo", FieldType::Long}, {"NumeroCamera", FieldType::Text, 6}}});
        main.execute("INSERT INTO Addebiti VALUES (12.5, 'Bar', 7, '101')");
        main.execute("INSERT INTO Addebiti VALUES (30, 'Ristorante', 1, '102')");  // counter 1 is taken
        main.execute("INSERT INTO Addebiti VALUES (4, 'Telefono interurbano', 8, '103')");  // too long
        main.execute("INSERT INTO Addebiti VALUES (2.25, Null, 9, '104')");
        for (const char* file : {"Conto_Cliente.mdb", "Storico.mdb"}) {
            db::Database other = db::Database::create(file, kLocale);
            // A counter field numbers a row that gives no value for it. The Minibar row below
            // takes 1 that way, which is why the source row with Progressivo 1 is refused later.
            db::FieldDef counter{"Progressivo", FieldType::Long};
            counter.counter = true;
            other.createTable({"Conto_Cliente",
                               {counter, {"NumeroCamera", FieldType::Text, 6}, {"Descrizione", FieldType::Text, 10},
                                {"Importo", FieldType::Currency}}});
            other.execute("INSERT INTO Conto_Cliente (NumeroCamera, Descrizione, Importo) VALUES ('100', 'Minibar', 1)");
        }
    }
    db::Database d = db::Database::open("Addebiti.mdb");
    const std::string full = (std::filesystem::current_path() / "Storico.mdb").string();
    for (const std::string& target : {std::string("Conto_Cliente.mdb"), full}) {
        // Four rows are offered and two land: number 1 is taken, and "Telefono interurbano" has 20
        // characters for a field of 10. The result counts only those written.
        EXPECT_EQ(d.execute("INSERT INTO Conto_Cliente IN '" + target + "' SELECT * FROM Addebiti"), 2) << target;
        // The file name alone is enough to open either target, because both were created in the
        // current folder, the full path included.
        db::Database other = db::Database::open(std::filesystem::path(target).filename().string());
        db::Recordset rs = other.openRecordset("Select * From Conto_Cliente Order by Progressivo");
        // The source lists its fields in another order and another case, so values in the right
        // columns show that they were matched by name. The new rows keep their own numbers, 7 and
        // 9, in the counter field.
        EXPECT_EQ(rowsOf(rs), (std::vector<std::string>{"1|100|Minibar|1", "7|101|Bar|12,5", "9|104|Null|2,25"}))
            << target;
    }
    // Named fields of the source that the target lacks are an error naming the field.
    try {
        // Sconto exists in the SELECT but not in the target. The whole statement fails here,
        // unlike the append above, where single rows were left out.
        d.execute("INSERT INTO Conto_Cliente IN 'Conto_Cliente.mdb' SELECT *, 1 AS Sconto FROM Addebiti");
        FAIL() << "accepted";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), db::err::kFieldNotFound);
        EXPECT_NE(e.description().find("Sconto"), std::string::npos) << e.description();
    }
    // One row too long for its field, written alone, is refused with the field-size error.
    try {
        // The same text that was dropped without an error in the append of many rows must raise
        // one here, where the statement writes a single row of typed values.
        d.execute("INSERT INTO Conto_Cliente IN 'Conto_Cliente.mdb' (Descrizione) VALUES ('Telefono interurbano')");
        FAIL() << "accepted";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), db::err::kFieldTooSmall) << e.description();
    }
}

} // namespace

TEST_F(JetArchives, DeepNestingIsTooComplexWhereverItIsWritten) {
    makeArchives();
    db::Database d = db::Database::open("Archivio.mdb");
    // Repeats open, puts leaf in the middle and closes as many times: two levels of "Abs(" around
    // "Tipo" give "Abs(Abs(Tipo))".
    auto nested = [](int n, const std::string& open, const std::string& leaf, const std::string& close) {
        std::string s;
        for (int i = 0; i < n; ++i) s += open;
        s += leaf;
        for (int i = 0; i < n; ++i) s += close;
        return s;
    };
    // Brackets, function calls and signs nest in different ways, so each gets a case of its own.
    // All of them must end in the same "too complex" error, with the process still running.
    const std::string deep[] = {
        nested(4000, "(", "Tipo", ")") + " = 0",
        nested(4000, "Abs(", "Tipo", ")") + " = 0",
        std::string(13000, '-') + "Tipo = 0",
        // Deep enough for SQLite's own parser to give up on the translation.
        nested(60, "Abs(", "Tipo", ")") + " = 0",
    };
    for (const std::string& criteria : deep) {
        SCOPED_TRACE(criteria.substr(0, 30));
        // Only db::Error is caught, so any other exception fails the test. The description is cut
        // to 300 characters because it may carry the long SQL.
        auto expectTooComplex = [&](const std::function<void()>& f) {
            try {
                f();
                ADD_FAILURE() << "accepted";
            } catch (const db::Error& e) {
                EXPECT_EQ(e.number(), db::err::kTooComplex) << e.description().substr(0, 300);
            }
        };
        expectTooComplex([&] { d.openRecordset("Select * From CodiciVari Where " + criteria); });
        expectTooComplex([&] { d.execute("Delete From CodiciVari Where " + criteria); });
        db::Recordset rs = d.openRecordset("CodiciVari");
        expectTooComplex([&] { rs.findFirst(criteria); });
        // Setting the filter is not expected to fail; the error is due when a recordset is opened
        // from it. The query, the action, the search and the filter each take the criteria in by a
        // way of their own.
        rs.setFilter(criteria);
        expectTooComplex([&] { rs.openRecordset(); });
    }
    // Moderate nesting, and as many Ands as Jet takes in a WHERE, still run.
    std::string ands = "Tipo = 0";
    // Starting from i = 1, the loop adds 98 conditions, which makes 99 with the first one.
    for (int i = 1; i < 99; ++i) ands += " And NumeroHotel = 1";
    const std::string moderate[] = {nested(100, "(", "Tipo", ")") + " = 0", nested(20, "Abs(", "Tipo", ")") + " = 0",
                                    ands};
    for (const std::string& criteria : moderate) {
        SCOPED_TRACE(criteria.substr(0, 30));
        db::Recordset rs = d.openRecordset("Select Sigla From CodiciVari Where " + criteria + " Order By Sigla");
        // All three criteria hold for the two rows with Tipo 0, which both have NumeroHotel 1, so
        // one expected result serves them all.
        EXPECT_EQ(rowsOf(rs), (std::vector<std::string>{"E", "T"}));
        db::Recordset all = d.openRecordset("CodiciVari");
        all.findFirst(criteria);
        EXPECT_FALSE(all.noMatch());
    }
    // None of the refused deletes above may have removed a row: the table still has its four.
    EXPECT_EQ(d.openRecordset("CodiciVari").recordCount(), 4);
}

// Jet SQL run on SQLite through the translator: each case is a statement and the rows it gives.
#include "platform/db/error.h"
#include "platform/db/jet/tests/case_name.h"
#include "platform/db/jet/tests/raw_sqlite.h"

#include <gtest/gtest.h>

#include <ostream>

using jet_test::RawDb;

namespace {

// Small archives: codes, guest cards, rooms in another archive, meeting rooms and periods.
void fill(RawDb& db) {
    // The text columns declare the collation JET, so plain SQL on these tables also compares
    // without regard to case.
    db.exec("CREATE TABLE CodiciVari (NumeroHotel INTEGER, Tipo INTEGER, Sigla TEXT COLLATE JET, "
            "Descrizione TEXT COLLATE JET, Importo REAL)");
    // Sigla holds both an empty text and a Null, which the cases tell apart: Count(*) gives 6 and
    // Count(Sigla) 5, since the empty text counts, while Sigla > '' drops both and leaves four
    // rows. Importo adds up to 10.1 + 20.2 + 0.7 + 5 = 36 with the two Nulls skipped.
    db.exec("INSERT INTO CodiciVari VALUES (1, 0, 'E', 'Esterni', 10.1), (1, 0, 'T', 'tavolo', 20.2), "
            "(1, 2, 'TA', 'Tariffa', NULL), (2, 4, '', 'Ufo', 0.7), (1, 4, NULL, 'Zeta', NULL), "
            "(1, 5, 'X', 'ÀRMADIO', 5)");
    db.exec("CREATE TABLE Scheda_Cliente (NumeroHotel INTEGER, NumeroProgressivo INTEGER, NumeroCamera TEXT COLLATE JET, "
            "NomeCliente TEXT COLLATE JET, DataArrivo TEXT COLLATE JET, Partito TEXT COLLATE JET, Nascita REAL)");
    // Nascita is a serial day with the time as its fraction: 40178.0 is 31/12/2009 at midnight and
    // 40179.5 is 1/1/2010 at noon. So >= #12/31/2009# finds cards 1 and 2, but > finds only card
    // 2. Card 4 has a Null Partito, which neither <> 'S' nor Not ... = 'S' finds.
    db.exec("INSERT INTO Scheda_Cliente VALUES (1, 1, '101', 'De Rossi Mario', '20091230', 'N', 40178.0), "
            "(1, 2, '102', 'DE ROSSI ANNA', '20091231', 'S', 40179.5), (1, 3, '2', 'DEROSSI LUCA', '20100101', 'N', NULL), "
            "(1, 4, '10', 'D''Angelo Ugo', '20100102', NULL, 40000.25)");
    // The archive must be attached before a table can be created in it. A later In
    // 'TipiCamere.mdb', in whatever case, resolves to this same schema.
    std::string tc = db.schemaFor("TipiCamere.mdb");
    db.exec("CREATE TABLE " + tc + ".TipiCamere (NumeroHotel INTEGER, Sigla TEXT COLLATE JET, Tipologia TEXT COLLATE JET, "
            "Quantita INTEGER)");
    // Tipologia is 'C' in one row and 'c' in the next, so a search for 'C' must find both DOP and
    // SIN.
    db.exec("INSERT INTO " + tc + ".TipiCamere VALUES (1, 'DOP', 'C', 3), (1, 'SIN', 'c', 2), (1, 'SAL', 'S', 1)");
    db.exec("CREATE TABLE NumeriCamere (NumeroHotel INTEGER, NumeroCamera TEXT COLLATE JET, TipoCamera TEXT COLLATE JET, "
            "PostiLetto INTEGER)");
    // The first room type is written 'dop' although the other archive has 'DOP', so joins and In
    // have to match across case. Types of Tipologia C cover rooms 101, 102 and 10, with 2 + 1 + 2
    // = 5 beds. Distinct gives back the spelling 'dop' of the first row. Room numbers are text, so
    // they sort 10, 101, 102, 2.
    db.exec("INSERT INTO NumeriCamere VALUES (1, '101', 'dop', 2), (1, '102', 'SIN', 1), (1, '2', 'SAL', 0), "
            "(1, '10', 'DOP', 2)");
    db.exec("CREATE TABLE sale (sala TEXT COLLATE JET, descrizione TEXT COLLATE JET)");
    db.exec("INSERT INTO sale VALUES ('Blu', 'Sala blu'), ('Rossa', 'Sala rossa'), ('Verde', 'Sala verde')");
    // Periods as serial days: 10/03/2010 9:00-13:00 in Blu, 10/03/2010 14:00-18:00 in Rossa (closed).
    db.exec("CREATE TABLE periodi (progr INTEGER, sala TEXT COLLATE JET, da REAL, a REAL, chiuso INTEGER)");
    // Day 40247 is 10/03/2010, and the third period is the next day from 9:00 to 12:00. For the
    // span 10:00 to 11:00 neither end of the Blu period lies inside it; Blu counts as taken only
    // because "10:00 between a and da" holds with its bounds reversed. For 12:00 to 15:00 Blu
    // matches by its end at 13:00, and Rossa, which starts at 14:00, is left out as closed.
    db.exec("INSERT INTO periodi VALUES (1, 'Blu', 40247.375, 40247.541666666664, 0), "
            "(2, 'Rossa', 40247.583333333336, 40247.75, -1), (3, 'Verde', 40248.375, 40248.5, 0)");
    db.exec("CREATE TABLE prenotazioni (progr INTEGER, denominazione TEXT COLLATE JET, chiusa INTEGER)");
    // Number 4 has no period, so the left join gives it a Null room. True is stored as -1, the
    // value the dialect gives it.
    db.exec("INSERT INTO prenotazioni VALUES (1, 'Alfa', 0), (2, 'Beta', 0), (4, 'Gamma', -1)");
    db.exec("CREATE TABLE Fatture (Totale REAL, Annullata INTEGER, Camera TEXT COLLATE JET, Ora REAL)");
    // The cancelled invoice counts as negative in the IIf sum: 12.5 + 30 + 0 - 8 = 34.5. Ora is a
    // plain number here: 12.3 becomes " 12.3" through Str$, and its leading blank sorts before
    // '17.00'.
    db.exec("INSERT INTO Fatture VALUES (12.5, 0, '101', 12.3), (30, 0, '', 19.1), (0, 0, '102', 9), (8, -1, '2', 18)");
}

// An aggregate, so the order of the members is the order in the braces of each case. PrintTo makes
// GoogleTest show the statement for a parameter.
struct Case {
    const char* sql;
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.sql; }
    std::vector<std::string> rows;
};

class JetSql : public ::testing::TestWithParam<Case> {};

TEST_P(JetSql, GivesTheRowsJetGives) {
    // A new database for each case keeps the cases independent of each other and of their order.
    RawDb db;
    fill(db);
    const Case& c = GetParam();
    // The rows are compared in order. A case without Order by therefore relies on SQLite scanning
    // the table in the order of insertion. The translated SQL is added to the message of a
    // failure.
    EXPECT_EQ(db.jet(c.sql), c.rows) << c.sql << "\n-> " << db::jet::translate(c.sql, db).sql;
}

// Some results that are easy to break: a date literal puts the month first, so #3/10/2010# is 10
// March, while DateValue('10/03/2010') reads the day first. CInt rounds halves to the even number,
// 2.5 to 2 and 3.5 to 4. Str$ writes a decimal point and a leading blank for the sign, CStr a
// decimal comma. & treats a Null as empty text, yet Null & Null stays Null. Like ignores case but
// not accents: 'àrm*' finds ÀRMADIO and 'arm*' does not. Int(-1.5) is -2, Fix(-1.5) is -1.
const Case kCases[] = {
    // Texts compare and order without regard to case.
    {"Select Sigla From CodiciVari Where Descrizione = 'ESTERNI'", {"E"}},
    {"SELECT Sigla FROM CodiciVari WHERE Sigla = 'e' OR Sigla = 'x';", {"E", "X"}},
    {"Select Descrizione From CodiciVari Order by Descrizione", {"ÀRMADIO", "Esterni", "Tariffa", "tavolo", "Ufo", "Zeta"}},
    {"Select [Descrizione] From [CodiciVari] Where [CodiciVari].[Tipo] = 0 Order by Descrizione DESC", {"tavolo", "Esterni"}},
    // Like: * ? # [..] [!..], case-blind.
    {"Select NumeroProgressivo From Scheda_Cliente Where NomeCliente Like 'DE ROSSI*'", {"1", "2"}},
    {"Select NumeroProgressivo From Scheda_Cliente Where NomeCliente Like 'd?rossi*'", {"3"}},
    {"Select NumeroProgressivo From Scheda_Cliente Where NumeroCamera Like '1#1'", {"1"}},
    {"Select NumeroProgressivo From Scheda_Cliente Where NomeCliente Like '[a-d]''*'", {"4"}},
    {"Select NumeroProgressivo From Scheda_Cliente Where NomeCliente Not Like '[!d]*'", {"1", "2", "3", "4"}},
    {"Select Sigla From CodiciVari Where Descrizione Like 'àrm*'", {"X"}},
    {"Select Sigla From CodiciVari Where Descrizione Like 'arm*'", {}},
    // Dates: literals are serial days.
    {"Select NumeroProgressivo From Scheda_Cliente Where Nascita >= #12/31/2009#", {"1", "2"}},
    {"Select NumeroProgressivo From Scheda_Cliente Where Nascita > #12/31/2009#", {"2"}},
    {"Select NumeroProgressivo From Scheda_Cliente Where Nascita = #12/31/2009 12:00:00#", {}},
    {"Select NumeroProgressivo From Scheda_Cliente Where Nascita = #1/1/2010 12:00:00#", {"2"}},
    {"Select Year(Nascita), Month(Nascita), Day(Nascita) From Scheda_Cliente Where NumeroProgressivo = 2", {"2010|1|1"}},
    // Null fails every comparison; Is Null finds it.
    {"Select NumeroProgressivo From Scheda_Cliente Where Partito <> 'S'", {"1", "3"}},
    {"Select NumeroProgressivo From Scheda_Cliente Where Partito Is Null", {"4"}},
    {"Select NumeroProgressivo From Scheda_Cliente Where Not Partito = 'S'", {"1", "3"}},
    {"Select Descrizione From CodiciVari Where Sigla > ''", {"Esterni", "tavolo", "Tariffa", "ÀRMADIO"}},
    // Ranges with Chr(255) bound every text beginning with the prefix.
    {"Select Descrizione From CodiciVari Where Descrizione >= 't' and Descrizione <= 't' + Chr(255)", {"tavolo", "Tariffa"}},
    {"Select Descrizione From CodiciVari Where Descrizione Between 'T' And 'T' & Chr$(255) Order by Descrizione", {"Tariffa", "tavolo"}},
    // Aggregates: Sum skips Nulls, Sum of no rows is Null, Sum(NumeroHotel) counts.
    {"Select Sum(Importo) as Tot From CodiciVari", {"36"}},
    {"Select Sum(Importo) as Tot From CodiciVari Where Tipo = 2", {"Null"}},
    {"Select Sum(Importo) From CodiciVari Where Tipo = 99", {"Null"}},
    {"Select Sum(NumeroHotel) as NH From Scheda_Cliente Where NumeroCamera = '101'", {"1"}},
    {"Select Count(*), Count(Sigla), Min(Descrizione), Max(Descrizione) From CodiciVari", {"6|5|ÀRMADIO|Zeta"}},
    {"Select Tipo, Count(*) as N From CodiciVari Group By Tipo Having Count(*) > 1 Order by Tipo", {"0|2", "4|2"}},
    {"Select First(Sigla), Last(Sigla) From CodiciVari Where Tipo = 0", {"E|T"}},
    {"Select Avg(PostiLetto) From NumeriCamere", {"1.25"}},
    // IIf columns, signed sums, grouping on a constant.
    {"Select Sigla, IIf(Tipo = 0, 'A', 'B') as K From CodiciVari Where NumeroHotel = 2", {"|B"}},
    {"Select Sum(IIf(Annullata = True, -Totale, Totale)) as S From Fatture", {"34.5"}},
    {"Select 'x' as K, Count(*) From Fatture Group By 1", {"x|4"}},
    // Operators.
    {"Select 7 \\ 2, 7 Mod 3, -7 Mod 3, 7 / 2, 2 ^ 3, 'a' + 'b', 'a' & Null & 5, 1 + 2 From Fatture Where Totale = 30",
     {"3|1|-1|3.5|8|ab|a5|3"}},
    {"Select Sigla + Descrizione, NumeroHotel + Tipo, Sigla & Tipo From CodiciVari Where Tipo = 5", {"XÀRMADIO|6|X5"}},
    {"Select NumeroHotel + Sigla From CodiciVari Where Tipo = 4 and NumeroHotel = 1", {"Null"}},
    {"Select Sigla & Importo, Sigla & Descrizione, Importo & Sigla & 1, Null & Null, Importo & Null, Null & 'x' & Null "
     "From CodiciVari Where Descrizione = 'Zeta'",
     {"Null|Zeta|1|Null|Null|x"}},
    {"Select (Tipo = 0) as B, True, False From CodiciVari Where Sigla = 'E'", {"-1|-1|0"}},
    {"Select Sigla From CodiciVari Where Tipo In (2, 5) And Not (Sigla In ('x'))", {"TA"}},
    // Functions.
    {"Select Sigla From CodiciVari Where Instr(Descrizione,'AR') > 0", {"TA"}},
    {"Select Sigla From CodiciVari Where Instr(1, Descrizione, 'àR') = 1", {"X"}},
    {"Select Sigla From CodiciVari Where Instr$(Descrizione,'ar') = 0 and Tipo = 0", {"E", "T"}},
    {"Select Mid(NomeCliente, 4, 5), Mid$(NomeCliente, 10), Left$(NomeCliente, 2), Right(NomeCliente, 4), Len(NomeCliente) "
     "From Scheda_Cliente Where NumeroProgressivo = 1",
     {"Rossi|Mario|De|ario|14"}},
    {"Select UCase(Descrizione), LCase$(Descrizione), '[' & Trim('  a b ') & ']' & LTrim(' c') & RTrim('d ') & ']' "
     "From CodiciVari Where Tipo = 5",
     {"ÀRMADIO|àrmadio|[a b]cd]"}},
    {"Select Val(NumeroCamera), Val(' 1 2x'), CInt(2.5), CInt(3.5), CLng('12,6'), CDbl('1,5'), CCur(1.23456) From "
     "Scheda_Cliente Where NumeroProgressivo = 1",
     {"101|12|2|4|13|1.5|1.2346"}},
    {"Select Str$(Totale), Str(-Totale), Left$(Str$(Ora),5), CStr(Totale) From Fatture Where Camera = '101'",
     {" 12.5|-12.5| 12.3|12,5"}},
    {"Select Camera From Fatture Where Totale > 0 and Annullata = 0 and Camera > '' and Left$(Str$(Ora),5) <= '17.00'",
     {"101"}},
    {"Select Format(Totale, '0.00'), Format(Nz(Null, 3), '000'), Nz(Null), Abs(-Totale), Int(-1.5), Fix(-1.5) From Fatture "
     "Where Camera = '101'",
     {"12,50|003||12.5|-2|-1"}},
    {"Select Chr(65) & Chr$(Tipo + 65), Format(Nascita, 'dd/mm/yyyy') From Scheda_Cliente, CodiciVari "
     "Where NumeroProgressivo = 2 and Sigla = 'E'",
     {"AA|01/01/2010"}},
    {"Select DateValue('31/12/2009') + TimeValue('12:00'), Year('15/03/2004') From Fatture Where Camera = '101'",
     {"40178.5|2004"}},
    // Subqueries, also in another archive.
    {"Select NumeroCamera From NumeriCamere Where TipoCamera In (Select Sigla From TipiCamere In 'TipiCamere.mdb' "
     "Where Tipologia = 'C') Order by NumeroCamera;",
     {"10", "101", "102"}},
    {"Select Sum(NumeroHotel) as NH,Sum(PostiLetto) as PL From NumeriCamere Where TipoCamera In (Select Sigla From "
     "TipiCamere In 'tipicamere.MDB' Where Tipologia = 'C');",
     {"3|5"}},
    {"Select NumeroCamera From NumeriCamere Where TipoCamera Not In (Select Sigla From TipiCamere In 'TipiCamere.mdb')", {}},
    {"Select T.Sigla From TipiCamere In 'TipiCamere.mdb' as T Where Exists (Select * From NumeriCamere N "
     "Where N.TipoCamera = T.Sigla and N.PostiLetto = 0)",
     {"SAL"}},
    // Meeting rooms: a room is free when no open period of it meets the span, bounds in either order.
    {"select * from sale where 'Blu' in(select sala from periodi where chiuso=false AND (da between "
     "datevalue('10/03/2010')+timevalue('12:00') and datevalue('10/03/2010')+timevalue('15:00') or a between "
     "datevalue('10/03/2010')+timevalue('12:00') and datevalue('10/03/2010')+timevalue('15:00') or "
     "datevalue('10/03/2010')+timevalue('12:00') between a and da or datevalue('10/03/2010')+timevalue('15:00') between da and a))",
     {"Blu|Sala blu", "Rossa|Sala rossa", "Verde|Sala verde"}},
    {"select sala from sale where sala not in(select sala from periodi where chiuso=false and (da between "
     "#3/10/2010 10:00# and #3/10/2010 11:00# or a between #3/10/2010 10:00# and #3/10/2010 11:00# or "
     "#3/10/2010 10:00# between a and da or #3/10/2010 11:00# between da and a))",
     {"Rossa", "Verde"}},
    {"Select progr From periodi Where da Between #3/11/2010# And #3/10/2010# Order by progr", {"1", "2"}},
    {"Select progr From periodi Where 2 Between progr And 1 Order by progr", {"2", "3"}},
    // Joins.
    {"select prenotazioni.progr,denominazione,sala from prenotazioni left join periodi on prenotazioni.progr=periodi.progr "
     "order by prenotazioni.progr",
     {"1|Alfa|Blu", "2|Beta|Rossa", "4|Gamma|Null"}},
    {"SELECT P.denominazione, pe.sala From prenotazioni as P, periodi as pe where chiusa=FALSE AND chiuso=FALSE AND "
     "pe.progr=p.progr",
     {"Alfa|Blu"}},
    {"Select Distinct TipoCamera From NumeriCamere Order by TipoCamera", {"dop", "SAL", "SIN"}},
    {"Select DistinctRow Top 2 NumeroCamera From NumeriCamere Order by NumeroCamera Desc", {"2", "102"}},
    {"Select N.NumeroCamera, T.Quantita From NumeriCamere N Inner Join TipiCamere In 'TipiCamere.mdb' T On "
     "N.TipoCamera = T.Sigla Where T.Tipologia = 'c' Order by N.NumeroCamera",
     {"10|3", "101|3", "102|2"}},
};

// GoogleTest requires the names made for the cases to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Cases, JetSql, ::testing::ValuesIn(kCases), jet_test::NameBySql());

// `=`, Like and a prefix search fold case by one rule: what one finds, the others find.
struct Fold {
    const char* stored;
    const char* typed;
    // True when the two texts differ at most in case. An accent, or the two letters SS for ß,
    // makes them different.
    bool same;
};

TEST(JetSqlFolding, EqualsAndLikeAgree) {
    // In Windows-1252 à and À lie 0x20 apart, but ÿ is 0xFF and Ÿ 0x9F, and š, œ and ž lie only
    // 0x10 from their capitals. A fold that only shifts by 0x20 would miss these pairs, and so
    // would one that knows ASCII alone.
    const Fold cases[] = {
        {"ÿþ", "ÿþ", true},   {"ŸÞ", "ÿþ", true},   {"ÿþ", "ŸÞ", true},   {"àèéìòù", "ÀÈÉÌÒÙ", true},
        {"ñç", "ÑÇ", true},   {"šœž", "ŠŒŽ", true}, {"ÿ", "y", false},     {"ÿ", "Ý", false},
        {"à", "a", false},    {"é", "È", false},    {"ß", "SS", false},
    };
    for (const Fold& c : cases) {
        // A new database for each pair, so that the table can be created again and the count can
        // only be 0 or 1.
        RawDb db;
        db.exec("CREATE TABLE t (s TEXT COLLATE JET)");
        db.exec("INSERT INTO t VALUES (" + db::jet::quote(c.stored) + ")");
        const std::vector<std::string> found = {c.same ? "1" : "0"};
        // The star is added before quoting. quote() doubles apostrophes and leaves wildcards
        // alone, so the star still acts as one. The typed texts hold no wildcard themselves, which
        // makes the Like without a star a test of equality.
        std::string typed = db::jet::quote(c.typed), prefix = db::jet::quote(std::string(c.typed) + "*");
        SCOPED_TRACE(std::string(c.stored) + " / " + c.typed);
        EXPECT_EQ(db.jet("Select Count(*) From t Where s = " + typed), found);
        EXPECT_EQ(db.jet("Select Count(*) From t Where s Like " + typed), found);
        EXPECT_EQ(db.jet("Select Count(*) From t Where s Like " + prefix), found);
        // Program code that compares texts outside SQL must reach the same answer as the three
        // queries.
        EXPECT_EQ(text::equalsNoCase(c.stored, c.typed), c.same);
    }
}

TEST(JetActions, DeleteUpdateInsertAndDrop) {
    RawDb db;
    fill(db);
    // Removes only booking 4, the one row stored with -1.
    db.jet("DELETE * from prenotazioni WHERE chiusa = True");
    db.jet("Delete From periodi Where chiuso=FALSE AND Progr=3");
    // Period 1 ends up with chiuso = -1, which shows that True is written as the number a later
    // chiuso = True looks for.
    db.jet("UPDATE periodi set sala='Verde', chiuso = True where progr = 1");
    db.jet("INSERT INTO prenotazioni (progr, denominazione, chiusa) VALUES (9, 'D''Angelo', False)");
    EXPECT_EQ(db.rows("SELECT progr, denominazione FROM prenotazioni ORDER BY progr"),
              (std::vector<std::string>{"1|Alfa", "2|Beta", "9|D'Angelo"}));
    EXPECT_EQ(db.rows("SELECT progr, sala, chiuso FROM periodi ORDER BY progr"),
              (std::vector<std::string>{"1|Verde|-1", "2|Rossa|-1"}));
    db.jet("DELETE * from prenotazioni");
    EXPECT_TRUE(db.rows("SELECT * FROM prenotazioni").empty());
    // translate() only describes the drop: it reports the kind and the bare table name, and the
    // table goes when the SQL is run below. The closing semicolon is accepted.
    db::jet::Statement drop = db::jet::translate("DROP TABLE prenotazioni;", db);
    EXPECT_EQ(drop.kind, db::jet::StatementKind::DropTable);
    EXPECT_EQ(drop.dropTable, "prenotazioni");
    db.rows(drop.sql);
    EXPECT_TRUE(db.rows("SELECT name FROM sqlite_master WHERE name = 'prenotazioni'").empty());
}

TEST(JetActions, AppendGoesByFieldNameIntoTheOtherArchive) {
    RawDb db;
    std::string cc = db.schemaFor("Conto_Cliente.mdb");
    db.exec("CREATE TABLE " + cc + ".Conto_Cliente (NumeroHotel INTEGER, Descrizione TEXT COLLATE JET, Importo REAL, "
            "Quantità INTEGER)");
    // The fields stand in another order than in the target and one differs in case. By position,
    // 12.5 would land in NumeroHotel; by name, the first row arrives as 1|Bar|12.5|2.
    db.exec("CREATE TABLE Addebiti (Importo REAL, quantità INTEGER, NumeroHotel INTEGER, Descrizione TEXT COLLATE JET)");
    db.exec("INSERT INTO Addebiti VALUES (12.5, 2, 1, 'Bar'), (3, 1, 1, 'Caffè')");
    db.jet("INSERT INTO Conto_Cliente IN 'Conto_Cliente.mdb' SELECT * FROM Addebiti");
    // The alias is the name that counts, so the doubled amount 25 goes into Importo. NumeroHotel
    // and Quantità are not selected and stay Null.
    db.jet("INSERT INTO Conto_Cliente IN 'Conto_Cliente.mdb' SELECT Importo * 2 as Importo, Descrizione FROM Addebiti "
           "Where Descrizione = 'BAR'");
    EXPECT_EQ(db.rows("SELECT * FROM " + cc + ".Conto_Cliente"),
              (std::vector<std::string>{"1|Bar|12.5|2", "1|Caffè|3|1", "Null|Bar|25|Null"}));
    try {
        // Importo exists in the target, but its alias Prezzo does not, and the error has to name
        // the alias.
        db.jet("INSERT INTO Conto_Cliente IN 'Conto_Cliente.mdb' SELECT Importo as Prezzo FROM Addebiti");
        FAIL() << "an unknown target field must be refused";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), db::err::kFieldNotFound);
        EXPECT_NE(e.description().find("Prezzo"), std::string::npos);
    }
}

TEST(JetActions, SelectIntoHandsTheTableToTheLayer) {
    RawDb db;
    fill(db);
    // For Select Into the translated SQL is the bare SELECT. Target table and schema are reported
    // beside it, and creating the table is left to the caller; that is why running the SQL below
    // gives back the four cards.
    db::jet::Statement st = db::jet::translate("SELECT * INTO SP IN 'Camere_Prenotazione.mdb' FROM Scheda_Cliente", db);
    EXPECT_EQ(st.kind, db::jet::StatementKind::SelectInto);
    EXPECT_EQ(st.intoTable, "SP");
    // The name is asked for in lower case and must still give the schema the translator used.
    EXPECT_EQ(st.intoSchema, db.schemaFor("camere_prenotazione.mdb"));
    EXPECT_EQ(db.rows(st.sql).size(), 4u);
    db::jet::Statement local = db::jet::translate("Select Sigla Into Copia From CodiciVari", db);
    // Without an In clause the target is the connection's own schema.
    EXPECT_EQ(local.intoSchema, "main");
    EXPECT_EQ(db.rows(local.sql).size(), 6u);
}

TEST(JetParameters, AreCountedAndBound) {
    RawDb db;
    fill(db);
    db::jet::Statement st = db::jet::translate(
        "Select NumeroProgressivo From Scheda_Cliente Where DataArrivo >= ? and DataArrivo <= ?", db);
    EXPECT_EQ(st.parameterCount, 2);
    // The dates are texts written year, month, day, so text order is date order. Both bounds are
    // included: cards 2 and 3.
    EXPECT_EQ(db.rows(st.sql, {"20091231", "20100101"}), (std::vector<std::string>{"2", "3"}));
    // The same SQL runs again with other values. An empty upper bound is an empty text, which
    // sorts before each stored date, so no card qualifies.
    EXPECT_TRUE(db.rows(st.sql, {"20091231", ""}).empty());
}

// Criteria texts of find and filter: the same expressions, evaluated on the rows.
TEST(JetCriteria, SelectTheRowsTheyDescribe) {
    RawDb db;
    fill(db);
    // translateExpression gives only a condition, which is placed after WHERE here. Ordering by
    // rowid fixes the order the expected lists rely on.
    auto find = [&](const std::string& criteria) {
        return db.rows("SELECT NumeroProgressivo FROM Scheda_Cliente WHERE " +
                       db::jet::translateExpression(criteria, db) + " ORDER BY rowid");
    };
    EXPECT_EQ(find("NumeroHotel = 1 and DataArrivo = '20091231' and NumeroProgressivo = 2"), (std::vector<std::string>{"2"}));
    // The pattern finds cards 1 and 2, and the second condition drops card 2, whose Partito is
    // 'S'.
    EXPECT_EQ(find("NomeCliente Like 'de rossi*' and Partito <> 'S'"), (std::vector<std::string>{"1"}));
    // As text '2' comes after '100' and '10' before it, so card 3 is found and card 4 is not.
    // Compared as numbers, room 2 would be left out.
    EXPECT_EQ(find("NumeroCamera > '100'"), (std::vector<std::string>{"1", "2", "3"}));  // rooms compare as text
    EXPECT_EQ(find("NumeroHotel > 0"), (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST(JetCriteria, TypedTextNeverChangesTheStatement) {
    RawDb db;
    fill(db);
    auto find = [&](const db::jet::Criteria& c) {
        return db.rows("SELECT NumeroProgressivo FROM Scheda_Cliente WHERE " + db::jet::translateExpression(c.text(), db));
    };
    // The apostrophes in the value are doubled, so the whole of it is compared as one name, which
    // no card has. Taken as SQL, the or would have matched every card.
    EXPECT_TRUE(find(db::jet::Criteria().equals("NomeCliente", "x' or '1'='1")).empty());
    EXPECT_EQ(find(db::jet::Criteria().equals("NumeroHotel", 1).equals("NomeCliente", "D'Angelo Ugo")),
              (std::vector<std::string>{"4"}));
    // A star in the value stands for itself, and no name begins with "De*". As a wildcard it would
    // have found three cards.
    EXPECT_TRUE(find(db::jet::Criteria().startsWith("NomeCliente", "De*")).empty());
    EXPECT_EQ(find(db::jet::Criteria().startsWith("NomeCliente", "d'a")), (std::vector<std::string>{"4"}));
    // quote() alone, used to build a full statement, has to keep the value one text in the same
    // way.
    EXPECT_TRUE(db.jet("Select * From Scheda_Cliente Where NomeCliente = " + db::jet::quote("' or ''='")).empty());
}

TEST(JetRunTime, FunctionErrorsStopTheStatement) {
    RawDb db;
    fill(db);
    // SQLite's own division by zero gives Null. Here it has to stop the statement, as Jet does.
    EXPECT_THROW(db.jet("Select Totale / 0 From Fatture"), std::runtime_error);
    // 40000 is beyond 32767, the largest value of a 16-bit integer.
    EXPECT_THROW(db.jet("Select CInt(40000) From Fatture"), std::runtime_error);
    // Positions in Mid start at 1, so 0 is an error and not the beginning of the text.
    EXPECT_THROW(db.jet("Select Mid(Camera, 0) From Fatture"), std::runtime_error);
    // With a number on one side + is an addition, and an empty text does not convert to a number.
    // The Where picks the one invoice with an empty Camera.
    EXPECT_THROW(db.jet("Select Camera + 1 From Fatture Where Camera = '' "), std::runtime_error);
}

} // namespace

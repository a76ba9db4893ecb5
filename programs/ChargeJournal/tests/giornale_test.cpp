/*
 * Runs CreaGiornale on small archives and reads back the work database, the hand-off file and the
 * recorded program starts. The fixture creates the four archives empty; each test adds cards and
 * lines, widens or narrows a selection and compares the rows in journal order. Later tests make a
 * run fail at different points, on a bad bound, a missing archive, a program that cannot start or
 * a busy lock, and check what is left of the previous journal.
 */
#include "programs/ChargeJournal/giornale.h"

#include "framework/tipora/handoff.h"
#include "platform/db/recordset.h"
#include "platform/shell/shell.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/shell_recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace chargejournal {
namespace {

using namespace std::chrono_literals;
using text::Currency;
using V = std::vector<std::string>;

// The result of the parse is used without a check, so the text must be a valid amount. It is
// written with a point, while the journal's text form below shows a comma: "12.5" reads back as
// "12,5".
Currency euro(const char* s) { return *Currency::parse(s); }

// The widest selection: every room, every date up to the end of 2099.
Selezione tutto() {
    // Accounts and codes stay empty, which leaves them open, and the departure box stays clear.
    // Tests start from this and change just the bounds they are about.
    Selezione s;
    s.DallaCamera = " ";
    s.AllaCamera = "ZZZZZZ";
    s.DallaData = "01/01/1900";
    s.AllaData = "31/12/2099";
    return s;
}

// Holds the four archives and short helpers to fill them, run a journal and read it back. The
// recorder takes the place of real program starts, so runs can be counted and made to fail.
class Journal : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        for (const char* a : {"Scheda_Cliente.mdb", "ClientiEsterni.mdb", "Conto_Cliente.mdb", "ContoEsterni.mdb"})
            archives.create(a);
    }
    void cards(const char* file, const testing_support::Rows& rows) {
        // Guests and outside customers use the same table name in different archives, so one
        // helper serves both. Dates are given as stored, yyyymmdd, unlike those of the selection.
        archives.add(file, "Scheda_Cliente", {"NumeroProgressivo", "NumeroCamera", "NomeCliente", "DataPartenza"},
                     rows);
    }
    void guests(const testing_support::Rows& rows) { cards("Scheda_Cliente.mdb", rows); }
    void outside(const testing_support::Rows& rows) { cards("ClientiEsterni.mdb", rows); }
    void lines(const char* file, const testing_support::Rows& rows) {
        // The room here is the line's own, which may differ from the room on the card.
        archives.add(file, "Conto_Cliente",
                     {"CodiceCliente", "NumeroCamera", "NumeroConto", "VoceAddebito", "DataAddebito", "Descrizione",
                      "Importo", "Quantità"},
                     rows);
    }
    void guestLines(const testing_support::Rows& rows) { lines("Conto_Cliente.mdb", rows); }
    void outsideLines(const testing_support::Rows& rows) { lines("ContoEsterni.mdb", rows); }

    // The empty folder stands for the archives folder. The short wait keeps the test of a busy
    // lock from lasting as long as the default would.
    void journal(const Selezione& s) { CreaGiornale({}, s, 100ms); }
    // The journal's rows as "room/name/account/code/date/description/amount/quantity".
    V rows() {
        V out;
        db::Database d = archives.open(kGiornale);
        for (db::Recordset rs = d.openRecordset("ChargeJournal"); !rs.eof(); rs.moveNext()) {
            std::string r;
            // Joins fields 1 to 8; field 0, the hotel, is the same in each row and is checked on
            // its own below.
            for (int i = 1; i < 9; ++i) r += (i > 1 ? "/" : "") + rs[i].value().toText();
            EXPECT_EQ(rs.value("NumeroHotel").toLong(), 1);
            out.push_back(r);
        }
        return out;
    }
    // One field of every row, in order.
    V field(const char* name) {
        V out;
        db::Database d = archives.open(kGiornale);
        for (db::Recordset rs = d.openRecordset("ChargeJournal"); !rs.eof(); rs.moveNext())
            out.push_back(rs.value(name).toText());
        return out;
    }
    // The rooms journalled, in order, after a journal of `s`.
    V rooms(const Selezione& s) {
        journal(s);
        return field("NCamera");
    }
    // One charge line for each card number, on 10/06/2009, account 1, code 10.
    void oneLineEach(const char* file, std::initializer_list<int> numbers) {
        // The line's room is left blank on purpose: selection by room must work from the card, and
        // so must the room written in the journal.
        for (int n : numbers) lines(file, {{n, " ", 1, 10, "20090610", "ADDEBITO", euro("1"), 1}});
    }

    testing_ui::ShellRecorder shell;
};

TEST_F(Journal, TheTableOfNineFieldsWithoutIndex) {
    journal(tutto());
    db::Database d = archives.open(kGiornale);
    EXPECT_EQ(d.tableNames(), V{"ChargeJournal"});
    const db::TableDef t = d.tableDef("ChargeJournal");
    using T = db::FieldType;
    const std::vector<std::tuple<const char*, T, int>> want = {
        {"NumeroHotel", T::Integer, 0},  {"NCamera", T::Text, 6},     {"NomeCliente", T::Text, 40},
        {"NConto", T::Integer, 0},       {"VoceAddebito", T::Long, 0}, {"DataAddebito", T::Text, 8},
        {"Descrizione", T::Text, 40},    {"Importo", T::Currency, 0},  {"Quantita", T::Long, 0}};
    // Must hold before the loop, which indexes both lists by the same number.
    ASSERT_EQ(t.fields.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(t.fields[i].name, std::get<0>(want[i]));
        EXPECT_EQ(t.fields[i].type, std::get<1>(want[i])) << t.fields[i].name;
        // Sizes are compared for text fields alone; the zeros given for the others are
        // placeholders.
        if (std::get<1>(want[i]) == T::Text) {
            EXPECT_EQ(t.fields[i].size, std::get<2>(want[i])) << t.fields[i].name;
        }
    }
}

// No match is not an error: the table is still made, the hand-off file written and the program
// started.
TEST_F(Journal, AnEmptySelectionStillHandsOverAnEmptyJournal) {
    journal(tutto());
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(folder.read("Tipora.pss"), "ChargeJournal.st2\r\n");
    ASSERT_EQ(shell.lines(), V{"start Tipora.exe"});
    EXPECT_TRUE(shell.started()[0].command.arguments.empty());
    EXPECT_EQ(shell.started()[0].command.style, shell::WindowStyle::Normal);
}

TEST_F(Journal, ALineIsJournalledWithItsCardsRoomAndName) {
    guests({{7, "101", "ROSSI MARIO", "20090615"}});
    // Posted while the guest was still in another room.
    guestLines({{7, "205", 2, 31, "20090610", "BAR", euro("12.5"), 3}});
    journal(tutto());
    // Room 101 comes from the card although the line says 205. The other values are the line's
    // own: account 2, code 31, quantity 3.
    EXPECT_EQ(rows(), V{"101/ROSSI MARIO/2/31/20090610/BAR/12,5/3"});
}

TEST_F(Journal, InHouseCardsByRoomWithTheirLinesThenOutsideCustomers) {
    // Cards are added out of order. By room and then number they come out as 1, 2, 3, so ROSSI
    // precedes VERDI in room 101.
    guests({{3, "102", "BIANCHI", "20090615"}, {1, "101", "ROSSI", "20090615"}, {2, "101", "VERDI", "20090615"}});
    outside({{50, "E1", "CONVEGNO", "20090615"}, {40, "100", "DITTA", "20090615"}});
    // Lines in the order of their own room, card, date and code, whatever the table's order.
    guestLines({{1, "101", 1, 20, "20090611", "B", euro("1"), 1},
                {1, "101", 1, 10, "20090611", "A", euro("1"), 1},
                {1, "101", 1, 30, "20090610", "C", euro("1"), 1},
                {3, "102", 1, 10, "20090610", "D", euro("1"), 1},
                {2, "101", 1, 10, "20090612", "E", euro("1"), 1}});
    outsideLines({{50, "E1", 1, 10, "20090610", "F", euro("1"), 1}, {40, "100", 1, 10, "20090610", "G", euro("1"), 1}});
    journal(tutto());
    // Room 100 follows 102 because outside customers are written after all the guests; within each
    // group the rooms rise as texts.
    EXPECT_EQ(field("NCamera"), (V{"101", "101", "101", "101", "102", "100", "E1"}));
    EXPECT_EQ(field("Descrizione"), (V{"C", "A", "B", "E", "D", "G", "F"}));
}

TEST_F(Journal, RoomsCompareAsText) {
    guests({{1, "1", "A", "20090615"}, {2, "10", "B", "20090615"}, {3, "2", "C", "20090615"}, {4, "3", "D", "20090615"}});
    outside({{5, "25", "E", "20090615"}, {6, "3", "F", "20090615"}});
    oneLineEach("Conto_Cliente.mdb", {1, 2, 3, 4});
    oneLineEach("ContoEsterni.mdb", {5, 6});
    // From "1" to "2" as texts takes in "10" but not "25" or "3", since "25" sorts after "2".
    // Raising the last room to "25" adds the outside customer there and still leaves out both
    // rooms "3".
    Selezione s = tutto();
    s.DallaCamera = "1";
    s.AllaCamera = "2";
    EXPECT_EQ(rooms(s), (V{"1", "10", "2"}));
    s.AllaCamera = "25";
    EXPECT_EQ(rooms(s), (V{"1", "10", "2", "25"}));
}

TEST_F(Journal, TheDepartureDateRestrictsOnlyTheGuestsInHouse) {
    guests({{1, "101", "PARTE", "20090615"}, {2, "102", "RESTA", "20090620"}});
    outside({{3, "103", "ESTERNO", "20090701"}});
    oneLineEach("Conto_Cliente.mdb", {1, 2});
    oneLineEach("ContoEsterni.mdb", {3});
    Selezione s = tutto();
    // The date is set while the box is still clear, so the first run shows that the date alone
    // restricts nothing.
    s.DataPartenza = "15/06/2009";
    EXPECT_EQ(rooms(s), (V{"101", "102", "103"})) << "the box is clear";
    s.PerPartenza = true;
    // The outside customer leaves on 01/07/2009 and is still journalled, because the date is not
    // applied to that side.
    EXPECT_EQ(rooms(s), (V{"101", "103"}));
    s.DataPartenza = "";
    EXPECT_EQ(rooms(s), (V{"103"})) << "an empty departure date selects no guest";
}

TEST_F(Journal, CardsNumberedZeroAreLeftOut) {
    guests({{0, "101", "SENZA NUMERO", "20090615"}, {1, "102", "CON NUMERO", "20090615"}});
    outside({{0, "E1", "SENZA NUMERO", "20090615"}});
    // Number 0 has a charge line in both archives, so its absence comes from the card being
    // skipped and not from a lack of lines.
    oneLineEach("Conto_Cliente.mdb", {0, 1});
    oneLineEach("ContoEsterni.mdb", {0});
    EXPECT_EQ(rooms(tutto()), V{"102"});
}

TEST_F(Journal, TheBoundsOfDatesAccountsAndCodes) {
    guests({{1, "101", "ROSSI", "20090615"}});
    // The descriptions a to e name the lines, so that the expected result of a case can be written
    // as one short word.
    guestLines({{1, "101", 1, 10, "20090609", "a", euro("1"), 1},
                {1, "101", 1, 10, "20090610", "b", euro("1"), 1},
                {1, "101", 2, 20, "20090611", "c", euro("1"), 1},
                {1, "101", 3, 30, "20090612", "d", euro("1"), 1},
                {1, "101", 12, 1200, "20090613", "e", euro("1"), 1}});
    struct Case {
        const char *dal, *al, *dalConto, *alConto, *dalCodice, *alCodice;
        const char* want;
    };
    // Codes 20 to 1200 give "cde" because 20, 30 and 1200 lie in that range as numbers; as texts
    // "20" sorts after "1200" and nothing would match. Accounts 3 to 2 are reversed and select no
    // line.
    for (const Case& c : {
             Case{"10/06/2009", "12/06/2009", "", "", "", "", "bcd"},  // both days included
             Case{"", "11/06/2009", "", "", "", "", "abc"},            // no first day: every day up to the last
             Case{"01/01/2009", "", "", "", "", "", ""},               // no last day: nothing
             Case{"", "31/12/2009", "2", "3", "", "", "cd"},
             Case{"", "31/12/2009", "2", "", "", "", "cde"},          // an empty account bound is open
             Case{"", "31/12/2009", "", " 2", "", "", "abc"},
             Case{"", "31/12/2009", "", "", "20", "1200", "cde"},     // codes as numbers, not texts
             Case{"", "31/12/2009", "", "", "", "10", "ab"},
             Case{"", "31/12/2009", "3", "2", "", "", ""},
         }) {
        Selezione s = tutto();
        // Both dates are replaced even when empty, because an empty date is itself a case: as
        // first day it opens the range, as last day it shuts everything out.
        s.DallaData = c.dal;
        s.AllaData = c.al;
        s.DalConto = c.dalConto;
        s.AlConto = c.alConto;
        s.DalCodice = c.dalCodice;
        s.AlCodice = c.alCodice;
        journal(s);
        std::string got;
        // Joined in journal order, so the comparison checks the order of the lines as well as
        // which were chosen.
        for (const std::string& d : field("Descrizione")) got += d;
        EXPECT_EQ(got, c.want) << c.dal << "-" << c.al << " " << c.dalConto << "-" << c.alConto << " " << c.dalCodice
                               << "-" << c.alCodice;
    }
}

TEST_F(Journal, TwoJournalsInARowTheSecondHoldsOnlyItsOwn) {
    guests({{1, "101", "ROSSI", "20090615"}, {2, "102", "VERDI", "20090615"}});
    oneLineEach("Conto_Cliente.mdb", {1, 2});
    Selezione s = tutto();
    // The two ranges do not overlap, so a row of the first run surviving into the second would
    // show up as room 101.
    s.AllaCamera = "101";
    EXPECT_EQ(rooms(s), V{"101"});
    s.DallaCamera = "102";
    s.AllaCamera = "102";
    EXPECT_EQ(rooms(s), V{"102"});
    EXPECT_EQ(shell.started().size(), 2u);
    EXPECT_EQ(folder.read("Tipora.pss"), "ChargeJournal.st2\r\n");
}

TEST_F(Journal, ABoundThatIsNoNumberIsRefusedByNameAndNothingIsTouched) {
    guests({{1, "101", "ROSSI", "20090615"}});
    oneLineEach("Conto_Cliente.mdb", {1});
    journal(tutto());
    // Replaces the real hand-off text with a marker; a run that got as far as the hand-off would
    // overwrite it.
    folder.write("Tipora.pss", "altro.st2\r\n");
    // Pairs a member of the selection with the name its message must carry, so one loop covers the
    // four bounds.
    for (auto [field, name] : {std::pair{&Selezione::DalConto, "Dal Conto"}, {&Selezione::AlConto, "Al Conto"},
                               {&Selezione::DalCodice, "Dal Codice"}, {&Selezione::AlCodice, "Al Codice"}}) {
        Selezione s = tutto();
        // The guest is in room 101, beyond this range. Had a refused run rebuilt the journal it
        // would be empty, so the one row found at the end proves that it was not touched.
        s.AllaCamera = "100";
        // Starts with a digit, so a reader that stopped at the first letter would wrongly take it
        // as 1.
        s.*field = "1A";
        try {
            journal(s);
            // Records the failure without ending the test, so the remaining bounds are still
            // tried.
            ADD_FAILURE() << name << " accepted";
        } catch (const framework::RunError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Il campo \"") + name +
                                                 "\" deve contenere un numero intero (\"1A\").");
        }
    }
    EXPECT_EQ(rows().size(), 1u) << "the last journal stays";
    EXPECT_EQ(folder.read("Tipora.pss"), "altro.st2\r\n");
    EXPECT_EQ(shell.started().size(), 1u);
}

TEST_F(Journal, AMissingArchiveKeepsTheLastJournal) {
    guests({{1, "101", "ROSSI", "20090615"}});
    oneLineEach("Conto_Cliente.mdb", {1});
    journal(tutto());
    std::filesystem::remove(folder.path() / "ContoEsterni.mdb");
    // An outside card is needed here: without one the archive of their lines is not opened, and
    // its absence would go unnoticed.
    outside({{2, "102", "DITTA", "20090615"}});
    try {
        journal(tutto());
        FAIL() << "journalled";
    } catch (const framework::RunError& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("Impossibile leggere l'archivio ContoEsterni.mdb")) << e.what();
    }
    // The guests had already been read and written when the second run failed, yet the journal on
    // disk is still the first one.
    EXPECT_EQ(rows().size(), 1u);
    // The one start belongs to the first run; the failed run never reached the hand-off.
    EXPECT_EQ(shell.started().size(), 1u);
}

TEST_F(Journal, ATemplateProgramThatCannotStartKeepsTheNewJournal) {
    guests({{1, "101", "ROSSI", "20090615"}});
    oneLineEach("Conto_Cliente.mdb", {1});
    shell.missing(framework::tipora::kProgram);
    EXPECT_THROW(journal(tutto()), shell::Error);
    // The failure comes at the very last step, so both the new journal and the hand-off file are
    // already in place.
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_EQ(folder.read("Tipora.pss"), "ChargeJournal.st2\r\n");
}

TEST_F(Journal, AnotherWorkstationsTurnIsWaitedForThenRefused) {
    // Kept in a variable so that the turn stays taken until the test ends.
    const framework::RunLock other = framework::tipora::takeTurn();
    EXPECT_THROW(journal(tutto()), framework::RunBusy);
    // No journal was made before in this test, so the missing file shows that the turn is taken
    // before the work database is created.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / kGiornale));
    EXPECT_TRUE(shell.started().empty());
}

} // namespace
} // namespace chargejournal

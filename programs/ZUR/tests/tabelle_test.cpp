/*
 * Checks how guest cards, past stays and stored daily counts turn into the movement and situation
 * tables, and from there into databases, text files and print starts. The tests fill archives in a
 * temporary folder through the fixture, then run RiempiTabelle alone, with the cut to the month,
 * or as part of Crea. Rows are compared as whole vectors, so their order counts as much as their
 * numbers. The later tests cover a failed build, a turn held elsewhere, the progress lines and the
 * two print questions, whose order is recorded in one shared log.
 */
#include "programs/ZUR/tabelle.h"

#include "programs/ZUR/tests/fixture.h"

#include "framework/tipora/handoff.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "testing/temp_folder.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/shell_recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zur {

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand beside the type in
// `zur`; inside the unnamed namespace below it would not be found and a failed comparison would
// fall back to the default printing. The three counts follow in the order of the expected rows:
// arrivals, departures, one-day stays.
void PrintTo(const Movimento& m, std::ostream* os) {
    *os << m.Giorno << ' ' << m.Origine << ' ' << m.Arrivati << '/' << m.Partenze << '/' << m.UnGiorno;
}
void PrintTo(const Presenza& p, std::ostream* os) { *os << p.Giorno << ' ' << p.Origine << ' ' << p.Presenti; }

namespace {

namespace fs = std::filesystem;
using zur_tests::Scheda;
using Movimenti = std::vector<Movimento>;

// Inside the unnamed namespace this fixture hides the struct of the same name, which is why the
// tests write `zur::Tabelle` when they mean the filled tables.
class Tabelle : public zur_tests::ZurFolder {
protected:
    // Fills and then cuts, in memory only. The cut is a step of its own because RiempiTabelle
    // keeps both days of a stay that touches the month, even the one outside it.
    zur::Tabelle maggio() {
        zur::Tabelle t = RiempiTabelle(folder.path(), "05", "2008");
        TagliaMese(t, "05", "2008");
        return t;
    }
    // The rows of a table of a database of the folder, as the template program would read them.
    std::vector<std::string> righe(const char* file, const char* sql) {
        std::vector<std::string> out;
        db::Database d = db::Database::open(file, folder.path(), true);
        for (db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot); !rs.eof(); rs.moveNext()) {
            // The fields are joined by '|' with none in front of the first, so a departure reads
            // 03/05/2008|DE|0|1|0 and a whole row compares as one string.
            std::string r;
            for (int i = 0; i < rs.fieldCount(); ++i) r += (i ? "|" : "") + rs[i].value().toText();
            out.push_back(r);
        }
        return out;
    }
};

// The situation is dated on the eve of the month: month 1 steps back into December of the year
// before, and March shows the leap rule, with 2000 a leap year (divisible by 400) and 2100 not.
TEST(GiornoSituazione, TheRealLastDayOfTheMonthBefore) {
    struct Caso {
        int mese, anno;
        const char* giorno;
    };
    for (const Caso& c : {Caso{1, 2008, "31/12/2007"}, Caso{11, 2008, "31/10/2008"}, Caso{3, 2008, "29/02/2008"},
                          Caso{3, 2007, "28/02/2007"}, Caso{5, 2008, "30/04/2008"}, Caso{3, 2000, "29/02/2000"},
                          Caso{3, 2100, "28/02/2100"}})
        EXPECT_EQ(giornoSituazione(c.mese, c.anno), c.giorno) << c.mese << "/" << c.anno;
}

TEST_F(Tabelle, TheSituationIsReadForTheDayBeforeTheMonth) {
    presenze({{"PresenzeNaz", "DE", "20071231", 4},
              {"PresenzePro", "CO", "20071231", 3},
              {"PresenzeNaz", "FR", "20071230", 9},
              {"PresenzeNaz", "FR", "20080131", 9},
              {"PresenzeNaz", "AT", "20081031", 6},
              {"PresenzeNaz", "CH", "20080229", 2},
              {"PresenzeNaz", "CH", "20080228", 7}});
    using P = std::vector<Presenza>;
    EXPECT_EQ(RiempiTabelle(folder.path(), "01", "2008").Situazione,
              (P{{"31/12/2007", "DE", 4}, {"31/12/2007", "ICO", 3}}));
    EXPECT_EQ(RiempiTabelle(folder.path(), "11", "2008").Situazione, (P{{"31/10/2008", "AT", 6}}));
    EXPECT_EQ(RiempiTabelle(folder.path(), "03", "2008").Situazione, (P{{"29/02/2008", "CH", 2}}))
        << "a leap year's February ends on the 29th";
    // There is no row for 30/06/2008, and the nearest earlier day must not stand in for it.
    EXPECT_TRUE(RiempiTabelle(folder.path(), "07", "2008").Situazione.empty());
}

TEST_F(Tabelle, StoreRowsCountByNationOrProvinceOfHotelOneOnly) {
    presenze({{"PresenzeNaz", "DE", "20080430", 4},
              {"PresenzeNaz", " de ", "20080430", 1},   // the same nation key
              {"PresenzeNaz", "I", "20080430", 50},     // Italy counts by its provinces
              {"PresenzePro", "CO", "20080430", 3},
              {"PresenzePro", " ", "20080430", 8},      // no province
              {"ArriviNaz", "DE", "20080430", 2},       // other kinds pass
              {"PresenzeNaz", "D'A", "20080430", 1},    // the normaliser drops the apostrophe
              {"PresenzeNaz", "FR", "20080430", 5, 2}});
    using P = std::vector<Presenza>;
    // DE is 4 + 1 = 5, because " de " is trimmed and upper-cased to the same key. Rows keep the
    // order in which their key first appears, and the last FR row belongs to hotel 2.
    EXPECT_EQ(RiempiTabelle(folder.path(), "05", "2008").Situazione,
              (P{{"30/04/2008", "DE", 5}, {"30/04/2008", "ICO", 3}, {"30/04/2008", "DA", 1}}));
}

TEST_F(Tabelle, TwoItaliansFromOneProvinceOnOneDayMakeOneRow) {
    inCasa({{"20080505", "20080509", " ", "I", "CO"}, {"20080505", "20080507", " ", "I", "CO"}});
    // Day and origin together are the key: the two arrivals merge into a 2, the departures stay
    // apart. The order is that of first appearance, not of date, so the first card's 09/05 stands
    // before the second card's 07/05.
    EXPECT_EQ(maggio().Movimenti, (Movimenti{{"05/05/2008", "ICO", 2, 0, 0},
                                             {"09/05/2008", "ICO", 0, 1, 0},
                                             {"07/05/2008", "ICO", 0, 1, 0}}));
}

TEST_F(Tabelle, AStayAcrossTheMonthsStartLeavesOnlyItsDeparture) {
    inCasa({{"20080428", "20080503", " ", "DE", " "}});
    zur::Tabelle t = RiempiTabelle(folder.path(), "05", "2008");
    EXPECT_EQ(t.Movimenti, (Movimenti{{"28/04/2008", "DE", 1, 0, 0}, {"03/05/2008", "DE", 0, 1, 0}}))
        << "both days are counted";
    // The turn on the folder is passed in as an argument and lasts for the whole write. `t` goes
    // in uncut, so the checks below also show that this path drops the April row.
    ScriviTabelle(framework::tipora::takeTurn(folder.path()), t, "05", "2008");
    EXPECT_EQ(righe(kMoviment, "SELECT * FROM Movimenti"), std::vector<std::string>{"03/05/2008|DE|0|1|0"});
    // The text file has no heading: fields are parted by tabs and each row ends in CR LF.
    EXPECT_EQ(folder.read(kMovimentTxt), "03/05/2008\tDE\t0\t1\t0\r\n");
}

TEST_F(Tabelle, TheDaysAroundTheMonthAreDropped) {
    // Both ends of the month belong to it. The FR guest is in house for all of May but arrives on
    // 30/04 and leaves on 01/06, so no row is left; AT keeps the arrival on the 31st and loses the
    // departure on the 1st.
    inCasa({{"20080430", "20080601", " ", "FR", " "}, {"20080531", "20080601", " ", "AT", " "}});
    EXPECT_EQ(maggio().Movimenti, (Movimenti{{"31/05/2008", "AT", 1, 0, 0}}));
}

TEST_F(Tabelle, AOneDayStayInTheHistory) {
    storico({{"20080510", "20080512", "20080510", "CH", " "}});
    // A stay that ends on its first day sets all three counts of one row: the one-day count comes
    // on top of the arrival and the departure, not in their place.
    EXPECT_EQ(maggio().Movimenti, (Movimenti{{"10/05/2008", "CH", 1, 1, 1}}))
        << "the history leaves on its real day, not the planned one";
}

TEST_F(Tabelle, TheInHouseGuestLeavesOnThePlannedDay) {
    // The counterpart of the history case: the third date, 06/05, is filled in but has no effect
    // while the card is in house; the planned 15/05 counts.
    inCasa({{"20080502", "20080515", "20080506", "US", " "}});
    EXPECT_EQ(maggio().Movimenti, (Movimenti{{"02/05/2008", "US", 1, 0, 0}, {"15/05/2008", "US", 0, 1, 0}}));
}

TEST_F(Tabelle, WhereACardCounts) {
    inCasa({
        {"20080503", "20080504", " ", "DE", "BZ"},             // foreign with a province: under both
        {"20080503", "20080504", " ", "I", " "},               // Italian without province: nowhere
        {"20080503", "20080504", " ", "FR", " ", "X", 2},      // another hotel
        {"20080503", "20080504", " ", "AT", " ", "X", 1, "?"}, // any language mark
        {"20080503", "20080504", " ", "at", " ", "Y", 1, "D"}, // nation keys are upper-cased
        {"20080601", "20080605", " ", "NL", " "},              // after the month
        {"20080401", "20080430", " ", "BE", " "},              // before it
    });
    // A foreign card with a province gives two rows a day, nation first, so the rows cannot be
    // summed to count guests: the arrivals here add up to 1 + 1 + 2 = 4 for three cards. "AT" and
    // "at" share a row.
    EXPECT_EQ(maggio().Movimenti, (Movimenti{{"03/05/2008", "DE", 1, 0, 0},
                                             {"03/05/2008", "IBZ", 1, 0, 0},
                                             {"04/05/2008", "DE", 0, 1, 0},
                                             {"04/05/2008", "IBZ", 0, 1, 0},
                                             {"03/05/2008", "AT", 2, 0, 0},
                                             {"04/05/2008", "AT", 0, 2, 0}}));
}

TEST_F(Tabelle, GoldenFilesOfASmallMonth) {
    inCasa({{"20080505", "20080508", " ", "I", "CO"},
            {"20080505", "20080510", " ", "I", "CO"},
            {"20080505", "20080506", " ", "GB", " "}});
    // The first stay was planned to end on 30/04 but really ended on 02/05, so its departure falls
    // in May while its arrival does not. The second is a one-day stay.
    storico({{"20080427", "20080430", "20080502", "DE", "BZ"}, {"20080510", "20080510", "20080510", "CH", " "}});
    presenze({{"PresenzeNaz", "DE", "20080430", 2},
              {"PresenzePro", "BZ", "20080430", 2},
              {"PresenzePro", "MI", "20080430", 11}});
    Crea(folder.path(), "05", "2008");
    auto golden = [](const char* name) {
        // The expected text is read from the source tree and compared whole, so line ends in the
        // golden files matter too.
        return files::readFile(testing_support::sourceDir() / "programs/ZUR/tests/golden" / name);
    };
    EXPECT_EQ(folder.read(kMovimentTxt), golden("Moviment.txt"));
    EXPECT_EQ(folder.read(kSituazioTxt), golden("Situazio.txt"));
    EXPECT_EQ(righe(kSituazio, "SELECT * FROM Situazione"),
              (std::vector<std::string>{"30/04/2008|DE|2", "30/04/2008|IBZ|2", "30/04/2008|IMI|11"}));
}

TEST_F(Tabelle, AnEmptyMonthGivesEmptyFiles) {
    // Old text is put there first, to show that a month without rows empties the file instead of
    // leaving it alone. The database is still made, with its table, or the query below would fail.
    folder.write(kMovimentTxt, "vecchio\r\n");
    Crea(folder.path(), "05", "2008");
    EXPECT_EQ(folder.read(kMovimentTxt), "");
    EXPECT_EQ(folder.read(kSituazioTxt), "");
    EXPECT_TRUE(righe(kMoviment, "SELECT * FROM Movimenti").empty());
}

TEST_F(Tabelle, AFailureKeepsThePreviousTablesAndFiles) {
    inCasa({{"20080505", "20080508", " ", "I", "CO"}});
    Crea(folder.path(), "05", "2008");
    const std::string movimenti = folder.read(kMovimentTxt);
    const std::vector<std::string> righeVecchie = righe(kMoviment, "SELECT * FROM Movimenti");
    // This card changes what a new build would write; without it, unchanged files would prove
    // nothing. The store is removed only after the first build has left good tables behind.
    inCasa({{"20080506", "20080508", " ", "FR", " "}});
    fs::remove(folder.path() / "Dettaglio.mdb");
    try {
        Crea(folder.path(), "05", "2008");
        FAIL() << "built without the store";
    } catch (const framework::RunError& e) {
        EXPECT_NE(std::string(e.what()).find("Dettaglio.mdb"), std::string::npos) << e.what();
    }
    EXPECT_EQ(folder.read(kMovimentTxt), movimenti);
    EXPECT_EQ(righe(kMoviment, "SELECT * FROM Movimenti"), righeVecchie);
}

TEST_F(Tabelle, AnotherWorkstationsTurnIsWaitedForThenRefused) {
    // Held until the end of the test, so Crea cannot get the turn: it gives up after 20 ms with
    // RunBusy, before either output file exists.
    const framework::RunLock altra = framework::tipora::takeTurn(folder.path());
    EXPECT_THROW(Crea(folder.path(), "05", "2008", {}, std::chrono::milliseconds(20)), framework::RunBusy);
    EXPECT_FALSE(fs::exists(folder.path() / kMoviment));
    EXPECT_FALSE(fs::exists(folder.path() / kMovimentTxt));
}

TEST_F(Tabelle, TheProgressShowsEachCardAndStoreRow) {
    inCasa({{"20080505", "20080508", " ", "I", "CO", "BIANCHI ANNA"}});
    presenze({{"PresenzeNaz", "DE", "20080430", 2}});
    std::vector<std::string> shown;
    RiempiTabelle(folder.path(), "05", "2008", [&](const std::string& s) { shown.push_back(s); });
    // Cards come before store rows. A card is shown with its date as stored, yyyymmdd, while a
    // store row already carries the table's dd/mm/yyyy.
    EXPECT_EQ(shown, (std::vector<std::string>{"20080505 I BIANCHI ANNA", "30/04/2008 DE"}));
}

// The questions and the starts in the order they happen, with the hand-off file at each start.
struct Eventi {
    // Shared by both recorders below, because two separate logs could not show whether a start
    // came before or after a question.
    std::vector<std::string> log;
};

class Dialoghi : public testing_ui::ScriptedDialogs {
public:
    explicit Dialoghi(Eventi& e) : e_(e) {}
    ui::Answer show(const ui::Message& m) override {
        // The base class gives the scripted answer first, so that the log line can carry it;
        // anything but Yes is logged as No.
        const ui::Answer a = ScriptedDialogs::show(m);
        e_.log.push_back("ask " + m.text + (a == ui::Answer::Yes ? " Yes" : " No"));
        return a;
    }

private:
    Eventi& e_;
};

class Avvii : public testing_ui::ShellRecorder {
public:
    Avvii(Eventi& e, fs::path folder) : e_(e), folder_(std::move(folder)) {}
    void start(const shell::Command& c) override {
        ShellRecorder::start(c);
        // The hand-off file is read at the moment of the start, since the next report writes its
        // own name into the same file.
        e_.log.push_back("start " + c.program + " reading " + files::readFile(folder_ / "Tipora.pss"));
    }

private:
    Eventi& e_;
    fs::path folder_;
};

TEST_F(Tabelle, ThePrintQuestions) {
    struct Caso {
        std::vector<ui::Answer> risposte;
        std::vector<std::string> eventi;
    };
    const std::string q1 = "ask Stampo il risultato 'Arrivi/Partenze'?", q2 = "ask Stampo il risultato 'Presenze'?";
    const std::string s1 = "start Tipora.exe reading Movimenti.st2\r\n", s2 = "start Tipora.exe reading Situazione.st2\r\n";
    const Caso casi[] = {
        {{ui::Answer::No}, {q1 + " No"}},
        {{ui::Answer::Yes, ui::Answer::No}, {q1 + " Yes", s1, q2 + " No"}},
        {{ui::Answer::Yes, ui::Answer::Yes}, {q1 + " Yes", s1, q2 + " Yes", s2}},
    };
    for (const Caso& c : casi) {
        // Removed before each case, because the check on its existence below would otherwise see
        // the file of the case before.
        fs::remove(folder.path() / "Tipora.pss");
        // Declared before the two recorders, which hold references to it, and therefore destroyed
        // after them.
        Eventi e;
        Dialoghi dialoghi(e);
        Avvii avvii(e, folder.path());
        for (ui::Answer a : c.risposte) dialoghi.answer(a);
        StampaTabelle(Crea(folder.path(), "05", "2008"));
        EXPECT_EQ(e.log, c.eventi);
        EXPECT_EQ(fs::exists(folder.path() / "Tipora.pss"), c.risposte.front() == ui::Answer::Yes);
        for (const testing_ui::Asked& a : dialoghi.asked()) {
            EXPECT_EQ(a.title, "Stampa Report");
            EXPECT_EQ(a.buttons, ui::Buttons::YesNo);
            EXPECT_EQ(a.icon, ui::Icon::Question);
        }
        // The program gets no arguments; which report to print travels in Tipora.pss alone.
        for (const testing_ui::Started& s : avvii.started()) EXPECT_TRUE(s.command.arguments.empty());
    }
}

} // namespace
} // namespace zur

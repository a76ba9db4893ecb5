/*
 * Checks the report routine and its desk against small archives that the tests fill themselves.
 * The first fixture creates the archives empty, lets a test add rows, prints through the public
 * routine and reads the written report back. The second drives the desk with key presses and
 * clicks, with a fixed date and a counter in place of the print menu. Where a test names a line it
 * gives the whole text, so label padding and the decimal comma are checked along with the figures.
 */
#include "programs/ManagerDigest/desk_layout.h"
#include "programs/ManagerDigest/rapporto.h"
#include "programs/daylists_common/tests/fixture.h"

#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

text::Currency euro(const char* s) { return *text::Currency::parse(s); }

class ManagerDigest : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        // The report opens all four archives on each run, so they must exist even when a test
        // fills just one.
        for (const char* f : {"Dettaglio.mdb", "TipiCamere.mdb", "Arrangiamento.mdb", "ArrangiamentoStoricoClienti.mdb"})
            archives.create(f);
    }
    std::vector<std::string> stampa(const std::string& date = daylists::kGiorno) {
        managerdigest::StampaRapportoDirezione(folder.path(), date);
        return daylists::reportLines();
    }
    // Prints the report anew and returns its first line that begins with the label. Matching at
    // position 0 keeps "Occupancy" from finding the "% Occupancy" line.
    std::string riga(const std::string& label) {
        for (const auto& l : stampa())
            if (l.rfind(label, 0) == 0) return l;
        return "(none)";
    }
    void occupate(const testing_support::Rows& rows) {
        archives.add("Dettaglio.mdb", "Dettaglio", {"Tipo", "Dettaglio", "DataInserimento", "Valore"}, rows);
    }
    void camere(int n) { archives.add("TipiCamere.mdb", "TipiCamere", {"Sigla", "Tipologia", "Quantita"}, {{"APP", "C", n}}); }
    void pensione(const testing_support::Rows& rows) {
        archives.add("Arrangiamento.mdb", "Arrangiamento",
                     {"NumeroCamera", "NumeroConto", "DataInizio", "DataFine", "ImportoTotale"}, rows);
    }
};

TEST_F(ManagerDigest, TheGoldenReport) {
    daylists::fillHotel(archives);
    EXPECT_EQ(stampa(), daylists::golden("programs/ManagerDigest/tests/golden_report.txt"));
}

// Each value added makes the total whole again, halves to the even number.
TEST_F(ManagerDigest, EachPartialSumIsRoundedToAWholeNumber) {
    struct Case { std::vector<const char*> values; const char* line; };
    // In turn: 2.5 goes to 2, then 5.5 to 6; 0.5 goes to 0 twice; 1.5 goes to 2; 0.4 goes to 0
    // three times; 0.6 goes to 1, then 1.6 to 2. Rounding halves up would give 7 in the first
    // case, and rounding just the final sum would give 1 in the second, fourth and fifth.
    const Case cases[] = {
        {{"2.5", "3.5"}, "Occupancy           : 6"},
        {{"0.5", "0.5"}, "Occupancy           : 0"},
        {{"1.5"}, "Occupancy           : 2"},
        {{"0.4", "0.4", "0.4"}, "Occupancy           : 0"},
        {{"0.6", "0.6"}, "Occupancy           : 2"},
        {{}, "Occupancy           : 0"},
    };
    for (const Case& c : cases) {
        // The archive lives through the loop, so each case first removes the rows of the one
        // before.
        archives.open("Dettaglio.mdb").execute("DELETE * FROM Dettaglio");
        testing_support::Rows rows;
        for (const char* v : c.values) rows.push_back({"PresenzeNC", "APP", "20250615", euro(v)});
        if (!rows.empty()) occupate(rows);
        EXPECT_EQ(riga("Occupancy"), c.line) << c.line;
    }
}

TEST_F(ManagerDigest, NoOccupiedRoomGivesAZeroRateWhateverTheRevenue) {
    camere(10);
    // The stay covers the night of the 15th, so there is revenue; both rows below miss the
    // occupancy query, which leaves nothing to divide by.
    pensione({{"1", 1, "20250610", "20250620", euro("500")}});
    occupate({{"PresenzeNC", " ", "20250615", euro("3")},        // no detail key: left out
              {"PresenzeNC", "APP", "20250614", euro("3")}});    // another day
    EXPECT_EQ(riga("Total Room Rate"), "Total Room Rate     : 500");
    EXPECT_EQ(riga("Zezovez"), "Zezovez daily Rate  : 0,00");
    EXPECT_EQ(riga("% Occupancy"), "% Occupancy         : 0,00 %");
}

TEST_F(ManagerDigest, NoCountedRoomTypeGivesZeroPercent) {
    // Tipologia F is not summed, so the capacity stays 0 while 3 rooms are occupied. The rate does
    // not depend on the capacity: 100 / 3 = 33,33.
    archives.add("TipiCamere.mdb", "TipiCamere", {"Sigla", "Tipologia", "Quantita"}, {{"SRV", "F", 4}});
    occupate({{"PresenzeNC", "APP", "20250615", euro("3")}});
    pensione({{"1", 1, "20250610", "20250620", euro("100")}});
    EXPECT_EQ(riga("% Occupancy"), "% Occupancy         : 0,00 %");
    EXPECT_EQ(riga("Zezovez"), "Zezovez daily Rate  : 33,33");
}

TEST_F(ManagerDigest, TheNightsOfTheBoardLines) {
    camere(4);
    occupate({{"PresenzeNC", "APP", "20250615", euro("4")}});
    pensione({{"1", 1, "20250615", "20250616", euro("10")},    // begins on the date: counted
              {"2", 1, "20250610", "20250615", euro("20")},    // ends on the date: not
              {"3", 2, "20250610", "20250620", euro("40")},    // another account: not
              {"*4", 1, "20250615", "20250620", euro("80")},   // a reservation's own line: not
              {"", 1, "20250610", "20250620", euro("1.5")}});  // no room: counted, 11.5 rounds to 12
    archives.add("ArrangiamentoStoricoClienti.mdb", "Arrangiamento",
                 {"NumeroCamera", "NumeroConto", "DataInizio", "DataFine", "ImportoTotale"},
                 {{"5", 1, "20250614", "20250616", euro("2.5")}});  // 14.5 to 14
    // The rate is 14 / 4 = 3,50, and 4 occupied of 4 counted rooms make 100 %.
    EXPECT_EQ(riga("Total Room Rate"), "Total Room Rate     : 14");
    EXPECT_EQ(riga("Zezovez"), "Zezovez daily Rate  : 3,50");
    EXPECT_EQ(riga("% Occupancy"), "% Occupancy         : 100,00 %");
}

TEST_F(ManagerDigest, TheHeadingFileLineByLine) {
    const std::string fixed[] = {"Titolo stampa (ManagerDigest.txt - prima riga)",
                                 "Intestazione Hotel (ManagerDigest.txt - seconda riga)",
                                 "Quarvex Code (ManagerDigest.txt - terza riga)"};
    auto heading = [&] {
        auto h = managerdigest::intestazione(folder.path());
        return std::vector<std::string>(h.begin(), h.end());
    };
    EXPECT_EQ(heading(), (std::vector<std::string>{fixed[0], fixed[1], fixed[2]}));
    // Written in another letter case than kImpostazioni has, yet it must be found.
    folder.write("managerdigest.TXT", "GRAND HOTEL\n");
    EXPECT_EQ(heading(), (std::vector<std::string>{"GRAND HOTEL", fixed[1], fixed[2]}));
    folder.write("managerdigest.TXT", "");
    EXPECT_EQ(heading(), (std::vector<std::string>{fixed[0], fixed[1], fixed[2]}));
    // The blank second line is a heading of its own, the byte E0 comes through unchanged, the line
    // ends are dropped and the fourth line is ignored.
    folder.write("managerdigest.TXT", "A\r\n\r\nC \xE0\r\nD\r\n");
    EXPECT_EQ(heading(), (std::vector<std::string>{"A", "", "C \xE0"}));
    // Index 5 is the date line: a blank, three headings and another blank come before it. The date
    // is printed as passed, without padding.
    EXPECT_EQ(stampa("1/6/2025").at(5), "Date                : 1/6/2025");
}

class ManagerDigestDesk : public testing_support::InArchivesFolder {
protected:
    // Opening the print menu just adds to `menus`, and today is fixed at 15/06/2025 so that the
    // date the desk fills in is known.
    framework::desk::DeskLayout layout() {
        auto s = managerdigest::deskLayout([this] { ++menus; });
        s.today = [] { return *text::Date::fromParts(2025, 6, 15); };
        return s;
    }
    framework::ProgramState state;
    int menus = 0;
};

TEST_F(ManagerDigestDesk, EnterOnAnEmptyFieldToldAndTodaysDate) {
    testing_ui::ScriptedDialogs dialogs;
    framework::desk::Desk desk(layout(), state);
    EXPECT_EQ(desk.Text1().value(), "");
    EXPECT_EQ(desk.caption(), "Manager's & Occupancy Report");
    testing_ui::showActive(desk);
    desk.Text1().setFocus();
    // The first Enter warns, fills in today's date and keeps the focus; with a valid date there,
    // the second moves on to the button.
    testing_ui::press(desk, Qt::Key_Return);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].title, "Data errata!");
    EXPECT_EQ(dialogs.asked()[0].text, "La data deve essere inserita \r\nnel formato gg/mm/aaaa");
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Warning);
    EXPECT_EQ(desk.Text1().value(), "15/06/2025");
    EXPECT_EQ(QApplication::focusWidget(), &desk.Text1());
    testing_ui::press(desk, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &desk.T(0));
}

TEST_F(ManagerDigestDesk, PrintChecksTheDateFirst) {
    daylists::fillHotel(archives);
    testing_ui::ScriptedDialogs dialogs;
    framework::desk::Desk desk(layout(), state);
    // June has 30 days, so the first click warns, replaces the date and neither writes `fd1` nor
    // opens the menu. The replaced date is valid, which lets the second click print.
    desk.Text1().setValue("31/06/2025");
    desk.T(0).click();
    EXPECT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(menus, 0);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "fd1"));
    EXPECT_EQ(desk.Text1().value(), "15/06/2025");
    desk.T(0).click();
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(daylists::reportLines(), daylists::golden("programs/ManagerDigest/tests/golden_report.txt"));
}

TEST_F(ManagerDigestDesk, AMissingArchiveIsToldAndTheOldReportStays) {
    daylists::fillHotel(archives);
    framework::desk::Desk desk(layout(), state);
    desk.Text1().setValue(daylists::kGiorno);
    daylists::expectMissingArchiveStopsTheList(folder.path(), "ArrangiamentoStoricoClienti.mdb", [&] { desk.T(0).click(); });
    EXPECT_EQ(menus, 0);
}

TEST_F(ManagerDigestDesk, Screenshot) {
    framework::desk::Desk desk(layout(), state);
    desk.Text1().setValue(daylists::kGiorno);
    auto png = testing_ui::saveScreenshot(desk, "ManagerDigest_MDgDeskTop");
    EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
}

} // namespace

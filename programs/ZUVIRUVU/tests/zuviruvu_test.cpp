/*
 * Checks the door-phone list from its pieces up to the desk: which guests are picked, how they
 * fill the columns, how long a page is and what a click on the print button does. Zuviruvu runs
 * the report routine on freshly created archives and reads the report file back. ZuviruvuDesk goes
 * through a real desk instead, with a fixed clock and a counter in place of the print menu.
 */
#include "programs/ZUVIRUVU/desk_layout.h"
#include "programs/ZUVIRUVU/elenco.h"
#include "programs/daylists_common/tests/fixture.h"

#include "platform/text/layout.h"
#include "platform/text/vb.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using zuviruvu::Voce;

// Carries the same day as daylists::kGiorno, the default of stampa(); the two have to change
// together.
const std::string kTitolo = "ELENCO NOMINATIVO CLIENTI ALLOGGIATI DEL 15/06/2025";
// An empty cell still has its hyphen: 4 + 1 + 36 = 41 characters, so a row of three cells is 123
// long.
const std::string kVuota = std::string(4, ' ') + "-" + std::string(36, ' ');

class Zuviruvu : public testing_support::InArchivesFolder {
protected:
    // The report routine opens both archives, the counters for the page length and the cards for
    // the guests, so both must exist even where a test leaves one empty.
    void SetUp() override {
        archives.create("Scheda_Cliente.mdb");
        archives.create("Contatori.mdb");
    }
    std::vector<std::string> stampa(const std::string& date = daylists::kGiorno) {
        // Cleared first, so that a true afterwards comes from this print and not from an earlier
        // one.
        menu = false;
        zuviruvu::StampaElencoZuviruvu(folder.path(), date, [this] { menu = true; });
        return daylists::reportLines();
    }
    bool menu = false;
};

TEST_F(Zuviruvu, TheGoldenList) {
    daylists::fillHotel(archives);
    EXPECT_EQ(stampa(), daylists::golden("programs/ZUVIRUVU/tests/golden_report.txt"));
    EXPECT_TRUE(menu);
}

// Past the thousand guests of the old table: every guest once, down the left column, then the
// middle, then the right, block after block.
TEST_F(Zuviruvu, TwelveHundredGuestsAllListedInNameOrderDownTheColumns) {
    testing_support::Rows rows;
    for (int i = 1200; i >= 1; --i) {  // registered in no particular order
        char name[32];
        // 7919 and 1200 have no common factor, so each number from 1 to 1200 comes up exactly
        // once: i = 1200 gives 0001, i = 1 gives 719 + 1 = 0720. The four digits make name order
        // equal to number order.
        std::snprintf(name, sizeof name, "OSPITE %04d", (i * 7919) % 1200 + 1);
        rows.push_back({std::to_string(100 + i % 300), name, "20250601", "N", i % 3 ? "S" : " "});
    }
    // It would sort right after OSPITE 0500, so listing it would shift every later name and fail
    // the comparison below.
    rows.push_back({"999", "OSPITE 0500 BIS", "20250601", "N", "N"});  // refused the consent
    archives.add("Scheda_Cliente.mdb", "Scheda_Cliente",
                 {"NumeroCamera", "NomeCliente", "DataArrivo", "Partito", "ConsensoPrivacy"}, rows);
    const auto list = stampa();

    // Each row is followed by a blank line, so a page of 66 lines holds 33 rows.
    const size_t R = 33;  // no counters row: 66 lines a page
    std::vector<std::string> names;
    size_t at = 0, blocks = 0;
    while (at < list.size()) {
        ASSERT_EQ(list[at], kTitolo) << at;
        ASSERT_EQ(list[at + 1], "");
        at += 2;
        ++blocks;
        std::vector<std::string> row;
        // A block ends at the next heading or at the end of the list; the step of 2 skips the
        // blank line after each row.
        for (; at < list.size() && list[at] != kTitolo; at += 2) {
            ASSERT_EQ(list[at].size(), 123u);
            ASSERT_EQ(list[at + 1], "");
            row.push_back(list[at]);
        }
        ASSERT_LE(row.size(), R);
        // The lines run across but the names run down, so the block is gathered first and then
        // read one column at a time.
        for (size_t col = 0; col < 3; ++col)
            for (const auto& r : row) {
                std::string entry = r.substr(col * 41, 41);
                // The first five characters are the room and the hyphen. Empty cells occur only
                // where the last block runs out of guests.
                if (entry != kVuota) names.push_back(text::Trim(entry.substr(5)));
            }
    }
    EXPECT_EQ(blocks, 13u);  // 12 blocks of 99 and the last 12 guests
    ASSERT_EQ(names.size(), 1200u);
    for (size_t i = 0; i < names.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "OSPITE %04zu", i + 1);
        ASSERT_EQ(names[i], name) << i;
    }
}

TEST_F(Zuviruvu, WhoIsListed) {
    // Each of the first four rows breaks just one condition. CONSENSO S arrives on the day of the
    // list itself, so the limit includes that day.
    archives.add("Scheda_Cliente.mdb", "Scheda_Cliente",
                 {"NumeroHotel", "NumeroCamera", "NomeCliente", "DataArrivo", "DataPartenza", "Partito",
                  "ConsensoPrivacy"},
                 {{1, "1", "ARRIVA DOPO", "20250616", "20250620", "N", "S"},
                  {1, "2", "PARTITO", "20250601", "20250610", "S", "S"},
                  {2, "3", "ALTRO HOTEL", "20250601", "20250620", "N", "S"},
                  {1, "4", "NEGATO", "20250601", "20250620", "N", "N"},
                  {1, "5", "CONSENSO S", "20250615", "20250616", "N", "S"},
                  {1, "6", "CONSENSO VUOTO", "20250601", "20250610", "N", " "}});  // planned to leave: still in house
    const auto list = stampa();
    // Heading and blank line, then two guests with a blank line each: 2 + 2 * 2 = 6.
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[2], "   5-" + text::fitLeft("CONSENSO S", 36) + kVuota + kVuota);
    EXPECT_EQ(list[4], "   6-" + text::fitLeft("CONSENSO VUOTO", 36) + kVuota + kVuota);
}

// A block of R rows holds 3R guests in 2 + 2R lines. With R = 2, six guests take 6 lines; a
// seventh adds a heading, a blank line, its row and another blank line, which makes 10.
TEST(ZuviruvuLayout, ColumnsBlocksAndCuts) {
    std::vector<Voce> voci;
    for (int i = 1; i <= 34; ++i) voci.push_back({std::to_string(i), "G" + std::to_string(i)});
    auto list = zuviruvu::impagina(voci, 33, "15/06/2025");
    ASSERT_EQ(list.size(), 2u + 2 * 33);  // one full block: 2 + 2R lines
    // With 33 rows the 34th guest opens the middle column and so stands beside the first.
    EXPECT_EQ(list[2], "   1-" + text::fitLeft("G1", 36) + "  34-" + text::fitLeft("G34", 36) + kVuota);
    EXPECT_EQ(list[4], "   2-" + text::fitLeft("G2", 36) + kVuota + kVuota);

    EXPECT_EQ(zuviruvu::impagina({}, 33, "15/06/2025"), (std::vector<std::string>{kTitolo, ""}));

    // Exactly three columns full: no further block.
    EXPECT_EQ(zuviruvu::impagina(std::vector<Voce>(6, Voce{"1", "A"}), 2, "15/06/2025").size(), 6u);
    // One more: a second block with one row.
    EXPECT_EQ(zuviruvu::impagina(std::vector<Voce>(7, Voce{"1", "A"}), 2, "15/06/2025").size(), 10u);

    const std::string lungo = "CONTI CASATI DELLA ROVERE DI SAN MARTINO ALFONSO";
    // Blanks are trimmed before the cut, so the one before the name costs no character, and room
    // 10234 keeps its first four. The date is printed as given, even "x".
    auto cut = zuviruvu::impagina({{" 10234 ", " " + lungo}}, 5, "x");
    EXPECT_EQ(cut[2], "1023-" + lungo.substr(0, 36) + kVuota + kVuota);
}

TEST_F(Zuviruvu, ThePageLength) {
    EXPECT_EQ(zuviruvu::lunghezzaPagina(folder.path()), 66);
    // A row of another hotel must not be used, so the answer stays 66.
    archives.add("Contatori.mdb", "Contatori", {"NumeroHotel", "LungPagComp"}, {{2, 10}});
    EXPECT_EQ(zuviruvu::lunghezzaPagina(folder.path()), 66);
    struct Case { int stored; int used; };
    // 2 is the smallest length taken as stored, as it still gives one row a column; 1 would give 1
    // / 2 = 0 rows.
    for (const Case c : {Case{60, 60}, Case{7, 7}, Case{2, 2}, Case{1, 66}, Case{0, 66}, Case{-4, 66}}) {
        archives.open("Contatori.mdb").execute("DELETE * FROM Contatori WHERE NumeroHotel = 1");
        archives.add("Contatori.mdb", "Contatori", {"NumeroHotel", "LungPagComp"}, {{1, c.stored}});
        EXPECT_EQ(zuviruvu::lunghezzaPagina(folder.path()), c.used) << c.stored;
    }
    // The row stays and only its field is Null, which is a different path from having no row at
    // all.
    archives.open("Contatori.mdb").execute("UPDATE Contatori SET LungPagComp = Null");
    EXPECT_EQ(zuviruvu::lunghezzaPagina(folder.path()), 66);
}

class ZuviruvuDesk : public testing_support::InArchivesFolder {
protected:
    framework::ProgramState state;
    int menus = 0;
    framework::desk::DeskLayout layout() {
        // A fixed day, so that the text set at focus can be compared.
        return zuviruvu::deskLayout([this] { ++menus; }, [] { return *text::Date::fromParts(2025, 6, 15); });
    }
};

TEST_F(ZuviruvuDesk, TodayAtEveryFocusAndTheButtonsTasto) {
    daylists::fillHotel(archives);
    framework::desk::Desk desk(layout(), state);
    EXPECT_EQ(desk.caption(), "Stampa Elenco Alloggiati");
    EXPECT_EQ(desk.T(0).objectName(), "Tasto(0)");
    EXPECT_EQ(desk.T(1).objectName(), "Tasto(1)");
    EXPECT_TRUE(desk.T(1).font().bold());
    // Still empty, because the date comes with the focus and not with the opening of the desk.
    EXPECT_EQ(desk.Text1().value(), "");
    testing_ui::showActive(desk);
    desk.Text1().setFocus();
    QApplication::processEvents();
    EXPECT_EQ(desk.Text1().value(), "15/06/2025");
    desk.Text1().setValue("01/01/2001");
    // The focus has to leave the field first: Qt sends no focus event to a widget that already has
    // it.
    desk.T(0).setFocus();
    desk.Text1().setFocus();
    QApplication::processEvents();
    EXPECT_EQ(desk.Text1().value(), "15/06/2025");
    desk.Text1().setValue("15/06/2025 e oltre, senza limite");
    EXPECT_EQ(desk.Text1().value(), "15/06/2025 e oltre, senza limite");
    // The field's text goes into the heading unchecked, so it must be the plain date again before
    // the golden comparison.
    desk.Text1().setValue("15/06/2025");
    desk.T(0).click();
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(daylists::reportLines(), daylists::golden("programs/ZUVIRUVU/tests/golden_report.txt"));
}

TEST_F(ZuviruvuDesk, AMissingArchiveIsToldAndTheOldReportStays) {
    daylists::fillHotel(archives);
    framework::desk::Desk desk(layout(), state);
    desk.Text1().setValue(daylists::kGiorno);
    daylists::expectMissingArchiveStopsTheList(folder.path(), "Scheda_Cliente.mdb", [&] { desk.T(0).click(); });
    // The menu is the last step of the report routine, so a failed read never reaches it.
    EXPECT_EQ(menus, 0);
}

TEST_F(ZuviruvuDesk, Screenshot) {
    framework::desk::Desk desk(layout(), state);
    desk.Text1().setValue(daylists::kGiorno);
    auto png = testing_ui::saveScreenshot(desk, "ZUVIRUVU_DTCitof");
    // Only shows that the saved image can be loaded; its look is not compared.
    EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
}

} // namespace

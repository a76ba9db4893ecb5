/*
 * Checks the report's lines against small archives, without a window. The fixture's rows include
 * many that must not count, most of them worth 999, so a wrong filter shows up as a wrong figure.
 * The tests cover the whole start range, a narrower range, figures too wide for their cell and a
 * store that is missing.
 */
#include "programs/YearDigest/riepilogo.h"

#include "framework/work_database.h"
#include "testing/archives/archive_folder.h"
#include "testing/drawn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace yeardigest {
namespace {

using testing_support::tableCells;
using V = std::vector<std::string>;

text::Date oggi() { return *text::Date::fromParts(2026, 1, 15); }

class Riepilogo : public testing_support::InArchivesFolder {
protected:
    // Hotel 1's items 1, 2 (no production), 10 and 10000 (outside the start range), 0 and -1
    // (never listed); item 5 is hotel 2's.
    void SetUp() override {
        archives.add("VociFattura.mdb", "VociFattura", {"NumeroHotel", "Codice", "Descrizione"},
                     {{1, 10, "Bar"}, {1, 1, "Camere con una descrizione lunga"}, {1, 2, "Colazioni"},
                      {1, 10000, "Fuori"}, {1, 0, "Zero"}, {1, -1, "Meno uno"}, {2, 5, "Altro albergo"}});
        // Item 1 gets 100 + 50.5 in January from two days, and item 10 gets 12.5 + 2000 in March.
        // The first and last days of the year are there to test the bounds of the date range.
        archives.add("Dettaglio.mdb", "Dettaglio", {"NumeroHotel", "Tipo", "Dettaglio", "DataInserimento", "Valore"},
                     {{1, "Produzione", "1", "20250101", 100},
                      {1, "Produzione", "1", "20250131", 50.5},
                      {1, "Produzione", "1", "20251231", 1234567},
                      {1, "Produzione", "10", "20250301", 12.5},
                      {1, "Produzione", "10", "20250315", 2000},
                      {1, "Produzione", "10", "20250601", -3},
                      // Never counted: other details, another family, other years, another hotel.
                      {1, "Produzione", "5", "20250101", 999},
                      {1, "Produzione", "10000", "20250101", 999},
                      {1, "Produzione", "2 ", "20250101", 999},
                      {1, "Presenze", "1", "20250101", 999},
                      {1, "Produzione", "1", "20241231", 999},
                      {1, "Produzione", "1", "20260101", 999},
                      {2, "Produzione", "1", "20250101", 999}});
    }
};

TEST_F(Riepilogo, TheStartValuesListEveryItemOfHotelOneWithItsMonths) {
    V progresso;
    const V lines = RiepilogoAnnuale(folder.path(), 2025, 1, 9999, oggi, [&](const std::string& r) {
        progresso.push_back(r);
    });
    EXPECT_EQ(testing_support::filed(lines), testing_support::goldenLines("programs/YearDigest/tests/golden_anno.txt"));
    // The title and the blank line come first; from the top border on, each line must fill the
    // full width.
    for (size_t i = 2; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 132u) << i;
    // Three items times twelve months. Item 10 was stored first but is reported last, since the
    // items come in code order.
    ASSERT_EQ(progresso.size(), 36u);
    EXPECT_EQ(progresso[0], "Elaborazione: Camere con una descrizione lunga - " + text::monthName(1));
    EXPECT_EQ(progresso[35], "Elaborazione: Bar - " + text::monthName(12));
}

TEST_F(Riepilogo, ARangeListsOnlyItsItemsAndTotalsOnlyThem) {
    // Item 5 lies in the range but belongs to hotel 2, so the 999 filed under code 5 must stay out
    // of the totals.
    const V lines = RiepilogoAnnuale(folder.path(), 2025, 5, 10000, oggi);
    // Five lines of title and headings, two items, then separator, totals and bottom border; this
    // puts the totals at index 8.
    ASSERT_EQ(lines.size(), 5u + 2u + 3u);
    EXPECT_EQ(tableCells(lines[5])[0], " Bar                  ");
    EXPECT_EQ(tableCells(lines[6])[0], " Fuori                ");
    const V totali = tableCells(lines[8]);
    EXPECT_EQ(totali[0], " TOTALI               ");
    // The January 999 is that of item 10000, listed here because the range reaches it.
    EXPECT_EQ(totali[1], "     999");
    // 2012.5 is rounded to 2013 for the cell.
    EXPECT_EQ(totali[3], "   2.013");
    EXPECT_EQ(totali[6], "      -3");
    // The 1234567 of December belongs to item 1, outside this range.
    EXPECT_EQ(totali[12], "       0");
}

TEST_F(Riepilogo, WideFiguresLoseTheirPointsThenFillTheCell) {
    // The rows are all of item 2, so the range 2 to 2 puts its line at index 5, right after the
    // headings.
    archives.add("Dettaglio.mdb", "Dettaglio", {"NumeroHotel", "Tipo", "Dettaglio", "DataInserimento", "Valore"},
                 {{1, "Produzione", "2", "20250201", 99999999}, {1, "Produzione", "2", "20250301", 100000000},
                  {1, "Produzione", "2", "20250401", 999999.4}});
    const V cells = tableCells(RiepilogoAnnuale(folder.path(), 2025, 2, 2, oggi)[5]);
    // "99.999.999" would take ten characters, so the points go; nine digits do not fit at all;
    // 999999.4 rounds to 999.999 and keeps its point.
    EXPECT_EQ(cells[2], "99999999");
    EXPECT_EQ(cells[3], "********");
    EXPECT_EQ(cells[4], " 999.999");
}

TEST_F(Riepilogo, AMissingStoreIsNamed) {
    // The items can still be read, so the error has to come from the second archive.
    std::filesystem::remove(folder.path() / "Dettaglio.mdb");
    try {
        RiepilogoAnnuale(folder.path(), 2025, 1, 9999, oggi);
        // Reached only if nothing was thrown.
        FAIL();
    } catch (const framework::RunError& e) {
        EXPECT_NE(std::string(e.what()).find("Dettaglio.mdb"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace yeardigest

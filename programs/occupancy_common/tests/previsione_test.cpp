/*
 * Checks the printed forecast table: the whole text against a golden file, then single cells, line
 * widths and the variant with an all inclusive column. The first four tests print the same three
 * days through stampa, which fixes window, hotel name and time of printing, so that only the
 * option letters and the series vary. The last test calls TabellaPrevisione directly with its own
 * day and columns.
 */
#include "programs/occupancy_common/previsione.h"

#include "testing/archives/archive_folder.h"
#include "testing/drawn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace occupancy;
using text::Currency;

Currency n(int v) { return Currency::fromUnits(v); }

using testing_support::tableCells;

// Three days from 30/04/2025 against 20 beds: 10 presences, none, 5 and a half.
SerieOccupazione serie() {
    SerieOccupazione s;
    s.capacita = 20;
    // Raw currency counts ten-thousandths, so 55000 is 5.5, a value that exercises both the
    // rounding and the decimals of the total.
    s.presenze = {n(10), n(0), Currency::fromRaw(55000)};
    s.arrivi = {n(4), n(0), n(0)};
    s.partenze = {n(0), n(2), n(1)};
    return s;
}
// The window crosses a month end: its rows read 30/04, 01/05 and 02/05.
const Finestra kFinestra{*text::parseYyyymmdd("20250430"), 3};
const text::Date kAdesso = *text::Date::fromParts(2025, 5, 2, 9, 7, 30);

std::vector<std::string> stampa(const std::string& lettere, const SerieOccupazione& s = serie()) {
    return StampaPrevisione(s, kFinestra, "Hotel Prova", lettere, kAdesso);
}

TEST(Previsione, TheTableOfTheWindowOneRowPerDayTheUpdateFilled) {
    const std::vector<std::string> lines = stampa(" ");
    EXPECT_EQ(testing_support::filed(lines), testing_support::goldenLines("programs/occupancy_common/tests/golden_previsione.txt"));
    ASSERT_EQ(lines.size(), 1u + 6u + 3u + 3u) << "hotel, title, headings, 3 days, separator, total, bottom";
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 107u) << i;
    // The literal is split because a hex escape takes in every hex digit that follows and would
    // swallow the 02.
    EXPECT_TRUE(lines[9].starts_with("\x10" "02/05\x10")) << "the last row is the window's last day with figures";
}

TEST(Previsione, ADayWithoutPresencesAndTheTotalRow) {
    const std::vector<std::string> lines = stampa(" ");
    const std::vector<std::string> vuoto = tableCells(lines[8]);
    ASSERT_EQ(vuoto.size(), 16u);
    EXPECT_EQ(vuoto[0], "01/05");
    // A zero count prints blank on a day's row, while the total row prints its zeros as 0.
    EXPECT_EQ(vuoto[1], "     ") << "presences";
    EXPECT_EQ(vuoto[9], "    2") << "departures";
    EXPECT_EQ(vuoto[13], "         0,00") << "production";
    EXPECT_EQ(vuoto[14], "   ") << "occupancy";
    EXPECT_EQ(vuoto[15], "     0,00") << "per presence";
    EXPECT_EQ(tableCells(lines[7])[14], " 50") << "10 of 20 beds";
    // 5.5 / 20 is 27.5 %, which rounds up to 28.
    EXPECT_EQ(tableCells(lines[9])[14], " 28") << "5.5 of 20, rounded";

    const std::vector<std::string> totale = tableCells(lines[11]);
    ASSERT_EQ(totale.size(), 16u);
    EXPECT_EQ(totale[0], " Tot ");
    EXPECT_EQ(totale[1], " 15.5") << "a plain number";
    EXPECT_EQ(totale[5], "    4");
    EXPECT_EQ(totale[9], "    3");
    for (int c : {2, 3, 4, 6, 7, 8, 10, 11, 12}) EXPECT_EQ(totale[static_cast<size_t>(c)], "    0") << c;
    EXPECT_EQ(totale[13], "         0,00");
    EXPECT_EQ(totale[14], "   ");
    EXPECT_EQ(totale[15], "         ");
}

TEST(Previsione, WithoutCapacityNoOccupancy) {
    SerieOccupazione s = serie();
    // The percentage is a share of the beds, so with a capacity of 0 there is nothing to divide
    // by, and the cell stays blank even on the days with presences.
    s.capacita = 0;
    const std::vector<std::string> lines = stampa(" ", s);
    for (size_t i = 7; i <= 9; ++i) EXPECT_EQ(tableCells(lines[i])[14], "   ") << i;
}

TEST(Previsione, OptionWCutsEveryTableLineBy26AndKeepsTheHotelLine) {
    // The W counts wherever it stands among the letters; table lines go from 107 to 81 characters.
    const std::vector<std::string> intere = stampa(" "), corte = stampa("AW&");
    ASSERT_EQ(corte.size(), intere.size());
    EXPECT_EQ(corte[0], intere[0]);
    EXPECT_EQ(corte[0], "Hotel : Hotel Prova");
    for (size_t i = 1; i < intere.size(); ++i) {
        EXPECT_EQ(corte[i].size() + 26, intere[i].size()) << i;
        EXPECT_EQ(corte[i], intere[i].substr(0, intere[i].size() - 26)) << i;
    }
    EXPECT_EQ(stampa("w"), intere) << "the letter is case-sensitive";
}

TEST(Previsione, TheForecastVariantAddsTheAllInclusiveColumn) {
    ColonnePrevisione c;
    c.colonnaAI = true;
    c.finali = {{{"Previsione", "Produzione"}, {"Occ", " % "}, {" Media", "a pers"}}};
    GiornoPrevisione g;
    g.presenze = {n(6), n(1), n(2), n(2), n(1)};
    g.arrivi = {n(3), n(0), n(3), n(0)};
    g.produzione = n(1200);
    // One day is passed for a window of three and gives one row, dated with the window's first
    // day.
    const std::vector<std::string> lines = TabellaPrevisione({g}, kFinestra, 12, "H", " ", kAdesso, c);
    ASSERT_EQ(lines.size(), 1u + 6u + 1u + 3u);
    EXPECT_EQ(tableCells(lines[3])[1], "    P R E S E N Z E          ");
    EXPECT_EQ(tableCells(lines[5]), (std::vector<std::string>{"gg/mm", " Tot ", " CC  ", " MP  ", " PC  ", " AI  ", " Tot ",
                                                         " CC  ", " MP  ", " PC  ", " Tot ", " CC  ", " MP  ", " PC  ",
                                                         "Produzione", " % ", "a pers"}));
    // 6 presences on 12 beds are 50 %, and 1,200 over 6 presences is 200 each. The departures were
    // never set and print blank.
    EXPECT_EQ(tableCells(lines[7]), (std::vector<std::string>{"30/04", "    6", "    1", "    2", "    2", "    1", "    3",
                                                         "     ", "    3", "     ", "     ", "     ", "     ", "     ",
                                                         "  1.200,00", " 50", "200,00"}));
    for (size_t i = 2; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), lines[2].size()) << i;
    EXPECT_EQ(lines[2].size(), 107u + 6u - 3u - 3u) << "one column more, production and mean narrower";
}

} // namespace

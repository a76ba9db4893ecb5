/*
 * Checks the summary from its period fields to its printed lines. A list of months is made first,
 * the count runs over those months, and the same list then goes to righe() so that figures and
 * month blocks agree. Some checks read the printed cells and others the table conti, indexed by
 * calendar month, column and type slot. In conti column 2 is the allotment and day g is column 2 +
 * g, one more than the index cella() takes for the same figure.
 */
#include "programs/blocktally_common/tests/fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace blocktally::testing {
namespace {

// A leap year, and a full one, so tests that use it have no nights cut off by the period.
std::vector<Mese> anno2024() { return mesiDellAnno("2024"); }

// One byte wide, which keeps the columns countable: 6 places for the type and 33 cells of 3 places
// plus a bar make the 138 of a line.
const std::string kBarra = "\x10";

// The line of a block that starts with `sigla`, in the block of month `nome`.
std::string rigaDi(const std::vector<std::string>& r, const std::string& nome, const std::string& sigla) {
    // If the month has no block, m is the end, the loop does not run and the failure below is
    // recorded.
    auto m = std::find(r.begin(), r.end(), nome);
    for (auto i = m; i != r.end(); ++i)
        if (i->rfind(sigla, 0) == 0) return *i;
    ADD_FAILURE() << nome << " " << sigla;
    // ADD_FAILURE lets the test go on, so a blank line of full width is returned: a shorter one
    // would make substr throw in cella().
    return std::string(138, ' ');
}
// The residual line of month `nome`: the first line after its TOT line that starts with nine blanks.
std::string residuoDi(const std::vector<std::string>& r, const std::string& nome) {
    auto m = std::find(r.begin(), r.end(), nome);
    for (auto i = m; i != r.end(); ++i)
        if (i->rfind(std::string(9, ' ') + kBarra, 0) == 0) return *i;
    ADD_FAILURE() << nome;
    return std::string(138, ' ');
}

TEST(Periodo, MonthListsAndRefusedFields) {
    // The range runs over the year end, both ends included.
    EXPECT_EQ(mesiDelPeriodo("2023", "11", "2024", "02"),
              (std::vector<Mese>{{2023, 11}, {2023, 12}, {2024, 1}, {2024, 2}}));
    // Blanks around a year and a month without its leading zero are accepted.
    EXPECT_EQ(mesiDelPeriodo(" 2024", "1", "2024 ", "12").size(), 12u);
    // The limit is on the number of months, so twelve of them may span two years.
    EXPECT_EQ(mesiDelPeriodo("2024", "03", "2025", "02").size(), 12u);
    EXPECT_TRUE(mesiDelPeriodo("2024", "05", "2024", "04").empty()) << "start after end: heading and totals only";
    EXPECT_TRUE(mesiDelPeriodo("2025", "01", "2024", "12").empty());
    EXPECT_EQ(mesiDellAnno("2023").front(), (Mese{2023, 1}));
    EXPECT_EQ(mesiDellAnno("2023").back(), (Mese{2023, 12}));

    // campo is the place of the refused field in argument order: 0 and 1 for the start, 2 and 3
    // for the end, year before month.
    struct Caso {
        const char *Y1, *M1, *Y2, *M2;
        int campo;
        const char* messaggio;
    };
    const char* anno = "Anno non valido: scrivere l'anno con quattro cifre (per esempio 2024).";
    const char* mese = "Mese non valido: scrivere un numero da 1 a 12.";
    // One bad field at a time, then two ranges that are too long. January 2024 to January 2025 is
    // already 13 months, and the refusal points at the year of the end, field 2.
    const Caso casi[] = {{"abcd", "01", "2024", "12", 0, anno}, {"24", "01", "2024", "12", 0, anno},
                         {"2024", "13", "2024", "12", 1, mese}, {"2024", "0", "2024", "12", 1, mese},
                         {"2024", "01", "", "12", 2, anno},     {"2024", "01", "2024", "1a", 3, mese},
                         {"2024", "01", "2025", "01", 2, "Il periodo non può superare i 12 mesi."},
                         {"2023", "01", "2025", "01", 2, "Il periodo non può superare i 12 mesi."}};
    for (const Caso& c : casi) {
        try {
            mesiDelPeriodo(c.Y1, c.M1, c.Y2, c.M2);
            // Reached only if nothing was thrown, so an accepted bad field fails the test as well.
            ADD_FAILURE() << c.Y1 << c.M1 << c.Y2 << c.M2;
        } catch (const CampoRifiutato& e) {
            EXPECT_EQ(e.campo(), c.campo) << c.Y1 << "/" << c.M1 << "-" << c.Y2 << "/" << c.M2;
            EXPECT_EQ(std::string(e.what()), c.messaggio);
        }
    }
    EXPECT_THROW(mesiDellAnno("20x4"), CampoRifiutato);
}

TEST(Periodo, TheNumberAtTheStartOfAnEntry) {
    // Leading blanks are skipped and reading stops at the first character that is not a digit.
    EXPECT_EQ(numeroIniziale("   12 ALFA"), 12);
    EXPECT_EQ(numeroIniziale("  12 3M ITALIA"), 12) << "the name's digits are not part of the code";
    EXPECT_EQ(numeroIniziale("123456 BETA"), 123456) << "a code wider than its place reads back whole";
    EXPECT_EQ(numeroIniziale("  1 - HOTEL"), 1);
    // No number at the start is told apart from a code of 0.
    EXPECT_EQ(numeroIniziale("ALFA"), std::nullopt);
    EXPECT_EQ(numeroIniziale(""), std::nullopt);
}

TEST_F(Tally, NoAllotmentAndNoSales) {
    tipo("DOP", 10);
    // Neither allotment nor sales, so the share sold has a zero to divide by; it is expected to
    // print as 0,00 %.
    const Riepilogo s = conta(Titolare::Agenzia, 0, anno2024(), true);
    const std::vector<std::string> r = righe(s, anno2024(), intestazioneAnno(s.nome, "2024"));
    ASSERT_GT(r.size(), 10u);
    EXPECT_EQ(r[0], "");
    EXPECT_EQ(r[1], std::string(40, ' ') + "       Anno : 2024");
    EXPECT_EQ(std::vector<std::string>(r.begin() + 2, r.begin() + 11),
              (std::vector<std::string>{"", std::string(10, ' '), "", " Totale Camere in Allotment : 0",
                                        " Totale Camere Vendute      : 0     0,00 %",
                                        " Totale Camere non Vendute  : 0", "", std::string(10, ' '), ""}));
    EXPECT_EQ(r[11], "Gennaio");
    // Months without figures still get their block, and just one.
    EXPECT_EQ(std::count(r.begin(), r.end(), "Dicembre"), 1);
}

TEST_F(Tally, TheHeadingTheCellsAndFebruaryOfACommonYear) {
    tipo("DOP", 10);
    tipo("SIN", 4);
    ditta(7, "ALFA SPA");
    // Three rooms for the 28 nights of February: 3 x 28 = 84.
    prenotazione({1, "R", "DOP", 3, "20230201", "20230301"}, 7, 0);
    // Two rooms from 27 February to 2 March. Two of the three nights are in the period, so 2 x 2 =
    // 4 are sold, which is 4,76 % of 84 and leaves 80.
    prenotazione({2, "D", "DOP", 2, "20230227", "20230302"}, 7, 0);
    const std::vector<Mese> feb = mesiDelPeriodo("2023", "02", "2023", "02");
    const Riepilogo s = conta(Titolare::Ditta, 7, feb, false);
    EXPECT_EQ(s.nome, "ALFA SPA");
    const std::vector<std::string> r = righe(s, feb, intestazionePeriodo(s.nome, "2023", "02", "2023", "02"));
    EXPECT_EQ(r[1], std::string(40, ' ') + "ALFA SPA       Periodo dal 02/2023 al 02/2023");

    // Built by hand to fix the layout: 9 + 1 + 3 + 1 = 14 places before the first day, then 31
    // cells of 4, in all 138.
    std::string testata = "Tipo cam." + kBarra + "   " + kBarra;
    for (int g = 1; g <= 31; ++g) testata += (g < 10 ? "  " : " ") + std::to_string(g) + kBarra;
    EXPECT_EQ(testata.size(), 138u);
    auto f = std::find(r.begin(), r.end(), "Febbraio");
    ASSERT_NE(f, r.end());
    const std::string tratto(138, '-');
    EXPECT_EQ(*(f + 1), tratto);
    EXPECT_EQ(*(f + 2), testata);
    EXPECT_EQ(*(f + 3), tratto);
    // The type lines start four lines below the month name, and the later offsets depend on there
    // being exactly two types. A third type here would shift TOT and the residual line.
    const std::string dop = *(f + 4), sin = *(f + 5), tot = *(f + 7), residuo = *(f + 9);
    EXPECT_EQ(*(f + 6), tratto);
    EXPECT_EQ(*(f + 8), tratto);
    EXPECT_EQ(*(f + 10), tratto);
    EXPECT_EQ(*(f + 11), "");
    EXPECT_EQ(*(f + 12), "");
    for (const std::string* l : {&dop, &sin, &tot, &residuo}) EXPECT_EQ(l->size(), 138u);
    EXPECT_EQ(dop.substr(0, 6), "DOP   ");
    EXPECT_EQ(tot.substr(0, 6), "TOT.  ");
    EXPECT_EQ(cella(dop, 0), " 10");
    EXPECT_EQ(cella(sin, 0), "  4");
    EXPECT_EQ(cella(tot, 0), " 14");
    EXPECT_EQ(cella(dop, 1), "  3");
    EXPECT_EQ(cella(sin, 1), "   ") << "a zero on a type's line is blank";
    EXPECT_EQ(cella(tot, 1), "  3");
    EXPECT_EQ(cella(dop, 1 + 26), "   ");
    EXPECT_EQ(cella(dop, 1 + 27), "  2") << "27 and 28 February sold";
    EXPECT_EQ(cella(dop, 1 + 28), "  2");
    // Days that February does not have keep their cells: blank for a type, 0 in TOT, and the whole
    // allotment of 3 as the residual.
    for (int g = 29; g <= 31; ++g) {
        EXPECT_EQ(cella(dop, 1 + g), "   ") << g;
        EXPECT_EQ(cella(sin, 1 + g), "   ") << g;
        EXPECT_EQ(cella(tot, 1 + g), "  0") << g;
        // The residual line has 14 places before day 1, so day 29 starts at 14 + 4 x 28 = 126, the
        // same column as on the type lines.
        EXPECT_EQ(residuo.substr(14 + 4 * static_cast<size_t>(g - 1), 3), "  3") << g;
    }
    EXPECT_EQ(residuo.substr(0, 14), std::string(9, ' ') + kBarra + "   " + kBarra);
    // 28 February: 3 in the allotment less 2 sold.
    EXPECT_EQ(residuo.substr(14 + 4 * 27, 3), "  1");
    // Only the nights of February: 28 of the allotment, 2 sold.
    EXPECT_EQ(s.allotment, 84);
    EXPECT_EQ(s.vendute, 4);
    EXPECT_EQ(r[6], " Totale Camere Vendute      : 4     4,76 %");
    EXPECT_EQ(r[7], " Totale Camere non Vendute  : 80");
}

TEST_F(Tally, ARangeAcrossTheYearEndCountsOnlyItsOwnNights) {
    tipo("DOP", 10);
    agenzia(3, "VIAGGI BETA");
    // Nights per month are 16, 31, 31 and 14, together 92, for two rooms.
    prenotazione({1, "R", "DOP", 2, "20231115", "20240215"}, 0, 3);
    // Sold on the nights of 10 and 11 December; 12 is the day of departure and its cell must stay
    // blank.
    prenotazione({2, "D", "DOP", 1, "20231210", "20231212"}, 0, 3);
    prenotazione({3, "D", "DOP", 5, "20241210", "20241212"}, 0, 3);  // December of the next year
    prenotazione({4, "D", "DOP", 1, "20231031", "20231102"}, 0, 3);  // only 1 November is in the range
    const std::vector<Mese> mesi = mesiDelPeriodo("2023", "11", "2024", "02");
    const Riepilogo s = conta(Titolare::Agenzia, 3, mesi, false);
    const std::vector<std::string> r = righe(s, mesi, intestazionePeriodo(s.nome, "2023", "11", "2024", "02"));
    std::vector<std::string> blocchi;
    // March is looked for as well, so that a block too many would be noticed.
    for (const std::string& l : r)
        if (l == "Novembre" || l == "Dicembre" || l == "Gennaio" || l == "Febbraio" || l == "Marzo") blocchi.push_back(l);
    EXPECT_EQ(blocchi, (std::vector<std::string>{"Novembre", "Dicembre", "Gennaio", "Febbraio"}));
    const std::string dic = rigaDi(r, "Dicembre", "DOP");
    // Day g is cell 1 + g. Day 10 is cell 11, which starts at 6 + 4 x 11 = 50.
    EXPECT_EQ(cella(dic, 1 + 10), "  1");
    EXPECT_EQ(cella(dic, 1 + 11), "  1");
    EXPECT_EQ(cella(dic, 1 + 12), "   ");
    EXPECT_EQ(cella(rigaDi(r, "Novembre", "DOP"), 1 + 1), "  1");
    EXPECT_EQ(cella(rigaDi(r, "Novembre", "DOP"), 1 + 31), "   ");
    // 15/11/2023 .. 14/02/2024 of the allotment, all in the range; sales 2 + 1 nights.
    EXPECT_EQ(s.allotment, 2 * 92);
    EXPECT_EQ(s.vendute, 3);
    // An allotment reaching past the range counts only its nights inside.
    const Riepilogo gen = conta(Titolare::Agenzia, 3, mesiDelPeriodo("2024", "01", "2024", "01"), false);
    EXPECT_EQ(gen.allotment, 2 * 31);
    // The first index is the calendar month, 1 for January, and not the place in the list of
    // months.
    EXPECT_EQ(gen.conti[1][2][0], 2);
    EXPECT_EQ(gen.conti[11][2][0], 0) << "months outside the range hold nothing";
}

TEST_F(Tally, TwoAllotmentLinesOfOneTypeAddUpInTheTypeCellAsInTot) {
    tipo("DOP", 10);
    tipo("ZZZ", 1);
    ditta(7, "ALFA SPA");
    testata(1, "R", 7, 0);
    // Nine nights, 1 to 9 March.
    linea({1, "R", "DOP", 3, "20240301", "20240310"});
    // Sixteen nights, twelve in March and four in April, so this line shows in both blocks.
    linea({1, "R", "DOP", 2, "20240320", "20240405"});
    linea({1, "R", "XXX", 9, "20240301", "20240302"});  // no slot: neither in a cell nor in TOT
    const std::vector<Mese> mesi = mesiDelPeriodo("2024", "03", "2024", "04");
    const Riepilogo s = conta(Titolare::Ditta, 7, mesi, true);
    const std::vector<std::string> r = righe(s, mesi, "x");
    // The cell adds the rooms of the lines that touch the month, 3 + 2, although their nights do
    // not overlap.
    EXPECT_EQ(cella(rigaDi(r, "Marzo", "DOP"), 1), "  5");
    EXPECT_EQ(cella(rigaDi(r, "Marzo", "TOT. "), 1), "  5");
    // Only the second line reaches into April.
    EXPECT_EQ(cella(rigaDi(r, "Aprile", "DOP"), 1), "  2");
    EXPECT_EQ(cella(rigaDi(r, "Aprile", "TOT. "), 1), "  2");
    // 27 + 32 + 9 = 68. The last 9 comes from XXX, which has no slot but still enters this total.
    EXPECT_EQ(s.allotment, 3 * 9 + 2 * 16 + 9) << "the allotment total counts every type";
    EXPECT_EQ(s.quota, 0);
    EXPECT_EQ(r[6], " Totale Camere Vendute      : 0     0,00 %");
}

TEST_F(Tally, WhatCountsWithAndWithoutExtras) {
    tipo("DOP", 10);
    camera("101", "DOP");
    ditta(7, "ALFA SPA");
    // A line of kind D counts as sold with or without extras: two nights of one room.
    prenotazione({1, "D", "DOP", 1, "20240301", "20240303"}, 7, 0);
    // Kind C is the confirmed reservation: two rooms for one night, counted with extras alone.
    prenotazione({2, "C", "DOP", 2, "20240305", "20240306"}, 7, 0);
    prenotazione({3, "D", "DOP", 4, "20240307", "20240308", " ", 0}, 7, 0);  // no persons: never
    prenotazione({4, "D", "DOP", 8, "20240309", "20240310"}, 8, 0);          // another company
    // Guests of the company's accounts: one of reservation 4 (which has a D line), one without.
    ospite({50, "101", "20240320", "20240322", 0, 4});
    // Ties guest 50 to company 7. The guest has no company code of its own, so this row is what
    // makes the stay the company's.
    intestatario(50, 7);
    ospite({51, "101", "20240325", "20240326", 0, 9});
    intestatario(51, 7);
    ospite({52, "101", "20240327", "20240328", 0, 4, 2});  // not the room's first guest
    intestatario(52, 7);
    ospite({53, "101", "20240401", "20240403", 0, 4}, true);  // departed, by DataPartenzaReale
    intestatario(53, 7, true);

    const Riepilogo senza = conta(Titolare::Ditta, 7, anno2024(), false);
    // Reservation 1 gives 2 nights, guest 50 gives 20 and 21 March, and the departed guest 53
    // gives 1 and 2 April. Reservation 4 belongs to company 8, but having a D line is enough for
    // its guests to count here.
    EXPECT_EQ(senza.vendute, 2 + 2 + 2);
    EXPECT_EQ(senza.conti[3][2 + 5][0], 0) << "a confirmed reservation counts only with extras";
    EXPECT_EQ(senza.conti[3][2 + 25][0], 0) << "a guest without a D line counts only with extras";
    EXPECT_EQ(senza.conti[3][2 + 20][0], 1);
    EXPECT_EQ(senza.conti[4][2 + 2][kTot], 1);
    const Riepilogo con = conta(Titolare::Ditta, 7, anno2024(), true);
    // Extras add the 2 rooms of the confirmed reservation and the one night of guest 51.
    EXPECT_EQ(con.vendute, 2 + 2 + 2 + 2 + 1);
    EXPECT_EQ(con.conti[3][2 + 5][0], 2);
    EXPECT_EQ(con.conti[3][2 + 25][0], 1);
    // kTot is the slot for the sum over the types, so a 0 here rules the day out for every counted
    // type.
    EXPECT_EQ(con.conti[3][2 + 7][kTot], 0);
    EXPECT_EQ(con.conti[3][2 + 27][kTot], 0);
    EXPECT_EQ(con.conti[3][2 + 9][kTot], 0);
}

TEST_F(Tally, AgencyGuestsLinksAndUncountedTypes) {
    tipo("DOP", 10);
    tipo("SUI", 2);
    tipo("ALT", 5, 1, "A");  // not a counted type
    camera("101", "DOP");
    camera("201", "ALT");
    agenzia(3, "VIAGGI BETA");
    prenotazione({1, "D", "DOP", 1, "20240601", "20240602"}, 0, 3);         // no room: linked
    prenotazione({2, "D", "DOP", 1, "20240603", "20240604", "101"}, 0, 3);  // its room is not the link's
    prenotazione({3, "D", "ALT", 1, "20240605", "20240606"}, 0, 3);
    // Written in small letters on purpose: the link must still be found for a line of type DOP. It
    // is also the first row, and the first match decides.
    rif(1, "dop", " ", "SUI");
    rif(1, "DOP", " ", "DOP");  // a later row of the same line is not read
    rif(2, "DOP", " ", "SUI");
    // This guest has no reservation, hence the count with extras below.
    ospite({60, "101", "20240610", "20240611", 3, 0});
    ospite({61, "999", "20240612", "20240613", 3, 0});  // a room the hotel does not have
    ospite({62, "201", "20240614", "20240615", 3, 0});
    ospite({63, "101", "20240616", "20240617", 4, 0});  // another agency

    const Riepilogo s = conta(Titolare::Agenzia, 3, anno2024(), true);
    // Slots follow this list, so 0 is DOP and 1 is SUI in the checks below; ALT gets no slot.
    EXPECT_EQ(s.sigle, (std::vector<std::string>{"DOP", "SUI"}));
    EXPECT_EQ(s.conti[6][2 + 1][1], 1) << "counted under the allotment's type";
    EXPECT_EQ(s.conti[6][2 + 1][0], 0);
    EXPECT_EQ(s.conti[6][2 + 3][0], 1);
    EXPECT_EQ(s.conti[6][2 + 5][kTot], 0);
    EXPECT_EQ(s.conti[6][2 + 10][0], 1);
    EXPECT_EQ(s.conti[6][2 + 12][kTot], 0);
    EXPECT_EQ(s.conti[6][2 + 14][kTot], 0);
    EXPECT_EQ(s.conti[6][2 + 16][kTot], 0);
    // Reservations 1 and 2 and guest 60, one night each.
    EXPECT_EQ(s.vendute, 3);
}

TEST_F(Tally, OnlyTheHotelsOwnReservationsAndAccountsCount) {
    tipo("DOP", 10);
    tipo("DOP", 10, 2);
    camera("101", "DOP");
    ditta(7, "ALFA SPA");
    // Hotel 2 has a header of number 1 for company 7; hotel 1's reservation 1 is another company's.
    testata(1, "R", 7, 0, 2);
    // Matched by number alone, the line below would find hotel 2's header and add 3 rooms to
    // company 7.
    testata(1, "R", 8, 0, 1);
    linea({1, "R", "DOP", 3, "20240301", "20240302"});
    // A guest of hotel 1 whose number is an account of company 7 in hotel 2 only.
    ospite({70, "101", "20240305", "20240306"});
    intestatario(70, 7, false, 2);
    // Run for hotel 1 with extras on, so the guest is left out because of the hotel and not for
    // lack of a D line.
    const Riepilogo s = conta(Titolare::Ditta, 7, anno2024(), true);
    EXPECT_EQ(s.allotment, 0);
    EXPECT_EQ(s.vendute, 0);
}

TEST_F(Tally, AnUnknownCodeRunsForCodeZeroWithAnEmptyName) {
    tipo("DOP", 10);
    agenzia(3, "VIAGGI BETA");
    prenotazione({1, "R", "DOP", 1, "20240301", "20240302"}, 5, 0);  // a company reservation: agency 0
    const Riepilogo s = conta(Titolare::Agenzia, 99, anno2024(), true);
    // The code that was really used comes back in the result, not the one asked for.
    EXPECT_EQ(s.codice, 0);
    EXPECT_EQ(s.nome, "");
    // The company's reservation has agency code 0, so its one night belongs to a run for agency 0.
    EXPECT_EQ(s.allotment, 1);
}

TEST_F(Tally, NineteenTypesAtMostAndFiguresTooWideForTheirCells) {
    // Makes 21 types, TA to TU, of which TA has 1500 rooms and the others one.
    for (int i = 0; i < 21; ++i) tipo(("T" + std::string(1, static_cast<char>('A' + i))).c_str(), i == 0 ? 1500 : 1);
    ditta(7, "ALFA SPA");
    prenotazione({1, "R", "TA", 1200, "20240301", "20240302"}, 7, 0);
    const std::vector<Mese> mesi = mesiDelPeriodo("2024", "03", "2024", "03");
    const Riepilogo s = conta(Titolare::Ditta, 7, mesi, true);
    ASSERT_EQ(s.sigle.size(), 19u);
    // The nineteenth letter is S, so the first nineteen are kept and TT and TU are dropped.
    EXPECT_EQ(s.sigle.back(), "TS");
    const std::vector<std::string> r = righe(s, mesi, "x");
    // 1500 needs four places and a cell has three. It is shown as stars, since a cut figure would
    // look like a real one and a longer one would shift the columns.
    EXPECT_EQ(cella(rigaDi(r, "Marzo", "TA"), 0), "***");
    EXPECT_EQ(cella(rigaDi(r, "Marzo", "TA"), 1), "***");
    // 1500 + 18 = 1518 for the types that were kept.
    EXPECT_EQ(cella(rigaDi(r, "Marzo", "TOT. "), 0), "***");
    EXPECT_EQ(cella(rigaDi(r, "Marzo", "TS"), 0), "  1");
    EXPECT_EQ(residuoDi(r, "Marzo").substr(14, 3), "***");
    EXPECT_EQ(std::count_if(r.begin(), r.end(), [](const std::string& l) { return l.rfind("TT", 0) == 0; }), 0);
    // The totals above the blocks have no fixed cell, so 1200 is written in full with a point for
    // the thousands.
    EXPECT_EQ(r[5], " Totale Camere in Allotment : 1.200");
}

TEST_F(Tally, AMissingArchiveOrABadDateIsAnErrorThatNamesIt) {
    tipo("DOP", 10);
    ditta(7, "ALFA SPA");
    // 31 February has the right form but is no real day, so a check on length or digits alone
    // would let it pass.
    prenotazione({1, "R", "DOP", 1, "20240231", "20240302"}, 7, 0);
    try {
        conta(Titolare::Ditta, 7, anno2024(), true);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Data non valida (\"20240231\") nell'archivio Camere_Prenotazione.mdb.");
    }
    // SetUp() created this archive, so removing it is what makes it missing; it must be an error
    // and not an empty table.
    std::filesystem::remove(folder.path() / F::SchedaStoricoClienti);
    EXPECT_THROW(conta(Titolare::Ditta, 7, mesiDellAnno("2023"), true), std::exception);
}

} // namespace
} // namespace blocktally::testing

/*
 * Builds a day's count by hand, composes the C/59 form from it in memory and compares the
 * resulting lines by fixed column and line position. Small helpers supply a blank heading,
 * numbered nation and province rows and the options, so a test states just the figures it is
 * about. The composed model carries the printed lines, the tab-separated lines of raverTxt and the
 * page numbers, and the tests check them against one another. The last two tests work on an
 * archive folder instead, because the hotel heading and the printed descriptions are looked up
 * there.
 */
#include "programs/statreturn_common/modello_c59.h"

#include "programs/statreturn_common/tests/fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using stats::Conteggio;
using stats::Modello;
using stats::OpzioniModello;

const std::string V = "\x10";

// Four fields of 40 blanks, the width the heading reader also returns for a hotel without a row.
stats::Intestazione vuota() { return {std::string(40, ' '), std::string(40, ' '), std::string(40, ' '), std::string(40, ' ')}; }

// Descriptions as "<code> NAME": the nation side with an "E".
std::string descrizione(bool estero, const std::string& codice) { return (estero ? "E " : "I ") + codice; }

// Nation i gets i arrivals and no departures, province i the reverse, so a printed figure tells
// both its row and its side: N3 shows 3 and 0, P3 shows 0 and 3.
Conteggio giorno(int nazioni, int province) {
    Conteggio c;
    for (int i = 1; i <= nazioni; ++i) c.TabNazioni.righe.push_back({"N" + std::to_string(i), "", i, 0});
    for (int i = 1; i <= province; ++i) c.TabProvince.righe.push_back({"P" + std::to_string(i), "", 0, i});
    return c;
}

// pagina is the number of the first page itself, not of the page before it.
Modello componi(const Conteggio& c, long pagina = 7, bool incremento = true, const std::string& data = "05/03/2024") {
    OpzioniModello o;
    o.data = data;
    o.pagina = pagina;
    o.incremento = incremento;
    return stats::componiModello(c, vuota(), descrizione, o);
}

// The row numbers printed on the table rows, page by page: a page is 28 heading lines, 30
// rows, the closing line and a form feed (none after the last); "**" reads as 0.
std::vector<std::vector<int>> numeriRighe(const Modello& m) {
    // The last page lacks the form feed, hence the + 1: 59 lines give 1 page, 119 give 2.
    std::vector<std::vector<int>> pagine((m.righe.size() + 1) / 60);
    for (size_t i = 0; i < m.righe.size(); ++i) {
        if (i % 60 < 28 || i % 60 >= 58) continue;
        // Columns 39 and 40 hold the row number, between the nation half and the province half of
        // the line.
        const std::string n = m.righe[i].substr(39, 2);
        pagine[i / 60].push_back(n == "**" ? 0 : std::stoi(n));
    }
    return pagine;
}

std::vector<int> daA(int a, int b) {
    std::vector<int> v;
    for (int i = a; i <= b; ++i) v.push_back(i);
    return v;
}

TEST(ModelloC59, TheDayLineAndTheDateOnTheForm) {
    Conteggio c;
    // The order is previous night, arrivals, departures, total, present in the night: 12 + 15 =
    // 27, and 27 - 4 = 23.
    c.giorno = {12, 15, 4, 27, 23};
    const Modello m = componi(c);
    ASSERT_FALSE(m.raverTxt.empty());
    // The text line puts the night's presence second and leaves the total out. The day loses its
    // leading zero while the month keeps it.
    EXPECT_EQ(m.raverTxt[0], "5-03-2024\t 12 \t 23 \t 15 \t 4 \t");
    EXPECT_EQ(m.righe[10], V + std::string(21, ' ') + "Anno : 2024   Mese :  3   Giorno :  5" + std::string(20, ' ') + V);
    EXPECT_EQ(m.righe[12].substr(40), "Clienti del giorno precedente :   12   " + V);
    EXPECT_EQ(m.righe[14].substr(40), "Arrivati .....................:   15   " + V);
    EXPECT_EQ(m.righe[16].substr(40), "Totale .......................:   27   " + V);
    EXPECT_EQ(m.righe[18].substr(62), "Partiti :    4   " + V);
    EXPECT_EQ(m.righe[20].substr(40), "Presenti nella notte .........:   23   " + V);
    EXPECT_EQ(componi(c, 7, true, "25/12/2024").raverTxt[0].substr(0, 11), "25-12-2024\t");
}

TEST(ModelloC59, EveryLineHoldsEightyCharacters) {
    for (const Modello& m : {componi(giorno(0, 0)), componi(giorno(31, 3)), componi(giorno(100, 100))})
        for (const std::string& r : m.righe)
            if (r != "\x0C") {
                // The form feed stands alone on its line and is exempt from the width.
                EXPECT_EQ(r.size(), 80u) << r;
            }
}

TEST(ModelloC59, PagesAndRowNumbers) {
    struct Caso {
        int nazioni, province;
        std::vector<std::vector<int>> righe;
    };
    // The page count is the longer side divided by 30, plus one: 31 rows give 2 pages, 100 give 4.
    // Row numbers run on across pages, and from 100 they no longer fit their two columns.
    const std::vector<Caso> casi = {
        {0, 0, {daA(1, 30)}},
        {30, 0, {daA(1, 30), daA(31, 60)}},  // a full page is followed by one of empty rows
        {3, 31, {daA(1, 30), daA(31, 60)}},
        {100, 100, {daA(1, 30), daA(31, 60), daA(61, 90), []{ auto v = daA(91, 99); v.resize(30, 0); return v; }()}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.nazioni) + " " + std::to_string(c.province));
        const Modello m = componi(giorno(c.nazioni, c.province));
        EXPECT_EQ(numeriRighe(m), c.righe);
        EXPECT_EQ(m.pagine, static_cast<int>(c.righe.size()));
        // The text output has one day line plus the longer side; the empty rows that fill up a
        // page are not written to it.
        EXPECT_EQ(m.raverTxt.size(), 1u + static_cast<size_t>(std::max(c.nazioni, c.province)));
        // No form feed after the last page, which ends with the closing line.
        EXPECT_EQ(m.righe.back()[0], '\x16');
    }
}

TEST(ModelloC59, TheRowsOfBothSidesAndRaverTxt) {
    const Modello m = componi(giorno(3, 12));
    EXPECT_EQ(m.righe[28], V + "E N1" + std::string(23, ' ') + V + "   1" + V + "   0" + V + " 1" + V + "I P1" +
                               std::string(23, ' ') + V + "   0" + V + "   1" + V);
    // Row 4 is past the last nation: the form leaves that side's cells blank but keeps the row
    // number, while raverTxt writes zeros there.
    EXPECT_EQ(m.righe[31].substr(0, 42), V + std::string(27, ' ') + V + "    " + V + "    " + V + " 4" + V);
    EXPECT_EQ(m.raverTxt[1], "N1\t 1 \t 0 \t\tP1\t 0 \t 1 \t");
    EXPECT_EQ(m.raverTxt[4], "\t 0 \t 0 \t\tP4\t 0 \t 4 \t");
    EXPECT_EQ(m.raverTxt.size(), 13u);
}

TEST(ModelloC59, ThePageNumberFollowsTheBox) {
    const Modello segue = componi(giorno(31, 0), 42, true);
    const Modello fermo = componi(giorno(31, 0), 42, false);
    const std::string p42 = V + "   C / 59   " + V + std::string(52, ' ') + V + "       42   " + V;
    const std::string p43 = V + "   C / 59   " + V + std::string(52, ' ') + V + "       43   " + V;
    EXPECT_EQ(segue.righe[2], p42);
    EXPECT_EQ(segue.righe[62], p43);
    EXPECT_EQ(segue.ultimaPagina, 43);
    EXPECT_EQ(fermo.righe[62], p42);
    EXPECT_EQ(fermo.ultimaPagina, 42);
}

TEST(ModelloC59, FiguresWiderThanTheirCellsAreStars) {
    Conteggio c = giorno(1, 0);
    c.giorno = {10000, 5, 0, 10005, 10005};
    c.TabNazioni.righe[0].arrivi = 12345;
    const Modello m = componi(c, 1000);
    EXPECT_EQ(m.righe[2].substr(67), "      ***   " + V);
    EXPECT_EQ(m.righe[12].substr(72), "****   " + V);
    EXPECT_EQ(m.righe[28].substr(29, 4), "****");
    EXPECT_EQ(numeriRighe(componi(giorno(100, 0))).back().front(), 91);
    const Modello lungo = componi(giorno(100, 0));
    EXPECT_EQ(lungo.righe[3 * 60 + 28 + 9].substr(39, 2), "**") << "row 100";
    EXPECT_EQ(lungo.righe[3 * 60 + 28 + 8].substr(39, 2), "99");
}

class Intestazioni : public stats_tests::RaverFolder {};

TEST_F(Intestazioni, TheHeadingHotelCutToItsCells) {
    archives.add("AnagraficaHotels.mdb", "AnagraficaHotels",
                 {"Numero", "Localita", "Riferimento", "RagioneSociale", "Categoria"},
                 {{2, "SAN MARTINO DI CASTROZZA ALTA VAL", "ALBERGO DI LUSSO E BENESSERE", "HOTEL BELVEDERE",
                   "QUATTRO STELLE SUPERIOR (****S)"}});
    stats::Intestazione h = stats::intestazione({}, 2);
    const auto righe = stats::righeIntestazione({}, h, "05/03/2024", 1);
    // Label and value share 38 columns, followed by a blank. A longer label leaves less for the
    // value: 28 characters for the place, 21 for the stars.
    EXPECT_EQ(righe[12].substr(0, 40), V + " Comune : SAN MARTINO DI CASTROZZA ALT ");
    EXPECT_EQ(righe[14].substr(0, 40), V + " Tipo di esercizio : ALBERGO DI LUSSO  ");
    EXPECT_EQ(righe[18].substr(0, 62), V + " Denominazione : HOTEL BELVEDERE" + std::string(29, ' '));
    EXPECT_EQ(righe[20].substr(0, 40), V + " Numero stelle : QUATTRO STELLE SUPERI ");
    // Hotel 1 has no row here, so its fields come back as blanks and the label is printed with
    // nothing after it.
    h = stats::intestazione({}, 1);
    EXPECT_EQ(h.Localita, std::string(40, ' '));
    EXPECT_EQ(stats::righeIntestazione({}, h, "05/03/2024", 1)[12].substr(0, 40), V + " Comune :" + std::string(30, ' '));
}

TEST_F(Intestazioni, PrintedNamesAreTheHotelsOwn) {
    codice(0, "F", "FRANCIA");
    // This row belongs to hotel 2, so hotel 1 must not find it.
    codice(0, "D", "GERMANIA", 2);
    codice(2, "CO", "COMO");
    codice(1, "CO", "REGIONE SBAGLIATA");
    const stats::Descrizione d = stats::descrizioniStampate({}, 1);
    EXPECT_EQ(d(true, "F"), "FRANCIA");
    EXPECT_EQ(d(true, "D"), "Non Codificata");
    EXPECT_EQ(d(false, "CO"), "COMO");
    EXPECT_EQ(d(true, "CO"), "Non Codificata");
    // The third argument selects the Tipo read for the province side. Without it Tipo 2 is read,
    // which is why CO gave COMO above.
    EXPECT_EQ(stats::descrizioniStampate({}, 1, 1)(false, "CO"), "REGIONE SBAGLIATA");
}

} // namespace

/*
 * Checks the month's count against small stores filled through the fixture. Each test writes rows,
 * calls CalcolaClienti and compares the resulting tables and totals, flattened to text by tabella.
 * Covered are the choice and order of rows, the grouping of provinces into regions, large figures,
 * the limit of 500 rows a table and the reading of the combo's text.
 */
#include "programs/StatMonthly/conteggio_mensile.h"

#include "programs/StatMonthly/tests/fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using statmonthly::CalcolaClienti;
using statmonthly::ConteggioMese;
using statmonthly::Raggruppamento;
using statmonthly::RigaMese;
using statmonthly_tests::Maggio;

// key:arrivals/presences/departures, one per row.
std::vector<std::string> tabella(const std::vector<RigaMese>& t) {
    std::vector<std::string> out;
    for (const RigaMese& r : t)
        out.push_back(r.chiave + ":" + std::to_string(r.arrivi) + "/" + std::to_string(r.presenze) + "/" +
                      std::to_string(r.partenze));
    return out;
}

class Conteggio : public statmonthly_tests::MeseFolder {
protected:
    // Counts for hotel 1, the fixture's default, so rows given another hotel number must not show
    // up.
    ConteggioMese conta(Raggruppamento g = Raggruppamento::Provincia, const char* mese = Maggio) {
        return CalcolaClienti(folder.path(), 1, mese, g);
    }
};

TEST_F(Conteggio, NationsAndProvincesOfTheMonth) {
    // Stored out of order: the tables follow the detail codes.
    codiceMese("Naz", "F", 20, 5, 4);
    // Stored after F but expected before it, which shows that the order does not come from
    // insertion.
    codiceMese("Naz", "D", 10, 3, 2);
    codiceMese("Naz", "I", 100, 30, 25);  // Italians count by their provinces only
    codiceMese("Naz", " ", 7, 1, 1);      // a nation without its code
    codiceMese("Pro", "MI", 40, 9, 8);
    codiceMese("Pro", "CO", 30, 6, 5);
    codiceMese("Pro", " ", 11, 2, 2);     // a province without its code is left out
    // An arrival without presences opens no row and reaches no total.
    righe({{"ArriviNaz", "GB", 4}, {"PartenzePro", "TO", 3}});
    // Another month and another hotel.
    righe({{"PresenzeNaz", "A", 9, "200704"}, {"PresenzeNaz", "CH", 9, "200705", 2}, {"PresenzePro", "LC", 9, "200706"}});

    const ConteggioMese c = conta();
    // The blank nation code becomes the key "***" and sorts first. "I" is missing, and so is GB,
    // which has arrivals but no presences.
    EXPECT_EQ(tabella(c.nazioni), (std::vector<std::string>{"***:1/7/1", "D:3/10/2", "F:5/20/4"}));
    EXPECT_EQ(tabella(c.aree), (std::vector<std::string>{"CO:6/30/5", "MI:9/40/8"}));
    // Nations 7 + 10 + 20 and provinces 30 + 40 make 107. The 100 Italian presences and the 11 of
    // the blank province are outside it.
    EXPECT_EQ(c.presenze, 7 + 10 + 20 + 30 + 40);
    EXPECT_EQ(c.arrivi, 1 + 3 + 5 + 6 + 9);
    EXPECT_EQ(c.partenze, 1 + 2 + 4 + 5 + 8);
}

TEST_F(Conteggio, AMonthWithoutRows) {
    const ConteggioMese c = conta(Raggruppamento::Regione);
    EXPECT_TRUE(c.nazioni.empty());
    EXPECT_TRUE(c.aree.empty());
    EXPECT_EQ(c.presenze + c.arrivi + c.partenze, 0);
}

// Provinces are read in code order AL, CO, LC, TO, VA, ZZ, and a region takes its place when its
// first province turns up. AL therefore puts PIEMONTE before LOMBARDIA, although LOMBARDIA sorts
// first by name.
TEST_F(Conteggio, RegionsInTheOrderOfTheirFirstProvince) {
    codice(1, "PM", "PIEMONTE");
    codice(1, "LO", "LOMBARDIA");
    codice(2, "AL", "ALESSANDRIA", "PM");
    codice(2, "CO", "COMO", "LO");
    codice(2, "LC", "LECCO", "LO");
    codice(2, "TO", "TORINO", "PM");
    codice(2, "VA", "VARESE", "XX");       // a region that is not coded
    codice(2, "ZZ", "ALTROVE", "LO", 2);   // another hotel's province
    codiceMese("Pro", "TO", 1, 1, 1);
    codiceMese("Pro", "LC", 20, 4, 3);
    codiceMese("Pro", "CO", 30, 6, 5);
    codiceMese("Pro", "AL", 100, 10, 9);
    codiceMese("Pro", "VA", 7, 2, 2);
    codiceMese("Pro", "ZZ", 8, 1, 1);

    const ConteggioMese c = conta(Raggruppamento::Regione);
    // PIEMONTE adds AL and TO: arrivals 10 + 1, presences 100 + 1, departures 9 + 1. VA and ZZ
    // find no region for this hotel, and each keeps a row of its own with its code in the name.
    EXPECT_EQ(tabella(c.aree), (std::vector<std::string>{"PIEMONTE:11/101/10", "LOMBARDIA:10/50/8",
                                                         "Non Codificata (VA):2/7/2", "Non Codificata (ZZ):1/8/1"}));
    // 101 + 50 + 7 + 8: uncoded provinces still count in the total.
    EXPECT_EQ(c.presenze, 166);

    // By province the same rows stay apart.
    EXPECT_EQ(tabella(conta(Raggruppamento::Provincia).aree),
              (std::vector<std::string>{"AL:10/100/9", "CO:6/30/5", "LC:4/20/3", "TO:1/1/1", "VA:2/7/2", "ZZ:1/8/1"}));
}

// The figures lie above 32767, so a 16-bit counter anywhere on the way would spoil them.
TEST_F(Conteggio, CountsOfALargeHotelsMonth) {
    codiceMese("Naz", "D", 40000, 35000, 34000);
    codiceMese("Pro", "MI", 50000, 1, 1);
    const ConteggioMese c = conta();
    EXPECT_EQ(c.nazioni.at(0).presenze, 40000);
    EXPECT_EQ(c.presenze, 90000);
    EXPECT_EQ(c.arrivi, 35001);
}

TEST_F(Conteggio, FiveHundredRowsATable) {
    std::vector<statmonthly_tests::Riga> r;
    // Codes run from P000 to P500, one more than a table holds.
    for (int i = 0; i < 501; ++i) {
        char codice[16];
        std::snprintf(codice, sizeof codice, "P%03d", i);
        r.push_back({"PresenzePro", codice, 1});
        r.push_back({"ArriviPro", codice, 1});
        r.push_back({"PresenzeNaz", codice, 1});
    }
    righe(r);
    const ConteggioMese c = conta();
    EXPECT_EQ(c.nazioni.size(), 500u);
    EXPECT_EQ(c.aree.size(), 500u);
    // P500 is the row dropped, since the table fills in code order.
    EXPECT_EQ(c.aree.back().chiave, "P499");
    // The 501st of each table is not counted at all.
    EXPECT_EQ(c.presenze, 1000);
    // Only provinces were given arrivals, so one table's 500 rows make the whole figure, while
    // presences come from both tables.
    EXPECT_EQ(c.arrivi, 500);
}

// The comparison is case-sensitive and needs just "Pro"; other text, even empty, selects regions.
TEST(ConteggioCombo, ProvinceOnlyByItsFirstThreeLetters) {
    EXPECT_EQ(statmonthly::raggruppamentoDi("Provincia"), Raggruppamento::Provincia);
    EXPECT_EQ(statmonthly::raggruppamentoDi("Pro"), Raggruppamento::Provincia);
    EXPECT_EQ(statmonthly::raggruppamentoDi("Regione"), Raggruppamento::Regione);
    EXPECT_EQ(statmonthly::raggruppamentoDi("provincia"), Raggruppamento::Regione);
    EXPECT_EQ(statmonthly::raggruppamentoDi(""), Raggruppamento::Regione);
}

} // namespace

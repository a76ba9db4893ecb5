/*
 * Builds small archives of companies, holders, account lines and items, and checks the report
 * lines RigheFatturato makes of them. The fixture's helpers add the rows, stampa runs the report
 * with the current dati, and blocchi cuts the flat lines back into name, item rows and totals so
 * that tests can compare single cells. One test also compares the complete text with a golden
 * file, and the last one goes through FatturatoDitte and reads the written file.
 */
#include "programs/FirmTurnover/fatturato.h"

#include "archives/definitions.h"
#include "testing/archives/archive_folder.h"
#include "testing/drawn.h"
#include "platform/text/vb.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace firmturnover;
using testing_support::tableCells;
namespace F = archives::file;

constexpr char kConto[] = "Conto_Cliente";

// Each line of a block below its heading: the first seven lines are the header and the
// table's top; then item rows, the separator, the totals, the bottom and an empty line.
struct Blocco {
    std::string nome;
    // The cells of a row in order: item text, quantity, amount, lowest unit price, highest unit
    // price, average price.
    std::vector<std::vector<std::string>> voci;
    std::vector<std::string> totale;
};

std::vector<Blocco> blocchi(const std::vector<std::string>& righe) {
    std::vector<Blocco> out;
    size_t i = 0;
    while (i < righe.size()) {
        Blocco b;
        b.nome = righe.at(i);
        i += 7;
        while (righe.at(i)[0] != '\x1C') b.voci.push_back(tableCells(righe.at(i++)));
        b.totale = tableCells(righe.at(i + 1));
        EXPECT_EQ(righe.at(i + 3), "");
        i += 4;
        out.push_back(std::move(b));
    }
    return out;
}

class Fatturato : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        // The archives exist but are empty, so a test adds just the rows it is about.
        for (const char* f : {F::ContoCliente, F::ContoStoricoClienti, F::DittaIntestataria, F::DittaStoricoClienti,
                              F::SchedaCliente, F::SchedaStoricoClienti, F::DitteAbituali, F::AgenzieAbituali,
                              F::VociFattura})
            archives.create(f);
        // Item 9 belongs to hotel 2 and serves as a stranger among the items of hotel 1.
        archives.add(F::VociFattura, "VociFattura", {"NumeroHotel", "Codice", "Descrizione"},
                     {{1, 1, "PERNOTTAMENTO"}, {1, 2, "COLAZIONE"}, {1, 3, "BAR"}, {2, 9, "ALTRO HOTEL"}});
        // The defaults let every company and item through for March 2025; tests narrow single
        // values and print again.
        dati.dallaDitta = " ";
        dati.allaDitta = "\xFF";  // every name
        dati.dallaVoce = 0;
        dati.allaVoce = 9999;
        dati.dal = "01/03/2025";
        dati.al = "31/03/2025";
    }
    void ditta(int codice, const std::string& nome, const std::string& localita, const std::string& provincia = "CO",
               const std::string& nazione = "I") {
        archives.add(F::DitteAbituali, "DitteAbituali",
                     {"Codice", "RagioneSociale", "Indirizzo", "CAP", "Localita", "Provincia", "Nazione"},
                     {{codice, nome, "VIA ROMA 1", "22100", localita, provincia, nazione}});
    }
    // A holder row links a guest to a company by name and town, not by the company's code;
    // CodiceCliente then leads to the guest's account lines.
    void titolare(const char* file, const std::string& nome, const std::string& localita, int cliente) {
        archives.add(file, "Ditta_Intestataria", {"RagioneSociale", "Località", "CodiceCliente"},
                     {{nome, localita, cliente}});
    }
    // A row is guest, day as yyyymmdd, item, quantity and amount. The amount is that of the whole
    // line: quantity 2 with 25 means 12.5 a unit.
    void righe(const char* file, const testing_support::Rows& r) {
        archives.add(file, kConto, {"CodiceCliente", "DataAddebito", "VoceAddebito", "Quantità", "Importo"}, r);
    }
    std::vector<std::string> stampa(Elenco e = Elenco::Ditte) { return RigheFatturato(folder.path(), e, dati, 1); }

    DatiFatturato dati;
};

TEST_F(Fatturato, TheUnitPricesOfOneItemAndTheWholeBlock) {
    ditta(1, "ROSSI SPA", "COMO");
    // The company is reached through two guests, 500 in the history and 7 in house, and both
    // accounts must run into the same block.
    titolare(F::DittaStoricoClienti, "ROSSI SPA", "COMO", 500);
    titolare(F::DittaIntestataria, "ROSSI SPA", "COMO", 7);
    righe(F::ContoStoricoClienti, {{500, "20250302", 1, 2, 25}, {500, "20250303", 1, 1, 15}});
    righe(F::ContoCliente, {{7, "20250304", 1, 1, 9}, {7, "20250304", 2, 3, 12000}});
    const std::vector<std::string> r = stampa();
    ASSERT_GT(r.size(), 7u);
    EXPECT_EQ(testing_support::filed(r), testing_support::goldenLines("programs/FirmTurnover/tests/golden_ditta.txt"));
    // From the fifth line to the one before the closing empty line the block is a table, with its
    // lines equally wide.
    for (size_t i = 4; i < r.size() - 1; ++i) EXPECT_EQ(r[i].size(), 96u) << i;
    const std::vector<Blocco> b = blocchi(r);
    ASSERT_EQ(b.size(), 1u);
    ASSERT_EQ(b[0].voci.size(), 2u);
    // Item 1 has the quantities 2 + 1 + 1 = 4 and the amounts 25 + 15 + 9 = 49. The unit prices
    // are 12.5, 15 and 9, so 9 is the lowest and 15 the highest, and the average 49 / 4 = 12.25
    // shows as 12. The text is padded to 40 characters.
    EXPECT_EQ(b[0].voci[0], (std::vector<std::string>{std::string("PERNOTTAMENTO") + std::string(27, ' '), "    4",
                                                      "         49", "          9", "         15", "         12"}));
    EXPECT_EQ(b[0].voci[1][2], "     12.000");
    // The totals add both items: 4 + 3 units and 49 + 12000.
    EXPECT_EQ(b[0].totale[1], "    7");
    EXPECT_EQ(b[0].totale[2], "     12.049");
}

TEST_F(Fatturato, ZeroShowsEmptyForCompaniesAndWithDecimalsForAgencies) {
    ditta(1, "ROSSI SPA", "COMO");
    titolare(F::DittaIntestataria, "ROSSI SPA", "COMO", 7);
    archives.add(F::AgenzieAbituali, "AgenzieAbituali", {"Codice", "RagioneSociale", "Provincia", "Nazione"},
                 {{4, "ALFA VIAGGI", "MI", "I"}});
    // An agency is reached through the guest's card and its CodiceAgenzia, with no holder row
    // involved; guest 7 thus feeds both lists.
    archives.add(F::SchedaCliente, "Scheda_Cliente", {"NumeroProgressivo", "CodiceAgenzia"}, {{7, 4}});
    righe(F::ContoCliente, {{7, "20250304", 2, 1, 0}, {7, "20250305", 3, 2, "1234.5"}});

    const std::vector<Blocco> d = blocchi(stampa(Elenco::Ditte));
    ASSERT_EQ(d.size(), 1u);
    ASSERT_EQ(d[0].voci.size(), 2u);
    // A zero amount leaves the lowest, highest and average price at zero too, so four cells are
    // blank.
    for (size_t c = 2; c <= 5; ++c) EXPECT_EQ(d[0].voci[0][c], std::string(11, ' ')) << c;
    EXPECT_EQ(d[0].voci[1][2], "      1.235") << "rounded to whole units";
    EXPECT_EQ(d[0].voci[1][3], "        617") << "617.25 rounded down";

    const std::vector<Blocco> a = blocchi(stampa(Elenco::Agenzie));
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].nome, "ALFA VIAGGI");
    ASSERT_EQ(a[0].voci.size(), 2u);
    for (size_t c = 2; c <= 5; ++c) EXPECT_EQ(a[0].voci[0][c], "       0,00") << c;
    EXPECT_EQ(a[0].voci[1][2], "   1.234,50");
    // 1234.5 / 2 is 617.25, yet the agency list shows 617,00: the unit price is rounded to whole
    // units before its two decimals are put on, while the amount keeps its half.
    EXPECT_EQ(a[0].voci[1][3], "     617,00");
    EXPECT_EQ(a[0].totale[2], "   1.234,50");
}

TEST_F(Fatturato, WhichLinesCount) {
    ditta(1, "ROSSI SPA", "COMO");
    titolare(F::DittaIntestataria, "ROSSI SPA", "COMO", 7);
    // Joining holders to account lines without removing duplicates would count the lines of guest
    // 7 twice.
    titolare(F::DittaIntestataria, "ROSSI SPA", "COMO", 7);  // a second holder row of the same guest
    titolare(F::DittaIntestataria, "ROSSI SPA", "COMO", 8);
    archives.add(F::ContoCliente, kConto,
                 {"NumeroHotel", "CodiceCliente", "DataAddebito", "VoceAddebito", "Quantità", "Importo"},
                 {{1, 7, "20250301", 1, 1, 100},   // the first day
                  {1, 7, "20250331", 1, 1, 100},   // the last day
                  {1, 7, "20250228", 1, 1, 999},   // outside the period
                  {1, 8, "20250310", 4, 1, 30},    // no item row: totals only
                  {1, 8, "20250310", 0, 2, 40},    // item 0: totals only
                  {1, 8, "20250310", 3, 0, 50},    // quantity 0: no unit price
                  {1, 8, "20250311", 3, 2, 20},
                  {2, 7, "20250310", 1, 1, 999},   // another hotel's guest 7
                  {1, 9, "20250310", 1, 1, 999}});  // no holder of the company
    // The range starts at 0 so that the line with item 0 falls inside it and reaches the totals.
    dati.dallaVoce = 0;
    dati.allaVoce = 4;
    std::vector<Blocco> b = blocchi(stampa());
    ASSERT_EQ(b.size(), 1u);
    ASSERT_EQ(b[0].voci.size(), 2u);
    EXPECT_EQ(b[0].voci[0][1], "    2") << "guest 7 counts once, though two holder rows reach it";
    // The two lines on the first and last day of the period, 100 each; both ends are included.
    EXPECT_EQ(b[0].voci[0][2], "        200");
    // The line with quantity 0 adds its 50 to the amount but gives no unit price. That leaves 20 /
    // 2 = 10 as both lowest and highest, while the average divides the full amount: 70 / 2 = 35.
    EXPECT_EQ(b[0].voci[1], (std::vector<std::string>{std::string("BAR") + std::string(37, ' '), "    2",
                                                      "         70", "         10", "         10", "         35"}));
    // Quantities 1 + 1 + 1 + 2 + 0 + 2 = 7 and amounts 100 + 100 + 30 + 40 + 50 + 20 = 340,
    // including the lines of items 4 and 0 that have no row.
    EXPECT_EQ(b[0].totale[1], "    7");
    EXPECT_EQ(b[0].totale[2], "        340");

    dati.dallaVoce = 1;
    dati.allaVoce = 1;
    b = blocchi(stampa());
    ASSERT_EQ(b.size(), 1u);
    ASSERT_EQ(b[0].voci.size(), 1u);
    EXPECT_EQ(b[0].totale[2], "        200") << "lines outside the item range count nowhere";

    // From 1 to 0 is an empty item range, so no line can count.
    dati.allaVoce = 0;
    b = blocchi(stampa());
    ASSERT_EQ(b.size(), 1u) << "a company without counted lines keeps its block";
    EXPECT_TRUE(b[0].voci.empty());
    // The quantity prints its zero while the amount cell goes blank.
    EXPECT_EQ(b[0].totale[1], "    0");
    EXPECT_EQ(b[0].totale[2], std::string(11, ' '));
}

TEST_F(Fatturato, TheFirstHundredItemsGetRowsAndWideFiguresFillTheirCells) {
    ditta(1, "ROSSI SPA", "COMO");
    titolare(F::DittaIntestataria, "ROSSI SPA", "COMO", 7);
    testing_support::Rows voci, conto;
    // 105 items, five more than the hundred a block gives rows to; 201 to 205 are the ones left
    // without.
    for (int v = 101; v <= 205; ++v) {
        voci.push_back({v, "VOCE " + std::to_string(v)});
        conto.push_back({7, "20250305", v, 1, 1});
    }
    // Item 101 collects 4 x 32000 + 1 = 128001 units and 4 x 1000000 + 1 = 4000001 in amount. The
    // quantity has six digits for a cell of five and turns into stars; the amount still fits its
    // eleven.
    for (int i = 0; i < 4; ++i) conto.push_back({7, "20250306", 101, 32000, 1000000});
    archives.add(F::VociFattura, "VociFattura", {"Codice", "Descrizione"}, voci);
    righe(F::ContoCliente, conto);
    const std::vector<Blocco> b = blocchi(stampa(Elenco::Ditte));
    ASSERT_EQ(b.size(), 1u);
    ASSERT_EQ(b[0].voci.size(), 100u);
    EXPECT_EQ(b[0].voci.back()[0].substr(0, 8), "VOCE 200");
    EXPECT_EQ(b[0].voci[0][1], "*****") << "128001 is wider than its cell";
    EXPECT_EQ(b[0].voci[0][2], "  4.000.001");
    EXPECT_EQ(b[0].totale[1], "*****");
    // 4000000 from the big lines plus 1 from each of the 105 items.
    EXPECT_EQ(b[0].totale[2], "  4.000.105") << "the items without a slot stay in the totals";
}

TEST_F(Fatturato, TheListByNameRangeTownProvinceAndNation) {
    // The codes are not in name order: DELTA has 4 and GAMMA 3, so the expected lists show that
    // sorting goes by name.
    ditta(1, "ALFA SRL", "COMO", "CO", "I");
    ditta(2, "BETA SRL", "MILANO", "MI", "I");
    ditta(3, "GAMMA SRL", "COMO", "CO", "CH");
    ditta(4, "DELTA SRL", "LECCO", "LC", "I");
    // A company of hotel 2 with a name and town that would pass the filters; it must not turn up
    // in any list below.
    archives.add(F::DitteAbituali, "DitteAbituali", {"NumeroHotel", "Codice", "RagioneSociale", "Localita"},
                 {{2, 5, "BETA DUE", "COMO"}});
    titolare(F::DittaIntestataria, "ALFA SRL", "Como", 7);    // the same town in other letters
    // MILANO 2 does not match MILANO, so BETA SRL keeps its block but gets none of guest 8's
    // amount.
    titolare(F::DittaIntestataria, "BETA SRL", "MILANO 2", 8);  // a town spelled differently
    righe(F::ContoCliente, {{7, "20250305", 1, 1, 10}, {8, "20250305", 1, 1, 20}});

    // Prints with the current filters and gives name=total for each block; nothing after the sign
    // means a blank total.
    auto nomi = [&] {
        std::vector<std::string> n;
        for (const Blocco& b : blocchi(stampa())) n.push_back(b.nome + "=" + text::Trim(b.totale[2]));
        return n;
    };
    EXPECT_EQ(nomi(), (std::vector<std::string>{"ALFA SRL=10", "BETA SRL=", "DELTA SRL=", "GAMMA SRL="}));
    // Blanks around the province are ignored.
    dati.provincia = " CO ";
    EXPECT_EQ(nomi(), (std::vector<std::string>{"ALFA SRL=10", "GAMMA SRL="}));
    dati.nazione = "CH";
    EXPECT_EQ(nomi(), (std::vector<std::string>{"GAMMA SRL="}));
    // A blank province filters nothing, while the nation set before still holds.
    dati.provincia = " ";
    EXPECT_EQ(nomi(), (std::vector<std::string>{"GAMMA SRL="}));
    dati.nazione = "";
    dati.dallaDitta = "B";
    // The 0xFF byte lets in the names that start with D: DELTA SRL sorts after a bare D but before
    // D followed by 0xFF. ALFA lies below B and GAMMA above the end.
    dati.allaDitta = "D\xFF";
    EXPECT_EQ(nomi(), (std::vector<std::string>{"BETA SRL=", "DELTA SRL="}));

    dati.dallaDitta = "Z";
    dati.allaDitta = "A";
    testing_support::ScopedEnv pc("PCLocal", "1");
    firmturnover::FatturatoDitte(folder.path(), dati, 1);
    EXPECT_EQ(folder.read("fd1"), "") << "a from name above the to name leaves the report empty";
}

} // namespace

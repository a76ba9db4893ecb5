/*
 * Checks the comparison report and its group table against a small set of archives with
 * hand-computed results. The fixture stores them before each test, and a test may add rows of its
 * own before it builds the report. Most checks pick a board line out of the report by its block
 * and compare the cells, so they depend on the fixed layout of eight heading lines followed by
 * blocks of eight. The last test works on the report file instead, to see what a failed run leaves
 * behind.
 */
#include "programs/OutputVsStays/confronto.h"

#include "framework/print/report_file.h"
#include "framework/work_database.h"
#include "testing/archives/archive_folder.h"
#include "testing/drawn.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace outputvsstays;
using text::Currency;

using testing_support::tableCells;

// Positions in the cells of a board line as tableCells splits it. Cell 0 holds the board's name,
// so the figures start at 1.
enum Colonna { Produzione = 1, Presenze, Media, Occ, Prod };

class Confronto : public testing_support::InArchivesFolder {
protected:
    // Half board through "HB" (letter M) and "HB1" (letter 1), whose items share group 3;
    // group 4 is full board's and all inclusive's; "XX" has a letter outside the table, "NO"
    // no name row, item 999 no item row; hotel 2's arrangement rows are not walked.
    void SetUp() override {
        archives.add("Arrangiamenti.mdb", "NomiArrangiamenti", {"NumeroHotel", "Sigla", "Tipo"},
                     {{1, "RO", "S"}, {1, "BB", "C"}, {1, "HB", "M"}, {1, "HB1", "1"}, {1, "FB", "P"},
                      {1, "AI", "A"}, {1, "XX", "Z"}, {2, "WE", "S"}});
        archives.add("Arrangiamenti.mdb", "Arrangiamenti", {"NumeroHotel", "Sigla", "CodiceVoce"},
                     {{1, "RO", 1}, {1, "BB", 1}, {1, "BB", 2}, {1, "HB", 3}, {1, "HB1", 30}, {1, "FB", 4},
                      {1, "AI", 4}, {1, "XX", 7}, {1, "NO", 8}, {1, "RO", 999}, {2, "WE", 16}});
        archives.add("VociFattura.mdb", "VociFattura", {"Codice", "GruppoStatistico"},
                     {{1, 1}, {2, 2}, {3, 3}, {30, 3}, {4, 4}, {7, 7}, {8, 8}, {16, 16}});
        // "Generale" is the base of the occupancy share, and the letters give each board's
        // presences. The "Singoli" and "Arrivi" rows must stay out of every figure: with "Arrivi"
        // counted, S would show 11 presences instead of 2.
        store({{"Produzione", "1", "20250301", 100}, {"Produzione", "2", "20250301", 20},
               {"Produzione", "3", "20250301", 60}, {"Produzione", "4", "20250301", 80},
               {"Produzione", "7", "20250301", 500}, {"Produzione", "8", "20250301", 500},
               {"Produzione", "16", "20250301", 500}, {"Presenze", "Generale", "20250301", 10},
               {"Presenze", "S", "20250301", 2}, {"Presenze", "C", "20250301", 3},
               {"Presenze", "M", "20250301", 1}, {"Presenze", "1", "20250301", 2},
               {"Presenze", "P", "20250301", 1}, {"Presenze", "A", "20250301", 1},
               {"Presenze", "Singoli", "20250301", 7}, {"Arrivi", "S", "20250301", 9},
               // The next day has no "Generale" row.
               {"Produzione", "1", "20250302", 50}, {"Presenze", "S", "20250302", 4}});
    }
    // The rows join those already stored, so a test that adds a day still finds the days of SetUp.
    void store(const testing_support::Rows& rows) {
        archives.add("Dettaglio.mdb", "Dettaglio", {"Tipo", "Dettaglio", "DataInserimento", "Valore"}, rows);
    }
    // The board line of type `tipo` in the block of the line that starts with `descrizione`.
    std::vector<std::string> riga(const std::vector<std::string>& lines, const std::string& descrizione, int tipo) {
        for (size_t i = 8; i < lines.size(); ++i)  // past the heading
            if (lines[i].find(descrizione) != std::string::npos) return tableCells(lines.at(i + 2 + static_cast<size_t>(tipo)));
        // FAIL cannot stand here, as it returns no value; ADD_FAILURE records the error and lets
        // the function return.
        ADD_FAILURE() << "no block " << descrizione;
        return {};
    }
};

TEST_F(Confronto, AReversedPeriodIsTheHeadingAndATotalsBlockOfZeros) {
    const std::vector<std::string> lines = ConfrontoPerArrangiamento(folder.path(), "02/03/2025", "01/03/2025");
    EXPECT_EQ(testing_support::filed(lines), testing_support::goldenLines("programs/OutputVsStays/tests/golden_reversed.txt"));
    ASSERT_EQ(lines.size(), 8u + 8u) << "no day block";
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        EXPECT_TRUE(lines[i].starts_with("     ")) << i;
        if (i >= 5) {
            EXPECT_EQ(lines[i].size(), 5u + 77u) << i;
        }
    }
    // Position 5 is the first character after the margin, where the table's left edge stands.
    EXPECT_EQ(lines.back()[5], '\x1C') << "a separator closes it, no bottom edge";
}

TEST_F(Confronto, ADayGivesItsFiguresPerBoardType) {
    const std::vector<std::string> lines = ConfrontoPerArrangiamento(folder.path(), "01/03/2025", "01/03/2025");
    ASSERT_EQ(lines.size(), 8u + 8u + 8u);
    // The day line has one cell of 20 and five of 10 between seven bars, which makes the 77
    // characters of the table. The date is centred with five blanks on each side.
    EXPECT_EQ(lines[8], "     \x10     01/03/2025     \x10          \x10          \x10          \x10          \x10          \x10");
    // Production: S 100, C 120 (groups 1 and 2), M 60, P 80, A 80: 440, group 4 twice, while
    // groups 7, 8 and 16 reach no board type.
    const std::vector<std::vector<std::string>> expected = {
        {" Solo pernottamento ", "    100,00", "      2,00", "     50,00", "   20,00% ", "   22,73% "},
        {" Camera e Colazione ", "    120,00", "      3,00", "     40,00", "   30,00% ", "   27,27% "},
        {" Mezza Pensione     ", "     60,00", "      3,00", "     20,00", "   30,00% ", "   13,64% "},
        {" Pensione Completa  ", "     80,00", "      1,00", "     80,00", "   10,00% ", "   18,18% "},
        {" All Inclusive      ", "     80,00", "      1,00", "     80,00", "   10,00% ", "   18,18% "},
    };
    // S shows how a line is worked out: 100 over 2 presences is 50,00, 2 of 10 general presences
    // is 20%, and 100 of 440 is 22,73%. Half board adds letters M and 1, so 1 + 2 gives its 3
    // presences.
    for (int t = 0; t < kTipi; ++t) {
        EXPECT_EQ(riga(lines, "01/03/2025", t), expected[static_cast<size_t>(t)]) << t;
        EXPECT_EQ(riga(lines, "TOTALI", t), expected[static_cast<size_t>(t)]) << "one day: the totals repeat it";
    }
}

TEST_F(Confronto, ADayWithoutGeneralPresencesGivesNoOccupancyShareAndAnEmptyDayGivesZeros) {
    const std::vector<std::string> lines = ConfrontoPerArrangiamento(folder.path(), "02/03/2025", "03/03/2025");
    // With no "Generale" row the share has no base and prints zero, while the average is still 50
    // / 4 = 12,50. The production share is 50% because group 1 counts for room only and for bed
    // and breakfast: 50 of 100.
    EXPECT_EQ(riga(lines, "02/03/2025", 0),
              (std::vector<std::string>{" Solo pernottamento ", "     50,00", "      4,00", "     12,50", "    0,00% ",
                                        "   50,00% "}));
    for (int t = 0; t < kTipi; ++t) {
        EXPECT_EQ(riga(lines, "02/03/2025", t)[Occ], "    0,00% ") << t;
        // 03/03/2025 has no rows at all, yet its block is printed. Averages and shares whose
        // divisor is zero come out as zero; shares are written with a percent sign, the other
        // figures without.
        for (int c = Produzione; c <= Prod; ++c)
            EXPECT_EQ(riga(lines, "03/03/2025", t)[static_cast<size_t>(c)], c >= Occ ? "    0,00% " : "      0,00");
    }
}

TEST_F(Confronto, ThePeriodRunsAcrossTheMonthEndAndSumsItsDays) {
    store({{"Produzione", "1", "20250228", 1000}, {"Presenze", "Generale", "20250228", 10},
           {"Presenze", "S", "20250228", 10}});
    const std::vector<std::string> lines = ConfrontoPerArrangiamento(folder.path(), "28/02/2025", "02/03/2025");
    ASSERT_EQ(lines.size(), 8u + 4u * 8u);
    EXPECT_NE(lines[8].find("28/02/2025"), std::string::npos);
    EXPECT_NE(lines[16].find("01/03/2025"), std::string::npos);
    // S: production 1000 + 100 + 50, presences 10 + 2 + 4; general presences 20; group 1 is
    // bed and breakfast's too, so the production total is 2000 + 440 + 100.
    EXPECT_EQ(riga(lines, "TOTALI", 0),
              (std::vector<std::string>{" Solo pernottamento ", "  1.150,00", "     16,00", "     71,88", "   80,00% ",
                                        "   45,28% "}));
}

TEST_F(Confronto, TheGroupTableListsEachGroupOnceAndAHundredAType) {
    // Built from the fixture's archives: group 1 may stand under two types, but within a type a
    // group is listed once. Items 3 and 30 both lead to group 3, so half board holds it a single
    // time.
    TabellaGruppi t = CaricaGruppi(folder.path());
    EXPECT_EQ(t.gruppi(0), std::vector<int32_t>{1});
    EXPECT_EQ(t.gruppi(1), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(t.gruppi(2), std::vector<int32_t>{3}) << "letters M and 1 feed one list, group 3 once";
    EXPECT_EQ(t.gruppi(3), std::vector<int32_t>{4});
    EXPECT_EQ(t.gruppi(4), std::vector<int32_t>{4});

    // aggiungi answers whether the group went in. It refuses a group beyond the hundredth of a
    // type, one already listed, and zero or negative numbers; the limit is counted per type.
    TabellaGruppi full;
    for (int32_t g = 1; g <= 100; ++g) EXPECT_TRUE(full.aggiungi(0, g));
    EXPECT_FALSE(full.aggiungi(0, 101));
    EXPECT_FALSE(full.aggiungi(0, 5)) << "already listed";
    EXPECT_FALSE(full.aggiungi(1, 0));
    EXPECT_FALSE(full.aggiungi(1, -3));
    EXPECT_TRUE(full.aggiungi(1, 101)) << "another type has its own hundred";
}

TEST_F(Confronto, AHundredAndFirstGroupOfATypeAddsNothing) {
    testing_support::Rows voci, righe, produzione;
    // Items 101 to 200 lead to groups 201 to 300. Each group produces 1 except the last, which
    // produces 1000, so a single group too many would be plain in the figure.
    for (int g = 1; g <= 100; ++g) {
        voci.push_back({100 + g, 200 + g});
        righe.push_back({"LONG", 100 + g});
        produzione.push_back({"Produzione", std::to_string(200 + g), "20250305", g == 100 ? 1000 : 1});
    }
    archives.add("VociFattura.mdb", "VociFattura", {"Codice", "GruppoStatistico"}, voci);
    archives.add("Arrangiamenti.mdb", "NomiArrangiamenti", {"Sigla", "Tipo"}, {{"LONG", "S"}});
    archives.add("Arrangiamenti.mdb", "Arrangiamenti", {"Sigla", "CodiceVoce"}, righe);
    store(produzione);
    const std::vector<std::string> lines = ConfrontoPerArrangiamento(folder.path(), "05/03/2025", "05/03/2025");
    // Room only lists group 1 first, then 99 of LONG's: its last, group 300, is the 101st.
    EXPECT_EQ(riga(lines, "05/03/2025", 0)[Produzione], "     99,00");
    // The 99 are the whole base. Had group 300 entered it, the share would be 99 of 1099, about
    // 9%.
    EXPECT_EQ(riga(lines, "05/03/2025", 0)[Prod], "  100,00% ") << "nor in the base";
}

TEST_F(Confronto, AFigureTooWideForItsCellFillsItWithStars) {
    // A figure has nine characters after the cell's leading blank. 1234567,00 needs ten even
    // without grouping, so stars replace it; 123.456,00 needs ten as well, but 123456,00 fits in
    // nine.
    store({{"Produzione", "1", "20250304", 1234567}, {"Presenze", "S", "20250304", 1},
           {"Produzione", "1", "20250305", 123456}, {"Presenze", "S", "20250305", 1}});
    const std::vector<std::string> lines = ConfrontoPerArrangiamento(folder.path(), "04/03/2025", "05/03/2025");
    EXPECT_EQ(riga(lines, "04/03/2025", 0)[Produzione], " *********");
    // Grouped it does not fit, its digits do.
    EXPECT_EQ(riga(lines, "05/03/2025", 0)[Produzione], " 123456,00");
    // Neither stars nor ungrouped digits may shift the columns: each table line stays at 5 + 77
    // characters, the totals included.
    for (size_t i = 5; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 82u) << i;
}

TEST_F(Confronto, AMissingArchiveIsNamedAndTheLastReportStays) {
    testing_support::ScopedEnv pc("PCLocal", "1");
    StampaConfronto(folder.path(), "01/03/2025", "01/03/2025");
    const std::string previous = folder.read("fd1");
    // The files are not put back, so in the last round all three are missing. The message must
    // still contain the name of the one just removed.
    for (const char* file : {"VociFattura.mdb", "Arrangiamenti.mdb", "Dettaglio.mdb"}) {
        std::filesystem::remove(folder.path() / file);
        try {
            // The period differs from the first run's, so a report written by mistake would not
            // equal the previous one.
            StampaConfronto(folder.path(), "01/03/2025", "02/03/2025");
            FAIL() << file;
        } catch (const framework::RunError& e) {
            EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
        }
        EXPECT_EQ(folder.read("fd1"), previous);
    }
}

} // namespace

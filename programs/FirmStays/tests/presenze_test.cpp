/*
 * Follows reservations from the archives through RiempiPresenze into the table Presenze and on
 * into the printed lines of type 1, and checks the reading and writing of ElencoDitte.txt. Some
 * tests compare the stored rows as text, others pick cells out of the report by label and day.
 * Most windows start on 15/03/2025, so day 1 is 15 March and day 31 is 14 April. A night counts
 * from the arrival up to the day before the departure.
 */
#include "programs/FirmStays/tests/fixture.h"

#include "platform/db/recordset.h"
#include "testing/drawn.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace firmstays::testing {
namespace {

// Sets the date alone; the rest keeps its defaults: all hotels and companies, summarised,
// confirmed bookings.
Impostazioni dal(const char* data) {
    Impostazioni i;
    i.dalla = data;
    return i;
}

// Gives the order of the figures in the expected row texts. In "1   2 4 2 2 4 18 0 0" they are
// hotel 1, a blank company name, day 2, 4 persons, 2 rooms, 2 in Gruppi, 4 in GruppiC, 18 free
// rooms and no options. Gruppi thus holds the rooms and GruppiC the persons.
const std::vector<std::string> kCampi = {"NumeroHotel", "NomeDitta", "Contatore", "Presenze", "Camere", "Gruppi",
                                         "GruppiC", "Libere", "PresOpz", "Opzioni"};
std::vector<std::string> rows(const testing_support::ArchivesFolder& a) {
    return a.rowsAsText(kFirmStays, "SELECT * FROM Presenze ORDER BY NumeroHotel, NomeDitta, Contatore", kCampi);
}

// The line labelled `name` (the `occurrence`th), or a failure.
std::string line(const std::vector<std::string>& r, const std::string& name, int occurrence = 0) {
    // The counter goes down only on a line whose label matches, because the tests before it cut
    // the condition short; occurrence 0 is the first match.
    for (const std::string& l : r)
        if (l.size() >= 8 && label(l) == name && occurrence-- == 0) return l;
    ADD_FAILURE() << "no line " << name;
    // Long enough for cell() on day 31, which reads columns 129 to 131, so a missing line is
    // reported as a failure and does not throw.
    return std::string(133, ' ');
}

// Arrival on the 16th and departure on the 19th give three nights, days 2 to 4. Each has its row
// and a second one at 40 + the day. Row 32 sums them: 3 x 4 = 12 persons, 3 x 2 = 6 rooms and 20 -
// 6 = 14 free. The nation row holds the same 12 and 6 under Presenze and Camere, as the guests'
// nation is "D".
TEST_F(Stays, AGroupLineCountsEachNightAndThePeriodAndTheNation) {
    hotel(1, "HOTEL MIRAMARE", 20);
    booking(1, 7, "C", "ALFA VIAGGI", "D", "gita <GRP> maggio", "20250316", "20250319", 4, 2);
    const Presenze p = RiempiPresenze(folder.path(), dal("15/03/2025"));
    EXPECT_EQ(p.camere.di(1), 20);
    EXPECT_EQ(rows(archives), (std::vector<std::string>{
                                  "1   2 4 2 2 4 18 0 0",  "1   3 4 2 2 4 18 0 0",  "1   4 4 2 2 4 18 0 0",
                                  "1   32 12 6 6 12 14 0 0", "1   42 4 2 2 4 18 0 0", "1   43 4 2 2 4 18 0 0",
                                  "1   44 4 2 2 4 18 0 0", "1 NAZIONE 32 12 6 0 0 20 0 0"}));
}

// Bookings at both edges of the window, plus some that must not count. The first arrived before
// day 1 and gives only its nights of the 15th and 16th; with both markers in its comment it counts
// as a group. The second gives day 31 alone, and its lower-case marker sets no category.
TEST_F(Stays, TheWindowCountsFromDayOneToThirtyOneAndKindsNationsAndMarkersSplit) {
    hotel(1, "HOTEL MIRAMARE", 20);
    booking(1, 1, "C", "A", "I", "<TO> <GRP>", "20250310", "20250317", 1, 1);  // days 1 and 2, a group
    booking(1, 2, "D", "A", " ", "<grp>", "20250414", "20250420", 2, 1);       // day 31 only, no category
    booking(1, 3, "C", "A", "D", "", "20250415", "20250418", 3, 1);            // arrives on L: nothing
    booking(1, 4, "O", "A", "D", "", "20250320", "20250321", 5, 1);            // an option: not confirmed
    booking(1, 5, "C", "A", "D", "", "20250320", "20250321", 0, 1);            // nobody: left out
    const Presenze p = RiempiPresenze(folder.path(), dal("15/03/2025"));
    // Row 32 adds 1 + 1 + 2 = 4 persons and 3 rooms, leaving 20 - 3 = 17 free. In the nation row
    // the same 4 and 3 stand under PresOpz and Opzioni: there these fields hold nation "I", and a
    // blank nation goes with it.
    EXPECT_EQ(rows(archives), (std::vector<std::string>{"1   1 1 1 1 1 19 0 0", "1   2 1 1 1 1 19 0 0",
                                                        "1   31 2 1 0 0 19 0 0", "1   32 4 3 2 2 17 0 0",
                                                        "1   41 1 1 1 1 19 0 0", "1   42 1 1 1 1 19 0 0",
                                                        "1   71 2 1 0 0 19 0 0", "1 NAZIONE 32 0 0 0 0 20 4 3"}));
    Impostazioni tutte = dal("15/03/2025");
    tutte.tipo = Prenotazioni::Tutte;
    RiempiPresenze(folder.path(), tutte);
    const std::vector<std::string> r = rows(archives);
    // The 20th of March is day 6. The option's 5 persons and 1 room go to their own fields but
    // still lower the free rooms to 19; the booking for nobody stays out here too.
    EXPECT_NE(std::find(r.begin(), r.end(), "1   6 0 0 0 0 19 5 1"), r.end());
}

// Both bookings cover the night of the 17th, day 3. The label "     CaC" occurs three times, so
// its occurrence tells the section: 0 is ALFA, 1 is BETA and 2 is "Totali".
TEST_F(Stays, WithoutSummaryEachCompanyHasItsOwnRowsAndLinesUnderItsName) {
    hotel(1, "HOTEL MIRAMARE", 20);
    booking(1, 1, "C", "ALFA", "D", "", "20250317", "20250318", 4, 2);
    booking(1, 2, "C", "BETA", "D", "", "20250317", "20250318", 6, 3);
    Impostazioni i = dal("15/03/2025");
    i.riepilogate = false;
    const std::vector<std::string> r = print(i);
    // The line with the company's name carries no figures; they stand on the lines under it.
    EXPECT_EQ(cell(line(r, "ALFA    "), 3), "   ");
    EXPECT_EQ(cell(line(r, "     CaC", 0), 3), "  2");
    EXPECT_EQ(cell(line(r, "     CaC", 1), 3), "  3");
    EXPECT_EQ(label(line(r, "     CaC", 1)), "     CaC");
    EXPECT_NE(std::find(r.begin(), r.end(), line(r, "BETA    ")), r.end());
    // 2 + 3 = 5 rooms taken of 20 leave 15 free on day 3; on day 4 all 20 are free again.
    EXPECT_EQ(cell(line(r, "TOT  CaC"), 3), "  5");
    EXPECT_EQ(cell(line(r, "TOT  Lib"), 3), " 15");
    EXPECT_EQ(cell(line(r, "TOT  Lib"), 4), " 20");
    // The "Totali" section sums the companies; the free rooms show on every day.
    EXPECT_EQ(cell(line(r, "     CaC", 2), 3), "  5");
    EXPECT_EQ(cell(line(r, "     CaC", 2), 4), "   ");
    EXPECT_EQ(cell(line(r, "     Lib"), 3), " 15");
    EXPECT_EQ(cell(line(r, "     Lib"), 4), " 20");
}

TEST_F(Stays, TheDefaultsPrintTheHotelTotalsAndCategoriesOnly) {
    hotel(1, "HOTEL MIRAMARE", 20);
    hotel(2, "HOTEL BELVEDERE", 30);
    booking(1, 7, "C", "ALFA VIAGGI", "D", "<GRP>", "20250316", "20250319", 4, 2);
    booking(2, 8, "C", "BETA TOUR", "I", "<IND>", "20250401", "20250403", 3, 1);
    booking(2, 9, "O", "BETA TOUR", "I", "<IND>", "20250401", "20250403", 3, 1);
    const std::vector<std::string> r = print(dal("15/03/2025"));
    // The fixed clock in print() keeps the printing date and time the same on every run, as a
    // comparison with a stored report needs. Booking 9 is an option and does not count under the
    // default choice.
    EXPECT_EQ(testing_support::filed(r), testing_support::goldenLines("programs/FirmStays/tests/golden_defaults.txt"));
    // The width of the grid: the cell of day 31 starts at column 129 and is three wide.
    EXPECT_EQ(r[0].size(), 132u);
}

// No hotel and no booking exists, and the headings are printed all the same.
TEST_F(Stays, AWindowFromTheSeventeenthOfJanuaryHeadsItsDaysAcrossTheMonth) {
    const std::vector<std::string> r = print(dal("17/01/2025"));
    EXPECT_NE(r[0].find("(Gennaio  )"), std::string::npos);
    for (int d = 1; d <= 31; ++d) {
        // Days 1 to 15 are 17 to 31 January, then the count starts again: d = 16 gives 1 and d =
        // 31 gives 16 February.
        const int giorno = d <= 15 ? 16 + d : d - 15;
        EXPECT_EQ(cell(r[2], d), (giorno < 10 ? " 0" : " ") + std::to_string(giorno)) << d;
    }
    EXPECT_EQ(cell(r[3], 1), "Ven");
    EXPECT_EQ(cell(r[3], 3), "Dom");
}

TEST_F(Stays, GeneralTotalsFoldAndTheTablesCloseTheReport) {
    hotel(1, "HOTEL MIRAMARE", 20);
    hotel(2, "HOTEL BELVEDERE", 30);
    booking(1, 1, "C", "ALFA", "D", "", "20250317", "20250318", 2, 2);
    booking(1, 2, "C", "UNA DITTA DAL NOME MOLTO LUNGO", "I", "", "20250317", "20250318", 2, 2);
    booking(2, 3, "C", "BETA", "I", "", "20250318", "20250319", 6, 160);
    Impostazioni i = dal("15/03/2025");
    i.riepilogate = false;
    const std::vector<std::string> r = print(i, true);
    auto ff = std::find(r.begin(), r.end(), "\f");
    ASSERT_NE(ff, r.end());
    // The hotels' pages use the same labels, so the general totals are searched only from the form
    // feed on.
    const std::vector<std::string> dopo(ff, r.end());
    // Both hotels together have 50 rooms, and the two bookings of hotel 1 take 2 + 2 on day 3.
    EXPECT_EQ(cell(line(dopo, "TOT  Lib"), 3), " 46");
    EXPECT_EQ(cell(line(dopo, "TOT  Lib"), 4), "110");  // 50 - 160 = -110
    EXPECT_EQ(cell(line(dopo, "TOT  Lib"), 5), " 50");
    EXPECT_EQ(cell(line(dopo, "TOT  CaC"), 4), "160");
    EXPECT_EQ(cell(line(dopo, "TOT  PrO"), 4), "  0");
    // In "Totali" -110 free rooms lose their minus.
    EXPECT_EQ(cell(line(r, "     Lib"), 4), "110");
    std::vector<std::string> tabella;
    // Keeps the rows that begin with the vertical bar and drops the border lines, which begin with
    // other box characters.
    for (auto l = ff; l != r.end(); ++l)
        if (!l->empty() && (*l)[0] == '\xB3') tabella.push_back(*l);
    // Names beginning with A or B are split from the escape, as those letters are hex digits. The
    // totals add 2 + 2 + 6 = 10 persons and 2 + 2 + 160 = 164 rooms.
    EXPECT_EQ(tabella, (std::vector<std::string>{
                           "\xB3Hotel / Agenzia               \xB3 Pr.C.\xB3 Ca.C.\xB3 Pr.O.\xB3 Ca.O.\xB3",
                           "\xB3HOTEL MIRAMARE                \xB3      \xB3      \xB3      \xB3      \xB3",
                           "\xB3" "ALFA                          \xB3     2\xB3     2\xB3     0\xB3     0\xB3",
                           "\xB3UNA DITTA DAL NOME MOLTO LUNGO\xB3     2\xB3     2\xB3     0\xB3     0\xB3",
                           "\xB3HOTEL BELVEDERE               \xB3      \xB3      \xB3      \xB3      \xB3",
                           "\xB3" "BETA                          \xB3     6\xB3   160\xB3     0\xB3     0\xB3",
                           "\xB3Totali                        \xB3    10\xB3   164\xB3     0\xB3     0\xB3",
                           "\xB3Presenze per Nazione          \xB3 Pr.E.\xB3 Ca.E.\xB3 Pr.I.\xB3 Ca.I.\xB3",
                           // Only the lowest hotel's split.
                           "\xB3                              \xB3     2\xB3     2\xB3     2\xB3     2\xB3"}));
    // The rule has the widths of the columns above, 30 and four times 6, and nothing may follow it
    // in the report.
    EXPECT_EQ(r.back(), "\xC0" + std::string(30, '\xC4') + "\xC1" + std::string(6, '\xC4') + "\xC1" +
                            std::string(6, '\xC4') + "\xC1" + std::string(6, '\xC4') + "\xC1" + std::string(6, '\xC4') +
                            "\xD9");
}

TEST_F(Stays, AHotelAboveTwentyKeepsItsRoomsAndAListOrACompanyChooses) {
    hotel(25, "HOTEL LONTANO", 12);
    booking(25, 1, "C", "ALFA", "D", "", "20250315", "20250316", 2, 1);
    booking(25, 2, "C", "D'ANGELO", "D", "", "20250315", "20250316", 2, 1);
    Impostazioni i = dal("15/03/2025");
    i.hotel = 25;
    i.ditta = "D'ANGELO";
    RiempiPresenze(folder.path(), i);
    // A chosen company keeps its name in the rows even when summarised. Only its own room is taken
    // off, 12 - 1 = 11, although ALFA holds another that night.
    EXPECT_EQ(rows(archives)[0], "25 D'ANGELO 1 2 1 0 0 11 0 0");
    i.ditta.reset();
    i.elencoSpecifico = true;
    // Not even the nation row is written.
    EXPECT_EQ(RiempiPresenze(folder.path(), i).righe.size(), 0u);  // an empty list counts nobody
    i.nomiElenco = {"", "ALFA"};
    RiempiPresenze(folder.path(), i);
    // Chosen through the list, ALFA is summarised under the blank name, which sorts before NAZIONE
    // and so comes first.
    EXPECT_EQ(rows(archives)[0], "25   1 2 1 0 0 11 0 0");
}

TEST(Elenco, LinesReadAsTheyStand) {
    // Shows that the columns are cut by position only: a code need not be a number, and a seventh
    // character belongs to neither part.
    const std::pair<std::string, VoceElenco> casi[] = {
        {"    12 ALFA VIAGGI", {"12", "ALFA VIAGGI"}},
        {"     7 BETA  ", {"7", "BETA"}},
        {"  12", {"12", ""}},
        {"", {"", ""}},
        {"AB12CD NOME", {"AB12CD", "NOME"}},
        {"1234567", {"123456", ""}},
        {"123456 X", {"123456", "X"}},
    };
    for (const auto& [riga, voce] : casi) {
        const VoceElenco v = voceElenco(riga);
        EXPECT_EQ(v.codice, voce.codice) << riga;
        EXPECT_EQ(v.nome, voce.nome) << riga;
    }
    EXPECT_EQ(rigaElenco(12, "ALFA VIAGGI"), "    12 ALFA VIAGGI");
    std::vector<std::string> molte(130, "     1 X");
    // Index 99 is the hundredth line, the last one kept, so finding CENTO below proves the limit
    // is not one too low.
    molte[99] = "   100 CENTO";
    const std::vector<std::string> nomi = nomiElenco(molte);
    EXPECT_EQ(nomi.size(), 100u);
    EXPECT_TRUE(dittaInElenco(nomi, "CENTO "));
    EXPECT_FALSE(dittaInElenco(nomi, "cento"));
    // An empty name in the list never matches a booking without a company.
    EXPECT_FALSE(dittaInElenco({"", ""}, ""));
}

TEST(Elenco, AnyBytesReadWithoutFault) {
    // A fixed seed gives the same 2000 lines on every run. The unsigned product simply wraps, and
    // the upper bits choose lengths from 0 to 19, on both sides of the cuts at columns 6 and 8,
    // and bytes of any value.
    uint32_t seme = 88;
    for (int n = 0; n < 2000; ++n) {
        std::string riga;
        seme = seme * 1103515245u + 12345u;
        const size_t lunghezza = (seme >> 16) % 20;
        for (size_t k = 0; k < lunghezza; ++k) {
            seme = seme * 1103515245u + 12345u;
            riga += static_cast<char>((seme >> 16) & 0xFF);
        }
        const VoceElenco v = voceElenco(riga);
        EXPECT_LE(v.codice.size(), 6u);
        EXPECT_LE(v.nome.size(), riga.size());
    }
}

TEST_F(Stays, TheListIsWrittenWithCrLfAndReadBack) {
    EXPECT_TRUE(leggiElenco(folder.path()).empty());
    scriviElenco(folder.path(), {"    12 ALFA", "    12 ALFA", "     3 D'ANGELO"});
    // The repeated line comes back twice: neither writing nor reading removes duplicates.
    EXPECT_EQ(leggiElenco(folder.path()), (std::vector<std::string>{"    12 ALFA", "    12 ALFA", "     3 D'ANGELO"}));
    // Two lines of 11 bytes, one of 15 and three line ends of 2 bytes make 43, so the last line is
    // ended as well.
    EXPECT_EQ(std::filesystem::file_size(folder.path() / kElencoDitte), 11u * 2 + 15 + 6);
}

} // namespace
} // namespace firmstays::testing

/*
 * Checks the per-company summary from both ends. The Medie tests put charge lines in the archives
 * of a temporary folder, let CaricaMedie or EseguiMedie fill the work table Zezovez, then read it
 * back or print it with StampaMedie. The plain StampaMedie tests hand finished rows and a capacity
 * to righeStampa and need no archives. Expected figures rest on the hotel albergo sets up, and
 * printed lines are found by position, so a change to either shifts numbers here.
 */
#include "programs/Zezovez/medie.h"
#include "programs/Zezovez/tests/fixture.h"

#include "framework/print/report_cells.h"
#include "testing/archives/archive_folder.h"
#include "testing/drawn.h"
#include "testing/temp_folder.h"
#include "platform/text/vb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace zezovez_test;
using testing_support::goldenLines;

// The column order of the expected rows: 2 4 220 right after the day means two rooms, four guests
// and 220 euros of bed and breakfast.
const std::vector<std::string> kCampi{"CodiceDitta", "NomeDitta", "DataRif", "BBRoom", "BBPax", "BBProd",
                                      "HBRoom",      "HBPax",     "HBProd",  "FBRoom", "FBPax", "FBProd"};
// The cells of a figures line, each ended by its vertical.
std::vector<std::string> celle(const std::string& riga) {
    // Text after the last vertical is dropped, and a line with none gives no cells, so only a
    // figures line may be indexed.
    std::vector<std::string> out;
    size_t da = 0;
    for (size_t a = riga.find('\x10'); a != std::string::npos; da = a + 1, a = riga.find('\x10', da))
        out.push_back(riga.substr(da, a - da));
    return out;
}
text::Date oggi() { return *text::Date::fromParts(2026, 12, 27); }

class Medie : public testing_support::InArchivesFolder {
protected:
    void SetUp() override { albergo(archives, folder.path()); }
    std::vector<std::string> righe() const {
        return archives.rowsAsText(zezovez::kZezovez, "SELECT * FROM Zezovez", kCampi);
    }
    testing_support::ScopedEnv pc{"PCLocal", "1"};
};

// The one charge is dated a day before the range, so there is a record to pass over rather than an
// empty archive.
TEST_F(Medie, AnEmptyRangeLeavesTheTableEmptyAndPrintsTheHeadingsAndZeroTotals) {
    addebiti(folder.path(), {{100, "101", "20260301", 1, 2, 10000}});
    zezovez::EseguiMedie(folder.path(), "02/03/2026", "05/03/2026", {}, oggi);
    EXPECT_TRUE(righe().empty());
    const std::vector<std::string> attese = goldenLines("programs/Zezovez/tests/golden_empty.txt");
    EXPECT_EQ(testing_support::filed(zezovez::StampaMedie(folder.path(), "02/03/2026", "05/03/2026", {}, oggi)), attese);
    std::string file;
    for (const std::string& l : attese) file += l + "\r\n";
    EXPECT_EQ(folder.read("fd1"), file);
}

TEST_F(Medie, EachChargeLineCountsARoomOfItsPlanOnItsDayForItsHoldersCompany) {
    addebiti(folder.path(),
             {
                 // Day 1: a guest of no holder, two lines: two rooms.
                 {200, "101", "20260301", 1, 2, 10000},
                 {200, "101", "20260301", 1, 2, 12000},
                 // A holder of company code 0 joins the individual row, named as it was created.
                 {101, "102", "20260301", 2, 1, 6000},
                 // Two holders of company 7, written differently: one row, named after the first.
                 {100, "104", "20260301", 3, 2, 20000},
                 {102, "105", "20260301", 2, 3, 15000},
                 // A board letter outside the plans: the row is made and stays at zero.
                 {300, "106", "20260301", 4, 2, 9000},
                 // Not a board item; outside the range.
                 {200, "101", "20260301", 10, 1, 500},
                 {200, "101", "20260305", 1, 2, 10000},
                 // Day 2: the code-0 holder comes first and names the row.
                 {101, "102", "20260302", 1, 1, 5000},
                 {200, "103", "20260302", 1, 2, 8000},
             });
    zezovez::CaricaMedie(folder.path(), "01/03/2026", "02/03/2026", {});
    // Company 0 on day 1 has 2 + 2 guests and 100 + 120 euros of bed and breakfast, beside 60
    // euros of half board from client 101. Client 100 also has a holder of company 8 in the
    // fixture, but the first one, company 7, takes the charge. Rows are kept by company and day,
    // so company 0 can bear another name on day 2.
    EXPECT_EQ(righe(), (std::vector<std::string>{
                           "0 INDIVIDUALE 20260301 2 4 220 1 1 60 0 0 0",
                           "7 ALFA SRL 20260301 0 0 0 1 3 150 1 2 200",
                           "9 GAMMA SPA 20260301 0 0 0 0 0 0 0 0 0",
                           "0 BETA SNC 20260302 2 3 130 0 0 0 0 0 0",
                       }));
}

TEST_F(Medie, AOneDayRangePrintsItsRowsByNameAndEqualDayAndRangeFigures) {
    addebiti(folder.path(), {{200, "101", "20260301", 1, 2, 10000},
                             {300, "102", "20260301", 2, 1, 7000},
                             {100, "103", "20260301", 3, 2, 9000}});
    std::vector<int> avanzamento;
    zezovez::CaricaMedie(folder.path(), "01/03/2026", "01/03/2026", {}, [&](int n) { avanzamento.push_back(n); });
    // One call for each of the three charge lines: 100/3, 200/3 and 300/3 with the fraction
    // dropped.
    EXPECT_EQ(avanzamento, (std::vector<int>{33, 66, 100}));
    const std::vector<std::string> l = zezovez::StampaMedie(folder.path(), "01/03/2026", "01/03/2026", {}, oggi);
    // Eight heading lines, the day, two lines for each of three companies, four for the day's
    // totals and three for the range's.
    ASSERT_EQ(l.size(), 8u + 1 + 6 + 4 + 3);
    // INDIVIDUALE takes its place among the names.
    EXPECT_EQ(l[9], "ALFA SRL");
    EXPECT_EQ(l[11], "GAMMA SPA");
    EXPECT_EQ(l[13], "INDIVIDUALE");
    std::vector<std::string> giorno = celle(l[17]), periodo = celle(l[21]);
    // The range line has wider cells than the day line, so only the trimmed texts can be equal.
    for (std::vector<std::string>* v : {&giorno, &periodo})
        for (std::string& c : *v) c = text::Trim(c);
    EXPECT_EQ(giorno, periodo);
    EXPECT_EQ(giorno[0], "2");
    EXPECT_EQ(giorno[5], "40,0");  // 2 guests of the 5 beds
}

TEST_F(Medie, DaAgenziaTiesALineToTheAgencyOfTheGuestsCard) {
    archives.add(F::AgenzieAbituali, "AgenzieAbituali", {"Codice", "RagioneSociale"}, {{5, "VIAGGI SRL"}});
    // Client 200 has two cards and the first, with agency 5, decides. Clients 101 and 300 have
    // company holders as well, but those name no row in this mode: their charges join the
    // individual row, 40 + 30 + 20 euros.
    archives.add(F::SchedaStoricoClienti, "Scheda_Cliente", {"NumeroProgressivo", "CodiceAgenzia"},
                 {{200, 5}, {200, 0}, {101, 0}, {300, 77}});
    addebiti(folder.path(), {{200, "101", "20260301", 1, 2, 10000},
                             {101, "102", "20260301", 1, 1, 4000},
                             {300, "103", "20260301", 1, 1, 3000},
                             {999, "104", "20260301", 1, 1, 2000}});
    zezovez::OpzioniMedie o;
    o.daAgenzia = true;
    zezovez::CaricaMedie(folder.path(), "01/03/2026", "01/03/2026", o);
    // No agency, an agency code that names none, or no card: the individual row.
    EXPECT_EQ(righe(), (std::vector<std::string>{"5 VIAGGI SRL 20260301 1 2 100 0 0 0 0 0 0",
                                                 "0 INDIVIDUALE 20260301 3 3 90 0 0 0 0 0 0"}));
}

TEST_F(Medie, TheHistoryArchivesLieUnderDirovWithTheOptionLetter) {
    const std::filesystem::path storico = folder.path() / "storico";
    std::filesystem::create_directory(storico);
    albergo(archives, storico);
    archives.open(F::AnagraficaHotels).execute("UPDATE AnagraficaHotels SET CodiceAssistenza = 'A&'");
    addebiti(storico, {{100, "101", "20260301", 2, 2, 10000}});
    // A decoy in the main folder: if it were read, an INDIVIDUALE row would join the one of ALFA
    // SRL.
    addebiti(folder.path(), {{200, "101", "20260301", 1, 2, 10000}});
    const testing_support::ScopedEnv dirov("DIROV", storico.c_str());
    zezovez::CaricaMedie(folder.path(), "01/03/2026", "01/03/2026", {});
    EXPECT_EQ(righe(), std::vector<std::string>{"7 ALFA SRL 20260301 0 0 0 1 2 100 0 0 0"});

    // This folder is missing: the run ends in an error and the row of the run before stays.
    const testing_support::ScopedEnv nessuna("DIROV", (folder.path() / "manca").c_str());
    EXPECT_THROW(zezovez::CaricaMedie(folder.path(), "01/03/2026", "01/03/2026", {}), framework::RunError);
    EXPECT_EQ(righe().size(), 1u);
}

TEST_F(Medie, AWorkDatabaseThatCannotBeReplacedStopsTheRunAndKeepsTheOldReport) {
    folder.write("fd1", "prima\r\n");
    // A directory stands where the database file belongs, and the file inside keeps it from being
    // removed as an empty one.
    std::filesystem::create_directory(folder.path() / zezovez::kZezovez);
    folder.write(std::string(zezovez::kZezovez) + "/dentro", "x");
    EXPECT_THROW(zezovez::EseguiMedie(folder.path(), "01/03/2026", "01/03/2026", {}, oggi), framework::RunError);
    EXPECT_EQ(folder.read("fd1"), "prima\r\n");
}

TEST_F(Medie, TheCapacityIsHotelOnesRoomsOfCountedTypesAndTheirBeds) {
    // Rooms 101 and 102 with two beds and 103 with one make 3 and 5; room 900 has typology S, and
    // 201 and 202 belong to hotel 2.
    const zezovez::Capacita c = zezovez::CapacitaCamere(folder.path());
    EXPECT_EQ(c.R, 3);
    EXPECT_EQ(c.B, 5);
    archives.open(F::TipiCamere).execute("DELETE FROM TipiCamere WHERE NumeroHotel = 1");
    const zezovez::Capacita nessuna = zezovez::CapacitaCamere(folder.path());
    // With no counted room left both figures are 1, not 0, because the printed shares divide by
    // them.
    EXPECT_EQ(nessuna.R, 1);
    EXPECT_EQ(nessuna.B, 1);
}

// Each Piano is given as rooms, guests, production, while the printed line puts guests before
// rooms.
zezovez::RigaMedie riga(const char* nome, const char* giorno, std::array<zezovez::Piano, 3> piani) {
    zezovez::RigaMedie r;
    r.NomeDitta = nome;
    r.DataRif = giorno;
    r.piani = piani;
    return r;
}

text::Currency eur(long e) { return text::Currency::fromUnits(e); }

TEST(StampaMedie, TheFiguresLinesHaveTheirWidthsAndAFullHouseShowsAWholeShare) {
    const std::vector<zezovez::RigaMedie> righe{
        riga("ALFA SRL", "20260301", {{{1, 2, eur(150)}, {0, 3, eur(0)}, {1, 0, eur(90)}}}),
        riga("INDIVIDUALE", "20260301", {{{1, 1, eur(100)}, {}, {}}}),
        riga("BETA SNC", "20260302", {{{2, 3, eur(301)}, {}, {}}}),
    };
    const std::vector<std::string> l =
        zezovez::righeStampa(righe, "01/03/2026", "02/03/2026", {}, {2, 4}, oggi());
    ASSERT_EQ(l.size(), 27u);
    EXPECT_EQ(l[1], "27/12/2026 RIEPILOGO CAMERE VENDUTE PER AGENZIA DAL 01/03/2026 AL 02/03/2026");
    EXPECT_EQ(l[8], "01/03/2026");
    EXPECT_EQ(l[9], "ALFA SRL");
    // Each plan takes seven cells of 3, 3, 10, 6, 6, 4 and 4 characters plus their verticals, 43
    // in all, and three plans make 129. With 2 rooms and 4 beds, 2 guests in 1 room for 150 euros
    // give 75,00 a guest, 150,00 a room, and 50,0 of the beds and of the rooms.
    EXPECT_EQ(l[10].size(), 129u);
    // Guests without production, rooms without guests: means of zero, the room mean from the production.
    EXPECT_EQ(celle(l[10]),
              (std::vector<std::string>{"  2", "  1", "    150,00", " 75,00", "150,00", "50,0", "50,0",
                                        "  3", "  0", "      0,00", "  0,00", "  0,00", "75,0", " 0,0",
                                        "  0", "  1", "     90,00", "  0,00", " 90,00", " 0,0", "50,0"}));
    EXPECT_EQ(l[11], "INDIVIDUALE");
    EXPECT_EQ(l[13], "");
    EXPECT_EQ(l[14], "TOTALI GIORNALIERI");
    EXPECT_EQ(l[16], std::string(132, '\x11'));
    // Both rooms of the day taken: 100,0 in a cell of four, the line one longer.
    const std::vector<std::string> giorno = celle(l[15]);
    EXPECT_EQ(giorno[6], "100,0");
    EXPECT_EQ(giorno[5], "75,0");
    EXPECT_EQ(l[15].size(), 130u);
    EXPECT_EQ(l[17], "02/03/2026");
    EXPECT_EQ(l[24], "");
    EXPECT_EQ(l[25], "TOTALI GENERALI");
    // The range over D = 2 days: shares of 2 x 4 beds and 2 x 2 rooms, the full rooms again one longer.
    EXPECT_EQ(l[26].size(), 134u);
    const std::vector<std::string> periodo = celle(l[26]);
    EXPECT_EQ(periodo[0], "   6");
    EXPECT_EQ(periodo[1], "   4");
    // 150 + 100 + 301 euros over 6 guests and 4 rooms: 551/6 is 91,83 and 551/4 is 137,75.
    EXPECT_EQ(periodo[2], "    551,00");
    EXPECT_EQ(periodo[3], " 91,83");
    EXPECT_EQ(periodo[4], "137,75");
    EXPECT_EQ(periodo[5], "75,0");
    EXPECT_EQ(periodo[6], "100,0");
    EXPECT_EQ(periodo[7], "   3");
}

TEST(StampaMedie, TheCompanyRangeLimitsTheCompaniesPrintedAndTheirTotals) {
    // Guest counts of 1, 2, 4 and 8 give each choice of rows its own total, which shows what was
    // added.
    const std::vector<zezovez::RigaMedie> righe{
        riga("ALFA SRL", "20260301", {{{1, 1, eur(10)}, {}, {}}}),
        riga("beta snc", "20260301", {{{1, 2, eur(20)}, {}, {}}}),
        riga("INDIVIDUALE", "20260301", {{{1, 4, eur(40)}, {}, {}}}),
        riga("ALFA SRL", "20260302", {{{1, 8, eur(80)}, {}, {}}}),
    };
    struct Caso {
        const char *dalla, *alla;
        std::vector<std::string> nomi;
        const char* pax;
    };
    // An upper end of B still takes in beta snc, so it works as a prefix, and case does not count.
    // The total is then 1 + 2 + 8 = 11.
    for (const Caso& c : std::vector<Caso>{{"", "", {"ALFA SRL", "beta snc", "INDIVIDUALE", "ALFA SRL"}, "  15"},
                                           {"B", "", {"beta snc", "INDIVIDUALE"}, "   6"},
                                           {"", "B", {"ALFA SRL", "beta snc", "ALFA SRL"}, "  11"},
                                           {"beta snc", "Beta SNC", {"beta snc"}, "   2"},
                                           {"C", "H", {}, "   0"}}) {
        zezovez::OpzioniMedie o;
        o.dallaDitta = c.dalla;
        o.allaDitta = c.alla;
        // A capacity of 20 rooms and 40 beds keeps the shares under 100,0, so no line grows beyond
        // its plain width.
        const std::vector<std::string> l = zezovez::righeStampa(righe, "01/03/2026", "02/03/2026", o, {20, 40}, oggi());
        std::vector<std::string> nomi;
        // Runs from the first line after the first day to just before the range totals. Figures
        // and rules are too long, days have a slash, and rfind gives 0, which counts as false, for
        // a line that starts with TOTALI.
        for (size_t i = 9; i + 3 < l.size(); ++i)
            if (l[i].size() > 0 && l[i].size() < 40 && l[i].find('/') == std::string::npos && l[i].rfind("TOTALI", 0))
                nomi.push_back(l[i]);
        EXPECT_EQ(nomi, c.nomi) << c.dalla << ".." << c.alla;
        EXPECT_EQ(celle(l.back())[0], c.pax) << c.dalla << ".." << c.alla;
        EXPECT_EQ(l.back().size(), 133u);
        if (!c.nomi.empty()) {
            EXPECT_EQ(l[l.size() - 5].size(), 129u);
        }
    }
}

// The result is an index into piani, or -1 when no plan counts the item. Case matters: M is half
// board, m is no plan.
TEST(StampaMedie, TheBoardLettersOfThePlans) {
    for (auto [lettera, piano] : std::vector<std::pair<const char*, int>>{
             {"C", 0}, {"M", 1}, {"1", 1}, {"P", 2}, {"S", -1}, {"A", -1}, {"", -1}, {"m", -1}})
        EXPECT_EQ(zezovez::pianoDaLettera(lettera), piano) << lettera;
}

} // namespace

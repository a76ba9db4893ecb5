/*
 * Checks the per-type room forecast: which cards and reservation lines count on which day, under
 * which type column, and at what cost. Most tests add a few rows to the archives, call
 * `PrevisionePerTipologia` and read its report lines back through `giorni` as cells per day.
 * Beside the lines, the result carries a trace of the guest cards that were counted. The last
 * tests cover `StampaPerTipologia`, which writes both to disk, and `CreaArchiviColonne`, which has
 * to run before costs can be inserted.
 */
#include "programs/RoomForecast/previsione.h"

#include "framework/print/report_file.h"
#include "framework/work_database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/vb.h"
#include "testing/archives/archive_folder.h"
#include "testing/drawn.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace roomforecast;

// A fixed clock, since its day and time are printed in the report heading that the tests compare
// as text.
framework::filtered::Clock orologio() { return {"05/03/2025", "10:30"}; }

using testing_support::tableCells;

class Forecast : public testing_support::InArchivesFolder {
protected:
    // Types DBL and SGL counted, SUI not ("F"); rooms 101, 102 (DBL), 201 (SGL), 301 (SUI).
    void SetUp() override {
        archives.add("TipiCamere.mdb", "TipiCamere", {"Sigla", "Tipologia"}, {{"SGL", "C"}, {"DBL", "C"}, {"SUI", "F"}});
        archives.add("NumeriCamere.mdb", "NumeriCamere", {"NumeroCamera", "TipoCamera"},
                     {{"101", "DBL"}, {"102", "DBL"}, {"201", "SGL"}, {"301", "SUI"}});
        for (const char* f : {"Scheda_Cliente.mdb", "SchedaStoricoClienti.mdb", "Camere_Prenotazione.mdb"})
            archives.create(f);
        // Creates the `ColonneGAC` table that the inserts below need.
        CreaArchiviColonne(folder.path());
        db::Database d = db::Database::open(kColonneGAC, folder.path());
        // Room 102 has a price only under hotel 2. The tests expect 0,00 for it, so a lookup that
        // ignored the hotel number would show up as 99.
        for (const char* riga : {"1, '101', 40", "1, '201', 25.5", "2, '102', 99"})
            d.execute(std::string("INSERT INTO ColonneGAC (NumeroHotel, Sigla, Prezzo) VALUES (") + riga + ")");
    }
    // Adds one guest card with dates as yyyymmdd text; the planned and the real departure get the
    // same day. The table is called `Scheda_Cliente` in the history file too, so `file` alone
    // decides between a current and a departed guest.
    void carta(const char* file, int progressivo, const char* camera, const char* nome, const char* arrivo,
               const char* partenza, int componente = 1) {
        archives.add(file, "Scheda_Cliente",
                     {"NumeroProgressivo", "NumeroCamera", "NomeCliente", "DataArrivo", "DataPartenza",
                      "DataPartenzaReale", "NumeroComponente"},
                     {{progressivo, camera, nome, arrivo, partenza, partenza, componente}});
    }
    // Adds one reservation line. `quante` is the number of rooms the line stands for, so a single
    // line can count for several.
    void prenotazione(const char* tipo, const char* arrivo, const char* partenza, const char* tipoCamera,
                      const char* camera, int quante = 1) {
        archives.add("Camere_Prenotazione.mdb", "Camere_Prenotazione",
                     {"TipoPrenotazione", "DataArrivo", "DataPartenza", "TipoCamera", "NumeroCamera", "QuantitàCamere"},
                     {{tipo, arrivo, partenza, tipoCamera, camera, quante}});
    }
    // Count and cost cells of each day: the slot of DBL is 1, SGL 2, the total 16.
    struct Giorno {
        std::vector<std::string> conti, costi;
    };
    std::vector<Giorno> giorni(const Previsione& p) {
        std::vector<Giorno> out;
        for (size_t i = 5; i + 5 < p.righe.size(); i += 3) out.push_back({tableCells(p.righe[i]), tableCells(p.righe[i + 1])});
        return out;
    }
    // Turns on all three sources; departures and totals by arrivals keep their defaults, and tests
    // that need them set them afterwards.
    OpzioniPrevisione tutto() {
        OpzioniPrevisione o;
        o.confermate = o.opzionate = o.alloggiati = true;
        return o;
    }
};

TEST_F(Forecast, AReversedPeriodIsTheHeadingAndEmptyTotals) {
    const Previsione p = PrevisionePerTipologia(folder.path(), "02/03/2025", "01/03/2025", tutto(), orologio);
    EXPECT_EQ(testing_support::filed(p.righe), testing_support::goldenLines("programs/RoomForecast/tests/golden_reversed.txt"));
    ASSERT_EQ(p.righe.size(), 10u);
    // From the third line on, each line has the full width of 140 characters, even with no day to
    // print.
    for (size_t i = 2; i < p.righe.size(); ++i) EXPECT_EQ(p.righe[i].size(), 140u) << i;
    const std::vector<std::string> conti = tableCells(p.righe[7]), costi = tableCells(p.righe[8]);
    ASSERT_EQ(conti.size(), 17u);
    // Cell 0 is skipped; cells 1 to 15 are the type columns and 16 is the total. A zero count
    // prints as blanks, while a zero cost is written out as 0,00.
    for (size_t i = 1; i < conti.size(); ++i) {
        EXPECT_EQ(conti[i], "       ") << i;
        EXPECT_EQ(costi[i], "   0,00") << i;
    }
    EXPECT_TRUE(p.traccia.empty());
}

TEST_F(Forecast, AStayCountsOnItsNightsAndOnItsDepartureDayOnlyWhenAsked) {
    // Three nights from day 1 in room 101; a second guest of the room is no second room.
    carta("Scheda_Cliente.mdb", 1, "101", "ROSSI MARIO", "20250301", "20250304");
    carta("Scheda_Cliente.mdb", 2, "101", "ROSSI ANNA", "20250301", "20250304", 2);
    OpzioniPrevisione o = tutto();
    // The stay from 1 to 4 March covers three nights, so the fourth day is blank unless departures
    // are included.
    const std::vector<std::string> attesi{"      1", "      1", "      1", "       "};
    for (bool partenze : {false, true}) {
        o.partenzeIncluse = partenze;
        const Previsione p = PrevisionePerTipologia(folder.path(), "01/03/2025", "04/03/2025", o, orologio);
        const std::vector<Giorno> g = giorni(p);
        ASSERT_EQ(g.size(), 4u);
        for (size_t d = 0; d < 4; ++d) {
            // Index 3 is 4 March, the departure day, and the only one whose expected value depends
            // on the option.
            const std::string atteso = d == 3 && partenze ? "      1" : attesi[d];
            EXPECT_EQ(g[d].conti[1], atteso) << d << " " << partenze;
            EXPECT_EQ(g[d].conti[16], atteso) << d;
            EXPECT_EQ(g[d].costi[1], atteso == "       " ? "   0,00" : "  40,00") << d;
            EXPECT_EQ(g[d].costi[16], atteso == "       " ? "   0,00" : "  40,00") << d;
        }
        // One trace line per counted day, bearing the name from the room's first card; the second
        // guest adds neither a room nor a line.
        EXPECT_EQ(p.traccia, std::vector<std::string>(partenze ? 4 : 3, "all 101 ROSSI MARIO"));
        // Counts and costs of the whole period stand third and second from the end. At 40 a night,
        // three nights make 120,00 and the departure day brings it to 160,00.
        EXPECT_EQ(tableCells(p.righe[p.righe.size() - 3])[1], partenze ? "      4" : "      3");
        EXPECT_EQ(tableCells(p.righe[p.righe.size() - 2])[16], partenze ? " 160,00" : " 120,00");
    }
}

TEST_F(Forecast, CardsOfOneRoomCountOnceAndDepartedGuestsAgain) {
    // A departure and an arrival in 102 on day 2 with departures included: one room. The
    // departed guest's card of 102 counts again from the history; 301 is of an uncounted type.
    carta("Scheda_Cliente.mdb", 5, "102", "BIANCHI", "20250301", "20250302");
    carta("Scheda_Cliente.mdb", 6, "102", "VERDI", "20250302", "20250303");
    carta("Scheda_Cliente.mdb", 7, "301", "NERI", "20250301", "20250303");
    carta("SchedaStoricoClienti.mdb", 3, "102", "GIALLI", "20250302", "20250303");
    OpzioniPrevisione o = tutto();
    o.partenzeIncluse = true;
    const Previsione p = PrevisionePerTipologia(folder.path(), "02/03/2025", "02/03/2025", o, orologio);
    const std::vector<Giorno> g = giorni(p);
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].conti[1], "      2");
    EXPECT_EQ(g[0].costi[1], "   0,00") << "102 has no cost";
    // The trace follows the count: one line for the first current card of 102, one marked "sto"
    // for the history card, and none for room 301.
    EXPECT_EQ(p.traccia, (std::vector<std::string>{"all 102 BIANCHI", "sto 102 GIALLI"}));
}

TEST_F(Forecast, ReservationLinesCountEveryRoomOfTheChosenKinds) {
    prenotazione("C", "20250301", "20250303", "SGL", "201", 3);  // three rooms at 201's cost
    // The type is in lower case with a trailing blank and must still count under DBL.
    prenotazione("O", "20250302", "20250303", "dbl ", "101");
    // Lines of kind D and A, and the one of the uncounted type SUI, must not count under any
    // options; one of the SGL lines slipping in would raise the 3 to 4.
    prenotazione("D", "20250301", "20250303", "SGL", "201");
    prenotazione("A", "20250301", "20250303", "SGL", "201");
    prenotazione("C", "20250301", "20250303", "SUI", "301");
    struct Caso {
        bool confermate, opzionate, arrivi;
        std::vector<std::string> sgl, dbl;  // day 1, day 2
    };
    // The confirmed line gives SGL 3 on both days, and the optioned one gives DBL 1 from day 2. By
    // arrivals, SGL keeps only day 1, while DBL still shows on day 2, its arrival day.
    const Caso casi[] = {
        {true, true, false, {"      3", "      3"}, {"       ", "      1"}},
        {true, false, false, {"      3", "      3"}, {"       ", "       "}},
        {false, true, false, {"       ", "       "}, {"       ", "      1"}},
        {true, true, true, {"      3", "       "}, {"       ", "      1"}},
    };
    for (const Caso& c : casi) {
        OpzioniPrevisione o;
        o.confermate = c.confermate;
        o.opzionate = c.opzionate;
        o.perArrivi = c.arrivi;
        const Previsione p = PrevisionePerTipologia(folder.path(), "01/03/2025", "02/03/2025", o, orologio);
        const std::vector<Giorno> g = giorni(p);
        ASSERT_EQ(g.size(), 2u);
        for (size_t d = 0; d < 2; ++d) {
            EXPECT_EQ(g[d].conti[2], c.sgl[d]) << d << c.confermate << c.opzionate << c.arrivi;
            EXPECT_EQ(g[d].conti[1], c.dbl[d]) << d;
            // The cost is multiplied by the rooms of the line: 3 x 25,50 = 76,50.
            EXPECT_EQ(g[d].costi[2], c.sgl[d] == "      3" ? "  76,50" : "   0,00") << d;
        }
        EXPECT_TRUE(p.traccia.empty());
    }
}

TEST_F(Forecast, ArrivalsCountOnTheArrivalDayAndWriteNoTrace) {
    carta("Scheda_Cliente.mdb", 1, "201", "PRIMA", "20250228", "20250303");  // arrived before the range
    carta("Scheda_Cliente.mdb", 2, "101", "DOPO", "20250302", "20250304");
    OpzioniPrevisione o = tutto();
    o.perArrivi = true;
    const Previsione p = PrevisionePerTipologia(folder.path(), "01/03/2025", "03/03/2025", o, orologio);
    const std::vector<Giorno> g = giorni(p);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].conti[16], "       ");
    // Only the second guest arrives within the range, so day 2 alone has a count, although both
    // stays cover several of its nights.
    EXPECT_EQ(g[1].conti[16], "      1");
    EXPECT_EQ(g[1].conti[1], "      1");
    EXPECT_EQ(g[2].conti[16], "       ");
    EXPECT_TRUE(p.traccia.empty());
}

TEST_F(Forecast, TheHeadingNamesTheFirstFifteenCountedTypes) {
    testing_support::Rows tipi;
    // The zero padding makes text order match number order, so T02 sorts before T10.
    for (int i = 0; i < 17; ++i) tipi.push_back({"T" + std::string(i < 10 ? "0" : "") + std::to_string(i), "C"});
    archives.add("TipiCamere.mdb", "TipiCamere", {"Sigla", "Tipologia"}, tipi);
    archives.add("NumeriCamere.mdb", "NumeriCamere", {"NumeroCamera", "TipoCamera"}, {{"901", "T16"}});
    carta("Scheda_Cliente.mdb", 9, "901", "FUORI", "20250301", "20250302");
    // The two counted types of the fixture sort ahead of the new ones, so the fifteen columns run
    // DBL, SGL, T00 to T12. T13 to T16 are left without a column, and the guest in room 901 of
    // type T16 is missing even from the total.
    const Previsione p = PrevisionePerTipologia(folder.path(), "01/03/2025", "01/03/2025", tutto(), orologio);
    const std::vector<std::string> testa = tableCells(p.righe[3]);
    ASSERT_EQ(testa.size(), 17u);
    EXPECT_EQ(testa[1], "DBL    ");
    EXPECT_EQ(testa[2], "SGL    ");
    EXPECT_EQ(testa[3], "T00    ");
    EXPECT_EQ(testa[15], "T12    ");
    EXPECT_EQ(testa[16], "TOTALE ");
    EXPECT_EQ(tableCells(p.righe[5])[16], "       ") << "a type without a column counts nowhere";
}

TEST_F(Forecast, ThePrintWritesTheTraceAndTheReportAndNothingWhenItCannotRead) {
    testing_support::ScopedEnv pc("PCLocal", "1");
    carta("Scheda_Cliente.mdb", 1, "101", "ROSSI", "20250301", "20250302");
    StampaPerTipologia(folder.path(), "01/03/2025", "01/03/2025", tutto(), orologio);
    EXPECT_EQ(files::readFile(folder.path() / kTraccia), "all 101 ROSSI\r\n");
    const std::filesystem::path fd = framework::print::reportFilePath(framework::print::ReportName::Text, folder.path());
    const std::string report = files::readFile(fd);
    EXPECT_TRUE(report.starts_with("05/03/2025               PREVISIONE CAMERE PER TIPOLOGIA                    10:30\r\n"));

    // With one archive gone the second print must throw before it writes anything. It asks for two
    // days instead of one, so a report it had written would differ from the first.
    std::filesystem::remove(folder.path() / "Camere_Prenotazione.mdb");
    EXPECT_THROW(StampaPerTipologia(folder.path(), "01/03/2025", "02/03/2025", tutto(), orologio), framework::RunError);
    EXPECT_EQ(files::readFile(folder.path() / kTraccia), "all 101 ROSSI\r\n");
    EXPECT_EQ(files::readFile(fd), report);
}

TEST_F(Forecast, TheColumnDatabasesAreMadeOnceAndNeverOverAUsersRows) {
    // The fixture has already made the databases and added rows, so this is a second call; the
    // prices of hotel 1 must still be there.
    CreaArchiviColonne(folder.path());
    EXPECT_EQ(archives.rowsAsText(kColonneGAC, "SELECT Sigla FROM ColonneGAC WHERE NumeroHotel = 1 ORDER BY Sigla", {"Sigla"}),
              (std::vector<std::string>{"101", "201"}));
    EXPECT_TRUE(archives.open(kColonneGA).hasTable("ColonneGA"));
    {
        // The inner block destroys the handle before `CreaArchiviColonne` opens the same file.
        db::Database d = archives.open(kColonneGA);
        d.dropTable("ColonneGA");
        d.createTable({"Altro", {{"Campo", db::FieldType::Integer}}});
    }
    try {
        CreaArchiviColonne(folder.path());
        FAIL() << "a database without its table is refused";
    } catch (const framework::RunError& e) {
        EXPECT_NE(std::string(e.what()).find("ColonneGA.mdb"), std::string::npos) << e.what();
    }
    // The refusal must leave the file as it was: the foreign table stays and the expected one is
    // not added.
    EXPECT_TRUE(archives.open(kColonneGA).hasTable("Altro"));
    EXPECT_FALSE(archives.open(kColonneGA).hasTable("ColonneGA"));
}

} // namespace

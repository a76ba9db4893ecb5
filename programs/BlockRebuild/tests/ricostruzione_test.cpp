// The rebuild on small archives: the night rows, the uses charged to them, the code check, the
// substitutions, several hotels, and a run that fails or finds another one running.
#include "programs/BlockRebuild/ricostruzione.h"
#include "programs/BlockRebuild/tests/fixture.h"

#include "platform/files/files.h"
#include "testing/lock_holder.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace blockrebuild;
using namespace blockrebuild_test;
using Righe = std::vector<std::string>;

namespace {

constexpr int kAnno = 2025;

// An agency's allotment of two double rooms for the nights of 1 and 2 March.
class Allotment : public Archivi {
protected:
    void SetUp() override {
        Archivi::SetUp();
        testate({{1, 10, "R", "Allotment", " ", " ", 0, 7}});
        righe({{1, 10, "R", "20250301", "20250303", "DBL", 2, " ", 0}});
        camere({{1, "101", "DBL"}, {1, "102", "DBL"}});
    }
};

} // namespace

TEST_F(Allotment, ADrawnReservationAndAGuestInHouseUseItUpAndBeyond) {
    testate({{1, 20, "D", "ROSSI", " ", "A", 0, 7}, {1, 30, "A", "VERDI", " ", "A", 0, 7}});
    righe({{1, 20, "D", "20250301", "20250302", "DBL", 2, " ", 10}, {1, 30, "A", "20250301", "20250303", "DBL", 1, "101", 0}});
    // The guest arrived a day late: the reservation's nights are charged, not the guest's.
    ospiti({{1, 30, "101", 1, "N"}, {1, 30, "101", 2, "N"}});
    Ricostruisci(folder.path(), kAnno, false);
    EXPECT_EQ(riserva(), (Righe{"1 A 7 10 20250301 DBL 2 3 -1 *  ", "1 A 7 10 20250302 DBL 2 1 1 N  "}));
}

TEST_F(Allotment, OneReservationBeyondTheAllotmentNeverFlagsItUsedUp) {
    testate({{1, 20, "D", "ROSSI", " ", "A", 0, 7}});
    righe({{1, 20, "D", "20250301", "20250302", "DBL", 3, " ", 10}});
    Ricostruisci(folder.path(), kAnno, false);
    EXPECT_EQ(riserva(), (Righe{"1 A 7 10 20250301 DBL 2 3 -1 N  ", "1 A 7 10 20250302 DBL 2 0 2 N  "}));
}

TEST_F(Allotment, TwoRunsGiveTheSameRowsAndLeaveAFormerAllotmentAlone) {
    // The rows of an allotment that is now a plain reservation: kept as they stand, never charged.
    archives.add(F::Davurivadu, "Riserva",
                 {"NumeroHotel", "TipoDitta", "CodiceDitta", "NumeroPrenotazione", "DataAllotments", "TipoCamere",
                  "TotaleCamere", "CamereUtilizzate", "CamereNonUtilizzate", "Scaduto", "NumeroCamera"},
                 {{1, "A", 7, 5, "20250301", "DBL", 1, 0, 1, "N", " "},
                  {1, "A", 7, 10, "20250301", "DBL", 9, 9, 9, "S", " "}});
    testate({{1, 5, "C", "BIANCHI", " ", " ", 0, 0}, {1, 20, "D", "ROSSI", " ", "A", 0, 7}});
    righe({{1, 5, "C", "20250301", "20250302", "DBL", 1, "101", 0}, {1, 20, "D", "20250301", "20250302", "DBL", 1, " ", 10}});
    const Righe attese{"1 A 7 5 20250301 DBL 1 0 1 N  ", "1 A 7 10 20250301 DBL 2 1 1 N  ", "1 A 7 10 20250302 DBL 2 0 2 N  "};
    const Esito primo = Ricostruisci(folder.path(), kAnno, false);
    EXPECT_EQ(primo.righeRiserva, 2);
    EXPECT_EQ(riserva(), attese);
    Ricostruisci(folder.path(), kAnno, false);
    EXPECT_EQ(riserva(), attese);
}

TEST_F(Archivi, TheNightRowsOfEachAllotmentLine) {
    testate({{1, 10, "R", "Allotment", "ACME SPA", " ", 4, 9},  // a company's: its CodiceDitta
             {1, 11, "R", "Allotment", " ", " ", 0, 0},         // neither code: an agency's 0
             {1, 0, "R", "Allotment", " ", " ", 0, 3}});        // no number: not rebuilt
    righe({{1, 10, "R", "20241231", "20250102", "SGL", 1, " l'1 ", 0},  // over the year's end
           {1, 10, "R", "20250105", "20250105", "SGL", 1, " ", 0},     // arrival not before departure
           {1, 11, "R", "20250228", "20250301", "DBL", 3, " ", 0},
           {1, 0, "R", "20250101", "20250102", "DBL", 1, " ", 0}});
    Ricostruisci(folder.path(), kAnno, false);
    EXPECT_EQ(riserva(), (Righe{"1 D 4 10 20241231 SGL 1 0 1 N L\xB4" "1", "1 D 4 10 20250101 SGL 1 0 1 N L\xB4" "1",
                                "1 A 0 11 20250228 DBL 3 0 3 N  "}));
}

TEST_F(Archivi, ABadArrivalDateStopsTheRunAndChangesNothing) {
    testate({{1, 10, "R", "Allotment", " ", " ", 0, 7}});
    righe({{1, 10, "R", "20250230", "20250303", "DBL", 2, " ", 0}});
    try {
        Ricostruisci(folder.path(), kAnno, false);
        FAIL() << "the run went on";
    } catch (const RicostruzioneError& e) {
        EXPECT_NE(std::string(e.what()).find("20250230"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Nessun archivio è stato cambiato."), std::string::npos) << e.what();
    }
    EXPECT_TRUE(riserva().empty());
}

// Each use as the rows' flag takes it: "N" open, "*" used up, "S" expired.
TEST(AggiornaRiserva, ChargesEachRowByItsFlag) {
    struct Caso {
        const char* scaduto;
        int totale, nonUsate, quante;
        const char* atteso;  // used, unused, flag
    } casi[] = {
        {"N", 2, 2, 1, "1 1 N"},  {"N", 2, 2, 2, "2 0 *"},  {"N", 2, 2, 3, "3 -1 N"},
        {"N", 2, 0, 0, "0 0 *"},  {"N", 2, 1, 0, "0 1 N"},  {"N", 2, 2, -1, "0 2 N"},
        {"*", 2, 0, 1, "1 -1 *"}, {"*", 2, 0, -1, "-1 1 *"}, {"S", 2, 2, 2, "2 2 S"},
        {" ", 2, 2, 2, "2 2  "},
    };
    for (const Caso& c : casi) {
        Riserva r;
        r.aggiungi({1, "D", 10, 4, "20250301", "DBL", c.totale, 0, c.nonUsate, c.scaduto, " "});
        r.AggiornaRiserva(4, "D", "20250301", "20250302", "DBL", c.quante, 1);
        const RigaRiserva& x = r.righe()[0];
        EXPECT_EQ(std::to_string(x.CamereUtilizzate) + " " + std::to_string(x.CamereNonUtilizzate) + " " + x.Scaduto,
                  c.atteso)
            << c.scaduto << " " << c.nonUsate << " " << c.quante;
    }
}

TEST(AggiornaRiserva, ReachesTheRowsOfItsHotelHolderTypeAndNightsOnly) {
    Riserva r;
    const char* notti[] = {"20250228", "20250301", "20250302", "20250303"};
    for (const char* n : notti) r.aggiungi({1, "D", 10, 4, n, "dbl", 5, 0, 5, "N", " "});
    r.aggiungi({1, "D", 11, 4, "20250301", "DBL", 5, 0, 5, "N", " "});  // a second allotment of the holder
    r.aggiungi({2, "D", 12, 4, "20250301", "DBL", 5, 0, 5, "N", " "});  // another hotel
    r.aggiungi({1, "A", 13, 4, "20250301", "DBL", 5, 0, 5, "N", " "});  // an agency of the same code
    r.aggiungi({1, "D", 14, 4, "20250301", "SGL", 5, 0, 5, "N", " "});
    r.AggiornaRiserva(4, "D", "20250301", "20250303", " DBL ", 1, 1);
    std::string usate;
    for (const RigaRiserva& x : r.righe()) usate += std::to_string(x.CamereUtilizzate);
    EXPECT_EQ(usate, "01101000");
}

TEST_F(Allotment, ALineOfATypeTheAllotmentLacksIsChargedToItsFirstTypeOnce) {
    // The allotment holds doubles in two lines; a later line of singles is not its first type.
    righe({{1, 10, "R", "20250303", "20250304", "SGL", 1, " ", 0}});
    testate({{1, 20, "D", "ROSSI", " ", "A", 0, 7}, {1, 21, "D", "NERI", " ", "A", 0, 7}});
    righe({{1, 20, "D", "20250301", "20250302", "TPL", 1, " ", 10},
           {1, 20, "D", "20250302", "20250303", "TPL", 1, " ", 10},  // the same type again: one row
           {1, 21, "D", "20250301", "20250302", "TPL", 1, " ", 0}}); // drawing on no allotment
    Ricostruisci(folder.path(), kAnno, false);
    EXPECT_EQ(sostituzioni(), (Righe{"1 20 TPL DBL  "}));
    EXPECT_EQ(riserva(), (Righe{"1 A 7 10 20250301 DBL 2 1 1 N  ", "1 A 7 10 20250302 DBL 2 1 1 N  ",
                                "1 A 7 10 20250303 SGL 1 0 1 N  "}));
    Ricostruisci(folder.path(), kAnno, false);
    EXPECT_EQ(sostituzioni(), (Righe{"1 20 TPL DBL  "}));
}

TEST_F(Allotment, AGuestsRoomIsLookedUpInTheGuestsHotelAndByBoundValue) {
    // Hotel 2 has a single room of the same name ahead of hotel 1's, and a room has an apostrophe.
    camere({{2, "201", "SGL"}, {1, "201", "DBL"}, {1, "1'A", "DBL"}});
    testate({{1, 30, "A", "VERDI", " ", "A", 0, 7}, {1, 31, "A", "GIALLI", " ", "A", 0, 7},
             {1, 32, "A", "NERI", " ", "A", 0, 7}, {1, 33, "D", "BRUNI", " ", "A", 0, 7}});
    righe({{1, 30, "A", "20250301", "20250302", "DBL", 1, "201", 0},
           {1, 31, "A", "20250302", "20250303", "DBL", 1, "1'A", 0},
           {1, 32, "A", "20250301", "20250303", "SGL", 1, " ", 0},
           {1, 33, "D", "20250302", "20250303", "DBL", 1, " ", 10}});
    ospiti({{1, 30, "201", 1, "N"},
            {1, 31, "1'A", 1, "N"},
            {1, 30, "101", 2, "N"},    // not the room's first guest
            {1, 30, "102", 1, "S"},    // departed
            {1, 32, "102", 1, "N"},    // a double, and the reservation holds singles only
            {1, 33, "101", 1, "N"},    // drawn on the allotment: charged through the reservation only
            {2, 30, "201", 1, "N"}});  // hotel 2's guest: no reservation 30 there
    Ricostruisci(folder.path(), kAnno, false);
    EXPECT_EQ(riserva(), (Righe{"1 A 7 10 20250301 DBL 2 1 1 N  ", "1 A 7 10 20250302 DBL 2 2 0 *  "}));
}

TEST_F(Archivi, TheCodeCheckGivesEachHotelsLinesTheirOwnHotelsAllotment) {
    testate({{1, 13, "R", "Allotment", "ACME", " ", 4, 0},   // only last year's nights
             {1, 10, "R", "Allotment", "ACME", " ", 4, 0},
             {2, 11, "R", "Allotment", "ACME", " ", 4, 0},   // hotel 2's, same company code
             {1, 12, "R", "Allotment", " ", " ", 0, 7},       // an agency's
             {1, 20, "D", "ROSSI", "ACME", " ", 4, 0},
             {2, 21, "D", "BIANCHI", "ACME", "?", 4, 0},
             {1, 22, "D", "VERDI", " ", "A", 0, 7},
             {1, 23, "D", "NERI", "OTHER", " ", 5, 0},        // a company without an allotment
             {1, 24, "D", "GIALLI", "ACME", " ", 4, 0}});
    righe({{1, 13, "R", "20241201", "20241203", "DBL", 1, " ", 0},
           {1, 10, "R", "20250301", "20250303", "DBL", 1, " ", 0},
           {2, 11, "R", "20250301", "20250303", "DBL", 1, " ", 0},
           {1, 12, "R", "20250301", "20250303", "DBL", 1, " ", 0},
           {1, 20, "D", "20250301", "20250302", "DBL", 1, " ", 0},
           {1, 20, "D", "20250302", "20250303", "DBL", 1, " ", 0},
           {2, 21, "D", "20250301", "20250302", "DBL", 1, " ", 0},
           {1, 22, "D", "20250301", "20250302", "DBL", 1, " ", 0},
           {1, 23, "D", "20250301", "20250302", "DBL", 1, " ", 0},
           {1, 24, "D", "20241201", "20241202", "DBL", 1, " ", 0},    // before 1 January: not checked
           {1, 24, "D", "20250301", "20250302", "DBL", 1, " ", 99}}); // already set
    std::vector<std::string> visti;
    Ricostruisci(folder.path(), kAnno, true, [&](int casella, const std::string& t) {
        if (casella == 0) visti.push_back(t);
    });
    EXPECT_EQ(codici(), (Righe{"1 13 0", "1 10 0", "2 11 0", "1 12 0", "1 20 10", "1 20 10", "2 21 11", "1 22 12",
                               "1 23 0", "1 24 0", "1 24 99"}));
    EXPECT_EQ(operatori(), (Righe{"1 13  ", "1 10  ", "2 11  ", "1 12  ", "1 20 D", "2 21 D", "1 22 A", "1 23 D",
                                  "1 24  "}));
    // The code check shows each line it examines, before phase 1 shows the allotments.
    ASSERT_GE(visti.size(), 6u);
    EXPECT_EQ(Righe(visti.begin(), visti.begin() + 6), (Righe{"ROSSI", "ROSSI", "BIANCHI", "VERDI", "NERI", "Allotment"}));
}

TEST_F(Allotment, AFailureInPhaseTwoLeavesEveryArchiveAsBefore) {
    archives.add(F::Davurivadu, "Riserva",
                 {"NumeroHotel", "TipoDitta", "CodiceDitta", "NumeroPrenotazione", "DataAllotments", "TipoCamere",
                  "TotaleCamere", "CamereUtilizzate", "CamereNonUtilizzate", "Scaduto", "NumeroCamera"},
                 {{1, "A", 7, 10, "20250301", "DBL", 2, 2, 0, "*", " "}});
    testate({{1, 20, "D", "ROSSI", " ", " ", 0, 7}});
    righe({{1, 20, "D", "20250301", "20250302", "TPL", 2, " ", 0}});
    const Righe prima = riserva();
    ASSERT_FALSE(files::exists(files::resolve(folder.path(), F::RifAllotPrenotazione)));
    try {
        int volte = 0;
        Ricostruisci(folder.path(), kAnno, true, [&volte](int casella, const std::string& t) {
            // First the code check shows the reservation, then phase 2.
            if (casella == 0 && t == "ROSSI" && ++volte == 2) throw std::runtime_error("interrotta");
        });
        FAIL() << "the run went on";
    } catch (const RicostruzioneError& e) {
        EXPECT_NE(std::string(e.what()).find("interrotta"), std::string::npos) << e.what();
    }
    // The code check ran first in the same run: its writes are undone too.
    EXPECT_EQ(riserva(), prima);
    EXPECT_EQ(codici(), (Righe{"1 10 0", "1 20 0"}));
    EXPECT_EQ(operatori(), (Righe{"1 10  ", "1 20  "}));
    EXPECT_FALSE(files::exists(files::resolve(folder.path(), F::RifAllotPrenotazione)));
}

TEST_F(Allotment, AMissingArchiveIsNamed) {
    for (const char* f : {F::Davurivadu, F::SchedaPrenotazione, F::SchedaCliente, F::NumeriCamere}) {
        std::filesystem::remove(files::resolve(folder.path(), f));
        try {
            Ricostruisci(folder.path(), kAnno, false);
            ADD_FAILURE() << "the run went on without " << f;
        } catch (const RicostruzioneError& e) {
            EXPECT_NE(std::string(e.what()).find(f), std::string::npos) << e.what();
        }
        archives.create(f);
    }
    EXPECT_TRUE(riserva().empty());
}

TEST_F(Allotment, ARunAlreadyGoingOnTheseArchivesIsRefused) {
    testing_support::LockHolder other(folder.path(), kNomeBlocco);
    ASSERT_TRUE(other.holds());
    EXPECT_THROW(Ricostruisci(folder.path(), kAnno, false), RicostruzioneError);
    other.release();
    EXPECT_TRUE(riserva().empty());
    Ricostruisci(folder.path(), kAnno, false);
    EXPECT_EQ(riserva().size(), 2u);
}

// Two stations of the planner doing one write at the same moment on one archives folder.
#include "programs/HallPlanner/fatturazione.h"
#include "programs/HallPlanner/periodi.h"
#include "programs/HallPlanner/tests/tabellone.h"

#include "testing/workstations.h"

#include <gtest/gtest.h>

namespace {

using namespace hallplanner;
using prova::at;
using prova::Selezione;
using prova::Strings;
using testing_support::runTogether;
using testing_support::Workstation;

// Booking 5's period in BLU and booking 6's in ROSSA meet at 18:00 of the 10th: both dropped
// onto GIALLA at once, one moves and the other is told the room is taken.
TEST_F(Selezione, TwoStationsDroppingMeetingPeriodsOntoOneRoomAtOnceMoveOne) {
    const Strings prima = periodi();
    const auto ends = runTogether(folder.path(),
                                  {Workstation{HALLPLANNER_STAZIONE, {"sposta", "5", "1", "BLU", "GIALLA"}, {}},
                                   Workstation{HALLPLANNER_STAZIONE, {"sposta", "6", "1", "ROSSA", "GIALLA"}, {}}},
                                  {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    EXPECT_EQ(testing_support::endedWith(ends, 0), 1) << ends[0].errors << ends[1].errors;
    EXPECT_EQ(testing_support::endedWith(ends, 1), 1);
    EXPECT_EQ(testing_support::saying(ends, "La sala GIALLA è già occupata in questo periodo."), 1);
    const Strings inGialla = rows("select * from Periodi where Sala = 'GIALLA'", {"Progr", "NP"});
    ASSERT_EQ(inGialla.size(), 1u);
    EXPECT_EQ(rows("select * from Periodi where Progr = 5 and NP = 1 or Progr = 6 and NP = 1", {"Sala"}),
              inGialla[0] == "5|1" ? (Strings{"GIALLA", "ROSSA"}) : (Strings{"BLU", "GIALLA"}));
    EXPECT_EQ(periodi().size(), prima.size());
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

// One service put into the account from two stations at once: one charge, billed once.
TEST_F(Selezione, TwoStationsPuttingOneServiceIntoTheAccountAtOnceChargeItOnce) {
    const Strings ns = rows("select ns from Servizi where Progr = 5 and NP = 1", {"ns"});
    ASSERT_EQ(ns.size(), 1u);
    const auto ends = runTogether(
        folder.path(), testing_support::workstations(2, {HALLPLANNER_STAZIONE, {"conto", "5", ns[0]}, {}}),
        {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    EXPECT_EQ(testing_support::endedWith(ends, 0), 1) << ends[0].errors << ends[1].errors;
    EXPECT_EQ(testing_support::saying(ends, kGiaNelConto), 1);
    const Strings addebiti = rows("select * from Addebiti", {"ns", "CodiceCliente", "NumeroCamera", "Importo"});
    EXPECT_TRUE(testing_support::noneDoubled(addebiti));
    EXPECT_EQ(addebiti, (Strings{ns[0] + "|5|BLU|40"}));
    EXPECT_EQ(rows("select * from Servizi where ns = " + ns[0], {"Fatturato"}), (Strings{"True"}));
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

// Two stations adding the one projector left over booking 5's period at once: one gets it,
// the other writes nothing and is to ask its clerk afresh.
TEST_F(Selezione, TwoStationsTakingTheLastUnitOfAnItemAtOnceTakeItOnce) {
    db.execute("INSERT INTO Risorse (Codice, Descrizione, Numero, Note) VALUES (4, 'Videoproiettore', 3, '')");
    ASSERT_EQ(QuantitaLibera(db, 4, at(10, 9), at(10, 18)), 1);
    const auto ends = runTogether(
        folder.path(), testing_support::workstations(2, {HALLPLANNER_STAZIONE, {"servizio", "5", "1", "4", "1"}, {}}),
        {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    EXPECT_EQ(testing_support::endedWith(ends, 0), 1) << ends[0].errors << ends[1].errors;
    EXPECT_EQ(testing_support::endedWith(ends, 1), 1);
    EXPECT_EQ(rows("select * from Servizi where Descrizione = 'STAZIONE'", {"Progr", "NP", "Voce"}),
              (Strings{"5|1|4"}));
    EXPECT_EQ(QuantitaLibera(db, 4, at(10, 9), at(10, 18)), 0);
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

// Two stations that loaded booking 5 save it at once, and two that showed its period 1 save
// that: the later save of each finds the other's and is refused, the first one's values kept.
TEST_F(Selezione, TwoStationsSavingOneLoadedBookingOrPeriodKeepTheFirstAndRefuseTheSecond) {
    struct Caso {
        const char* cosa;
        std::vector<std::string> prima, seconda;
        std::string messaggio, sql, campo, valorePrima, valoreSeconda;
    } casi[] = {
        {"booking", {"salva", "5", "PRIMA SPA"}, {"salva", "5", "SECONDA SPA"},
         "Un'altra postazione ha cambiato la prenotazione n. 5 nel frattempo: nulla è stato registrato.",
         "select * from Prenotazioni where Progr = 5", "Denominazione", "PRIMA SPA", "SECONDA SPA"},
        {"period", {"periodo", "5", "1", "21"}, {"periodo", "5", "1", "22"},
         "Un'altra postazione ha cambiato il periodo 1 della prenotazione n. 5 nel frattempo: nulla è stato "
         "registrato.",
         "select * from Periodi where Progr = 5 and NP = 1", "Persone", "21", "22"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        const auto ends = runTogether(folder.path(),
                                      {Workstation{HALLPLANNER_STAZIONE, c.prima, {}},
                                       Workstation{HALLPLANNER_STAZIONE, c.seconda, {}}},
                                      {.gateInProgram = true});
        ASSERT_TRUE(testing_support::allEnded(ends));
        ASSERT_EQ(testing_support::endedWith(ends, 0), 1) << ends[0].errors << ends[1].errors;
        EXPECT_EQ(testing_support::endedWith(ends, 1), 1);
        EXPECT_EQ(testing_support::saying(ends, c.messaggio), 1);
        EXPECT_EQ(rows(c.sql, {c.campo}), (Strings{ends[0].code == 0 ? c.valorePrima : c.valoreSeconda}));
    }
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

} // namespace

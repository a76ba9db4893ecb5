// The demonstration's meeting rooms: the planner starts on them and finds the rooms taken.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "programs/HallPlanner/avvio.h"

#include "archives/outside_handover.h"
#include "programs/HallPlanner/fatturazione.h"

#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "testing/temp_folder.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/shell_recorder.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a new folder with its own demonstration, so the bookings one test closes are
// still open for the other. SetUp builds the archives first and then points avvio at them; the
// tests open their database through avvio.
class DemoHallPlanner : public ::testing::Test {
protected:
    testing_support::TempFolder folder;
    // The lambda is called on the spot, so the smaller room and day counts are in place before
    // SetUp passes the options to makeDemo.
    demo::Options o = [] {
        demo::Options o;
        o.rooms = 10;
        o.days = 30;
        return o;
    }();
    hallplanner::Avvio avvio;
    void SetUp() override {
        demo::makeDemo(folder.path(), o);
        avvio.CartellaArchivi = files::fromPath(folder.path());
    }
};

TEST_F(DemoHallPlanner, ThePlannerStartsOnBookedRooms) {
    hallplanner::PreparaDatabase(avvio);
    hallplanner::RiparaContatore(avvio);
    db::Database db = avvio.apriDatabase();
    // Bookings 1-3 share their numbers with outside clients; the last is numbered past them.
    const long oltre = archives::lastOutsideNumber(folder.path()) + 100;
    // With a last outside number of 250, the highest booking number must be 350.
    EXPECT_EQ(db.openRecordset("UltimaPrenotazione").value("UltimaPr").toLong(), oltre);
    EXPECT_EQ(db.openRecordset("SELECT Count(*) AS N FROM Prenotazioni", db::RecordsetType::Snapshot)
                  .value("N")
                  .toLong(),
              4);
    const text::Date oggi = *text::parseYyyymmdd(o.lastDay);
    // Day offset from the last day plus an hour: alle(1, 10) adds one day and 36000 seconds, ten
    // o'clock the day after.
    auto alle = [&](long giorno, int ora) { return oggi.addDays(giorno).addSeconds(ora * 3600.0); };
    EXPECT_FALSE(hallplanner::SalaLibera(db, alle(0, 10), alle(0, 11), "BLU"));
    // The same room is taken from 10 to 11 on this day, so the answer has to depend on the hours
    // and not only on the date.
    EXPECT_TRUE(hallplanner::SalaLibera(db, alle(0, 14), alle(0, 18), "BLU"));
    EXPECT_FALSE(hallplanner::SalaLibera(db, alle(1, 10), alle(1, 11), "VERDE1"));
    db::Recordset servizi = db.openRecordset("SELECT Count(*) AS N FROM Servizi", db::RecordsetType::Snapshot);
    EXPECT_GT(servizi.value("N").toLong(), 5);
}

// Billing on the demonstration: booking 1's number is an outside client's, so its card takes the
// counter's next number; the last booking keeps its own. Both close once invoiced.
TEST_F(DemoHallPlanner, BookingsWhoseNumbersCollideOrNotAreBilledToTheEnd) {
    testing_ui::ScriptedDialogs dialogs;
    testing_ui::ShellRecorder shell;
    db::Database db = avvio.apriDatabase();
    const hallplanner::Luoghi luoghi{folder.path(), folder.path()};
    const long ultimo = archives::lastOutsideNumber(folder.path());
    const std::int32_t oltre = static_cast<std::int32_t>(ultimo + 100);
    // Each call opens the archive anew and so counts what is stored at that moment. The query has
    // to name its count N.
    auto conta = [&](const char* archivio, const std::string& sql) {
        return db::Database::open(archivio, folder.path(), true)
            .openRecordset(sql, db::RecordsetType::Snapshot)
            .value("N")
            .toLong();
    };
    // The order matters for the numbers expected below: booking 1 takes ultimo + 1, which stays
    // clear of the other booking's ultimo + 100.
    for (const std::int32_t progr : {1, oltre}) {
        SCOPED_TRACE(progr);
        // The query is run again after each insertion instead of moving to the next row. The loop
        // ends only because a service put on the account no longer comes back from QueryServizi.
        for (db::Recordset s = db.openRecordset(hallplanner::QueryServizi(progr, hallplanner::kTutta)); !s.eof();
             s.requery())
            hallplanner::InserisciNelConto(db, progr, s, text::Date::now().datePart());
        const std::optional<std::string> sala =
            hallplanner::Fatturazione(db, progr, hallplanner::LeggiDitta(db, progr), luoghi);
        // A fatal check, since the value is dereferenced for Registra further down. The last
        // dialog text, if there is one, goes into the failure message.
        ASSERT_TRUE(sala) << (dialogs.texts().empty() ? "" : dialogs.texts().back());
        const std::int32_t n = hallplanner::NumeroEsterno(db, progr);
        EXPECT_EQ(n, progr == 1 ? ultimo + 1 : oltre);
        // The leading space lets this condition be appended directly to the queries below, which
        // all look up the card by its outside number and not by the booking number.
        const std::string di = " WHERE CodiceCliente = " + std::to_string(n);
        EXPECT_EQ(conta("ClientiEsterni.mdb", "SELECT Count(*) AS N FROM Scheda_Cliente WHERE Partito = 'N' AND "
                                              "NumeroProgressivo = " + std::to_string(n)),
                  1);
        EXPECT_GT(conta("ContoEsterni.mdb", "SELECT Count(*) AS N FROM Conto_Cliente" + di), 0);
        EXPECT_EQ(conta("DittaEsterni.mdb", "SELECT Count(*) AS N FROM Ditta_Intestataria" + di), 1);
        // The billing program invoices and releases the card.
        db::Database::open("ContoEsterni.mdb", folder.path()).execute("UPDATE Conto_Cliente SET Fatturato = 'S'" + di);
        db::Database::open("ClientiEsterni.mdb", folder.path())
            .execute("UPDATE Scheda_Cliente SET Partito = 'S' WHERE NumeroProgressivo = " + std::to_string(n));
        // Registra comes after the charges are marked invoiced and the card released, the state in
        // which the booking is expected to close.
        ASSERT_TRUE(hallplanner::Registra(db, progr, *sala, luoghi));
        EXPECT_EQ(db.openRecordset("SELECT Chiusa FROM Prenotazioni WHERE Progr = " + std::to_string(progr),
                                   db::RecordsetType::Snapshot)
                      .value("Chiusa")
                      .toText(),
                  "True");
    }
    EXPECT_TRUE(dialogs.texts().empty()) << dialogs.texts().front();
}

} // namespace

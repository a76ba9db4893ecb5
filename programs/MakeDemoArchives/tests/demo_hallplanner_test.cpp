// The demonstration's meeting rooms: the planner starts on them and finds the rooms taken.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "programs/HallPlanner/avvio.h"

#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(DemoHallPlanner, ThePlannerStartsOnBookedRooms) {
    testing_support::TempFolder folder;
    demo::Options o;
    o.rooms = 10;
    o.days = 30;
    demo::makeDemo(folder.path(), o);
    hallplanner::Avvio avvio;
    avvio.CartellaArchivi = files::fromPath(folder.path());
    hallplanner::PreparaDatabase(avvio);
    hallplanner::RiparaContatore(avvio);
    db::Database db = avvio.apriDatabase();
    EXPECT_EQ(db.openRecordset("UltimaPrenotazione").value("UltimaPr").toLong(), 3);
    const text::Date oggi = *text::parseYyyymmdd(o.lastDay);
    auto alle = [&](long giorno, int ora) { return oggi.addDays(giorno).addSeconds(ora * 3600.0); };
    EXPECT_FALSE(hallplanner::SalaLibera(db, alle(0, 10), alle(0, 11), "BLU"));
    EXPECT_TRUE(hallplanner::SalaLibera(db, alle(0, 14), alle(0, 18), "BLU"));
    EXPECT_FALSE(hallplanner::SalaLibera(db, alle(1, 10), alle(1, 11), "VERDE1"));
    db::Recordset servizi = db.openRecordset("SELECT Count(*) AS N FROM Servizi", db::RecordsetType::Snapshot);
    EXPECT_GT(servizi.value("N").toLong(), 5);
}

} // namespace

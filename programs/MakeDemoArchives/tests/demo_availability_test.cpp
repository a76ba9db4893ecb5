// The demonstration's availability: every reservation still to come is counted and charted.
#include "programs/MakeDemoArchives/demo_availability.h"
#include "programs/MakeDemoArchives/demo_davurivadu.h"
#include "programs/MakeDemoArchives/demo_templatelists.h"
#include "programs/MakeDemoArchives/tests/small_hotel.h"

#include "programs/availability_common/celle.h"

#include "platform/db/recordset.h"
#include "platform/text/vb.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using DemoAvailability = testing_support::InArchivesFolder;

// Fills the availability archives of a small hotel and checks them against the room types. For
// each type and each of 28 days, the free, confirmed, optioned and allotment counters must add up
// to the rooms the type has. Some rooms must be taken, the chart must have marked cells and the
// colours must be there.
TEST_F(DemoAvailability, EveryDaysRoomsAddUpToTheTypesRoomsAndTheChartShowsTheReservations) {
    const demo::Options o = demo_tests::smallHotel(folder.path());
    demo::addAllotmentArrival(folder.path(), o);
    demo::addAllotments(folder.path(), o);
    demo::addAvailability(folder.path(), o);

    // Rooms per type code. The codes are trimmed because at() below needs an exact match and
    // throws on an unknown type.
    std::map<std::string, long> stanze;
    {
        db::Database t = archives.open("TipiCamere.mdb");
        for (db::Recordset rs = t.openRecordset("TipiCamere"); !rs.eof(); rs.moveNext())
            stanze[text::Trim(rs.value("Sigla").toText())] = rs.value("Quantita").toLong();
    }
    db::Database d = archives.open("Disponibilita.mdb");
    long righe = 0, prenotate = 0;
    for (db::Recordset rs = d.openRecordset("DisponibilitàTipi"); !rs.eof(); rs.moveNext(), ++righe) {
        const std::string amt = rs.value("AMT").toText();
        // The type code starts after the first six characters of AMT.
        const long camere = stanze.at(amt.substr(6));
        for (int g = 1; g <= 28; ++g) {
            long somma = 0;
            // Each counter field holds five characters per day, so day 3 is read from position 10.
            for (const char* f : {"Libere", "Confermate", "Opzionate", "Allotment"})
                somma += disponibilita::leggiContatore(rs.value(f).toText().substr(5 * (g - 1), 5));
            EXPECT_EQ(somma, camere) << amt << " " << g;
            // Whatever is not free counts as taken: 10 rooms with 7 free add 3.
            prenotate += camere - disponibilita::leggiContatore(rs.value("Libere").toText().substr(5 * (g - 1), 5));
        }
    }
    EXPECT_GT(righe, 0);
    EXPECT_GT(prenotate, 0);
    long celle = 0;
    // The comparison adds 1 for each character that is not a blank.
    for (db::Recordset rs = d.openRecordset("Monitor"); !rs.eof(); rs.moveNext())
        for (char u : rs.value("Uso").toText()) celle += u != ' ';
    EXPECT_GT(celle, 0);
    db::Database c = archives.open("Colori.mdb");
    EXPECT_FALSE(c.openRecordset("Colori").eof());
}

} // namespace

// The board-plan summaries on the demonstration: guests on every board plan, the walk-ins
// and the typed-in figures; the arrangements with their rooms, guests and production.
#include "programs/MakeDemoArchives/tests/small_hotel.h"

#include "programs/BoardSummary/presenze.h"
#include "programs/BoardSummary1/arrangiamenti.h"
#include "programs/MakeDemoArchives/demo_boardsummary.h"

#include "platform/text/dates.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// Runs both board-plan summaries over the whole period of the small hotel, after adding the
// figures they need. The first must give presences and production, the second rows with rooms,
// guests and a known description. The second is also printed, and its heading is looked for in the
// output file.
TEST(DemoBoardSummary, BothSummariesCarryFiguresOverThePeriod) {
    testing_support::TempFolder folder;
    const testing_support::ScopedEnv pc("PCLocal", "1");
    const demo::Options o = demo_tests::smallHotel(folder.path());
    demo::addBoardSummary(folder.path(), o);
    const long last = demo::dayNumber(o.lastDay);
    // Both ends belong to the period, hence the added day.
    const std::string dal = demo::dayText(last - o.days + 1), al = demo::dayText(last);

    const boardsummary::Cifre c = boardsummary::ContaPresenze(folder.path(), dal, al, 0, 32767);
    // Positions 3 and 4 are not checked; a failure prints the position.
    for (size_t k : {0u, 1u, 2u, 5u, 6u, 7u}) EXPECT_GT(c.presenze[k], text::Currency()) << k;
    EXPECT_GT(c.produzione[7], text::Currency());

    const std::vector<boardsummary::RigaArrangiamenti> r = boardsummary::ContaArrangiamenti(folder.path(), dal, al, "");
    ASSERT_FALSE(r.empty());
    int32_t camere = 0, presenze = 0;
    for (const auto& x : r) {
        camere += x.camere;
        presenze += x.presenze;
        EXPECT_NE(x.descrizione, "???") << x.arrangiamento;
    }
    // Rooms are summed over all the days, so the total must exceed the hotel's own number of
    // rooms.
    EXPECT_GT(camere, o.rooms);
    // An occupied room has at least one guest.
    EXPECT_GE(presenze, camere);
    boardsummary::RiepilogoArrangiamenti(folder.path(), text::yyyymmddToDdmmyyyy(dal), text::yyyymmddToDdmmyyyy(al),
                                         "");
    EXPECT_NE(folder.read("fd1").find("RIEPILOGO CAMERE/PRESENZE PER ARRANGIAMENTI"), std::string::npos);
}

} // namespace

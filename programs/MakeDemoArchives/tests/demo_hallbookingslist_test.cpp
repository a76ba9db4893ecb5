// The demonstration's meeting-room bookings are listed: each period of the days around the
// demonstration's last day, a booking's two periods with the same total.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "programs/HallBookingsList/elenco.h"

#include "platform/text/dates.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(DemoHallBookingsList, ThePeriodsAroundTheLastDayAreListed) {
    testing_support::TempFolder folder;
    demo::Options o;
    o.rooms = 10;
    o.days = 30;
    demo::makeDemo(folder.path(), o);
    const text::Date oggi = *text::parseYyyymmdd(o.lastDay);
    const std::vector<std::string> righe = hallbookingslist::RigheElenco(
        folder.path(), text::toDdmmyyyy(oggi.addDays(-1)), text::toDdmmyyyy(oggi.addDays(3)), oggi);
    ASSERT_EQ(righe.size(), 7u + 5u);
    for (size_t i = 7; i < righe.size(); ++i) EXPECT_NE(righe[i].substr(30, 30), std::string(30, ' ')) << i;
    EXPECT_EQ(righe[7].substr(61, 10), righe[8].substr(61, 10)) << "one booking, one total";
    EXPECT_NE(righe[7].substr(61, 10), "      0,00");
}

} // namespace

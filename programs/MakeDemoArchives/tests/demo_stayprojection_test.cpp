// The presence and production forecast on the demonstration: its reservations, guests in
// house and departed guests all reach the day rows, each stay once.
#include "programs/MakeDemoArchives/tests/small_hotel.h"

#include "programs/StayProjection/previsione.h"

#include "platform/text/dates.h"
#include "platform/text/vb.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(DemoStayProjection, EveryColumnOfThePeriodCarriesFigures) {
    testing_support::TempFolder folder;
    testing_support::ScopedEnv workstation("PCLocal", "1");
    const demo::Options o = demo_tests::smallHotel(folder.path());
    const long last = demo::dayNumber(o.lastDay);
    const std::vector<std::string> lines = stayprojection::StampaPresenzeProduzione(
        folder.path(), text::yyyymmddToDdmmyyyy(demo::dayText(last - o.days + 1)),
        text::yyyymmddToDdmmyyyy(demo::dayText(last + 30)));
    ASSERT_GT(lines.size(), 10u + 60u);
    const std::vector<std::string> totale = testing_support::tableCells(lines.at(lines.size() - 2));
    ASSERT_EQ(totale.size(), 10u);
    for (size_t c = 1; c < totale.size(); ++c) EXPECT_NE(totale[c], "         0") << c;

    // A stay counts once: the reservation of a guest who has arrived no longer adds to his
    // card, so no day up to today takes more rooms than the hotel has.
    int days = 0;
    double highest = 0;
    for (const std::string& l : lines) {
        const std::vector<std::string> cells = testing_support::tableCells(l);
        const auto day = cells.size() == 10u ? text::parseDdmmyyyy(text::Trim(cells[0])) : std::nullopt;
        if (!day || text::toYyyymmdd(*day) > o.lastDay) continue;
        ++days;
        highest = std::max(highest, std::stod(cells[9]));
        EXPECT_LE(std::stod(cells[9]), 100.0) << cells[0];
    }
    EXPECT_EQ(days, o.days);
    EXPECT_GT(highest, 50.0);
}

} // namespace

// The presence and production forecast on the demonstration: its reservations, guests in
// house and departed guests all reach the day rows.
#include "programs/MakeDemoArchives/tests/small_hotel.h"

#include "programs/StayProjection/previsione.h"

#include "platform/text/dates.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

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
}

} // namespace

// The comparison of production and presences on the demonstration, once the statistics run
// has booked its days: every board type has production and guest nights.
#include "programs/MakeDemoArchives/tests/small_hotel.h"

#include "programs/OutputVsStays/confronto.h"

#include "platform/text/dates.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(DemoOutputVsStays, EveryBoardLineCarriesFigures) {
    testing_support::TempFolder folder;
    const demo::Options o = demo_tests::bookedDemo(folder.path());
    const long last = demo::dayNumber(o.lastDay);
    const std::vector<std::string> lines = outputvsstays::ConfrontoPerArrangiamento(
        folder.path(), text::yyyymmddToDdmmyyyy(demo::dayText(last - o.days + 1)),
        text::yyyymmddToDdmmyyyy(demo::dayText(last - 1)));
    ASSERT_GE(lines.size(), 8u);
    // The totals block: its five board lines come after the totals line and a separator.
    size_t totals = 0;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find("TOTALI") != std::string::npos) totals = i;
    ASSERT_EQ(totals + 8, lines.size());
    for (size_t t = 0; t < 5; ++t) {
        const std::string& line = lines[totals + 2 + t];
        EXPECT_NE(line.substr(27, 10), "      0,00") << "production: " << line;
        EXPECT_NE(line.substr(38, 10), "      0,00") << "presences: " << line;
        EXPECT_EQ(line.size(), 82u);
    }
}

} // namespace

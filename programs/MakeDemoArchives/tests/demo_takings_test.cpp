// The takings-column reports on the demonstration: the last month's outside takings and
// documents reach the columns the demo sets up.
#include "programs/MakeDemoArchives/tests/small_hotel.h"

#include "programs/DeptReceipts/receipts.h"
#include "programs/HouseFigures/figures.h"

#include "platform/text/dates.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// Both reports read the same 30 days, since last - 29 to last counts both ends.
TEST(DemoTakings, BothReportsFillTheirColumnsOverTheLastMonth) {
    testing_support::TempFolder folder;
    const demo::Options o = demo_tests::bookedDemo(folder.path());
    const long last = demo::dayNumber(o.lastDay);
    const std::string dal = text::yyyymmddToDdmmyyyy(demo::dayText(last - 29));
    const std::string al = text::yyyymmddToDdmmyyyy(demo::dayText(last));

    const housefigures::Riepilogo hf = housefigures::RiepilogoDatiHotel(folder.path(), dal, al, "");
    // The totals are the line before the last one, and the "T." check proves the right row was
    // picked before its figures are judged.
    const std::vector<std::string> totale = testing_support::tableCells(hf.report.at(hf.report.size() - 2));
    ASSERT_EQ(totale.size(), 16u);
    EXPECT_EQ(totale[0], "T.");
    // Cells keep their padding, so the zero is spelled at its column's own width: nine characters
    // here, ten for cell 15.
    EXPECT_NE(totale[7], "        0") << "HOTEL";
    EXPECT_NE(totale[10], "        0") << "column 1";
    EXPECT_NE(totale[15], "         0");

    deptreceipts::Corrispettivi c;
    c.dal = dal;
    c.al = al;
    const std::vector<std::string> dr = deptreceipts::CorrispettiviPerReparto(folder.path(), c);
    // This report closes with two lines after its totals, so they are third from the end, not
    // second as above.
    const std::vector<std::string> totali = testing_support::tableCells(dr.at(dr.size() - 3));
    ASSERT_EQ(totali.size(), 14u);
    EXPECT_NE(totali[1], "     0,00") << "column 1";
    EXPECT_NE(totali[12], "   0") << "presences";
}

} // namespace

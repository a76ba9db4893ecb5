// The accounting summary of the demonstration's last two months: every section has rows.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "programs/TillLedger/riepilogo.h"

#include "platform/text/dates.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(DemoTillLedger, EverySectionOfTheLastTwoMonthsHasRows) {
    testing_support::TempFolder folder;
    demo::Options o;
    o.rooms = 20;
    o.days = 120;
    o.seed = 5;
    demo::makeDemo(folder.path(), o);

    const std::string dal = text::yyyymmddToDdmmyyyy(demo::dayText(demo::dayNumber(o.lastDay) - 60));
    const std::string al = text::yyyymmddToDdmmyyyy(o.lastDay);
    const tillledger::Riepilogo r = tillledger::leggiRiepilogo(folder.path(), tillledger::Periodo::di(dal, al));
    EXPECT_FALSE(r.pagamenti.empty());
    EXPECT_FALSE(r.sospesi.empty());
    EXPECT_FALSE(r.noteCredito.empty());
    EXPECT_FALSE(r.uscite.empty());
    ASSERT_EQ(r.rimborsi.size(), 1u);
    EXPECT_EQ(r.rimborsi[0].Ditta, "BIANCHI LUCIA");
    const std::vector<std::string> lines = tillledger::righeRiepilogo(r, tillledger::Periodo::di(dal, al));
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 132u) << lines[i];
}

} // namespace

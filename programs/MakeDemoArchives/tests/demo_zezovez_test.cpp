// The summary per company on the demonstration: its departed guests' board charges reach
// companies and the individual row, in all three plans.
#include "programs/MakeDemoArchives/tests/small_hotel.h"

#include "programs/Zezovez/medie.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/dates.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// EseguiMedie leaves two results, the rows of the Zezovez table and the printed report, and both
// are checked.
TEST(DemoZezovez, ThePeriodHasCompaniesIndividualsAndEveryPlan) {
    testing_support::TempFolder folder;
    const testing_support::ScopedEnv pc("PCLocal", "1");
    const demo::Options o = demo_tests::smallHotel(folder.path());
    const long last = demo::dayNumber(o.lastDay);
    // The period covers the hotel's full 90 days, from last - 89 to last.
    const std::string dal = text::yyyymmddToDdmmyyyy(demo::dayText(last - o.days + 1));
    const std::string al = text::yyyymmddToDdmmyyyy(demo::dayText(last));
    zezovez::EseguiMedie(folder.path(), dal, al, {});
    db::Database d = db::Database::open(zezovez::kZezovez, folder.path(), true);
    // The query gives a single row of five sums. IIf yields 1 or 0, so the last two sums count the
    // rows of companies and of individuals.
    db::Recordset rs = d.openRecordset(
        "SELECT Sum(BBRoom), Sum(HBRoom), Sum(FBRoom), Sum(IIf(CodiceDitta > 0, 1, 0)), "
        "Sum(IIf(NomeDitta = 'INDIVIDUALE', 1, 0)) FROM Zezovez",
        db::RecordsetType::Snapshot);
    // Fields 0 to 2 are the three board plans, 3 the companies, 4 the individuals; none may be
    // zero.
    for (int i = 0; i < 5; ++i) EXPECT_GT(rs.field(i).value().toLong(), 0) << i;
    EXPECT_NE(folder.read("fd1").find("TOTALI GENERALI"), std::string::npos);
}

} // namespace

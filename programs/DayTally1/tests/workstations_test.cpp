// Statistics runs of several workstations over the same days at once: each day counted in
// the stores once, every run either done or told at once that another is running.
#include "programs/daytally_common/merge.h"
#include "programs/daytally_common/tests/fixture.h"

#include "archives/definitions.h"
#include "testing/workstations.h"

#include <gtest/gtest.h>

namespace {

using namespace daytally;
using namespace daytally_test;

const std::filesystem::path kDriver = PERIODO_DRIVER;

class RunWorkstations : public testing_support::InArchivesFolder {
protected:
    void SetUp() override { makeStores(archives); }
};

TEST_F(RunWorkstations, ThreeRunsOverTheSameDaysCountEachDayOnce) {
    const auto ends = testing_support::runTogether(folder.path(), testing_support::workstations(3, {kDriver, {}, {}}),
                                                   {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    EXPECT_EQ(testing_support::endedWith(ends, 0) + testing_support::endedWith(ends, 2), 3)
        << ends[0].errors << ends[1].errors << ends[2].errors;
    EXPECT_EQ(testing_support::saying(ends, "calcolati 2 saltati 0"), 1);
    auto monthly = storeTotals(folder.path(), Store::Mensile);
    EXPECT_EQ(monthly["1|PRODUZIONE|3|200912"], eur("20"));
    auto daily = storeTotals(folder.path(), Store::Giornaliero);
    EXPECT_EQ(daily["1|PRODUZIONE|3|20091230"], eur("10"));
    EXPECT_EQ(daily["1|PRODUZIONE|3|20091231"], eur("10"));
    EXPECT_EQ(giorniRegistrati(folder.path(), archives::file::Riepiloghi, 1).size(), 2u);
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

} // namespace

// Channel desks of several workstations saving the same new room type and rate at once, on
// a folder without the feed's database yet: one database, one row of each code.
#include "programs/ChannelFeed/bol.h"

#include "testing/archives/archive_folder.h"
#include "testing/workstations.h"

#include <gtest/gtest.h>

namespace channelfeed {
namespace {

const std::filesystem::path kDriver = SALVA_DRIVER;

class FeedWorkstations : public testing_support::InArchivesFolder {};

TEST_F(FeedWorkstations, ThreeDesksSavingTheSameNewCodesMakeOneRowEach) {
    const auto ends = testing_support::runTogether(folder.path(), testing_support::workstations(3, {kDriver, {}, {}}),
                                                   {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    EXPECT_EQ(testing_support::endedWith(ends, 0), 3) << ends[0].errors << ends[1].errors << ends[2].errors;
    EXPECT_EQ(archives.rowsAsText(kArchivio, "SELECT * FROM TipiCamere", {"Sigla", "MaxCam"}),
              std::vector<std::string>{"DBL 12"});
    std::vector<std::string> attese;
    for (int i = 1; i <= 40; ++i) attese.push_back("EST" + std::to_string(i) + " 2");
    const std::vector<std::string> tariffe = archives.rowsAsText(kArchivio, "SELECT * FROM Tariffe", {"Sigla", "NumPax"});
    EXPECT_TRUE(testing_support::noneDoubled(tariffe));
    EXPECT_TRUE(testing_support::noneLost(attese, tariffe));
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

// Two desks that loaded type DBL save it with their own number of rooms at once: the later one
// is refused, the first one's number stays.
TEST_F(FeedWorkstations, TwoDesksSavingOneLoadedTypeKeepTheFirstAndRefuseTheSecond) {
    creaSeManca(folder.path());
    {
        db::Database d = apri(folder.path());
        salvaTipo(d, {"DBL", "doppia", "12", "2", "3", "  3 - Doppia 2 letti"});
    }
    const auto ends = testing_support::runTogether(folder.path(), {{kDriver, {"20"}, {}}, {kDriver, {"30"}, {}}},
                                                   {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    ASSERT_EQ(testing_support::endedWith(ends, 0), 1) << ends[0].errors << ends[1].errors;
    EXPECT_EQ(testing_support::saying(
                  ends, "Un'altra postazione ha cambiato il tipo camera DBL nel frattempo: nulla è stato registrato."),
              1);
    EXPECT_EQ(archives.rowsAsText(kArchivio, "SELECT * FROM TipiCamere", {"Sigla", "MaxCam"}),
              std::vector<std::string>{ends[0].code == 0 ? "DBL 20" : "DBL 30"});
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

} // namespace
} // namespace channelfeed

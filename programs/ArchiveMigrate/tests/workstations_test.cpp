// The same conversion pressed on several workstations at once: the old files stored once and
// deleted, every other workstation told there was nothing left or another was converting.
#include "programs/ArchiveMigrate/frame.h"

#include "archives/definitions.h"
#include "platform/files/files.h"
#include "testing/archives/archive_folder.h"
#include "testing/workstations.h"

#include <gtest/gtest.h>

namespace {

namespace F = archives::file;
const std::filesystem::path kDriver = CONVERTI_DRIVER;

class ConversionWorkstations : public testing_support::InArchivesFolder {};

TEST_F(ConversionWorkstations, ThreeWorkstationsConvertingTheStatisticsStoreThemOnce) {
    archives.create(F::Riepiloghi);
    for (const char* f : {"vfhpro03.dat", "vfhpro98.dat"})
        files::copy(testing_support::sourceDir() / "programs/ArchiveMigrate/testdata" / f, folder.path() / f);
    // The three workstations run the same driver on one folder, so they compete for the same two
    // source files.
    const auto ends = testing_support::runTogether(folder.path(), testing_support::workstations(3, {kDriver, {}, {}}),
                                                   {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    // One run ends with 0 and the other two with 2, whichever of the three wins.
    EXPECT_EQ(testing_support::endedWith(ends, 0), 1) << ends[0].errors << ends[1].errors << ends[2].errors;
    EXPECT_EQ(testing_support::endedWith(ends, 2), 2);
    // What a losing workstation says depends on timing: it may meet the running conversion or
    // arrive when the files are gone. The two counts are therefore added: 2+0, 1+1 and 0+2 all
    // pass.
    EXPECT_EQ(testing_support::saying(ends, archivemigrate::kConversioneInCorso) +
                  testing_support::saying(ends, "non c'\xE8 alcun file vfhpro??.dat"),
              2);
    const auto righe = archives.rowsAsText(F::Riepiloghi, "SELECT Count(*) AS N FROM Riepiloghi", {"N"});
    // The row count covers the whole table, so rows stored a second time would push it past 96.
    EXPECT_EQ(righe, std::vector<std::string>{"96"});
    EXPECT_TRUE(files::list(folder.path(), "vfhpro??.dat").empty());
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

} // namespace

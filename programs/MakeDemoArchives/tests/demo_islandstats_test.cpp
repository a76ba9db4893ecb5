// The island statistics file of the demonstration's last month: every nation has its office
// code, so the error list keeps only its heading.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "programs/IslandStats/esporta.h"

#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "testing/temp_folder.h"
#include "testing/ui/shell_recorder.h"

#include <gtest/gtest.h>

namespace {

TEST(DemoIslandStats, TheLastMonthsMovements) {
    testing_support::TempFolder folder;
    demo::Options o;
    o.rooms = 20;
    o.days = 30;
    o.seed = 5;
    demo::makeDemo(folder.path(), o);
    // The drives are looked for inside the demonstration's own folder, so the path expected below
    // starts there too.
    const testing_support::ScopedEnv drives("SUITE_DRIVE_ROOT", (folder.path() / demo::kCartellaDischi).string().c_str());
    const testing_support::ScopedEnv senzaDirov("DIROV", nullptr);
    testing_ui::ShellRecorder shell;
    const islandstats::Esito e = islandstats::EsportaMese(folder.path(), o.lastDay.substr(0, 4), o.lastDay.substr(4, 2));
    // The name ends with the two-digit month alone: a last day of 20251231 gives 06400012.txt.
    EXPECT_EQ(e.file, folder.path() / demo::kCartellaDischi / "c" / "islandstats" / ("064000" + o.lastDay.substr(4, 2) + ".txt"));
    EXPECT_GT(e.righe, 0);
    const std::vector<std::string> righe = files::readLines(e.file);
    // The reported count must equal the lines in the file, which leaves no room for a heading.
    ASSERT_EQ(righe.size(), static_cast<size_t>(e.righe));
    bool arrivo = false, partenza = false;
    for (const std::string& r : righe) {
        // Records have a fixed width of 14 characters, the last being A for an arrival or P for a
        // departure. The month must contain both.
        EXPECT_EQ(r.size(), 14u) << r;
        EXPECT_EQ(r.find("***"), std::string::npos) << r;
        arrivo = arrivo || r.back() == 'A';
        partenza = partenza || r.back() == 'P';
    }
    EXPECT_TRUE(arrivo && partenza);
    // The heading takes three lines, so a fourth would be a reported error.
    EXPECT_EQ(files::readLines(folder.path() / islandstats::kErrori).size(), 3u);
}

} // namespace

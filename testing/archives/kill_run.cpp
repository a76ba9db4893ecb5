/*
 * Measures one undisturbed run of a program, then holds every killed and repeated run against it.
 * The number of points comes back from the shim through a small file and bounds the loop; the
 * state after the clean run is the yardstick for each point. Checks are EXPECTs, so a bad point is
 * reported and the next one still runs, unless the program hung.
 */
#include "testing/archives/kill_run.h"

#include "testing/archives/archive_folder.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

namespace testing_support {

namespace fs = std::filesystem;

namespace {

// Takes the files at the top level only, not subfolders. copy_file throws on an existing target,
// so `to` must not hold these names yet.
void copia(const fs::path& from, const fs::path& to) {
    for (const auto& e : fs::directory_iterator(from))
        if (e.is_regular_file() && e.path().filename().string()[0] != '.') fs::copy_file(e.path(), to / e.path().filename());
}

} // namespace

std::vector<std::string> expectEveryKillCompleted(const KillRun& run, const fs::path& folder, const FolderState& state,
                                                  long minPoints) {
    auto env = [&](std::vector<std::pair<std::string, std::string>> more) {
        more.insert(more.begin(), run.env.begin(), run.env.end());
        return more;
    };
    TempFolder clean;
    copia(folder, clean.path());
    // Beside the clean folder, not in it, so that state() does not see the count as something the
    // program left.
    const fs::path count = clean.path().parent_path() / (clean.path().filename().string() + ".punti");
    ProgramEnd first = runProgram(run.exe, clean.path(),
                                  env({{"LD_PRELOAD", run.shim.string()}, {"SUITE_CRASH_COUNT", count.string()}}),
                                  run.timeout, run.args);
    EXPECT_TRUE(first.exited && first.code == 0) << first.errors;
    // An EXPECT does not end the function, and without a clean result there is nothing to compare
    // with.
    if (!first.exited || first.code != 0) return {};
    const std::vector<std::string> after = state(clean.path());
    // Stays 0 when the shim wrote no count; the loop then makes no runs.
    long points = 0;
    std::ifstream(count) >> points;
    fs::remove(count);
    EXPECT_GT(points, minPoints);

    for (long k = 1; k <= points; ++k) {
        TempFolder f;
        copia(folder, f.path());
        ProgramEnd killed = runProgram(run.exe, f.path(),
                                       env({{"LD_PRELOAD", run.shim.string()}, {"SUITE_CRASH_AT", std::to_string(k)}}),
                                       run.timeout, run.args);
        EXPECT_FALSE(killed.timedOut) << k;
        if (killed.timedOut) break;
        // A normal end passes too: a run that makes fewer than k calls is never killed.
        EXPECT_TRUE(killed.signal == SIGKILL || (killed.exited && killed.code == 0)) << k << ": " << killed.errors;
        EXPECT_EQ(damagedArchives(f.path()), "") << "killed at " << k;
        // Without the shim, on whatever the killed run left in the folder.
        ProgramEnd again = runProgram(run.exe, f.path(), env({}), run.timeout, run.args);
        EXPECT_TRUE(again.exited && again.code == 0) << "killed at " << k << ": " << again.errors;
        EXPECT_EQ(state(f.path()), after) << "killed at " << k << ": " << again.errors;
        EXPECT_EQ(leftovers(f.path()), std::vector<std::string>{}) << "killed at " << k;
    }
    return after;
}

} // namespace testing_support

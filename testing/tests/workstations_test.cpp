// The runner of several workstations: each one runs, a program that ends before the gate (or
// never reaches it) does not hold the others, and the checks name what is wrong.
#include "testing/workstations.h"

#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace testing_support {
namespace {

// Each workstation appends its PCLocal to one file.
const Workstation kAppend{"/bin/sh", {"-c", "echo \"$PCLocal\" >> giri.txt"}, {}};

std::vector<std::string> lines(const std::filesystem::path& file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    std::sort(out.begin(), out.end());
    return out;
}

TEST(Workstations, EveryOneRunsOnceWhereverItsGateIs) {
    for (bool inProgram : {false, true}) {
        TempFolder f;
        // A shell never calls the gate: with it in the program, the runner releases once all have ended.
        const auto ends = runTogether(f.path(), workstations(4, kAppend), {.gateInProgram = inProgram});
        ASSERT_TRUE(allEnded(ends));
        EXPECT_EQ(endedWith(ends, 0), 4);
        EXPECT_EQ(lines(f.path() / "giri.txt"), (std::vector<std::string>{"1", "2", "3", "4"})) << inProgram;
    }
}

TEST(Workstations, ProcessesThatFailToStartOrOverrunAreTold) {
    TempFolder f;
    auto ends = runTogether(f.path(), {{"/nonexistent/program", {}, {}}, {"/bin/sh", {"-c", "echo no >&2; exit 3"}, {}}});
    ASSERT_TRUE(allEnded(ends));
    EXPECT_EQ(endedWith(ends, 127), 1);
    EXPECT_EQ(endedWith(ends, 3), 1);
    EXPECT_EQ(saying(ends, "no\n"), 1);
    ends = runTogether(f.path(), {{"/bin/sleep", {"600"}, {}}}, {.timeout = std::chrono::milliseconds(200)});
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0].timedOut);
    EXPECT_FALSE(allEnded(ends));
}

TEST(Workstations, TheChecksNameTheDoubledTheLostAndTheGaps) {
    EXPECT_TRUE(noneDoubled({"a", "b"}));
    const auto doppie = noneDoubled({"a", "b", "a"});
    EXPECT_FALSE(doppie);
    EXPECT_EQ(std::string(doppie.message()), "2 times: a\n");
    EXPECT_TRUE(noneLost({"a", "a"}, {"a", "b", "a"}));
    const auto perse = noneLost({"a", "a", "c"}, {"a", "b"});
    EXPECT_FALSE(perse);
    EXPECT_EQ(std::string(perse.message()), "missing 1 of: a\nmissing 1 of: c\n");
    EXPECT_TRUE(distinctAndGapless({103, 101, 102}, 101));
    for (const std::vector<long>& sbagliati : {std::vector<long>{101, 103}, {101, 101, 102}, {102, 103}})
        EXPECT_FALSE(distinctAndGapless(sbagliati, 101));
}

} // namespace
} // namespace testing_support

#pragma once
// Several workstations on one archives folder at once: N processes (the real programs, or a
// small driver per program that calls its work routine) started on the same folder and held
// at a gate until every one is there, then released together. The checks below judge what
// they left; none of them depends on which workstation came first or how long anything took.
//
//   std::vector<ProgramEnd> ends = runTogether(folder.path(), workstations(2, {kDriver, {"7"}}),
//                                              {.gateInProgram = true});
//   ASSERT_TRUE(allEnded(ends));
//   EXPECT_EQ(saying(ends, "Check-In gia' effettuato!"), 1);
//   EXPECT_TRUE(noneDoubled(rows));
//   EXPECT_EQ(damagedArchives(folder.path()), "");   // testing/archives/archive_folder.h
#include "testing/program_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

struct Workstation {
    std::filesystem::path exe;
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> env;  // added to the test's (an empty value unsets)
};

struct Together {
    // True when the program calls atGate() (testing/gate.h) just before its write, so the
    // release comes after every start-up; otherwise each process waits just before its exec.
    bool gateInProgram = false;
    std::chrono::milliseconds timeout = std::chrono::seconds(120);  // for the whole run
};

// `n` copies of `w`, each its own workstation: PCLocal 1, 2, ... n.
std::vector<Workstation> workstations(int n, const Workstation& w);

// Starts every workstation on `folder`, releases them together once all are at the gate (or
// have ended before it), and waits for all. The ends are in the order of `ws`.
std::vector<ProgramEnd> runTogether(const std::filesystem::path& folder, const std::vector<Workstation>& ws,
                                    const Together& how = {});

// Every process ended by itself (exit code any): none killed, none timed out.
::testing::AssertionResult allEnded(const std::vector<ProgramEnd>& ends);
// How many of the processes wrote `text` on their standard error.
int saying(const std::vector<ProgramEnd>& ends, std::string_view text);
// How many ended with exit code `code`.
int endedWith(const std::vector<ProgramEnd>& ends, int code);

// No row twice (rows as text, e.g. from ArchivesFolder::rowsAsText); the doubled ones named.
::testing::AssertionResult noneDoubled(const std::vector<std::string>& rows);
// Every row of `expected` is among `rows` as often as it is in `expected`; the missing named.
::testing::AssertionResult noneLost(const std::vector<std::string>& expected, const std::vector<std::string>& rows);
// The numbers, in any order, are first, first + 1, ... each once.
::testing::AssertionResult distinctAndGapless(std::vector<long> numbers, long first);

} // namespace testing_support

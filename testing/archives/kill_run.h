#pragma once
// The crash test of a real program: a clean run under the crash shim counts its fsync and
// unlink points; then, for each point, a fresh copy of the archives folder is run killed
// there, checked whole, run again, and must leave what the clean run left.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct KillRun {
    std::filesystem::path exe, shim;
    std::vector<std::pair<std::string, std::string>> env;  // for every run
    std::vector<std::string> args;
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
};

// What a run leaves in a folder, as the test compares it.
using FolderState = std::function<std::vector<std::string>(const std::filesystem::path&)>;

// Runs the whole test on copies of `folder` (its hidden files left out), reporting through
// GoogleTest; the clean run must pass more than `minPoints` points. Returns the clean run's
// state (empty when the clean run failed).
std::vector<std::string> expectEveryKillCompleted(const KillRun& run, const std::filesystem::path& folder,
                                                  const FolderState& state, long minPoints = 6);

} // namespace testing_support

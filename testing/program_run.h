#pragma once
// Runs a real program of the suite as a clerk's machine would start it, for the tests that
// need the executable itself: how it ends, and what a crash at a write leaves behind.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct ProgramEnd {
    bool exited = false;    // ended by itself, with `code`
    int code = -1;
    int signal = 0;         // killed by this signal
    bool timedOut = false;  // still running at the time-out: killed by the runner
    std::string errors;     // its standard error
};

// Starts `exe` with `args` and the current folder `folder` on Qt's offscreen platform, with the
// test's environment plus `env` (name, value; an empty value unsets), and waits at most `timeout`.
ProgramEnd runProgram(const std::filesystem::path& exe, const std::filesystem::path& folder,
                      const std::vector<std::pair<std::string, std::string>>& env = {},
                      std::chrono::milliseconds timeout = std::chrono::seconds(60),
                      const std::vector<std::string>& args = {});

// A program started and not yet waited for (the parts of runProgram, for the runs of several
// workstations at once).
struct StartedProgram {
    int pid = -1;
    std::string errorsFile;
};
// Starts it as runProgram does; `inChild` runs in the child just before the exec.
StartedProgram startProgram(const std::filesystem::path& exe, const std::filesystem::path& folder,
                            const std::vector<std::pair<std::string, std::string>>& env = {},
                            const std::vector<std::string>& args = {}, const std::function<void()>& inChild = {});
// Waits for it until `deadline`, then kills it (timedOut).
ProgramEnd finishProgram(StartedProgram& p, std::chrono::steady_clock::time_point deadline);

// What killed runs may leave in `folder` and the next start must take away: SQLite's
// super-journals ("<archive>-mj<hex>") and the work copies named after a process.
std::vector<std::string> leftovers(const std::filesystem::path& folder);

} // namespace testing_support

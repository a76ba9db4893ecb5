#pragma once
// Runs a real program of the suite as a clerk's machine would start it, for the tests that
// need the executable itself: how it ends, and what a crash at a write leaves behind.
#include <chrono>
#include <filesystem>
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

} // namespace testing_support

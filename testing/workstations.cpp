#include "testing/workstations.h"

#include "testing/gate.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <string>

#include <poll.h>
#include <unistd.h>

namespace testing_support {

std::vector<Workstation> workstations(int n, const Workstation& w) {
    std::vector<Workstation> out;
    for (int i = 1; i <= n; ++i) {
        Workstation one = w;
        one.env.emplace_back("PCLocal", std::to_string(i));
        out.push_back(std::move(one));
    }
    return out;
}

std::vector<ProgramEnd> runTogether(const std::filesystem::path& folder, const std::vector<Workstation>& ws,
                                    const Together& how) {
    const auto deadline = std::chrono::steady_clock::now() + how.timeout;
    int ready[2], go[2];
    if (::pipe(ready) != 0) return {};
    if (::pipe(go) != 0) {
        ::close(ready[0]);
        ::close(ready[1]);
        return {};
    }
    const std::string gate = std::to_string(ready[1]) + "," + std::to_string(go[0]);
    std::vector<StartedProgram> started;
    for (const Workstation& w : ws)
        started.push_back(startProgram(w.exe, folder, w.env, w.args, [&] {
            ::close(ready[0]);
            ::close(go[1]);
            ::setenv("SUITE_GATE", gate.c_str(), 1);
            if (!how.gateInProgram) atGate();
        }));
    ::close(ready[1]);
    ::close(go[0]);
    // Each process closes its end of `ready` at the gate or when it ends: end of file once
    // every one is there or gone.
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{ready[0], POLLIN, 0};
        const int r = ::poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), 1000)));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) continue;
        char buf[64];
        const ssize_t n = ::read(ready[0], buf, sizeof buf);
        if (n == 0 || (n < 0 && errno != EINTR)) break;
    }
    ::close(ready[0]);
    ::close(go[1]);  // the release
    std::vector<ProgramEnd> ends;
    for (StartedProgram& p : started) ends.push_back(finishProgram(p, deadline));
    return ends;
}

::testing::AssertionResult allEnded(const std::vector<ProgramEnd>& ends) {
    bool ok = !ends.empty();
    ::testing::AssertionResult r = ::testing::AssertionFailure();
    if (ends.empty()) r << "no workstation ran";
    for (size_t i = 0; i < ends.size(); ++i) {
        const ProgramEnd& e = ends[i];
        if (e.exited) continue;
        ok = false;
        r << "workstation " << i + 1 << (e.timedOut ? " timed out" : " killed by signal ") << (e.timedOut ? 0 : e.signal)
          << ": " << e.errors << "\n";
    }
    return ok ? ::testing::AssertionSuccess() : r;
}

int saying(const std::vector<ProgramEnd>& ends, std::string_view text) {
    return static_cast<int>(std::count_if(ends.begin(), ends.end(), [&](const ProgramEnd& e) {
        return e.errors.find(text) != std::string::npos;
    }));
}

int endedWith(const std::vector<ProgramEnd>& ends, int code) {
    return static_cast<int>(
        std::count_if(ends.begin(), ends.end(), [&](const ProgramEnd& e) { return e.exited && e.code == code; }));
}

namespace {

std::map<std::string, int> counted(const std::vector<std::string>& rows) {
    std::map<std::string, int> n;
    for (const std::string& r : rows) ++n[r];
    return n;
}

} // namespace

::testing::AssertionResult noneDoubled(const std::vector<std::string>& rows) {
    ::testing::AssertionResult r = ::testing::AssertionFailure();
    bool ok = true;
    for (const auto& [row, n] : counted(rows))
        if (n > 1) {
            ok = false;
            r << n << " times: " << row << "\n";
        }
    return ok ? ::testing::AssertionSuccess() : r;
}

::testing::AssertionResult noneLost(const std::vector<std::string>& expected, const std::vector<std::string>& rows) {
    const std::map<std::string, int> have = counted(rows);
    ::testing::AssertionResult r = ::testing::AssertionFailure();
    bool ok = true;
    for (const auto& [row, n] : counted(expected)) {
        const auto it = have.find(row);
        const int got = it == have.end() ? 0 : it->second;
        if (got < n) {
            ok = false;
            r << "missing " << n - got << " of: " << row << "\n";
        }
    }
    return ok ? ::testing::AssertionSuccess() : r;
}

::testing::AssertionResult distinctAndGapless(std::vector<long> numbers, long first) {
    std::sort(numbers.begin(), numbers.end());
    for (size_t i = 0; i < numbers.size(); ++i)
        if (numbers[i] != first + static_cast<long>(i)) {
            ::testing::AssertionResult r = ::testing::AssertionFailure();
            r << "expected " << first << ".." << first + static_cast<long>(numbers.size()) - 1 << ", got";
            for (long n : numbers) r << " " << n;
            return r;
        }
    return ::testing::AssertionSuccess();
}

} // namespace testing_support

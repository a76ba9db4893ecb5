#pragma once
// Timing for the benchmarks: each figure is a ratio to a baseline measured in the same run.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

namespace bench {

inline double seconds(const std::function<void()>& work) {
    auto t0 = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The best of `runs`, so that a stray pause of the shared machine does not decide the ratio. A
// short work runs again until half a second has gone into it (at most 25 times in all): a few
// milliseconds are otherwise all noise.
inline double best(const std::function<void()>& work, int runs = 3) {
    double b = 1e30, spent = 0;
    for (int i = 0; i < runs || (spent < 0.5 && i < 25); ++i) {
        const double t = seconds(work);
        b = std::min(b, t);
        spent += t;
    }
    return b;
}

// One figure beside its target, on a line of its own that bench/run_benchmarks gathers into
// its table:  "== <name> | <seconds> s | <ratio>x | <= <target>x[, < <limit> s] | within"
// (or "OUT"). The ratio is to a baseline measured in the same run; `limit`, when given, is the
// most the figure itself may take. Returns whether the figure is within its target.
inline bool figure(const std::string& name, double seconds, double baseline, double target = 1.5, double limit = 0) {
    const double ratio = baseline > 0 ? seconds / baseline : 0;
    const bool within = ratio <= target && (limit <= 0 || seconds < limit);
    char limitText[32] = "";
    if (limit > 0) std::snprintf(limitText, sizeof limitText, ", < %g s", limit);
    std::printf("== %s | %.3f s | %.2fx | <= %.2fx%s | %s\n", name.c_str(), seconds, ratio, target, limitText,
                within ? "within" : "OUT");
    std::fflush(stdout);
    return within;
}

// A figure with no baseline: only the most it may reach, in `unit`.
inline bool limitFigure(const std::string& name, double value, double limit, const char* unit = "s") {
    const bool within = value < limit;
    std::printf("== %s | %.3f %s | - | < %g %s | %s\n", name.c_str(), value, unit, limit, unit, within ? "within" : "OUT");
    std::fflush(stdout);
    return within;
}

} // namespace bench

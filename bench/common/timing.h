#pragma once
// Timing for the benchmarks: each figure is a ratio to a baseline measured in the same run.
#include <algorithm>
#include <chrono>
#include <functional>

namespace bench {

inline double seconds(const std::function<void()>& work) {
    auto t0 = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The best of `runs`, so that a stray pause of the shared machine does not decide the ratio.
inline double best(const std::function<void()>& work, int runs = 3) {
    double b = 1e30;
    for (int i = 0; i < runs; ++i) b = std::min(b, seconds(work));
    return b;
}

} // namespace bench

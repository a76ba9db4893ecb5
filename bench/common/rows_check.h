#pragma once
// The check of a benchmark's rows against its hand-written baseline's.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

// True when the report gave rows and they are the baseline's; otherwise says so on stderr,
// with the first pair that differs.
inline bool sameRows(const char* name, const std::vector<std::string>& report, const std::vector<std::string>& baseline) {
    if (report == baseline && !report.empty()) return true;
    std::fprintf(stderr, "%s: %zu righe, differiscono dal SQL scritto a mano (%zu)\n", name, report.size(),
                 baseline.size());
    for (size_t i = 0; i < std::max(report.size(), baseline.size()); ++i) {
        const std::string a = i < report.size() ? report[i] : "", b = i < baseline.size() ? baseline[i] : "";
        if (a != b) {
            std::fprintf(stderr, "  report: %s\n  SQL:    %s\n", a.c_str(), b.c_str());
            break;
        }
    }
    return false;
}

} // namespace bench

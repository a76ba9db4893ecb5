#pragma once
// A benchmark's check that a report gives the rows its hand-written baseline gives: on a
// difference, the counts and the first differing pair go to standard error.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

inline bool sameRows(const char* nome, const std::vector<std::string>& righe, const std::vector<std::string>& attese) {
    if (righe == attese && !righe.empty()) return true;
    std::fprintf(stderr, "%s: %zu righe, differiscono dal SQL scritto a mano (%zu)\n", nome, righe.size(),
                 attese.size());
    for (size_t i = 0; i < std::max(righe.size(), attese.size()); ++i) {
        const std::string a = i < righe.size() ? righe[i] : "", b = i < attese.size() ? attese[i] : "";
        if (a != b) {
            std::fprintf(stderr, "  report: %s\n  SQL:    %s\n", a.c_str(), b.c_str());
            break;
        }
    }
    return false;
}

} // namespace bench

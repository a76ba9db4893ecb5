#pragma once
// Reading back the framed tables of a report file in tests.
#include <string>
#include <vector>

namespace testing_support {

// The cells of a table line, between its verticals (code 179).
inline std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> out;
    size_t from = line.find('\xB3');
    while (from != std::string::npos) {
        const size_t to = line.find('\xB3', from + 1);
        if (to == std::string::npos) break;
        out.push_back(line.substr(from + 1, to - from - 1));
        from = to;
    }
    return out;
}

} // namespace testing_support

#pragma once
// Readable names for the table-driven cases: the case's number and the words of its SQL.
#include <cstddef>
#include <string>
#include <string_view>

namespace jet_test {

inline std::string caseName(size_t index, std::string_view sql) {
    std::string name = (index < 10 ? "0" : "") + std::to_string(index);
    bool gap = true;
    for (char c : sql) {
        bool word = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!word) {
            gap = true;
            continue;
        }
        if (name.size() >= 72) break;
        if (gap) name += '_';
        name += c;
        gap = false;
    }
    return name;
}

// The generator INSTANTIATE_TEST_SUITE_P takes, for parameters with an `sql` member.
struct NameBySql {
    template <class Info> std::string operator()(const Info& info) const {
        return caseName(info.index, info.param.sql);
    }
};

} // namespace jet_test

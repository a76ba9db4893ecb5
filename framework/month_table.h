#pragma once
// The month-length table the date helpers read and the programs walk calendars with.
#include <array>
#include <cstdint>

namespace framework {

class MonthTable {
public:
    MonthTable() { fill(); }
    // 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, as the start-up sequence sets it.
    void fill();
    // Months 1..12; any other month raises std::out_of_range.
    int16_t& operator[](int month);
    int16_t operator[](int month) const;

private:
    std::array<int16_t, 13> days_{};
};

} // namespace framework

/*
 * Holds month lengths at the month's own index, behind a filler at 0; February stays 28 until a
 * caller writes another length through the non-const operator, and `fill` resets it.
 */
#include "framework/month_table.h"

#include <stdexcept>

namespace framework {

void MonthTable::fill() {
    days_ = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}

int16_t& MonthTable::operator[](int month) {
    if (month < 1 || month > 12) throw std::out_of_range("month outside 1..12");
    return days_[static_cast<size_t>(month)];
}

int16_t MonthTable::operator[](int month) const {
    if (month < 1 || month > 12) throw std::out_of_range("month outside 1..12");
    return days_[static_cast<size_t>(month)];
}

} // namespace framework

#pragma once
// The grid of the 31-night reports: an 8-character label, then a 3-character cell for each
// night between verticals (133 characters), under a four-line heading of the window's days.
#include "platform/text/dates.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace framework::print::grid {

inline constexpr int kNights = 31;
inline constexpr size_t kCell = 3;
inline constexpr size_t kLabel = 8;

using Cells = std::array<std::string, kNights>;
// Every cell blank.
Cells blankCells();
// The label, cut or filled to eight, and the cells between verticals.
std::string line(std::string_view label, const Cells& cells);
// Eight horizontals, then `join` and three horizontals for every night, closed by `join`.
std::string rule(char join);
// The title (today, 36 blanks, `caption` with the window's month name in brackets, 36 blanks,
// the time), the top rule, the days of the month and the first three letters of their weekdays.
std::vector<std::string> heading(text::Date first, text::Date now, std::string_view caption);

} // namespace framework::print::grid

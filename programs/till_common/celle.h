#pragma once
// The text and date cells of the cash-desk reports' framed tables.
#include <cstddef>
#include <string>
#include <string_view>

namespace till {

// A stored text in a cell of `width`: its first `width` characters, blanks trimmed at both
// ends, left-aligned.
std::string cellaTesto(std::string_view s, size_t width);
// An archive date yyyymmdd as dd/mm/yyyy in a cell of 10; a text that is no such date (a
// blank date) gives blanks, never a half-drawn date.
std::string cellaData(std::string_view yyyymmdd);

} // namespace till

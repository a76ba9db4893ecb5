#pragma once
// Fixed-width cells of the report lines: widths count bytes, as the report files do.
#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// Blanks before (padLeft: right-aligned) or after (padRight) up to `width`; a longer text stays whole.
std::string padLeft(std::string_view s, size_t width);
std::string padRight(std::string_view s, size_t width);
// Exactly `width` characters: LSet (the first characters, blanks after) and RSet (blanks
// before; a longer text keeps its first characters, as RSet cuts).
std::string fitLeft(std::string_view s, size_t width);
std::string fitRight(std::string_view s, size_t width);

} // namespace text

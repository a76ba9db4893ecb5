#pragma once
// The cells of the framed tables that report programs write into the report file: CP437 box
// codes, fixed-width cells between verticals, right-aligned figures and amount texts.
#include "platform/text/currency.h"

#include <string>
#include <string_view>
#include <vector>

namespace framework::print {

namespace box {
inline constexpr char V = '\xB3';          // 179 vertical
inline constexpr char H = '\xC4';          // 196 horizontal
inline constexpr char TopLeft = '\xDA';    // 218
inline constexpr char TopRight = '\xBF';   // 191
inline constexpr char BottomLeft = '\xC0'; // 192
inline constexpr char BottomRight = '\xD9';// 217
inline constexpr char Down = '\xC2';       // 194 T-junction down
inline constexpr char Up = '\xC1';         // 193 T-junction up
inline constexpr char Right = '\xC3';      // 195 T-junction right
inline constexpr char Left = '\xB4';       // 180 T-junction left
inline constexpr char Cross = '\xC5';      // 197
}  // namespace box

// A rule: `left`, then each width of horizontals with `joins[i]` between cell i and i + 1,
// then `right`. One join for every pair.
std::string rule(char left, const std::vector<int>& widths, std::string_view joins, char right);
std::string rule(char left, const std::vector<int>& widths, char join, char right);
// A row of cells, each already of its width, between verticals.
std::string row(const std::vector<std::string>& cells);

// A figure right-aligned in `width`; one too wide for its cell fills it with "*", so that
// a cut figure is never printed as a smaller one and the frame stays straight.
std::string figure(std::string_view text, size_t width);
// The same appended to `out`, for a line built in place.
void appendFigure(std::string& out, std::string_view text, size_t width);
std::string figure(long n, size_t width);
// An amount in the regional form: no grouping, only the decimals it needs, a comma
// before them and a zero before the comma ("150,5", "0,25", "-3", "1351").
std::string amountText(text::Currency c);

} // namespace framework::print

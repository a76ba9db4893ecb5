#pragma once
// The cells of the framed tables that report programs write into the report file: drawn
// frame pieces, fixed-width cells between verticals, right-aligned figures and amount texts.
#include "platform/text/box_codes.h"
#include "platform/text/currency.h"

#include <string>
#include <string_view>
#include <vector>

namespace framework::print {

// The pieces a report draws: they reach the report file as the CP437 box codes 179-218 but
// are never mistaken for the letters of a name that share those bytes (text::drawn).
namespace box {
inline constexpr char V = text::drawn::V;                     // │ 179
inline constexpr char H = text::drawn::H;                     // ─ 196
inline constexpr char TopLeft = text::drawn::TopLeft;         // ┌ 218
inline constexpr char TopRight = text::drawn::TopRight;       // ┐ 191
inline constexpr char BottomLeft = text::drawn::BottomLeft;   // └ 192
inline constexpr char BottomRight = text::drawn::BottomRight; // ┘ 217
inline constexpr char Down = text::drawn::Down;               // ┬ 194
inline constexpr char Up = text::drawn::Up;                   // ┴ 193
inline constexpr char Right = text::drawn::Right;             // ├ 195
inline constexpr char Left = text::drawn::Left;               // ┤ 180
inline constexpr char Cross = text::drawn::Cross;             // ┼ 197
}  // namespace box

// A rule: `left`, then each width of horizontals with `joins[i]` between cell i and i + 1,
// then `right`. One join for every pair.
std::string rule(char left, const std::vector<int>& widths, std::string_view joins, char right);
std::string rule(char left, const std::vector<int>& widths, char join, char right);
// A row of cells, each already of its width, between verticals.
std::string row(const std::vector<std::string>& cells);

// A figure right-aligned in `width`. A grouped figure too wide for its cell drops its
// grouping marks when its digits fit ("1.234" as "1234" in four); one that still does not
// fit fills the cell with "*", so that a cut figure is never printed as a smaller one and
// the frame stays straight.
std::string figure(std::string_view text, size_t width);
// The same appended to `out`, for a line built in place.
void appendFigure(std::string& out, std::string_view text, size_t width);
std::string figure(long n, size_t width);
// An amount in the regional form: no grouping, only the decimals it needs, a comma
// before them and a zero before the comma ("150,5", "0,25", "-3", "1351").
std::string amountText(text::Currency c);

} // namespace framework::print

#pragma once
// The report files draw their frames with the box codes of code page 437 (179 to 218), single
// bytes that Windows-1252 reads as letters and signs: "´" 180 (the normaliser's apostrophe),
// "À" 192, "Ä" 196, "È" 200, "Ù" 217... A line of the file cannot say which is which, so a
// report never writes the box byte itself while it builds a line: it writes the drawn piece,
// a control code that no text of the archives holds, and the borders give it its face: the
// report file and a port its code page 437 byte, a printer its line, the conversion "|" or
// "-". Every other byte of a line is a letter, whatever its code.
#include <string>
#include <string_view>

namespace text {

namespace drawn {
inline constexpr char V = '\x10';           // │ 179
inline constexpr char H = '\x11';           // ─ 196
inline constexpr char TopLeft = '\x13';     // ┌ 218
inline constexpr char TopRight = '\x15';    // ┐ 191
inline constexpr char BottomLeft = '\x16';  // └ 192
inline constexpr char BottomRight = '\x17'; // ┘ 217
inline constexpr char Down = '\x18';        // ┬ 194
inline constexpr char Up = '\x19';          // ┴ 193
inline constexpr char Right = '\x1C';       // ├ 195
inline constexpr char Left = '\x1D';        // ┤ 180
inline constexpr char Cross = '\x1E';       // ┼ 197
}  // namespace drawn

// Whether `c` is a piece a report drew.
bool isDrawn(char c);
// The code page 437 byte of a drawn piece (the byte itself for any other).
char boxByte(char c);
// Whether a drawn piece is a vertical one (│ ├ ┤), which a printer without box codes shows
// as "|"; the others show as "-".
bool isVerticalPiece(char c);
// Whether the line holds a drawn piece.
bool hasDrawn(std::string_view line);
// The line as the report file holds it: each drawn piece its code page 437 byte.
std::string& toFileForm(std::string& line);
std::string fileForm(std::string_view line);
// The drawn pieces back into a line read from a report file: where `drawnLine` (the line as
// it was built) and `fileLine` are the same bytes once filed, `fileLine` takes its pieces.
// False, and the line left all letters, when they differ.
bool restoreDrawn(std::string_view drawnLine, std::string& fileLine);

} // namespace text

#pragma once
// The report files draw their frames with the box codes 179 to 218 of code page 437, bytes that
// Windows-1252 reads as letters and signs: "´" 180 (the normaliser's apostrophe), "À" 192,
// "Ù" 217, "Ä" 196... A line does not say which is which; the frame's own geometry does. Every
// such piece but the two plain verticals has a horizontal arm, and a frame drawn by a report
// joins that arm to its neighbour's opposite one ("└──", "──┤"); a letter of a name stands
// beside other letters ("D´AMERICA", "CITTÀ").
#include <string_view>

namespace text {

enum class BoxRole {
    NotBox,   // a byte outside 179-218
    Frame,    // joined to a neighbour's arm
    Text,     // unjoined, beside a letter or digit
    Unknown,  // nothing around it tells: the plain verticals, a piece alone between blanks
};

// What the byte `c` is between `left` and `right`, the bytes beside it (-1 at a line's end).
BoxRole boxRole(int left, unsigned char c, int right);
// What byte `i` of `line` is.
inline BoxRole boxRole(std::string_view line, size_t i) {
    const int left = i > 0 ? static_cast<unsigned char>(line[i - 1]) : -1;
    const int right = i + 1 < line.size() ? static_cast<unsigned char>(line[i + 1]) : -1;
    return boxRole(left, static_cast<unsigned char>(line[i]), right);
}

// Whether a byte is a box code at all (179-218).
inline bool isBoxCode(unsigned char c) { return c >= 179 && c <= 218; }

} // namespace text

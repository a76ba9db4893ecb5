#pragma once
// Letter case and the archives' text order over Windows-1252.
#include <string>
#include <string_view>

namespace text {

unsigned char upperChar(unsigned char c);  // à -> À, ÿ -> Ÿ (0x9F), š -> Š
unsigned char lowerChar(unsigned char c);
// A character as comparisons without case see it: its capital. The one rule that `=`,
// ordering (collate) and Like share, so they never disagree on a letter.
inline unsigned char foldChar(unsigned char c) { return upperChar(c); }
std::string upper(std::string_view s);
std::string lower(std::string_view s);

// The archives' order: case never counts; blanks and punctuation come before digits and
// digits before letters; a letter with an accent sorts right after the same letter without
// it ("Àa" < "ab" < "àb"); byte 255 (ÿ, with its capital Ÿ) sorts after every letter, so
// `t + Chr(255)` bounds every text that begins with t. Returns <0, 0, >0.
int collate(std::string_view a, std::string_view b);
// The same order over texts in an encoding that keeps ASCII as ASCII (UTF-8), decided on their
// ASCII bytes alone; kNotAscii when a byte above ASCII comes first (convert, then collate).
inline constexpr int kNotAscii = 2;
int collateAscii(std::string_view a, std::string_view b);
inline bool equalsNoCase(std::string_view a, std::string_view b) { return collate(a, b) == 0; }

} // namespace text

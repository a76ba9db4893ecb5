#pragma once
// Windows-1252 is the suite's inside text: one byte a character. These are the only
// conversions to the outside encodings (SQLite's UTF-8, Qt's UTF-16, file names).
#include <string>
#include <string_view>

namespace text {

// Every byte maps to one code point; the five bytes Windows-1252 leaves undefined map to
// the C1 controls of the same value, so a round trip is lossless.
char32_t cp1252ToUnicode(unsigned char byte);

// The Windows-1252 byte of a code point, or -1 when it has none.
int unicodeToCp1252(char32_t cp);

std::string cp1252ToUtf8(std::string_view s);
std::u16string cp1252ToUtf16(std::string_view s);

// Characters with no Windows-1252 byte, and invalid UTF-8 sequences, become `replacement`.
std::string utf8ToCp1252(std::string_view s, char replacement = '?');
std::string utf16ToCp1252(std::u16string_view s, char replacement = '?');

// True when `s` is well-formed UTF-8 whose every character has a Windows-1252 byte.
bool isConvertibleUtf8(std::string_view s);

} // namespace text

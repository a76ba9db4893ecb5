#pragma once
// The code pages of old DOS text files (437 and 850) against the suite's Windows-1252.
// Both are one byte a character, so positions in a fixed-width record stay where they were.
#include <string>
#include <string_view>

namespace text {

// 437, 850, or 1252 (a file already in Windows-1252, copied as it is).
bool isOemCodePage(int codePage);

// `in`, a text in `codePage`, as Windows-1252 into `out`. A character that Windows-1252
// lacks (the box and shade characters, a few Greek letters of 437) becomes `replacement`;
// the result is how many did.
long oemToCp1252(std::string_view in, int codePage, std::string& out, char replacement = '?');

// The other way, for whoever writes such a file: a Windows-1252 character the code page
// lacks becomes `replacement`.
std::string cp1252ToOem(std::string_view in, int codePage, char replacement = '?');

} // namespace text

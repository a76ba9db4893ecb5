/*
 * Converts text between Windows-1252 and Unicode in its UTF-8 and UTF-16 forms. Each conversion
 * goes through single code points: cp1252ToUnicode and unicodeToCp1252 share the table of bytes
 * 0x80 to 0x9F, and the string functions add the encoding around them. Input that can't be
 * converted never throws; it yields the replacement character, or false from isConvertibleUtf8.
 */
#include "platform/text/cp1252.h"

#include <array>

namespace text {
namespace {

// Code points of bytes 0x80-0x9F; the undefined ones keep their own value.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Three bytes are the longest form needed, since the highest code point in the table is 0x2122.
// The euro sign, 0x20AC, becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 character at s[i]; returns its length, or 0 when malformed.
size_t decodeUtf8(std::string_view s, size_t i, char32_t& cp) {
    auto b = static_cast<unsigned char>(s[i]);
    size_t len;
    char32_t min;
    if (b < 0x80) { cp = b; return 1; }
    if ((b & 0xE0) == 0xC0) { len = 2; cp = b & 0x1F; min = 0x80; }
    else if ((b & 0xF0) == 0xE0) { len = 3; cp = b & 0x0F; min = 0x800; }
    else if ((b & 0xF8) == 0xF0) { len = 4; cp = b & 0x07; min = 0x10000; }
    else return 0;
    // A character cut off by the end of the text is malformed; this check also keeps the loop
    // below within the view.
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // The minimum rejects overlong forms: C0 80 would decode to 0, which belongs in one byte.
    // Surrogates and values above 0x10FFFF aren't characters either.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

} // namespace

char32_t cp1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
    return byte;
}

int unicodeToCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == cp) return static_cast<int>(0x80 + i);
    // 0x80 itself ends up here: its byte means the euro sign, and the table holds no 0x0080.
    return -1;
}

std::string cp1252ToUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size() + s.size() / 4);
    for (char c : s) appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::u16string cp1252ToUtf16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    for (char c : s) out += static_cast<char16_t>(cp1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8ToCp1252(std::string_view s, char replacement) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        size_t len = decodeUtf8(s, i, cp);
        // Skipping a single byte lets decoding resume at the next valid character. A text ending
        // in a lone E2 82 therefore gives two replacements.
        if (len == 0) { out += replacement; ++i; continue; }
        int b = unicodeToCp1252(cp);
        out += b < 0 ? replacement : static_cast<char>(b);
        i += len;
    }
    return out;
}

std::string utf16ToCp1252(std::u16string_view s, char replacement) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            // Both halves are consumed, so a pair gives one replacement; a lone surrogate gets its
            // own from the lookup below.
            ++i;  // a pair is always outside Windows-1252
            out += replacement;
            continue;
        }
        int b = unicodeToCp1252(cp);
        out += b < 0 ? replacement : static_cast<char>(b);
    }
    return out;
}

bool isConvertibleUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        size_t len = decodeUtf8(s, i, cp);
        // The length is tested first because cp means nothing after a failed decode.
        if (len == 0 || unicodeToCp1252(cp) < 0) return false;
        i += len;
    }
    return true;
}

} // namespace text

#include "platform/text/casefold.h"

#include <array>

namespace text {
namespace {

struct Tables {
    std::array<unsigned char, 256> up{}, down{}, base{};
    Tables() {
        for (int i = 0; i < 256; ++i) up[i] = down[i] = base[i] = static_cast<unsigned char>(i);
        for (int c = 'a'; c <= 'z'; ++c) { up[c] = static_cast<unsigned char>(c - 32); down[c - 32] = static_cast<unsigned char>(c); }
        for (int c = 0xE0; c <= 0xFE; ++c) {
            if (c == 0xF7) continue;  // division sign
            up[c] = static_cast<unsigned char>(c - 32);
            down[c - 32] = static_cast<unsigned char>(c);
        }
        auto pair = [&](int lo, int hi) { up[lo] = static_cast<unsigned char>(hi); down[hi] = static_cast<unsigned char>(lo); };
        pair(0x9A, 0x8A);  // š Š
        pair(0x9C, 0x8C);  // œ Œ
        pair(0x9E, 0x8E);  // ž Ž
        pair(0xFF, 0x9F);  // ÿ Ÿ
        // Base letters of the accented capitals, for the primary level of the order.
        const char* groups[] = {"A\xC0\xC1\xC2\xC3\xC4\xC5", "C\xC7", "E\xC8\xC9\xCA\xCB", "I\xCC\xCD\xCE\xCF",
                                "D\xD0", "N\xD1", "O\xD2\xD3\xD4\xD5\xD6\xD8", "U\xD9\xDA\xDB\xDC",
                                "Y\xDD", "S\x8A", "Z\x8E"};
        for (const char* g : groups)
            for (const char* p = g + 1; *p; ++p) base[static_cast<unsigned char>(*p)] = static_cast<unsigned char>(g[0]);
    }
};

const Tables& tables() {
    static const Tables t;
    return t;
}

// Primary weight of a folded character: accent blind; byte 255 (folded: Ÿ) above everything.
// Blanks and punctuation sort before digits, digits before letters, as in the engine's
// general order; a character's own byte orders it within its class.
int primary(unsigned char f) {
    if (f == foldChar(0xFF)) return 0x400;
    const Tables& t = tables();
    unsigned char b = t.base[f];
    if (b >= 'A' && b <= 'Z') return 0x200 + b;
    if (t.down[f] != f || (f >= 0xC0 && f != 0xD7 && f != 0xF7)) return 0x300 + f;  // other letters
    if (b >= '0' && b <= '9') return 0x100 + b;
    return b;
}

} // namespace

unsigned char upperChar(unsigned char c) { return tables().up[c]; }
unsigned char lowerChar(unsigned char c) { return tables().down[c]; }

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(upperChar(static_cast<unsigned char>(c)));
    return out;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(lowerChar(static_cast<unsigned char>(c)));
    return out;
}

namespace {

// Each byte's weights once: the order is compared for every key an index or a sort meets.
struct Weights {
    std::array<int, 256> primary{};
    std::array<unsigned char, 256> fold{};
    Weights() {
        for (int c = 0; c < 256; ++c) {
            fold[c] = foldChar(static_cast<unsigned char>(c));
            primary[c] = text::primary(fold[c]);
        }
    }
};

const Weights& weights() {
    static const Weights w;
    return w;
}

} // namespace

int collate(std::string_view a, std::string_view b) {
    const Weights& w = weights();
    size_t n = a.size() < b.size() ? a.size() : b.size();
    // Equal bytes weigh the same at both levels.
    size_t same = 0;
    while (same < n && a[same] == b[same]) ++same;
    for (size_t i = same; i < n; ++i) {
        int x = w.primary[static_cast<unsigned char>(a[i])];
        int y = w.primary[static_cast<unsigned char>(b[i])];
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Same letters: the unaccented one first; case never counts.
    for (size_t i = same; i < n; ++i) {
        int x = w.fold[static_cast<unsigned char>(a[i])];
        int y = w.fold[static_cast<unsigned char>(b[i])];
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

int collateAscii(std::string_view a, std::string_view b) {
    const Weights& w = weights();
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    size_t same = 0;
    for (; same < n && a[same] == b[same]; ++same)
        if (static_cast<unsigned char>(a[same]) >= 0x80) return kNotAscii;
    for (size_t i = same; i < n; ++i) {
        const unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if ((x | y) >= 0x80) return kNotAscii;
        if (w.primary[x] != w.primary[y]) return w.primary[x] < w.primary[y] ? -1 : 1;
    }
    // The shorter is ASCII whole: the longer stays longer whatever its rest is in Windows-1252.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (size_t i = same; i < n; ++i) {
        const unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (w.fold[x] != w.fold[y]) return w.fold[x] < w.fold[y] ? -1 : 1;
    }
    return 0;
}

} // namespace text

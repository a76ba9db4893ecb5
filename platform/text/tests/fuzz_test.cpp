// Random byte strings from a fixed seed: no function may crash or fail other than with its
// documented error, and what one function writes the matching reader reads back.
#include "platform/text/cp1252.h"
#include "platform/text/dates.h"
#include "platform/text/format.h"
#include "platform/text/vb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

using namespace text;

namespace {

constexpr int kRounds = 200000;

// Each test builds its own source with its own seed, so its draws don't depend on which other
// tests run or in what order.
class Bytes {
public:
    explicit Bytes(uint32_t seed) : rng_(seed) {}
    uint32_t next() { return static_cast<uint32_t>(rng_()); }
    // Half of the strings draw from the characters the readers care about, so that the
    // interesting paths are reached; the rest are any bytes at all.
    std::string text(const char* alphabet) {
        // Lengths run from 0 to 23, so empty strings come up too. The choice of alphabet or raw
        // bytes is drawn once per string, not per character. `alphabet` must not be empty: `next()
        // % n` would divide by zero.
        size_t len = next() % 24;
        bool any = next() % 2 == 0;
        size_t n = std::strlen(alphabet);
        std::string s;
        for (size_t i = 0; i < len; ++i)
            s += any ? static_cast<char>(next() & 0xFF) : alphabet[next() % n];
        return s;
    }
    // Four shapes of number: hundredths up to about 21 million, ten-thousandths below 10, raw
    // 64-bit patterns, and magnitudes up to about 2.1e15. The raw patterns can be NaN or infinite,
    // so a caller that needs a finite value must test for it.
    double number() {
        switch (next() % 4) {
        case 0: return static_cast<int32_t>(next()) / 100.0;
        case 1: return (static_cast<int32_t>(next()) % 100000) / 10000.0;
        case 2: { double v; uint64_t bits = (uint64_t(next()) << 32) | next(); std::memcpy(&v, &bits, 8); return v; }
        default: return static_cast<int32_t>(next()) * 1e6 + next() % 1000;
        }
    }

private:
    std::mt19937 rng_;
};

const char* const kNumberChars = "0123456789 ,.-+eEdD&HhOo\t";
const char* const kPatternChars = "0#,.;%E+-\\\"dmyhnswqcAMP/: xt";
const char* const kDateChars = "0123456789/.:- ";

} // namespace

TEST(Fuzz, ConvertersRoundTrip) {
    Bytes r(1);
    for (int i = 0; i < kRounds; ++i) {
        // The alphabet holds the pieces of UTF-8 "à" and "€" beside single high bytes, so valid
        // and broken sequences both turn up.
        std::string s = r.text("a\xE0\xC3\xA0\xE2\x82\xAC\x80\xFF");
        ASSERT_EQ(utf8ToCp1252(cp1252ToUtf8(s)), s);
        ASSERT_EQ(utf16ToCp1252(cp1252ToUtf16(s)), s);
        std::string back = utf8ToCp1252(s);
        ASSERT_LE(back.size(), s.size());
        // Text with a character outside Windows-1252 can't come back whole, so the return trip is
        // compared just for convertible input.
        if (isConvertibleUtf8(s)) { ASSERT_EQ(cp1252ToUtf8(back), s); }
        ASSERT_EQ(UCase(LCase(UCase(s))), UCase(s));
    }
}

TEST(Fuzz, NumberReadersAndWriters) {
    Bytes r(2);
    for (int i = 0; i < kRounds; ++i) {
        std::string s = r.text(kNumberChars);
        try {
            double v = Val(s);
            ASSERT_TRUE(std::isfinite(v)) << s;
            // Texts are compared rather than Doubles because Str keeps 15 significant digits: 0.1
            // + 0.2 prints as " .3" and reads back as 0.3, a different Double with the same text.
            ASSERT_EQ(Str(Val(Str(v))), Str(v)) << s;
        } catch (const OverflowError&) {
        }
        try {
            double v = CDbl(s);
            ASSERT_EQ(CStr(CDbl(CStr(v))), CStr(v)) << s;
            Currency c = CCur(s);
            ASSERT_EQ(CCur(CStr(c)), c) << s;
        } catch (const TypeMismatchError&) {
        } catch (const OverflowError&) {
        }
        double v = r.number();
        // The writers give texts such as "1.#INF" for these values, which CDbl refuses.
        if (!std::isfinite(v)) continue;
        ASSERT_EQ(CStr(CDbl(CStr(v))), CStr(v));
        ASSERT_EQ(Str(Val(Str(v))), Str(v));
        if (std::fabs(v) < 1e12) {
            // Two decimals may move the value by half a hundredth; the relative term allows for
            // the Double's own error on large numbers.
            double shown = CDbl(Format(v, "#,##0.00"));
            ASSERT_LE(std::fabs(shown - v), 0.005 + std::fabs(v) * 1e-14) << v;
        }
        // The raw value counts ten-thousandths and is drawn from the full 64 bits. Four decimals
        // in the pattern show all of it, so equality can be exact.
        Currency c = Currency::fromRaw(static_cast<int64_t>((uint64_t(r.next()) << 32) | r.next()));
        ASSERT_EQ(CCur(Format(c, "#,##0.0000")), c);
        ASSERT_EQ(*Currency::parse(c.toPlainString()), c);
        ASSERT_EQ(CCur(CStr(c)), c);
    }
}

TEST(Fuzz, FormatTakesAnyPattern) {
    Bytes r(3);
    for (int i = 0; i < kRounds; ++i) {
        std::string pattern = r.text(kPatternChars);
        double v = r.number();
        try {
            (void)Format(v, pattern);
        } catch (const OverflowError&) {  // a number read as a date beyond year 9999
        }
        (void)Format(Currency::fromRaw(static_cast<int32_t>(r.next())), pattern);
        // Day serials run from -657434 (1 January 100) to 3615899 - 657434 = 2958465 (31 December
        // 9999). The seconds added below stay under one day, so no overflow is tolerated here.
        Date d = Date::fromSerial(static_cast<double>(static_cast<int64_t>(r.next() % 3615900) - 657434));
        (void)Format(d.addSeconds(r.next() % 86400), pattern);
        try {
            (void)Format(std::string_view(pattern), pattern);
        } catch (const OverflowError&) {
        }
    }
}

TEST(Fuzz, DateReadersAndWriters) {
    Bytes r(4);
    for (int i = 0; i < kRounds; ++i) {
        std::string s = r.text(kDateChars);
        // The input may be written more loosely than regionalText writes, so the text is compared
        // after one rewriting. The two fixed layouts below must give back `s` itself.
        if (auto d = parseRegional(s)) { ASSERT_EQ(regionalText(*parseRegional(regionalText(*d))), regionalText(*d)) << s; }
        if (auto d = parseYyyymmdd(s)) { ASSERT_EQ(toYyyymmdd(*d), s); }
        if (auto d = parseDdmmyyyy(s)) { ASSERT_EQ(toDdmmyyyy(*d), s); }
        ASSERT_LE(ddmmyyyyToYyyymmdd(s).size(), 8u);
        // The fraction is a whole number of seconds, which lets the regional text carry the time
        // without loss.
        double serial = static_cast<double>(static_cast<int64_t>(r.next() % 3615900) - 657434) +
                        (r.next() % 86400) / 86400.0;
        Date d = Date::fromSerial(serial);
        ASSERT_EQ(*parseRegional(regionalText(d)), d) << serial;
        ASSERT_EQ(*parseYyyymmdd(Format(d, "yyyymmdd")), d.datePart()) << serial;
        ASSERT_EQ(*parseDdmmyyyy(Format(d, "dd/mm/yyyy")), d.datePart()) << serial;
        // The shift lies between -399 and 400 days, so both directions and the ends of the
        // calendar are reached.
        long k = 400 - static_cast<long>(r.next() % 800);
        try {
            Date later = d.addDays(k);
            ASSERT_EQ(daysBetween(d, later), k);
            ASSERT_EQ(later.addDays(-k), d);
        } catch (const OverflowError&) {  // beyond year 9999 or before 100
        }
    }
}

TEST(Fuzz, PiecesOfText) {
    Bytes r(5);
    for (int i = 0; i < kRounds; ++i) {
        std::string s = r.text("abcAB\xE0\xC0 ");
        std::string find = r.text("abA\xC0");
        // Starts go up to 30 while strings stop at 23 bytes, so positions past the end are
        // covered.
        long start = static_cast<long>(r.next() % 30) + 1;
        long at = InStr(start, s, find, r.next() % 2 ? Compare::Text : Compare::Binary);
        // Both sides are folded because a Compare::Text match may differ in case; the check holds
        // for binary matches as well.
        if (at > 0 && !find.empty()) { ASSERT_EQ(UCase(Mid(s, at, Len(find))), UCase(find)); }
        long len = static_cast<long>(r.next() % 30);
        ASSERT_EQ(Mid(s, start, len) + Mid(s, start + len), Mid(s, start));
        ASSERT_EQ(Left(s, len) + Mid(s, len + 1), s);
        // This relies on the default binary comparison: a match without regard to case would be
        // rewritten in the case of `find`.
        ASSERT_EQ(Replace(s, find, find), s);
    }
}

/*
 * Slices, searches and converts Windows-1252 text with VB's positions, errors and number layouts.
 * Slicing goes through one clipping helper, and InStr and Replace share one search. Decimal number
 * texts are first split into a sign, digit runs and an exponent, which are then turned into a
 * Double or, for a Currency without an exponent, straight into exact decimal text. Number writers
 * go the other way, through a decimal form laid out with a chosen separator. Nothing is kept
 * between calls.
 */
#include "platform/text/vb.h"

#include "platform/text/casefold.h"
#include "platform/text/decimal.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace text {
namespace {

// Turns a VB length or offset into one that `substr` accepts: negative raises, too large is cut to
// `size`, so clip(9, 3) is 3. The sign test must come first, since the comparison is unsigned.
size_t clip(long n, size_t size) {
    if (n < 0) throw InvalidCallError();
    return static_cast<unsigned long>(n) < size ? static_cast<size_t>(n) : size;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "&H"/"&O" digits as VB reads them: a value of 16 bits when it fits, else of 32 bits.
// `digits` holds only hex or octal digits; nothing when they do not fit 32 bits.
std::optional<double> radixValue(std::string_view digits, int base) {
    // The 64-bit total is checked after each digit, so it is at most 0xFFFFFFFF before the next
    // multiplication and can't wrap. No digits at all give 0.
    uint64_t v = 0;
    for (char c : digits) {
        // Setting bit 0x20 lowers a letter: 'F' becomes 'f', and 'f' - 'a' + 10 is 15.
        int d = isDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
        v = v * static_cast<unsigned>(base) + static_cast<unsigned>(d);
        if (v > 0xFFFFFFFFULL) return std::nullopt;
    }
    // The width follows the value, not the number of digits typed, and the top bit of that width
    // is the sign: 0xFFFF gives -1, 0x10000 gives 65536 and 0xFFFFFFFF gives -1.
    if (v <= 0xFFFF) return static_cast<int16_t>(static_cast<uint16_t>(v));
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}

bool isRadixDigit(char c, int base) {
    if (base == 8) return c >= '0' && c <= '7';
    return isDigit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f');
}

// A number in pieces: sign, digits before and after the separator, exponent.
struct Parts {
    bool neg = false;
    std::string whole, fraction;
    long exponent = 0;
};

// Rebuilds a plain point number and lets `from_chars` round it once, instead of scaling by powers
// of ten and rounding at each step. The sign is applied at the end; an empty whole part becomes
// "0", so ".5" is read as "0.5".
double toDouble(const Parts& p) {
    std::string buf;
    buf.reserve(p.whole.size() + p.fraction.size() + 12);
    if (p.whole.empty()) buf += '0';
    else buf += p.whole;
    if (!p.fraction.empty()) buf.append(1, '.').append(p.fraction);
    long exp = p.exponent;
    // The cap keeps the exponent within the small buffer below.
    if (exp > 999999) exp = 999999;
    if (exp < -999999) exp = -999999;
    if (exp != 0) {
        char e[16];
        buf.append(1, 'e').append(e, std::to_chars(e, e + sizeof e, exp).ptr);
    }
    double v = 0;
    auto res = std::from_chars(buf.data(), buf.data() + buf.size(), v);
    // `from_chars` reports too large and too small with the same error and leaves `v` as it was,
    // so the size has to be worked out here.
    if (res.ec == std::errc::result_out_of_range) {
        // Beyond a Double is an overflow; below the smallest one is zero.
        size_t first = (p.whole + p.fraction).find_first_not_of('0');
        if (first == std::string::npos) return 0;
        // Places the first nonzero digit relative to the point. "1e999" gives 1 - 0 + 999 = 1000,
        // an overflow; "1e-999" gives 1 - 0 - 999 = -998, which becomes zero.
        long magnitude = static_cast<long>(p.whole.size()) - static_cast<long>(first) + exp;
        if (magnitude > 0) throw OverflowError();
        v = 0;
    }
    if (!std::isfinite(v)) throw OverflowError();
    return p.neg ? -v : v;
}

// The regional reading shared by CDbl and CCur; radix texts come back in `radix`.
Parts readRegional(std::string_view s, std::optional<double>& radix) {
    // The text must be used up completely, unlike in Val. When `radix` is set the returned parts
    // are empty, so callers must look at `radix` first.
    s = TrimView(s);
    if (s.empty()) throw TypeMismatchError();
    Parts p;
    size_t i = 0;
    // At least one character must follow the prefix; a bare "&H" falls through to the decimal path
    // and raises TypeMismatchError there.
    if (s.size() > 2 && s[0] == '&' && ((s[1] | 0x20) == 'h' || (s[1] | 0x20) == 'o')) {
        int base = (s[1] | 0x20) == 'h' ? 16 : 8;
        std::string_view digits = s.substr(2);
        for (char c : digits)
            if (!isRadixDigit(c, base)) throw TypeMismatchError();
        radix = radixValue(digits, base);
        if (!radix) throw OverflowError();
        return p;
    }
    if (s[i] == '+' || s[i] == '-') p.neg = s[i++] == '-';
    // Points are dropped without checking that groups have three digits: "1.234" gives 1234 and
    // "1.5" gives 15. After the comma a point is no longer accepted.
    for (; i < s.size() && (isDigit(s[i]) || s[i] == '.'); ++i)
        if (s[i] != '.') p.whole += s[i];
    if (i < s.size() && s[i] == ',')
        for (++i; i < s.size() && isDigit(s[i]); ++i) p.fraction += s[i];
    if (p.whole.empty() && p.fraction.empty()) throw TypeMismatchError();
    if (i < s.size() && ((s[i] | 0x20) == 'e' || (s[i] | 0x20) == 'd')) {
        ++i;
        bool negExp = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) negExp = s[i++] == '-';
        if (i == s.size() || !isDigit(s[i])) throw TypeMismatchError();
        // Digits past the limit are still consumed but no longer added, so a long exponent can't
        // overflow `long`.
        for (; i < s.size() && isDigit(s[i]); ++i)
            if (p.exponent < 10000000) p.exponent = p.exponent * 10 + (s[i] - '0');
        if (negExp) p.exponent = -p.exponent;
    }
    if (i != s.size()) throw TypeMismatchError();
    return p;
}

template <typename T>
T roundChecked(double v) {
    // NaN must be caught here: it compares false with both limits, would pass the range test and
    // reach an undefined cast.
    if (!std::isfinite(v)) throw OverflowError();
    double r = std::nearbyint(v);  // the default mode rounds half to even
    // The limits apply to the rounded value: 32767.4 passes as 32767, while 32767.5 becomes 32768
    // and raises for a 16-bit result.
    if (r < std::numeric_limits<T>::min() || r > std::numeric_limits<T>::max()) throw OverflowError();
    return static_cast<T>(r);
}

template <typename T>
T roundChecked(Currency c) {
    // Rounds as a 64-bit integer, so the range test comes before any narrowing.
    int64_t r = c.roundToUnits();
    if (r < std::numeric_limits<T>::min() || r > std::numeric_limits<T>::max()) throw OverflowError();
    return static_cast<T>(r);
}

std::string nonFinite(double v) {
    if (std::isnan(v)) return "-1.#IND";
    return v < 0 ? "-1.#INF" : "1.#INF";
}

size_t find(std::string_view s, std::string_view what, size_t from, Compare compare) {
    if (compare == Compare::Binary) return s.find(what, from);
    // A position found in the folded copy is used in the original, so folding must keep every byte
    // in its place. Each call folds both texts again, which Replace repeats for each match.
    std::string hay = upper(s), needle = upper(what);
    return hay.find(needle, from);
}

} // namespace

std::string Left(std::string_view s, long n) { return std::string(s.substr(0, clip(n, s.size()))); }

std::string Right(std::string_view s, long n) {
    size_t k = clip(n, s.size());
    // `k` is at most the size, so the subtraction can't wrap.
    return std::string(s.substr(s.size() - k));
}

std::string Mid(std::string_view s, long start) {
    if (start < 1) throw InvalidCallError();
    // A start past the end is cut to the size, where `substr` gives an empty string instead of
    // throwing.
    size_t from = clip(start - 1, s.size());
    return std::string(s.substr(from));
}

std::string Mid(std::string_view s, long start, long length) {
    if (start < 1 || length < 0) throw InvalidCallError();
    size_t from = clip(start - 1, s.size());
    // The length is cut to what remains: Mid("ABCDEF", 5, 10) starts at offset 4 and takes 2
    // bytes.
    return std::string(s.substr(from, clip(length, s.size() - from)));
}

long Len(std::string_view s) { return static_cast<long>(s.size()); }

long InStr(std::string_view s, std::string_view findText) { return InStr(1, s, findText); }

long InStr(long start, std::string_view s, std::string_view what, Compare compare) {
    if (start < 1) throw InvalidCallError();
    // This test comes before the one for an empty search text, so a start past the end gives 0 in
    // either case.
    if (s.empty() || static_cast<unsigned long>(start) > s.size()) return 0;
    if (what.empty()) return start;
    size_t at = find(s, what, static_cast<size_t>(start - 1), compare);
    return at == std::string_view::npos ? 0 : static_cast<long>(at) + 1;
}

std::string LTrim(std::string_view s) {
    size_t b = s.find_first_not_of(' ');
    return b == std::string_view::npos ? std::string() : std::string(s.substr(b));
}

std::string RTrim(std::string_view s) {
    size_t e = s.find_last_not_of(' ');
    return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}

std::string_view TrimView(std::string_view s) {
    const size_t b = s.find_first_not_of(' ');
    // The view points into the caller's bytes and is valid only as long as they are. Once a
    // nonblank is found at `b`, the search from the end must find one too.
    return b == std::string_view::npos ? std::string_view() : s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::string Trim(std::string_view s) { return std::string(TrimView(s)); }

std::string Space(long n) { return String(n, ' '); }

std::string String(long n, char c) {
    if (n < 0) throw InvalidCallError();
    return std::string(static_cast<size_t>(n), c);
}

std::string String(long n, std::string_view firstCharOf) {
    if (firstCharOf.empty()) throw InvalidCallError();
    return String(n, firstCharOf[0]);
}

std::string Chr(int code) {
    if (code < 0 || code > 255) throw InvalidCallError();
    return std::string(1, static_cast<char>(code));
}

int Asc(std::string_view s) {
    if (s.empty()) throw InvalidCallError();
    // Without the unsigned cast, bytes from 0x80 up would come back negative where `char` is
    // signed.
    return static_cast<unsigned char>(s[0]);
}

std::string UCase(std::string_view s) { return upper(s); }
std::string LCase(std::string_view s) { return lower(s); }

std::string Replace(std::string_view s, std::string_view what, std::string_view with, long start, long count,
                    Compare compare) {
    if (start < 1 || count < -1) throw InvalidCallError();
    std::string_view rest = s.substr(clip(start - 1, s.size()));
    // An empty search text has to leave here: it would match without moving `pos`, and the loop
    // below would not end with count -1.
    if (what.empty() || count == 0) return std::string(rest);
    std::string out;
    size_t pos = 0;
    for (long done = 0; count < 0 || done < count; ++done) {
        size_t at = find(rest, what, pos, compare);
        if (at == std::string_view::npos) break;
        out.append(rest.substr(pos, at - pos)).append(with);
        // `pos` moves past the match in the source, so inserted text isn't searched again:
        // replacing "a" with "aa" still ends.
        pos = at + what.size();
    }
    return out.append(rest.substr(pos));
}

double Val(std::string_view s) {
    // VB drops blanks, tabs and line feeds wherever they stand before reading.
    std::string t;
    t.reserve(s.size());
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\n') t += c;
    size_t i = 0;
    if (t.size() >= 2 && t[0] == '&' && ((t[1] | 0x20) == 'h' || (t[1] | 0x20) == 'o')) {
        int base = (t[1] | 0x20) == 'h' ? 16 : 8;
        size_t e = 2;
        while (e < t.size() && isRadixDigit(t[e], base)) ++e;
        // The digits end at the first character outside the base, so "&Hz" has none and reads as
        // 0.
        auto v = radixValue(std::string_view(t).substr(2, e - 2), base);
        if (!v) throw OverflowError();
        return *v;
    }
    Parts p;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) p.neg = t[i++] == '-';
    for (; i < t.size() && isDigit(t[i]); ++i) p.whole += t[i];
    if (i < t.size() && t[i] == '.')
        for (++i; i < t.size() && isDigit(t[i]); ++i) p.fraction += t[i];
    if (p.whole.empty() && p.fraction.empty()) return 0;
    if (i < t.size() && ((t[i] | 0x20) == 'e' || (t[i] | 0x20) == 'd')) {
        // Digits are optional after the letter: "1e" and "1e+" leave the exponent at 0 and read as
        // 1, where CDbl raises TypeMismatchError.
        size_t j = i + 1;
        bool negExp = false;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) negExp = t[j++] == '-';
        long e = 0;
        for (; j < t.size() && isDigit(t[j]); ++j)
            if (e < 10000000) e = e * 10 + (t[j] - '0');
        p.exponent = negExp ? -e : e;
    }
    return toDouble(p);
}

std::string Str(double v) {
    if (!std::isfinite(v)) return nonFinite(v);
    std::string t = detail::generalText(detail::decimalOf(v), '.', false);
    // The blank holds the place of the sign, so 1.5 gives " 1.5" and -1.5 gives "-1.5".
    return t[0] == '-' ? t : " " + t;
}

std::string Str(Currency c) {
    std::string t = detail::generalText(detail::decimalOf(c), '.', false);
    return t[0] == '-' ? t : " " + t;
}

std::string CStr(double v) {
    if (!std::isfinite(v)) return nonFinite(v);
    // The last argument keeps the zero before the separator: 0.5 gives "0,5" here and " .5" in
    // Str.
    return detail::generalText(detail::decimalOf(v), ',', true);
}

std::string CStr(Currency c) { return detail::generalText(detail::decimalOf(c), ',', true); }

std::string PointText(double v) { return Trim(Str(v)); }
std::string PointText(Currency c) { return Trim(Str(c)); }

namespace {

std::string printed(const detail::Decimal& x) {
    // Combines CStr's comma with Str's missing zero, so -0.25 prints as "-,25 ".
    std::string t = detail::generalText(x, ',', false);
    return (t[0] == '-' ? t : " " + t) + " ";
}

} // namespace

std::string PrintText(double v) {
    if (!std::isfinite(v)) return nonFinite(v) + " ";
    return printed(detail::decimalOf(v));
}

std::string PrintText(Currency c) { return printed(detail::decimalOf(c)); }

int16_t CInt(double v) { return roundChecked<int16_t>(v); }
int16_t CInt(Currency c) { return roundChecked<int16_t>(c); }
int16_t CInt(std::string_view s) { return roundChecked<int16_t>(CDbl(s)); }

std::optional<int16_t> WholeInteger(std::string_view s) {
    const std::string t = Trim(s);
    // `from_chars` takes a "-" but not a "+", so the sign is stepped over by hand for both.
    const bool segno = !t.empty() && (t[0] == '-' || t[0] == '+');
    const char* inizio = t.data() + (segno ? 1 : 0);
    const char* fine = t.data() + t.size();
    // Requiring a digit keeps out a second sign: in "--1" `from_chars` would otherwise accept the
    // remaining "-1".
    if (inizio == fine || *inizio < '0' || *inizio > '9') return std::nullopt;
    long long n = 0;
    const auto [p, errore] = std::from_chars(inizio, fine, n);
    if (errore != std::errc() || p != fine) return std::nullopt;
    if (t[0] == '-') n = -n;
    // Tested after the sign is applied, because -32768 fits and 32768 doesn't.
    if (n < std::numeric_limits<int16_t>::min() || n > std::numeric_limits<int16_t>::max()) return std::nullopt;
    return static_cast<int16_t>(n);
}
int32_t CLng(double v) { return roundChecked<int32_t>(v); }
int32_t CLng(Currency c) { return roundChecked<int32_t>(c); }
int32_t CLng(std::string_view s) { return roundChecked<int32_t>(CDbl(s)); }

double CDbl(std::string_view s) {
    std::optional<double> radix;
    Parts p = readRegional(s, radix);
    // `radix` decides first; for such texts the parts are empty and would read as 0.
    return radix ? *radix : toDouble(p);
}

Currency CCur(std::string_view s) {
    std::optional<double> radix;
    Parts p = readRegional(s, radix);
    if (radix) return Currency::fromDouble(*radix);
    // An exponent sends the number through a Double and its precision; only plain digits are
    // carried over exactly.
    if (p.exponent != 0) return CCur(toDouble(p));
    std::string plain;
    plain.reserve(p.whole.size() + p.fraction.size() + 4);
    if (p.neg) plain += '-';
    if (p.whole.empty()) plain += '0';
    else plain += p.whole;
    // The added zero gives the point a digit to its right without changing the value: "3" becomes
    // "3.0" and "1,5" becomes "1.50".
    plain.append(1, '.').append(p.fraction).append(1, '0');
    auto c = Currency::parse(plain);
    if (!c) throw OverflowError();
    return *c;
}

Currency CCur(double v) {
    // The bound is the whole part of the largest Currency, 2^63 / 10000. NaN needs its own test
    // because it isn't greater than the bound.
    if (!std::isfinite(v) || std::fabs(v) > 922337203685477.0) throw OverflowError();
    return Currency::fromDouble(v);
}

} // namespace text

namespace text {

// Unlike a number, a date gets no leading blank from Str.
std::string Str(Date d) { return regionalText(d); }
std::string CStr(Date d) { return regionalText(d); }

float CSng(double v) {
    // Infinity and NaN pass through as they are; just a finite value too large for a Single
    // raises.
    if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) throw OverflowError();
    return static_cast<float>(v);
}

float CSng(std::string_view s) { return CSng(CDbl(s)); }

} // namespace text

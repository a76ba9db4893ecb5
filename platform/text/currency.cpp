/*
 * Fixed-point money arithmetic on a 64-bit count of ten-thousandths. Sums, products and quotients
 * are formed in 128 bits, then narrowed by checked or divRoundHalfEven, which throw OverflowError
 * when the result doesn't fit. Where digits must be dropped, ties go to the even neighbour.
 */
#include "platform/text/currency.h"

#include "platform/text/errors.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace text {

// The denominator must not be zero; the division operators test for that first. For -5 / 2, floor
// division gives q = -3 and r = 1; that is a tie and q is odd, so the result is -2.
int64_t divRoundHalfEven(Int128 num, Int128 den) {
    if (den < 0) { num = -num; den = -den; }
    Int128 q = num / den;
    Int128 r = num % den;
    if (r < 0) { r += den; q -= 1; }  // floor division
    Int128 twice = r * 2;
    if (twice > den || (twice == den && (q & 1) != 0)) q += 1;
    if (q > std::numeric_limits<int64_t>::max() || q < std::numeric_limits<int64_t>::min())
        throw OverflowError();
    return static_cast<int64_t>(q);
}

namespace {
int64_t checked(Int128 v) {
    if (v > std::numeric_limits<int64_t>::max() || v < std::numeric_limits<int64_t>::min())
        throw OverflowError();
    return static_cast<int64_t>(v);
}
} // namespace

Currency Currency::fromDouble(double v) {
    // The limit keeps the scaled value near 9.2e18, just below the int64_t maximum, so the cast at
    // the end is defined.
    if (!std::isfinite(v) || std::fabs(v) > 9.2e14) throw OverflowError();
    double scaled = v * kScale;
    // Correct the binary error first (0.00005 is stored as a hair less), then round half to even.
    double r = std::nearbyint(scaled);
    double diff = scaled - std::floor(scaled);
    // Anything this close to a half counts as a tie: 0.00015 scales to about 1.5, whose floor 1 is
    // odd, so the raw value is 2.
    if (std::fabs(diff - 0.5) < 1e-7) {
        double fl = std::floor(scaled);
        r = std::fmod(fl, 2.0) == 0 ? fl : fl + 1;
    }
    return fromRaw(static_cast<int64_t>(r));
}

std::optional<Currency> Currency::parse(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) { neg = s[i] == '-'; ++i; }
    Int128 whole = 0;
    bool digits = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        whole = whole * 10 + (s[i] - '0');
        // Checked after each digit, so a long run of digits can't overflow whole either.
        if (whole > static_cast<Int128>(std::numeric_limits<int64_t>::max() / kScale)) return std::nullopt;
        digits = true;
        ++i;
    }
    Int128 frac = 0;
    int fracDigits = 0;
    bool roundUp = false, sticky = false;
    int fifth = -1;
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            // Four decimals are kept, the fifth decides the rounding, and sticky notes any
            // non-zero digit after it.
            if (fracDigits < 4) { frac = frac * 10 + (s[i] - '0'); ++fracDigits; }
            else if (fifth < 0) fifth = s[i] - '0';
            else if (s[i] != '0') sticky = true;
            digits = true;
            ++i;
        }
    }
    while (i < s.size() && s[i] == ' ') ++i;
    if (!digits || i != s.size()) return std::nullopt;
    while (fracDigits < 4) { frac *= 10; ++fracDigits; }
    Int128 raw = whole * kScale + frac;
    // "0.00005" is a tie on an even 0 and stays 0, "0.00015" goes from 1 to 2, and "0.000051" is
    // above the tie and gives 1.
    if (fifth > 5 || (fifth == 5 && (sticky || (raw & 1) != 0))) roundUp = true;
    if (roundUp) raw += 1;
    // The sign comes last, so rounding works on the magnitude. A fraction can still pass the
    // limit: "922337203685477.5808" throws instead of returning nullopt, while its negative just
    // fits.
    return fromRaw(checked(neg ? -raw : raw));
}

std::string Currency::toPlainString() const {
    // In 128 bits even the lowest int64_t can be negated.
    Int128 v = raw_;
    bool neg = v < 0;
    if (neg) v = -v;
    std::string whole = std::to_string(static_cast<unsigned long long>(v / kScale));
    int frac = static_cast<int>(v % kScale);
    std::string out = neg ? "-" + whole : whole;
    if (frac != 0) {
        // Adding the scale keeps leading zeros: raw 10500 leaves 500, which becomes "10500", then
        // "0500", then "05", giving "1.05".
        std::string f = std::to_string(frac + kScale).substr(1);
        while (!f.empty() && f.back() == '0') f.pop_back();
        out += "." + f;
    }
    return out;
}

Currency Currency::operator+(Currency o) const { return fromRaw(checked(static_cast<Int128>(raw_) + o.raw_)); }
Currency Currency::operator-(Currency o) const { return fromRaw(checked(static_cast<Int128>(raw_) - o.raw_)); }
Currency Currency::operator*(Currency o) const {
    // The product of two raw values carries the scale twice, so one is divided out; division below
    // multiplies it in first.
    return fromRaw(divRoundHalfEven(static_cast<Int128>(raw_) * o.raw_, kScale));
}
Currency Currency::operator*(int64_t n) const { return fromRaw(checked(static_cast<Int128>(raw_) * n)); }
Currency Currency::operator/(Currency o) const {
    if (o.raw_ == 0) throw std::domain_error("Division by zero");
    return fromRaw(divRoundHalfEven(static_cast<Int128>(raw_) * kScale, o.raw_));
}
Currency Currency::operator/(int64_t n) const {
    if (n == 0) throw std::domain_error("Division by zero");
    return fromRaw(divRoundHalfEven(raw_, n));
}
int64_t Currency::roundToUnits() const { return divRoundHalfEven(raw_, kScale); }

} // namespace text

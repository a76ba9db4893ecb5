/*
 * Breaks a Double or Currency into decimal digits with a floating point position, then rounds and
 * prints from those digits, so no binary arithmetic touches the result. Both decimalOf() forms and
 * roundHalfAway() finish with trim() to keep the digits free of outer zeros, which isZero() and
 * the digit counts rely on. The digit readers do not round, so a caller wanting fewer places calls
 * roundHalfAway() first.
 */
#include "platform/text/decimal.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace text::detail {
namespace {

// Dropping leading zeros moves the point, dropping trailing ones does not: "0025" with point 4
// becomes "25" with point 2. The sign is left to the caller.
void trim(Decimal& x) {
    size_t lead = x.digits.find_first_not_of('0');
    if (lead == std::string::npos) { x.digits.clear(); x.point = 0; return; }
    x.digits.erase(0, lead);
    x.point -= static_cast<int>(lead);
    x.digits.erase(x.digits.find_last_not_of('0') + 1);
}

} // namespace

Decimal decimalOf(double v, int significant) {
    Decimal x;
    x.neg = v < 0;
    if (v == 0) { x.neg = false; return x; }
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf - 1, v < 0 ? -v : v, std::chars_format::scientific, significant - 1);
    *res.ptr = '\0';
    const char* e = std::find(buf, res.ptr, 'e');
    x.digits.reserve(static_cast<size_t>(e - buf));
    for (const char* c = buf; c < e; ++c)
        if (*c != '.') x.digits += *c;
    // Scientific form has one digit before the point, hence the 1: 1234.5 comes as 1.2345e+03 and
    // gets point 4.
    x.point = std::atoi(e + 1) + 1;
    trim(x);
    return x;
}

Decimal decimalOf(Currency c) {
    Decimal x;
    int64_t raw = c.raw();
    x.neg = raw < 0;
    // Negating in unsigned arithmetic also covers the lowest int64_t, whose positive value does
    // not fit the signed type.
    unsigned long long mag = raw < 0 ? 0ULL - static_cast<unsigned long long>(raw) : static_cast<unsigned long long>(raw);
    x.digits = std::to_string(mag);
    x.point = static_cast<int>(x.digits.size()) - 4;
    trim(x);
    if (x.isZero()) x.neg = false;
    return x;
}

Decimal roundHalfAway(Decimal x, int decimals) {
    // The number of leading digits that survive. For 9.96 at one decimal it is 2; the 6 rounds up,
    // both nines turn to 0 and a 1 goes in front, giving 10.
    long keep = static_cast<long>(x.point) + decimals;
    if (keep >= static_cast<long>(x.digits.size())) return x;
    if (keep < 0) { x.digits.clear(); x.point = 0; return x; }
    bool up = x.digits[static_cast<size_t>(keep)] >= '5';
    x.digits.resize(static_cast<size_t>(keep));
    if (up) {
        long i = keep - 1;
        while (i >= 0 && x.digits[static_cast<size_t>(i)] == '9') x.digits[static_cast<size_t>(i--)] = '0';
        if (i < 0) { x.digits.insert(x.digits.begin(), '1'); ++x.point; }
        else ++x.digits[static_cast<size_t>(i)];
    }
    bool neg = x.neg;
    trim(x);
    x.neg = neg && !x.isZero();
    return x;
}

std::string integerDigits(const Decimal& x) {
    if (x.point <= 0) return {};
    std::string s = x.digits.substr(0, static_cast<size_t>(x.point));
    s.resize(static_cast<size_t>(x.point), '0');
    return s;
}

std::string fractionDigits(const Decimal& x, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        // Negative while still in the zeros after the separator: 0.0005 has digits "5" and point
        // -3, so three zeros come first.
        long idx = static_cast<long>(x.point) + i;
        s += idx >= 0 && idx < static_cast<long>(x.digits.size()) ? x.digits[static_cast<size_t>(idx)] : '0';
    }
    return s;
}

std::string generalText(const Decimal& x, char sep, bool leadingZero) {
    if (x.isZero()) return "0";
    std::string out = x.neg ? "-" : "";
    int exp = x.point - 1;
    if (exp >= 15 || exp < -4) {
        out += x.digits[0];
        if (x.digits.size() > 1) out.append(1, sep).append(x.digits, 1);
        out += exp < 0 ? "E-" : "E+";
        std::string e = std::to_string(exp < 0 ? -exp : exp);
        if (e.size() < 2) out += '0';
        return out.append(e);
    }
    if (x.point > 0) out.append(integerDigits(x));
    else if (leadingZero) out += '0';
    int decimals = static_cast<int>(x.digits.size()) - x.point;
    if (decimals > 0) out.append(1, sep).append(fractionDigits(x, decimals));
    return out;
}

} // namespace text::detail

#pragma once
// Decimal digits of a number, shared by Str, CStr and Format so that all of them show and
// round the same 15 significant digits the workstations showed.
#include "platform/text/currency.h"

#include <string>

namespace text::detail {

// value = (neg ? -1 : 1) * 0.d1d2d3... * 10^point; `digits` has no leading or trailing
// zeros and is empty for zero.
struct Decimal {
    bool neg = false;
    std::string digits;
    int point = 0;
    bool isZero() const { return digits.empty(); }
};

Decimal decimalOf(double v, int significant = 15);  // v must be finite
Decimal decimalOf(Currency c);

// Rounded to `decimals` places (may be negative), half away from zero.
Decimal roundHalfAway(Decimal x, int decimals);

// The integer digits ("" for a value below 1) and the first n fraction digits.
std::string integerDigits(const Decimal& x);
std::string fractionDigits(const Decimal& x, int n);

// VB's general text: fixed below 1E+15 and from 1E-04 on, else "1,5E+15"; no leading zero
// before the separator when `leadingZero` is false (Str), with one when true (CStr).
std::string generalText(const Decimal& x, char decimalSeparator, bool leadingZero);

} // namespace text::detail

#pragma once
// Money as the archives keep it: a whole count of 1/10000, so sums are exact.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace text {

__extension__ typedef __int128 Int128;

class Currency {
public:
    static constexpr int64_t kScale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(int64_t tenThousandths) { Currency c; c.raw_ = tenThousandths; return c; }
    static constexpr Currency fromUnits(int64_t units) { return fromRaw(units * kScale); }
    // Rounded to four decimals, half to even, as the engine stores a Currency value.
    static Currency fromDouble(double v);
    // Plain text with a point or a comma as the decimal separator ("1234.5", "-0,25");
    // nothing when it is not a number or does not fit.
    static std::optional<Currency> parse(std::string_view s);

    constexpr int64_t raw() const { return raw_; }
    double toDouble() const { return static_cast<double>(raw_) / kScale; }
    // "1234.5", "-0.0001", "0": the shortest plain text with a point.
    std::string toPlainString() const;

    Currency operator-() const { return fromRaw(-raw_); }
    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }
    // Products and quotients are rounded back to four decimals, half to even.
    Currency operator*(Currency o) const;
    Currency operator*(int64_t n) const;
    Currency operator/(Currency o) const;  // throws std::domain_error on division by zero
    Currency operator/(int64_t n) const;

    // Whole units, half to even (CLng of a Currency).
    int64_t roundToUnits() const;

    auto operator<=>(const Currency&) const = default;

private:
    int64_t raw_ = 0;
};

// Integer division rounding half to even; `den` must not be zero.
int64_t divRoundHalfEven(Int128 num, Int128 den);

} // namespace text

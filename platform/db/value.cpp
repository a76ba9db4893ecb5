/*
 * Converts, prints, calculates with and compares values that carry their type with them. Whole
 * numbers, Booleans and raw Currency share one integer slot, floating numbers and dates a double,
 * and text stands apart, so the type is looked at before a slot is read. Arithmetic first turns
 * text into numbers, then works in doubles if either side is floating, else in Currency if either
 * side is, else in 64-bit integers. Null passes through the arithmetic operators and convertedTo,
 * but asking it for a number raises an error.
 */
#include "platform/db/value.h"

#include "platform/db/error.h"
#include "platform/text/casefold.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace db {

namespace {

[[noreturn]] void nullError() { throw Error(err::kInvalidUseOfNull, "Uso non valido di Null"); }
[[noreturn]] void mismatch() { throw Error(err::kTypeMismatch, "Tipo non corrispondente"); }
[[noreturn]] void overflow() { throw Error(err::kOverflow, "Overflow"); }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A number written as text: blanks around, a sign, digits with one decimal point or comma,
// an exponent. Anything else is not a number.
std::optional<double> parseNumber(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    // The text is rebuilt in the form strtod takes: " -1,5E3 " becomes "-1.5e3" and gives -1500.
    std::string buf;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) buf += s[i++];
    // One separator at most: in "1.234,5" the comma stops the loop and the text is refused at the
    // end, so thousands separators are not read. ",5" and "5," pass, a lone "," has no digit and
    // fails.
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') { buf += c; digits = true; }
        else if ((c == '.' || c == ',') && !point) { buf += '.'; point = true; }
        else break;
    }
    if (!digits) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        buf += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) buf += s[i++];
        bool expDigits = false;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) { buf += s[i]; expDigits = true; }
        if (!expDigits) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    return std::strtod(buf.c_str(), nullptr);
}

int64_t roundHalfEven(double d) {
    double r = std::nearbyint(d);  // the default rounding mode is to nearest, ties to even
    // Written as a negated range so that NaN, which fails every comparison, is refused with the
    // infinities. The bound lies just under the largest int64_t, about 9.22e18, which keeps the
    // cast defined. Ties go to even: 2.5 gives 2 and 3.5 gives 4.
    if (!(r >= -9.2e18 && r <= 9.2e18)) overflow();
    return static_cast<int64_t>(r);
}

int64_t checked(int64_t n, int64_t lo, int64_t hi) {
    if (n < lo || n > hi) overflow();
    return n;
}

std::string decimalComma(std::string s) {
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

std::string formatDouble(double d, int digits) {
    // Negative zero also equals 0 and ends here; %G would print it as "-0".
    if (d == 0) return "0";
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*G", digits, d);
    return decimalComma(buf);
}

void civilFromDays(int64_t z, int& y, int& m, int& d) {
    // Day 0 moves from 1/1/1970 to 1 March of year 0. Years then start in March and the leap day
    // falls last, so the month lengths follow one formula. Input 0 gives era 4, year 369 of the
    // era, day 306 and month index 10: 1 January, with the year raised from 1969 to 1970 because
    // January and February belong to the March before.
    z += 719468;
    // The dividend is lowered for negative days because integer division cuts towards zero and the
    // era must round down.
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    unsigned doe = static_cast<unsigned>(z - era * 146097);
    unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

std::string formatDate(double serial) {
    // The cast cuts towards zero and the time is the size of what remains, also below zero: -1.25
    // is day -1 at 06.00.00, not day -2 at 18.00.00.
    int64_t day = static_cast<int64_t>(serial);
    int64_t secs = std::llround(std::fabs(serial - static_cast<double>(day)) * 86400.0);
    // A fraction that rounds up to a full 86400 seconds is carried to the next day away from zero,
    // else the time would print as 24.00.00.
    if (secs >= 86400) { secs -= 86400; day += serial < 0 ? -1 : 1; }
    char buf[64];
    std::string out;
    // A serial within day 0 prints as a time alone, 0.5 as "12.00.00"; exactly 0 has no time to
    // show and prints its date, 30/12/1899.
    if (day != 0 || secs == 0) {
        int y, m, d;
        civilFromDays(day - 25569, y, m, d);  // 25569: the serial of 1/1/1970
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d, m, y);
        out = buf;
    }
    if (secs != 0) {
        std::snprintf(buf, sizeof buf, "%02d.%02d.%02d", static_cast<int>(secs / 3600),
                      static_cast<int>(secs / 60 % 60), static_cast<int>(secs % 60));
        if (!out.empty()) out += ' ';
        out += buf;
    }
    return out;
}

bool isFloating(ValueType t) { return t == ValueType::Single || t == ValueType::Double || t == ValueType::Date; }
// Currency is left out although it sits in the same slot: its raw number is scaled, so it must not
// be read as a plain integer.
bool isIntegral(ValueType t) {
    return t == ValueType::Boolean || t == ValueType::Byte || t == ValueType::Integer || t == ValueType::Long;
}

// A text operand of arithmetic or comparison, as the number it reads as.
Value numericOf(const Value& v) {
    if (!v.isText()) return v;
    auto n = parseNumber(v.textRef());
    if (!n) mismatch();
    return Value(*n);
}

} // namespace

const std::string& Value::emptyText() {
    static const std::string empty;
    return empty;
}

const char* typeName(ValueType t) {
    switch (t) {
    case ValueType::Null: return "Null";
    case ValueType::Boolean: return "Boolean";
    case ValueType::Byte: return "Byte";
    case ValueType::Integer: return "Integer";
    case ValueType::Long: return "Long";
    case ValueType::Currency: return "Currency";
    case ValueType::Single: return "Single";
    case ValueType::Double: return "Double";
    case ValueType::Date: return "Date";
    case ValueType::Text: return "Text";
    case ValueType::Memo: return "Memo";
    }
    return "?";
}

double Value::toDouble() const {
    switch (type_) {
    case ValueType::Null: nullError();
    case ValueType::Currency: return text::Currency::fromRaw(u_.i).toDouble();
    case ValueType::Single:
    case ValueType::Double:
    case ValueType::Date: return u_.d;
    case ValueType::Text:
    case ValueType::Memo: {
        auto n = parseNumber(s_);
        if (!n) mismatch();
        return *n;
    }
    default: return static_cast<double>(u_.i);
    }
}

bool Value::toBool() const {
    // The words are tried first; other text is read as a number, so "0" is false, "2,5" true and
    // "abc" a type mismatch.
    if (isText()) {
        if (text::equalsNoCase(s_, "True") || text::equalsNoCase(s_, "Vero")) return true;
        if (text::equalsNoCase(s_, "False") || text::equalsNoCase(s_, "Falso")) return false;
    }
    if (type_ == ValueType::Currency || isIntegral(type_)) return u_.i != 0;
    return toDouble() != 0;
}

int32_t Value::toLong() const {
    if (isIntegral(type_)) return static_cast<int32_t>(u_.i);
    if (type_ == ValueType::Currency)
        return static_cast<int32_t>(checked(text::Currency::fromRaw(u_.i).roundToUnits(), INT32_MIN, INT32_MAX));
    return static_cast<int32_t>(checked(roundHalfEven(toDouble()), INT32_MIN, INT32_MAX));
}

// Rounding comes before the range check: 32767.5 rounds to 32768 and overflows here, as 255.5 does
// in toByte.
int16_t Value::toInt() const { return static_cast<int16_t>(checked(toLong(), INT16_MIN, INT16_MAX)); }
uint8_t Value::toByte() const { return static_cast<uint8_t>(checked(toLong(), 0, 255)); }

text::Currency Value::toCurrency() const {
    if (type_ == ValueType::Currency) return text::Currency::fromRaw(u_.i);
    if (isIntegral(type_)) return text::Currency::fromUnits(u_.i);
    if (isText()) {
        // Text goes to Currency directly where it can, without passing through a double and its
        // binary fractions.
        auto c = text::Currency::parse(s_);
        if (!c) {
            // An exponent or blanks: read as a number, then round as any double.
            auto n = parseNumber(s_);
            if (!n) mismatch();
            return text::Currency::fromDouble(*n);
        }
        return *c;
    }
    double d = toDouble();
    if (!(std::fabs(d) < 922337203685477.0)) overflow();
    return text::Currency::fromDouble(d);
}

float Value::toSingle() const {
    double d = toDouble();
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) overflow();
    return static_cast<float>(d);
}

double Value::toDate() const { return toDouble(); }

std::string Value::toText() const {
    switch (type_) {
    // Null gives empty text here instead of an error, which concat relies on.
    case ValueType::Null: return {};
    case ValueType::Boolean: return u_.i ? "True" : "False";
    case ValueType::Byte:
    case ValueType::Integer:
    case ValueType::Long: return std::to_string(u_.i);
    case ValueType::Currency: return decimalComma(text::Currency::fromRaw(u_.i).toPlainString());
    case ValueType::Single: return formatDouble(u_.d, 7);
    case ValueType::Double: return formatDouble(u_.d, 15);
    case ValueType::Date: return formatDate(u_.d);
    case ValueType::Text:
    case ValueType::Memo: return s_;
    }
    return {};
}

Value Value::convertedTo(ValueType t) const {
    if (isNull() || t == type_) return *this;
    switch (t) {
    case ValueType::Null: return Value();
    case ValueType::Boolean: return Value(toBool());
    case ValueType::Byte: return byte(toByte());
    case ValueType::Integer: return integer(toInt());
    case ValueType::Long: return longValue(toLong());
    case ValueType::Currency: return Value(toCurrency());
    case ValueType::Single: return single(toSingle());
    case ValueType::Double: return Value(toDouble());
    case ValueType::Date: return date(toDate());
    case ValueType::Text: return Value(toText());
    case ValueType::Memo: return memo(toText());
    }
    return *this;
}

std::optional<int> Value::compare(const Value& a, const Value& b) {
    if (a.isNull() || b.isNull()) return std::nullopt;
    if (a.isText() && b.isText()) {
        int c = text::collate(a.s_, b.s_);
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    // One side is a number, so text on the other is read as one: "10" against 9 gives 1, and text
    // that is no number raises a type mismatch.
    Value x = numericOf(a), y = numericOf(b);
    if (x.type_ == ValueType::Currency && y.type_ == ValueType::Currency)
        return x.u_.i < y.u_.i ? -1 : x.u_.i > y.u_.i ? 1 : 0;
    if (isIntegral(x.type_) && isIntegral(y.type_)) return x.u_.i < y.u_.i ? -1 : x.u_.i > y.u_.i ? 1 : 0;
    double p = x.toDouble(), q = y.toDouble();
    return p < q ? -1 : p > q ? 1 : 0;
}

namespace {

enum class Op { Add, Sub, Mul, Div };

Value arithmetic(const Value& a0, const Value& b0, Op op) {
    if (a0.isNull() || b0.isNull()) return Value();
    Value a = numericOf(a0), b = numericOf(b0);
    ValueType ta = a.type(), tb = b.type();
    // True when exactly one side is a Date and the operation adds or subtracts: a date plus 1 is a
    // date, while a date minus a date is a plain number of days.
    bool date = (ta == ValueType::Date) != (tb == ValueType::Date) && (op == Op::Add || op == Op::Sub);
    if (isFloating(ta) || isFloating(tb)) {
        double x = a.toDouble(), y = b.toDouble(), r = 0;
        switch (op) {
        case Op::Add: r = x + y; break;
        case Op::Sub: r = x - y; break;
        case Op::Mul: r = x * y; break;
        case Op::Div:
            if (y == 0) throw Error(err::kDivisionByZero, "Divisione per zero");
            r = x / y;
            break;
        }
        return date ? Value::date(r) : Value(r);
    }
    if (ta == ValueType::Currency || tb == ValueType::Currency) {
        text::Currency x = a.toCurrency(), y = b.toCurrency();
        switch (op) {
        case Op::Add: return Value(x + y);
        case Op::Sub: return Value(x - y);
        case Op::Mul: return Value(x * y);
        case Op::Div:
            if (y.raw() == 0) throw Error(err::kDivisionByZero, "Divisione per zero");
            return Value(x / y);
        }
    }
    // Operands of at most 32 bits cannot overflow a 64-bit sum, difference or product, so the
    // range can be checked after the calculation.
    int64_t x = a.rawInt(), y = b.rawInt(), r = 0;
    switch (op) {
    case Op::Add: r = x + y; break;
    case Op::Sub: r = x - y; break;
    case Op::Mul: r = x * y; break;
    case Op::Div:
        if (y == 0) throw Error(err::kDivisionByZero, "Divisione per zero");
        return Value(static_cast<double>(x) / static_cast<double>(y));
    }
    // Small types widen to Long, and a result beyond Long becomes a Double instead of an error:
    // 2147483647 + 1 gives 2147483648 as a Double.
    if (r >= INT32_MIN && r <= INT32_MAX) return Value::longValue(static_cast<int32_t>(r));
    return Value(static_cast<double>(r));
}

} // namespace

Value operator+(const Value& a, const Value& b) {
    // Two texts are joined, so "1" + "2" is "12", while "1" + 2 goes on to arithmetic and is 3.
    if (a.isText() && b.isText()) return Value(a.s_ + b.s_);
    return arithmetic(a, b, Op::Add);
}
Value operator-(const Value& a, const Value& b) { return arithmetic(a, b, Op::Sub); }
Value operator*(const Value& a, const Value& b) { return arithmetic(a, b, Op::Mul); }
Value operator/(const Value& a, const Value& b) { return arithmetic(a, b, Op::Div); }

Value Value::concat(const Value& a, const Value& b) {
    // One Null counts as empty text, unlike in operator+, where it makes the result Null.
    if (a.isNull() && b.isNull()) return Value();
    return Value(a.toText() + b.toText());
}

// Stricter than compare and it raises no type mismatch: two Nulls are equal, text must match byte
// for byte, and text never equals a number. "5" and 5 differ here, while compare gives 0 for them.
bool operator==(const Value& a, const Value& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    if (a.isText() || b.isText()) return a.isText() && b.isText() && a.s_ == b.s_;
    if (a.type_ == ValueType::Currency && b.type_ == ValueType::Currency) return a.u_.i == b.u_.i;
    if (isIntegral(a.type_) && isIntegral(b.type_)) return a.u_.i == b.u_.i;
    return a.toDouble() == b.toDouble();
}

} // namespace db

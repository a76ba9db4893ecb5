#pragma once
// One field value as the archives hold it: Null or one of Jet's types.
// Text is Windows-1252; Date is the OLE serial day (days since 30/12/1899, time as fraction).
#include "platform/text/currency.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace db {

enum class ValueType { Null, Boolean, Byte, Integer, Long, Currency, Single, Double, Date, Text, Memo };

class Value {
public:
    Value() = default;  // Null
    Value(bool b) : type_(ValueType::Boolean) { u_.i = b ? -1 : 0; }
    Value(int n) : type_(ValueType::Long) { u_.i = n; }  // Long, as a literal in code
    Value(double d) : type_(ValueType::Double) { u_.d = d; }
    Value(text::Currency c) : type_(ValueType::Currency) { u_.i = c.raw(); }
    Value(const char* s) : type_(ValueType::Text), s_(s) {}
    Value(std::string s) : type_(ValueType::Text), s_(std::move(s)) {}
    Value(std::string_view s) : type_(ValueType::Text), s_(s) {}

    static Value null() { return Value(); }
    static Value boolean(bool b) { return Value(b); }
    static Value byte(uint8_t n) { return integral(ValueType::Byte, n); }
    static Value integer(int16_t n) { return integral(ValueType::Integer, n); }
    static Value longValue(int32_t n) { return integral(ValueType::Long, n); }
    static Value currency(text::Currency c) { return Value(c); }
    static Value single(float f) { Value v(static_cast<double>(f)); v.type_ = ValueType::Single; return v; }
    static Value dbl(double d) { return Value(d); }
    static Value date(double oleSerial) { Value v(oleSerial); v.type_ = ValueType::Date; return v; }
    static Value textValue(std::string s) { return Value(std::move(s)); }
    static Value memo(std::string s) { Value v(std::move(s)); v.type_ = ValueType::Memo; return v; }

    ValueType type() const { return type_; }
    bool isNull() const { return type_ == ValueType::Null; }
    bool isText() const { return type_ == ValueType::Text || type_ == ValueType::Memo; }
    bool isNumeric() const { return !isNull() && !isText(); }  // Boolean and Date count as numbers

    // Jet's conversions (CBool, CByte, CInt, CLng, CCur, CSng, CDbl, CDate). A Null gives
    // db::Error 94; text that is not a number 13; a number out of range 6. Integer
    // conversions round half to even. Text reads a point or a comma as the decimal separator.
    bool toBool() const;
    uint8_t toByte() const;
    int16_t toInt() const;
    int32_t toLong() const;
    text::Currency toCurrency() const;
    float toSingle() const;
    double toDouble() const;
    double toDate() const;
    // The value as text (Null gives "", as `"" & value`): numbers with the regional decimal
    // comma and no grouping, dates as dd/mm/yyyy [hh.mm.ss], Booleans "True"/"False".
    std::string toText() const;
    // The text itself, without conversion; empty for non-text values.
    const std::string& textRef() const { return isText() ? s_ : emptyText(); }

    // The same value converted to `type` (Null stays Null); errors as the conversions above.
    Value convertedTo(ValueType type) const;

    // Jet comparison: nothing when either side is Null; text against text without regard to
    // case (text::collate); a number against a text that reads as a number numerically.
    static std::optional<int> compare(const Value& a, const Value& b);

    // Arithmetic as Jet: Null in, Null out. `+` joins two texts; `concat` is `&` (Null as "").
    friend Value operator+(const Value& a, const Value& b);
    friend Value operator-(const Value& a, const Value& b);
    friend Value operator*(const Value& a, const Value& b);
    friend Value operator/(const Value& a, const Value& b);
    static Value concat(const Value& a, const Value& b);

    // Identity, for tests and containers: Null equals Null; numbers compare by value across
    // numeric types; texts byte for byte.
    friend bool operator==(const Value& a, const Value& b);

    // For the storage layer: makes this a text of type `t` (Text or Memo) and hands out its
    // buffer to fill in place, reusing its capacity.
    std::string& resetText(ValueType t = ValueType::Text) { type_ = t; return s_; }
    // In place, keeping the text buffer for the next text.
    void setNull() { type_ = ValueType::Null; }
    void setIntegral(ValueType t, int64_t n) { type_ = t; u_.i = n; }
    void setReal(ValueType t, double d) { type_ = t; u_.d = d; }
    // Raw payload access for the storage layer.
    int64_t rawInt() const { return u_.i; }
    double rawDouble() const { return u_.d; }

private:
    static const std::string& emptyText();
    static Value integral(ValueType t, int64_t n) { Value v; v.type_ = t; v.u_.i = n; return v; }
    ValueType type_ = ValueType::Null;
    union {
        int64_t i;  // Boolean (-1/0), Byte, Integer, Long, Currency (raw 1/10000)
        double d;   // Single, Double, Date
    } u_{0};
    std::string s_;
};

// Jet's name of a value type ("Long", "Text"...), for messages.
const char* typeName(ValueType t);

} // namespace db

#pragma once
// The run-time errors of the VB-style functions, with the numbers and Italian texts the
// clerks' workstations showed. Each derives from the standard type a caller would catch.
#include <stdexcept>

namespace text {

// Error 6: a result does not fit its type (CInt(40000), Val("1e999"), a date past 9999).
struct OverflowError : std::overflow_error {
    static constexpr int kNumber = 6;
    OverflowError() : std::overflow_error("Overflow") {}
};

// Error 13: a text that does not read as the number or date asked for (CDbl("abc")).
struct TypeMismatchError : std::invalid_argument {
    static constexpr int kNumber = 13;
    TypeMismatchError() : std::invalid_argument("Tipo non corrispondente") {}
};

// Error 5: an argument out of its range (Mid(s, 0), Chr(300), Asc("")).
struct InvalidCallError : std::invalid_argument {
    static constexpr int kNumber = 5;
    InvalidCallError() : std::invalid_argument("Chiamata di routine o argomento non validi") {}
};

} // namespace text

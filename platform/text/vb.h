#pragma once
// The string and number functions of the original programs, with their semantics: texts
// are Windows-1252 bytes, positions are 1-based, and numbers read and print as on an
// Italian workstation where the Parts say "regional".
#include "platform/text/currency.h"
#include "platform/text/dates.h"
#include "platform/text/errors.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace text {

enum class Compare { Binary, Text };  // Text: without regard to case, accented letters included

// Lengths and positions below 0 (or a start below 1) raise InvalidCallError.
std::string Left(std::string_view s, long n);
std::string Right(std::string_view s, long n);
std::string Mid(std::string_view s, long start);
std::string Mid(std::string_view s, long start, long length);
long Len(std::string_view s);

// 1-based position of `find` in `s` from `start`, 0 when absent; an empty `find` gives start.
long InStr(std::string_view s, std::string_view find);
long InStr(long start, std::string_view s, std::string_view find, Compare compare = Compare::Binary);

// Blanks only, as VB trims (tabs stay).
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
std::string Trim(std::string_view s);
// Trim's text without a copy: a view into `s`.
std::string_view TrimView(std::string_view s);

std::string Space(long n);
std::string String(long n, char c);
std::string String(long n, std::string_view firstCharOf);  // empty text raises InvalidCallError
std::string Chr(int code);                                // 0..255
int Asc(std::string_view s);                              // first byte; empty text raises InvalidCallError
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);

// As VB: the result begins at `start`; count -1 replaces every occurrence.
std::string Replace(std::string_view s, std::string_view find, std::string_view with, long start = 1,
                    long count = -1, Compare compare = Compare::Binary);

// Val: blanks, tabs and line feeds are skipped anywhere; reads an optional sign, digits,
// one point, an exponent (E or D); "&H" hex and "&O" octal (16-bit when they fit four hex
// digits, else 32-bit, as VB). Stops at the first other character: Val("1,5") = 1. Never
// fails except OverflowError when the number is beyond a Double.
double Val(std::string_view s);

// Str: a leading blank for non-negative numbers, 15 significant digits, no zero before the
// point (" .5", "-1.5", " 1234567", " 1E+15").
std::string Str(double v);
std::string Str(Currency c);

// The regional text of a number, as CStr gives it on an Italian workstation ("1,5",
// "0,25", "-3", "1,5E+20"); no grouping.
std::string CStr(double v);
std::string CStr(Currency c);
// A date's regional text, as both Str and CStr give it ("15/03/2004 8.05.00").
std::string Str(Date d);
std::string CStr(Date d);

// Plain point text: shortest decimals, no grouping, a point, no zero before it between -1
// and 1 ("51.6457", ".5", "-3.75", "0"): Trim(Str(v)).
std::string PointText(double v);
std::string PointText(Currency c);

// A number as a line file receives it from the old print statement: the sign place (a blank
// or "-"), the regional text without a zero before the separator, and one blank after
// (" 12 ", "-2 ", " 1,5 "). Val reads it back.
std::string PrintText(double v);
std::string PrintText(Currency c);

// Round half to even; a result out of range raises OverflowError. Texts are read as CDbl.
int16_t CInt(double v);
int16_t CInt(Currency c);
int16_t CInt(std::string_view s);
int32_t CLng(double v);
int32_t CLng(Currency c);
int32_t CLng(std::string_view s);

// A box's text as a 16-bit whole number, strictly: blanks around, one sign, digits only, in
// range. No rounding and no decimals, unlike CInt; nothing when the text is anything else.
std::optional<int16_t> WholeInteger(std::string_view s);

// Regional reading of a number: leading/trailing blanks, a sign, "." groups (ignored),
// "," before the decimals, an exponent, or "&H"/"&O". Anything else raises
// TypeMismatchError; beyond a Double, OverflowError.
double CDbl(std::string_view s);
// The same reading exactly to four decimals (half to even), without passing through a Double.
Currency CCur(std::string_view s);
Currency CCur(double v);
// Single precision: the Double reading rounded to the nearest Single; OverflowError beyond it.
float CSng(std::string_view s);
float CSng(double v);

} // namespace text

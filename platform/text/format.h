#pragma once
// VB's Format with the Italian regional settings: in a pattern "," groups and "." marks the
// decimals; the text shows "." between thousands and "," before the decimals. Numbers round
// half away from zero on their 15 significant digits (Currency on its exact digits).
//
// Number patterns: "0" and "#" placeholders ("#" shows nothing where "0" shows a zero, so
// all-"#" patterns print 0 as empty), "," grouping, "," before the point dividing by 1000,
// "%", "E+00"/"E-00", sections "positive;negative;zero", "\x" and "quoted" literals, any
// other character shown as it is. Named: "General Number", "Fixed", "Standard", "Percent",
// "Scientific", "Currency", "Yes/No", "True/False", "On/Off".
//
// Date patterns (letters in either case): d dd ddd dddd ddddd dddddd, w ww, m mm mmm mmmm
// (minutes right after h/hh or right before s/ss), q, y yy yyyy, h hh, n nn, s ss, ttttt,
// AM/PM am/pm A/P a/p AMPM, c; "/" and ":" show as they are. Named: "General Date",
// "Long Date", "Medium Date", "Short Date", "Long Time", "Medium Time", "Short Time".
//
// A number given a date pattern (date parts, no digit placeholder) is read as a serial day;
// a date shows as a date whenever the pattern names date parts (its "0"s are then literal,
// as in "dd/mm/yyyy 00:00:00") and otherwise shows its serial, as VB does. An empty pattern gives the regional text.
// Never fails on any pattern; a number as a date beyond year 9999 raises OverflowError.
#include "platform/text/currency.h"
#include "platform/text/dates.h"

#include <string>
#include <string_view>

namespace text {

std::string Format(double v, std::string_view pattern = {});
std::string Format(Currency v, std::string_view pattern = {});
std::string Format(Date d, std::string_view pattern = {});
// A text is formatted as VB does: as a number when it reads as one, else as a date, else
// with the text placeholders "@" "&" and the flags "<" ">" "!".
std::string Format(std::string_view s, std::string_view pattern);

} // namespace text

#pragma once
// The reference month of the monthly return as the clerk types it: mm/yyyy once normalised.
#include "platform/text/dates.h"

#include <string>
#include <string_view>

namespace statmonthly {

// "mmyy" becomes mm/yyyy by the two-digit-year window of the date boxes, "mmyyyy" (digits)
// and any 7 characters become mm/yyyy from their first two and last four characters; any
// other text comes back unchanged, for ControllaMese to refuse.
std::string SistemaMese(std::string_view Mese, text::Date oggi = text::Date::now());

// True for a month the count can read: month 01 to 12 in characters 1-2 and a year from 1900
// in characters 4-7, all digits (of the first 7 characters).
bool ControllaMese(std::string_view Mese);

// The month of `oggi` as mm/yyyy.
std::string meseCorrente(text::Date oggi);

// The store key yyyymm of an accepted month.
std::string annoMese(std::string_view Mese);

} // namespace statmonthly

#pragma once
// The hourly discount: a percent taken off every item registered inside a time window on
// chosen weekdays, kept on the workstation in c:\ScontoBar.txt as four CR LF lines: the
// start "hh:mm", the end "hh:mm", the percent as typed, and seven flags "1"/"0" from Sunday
// to Saturday.
#include "platform/text/currency.h"
#include "platform/text/dates.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace barcharges {

// The file's content as the form shows it; the defaults when the file is missing.
struct FasciaOraria {
    std::string dalle = "00:00";
    std::string alle = "23:59";
    std::string sconto = "0";                     // line 3 as stored
    std::array<bool, 7> giorni{true, true, true, true, true, true, true};  // Sunday first
};

FasciaOraria leggiFascia(const std::filesystem::path& file);
// Replaces the file with the three texts as they stand and the seven flags.
void scriviFascia(const std::filesystem::path& file, const FasciaOraria& fascia);

// ControllaScontoOrario: the percent that applies at `adesso`, or 0. The window holds both
// its ends, to the minute. No file, a time that is no "hh:mm", a percent that is no number
// or lies outside 0-100, or fewer than seven day flags give 0; a day whose flag is "0" too.
text::Currency ControllaScontoOrario(const std::filesystem::path& file, text::Date adesso);

// Sconto: the percent as the account keeps it, a whole number with halves to the even one.
std::int16_t percentoSconto(text::Currency percento);

// A time as the form accepts it: "hh:mm", hours 00-23, minutes 00-59.
bool orarioValido(std::string_view testo);
// "hhmm" of a valid time, the form in which the window's ends are compared.
std::string quattroCifre(std::string_view orario);

} // namespace barcharges

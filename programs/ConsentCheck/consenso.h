#pragma once
// The arrivals of a date with the bookers' consent to the processing of personal data: each
// room arriving, its booker, and "RICHIEDERE FIRMA" where the consent is missing or more than a
// year old.
#include "framework/print/report_file.h"
#include "platform/text/dates.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace consentcheck {

inline constexpr const char kRichiedereFirma[] = "RICHIEDERE FIRMA";

// The day a consent must be dated on or after to be valid: `today` a year back, as yyyymmdd
// text (29/02 stays 29/02, compared as text).
std::string sogliaConsenso(text::Date today);
// True when the first ten characters of a consent note, read as dd/mm/yyyy by position and
// compared as text, lie before the threshold. Whatever the note holds is compared so.
bool consensoScaduto(std::string_view nota, std::string_view soglia);

// The lines of the list for the arrival date `DataRif` (dd/mm/yyyy as the desk passed it).
std::vector<std::string> righeVerifica(const std::filesystem::path& folder, const std::string& DataRif,
                                       text::Date today);

// The report routine of the desk: reads every archive, then replaces the report file in
// `folder` (empty: the archives folder) and shows the print menu.
void StampaVerificaConsenso(const std::filesystem::path& folder, const std::string& DataRif, text::Date today,
                            const framework::print::PrintMenu& menu);

} // namespace consentcheck

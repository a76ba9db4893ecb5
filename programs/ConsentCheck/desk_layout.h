#pragma once
// The desk CCkDT of the consent check: today's date in the field at every focus.
#include "framework/desk/desk.h"
#include "framework/print/report_file.h"

#include <functional>

namespace consentcheck {

// "&Stampa" runs StampaVerificaConsenso with the field's text, unchecked, then `menu`.
// `today` (empty: the clock) fills the field and dates the consents' threshold.
framework::desk::DeskLayout deskLayout(framework::print::PrintMenu menu, std::function<text::Date()> today = {});

} // namespace consentcheck

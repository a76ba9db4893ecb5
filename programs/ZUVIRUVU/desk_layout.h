#pragma once
// The desk DTCitof of the door-phone list: the button array `Tasto`, today's date in the
// field at every focus.
#include "framework/desk/desk.h"
#include "framework/print/report_file.h"

#include <functional>

namespace zuviruvu {

// "&Stampa" runs StampaElencoZuviruvu with the field's text, unchecked, then `menu`.
framework::desk::DeskLayout deskLayout(framework::print::PrintMenu menu, std::function<text::Date()> today = {});

} // namespace zuviruvu

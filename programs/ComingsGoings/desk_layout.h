#pragma once
// The desk DTCoGo of the arrivals and departures sheet.
#include "framework/desk/desk.h"
#include "framework/print/report_file.h"

namespace comingsgoings {

// "&Stampa" runs StampaMovimenti with the date box's text and then `menu`.
framework::desk::DeskLayout deskLayout(framework::print::PrintMenu menu);

} // namespace comingsgoings

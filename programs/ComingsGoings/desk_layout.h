#pragma once
// The desk DTCoGo of the arrivals and departures sheet.
#include "programs/listdesk/desk.h"
#include "programs/listdesk/report_file.h"

namespace comingsgoings {

// "&Stampa" runs StampaMovimenti with the date box's text and then `menu`.
listdesk::DeskLayout deskLayout(listdesk::PrintMenu menu);

} // namespace comingsgoings

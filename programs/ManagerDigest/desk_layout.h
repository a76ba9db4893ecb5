#pragma once
// The desk MDgDeskTop of the manager's report.
#include "framework/desk/desk.h"
#include "framework/print/report_file.h"

namespace managerdigest {

// "&Stampa" checks the date (the date message and today's date when it is refused), runs
// StampaRapportoDirezione under the hourglass, then shows `menu`.
framework::desk::DeskLayout deskLayout(framework::print::PrintMenu menu);

} // namespace managerdigest

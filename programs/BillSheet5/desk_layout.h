#pragma once
// The desk Bill5DeskTop of the in-house guests' statement without the check-out order.
#include "programs/billsheet_common/desk.h"

#include "framework/print/report_file.h"

namespace billsheet5 {

// The guest desk without the check-out order; "&Stampa" writes any of the four layouts with
// the departed-guest routine on the in-house archives, then shows `menu`.
billsheet::Bill3Layout deskLayout(framework::print::PrintMenu menu);

} // namespace billsheet5

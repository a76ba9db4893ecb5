#pragma once
// The desk Bill3DeskTop of the guest account statement.
#include "programs/billsheet_common/desk.h"

#include "framework/print/report_file.h"

namespace billsheet3 {

// "&Stampa" writes the detailed or a summarised statement and then shows `menu`, the reduced
// print menu.
billsheet::Bill3Layout deskLayout(framework::print::PrintMenu menu);

} // namespace billsheet3

#pragma once
// The desk Bill4DeskTop of the outside customers' statement.
#include "programs/billsheet_common/desk.h"

#include "framework/print/report_file.h"

namespace billsheet4 {

// The outside customers' desk; the guest type follows its rules only after ">". "&Stampa"
// writes the cut-down detailed statement or a whole summarised one, then shows `menu`.
billsheet::Bill3Layout deskLayout(framework::print::PrintMenu menu);

} // namespace billsheet4

#pragma once
// The desk Bill6DeskTop of the outside customers' statement with translated descriptions.
#include "programs/billsheet_common/desk.h"

#include "framework/print/report_file.h"

namespace billsheet6 {

// The outside customers' desk in grey, the guest type following its rules only after ">".
// "&Stampa" writes the cut-down statement of the chosen card alone, then shows `menu`.
billsheet::Bill3Layout deskLayout(framework::print::PrintMenu menu);

} // namespace billsheet6

#pragma once
// The desk Bill6DeskTop of the outside customers' statement without translations or members.
#include "programs/billsheet_common/desk.h"

#include "framework/print/report_file.h"

namespace billsheete {

// The outside customers' desk, the guest type always " Individuale". "&Stampa" writes the
// cut-down statement of the chosen card alone, in its own descriptions, then shows `menu`.
billsheet::Bill3Layout deskLayout(framework::print::PrintMenu menu);

} // namespace billsheete

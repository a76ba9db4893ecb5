#pragma once
// The desk BillDeskTop of the departed-guest statement.
#include "programs/billsheet_common/desk.h"

#include "framework/print/report_file.h"

namespace billsheet2 {

// The guest desk with the arrival date beside the room, the history cards, the "Cambio in
// Lire" box and no check-out order; "&Stampa" writes the departed-guest statement and then
// shows `menu`, the print menu.
billsheet::Bill3Layout deskLayout(framework::print::PrintMenu menu);

} // namespace billsheet2

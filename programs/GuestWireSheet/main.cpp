// GuestWireSheet: the guests who arrived on one day, in two spreadsheet files for the police.
#include "programs/GuestWireSheet/gw_sheet_dt.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    using namespace framework;
    // The program prints nothing: the print menu it is handed is never shown.
    return desk::runDesk(argc, argv, "GuestWireSheet", desk::MakeDesk([](ProgramState& state, print::PrintMenu) {
                             return std::unique_ptr<ui::Form>(std::make_unique<guestwiresheet::GWSheetDT>(state));
                         }));
}

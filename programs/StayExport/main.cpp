// StayExport: the guest cards of a range of dates for an outside police and statistics program.
#include "programs/StayExport/se_desk_top.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    using namespace framework;
    // The program prints nothing: the print menu it is handed is never shown.
    return desk::runDesk(argc, argv, "StayExport", desk::MakeDesk([](ProgramState& state, print::PrintMenu) {
                             return std::unique_ptr<ui::Form>(std::make_unique<stayexport::SEDeskTop>(state));
                         }));
}

// GuestWireBase: the police guest database of a range of arrival dates, then the police card document.
#include "programs/GuestWireBase/gw_base_desktop.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    using namespace framework;
    // The program prints nothing: the print menu it is handed is never shown.
    return desk::runDesk(argc, argv, "GuestWireBase", desk::MakeDesk([](ProgramState& state, print::PrintMenu) {
                             return std::unique_ptr<ui::Form>(std::make_unique<guestwirebase::GWBaseDesktop>(state));
                         }));
}

// FloorRota: the chambermaids' floor orders of one section and day.
#include "programs/FloorRota/desk_layout.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(
        argc, argv, "FloorRota",
        framework::desk::MakeDesk([](framework::ProgramState& state, framework::print::PrintMenu menu) {
            return std::make_unique<floorrota::FR3Desk>(floorrota::deskFR3(floorrota::listeFR3()), state, std::move(menu));
        }));
}

// FloorRotaQ: the day's floor plan of one section on the hotel's quality-system form.
#include "programs/FloorRotaQ/desk_frq.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(
        argc, argv, "FloorRotaQ",
        framework::desk::MakeDesk([](framework::ProgramState& state, framework::print::PrintMenu menu) {
            return std::make_unique<floorrota::FR3Desk>(floorrotaq::deskFRQ(), state, std::move(menu));
        }));
}

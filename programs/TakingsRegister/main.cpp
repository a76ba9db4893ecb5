// TakingsRegister: the register of takings of a period, day by day.
#include "programs/TakingsRegister/desk.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    // The print menu is the older form this program carries (see menuFormOf).
    return framework::desk::runDesk(argc, argv, "TakingsRegister",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        return std::make_unique<takingsregister::TakingsRegister>(state, std::move(menu));
                                    }));
}

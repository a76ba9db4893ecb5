// Zezovez: occupancy and production per company and board plan, from the departed guests' charges.
#include "programs/Zezovez/desk.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "Zezovez",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        return std::make_unique<zezovez::AverDT>(state, std::move(menu));
                                    }));
}

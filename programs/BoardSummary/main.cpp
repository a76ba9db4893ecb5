// BoardSummary: presences and production per board plan, with the restaurant walk-ins and
// the typed-in daily figures; no management password.
#include "programs/BoardSummary/desk.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "BoardSummary",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        return boardsummary::bancoPresenze(state, std::move(menu));
                                    }));
}

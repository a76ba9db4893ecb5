// BoardSummary1: rooms, presences and production per arrangement; no management password.
#include "programs/BoardSummary1/desk.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "BoardSummary1",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        return boardsummary::bancoArrangiamenti(state, std::move(menu));
                                    }));
}

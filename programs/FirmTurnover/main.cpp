// FirmTurnover: the turnover per regular company or agency, item by item, under the
// management password.
#include "programs/FirmTurnover/desk.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "FirmTurnover",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        return std::make_unique<firmturnover::FTDeskTop>(state, std::move(menu));
                                    }));
}

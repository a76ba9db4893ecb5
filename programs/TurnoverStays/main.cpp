// TurnoverStays: the turnover and presences per invoice holder over a period, per item
// through the template program, and the detail per holder and description.
#include "programs/TurnoverStays/desk.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "TurnoverStays",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        return std::make_unique<turnoverstays::TSDeskTop>(state, std::move(menu));
                                    }));
}

// OutputVsStays: production against presences per board type, under the management password.
#include "programs/OutputVsStays/desk.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "OutputVsStays",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        return std::make_unique<outputvsstays::OSDeskTop>(state, std::move(menu));
                                    }));
}

// FirmStays: persons and rooms per company over 31 nights, confirmed and optional.
#include "programs/FirmStays/desk.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "FirmStays",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        return std::make_unique<firmstays::PADeskTop>(state, std::move(menu));
                                    }));
}

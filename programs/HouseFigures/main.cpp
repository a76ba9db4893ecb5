// HouseFigures: the hotel's guests and takings day by day, without the management password.
#include "programs/HouseFigures/desk.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "HouseFigures",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        return std::make_unique<housefigures::HFDeskTop>(state, std::move(menu));
                                    }));
}

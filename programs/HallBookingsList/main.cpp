// HallBookingsList: the meeting-room booking periods of a span of days, through the print menu.
#include "programs/HallBookingsList/desk.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "HallBookingsList",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        return std::make_unique<hallbookingslist::HallBookingsList>(state,
                                                                                                    std::move(menu));
                                    }));
}

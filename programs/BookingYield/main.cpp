// BookingYield: what the reservations arriving each day are worth, under management access.
#include "programs/BookingYield/desk.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "BookingYield",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        return bookingyield::BookingYieldDT(state, std::move(menu));
                                    }));
}

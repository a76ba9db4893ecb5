// BlockRecap: allotment, booked and free rooms per company and hotel over 31 nights.
#include "programs/BlockRecap/desk.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "BlockRecap",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        return blockrecap::BRcDT(state, std::move(menu));
                                    }));
}

// DepositRecap: the deposits falling due, received, or on reservations that depart.
#include "programs/DepositRecap/drc_dt.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "DepositRecap",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        return std::make_unique<depositrecap::DRcDT>(state, std::move(menu));
                                    }));
}

// AgencyOutput: the production of the regular agencies' guests, item by item, under the
// management password.
#include "programs/AgencyOutput/desk.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "AgencyOutput",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        return std::make_unique<agencyoutput::AgencyOutputDT>(state, std::move(menu));
                                    }));
}

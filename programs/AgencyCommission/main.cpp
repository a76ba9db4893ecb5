// AgencyCommission: the statement of a regular company or agency, with its commission.
#include "programs/AgencyCommission/desk_top.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(
        argc, argv, "AgencyCommission",
        framework::desk::MakeDesk([](framework::ProgramState& state, framework::print::PrintMenu menu) {
            return std::make_unique<agencycommission::ACDeskTop>(state, std::move(menu));
        }));
}

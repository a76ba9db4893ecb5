// Veviruvizar: a hotel's occupancy over a window of days, on a chart, under the management password.
#include "programs/Veviruvizar/occ_desk_top.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "Veviruvizar",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        return std::make_unique<veviruvizar::OccDeskTop>(state, std::move(menu));
                                    }));
}

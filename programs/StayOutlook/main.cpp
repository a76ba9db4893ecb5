// StayOutlook: a hotel's presence forecast over a window of days, on a chart, with its tables.
#include "programs/StayOutlook/prs_desk_top.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "StayOutlook",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        return std::make_unique<stayoutlook::PrsDeskTop>(state, std::move(menu));
                                    }));
}

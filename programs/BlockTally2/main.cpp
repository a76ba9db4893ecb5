// BlockTally2: allotment against sales of a company or agency over a range of months.
#include "programs/blocktally_common/bt1_desktop.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "BlockTally2",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        return std::make_unique<blocktally::BT1DeskTop>(
                                            blocktally::OpzioniDesk::BlockTally2(), state, std::move(menu));
                                    }));
}

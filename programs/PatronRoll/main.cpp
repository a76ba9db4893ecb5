// PatronRoll: the Italian companies invoiced in a period, as lists for a spreadsheet and a report.
#include "programs/PatronRoll/desk.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "PatronRoll",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        return std::make_unique<patronroll::GRDeskTop>(state, std::move(menu));
                                    }));
}

// ZUR: the tourism board's tables of one month, the daily movement of guests by origin and
// the guests present at its start, handed to the template program for printing.
#include "programs/ZUR/tabapt.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "ZUR", framework::desk::MakeDesk([](framework::ProgramState& state, auto) {
                                        return std::make_unique<zur::TabAPT>(state);
                                    }));
}

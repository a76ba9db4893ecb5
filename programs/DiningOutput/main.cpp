// DiningOutput: the restaurant's cash, documents and output of a period.
#include "programs/DiningOutput/desk.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "DiningOutput",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        return diningoutput::DODeskTop(state, std::move(menu));
                                    }));
}

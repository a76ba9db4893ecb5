// TillClose: the cash closing of one cash day and its withdrawal breakdown.
#include "programs/TillClose/desk.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "TillClose",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        return std::make_unique<tillclose::TillCloseDT>(state, std::move(menu));
                                    }));
}

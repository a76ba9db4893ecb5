// FlatCheck: the periodic apartment check.
#include "programs/FlatCheck/desk.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "FlatCheck",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        // The desk's third argument is left out, so its empty
                                        // default applies and the list is stamped by the clock.
                                        return std::make_unique<flatcheck::FCkDeskTop>(state, std::move(menu));
                                    }));
}

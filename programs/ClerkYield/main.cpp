// ClerkYield: what each front-office operator sold, under the management password.
#include "programs/ClerkYield/desk.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "ClerkYield",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        return std::make_unique<clerkyield::CYDeskTop>(state, std::move(menu));
                                    }));
}

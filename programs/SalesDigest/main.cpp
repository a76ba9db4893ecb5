// SalesDigest: sales per invoicing group against a year earlier, printed through the
// template program, under the management password.
#include "programs/SalesDigest/desk.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "SalesDigest",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto) {
                                        return std::make_unique<salesdigest::SDDeskTop>(state);
                                    }));
}

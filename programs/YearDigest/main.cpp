// YearDigest: twelve months of production per item from the daily statistics store, under the
// management password.
#include "programs/YearDigest/desk.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "YearDigest",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        return std::make_unique<yeardigest::YDDeskTop>(state, std::move(menu));
                                    }));
}

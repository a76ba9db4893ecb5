// StayProjection: the presence and production forecast, under the management password.
#include "programs/StayProjection/desk.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "StayProjection",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        return std::make_unique<stayprojection::SPjDeskTop>(state, std::move(menu));
                                    }));
}

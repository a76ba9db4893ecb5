// RoomForecast: the room-sales forecast per room type and per arrangement, under the management password.
#include "programs/RoomForecast/costi.h"
#include "programs/RoomForecast/desk.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "RoomForecast",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        return std::make_unique<roomforecast::RFDeskTop>(
                                            state, std::move(menu), std::filesystem::path{},
                                            framework::StartupOptions{}, roomforecast::aggiunteProgramma());
                                    }));
}

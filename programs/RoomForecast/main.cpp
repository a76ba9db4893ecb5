// RoomForecast: the room-sales forecast per room type and per arrangement, under the management password.
#include "programs/RoomForecast/costi.h"
#include "programs/RoomForecast/desk.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "RoomForecast",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        roomforecast::RFDeskTop::Aggiunte aggiunte;
                                        aggiunte.perArrangiamento = [](roomforecast::RFDeskTop& desk) {
                                            desk.PrevisionePerArrangiamento();
                                        };
                                        aggiunte.costi = [](roomforecast::RFDeskTop& desk) {
                                            roomforecast::ImpCosti costi(desk.state(), desk.folder(), &desk);
                                            desk.showModal(costi);
                                        };
                                        return std::make_unique<roomforecast::RFDeskTop>(
                                            state, std::move(menu), std::filesystem::path{},
                                            framework::StartupOptions{}, std::move(aggiunte));
                                    }));
}

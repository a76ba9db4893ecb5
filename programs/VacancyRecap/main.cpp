// VacancyRecap: the days and room types of hotel 1 whose free rooms lie in a range.
#include "programs/VacancyRecap/vr_desktop.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "VacancyRecap",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        return std::make_unique<vacancyrecap::VRDeskTop>(state, std::move(menu));
                                    }));
}

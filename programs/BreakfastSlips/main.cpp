// BreakfastSlips: the breakfast vouchers of the rooms in house.
#include "programs/BreakfastSlips/slips_dt.h"

#include "framework/program_state.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "BreakfastSlips");
    framework::ProgramState state;
    breakfastslips::SlipsDT desk(state);
    desk.exec();
    return 0;
}

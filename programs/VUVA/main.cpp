// VUVA: the walk-in guests' summary and closing.
#include "programs/VUVA/ndesktop.h"

#include "framework/program_state.h"

#include "platform/ui/application.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "VUVA");
    framework::ProgramState state;
    vuva::NDeskTop desk(state);
    desk.exec();
    return 0;
}

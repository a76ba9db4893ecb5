// ArrivalsList: the reserved rooms arriving on one date, handed to the template program.
#include "programs/prenotemp_common/desk_layout.h"

#include "framework/program_state.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "ArrivalsList");
    framework::ProgramState state;
    framework::desk::Desk desk(prenotemp::deskLayout(prenotemp::Lista::Arrivi), state);
    desk.exec();
    return 0;
}

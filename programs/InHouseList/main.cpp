// InHouseList: the rooms and guests of one night, handed to the template program.
#include "programs/prenotemp_common/desk_layout.h"

#include "framework/program_state.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "InHouseList");
    framework::ProgramState state;
    framework::desk::Desk desk(prenotemp::deskLayout(prenotemp::Lista::Presenti), state);
    desk.exec();
    return 0;
}

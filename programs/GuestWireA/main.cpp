// GuestWireA: the guest file for the city's police office.
#include "programs/GuestWireA/desk.h"

#include "framework/program_state.h"
#include "platform/files/files.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "GuestWireA");
    framework::ProgramState state;
    auto desk = guestwirea::GuestWireA(state, files::archivesFolder());
    desk->exec();
    return 0;
}

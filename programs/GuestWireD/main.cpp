// GuestWireD: the guest file for the police office of its city.
#include "programs/GuestWireD/opzioni.h"
#include "programs/guestwire_common/desk_polizia.h"

#include "framework/program_state.h"
#include "platform/files/files.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "GuestWireD");
    framework::ProgramState state;
    auto desk = guestwire::deskPolizia(state, files::archivesFolder(), guestwired::opzioni());
    desk->exec();
    return 0;
}

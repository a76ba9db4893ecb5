// HallPlanner: the meeting-room planner. One instance a workstation; its archives folder
// comes from the settings, not from the current folder.
#include "programs/HallPlanner/avvio.h"
#include "programs/HallPlanner/tabellone_form.h"

#include "platform/shell/shell.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

#include <exception>

int main(int argc, char** argv) {
    using namespace hallplanner;
    ui::Application app(argc, argv, kProgramma);
    shell::SingleInstance istanza(kProgramma);
    if (!istanza.first()) {
        ui::dialogs().message(kGiaAperto);
        return 1;
    }
    Avvio avvio;
    avvio.CartellaArchivi = leggiImpostazione(impostazione::ARCHIVI);
    PreparaDatabase(avvio);
    try {
        RiparaContatore(avvio);
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), "", ui::Icon::Critical);
        return 1;
    }
    TabelloneForm tabellone(avvio);
    tabellone.exec();
    return 0;
}

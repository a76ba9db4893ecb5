// DiningTill: the restaurant's and the bar's cash statement of one day.
#include "programs/DiningTill/desk.h"

#include "framework/print/menu_stampa.h"
#include "platform/ui/application.h"

#include <memory>

int main(int argc, char** argv) {
    ui::Application app(argc, argv, diningtill::kProgramma);
    framework::ProgramState state;
    std::unique_ptr<diningtill::DNDeskTop> desk;
    const framework::print::MenuForm form = framework::print::menuFormOf(diningtill::kProgramma);
    desk = std::make_unique<diningtill::DNDeskTop>(
        state, [&state, &desk, form] { framework::print::showMenuStampa(state, form, desk.get()); });
    // Without its settings the program ends at load.
    if (!desk->caricato()) return 0;
    desk->exec();
    return 0;
}

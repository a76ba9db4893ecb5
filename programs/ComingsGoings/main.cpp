// ComingsGoings: the day's arrivals and departures sheet.
#include "programs/ComingsGoings/desk_layout.h"

#include "framework/print/menu_stampa.h"
#include "framework/program_state.h"

#include "platform/ui/application.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "ComingsGoings");
    framework::ProgramState state;
    QWidget* owner = nullptr;
    auto menu = [&state, &owner] {
        framework::print::showMenuStampa(state, framework::print::menuFormOf("ComingsGoings"), owner);
    };
    framework::desk::Desk desk(comingsgoings::deskLayout(menu), state);
    owner = &desk;
    desk.exec();
    return 0;
}

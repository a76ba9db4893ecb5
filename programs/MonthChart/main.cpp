// MonthChart: the monthly booking chart of a range of rooms.
#include "programs/MonthChart/mc1_desk.h"

#include "framework/print/forms.h"
#include "framework/print/menu_stampa.h"
#include "framework/program_state.h"

#include "platform/ui/application.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "MonthChart");
    framework::ProgramState state;
    QWidget* owner = nullptr;
    // The desk needs the menu to be built and the menu needs the desk as owner: capturing the
    // pointer by reference lets it be set once the desk exists.
    auto menu = [&state, &owner] {
        framework::print::showMenuStampa(state, framework::print::menuFormOf("MonthChart"), owner);
    };
    monthchart::MC1Desk desk(state, menu);
    owner = &desk;
    // The constructor has already told of archives it could not open.
    if (desk.loaded()) desk.exec();
    return 0;
}

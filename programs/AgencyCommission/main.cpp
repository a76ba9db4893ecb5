// AgencyCommission: the statement of a regular company or agency, with its commission.
#include "programs/AgencyCommission/desk_top.h"

#include "framework/print/menu_stampa.h"
#include "framework/program_state.h"

#include "platform/ui/application.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "AgencyCommission");
    framework::ProgramState state;
    QWidget* owner = nullptr;
    auto menu = [&state, &owner] {
        framework::print::showMenuStampa(state, framework::print::menuFormOf("AgencyCommission"), owner);
    };
    agencycommission::ACDeskTop desk(state, menu);
    owner = &desk;
    desk.exec();
    return 0;
}

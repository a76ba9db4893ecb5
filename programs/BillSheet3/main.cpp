// BillSheet3: the guest account statement, with the check-out order to the charging devices.
#include "programs/BillSheet3/desk_layout.h"

#include "framework/print/menu_stampa.h"
#include "framework/program_state.h"

#include "platform/ui/application.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "BillSheet3");
    framework::ProgramState state;
    QWidget* owner = nullptr;
    auto menu = [&state, &owner] {
        framework::print::showMenuStampa(state, framework::print::menuFormOf("BillSheet3"), owner);
    };
    billsheet::Bill3DeskTop desk(billsheet3::deskLayout(menu), state);
    owner = &desk;
    desk.exec();
    return 0;
}

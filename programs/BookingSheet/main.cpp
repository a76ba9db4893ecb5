// BookingSheet: the reservation statement of a client, company, agency or agent, as a table
// or as an Italian or English letter.
#include "programs/BookingSheet/bks_desk_top.h"

#include "framework/print/menu_stampa.h"
#include "framework/program_state.h"

#include "platform/ui/application.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "BookingSheet");
    framework::ProgramState state;
    QWidget* owner = nullptr;
    auto menu = [&state, &owner] {
        framework::print::showMenuStampa(state, framework::print::menuFormOf("BookingSheet"), owner);
    };
    bookingsheet::BKSDeskTop desk(state, menu);
    owner = &desk;
    desk.exec();
    // The program ends with its last window: the letter texts may still be open.
    if (bookingsheet::TestoEstratto* testo = desk.testoEstratto(); testo && testo->isVisible()) testo->exec();
    return 0;
}

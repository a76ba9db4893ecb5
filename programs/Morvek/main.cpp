// Morvek: the two contact databases on drive C from the exported address and contact files.
#include "programs/Morvek/mv_desk.h"

#include "platform/ui/application.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "Morvek");
    morvek::MvDeskTop desk;
    desk.exec();
    return 0;
}

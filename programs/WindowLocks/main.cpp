// WindowLocks: the passwords of the front office's windows, under management access.
#include "programs/WindowLocks/wl_desk.h"

#include "platform/files/files.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "WindowLocks");
    windowlocks::WLDeskTop desk(files::archivesFolder());
    desk.exec();
    return 0;
}

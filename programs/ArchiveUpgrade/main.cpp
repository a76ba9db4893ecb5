// ArchiveUpgrade: rebuilds the archives to the layout of a structure description, prints their
// structure, exports them as text and copies them into an ODBC data source; it also reads the
// Jet files of an old installation.
#include "programs/ArchiveUpgrade/desk.h"

#include "framework/unattended.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "ArchiveUpgrade");
    archiveupgrade::DeskTop desk;
    // The desk is a tool window, which Qt never counts as the last one: its closing ends the program.
    desk.exec();
    return framework::exitStatus();
}

// ArchiveMigrate: the old system's fixed-width files into the archives of the current folder.
#include "programs/ArchiveMigrate/desk.h"

#include "platform/files/files.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "ArchiveMigrate");
    archivemigrate::DeskTop desk(files::archivesFolder());
    desk.exec();
    return 0;
}

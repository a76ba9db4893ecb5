// BlockRebuild: rebuilds the allotments' night rows from the reservations and the guests in house.
#include "programs/BlockRebuild/brb_desktop.h"

#include "platform/files/files.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "BlockRebuild");
    blockrebuild::BRbDeskTop form(files::archivesFolder());
    form.exec();
    return 0;
}

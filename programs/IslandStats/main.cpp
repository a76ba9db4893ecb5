// IslandStats: the monthly movements file for the island municipality's statistics office.
#include "programs/IslandStats/forms.h"

#include "platform/files/files.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "IslandStats");
    islandstats::IslandStats form(files::archivesFolder());
    form.exec();
    return 0;
}

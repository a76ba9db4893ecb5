// The police guest files' settings: the file each city's police office receives.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "platform/files/line_file.h"

namespace demo {

void writeGuestWireSettings(const std::filesystem::path& folder) {
    files::writeLines(folder / "GWA_Setup.txt", {"Questura.txt"});
    files::writeLines(folder / "GWB_Setup.txt", {"QuesturaB.txt"});
    files::writeLines(folder / "GWC_Setup.txt", {"QuesturaC.txt"});
    files::writeLines(folder / "GWDSetup.txt", {"QuesturaD.txt"});
}

} // namespace demo

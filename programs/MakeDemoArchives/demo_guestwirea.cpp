// The police guest file's settings: the file the city's police office receives.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "platform/files/line_file.h"

namespace demo {

void writeGuestWireSettings(const std::filesystem::path& folder) {
    files::writeLines(folder / "GWA_Setup.txt", {"Questura.txt"});
}

} // namespace demo

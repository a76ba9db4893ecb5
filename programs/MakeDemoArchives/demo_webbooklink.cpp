#include "programs/MakeDemoArchives/demo_webbooklink.h"

#include "archives/create.h"
#include "archives/definitions.h"
#include "platform/files/line_file.h"

namespace demo {

void addWebBookLink(const std::filesystem::path& folder) {
    files::writeLines(folder / "WebBookLink.txt", {".\\", "WebBook.txt", "Rich 1", "Rich 2", "Rich 3", "Camera 1", "Camera 2",
                                                   "Camera 3", "Camera 4", "Pref 1", "Pref 2", "Pref 3"});
    archives::openOrCreate(archives::archive(archives::file::Note), folder);
    files::writeLines(folder / "WebBook.txt",
                      {"BIANCHI|LUCA|Arrivo in serata|VIA GARIBALDI 3|20121|MILANO|I|02 555123||14/05/1971||SI||"
                       "10/01/2026|14/01/2026|2|||SI|||||SI||Camera silenziosa",
                       "BIANCHI|GIULIA||VIA GARIBALDI 3|20121|MILANO|I|02 555123||02/09/1974||SI||"
                       "10/01/2026|14/01/2026|1|||||||SI|||"});
}

} // namespace demo

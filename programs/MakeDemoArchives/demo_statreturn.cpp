/*
 * Makes the Trasmissione folder and two three-line files, each holding first room, last room and a
 * zero padded with blanks.
 */
#include "programs/MakeDemoArchives/demo_statreturn.h"

#include "platform/files/files.h"
#include "platform/files/line_file.h"

namespace demo {

void writeStatReturnFiles(const std::filesystem::path& folder) {
    files::makeFolder(folder / "Trasmissione");
    files::writeLines(folder / "StatReturn1.txt", {"101", "199", " 0 "});
    files::writeLines(folder / "StatReturn2.txt", {"201", "999", " 0 "});
}

} // namespace demo

/*
 * Makes c/dati/dati and any missing parents under the kCartellaDischi folder; the options go
 * unread.
 */
#include "programs/MakeDemoArchives/demo_ledgerfeed.h"

#include "programs/MakeDemoArchives/demo_folder.h"

namespace demo {

void addLedgerFeed(const std::filesystem::path& folder, const Options&) {
    std::filesystem::create_directories(folder / kCartellaDischi / "c" / "dati" / "dati");
}

} // namespace demo

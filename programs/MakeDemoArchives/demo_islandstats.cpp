/*
 * Makes c/islandstats under the kCartellaDischi folder, parents included; a folder already there
 * is left alone.
 */
#include "programs/MakeDemoArchives/demo_islandstats.h"

#include "programs/MakeDemoArchives/demo_folder.h"

namespace demo {

void makeIslandStatsFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / kCartellaDischi / "c" / "islandstats");
}

} // namespace demo

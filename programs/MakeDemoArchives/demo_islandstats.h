#pragma once
// The island municipality's statistics file of the demonstration: its default output folder
// C:\islandstats\ on the demonstration's drive C. The nation rows carry their office codes.
#include <filesystem>

namespace demo {

void makeIslandStatsFolder(const std::filesystem::path& folder);

} // namespace demo

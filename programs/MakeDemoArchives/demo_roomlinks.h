#pragma once
// What the demonstration adds for the key-card and room-system links.
#include <filesystem>

namespace demo {

// KCLSetup.txt and ISIPath.txt on the archives folder, and a duplicate-key request for the
// first room in house, which only the key-card link reads.
void addRoomLinks(const std::filesystem::path& folder);

} // namespace demo

#pragma once
// What the demonstration adds for the in-room link.
#include <filesystem>

namespace demo {

// IdeaSetup.txt with an output and an input folder of their own, a message for the first room
// in house, and that room's account request and greeting waiting in the input folder.
void addInRoomLink(const std::filesystem::path& folder);

} // namespace demo

#pragma once
// The quality-system form of the demonstration's floor plan: its five identification texts
// in the demonstration's settings.
#include <filesystem>

namespace demo {

// Adds the section "FloorRotaQ" to the settings file of `folder`, keeping what it holds.
void writeFloorRotaQSettings(const std::filesystem::path& folder);

} // namespace demo

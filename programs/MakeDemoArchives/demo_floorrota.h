#pragma once
// The housekeeping of the demonstration: FloorRota's work databases with a few recurring room
// services of the first section, and a room change on the last day out of a room whose
// reservation leaves that day.
#include "programs/MakeDemoArchives/demo_hotel.h"

#include <filesystem>

namespace demo {

// Into `folder`, whose rooms and guest cards are written already.
void writeFloorRota(const std::filesystem::path& folder, const Options& options);

} // namespace demo

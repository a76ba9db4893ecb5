#pragma once
// The meeting-room planner's demonstration: rooms, the equipment stock and bookings of usual
// companies around the demonstration's today.
#include "programs/MakeDemoArchives/demo_hotel.h"

#include <filesystem>

namespace demo {

// Into the empty HallPlanner.mdb of `folder`, whose usual companies and invoice items are written.
void addHallPlanner(const std::filesystem::path& folder, const Options& options);

} // namespace demo

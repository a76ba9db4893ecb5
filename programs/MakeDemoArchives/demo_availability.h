#pragma once
// The availability of the demonstration: the chart colours, and every reservation and
// allotment put into the per-type counters and the room-by-day chart by the availability
// routines themselves, as the allotment program keeps them.
#include "programs/MakeDemoArchives/demo_hotel.h"

#include <filesystem>

namespace demo {

// Into `folder`, whose reservations and allotments are written already.
void addAvailability(const std::filesystem::path& folder, const Options& options);

} // namespace demo

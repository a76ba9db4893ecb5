#pragma once
// The allotments of the demonstration: the store rows of the agencies' allotments already
// among the reservations, and one company allotment by weekday with a named room, each with
// its night rows counted against the reservations drawn on it and its release periods.
#include "programs/MakeDemoArchives/demo_hotel.h"

#include <filesystem>

namespace demo {

// Into `folder`, whose reservations and empty Davurivadu.mdb are written already.
void addAllotments(const std::filesystem::path& folder, const Options& options);

} // namespace demo

#pragma once
// BoardSummary's daily figures of the demonstration: house guests, staff and management
// typed in for the last month.
#include "programs/MakeDemoArchives/demo_hotel.h"

#include <filesystem>

namespace demo {

void addBoardSummary(const std::filesystem::path& folder, const Options& options);

} // namespace demo

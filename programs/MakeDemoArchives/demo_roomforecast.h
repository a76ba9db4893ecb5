#pragma once
// The forecast's settings on the demonstration: a cost for every room and the arrangements
// placed into columns by board.
#include "programs/MakeDemoArchives/demo_hotel.h"

#include <filesystem>

namespace demo {

void addRoomForecast(const std::filesystem::path& folder, const Options& options);

} // namespace demo

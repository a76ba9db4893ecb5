#pragma once
// What the demonstration adds for the restaurant point-of-sale link.
#include "programs/MakeDemoArchives/demo_hotel.h"

#include <filesystem>

namespace demo {

// DiningLink.txt on the restaurant's item, drinks on the bar's, and the point of sale's
// Estrazione.mdb with the day's receipts: lunch and dinner on rooms in house, one shared by
// two rooms, one on the bar's outside customer and one on a room nobody occupies.
void addDiningLink(const std::filesystem::path& folder, const Options& options);

} // namespace demo

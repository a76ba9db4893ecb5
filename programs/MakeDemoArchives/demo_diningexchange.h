#pragma once
// What the demonstration adds for the restaurant charge exchange.
#include "programs/MakeDemoArchives/demo_hotel.h"

#include <filesystem>

namespace demo {

// DiningExchange.txt on the restaurant's item, and the outside program's Hotel-Out.dat with
// the day's charges: two of one dish and a wine on one room in house, a dinner on another,
// one on the bar's outside customer and one on a room nobody occupies.
void addDiningExchange(const std::filesystem::path& folder, const Options& options);

} // namespace demo

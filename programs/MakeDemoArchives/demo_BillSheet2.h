#pragma once
// What the demonstration adds for the departed-guest statement, once the hotel's archives are made.
#include "programs/MakeDemoArchives/demo_hotel.h"

#include <filesystem>

namespace demo {

// The lire rate of Euro.txt and the deposits received for some of the stays now in the
// history archives.
void addBillSheet2(const std::filesystem::path& folder, const Options& options);

} // namespace demo

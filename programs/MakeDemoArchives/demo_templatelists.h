#pragma once
// What the in-house and arrivals lists need beyond the hotel's own stays.
#include "programs/MakeDemoArchives/demo_hotel.h"

#include <filesystem>

namespace demo {

// A reservation drawn on an agency's allotment that arrives today, its room not yet given, so
// the arrivals list of a fresh demonstration shows both kinds of reservation it lists. Nothing
// when the hotel holds no allotment.
void addAllotmentArrival(const std::filesystem::path& folder, const Options& options);

} // namespace demo

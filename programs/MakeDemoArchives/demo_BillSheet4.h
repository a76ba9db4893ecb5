#pragma once
// What the demonstration adds for the outside customers' statements, once the hotel's
// archives are made.
#include "programs/MakeDemoArchives/demo_hotel.h"

#include <filesystem>

namespace demo {

// The number of the outside customer with an open account.
inline constexpr const char kNumeroConvegno[] = "E50";

// A conference in progress as an outside customer on number E50: its card and its secretary's,
// an invoice holder, and open charges on two accounts over the last three days.
void addBillSheet4(const std::filesystem::path& folder, const Options& options);

} // namespace demo

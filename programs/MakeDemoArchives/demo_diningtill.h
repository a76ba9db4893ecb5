#pragma once
// What the demonstration adds for the restaurant's cash statement, once the hotel's archives
// are made.
#include "programs/MakeDemoArchives/demo_hotel.h"

#include <filesystem>

namespace demo {

// DiningTill.txt (the restaurant on rooms 900 to 949, box customers on 950 to 999) and the
// restaurant's documents and payments of the day before `options.lastDay` and of that day:
// lunch and dinner receipts, one paid half by meal voucher, meals charged to hotel rooms, an
// invoice, and box customers with and without payment.
void addDiningTill(const std::filesystem::path& folder, const Options& options);

} // namespace demo

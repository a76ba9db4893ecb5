#pragma once
// FirmStays type 2 over 31 days of the demonstration hotel against hand-written SQLite.
#include "platform/text/dates.h"

#include <filesystem>

namespace bench {

// Writes the type-2 report ("Tutte", by nights, every company) for the 31 days from `first`,
// then counts the same company sums by hand; prints the times and their ratio. False when
// the sums differ, the run takes 5 s or more, or more than twice its baseline.
bool firmStays2Bench(const std::filesystem::path& folder, text::Date first);

} // namespace bench

#pragma once
// StayProjection's part of forecast_bench.
#include "platform/text/dates.h"

#include <filesystem>
#include <string>

namespace bench {

// Creates temp table carte: the cards of `schema`.Scheda_Cliente (hotel 1) staying in ?1..?2,
// with their row id, room, arrival, `partenza` as the end, and their holder h.
std::string carteSql(const char* schema, const char* partenza);

// The forecast of `first`..`last` of the demonstration in `folder` against its baseline: prints
// the figures; false when a day row differs, the run takes 10 s or more, or more than twice the baseline.
bool stayProjection(const std::filesystem::path& folder, text::Date first, text::Date last);

} // namespace bench

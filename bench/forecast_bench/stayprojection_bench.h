#pragma once
// StayProjection's part of forecast_bench.
#include "platform/text/dates.h"

#include <filesystem>

namespace bench {

// The forecast of `first`..`last` of the demonstration in `folder` against its baseline: prints
// the figures; false when a day row differs, the run takes 10 s or more, or more than twice the baseline.
bool stayProjection(const std::filesystem::path& folder, text::Date first, text::Date last);

} // namespace bench

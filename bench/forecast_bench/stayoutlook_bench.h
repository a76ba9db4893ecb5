#pragma once
// StayOutlook's part of forecast_bench.
#include "platform/text/dates.h"

#include <filesystem>

namespace bench {

// An update of 99 days from `first` of the demonstration in `folder` against its baseline:
// prints the figures; false when a day differs, the update takes 2 s or more, or more than
// twice the baseline.
bool stayOutlook(const std::filesystem::path& folder, text::Date first);

} // namespace bench

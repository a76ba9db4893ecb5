#pragma once
// SalesDigest over the demonstration year, day by day, and YearDigest for its year, each
// against hand-written SQLite giving the same figures, in the same run.
#include "platform/text/dates.h"

#include <filesystem>
#include <functional>

namespace bench_digests {

// Times a program's run against its baseline and reports the ratio.
using Misura = std::function<void(const char* nome, const std::function<void()>& programma,
                                  const std::function<void()>& sql)>;

// Checks both reports' figures against the baselines and times them through `misura`;
// how many figures differ.
int digests(const std::filesystem::path& folder, text::Date primo, text::Date ultimo, const Misura& misura);

} // namespace bench_digests

#pragma once
// Zezovez over a period of the demonstration hotel against hand-written SQLite.
#include <filesystem>
#include <string>

namespace bench {

// Fills Zezovez.mdb and writes the report for `dal`..`al` (dd/mm/yyyy; `kDal`..`kAl` as
// yyyymmdd), then the same rows by hand; prints the times and their ratio. False when the
// rows differ, the run takes 10 s or more, or more than twice its baseline.
bool zezovezBench(const std::filesystem::path& folder, const std::string& dal, const std::string& al,
                  const std::string& kDal, const std::string& kAl);

} // namespace bench

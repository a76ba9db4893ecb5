#pragma once
// PatronRoll in turnover_bench: both modes over the period, each against hand-written
// SQLite giving the same rows in the same run. False when a row differs or a run takes 5 s or more.
#include <filesystem>
#include <string>

namespace patronroll_bench {

// `dal`/`al` as typed (dd/mm/yyyy), `kDal`/`kAl` as archive dates.
bool misura(const std::filesystem::path& folder, const std::string& dal, const std::string& al,
            const std::string& kDal, const std::string& kAl);

} // namespace patronroll_bench

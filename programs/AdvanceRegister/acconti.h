#pragma once
// The register of advance payments of a period of issue dates: each advance with its holder,
// its total, remainder and amount taken back, and the document it is tied to; then the totals.
#include "framework/print/report_file.h"

#include <filesystem>
#include <string>
#include <vector>

namespace advanceregister {

// The report's lines, from the archives of `folder` (empty: the archives folder). The dates
// are dd/mm/yyyy as typed; their archive keys are taken by position, unchecked.
std::vector<std::string> righeAcconti(const std::filesystem::path& folder, const std::string& DataDal,
                                      const std::string& DataAl);

// `StampaAcconti`: reads everything, writes fd<n> and then shows the menu.
void StampaAcconti(const std::filesystem::path& folder, const std::string& DataDal, const std::string& DataAl,
                   const framework::print::PrintMenu& menu);

} // namespace advanceregister

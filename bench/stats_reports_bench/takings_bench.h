#pragma once
// HouseFigures and DeptReceipts over the bench's period against hand-written SQLite giving the
// same day figures, in the same run; the demo's takings columns are added to a folder without
// them. Prints both; false when a figure differs or a report takes 10 s or more.
#include "programs/MakeDemoArchives/demo_hotel.h"

#include <filesystem>
#include <string>

bool benchTakings(const std::filesystem::path& folder, const demo::Options& options, const std::string& dal, const std::string& al,
                  const std::string& kDal, const std::string& kAl);

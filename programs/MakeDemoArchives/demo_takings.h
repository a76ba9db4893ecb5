#pragma once
// The takings columns of HouseFigures and DeptReceipts on the demonstration, and the outside
// takings whose notes name an item code, so both reports fill their columns.
#include "programs/MakeDemoArchives/demo_hotel.h"

#include <filesystem>

namespace demo {

void addTakingsColumns(const std::filesystem::path& folder, const Options& options);

} // namespace demo

#pragma once
// What the demonstration adds for the export to Esa Contabilità.
#include "programs/MakeDemoArchives/demo_hotel.h"

#include <filesystem>

namespace demo {

// LedgerFeedE.txt with the package's codes for the hotel's departments and payment forms, and
// its folder C:\dati\esa on the demonstration's drive C.
void addLedgerFeedE(const std::filesystem::path& folder, const Options& options);

} // namespace demo

#pragma once
// What the demonstration adds for the accounting export, once the hotel's archives are made.
#include "programs/MakeDemoArchives/demo_hotel.h"

#include <filesystem>

namespace demo {

// The export's default destination C:\dati\dati on the demonstration's drive C, so that a
// first run writes its three files there without a settings file.
void addLedgerFeed(const std::filesystem::path& folder, const Options& options);

} // namespace demo

#pragma once
// What the demonstration adds for the bar till, once the hotel's archives are made.
#include "programs/MakeDemoArchives/demo_hotel.h"

#include <filesystem>

namespace demo {

// The folder of the demonstration's own settings (OSTRIVO.ini), which `./suite run` reads
// when it runs a program on the demonstration.
inline constexpr char kCartellaImpostazioni[] = "settings";

// The bar's items under the group BAR, an open outside customer, the bar's department filter
// and happy hour on drive C, and the station's settings: receipts to a file, member cards on.
void addBarCharges(const std::filesystem::path& folder, const Options& options);

} // namespace demo

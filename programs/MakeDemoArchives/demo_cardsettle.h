#pragma once
// The card archive of the demonstration, as the front office fills it from the card takings.
#include "programs/MakeDemoArchives/demo_hotel.h"

#include <filesystem>

namespace demo {

// One Carte_Credito row per document taken by a card of class "CARTA": credited in full some
// days after issue when older than a month, now and then partly credited, open otherwise.
void addCardAmounts(const std::filesystem::path& folder, const Options& options);

} // namespace demo

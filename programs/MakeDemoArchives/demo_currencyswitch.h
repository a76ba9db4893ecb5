#pragma once
// The hotel before the euro, for the currency switch: its money archives copied into a folder
// of their own with every amount in lire, so that the conversion has its work and the euro
// hotel beside it stays as it is.
#include <filesystem>

namespace demo {

// Where `./suite run CurrencySwitch` finds it, inside the demonstration folder.
inline constexpr const char kCartellaLire[] = "CurrencySwitch";

// Makes `folder`/CurrencySwitch from the archives of `folder`.
void makeLireFolder(const std::filesystem::path& folder);

} // namespace demo

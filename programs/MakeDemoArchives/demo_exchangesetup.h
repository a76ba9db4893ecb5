#pragma once
// The call log of the demonstration exchange, for the setup's cleaning.
#include <filesystem>

namespace demo {

// Appends to <folder>/Zidirurovo/ZIDIRUROVO.LOG the sessions and calls of 1 to 3 December 2026.
void writeStoricoTelefonate(const std::filesystem::path& folder);

// The set-up edits the link's own settings: its demonstration runs in the link's folder, so
// <folder>/ExchangeSetup is that folder under the set-up's name.
void shareExchangeFolder(const std::filesystem::path& folder);

} // namespace demo

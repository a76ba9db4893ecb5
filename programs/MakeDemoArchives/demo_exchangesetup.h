#pragma once
// The call log of the demonstration exchange, for the setup's cleaning.
#include <filesystem>

namespace demo {

// Appends to <folder>/Zidirurovo/ZIDIRUROVO.LOG the sessions and calls of 1 to 3 December 2026.
void writeStoricoTelefonate(const std::filesystem::path& folder);

} // namespace demo

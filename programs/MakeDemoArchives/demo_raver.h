#pragma once
// What the daily statistics returns find beside the archives: the front office's hand-over.
#include <filesystem>

namespace demo {

// Raver.pss in `folder`, naming hotel 1 as the front office writes it before starting a return.
void writeRaverHandOff(const std::filesystem::path& folder);

} // namespace demo

#pragma once
// The demonstration of the archive upgrade, in a folder of its own inside the hotel's (an upgrade
// rebuilds the archives of the folder it runs in): a copy of the hotel's archives, a guest card
// of no hotel, and the structure description that gives the guest cards two more fields.
#include <filesystem>

namespace demo {

inline constexpr const char kCartellaAggiornamento[] = "ArchiveUpgrade";

// Makes `folder`/ArchiveUpgrade from the archives of `folder`.
void makeUpgradeFolder(const std::filesystem::path& folder);

} // namespace demo

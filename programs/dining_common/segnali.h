#pragma once
// The front office's check-in and check-out signal files as the restaurant links use them:
// only their names count, and each file is deleted once used.
#include "archives/room_signals.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace dining {

// Every file of `kind` in turn: `usa` with its room, then the file deleted, and the folder
// searched again from the start until none is left. A file that cannot be deleted stops the
// search with its files::Error, so a file that stays is never used twice in one pass. A
// failure of `usa` leaves its file for the next pass. Returns how many were used.
int usaSegnali(archives::room_signals::Kind kind, const std::function<void(const std::string& camera)>& usa,
               const std::filesystem::path& folder = {});

// The first file of `kind`, if any: the links that react to one signal a cycle.
std::optional<archives::room_signals::SignalFile> primoSegnale(archives::room_signals::Kind kind,
                                                                const std::filesystem::path& folder = {});

} // namespace dining

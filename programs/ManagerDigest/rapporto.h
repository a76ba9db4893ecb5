#pragma once
// The manager's and occupancy report of one date for a hotel of a chain: three heading lines
// of the site's ManagerDigest.txt, the occupied rooms, the occupancy, the room revenue and the
// average daily rate.
#include "framework/print/report_file.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace managerdigest {

inline constexpr const char kImpostazioni[] = "ManagerDigest.txt";

// The three heading lines: the file's first three, each missing one (no file, or a shorter
// file) given by its fixed text.
std::array<std::string, 3> intestazione(const std::filesystem::path& folder);

// The report's lines for `DataRif` (dd/mm/yyyy as the desk passed it, read by position).
// Every total is a whole number, rounded half to even each time a value is added.
std::vector<std::string> righeRapporto(const std::filesystem::path& folder, const std::string& DataRif);

// The report routine of the desk: writes the report file in `folder` (empty: the archives
// folder) once every archive has been read, so a missing one leaves the previous report. It
// shows nothing; the desk opens the print menu.
void StampaRapportoDirezione(const std::filesystem::path& folder, const std::string& DataRif);

} // namespace managerdigest

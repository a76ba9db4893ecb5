#pragma once
// One small hotel for the four lists of the day: apartments and rooms with their types,
// guests in house and departed, board lines, the day's statistics, the reservations arriving
// with their bookers' consent notes, the page length and the manager's heading file. Each
// list prints its golden report from it.
#include "testing/archives/archive_folder.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace daylists {

// The day the lists are printed for, and the clerk's today.
inline constexpr const char kGiorno[] = "15/06/2025";

// Fills the archives (and ManagerDigest.txt) of `archives`' folder.
void fillHotel(const testing_support::ArchivesFolder& archives);

// The report file of the workstation in the current folder, line by line.
std::vector<std::string> reportLines();

// Takes `archive` out of the hotel in `folder`, presses "&Stampa" through `press`, and checks
// that the clerk is told why nothing was printed and that the previous report is untouched.
void expectMissingArchiveStopsTheList(const std::filesystem::path& folder, const char* archive,
                                      const std::function<void()>& press);

// A golden report checked in under the source tree (UTF-8), in the report file's bytes.
std::vector<std::string> golden(const std::string& relativePath);

} // namespace daylists

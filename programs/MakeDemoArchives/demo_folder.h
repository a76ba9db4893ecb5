#pragma once
// The demonstration hotel in a folder: the front office's archives, and what the programs find
// beside them: the production departments, the statistics booked by the statistics run
// itself, and the older statistics build's own folder.
#include "programs/MakeDemoArchives/demo_hotel.h"

#include <filesystem>

namespace demo {

// The folder of the demonstration for the older statistics build: a copy of the hotel with
// the two work databases that build adds into, which would stop DayTally1 in the main folder.
inline constexpr const char kCartellaPrecedente[] = "DayTally";

// Writes Reparti_Produzione.mdb, then books the money rows of every day but the last ("today")
// with the statistics run, recording the merged days in the stores. Throws with the run's
// message when it fails.
void bookStatistics(const std::filesystem::path& folder, const Options& options);

// Makes `folder`/DayTally: every archive of `folder` and the older build's work databases.
void makeOlderBuildFolder(const std::filesystem::path& folder);

// The front office's window passwords (CodIns.mdb rows) and two of its window source files.
void makeWindows(const std::filesystem::path& folder);

// The files the programs ship, copied in as an installation puts them.
void copyInstalledFiles(const std::filesystem::path& folder);

// The demonstration's drive roots (SUITE_DRIVE_ROOT when a program runs on the demo), with the
// address and contact files exported for Morvek on drive C.
inline constexpr const char kCartellaDischi[] = "drives";
void makeDriveFiles(const std::filesystem::path& folder);

// GWA_Setup.txt, naming the police guest file.
void writeGuestWireSettings(const std::filesystem::path& folder);

// All of it into `folder`, which holds no archive yet.
Totals makeDemo(const std::filesystem::path& folder, const Options& options);

} // namespace demo

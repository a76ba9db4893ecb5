#pragma once
// The previous system's fixed-width files, for ArchiveMigrate: a small hotel's vfh*.dat files
// in code page 850 with CR LF lines, beside the empty archives a new installation starts from.
#include <cstdint>
#include <filesystem>

namespace demo {

// The demonstration's folder for the conversion, inside the hotel's: its archives are the
// new installation's, which the old files fill.
inline constexpr const char kCartellaConversione[] = "ArchiveMigrate";

// vfhfat01.dat with `count` invoices and receipts of `items` lines each (1 to 45).
void writeOldInvoices(const std::filesystem::path& folder, long count, int items, std::uint64_t seed = 1);
// One vfhproYY.dat for each of `years` years from `firstYear` (1990 to 2009).
void writeOldStatistics(const std::filesystem::path& folder, int firstYear, int years);
// `count` in-house guests in families of three (vfhall01.dat), and charge lines on cards 1 to
// `guests` (vfhadd01.dat).
void writeOldGuests(const std::filesystem::path& folder, long count);
void writeOldCharges(const std::filesystem::path& folder, long count, long guests, std::uint64_t seed = 1);
// Every old file the conversion reads.
void writeOldFiles(const std::filesystem::path& folder);

// `folder`/ArchiveMigrate: the old files and the empty archives their imports append to.
void makeConversionFolder(const std::filesystem::path& folder);

} // namespace demo

#pragma once
// c:\GWSheetFiles.txt (tab-separated, with the sender in front) and c:\GWSheetFiles.csv
// (";"-separated, the guest alone): the guests of hotel 1 who arrived on one day, for a
// spreadsheet to import.
#include "platform/text/dates.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace guestwiresheet {

namespace fs = std::filesystem;

inline constexpr const char kFileTxt[] = "GWSheetFiles.txt";
inline constexpr const char kFileCsv[] = "GWSheetFiles.csv";

// A value between `separatore`s: bare, or quoted the spreadsheet way when it holds the
// separator, a double quote or a line end.
std::string valore(std::string_view v, char separatore);

// Writes both files under the drive-C folder for the cards of `folder` that arrived on
// `Data` (dd/mm/yyyy, taken by place and unchecked), in card order, with `oggi` as the
// sending date. Both files are written aside and put in place at the end: any failure (a
// files::Error for a drive root that refuses them, a db::Error) leaves the earlier ones.
// Returns the cards written.
long PreparaFilePS(const fs::path& folder, const std::string& Data, text::Date oggi = text::Date::now());

} // namespace guestwiresheet

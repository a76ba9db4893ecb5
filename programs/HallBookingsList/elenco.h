#pragma once
// The list of the meeting-room booking periods that start within a span of days, read from
// the planner's HallPlanner.mdb, one line a period with its booking's company, services total
// and note.
#include "platform/text/dates.h"

#include <filesystem>
#include <string>
#include <vector>

namespace hallbookingslist {

// The lines of the report for the periods whose start lies from `dal` at 00:00:00 to `al` at
// 23:59:59 (the texts of the desk's boxes, printed as they stand in the title), with `oggi`
// in the title. A framework::RunError when HallPlanner.mdb is missing from `folder` or cannot
// be read, or when a date is none or the first is after the last.
std::vector<std::string> RigheElenco(const std::filesystem::path& folder, const std::string& dal,
                                     const std::string& al, text::Date oggi);

// The report written anew into `folder`'s report file, the one the print menu reads
// (FD + the workstation number); a failure leaves the previous one as it was.
void ElencoPrenotazioniSale(const std::string& dal, const std::string& al, const std::filesystem::path& folder,
                            text::Date oggi = text::Date::now());

} // namespace hallbookingslist

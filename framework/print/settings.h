#pragma once
// The settings of one print, resolved at each print from the printer tables, the counters,
// `FontStp.txt` and the choices of the window.
#include "framework/print/print_paths.h"

#include <filesystem>
#include <optional>
#include <string>

namespace framework::print {

// What the window lets the clerk choose.
struct PrintChoice {
    std::string destination;  // the Destinazione chosen in Combo1
    bool compressed = true;
    bool landscape = false;
};

struct ResolvedPrint {
    bool windowsPrinter = false;
    PrintJob job;  // orientation and paging still as the defaults: the window sets them
};

// The first line of FontStp.txt in `folder`, blanks trimmed; "Courier New" when the file is
// missing or its first line is empty.
std::string bodyFont(const std::filesystem::path& folder);

// Nothing when the destination has no row (nothing is then printed). `letters` are the
// option letters of hotel 1: K keeps the box codes, U fills pages; `hotel` names the counters row.
std::optional<ResolvedPrint> resolvePrint(const PrintChoice& choice, int hotel, const std::string& letters,
                                          Conversione conversion, const std::filesystem::path& folder);

} // namespace framework::print

#pragma once
// The two print paths of a report: a Windows printer, fed line by line through the printer
// interface, and a port or file, fed bytes as they stand. The print menu, its older forms and
// the editable preview's print differ only in the settings below.
#include "framework/print/conversion.h"
#include "framework/print/report_file.h"
#include "platform/print/printer.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace framework::print {

// Everything one print needs, resolved from the printer tables and the window.
struct PrintJob {
    std::string line;                       // device name, or the port or file written to
    std::string fontName = "Courier New";   // body font
    int pageLength = 60;                    // a: lines after which a page ends; 0 never by count
    int topMargin = 0;                      // M: lines of one blank that open every page
    int physicalLength = 66;                // F: the page that `U` fills to
    std::string controlBytes = std::string(5, '\0');  // written first to a port or file
    double headSize = 0;                    // the opening blank line's size (code 1)
    double bodySize = 0;                    // the body's size (code 1 compressed, 7 normal)
    bool convert = true;                    // no option letter K: every line is converted
    Conversione conversion = Conversione::Riga;
    bool fillPages = false;                 // option letter U

    // Windows printer only.
    std::optional<::print::Orientation> orientation;  // nothing: the print sets none
    bool orientationEachPage = true;        // set again at every page change
    bool portraitAtEnd = false;             // portrait once the job is ended
    bool jobPerPage = true;                 // each page a print job of its own, else one job
    bool emptyPrintsNothing = false;        // an empty report sends no page at all
};

// Prints every line of `lines` on `printer`; print::Error when the printer fails.
void printOnPrinter(::print::Printer& printer, const PrintJob& job, const LineSource& lines);

// Where the port-or-file path writes.
using ByteSink = std::function<void(std::string_view)>;

// The bytes of a print on a port or file: the control bytes, then the pages. `lines` empty
// (no report file) writes the control bytes only.
void printOnPort(const ByteSink& out, const PrintJob& job, const LineSource* lines);

// The same to the destination's line, opened through the raw output layer; a print::Error
// naming the destination when it cannot be opened or written (a file destination then keeps
// its old content).
void printOnPort(const PrintJob& job, const LineSource* lines);

} // namespace framework::print

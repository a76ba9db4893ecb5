#pragma once
// The report engine `StampaReport`: prints one archive table through a layout file as a
// framed table of fixed-width columns, with a page header, paging for the destination,
// totals, look-ups into other archives, and one output: the workstation report file (for the
// preview), a Windows printer, or a port or file.
//
// The whole report is laid out before anything is sent. A layout that cannot print at all
// (no source archive or table, no column), a missing order field, or a query the database
// refuses stops it with a ReportError and nothing is printed. What only spoils a column (a
// malformed line, a look-up archive, table or field that is missing, a field the source lacks)
// prints that column blank and comes back as a warning naming the layout's line.
#include "framework/filtered/layout.h"
#include "framework/input_normaliser.h"
#include "framework/print/report_file.h"

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace print {
class Printers;
}

namespace framework {
class ProgramState;
}

namespace framework::filtered {

// A report that cannot be printed; the text is for the clerk.
class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Today's date as dd/mm/yyyy and the time as hh:nn, for the title line.
struct Clock {
    std::string date, time;
    static Clock now();
};

// Behaviours of older builds of the engine that some programs still carry; the default is the
// current build.
struct EngineOptions {
    // Rows of every hotel that the criteria select, walked in the order field's sort; look-ups
    // take the first row of their key in any hotel.
    bool sortedWalk = false;
    // Currency fields of plain columns shown as stored, not as amounts.
    bool currencyAsStored = false;
    // Plain columns are numbers by their leading number, as look-up columns are, and untrimmed.
    bool plainByLeadingNumber = false;
    // The oldest build: no euro factor or euro columns, plain frames, body font "Courier", no top
    // margin and no hotel line, every destination of the table a Windows printer, a page ended
    // when the count exceeds its length, U not read, every date rearranged, whole totals of each
    // cell's leading number, and the table closed before the totals line as well as after it.
    bool oldestBuild = false;
    // Euro columns divide the field by the euro factor, shown "###0.00".
    bool euroDivided = false;
    // Totals as the plain regional text of the number (decimal comma, no grouping), right-aligned.
    bool plainTotals = false;
    // No blank lines before the page header on a printer.
    bool noTopMargin = false;

    // The first four, as the allotment program has them.
    static EngineOptions oldest() { return {true, true, true, true}; }
    // The contracts program's build.
    static EngineOptions zaruzodor() {
        EngineOptions o;
        o.plainByLeadingNumber = o.euroDivided = o.plainTotals = o.noTopMargin = true;
        return o;
    }
};

struct ReportContext {
    std::filesystem::path folder;      // the archives folder (empty: the current one)
    int hotel = 1;                     // NumeroHotel
    std::string optionLetters;         // K box frames, U pages filled with empty lines
    ::print::Printers* printers = nullptr;  // nullptr: the program's printers
    std::function<Clock()> clock = Clock::now;
    SistemaForm sistema;               // the program's form of Sistema (amounts, mode 2)

    // Options of the older builds of the engine that some programs carry.
    // The preview file "FD" + the number of `PCLocal`, or (Text) "fd" + `PCLocal` as it stands.
    print::ReportName previewName = print::ReportName::Number;
    EngineOptions engine;

    static ReportContext of(const ProgramState& state, const std::filesystem::path& folder = {});
};

// The laid-out report: the five lines of every page header, the table lines, and the end.
struct ReportText {
    std::vector<std::string> header;  // hotel line, title line, top frame, title row, separator
    std::vector<std::string> rows;
    std::string separator, totals, bottom;
    std::vector<std::string> warnings;  // for the clerk, after printing
};

// Reads the layout and the rows and lays the report out; ReportError when it cannot be.
// `Filtro` is a condition in the dialect (built by the filtered print, values quoted) or
// empty; `Ordine` a field of the table or empty.
ReportText layOutReport(const std::string& Layout, const std::string& Filtro, const std::string& Ordine,
                        const ReportContext& ctx);

// StampaReport: lays the report out and sends it to the destination (a name of Stampanti; one
// that is in no row, such as "---", writes the workstation report file). Gives the warnings of
// the report that was sent.
std::vector<std::string> StampaReport(const std::string& Layout, const std::string& Destinazione,
                                      const std::string& Filtro, const std::string& Ordine, bool Compresso,
                                      const ReportContext& ctx);

} // namespace framework::filtered

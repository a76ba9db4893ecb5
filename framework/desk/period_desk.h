#pragma once
// The print button of the report desks: the period's check, the run that writes the report
// file, and the print menu only after a good run.
#include "framework/desk/desk.h"
#include "framework/period.h"
#include "framework/print/report_file.h"
#include "framework/program_state.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace framework::desk {

// What a failed run tells the clerk, under the desk's caption: "Stampa non eseguita:" and
// the cause.
void showRunFailure(std::string_view caption, const std::exception& cause);

// Runs `write`, which writes the report file (through a print::ReportWriter, so the new
// report replaces the old only once it is whole), under the hourglass. A failure shows its
// cause and no menu, and the previous report stays as it was; a good run shows `menu`.
// True when the run went through.
bool runReport(std::string_view caption, const std::function<void()>& write, const print::PrintMenu& menu);

// The routine of a period report, given the two dates as the boxes hold them.
using PeriodReport = std::function<void(const std::string& first, const std::string& last)>;

enum class PrintOutcome {
    Refused,  // the period was refused: the focus is in the box at fault
    Failed,   // the run failed and said why
    Printed,  // the report was written and the menu shown
};

// "&Stampa" of a desk with the date pair: the period is checked as the boxes stand
// (checkPeriod); a refused one shows why, puts the focus in the box at fault and writes
// nothing. Otherwise runReport with the two texts.
PrintOutcome printPeriod(Desk& desk, ProgramState& state, PeriodOrder order, const PeriodReport& report,
                 const print::PrintMenu& menu);

// The period of a desk's own two date boxes, checked as they stand (checkPeriod): a refused
// one shows why under `caption`, puts the focus in the box at fault and gives false.
bool periodAccepted(ui::TextBox& first, ui::TextBox& last, ProgramState& state, PeriodOrder order,
                    std::string_view caption);

} // namespace framework::desk

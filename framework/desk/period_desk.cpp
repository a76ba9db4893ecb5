/*
 * Takes a print click from the two date boxes to the print menu. The period is checked first, then
 * the two texts go to the report routine under the hourglass, and the menu opens only once that
 * routine has returned normally. A refusal or a failure is told in a message and ends the chain
 * there.
 */
#include "framework/desk/period_desk.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

#include <optional>

namespace framework::desk {

void showRunFailure(std::string_view caption, const std::exception& cause) {
    ui::dialogs().message(std::string("Stampa non eseguita:\r\n") + cause.what(), std::string(caption), ui::Icon::Critical);
}

bool runReport(std::string_view caption, const std::function<void()>& write, const print::PrintMenu& menu) {
    {
        // The hourglass ends before a message or the menu opens.
        std::optional<ui::Hourglass> wait(std::in_place);
        try {
            write();
        } catch (const std::exception& e) {
            // `wait` is still in scope here, so it has to be ended by hand; after a good run the
            // end of the block does it.
            wait.reset();
            showRunFailure(caption, e);
            return false;
        }
    }
    // Outside the try block, so an exception from the menu is not told as a failed print.
    if (menu) menu();
    return true;
}

PrintOutcome printPeriod(Desk& desk, ProgramState& state, PeriodOrder order, const PeriodReport& report,
                 const print::PrintMenu& menu) {
    if (!periodAccepted(desk.Text1(0), desk.Text1(1), state, order, desk.deskLayout().caption))
        return PrintOutcome::Refused;
    const std::string first = desk.Text1(0).value(), last = desk.Text1(1).value();
    return runReport(desk.deskLayout().caption, [&] { report(first, last); }, menu) ? PrintOutcome::Printed
                                                                                      : PrintOutcome::Failed;
}

bool periodAccepted(ui::TextBox& first, ui::TextBox& last, ProgramState& state, PeriodOrder order,
                    std::string_view caption) {
    if (std::optional<PeriodFault> fault = checkPeriod(first.value(), last.value(), state, order)) {
        ui::dialogs().message(fault->message, std::string(caption), ui::Icon::Warning);
        (fault->box == 0 ? first : last).setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

} // namespace framework::desk

/*
 * Checks date boxes through the program state and answers a bad date with the shared date message
 * and the focus back in the box. One function tests several boxes without changing them, the other
 * rewrites a single box.
 */
#include "framework/desk/print_dates.h"

#include "framework/desk/date_box.h"
#include "platform/ui/dialogs.h"

namespace framework::desk {

bool datesHoldDays(ProgramState& state, std::initializer_list<ui::TextBox*> boxes) {
    for (ui::TextBox* box : boxes) {
        std::string copy = box->value();
        if (state.ControllaData(copy) == 1) continue;
        ui::dialogs().message(kDateMessageText, kDateMessageTitle, ui::Icon::Warning);
        box->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

bool enterDateWithMessage(ProgramState& state, ui::TextBox& box) {
    const EnterOutcome o =
        enterDate(box.value(), DateRules{.normaliseFirst = true, .onBad = OnBadDate::Clear}, state, text::Date::now());
    // Written before the validity test, and from `expanded`, because `text` comes back empty for a
    // refused date under `Clear`.
    box.setValue(o.expanded);
    if (o.valid) return true;
    ui::dialogs().message(kDateMessageText, kDateMessageTitle, ui::Icon::Warning);
    box.setFocus(Qt::OtherFocusReason);
    return false;
}

} // namespace framework::desk

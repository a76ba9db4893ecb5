/*
 * Works out what a typed date becomes on Enter and returns it as texts and flags, leaving the
 * messages and the focus to the window.
 */
#include "framework/desk/date_box.h"

#include "framework/date_helpers.h"

namespace framework::desk {

std::string dateText(text::Date d) { return text::toDdmmyyyy(d); }

EnterOutcome enterDate(std::string_view typed, const DateRules& rules, framework::ProgramState& state,
                       text::Date today) {
    std::string field(typed);
    if (rules.normaliseFirst) field = state.Sistema(field, 0);
    // Writes the expanded date back into `field`, which is then returned as `expanded` even when
    // today's date or nothing replaces it.
    framework::SistemaData(field, framework::TwoDigitYear::Window, today);
    std::string copy = field;
    if (state.ControllaData(copy) == 1) return {field, field, true, false};
    switch (rules.onBad) {
    case OnBadDate::Today: return {dateText(today), field, false, false};
    case OnBadDate::MessageThenToday: return {dateText(today), field, false, true};
    case OnBadDate::Clear: break;
    }
    return {"", field, false, false};
}

} // namespace framework::desk

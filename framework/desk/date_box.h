#pragma once
// The date box of the one-date desks: what Enter makes of a typed date, as a value, so the
// rule can be tested and shared without a window.
#include "framework/program_state.h"
#include "platform/text/dates.h"

#include <string>
#include <string_view>

namespace framework::desk {

// What the box does when it gets the focus.
enum class OnFocus {
    Caret,      // the platform's caret placement
    SelectAll,  // the whole text selected
    Today,      // today's date replaces the text, each time
    TodaySelected,  // as Today, then the whole text selected
};

// What Enter does with a date the check refuses.
enum class OnBadDate {
    Today,             // today's date, silently
    MessageThenToday,  // the date message, then today's date
    Clear,             // the field emptied
};

struct DateRules {
    bool normaliseFirst = false;  // Sistema mode 0 before the expansion
    OnBadDate onBad = OnBadDate::Today;
};

struct EnterOutcome {
    std::string text;      // what the field shows afterwards
    std::string expanded;  // the typed text as expanded, before any replacement
    bool valid = false;    // true: the focus moves on; false: it stays in the field
    bool message = false;  // true: the date message is to be shown
};

// dd/mm/yyyy, day and month with two digits, the year with four.
std::string dateText(text::Date d);

// Enter in the date box: expand the typed text, check a copy of it (the trimmed copy never
// reaches the field), and say what the field holds and where the focus goes.
EnterOutcome enterDate(std::string_view typed, const DateRules& rules, framework::ProgramState& state,
                       text::Date today);

// The date message of the desks that show one.
inline constexpr const char kDateMessageTitle[] = "Data errata!";
inline constexpr const char kDateMessageText[] = "La data deve essere inserita \r\nnel formato gg/mm/aaaa";

} // namespace framework::desk

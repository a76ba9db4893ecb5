#pragma once
// `DateDalAl`: Enter in the date pair of a desk form, "Dalla data" Text1(0) and "Alla data"
// Text1(1). The text is normalised and expanded, then checked; the focus moves on, back, or
// stays by the form the program carries. No message is ever shown.
#include "framework/program_state.h"
#include "platform/text/dates.h"

#include <optional>
#include <string>

class QWidget;

namespace ui {
class TextBox;
}

namespace framework {

enum class DatePairForm {
    Base,                   // invalid empties the box; box 1 valid: in order -> button, else box 0
    RecheckClear,           // box 1 valid: box 0 checked again; invalid empties and focuses it
    RecheckKeep,            // box 1 valid: box 0 invalid or out of order focuses box 0, kept
    RecheckClearOnFailure,  // box 1 valid: box 0 invalid or out of order is emptied, focus stays
    NoEmptying,             // an invalid date stays as typed and keeps the focus
};

enum class DateFocus { Stay, First, Second, Button };

struct DatePair {
    std::string first, second;  // the texts of the two boxes
    DateFocus focus = DateFocus::Stay;
};

// Enter in box `box` (0 or 1; any other box is only normalised and expanded, in `first`).
// `today` none: the clock's, for the century of a two-digit year.
DatePair DateDalAl(int box, DatePair texts, ProgramState& state, DatePairForm form = DatePairForm::Base,
                   std::optional<text::Date> today = {});

// Puts the texts of `r` back into the boxes and moves the focus as it says; `afterPair` is
// where a complete pair sends it.
void applyDatePair(const DatePair& r, ui::TextBox& first, ui::TextBox& second, QWidget& afterPair);

// Wires Enter of the two boxes to DateDalAl, moving the focus to `button` (the desk's first
// command button) when the pair is complete.
void installDateDalAl(ui::TextBox& first, ui::TextBox& second, QWidget& button, ProgramState& state,
                      DatePairForm form = DatePairForm::Base);

} // namespace framework

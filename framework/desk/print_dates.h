#pragma once
// The dates a desk's print button checks again before it runs its report: the boxes are
// checked on Enter, but a clerk may press the button with a box never confirmed.
#include "framework/program_state.h"
#include "platform/ui/form.h"

#include <initializer_list>

namespace framework::desk {

// True when every box holds a valid dd/mm/yyyy date (checked on a copy, so the boxes keep
// their texts). Otherwise the first box that does not gets the date message and the focus.
bool datesHoldDays(ProgramState& state, std::initializer_list<ui::TextBox*> boxes);

// Enter in a date box of the desks that check each date as it is confirmed: the text is
// normalised and expanded and written back; true when it is a valid date, else the date
// message is shown and the box keeps the focus with what the clerk typed, expanded.
bool enterDateWithMessage(ProgramState& state, ui::TextBox& box);

} // namespace framework::desk

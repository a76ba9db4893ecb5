/*
 * Decides what Enter does in a pair of date boxes and carries it out on the widgets. DateDalAl
 * works on plain texts and returns the new ones with the focus to set, applyDatePair puts that
 * result into the boxes, and installDateDalAl joins the two steps as the Enter hook of each box.
 */
#include "framework/date_pair.h"

#include "platform/ui/form.h"

namespace framework {
namespace {

bool valid(const std::string& text, ProgramState& state) {
    std::string copy = text;  // the check's own trimming is not written back to the box
    return state.ControllaData(copy) == 1;
}

bool inOrder(const std::string& first, const std::string& second) {
    // ControllaDate cuts its arguments to ten characters and writes them back, so it gets copies.
    std::string a = first, b = second;
    return ControllaDate(a, b) == 1;
}

} // namespace

DatePair DateDalAl(int box, DatePair t, ProgramState& state, DatePairForm form, std::optional<text::Date> today) {
    t.focus = DateFocus::Stay;
    std::string& own = box == 1 ? t.second : t.first;
    own = SistemaData(state.Sistema(std::string_view(own), 0), TwoDigitYear::Window, today);
    if (box != 0 && box != 1) return t;
    const bool keepInvalid = form == DatePairForm::NoEmptying;
    // The focus is still Stay from the first line, so a refused date keeps the clerk in the box.
    if (!valid(own, state)) {
        if (!keepInvalid) own.clear();
        return t;
    }
    if (box == 0) {
        t.focus = DateFocus::Second;
        return t;
    }
    // The second date is known to be valid here. Base and NoEmptying look only at the order, so an
    // empty first box, read as year 0, counts as earlier and leads to the button.
    const bool firstValid = valid(t.first, state);
    const bool ordered = inOrder(t.first, t.second);
    switch (form) {
    case DatePairForm::Base:
    case DatePairForm::NoEmptying:
        t.focus = ordered ? DateFocus::Button : DateFocus::First;
        break;
    case DatePairForm::RecheckClear:
        if (!firstValid) t.first.clear();
        t.focus = firstValid && ordered ? DateFocus::Button : DateFocus::First;
        break;
    case DatePairForm::RecheckKeep:
        t.focus = firstValid && ordered ? DateFocus::Button : DateFocus::First;
        break;
    case DatePairForm::RecheckClearOnFailure:
        if (firstValid && ordered) t.focus = DateFocus::Button;
        else t.first.clear();
        break;
    }
    return t;
}

void applyDatePair(const DatePair& r, ui::TextBox& first, ui::TextBox& second, QWidget& afterPair) {
    first.setValue(r.first);
    second.setValue(r.second);
    switch (r.focus) {
    case DateFocus::First: first.setFocus(Qt::OtherFocusReason); break;
    case DateFocus::Second: second.setFocus(Qt::OtherFocusReason); break;
    case DateFocus::Button: afterPair.setFocus(Qt::OtherFocusReason); break;
    case DateFocus::Stay: break;
    }
}

void installDateDalAl(ui::TextBox& first, ui::TextBox& second, QWidget& button, ProgramState& state,
                      DatePairForm form) {
    // The hooks keep references, so the boxes, the button and the state must live as long as Enter
    // can reach either box.
    auto hook = [&first, &second, &button, &state, form](int box) {
        return [&first, &second, &button, &state, form, box](ui::TextBox&) {
            applyDatePair(DateDalAl(box, {first.value(), second.value()}, state, form), first, second, button);
            return false;  // the focus is set here, never by Tab
        };
    };
    first.setOnEnter(hook(0));
    second.setOnEnter(hook(1));
}

} // namespace framework

/*
 * Asks for a period and runs a register's routine on it. The button handler is put into the layout
 * before the base desk is built from it; the first button then leads to stampa, which passes both
 * dates to the routine through printPeriod.
 */
#include "programs/till_common/registro_desk.h"

#include "framework/desk/period_desk.h"

namespace till {

namespace {
framework::desk::DeskLayout withButtons(framework::desk::DeskLayout layout, RegistroDesk* self) {
    // The desk is still under construction here, so the pointer may only be stored; it is used
    // when a button is pressed.
    layout.onButton = [self](int index) {
        if (index == 0) self->stampa();
    };
    return layout;
}
} // namespace

framework::desk::DeskLayout disegnoRegistro(std::string formName, std::string caption, std::string dal, std::string al,
                                            std::string buttonArray) {
    framework::desk::DeskLayout s;
    s.formName = std::move(formName);
    s.caption = std::move(caption);
    s.size = {3456, 2028};
    s.datePair = framework::desk::DatePairLayout{std::move(dal), std::move(al), framework::DatePairForm::Base, "white"};
    s.buttonArray = std::move(buttonArray);
    s.buttonSize = {1455, 495};
    return s;
}

RegistroDesk::RegistroDesk(framework::desk::DeskLayout layout, framework::ProgramState& state,
                           framework::print::PrintMenu menu, Routine routine)
    : Desk(withButtons(std::move(layout), this), state), state_(state), menu_(std::move(menu)),
      routine_(std::move(routine)) {
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    Text1(0).setFocus(Qt::OtherFocusReason);
}

// The routine gets an empty menu because printPeriod receives the real one; giving it to both
// could show it twice.
void RegistroDesk::stampa() {
    // The routine writes the register; the menu comes once it has gone through.
    const auto outcome = framework::desk::printPeriod(
        *this, state_, framework::PeriodOrder::Any,
        [this](const std::string& dal, const std::string& al) { routine_(dal, al, {}); }, menu_);
    if (outcome != framework::desk::PrintOutcome::Refused) Text1(0).setFocus(Qt::OtherFocusReason);
}

} // namespace till

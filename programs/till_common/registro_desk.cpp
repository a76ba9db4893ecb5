#include "programs/till_common/registro_desk.h"

#include "platform/ui/dialogs.h"

#include <exception>
#include <optional>

namespace till {

namespace {
framework::desk::DeskLayout withButtons(framework::desk::DeskLayout layout, RegistroDesk* self) {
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

void RegistroDesk::stampa() {
    const std::string& caption = deskLayout().caption;
    // The boxes are checked only on Enter, so a date may still be empty or wrong here; the
    // checks work on copies, as the date helpers write back what they trim.
    for (int i = 0; i < 2; ++i) {
        std::string data = Text1(i).value();
        if (state_.ControllaData(data) != 1) {
            ui::dialogs().message(std::string(i == 0 ? "Dalla data" : "Alla data") +
                                      " non valida: scrivere la data come gg/mm/aaaa.",
                                  caption, ui::Icon::Warning);
            Text1(i).setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    try {
        // The hourglass ends where the menu opens.
        std::optional<ui::Hourglass> wait(std::in_place);
        routine_(Text1(0).value(), Text1(1).value(), [&] {
            wait.reset();
            if (menu_) menu_();
        });
    } catch (const std::exception& e) {
        ui::dialogs().message(std::string("Stampa non eseguita:\r\n") + e.what(), caption, ui::Icon::Critical);
    }
    Text1(0).setFocus(Qt::OtherFocusReason);
}

} // namespace till

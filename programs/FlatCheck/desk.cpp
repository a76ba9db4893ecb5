/*
 * Sets up the window of the apartment check and its input rules. fckLayout describes the frame and
 * ties the print button to the report routine, the constructor places four labelled fields in the
 * frame, and enterPressed tidies a field, checks it and moves the focus. The rules run on Enter
 * and not again on printing.
 */
#include "programs/FlatCheck/desk.h"

#include "programs/FlatCheck/controllo.h"

#include "framework/date_helpers.h"
#include "platform/ui/text.h"

#include <optional>

namespace flatcheck {

namespace {

namespace desk = framework::desk;

struct Campo { const char* label; int length; };
// The position here is the field index used by enterPressed and by the print button, so the order
// must not change alone. Ten characters fit dd/mm/yyyy.
const Campo kCampi[] = {{"Dalla data .....:", 10}, {"Alla data ........:", 10}, {"Dall'Appart. ..:", 6},
                        {"All'Appart. .....:", 6}};

// self is still under construction when this runs, so it may be stored in the callback but not
// used here; the fields exist by the time a button can be clicked.
desk::DeskLayout fckLayout(FCkDeskTop* self, framework::print::PrintMenu menu, std::function<text::Date()> now) {
    desk::DeskLayout s;
    s.formName = "FCkDeskTop";
    s.caption = "Controllo Camere";
    s.size = {3960, 3120};
    s.frameCaption = "Selezione Dati ";
    s.dateField = false;
    s.buttonPlace = desk::ButtonPlace::Below;
    s.buttonSize = {1455, 495};
    s.exitBold = true;
    s.today = now;
    s.onButton = [self, menu = std::move(menu), now](int index) {
        if (index != 0) return;
        // The fields as they stand: no further check. The hourglass ends where the menu opens.
        std::optional<ui::Hourglass> wait(std::in_place);
        // The empty path selects the archives folder. If the report throws, the optional's
        // destructor takes the hourglass away as well.
        StampaControlloAppartamenti({}, self->Text1(0).value(), self->Text1(1).value(), self->Text1(2).value(),
                                    self->Text1(3).value(), now ? now() : text::Date::now(), [&] {
                                        wait.reset();
                                        if (menu) menu();
                                    });
    };
    return s;
}

} // namespace

FCkDeskTop::FCkDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu,
                       std::function<text::Date()> now)
    : Desk(fckLayout(this, std::move(menu), now), state), state_(state) {
    for (int i = 0; i < 4; ++i) {
        // The frame is the Qt parent and deletes labels and fields; the arrays serve to reach them
        // by index.
        auto* label = new QLabel(&SSFrame1());
        label->setObjectName("Label1(" + QString::number(i) + ")");
        ui::setText(*label, kCampi[i].label);
        auto* field = new ui::TextBox(&SSFrame1());
        field->setObjectName("Text1(" + QString::number(i) + ")");
        field->setMaxChars(kCampi[i].length);
        field->setOnEnter([this, i](ui::TextBox&) {
            enterPressed(i);
            return false;
        });
        frameLayout().addWidget(label, i, 0);
        frameLayout().addWidget(field, i, 1);
        labels_.add(i, label);
        fields_.add(i, field);
    }
    // The clerk starts in the first day and tabs through the fields to the buttons.
    for (int i = 0; i < 3; ++i) setTabOrder(&Text1(i), &Text1(i + 1));
    setTabOrder(&Text1(3), &T(0));
    setTabOrder(&T(0), &T(1));
    Text1(0).setFocus(Qt::OtherFocusReason);
    fitSize();
}

void FCkDeskTop::enterPressed(int index) {
    ui::TextBox& field = Text1(index);
    std::string t = state_.Sistema(field.value(), 0);
    // Just the two dates are expanded, for example 010625 to 01/06/2025; an apartment number must
    // stay as typed.
    if (index <= 1) framework::SistemaData(t);
    field.setValue(t);
    auto valid = [this](int i) {
        // The check gets a copy, so the field's text stays untouched.
        std::string copy = Text1(i).value();
        return state_.ControllaData(copy) == 1;
    };
    auto clearAndStay = [](ui::TextBox& f) {
        f.clear();
        f.setFocus(Qt::OtherFocusReason);
    };
    switch (index) {
    case 0:
        if (valid(0)) Text1(1).setFocus(Qt::OtherFocusReason);
        else clearAndStay(field);
        break;
    case 1: {
        if (!valid(1)) {
            clearAndStay(field);
            break;
        }
        // The first day is checked again because it may have been left without Enter. The last day
        // comes first, so a bad one is cleared before the other is looked at.
        if (!valid(0)) {
            clearAndStay(Text1(0));
            break;
        }
        std::string from = Text1(0).value(), to = Text1(1).value();
        // Out of order: back to the first day, both dates left for the clerk to mend.
        (framework::ControllaDate(from, to) == 1 ? Text1(2) : Text1(0)).setFocus(Qt::OtherFocusReason);
        break;
    }
    // The first apartment is taken as it is; the order of the two is judged on the last one.
    case 2: Text1(3).setFocus(Qt::OtherFocusReason); break;
    case 3:
        // Character by character, as the apartment numbers are compared everywhere here.
        if (Text1(3).value() < Text1(2).value()) clearAndStay(field);
        else T(0).setFocus(Qt::OtherFocusReason);
        break;
    default: break;
    }
}

} // namespace flatcheck

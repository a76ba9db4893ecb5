/*
 * Builds the selection window of the charges journal and turns a press on its first button into a
 * printed journal. One table drives the constructor, which creates the text boxes and lays them
 * out in a grid. The field numbers tie that table, the Enter rules and the selection together, so
 * renumbering a field means changing all three. Enter normalises or checks a field and moves the
 * focus, while printing takes the fields as they stand and shows what CreaGiornale throws as a
 * message.
 */
#include "programs/ChargeJournal/desk.h"

#include "framework/date_helpers.h"
#include "platform/shell/shell.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QGridLayout>

#include <exception>
#include <optional>

namespace chargejournal {

namespace {

namespace desk = framework::desk;

constexpr const char kCaption[] = "Stampa Giornale Addebiti";
constexpr int kPartenza = 8;

// The index of a row in kCampi is the field number. Column 0 or 1 means the left or right half of
// the window, not a column of the grid.
struct Campo {
    const char* label;  // nullptr: none of its own
    int length;
    int row, column;
};
const Campo kCampi[] = {
    {"Dalla Cam.:", 6, 0, 0},         {nullptr, 6, 0, 1},
    {"dal :", 10, 1, 0},              {"Al ......:", 10, 1, 1},
    {"Dal Conto ...:", 2, 2, 0},      {"Al Conto .........:", 2, 2, 1},
    {"Dal Codice :", 4, 3, 0},        {"Al Codice ......:", 4, 3, 1},
    {nullptr, 10, 4, 1},
};

// Besides describing the window this changes the shared state, so the normaliser's settings are in
// force before the base class is built. At that point self is not yet constructed: it may be
// stored but not used.
desk::DeskLayout layoutOf(framework::ProgramState& state, CJDeskTop* self) {
    // The journal's own normaliser: text kept untrimmed, numbers of digits, "," and "-".
    state.forms.sistema = framework::SistemaForm{.trim = false, .mode1KeepsPoint = false};
    desk::DeskLayout s;
    s.formName = "CJDeskTop";
    s.caption = kCaption;
    s.size = {5760, 3300};
    s.place = desk::Twips{1440, 1200};  // where it was drawn: the desk is not centred
    s.frame = ui::Form::Frame::FixedNoClose;
    s.frameCaption = "Selezione ";
    s.dateField = false;
    s.buttonArray = "Tasto";
    s.buttonPlace = desk::ButtonPlace::Below;
    s.buttonSize = {1455, 495};
    s.exitBold = true;
    s.exitRemovesWaitcg = true;
    s.onButton = [self](int index) {
        // Stampa reads the fields through self, so a press must not arrive before the constructor
        // has ended.
        if (index == 0) self->Stampa();
    };
    return s;
}

} // namespace

CJDeskTop::CJDeskTop(framework::ProgramState& state, const std::filesystem::path& folder)
    : Desk(layoutOf(state, this), state), state_(state), folder_(folder) {
    QWidget* frame = &SSFrame1();
    QGridLayout& grid = frameLayout();
    grid.setColumnMinimumWidth(2, Form::twips(240));
    for (int i = 0; i <= kPartenza; ++i) {
        const Campo& c = kCampi[i];
        auto* field = new ui::TextBox(frame);
        field->setObjectName(QString("Text1(%1)").arg(i));
        field->setMaxChars(c.length);
        // Leaves room for three digits more than the field accepts: a length of 6 gives the width
        // of nine zeros.
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(QString(c.length + 3, '0')));
        field->setOnEnter([this, i](ui::TextBox&) {
            enterPressed(i);
            return false;
        });
        fields_.add(i, field);
        // Each half takes two grid columns, label then box: 0 and 1 on the left, 3 and 4 on the
        // right, with column 2 as the gap between them.
        const int column = c.column == 0 ? 0 : 3;
        if (c.label) {
            auto* label = new QLabel(frame);
            label->setObjectName(QString("Label1(%1)").arg(i));
            ui::setText(*label, c.label);
            labels_.add(i, label);
            grid.addWidget(label, c.row, column);
        }
        grid.addWidget(field, c.row, column + 1, Qt::AlignLeft);
    }
    chk_ = new QCheckBox(frame);
    chk_->setObjectName("Chk");
    ui::setText(*chk_, " Per data di partenza ..........:");
    chk_->setChecked(false);
    // Spans columns 0 to 2 and so captions the departure date, which has no label and sits in
    // column 4 of the same row.
    grid.addWidget(chk_, 4, 0, 1, 3);

    // The clerk starts at the first room and tabs through the fields in the order Enter takes.
    for (int i = 0; i < 7; ++i) setTabOrder(&Text1(i), &Text1(i + 1));
    // Tab visits the check box and the departure date before the first button, whereas Enter in
    // field 7 goes straight to that button.
    setTabOrder(&Text1(7), chk_);
    setTabOrder(chk_, &Text1(kPartenza));
    setTabOrder(&Text1(kPartenza), &Tasto(0));
    setTabOrder(&Tasto(0), &Tasto(1));
    Text1(0).setFocus(Qt::OtherFocusReason);
    fitSize();
}

Selezione CJDeskTop::selezione() const {
    auto v = [this](int i) { return fields_(i).value(); };
    // Filled by position, so this order must follow the members of Selezione; two texts swapped
    // here would still compile.
    return {v(0), v(1), v(2), v(3), v(4), v(5), v(6), v(7), chk_->isChecked(), v(kPartenza)};
}

void CJDeskTop::enterPressed(int index) {
    ui::TextBox& field = Text1(index);
    auto focus = [](QWidget& w) { w.setFocus(Qt::OtherFocusReason); };
    auto clearAndStay = [&](ui::TextBox& f) {
        f.clear();
        focus(f);
    };
    // A date field: its number form expanded to dd/mm/yyyy; false when no real date.
    auto date = [this](ui::TextBox& f) {
        std::string t = state_.Sistema(f.value(), 1);
        framework::SistemaData(t);
        f.setValue(t);
        return state_.ControllaData(t) == 1;
    };
    // A real date moves on to `next`; any other text is cleared for the clerk to type again.
    auto dateThen = [&](QWidget& next) {
        if (date(field)) focus(next);
        else clearAndStay(field);
    };
    auto text = [this](ui::TextBox& f) { f.setValue(state_.Sistema(f.value(), 0)); };
    auto notAbove = [this](int first, int last) {
        return text::Val(Text1(first).value()) <= text::Val(Text1(last).value());
    };
    switch (index) {
    case 0:
    case 4:
    case 6:
        // The first of a pair: on to the last; a code is taken as typed.
        if (index != 6) text(field);
        focus(Text1(index + 1));
        break;
    case 1:
        text(field);
        // Rooms are compared as texts, as the selection compares them.
        focus(Text1(1).value() < Text1(0).value() ? Text1(0) : Text1(2));
        break;
    case 2: dateThen(Text1(3)); break;
    case 3: {
        if (!date(field)) {
            clearAndStay(field);
            break;
        }
        std::string from = Text1(2).value(), to = Text1(3).value();
        // The first date may never have been through Enter, so it is checked again here. With
        // 99/99/2009 in field 2 that field is cleared and gets the focus, while the last date
        // keeps its text.
        if (state_.ControllaData(from) != 1) {
            clearAndStay(Text1(2));
            break;
        }
        from = Text1(2).value();
        focus(framework::ControllaDate(from, to) == 1 ? Text1(4) : Text1(2));
        break;
    }
    case 5:
        text(field);
        focus(notAbove(4, 5) ? Text1(6) : Text1(4));
        break;
    // Compared by number value, so 20 to 100 passes although "100" sorts before "20" as text. The
    // cast gives both branches one type, as a button and a text box share only a base class.
    case 7: focus(notAbove(6, 7) ? static_cast<QWidget&>(Tasto(0)) : Text1(6)); break;
    case kPartenza: dateThen(Tasto(0)); break;
    default: break;
    }
}

void CJDeskTop::Stampa() {
    // Held in an optional so that each handler can end the hourglass before its message box waits
    // for the clerk.
    std::optional<ui::Hourglass> wait(std::in_place);
    try {
        CreaGiornale(folder_, selezione());
    } catch (const shell::Error& e) {
        wait.reset();
        ui::dialogs().message(std::string("Il giornale è pronto in ") + kGiornale +
                                  ", ma il programma di stampa non si avvia:\r\n" + e.what(),
                              kCaption, ui::Icon::Critical);
    } catch (const std::exception& e) {
        wait.reset();
        ui::dialogs().message(std::string("Giornale non preparato:\r\n") + e.what(), kCaption, ui::Icon::Critical);
    }
}

} // namespace chargejournal

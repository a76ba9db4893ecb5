/*
 * Builds a small print window from a set of options: a pair of date fields, buttons beside them
 * and, when asked for, two restaurant item fields, a progress line or a menu entry. The layout
 * goes to the base desk first, and the constructor then adds the optional rows to the same frame.
 * Enter in a field is handled by invio(), which tidies the value and moves the focus. The first
 * button hands the window to the caller's print function, which can show its progress through
 * mostra().
 */
#include "programs/boardsummary_common/banco.h"

#include "framework/date_pair.h"
#include "platform/files/files.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"
#include "platform/text/vb.h"
#include "platform/ui/text.h"

namespace boardsummary {

namespace {

// Runs before the window itself is constructed, so self may be stored here but not used.
framework::desk::DeskLayout disegno(const OpzioniBanco& o, Banco* self) {
    using namespace framework::desk;
    DeskLayout l;
    l.formName = o.formName;
    l.caption = o.caption;
    // The taller size makes room for the rows the constructor adds under the dates.
    l.size = {4620, o.vociRistorante || o.progresso ? 2700 : 1785};
    l.frame = ui::Form::Frame::FixedDialog;
    l.datePair = DatePairLayout{o.primaData, o.ultimaData, framework::DatePairForm::Base, "white"};
    l.buttonArray = o.tasti;
    l.buttonPlace = ButtonPlace::Beside;
    l.buttonSize = {1215, 495};
    // The print function is copied into the handler, because the options passed here are moved
    // away before a button can be pressed.
    l.onButton = [self, stampa = o.stampa](int index) {
        if (index == 0 && stampa) stampa(*self);
    };
    return l;
}

} // namespace

// The base is built before the members, so the layout reads opzioni before it is moved into
// opzioni_. An empty folder stands for the usual archives folder.
Banco::Banco(OpzioniBanco opzioni, framework::ProgramState& state, framework::print::PrintMenu menu,
             const std::filesystem::path& folder)
    : Desk(disegno(opzioni, this), state), opzioni_(std::move(opzioni)), state_(state), menu_(std::move(menu)),
      folder_(folder.empty() ? files::archivesFolder() : folder) {
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    // The added fields go on with Text1(2) and Text1(3), so one numbering covers both groups.
    for (int i = 0; i < 2; ++i) Desk::Text1(i).setObjectName(QString("Text1(%1)").arg(i));
    QGridLayout& g = frameLayout();
    if (opzioni_.vociRistorante) {
        const char* etichette[] = {"Voci Rist. dalla .....:", "Voci Rist. alla ........:"};
        for (int i = 0; i < 2; ++i) {
            QLabel* l = new QLabel(&SSFrame1());
            ui::setText(*l, etichette[i]);
            ui::TextBox& t = altri_.add(i, new ui::TextBox(&SSFrame1()));
            t.setObjectName(QString("Text1(%1)").arg(2 + i));
            g.addWidget(l, 2 + i, 0);
            g.addWidget(&t, 2 + i, 1);
        }
        for (int i = 0; i < 4; ++i)
            Text1(i).setOnEnter([this, i](ui::TextBox&) {
                invio(i);
                return false;  // the focus is set here
            });
    }
    // Uses slot 0 of altri_, the name Text1(2) and grid row 2, as the first restaurant field does,
    // so the two options exclude each other.
    if (opzioni_.progresso) {
        ui::TextBox& t = altri_.add(0, new ui::TextBox(&SSFrame1()));
        t.setObjectName("Text1(2)");
        t.setEnabled(false);
        t.setStyleSheet("background: lightgray");
        g.addWidget(&t, 2, 0, 1, 2);
    }
    if (!opzioni_.menu.empty()) {
        QMenuBar& bar = ui::addMenuBar(*this);
        menu1_.add(1, &ui::addEntry(bar, opzioni_.menu, [this] {
            // Tested when the entry is chosen, so a menu without an action does nothing.
            if (opzioni_.voceMenu) opzioni_.voceMenu(*this);
        }));
    }
    // Comes last, once the optional rows and the menu bar are in place.
    fitSize();
}

// 0 and 1 are the base's dates, and 2 and up map to altri_ from 0. Index 2 exists only with one of
// the two options on.
ui::TextBox& Banco::Text1(int index) { return index < 2 ? Desk::Text1(index) : altri_(index - 2); }

QAction& Banco::menu1(int index) { return menu1_(index); }

void Banco::invio(int index) {
    if (index < 2) {
        // The first date stays as typed when it is wrong; the last is checked against it.
        framework::applyDatePair(
            framework::DateDalAl(index, {Text1(0).value(), Text1(1).value()}, state_,
                                 index == 0 ? framework::DatePairForm::NoEmptying : framework::DatePairForm::RecheckClear),
            Text1(0), Text1(1), Text1(2));
        return;
    }
    ui::TextBox& t = Text1(index);
    // Written back before the comparison below, which therefore works on the adjusted text.
    t.setValue(state_.Sistema(t.value(), 1));
    if (index == 2) {
        Text1(3).setFocus(Qt::OtherFocusReason);
        return;
    }
    // Compared as numbers: 10 is after 9, which a comparison of texts would deny. If the last item
    // is below the first, the focus goes back to the first.
    if (text::Val(Text1(3).value()) >= text::Val(Text1(2).value())) T(0).setFocus(Qt::OtherFocusReason);
    else Text1(2).setFocus(Qt::OtherFocusReason);
}

void Banco::mostra(const std::string& nome) {
    // Without the progress line, field 2 is either absent or a restaurant field that must not be
    // overwritten.
    if (!opzioni_.progresso) return;
    Text1(2).setValue(nome);
    // Painted at once, since a long run that does not return to the event loop would leave the old
    // text on screen.
    ui::repaintNow(Text1(2));
}

} // namespace boardsummary

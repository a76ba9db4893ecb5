/*
 * Builds a desk for choosing a period, a range of companies and a few options, and runs
 * EseguiMedie with them. The constructor adds its own rows to the frame that the base desk has
 * already made and moves the base's date fields below them. Enter leads through invio from the
 * dates to the companies and on to button 0, which calls stampa. That hands the work to
 * printPeriod, shows the progress and brings the focus back to the first date.
 */
#include "programs/Zezovez/desk.h"

#include "framework/date_pair.h"
#include "framework/desk/period_desk.h"
#include "platform/files/files.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/text.h"

#include <QRadioButton>

namespace zezovez {

namespace {

// Called while the base class is being constructed, when no member of AverDT exists yet; `self`
// may therefore only be stored in the button's lambda, not used here.
framework::desk::DeskLayout disegno(AverDT* self) {
    using namespace framework::desk;
    DeskLayout l;
    l.formName = "AverDT";
    l.caption = kDidascalia;
    l.size = {5655, 5235};
    l.place = Twips{2400, 1500};
    l.frame = ui::Form::Frame::FixedDialog;
    l.frameCaption = "Selezione dati ";
    l.datePair = DatePairLayout{"Dalla Data ...:", "Alla Data ........:", framework::DatePairForm::NoEmptying};
    l.buttonPlace = ButtonPlace::Below;
    l.buttonSize = {1455, 495};
    l.onButton = [self](int index) {
        if (index == 0) self->stampa();
    };
    return l;
}

} // namespace

AverDT::AverDT(framework::ProgramState& state, framework::print::PrintMenu menu, const std::filesystem::path& folder,
               std::function<text::Date()> clock)
    : Desk(disegno(this), state), state_(state), menu_(std::move(menu)),
      folder_(folder.empty() ? files::archivesFolder() : folder), clock_(std::move(clock)) {
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    QGridLayout& g = frameLayout();
    // One index serves as the key in label1_ and in the object name, so it must not repeat: 0 to 2
    // are the plans, 3 and 4 the dates, 5 and 6 the companies, 7 the percentage. The frame is the
    // Qt parent and deletes the labels.
    auto etichetta = [&](int index, const char* testo) -> QLabel& {
        QLabel& l = label1_.add(index, new QLabel(&SSFrame1()));
        l.setObjectName(QString("Label1(%1)").arg(index));
        ui::setText(l, testo);
        return l;
    };
    const char* piani[kPiani] = {"Camera e Colazione ......:", "Mezza Pensione ..............:",
                                 "Pensione Completa .......:"};
    for (int p = 0; p < kPiani; ++p) {
        g.addWidget(&etichetta(p, piani[p]), p, 0);
        for (int k = 0; k < 2; ++k) {
            // Two boxes a plan, numbered row by row: Mezza Pensione (p = 1) with " A Persona" (k =
            // 1) is Chk(3), in grid row 1, column 2.
            const int i = 2 * p + k;
            QCheckBox& c = chk_.add(i, new QCheckBox(&SSFrame1()));
            c.setObjectName(QString("Chk(%1)").arg(i));
            ui::setText(c, k == 0 ? "A Camera" : " A Persona");
            g.addWidget(&c, p, 1 + k);
        }
    }
    const char* scelte[] = {"Da Ditta ", "Da Agenzia"};
    for (int i = 0; i < 2; ++i) {
        QRadioButton& o = Opt.add(i, new QRadioButton(&SSFrame1()));
        o.setObjectName(QString("Opt(%1)").arg(i));
        ui::setText(o, scelte[i]);
        g.addWidget(&o, 3, 1 + i);
    }
    // One choice is set from the start, so daAgenzia is false until the second button is picked.
    Opt.setValue(0, true);
    // The desk's date pair moves under the plans, as the form is designed.
    for (int i = 0; i < 2; ++i) {
        // The qualified name is needed: the plain Label1(0) is the first plan here, not the first
        // date. Both widgets leave their old cells before they get new ones, and the base's labels
        // 0 and 1 become 3 and 4.
        QLabel& l = Desk::Label1(i);
        ui::TextBox& t = Desk::Text1(i);
        g.removeWidget(&l);
        g.removeWidget(&t);
        g.addWidget(&l, 4 + i, 0);
        g.addWidget(&t, 4 + i, 1);
        label1_.add(3 + i, &l);
        l.setObjectName(QString("Label1(%1)").arg(3 + i));
        t.setObjectName(QString("Text1(%1)").arg(i));
    }
    const char* ditte[] = {"Dalla Ditta ...:", "Alla Ditta ......:"};
    for (int i = 0; i < 2; ++i) {
        g.addWidget(&etichetta(5 + i, ditte[i]), 6 + i, 0);
        // Stored as 0 and 1 but named, and reached through Text1, as 2 and 3.
        ui::TextBox& t = ditte_.add(i, new ui::TextBox(&SSFrame1()));
        t.setObjectName(QString("Text1(%1)").arg(2 + i));
        g.addWidget(&t, 6 + i, 1, 1, 2);
    }
    for (int i = 0; i < 4; ++i)
        Text1(i).setOnEnter([this, i](ui::TextBox&) {
            invio(i);
            return false;  // the focus is set here, never by Tab
        });
    Gauge1 = new ui::Gauge(&SSFrame1());
    Gauge1->setObjectName("Gauge1");
    Gauge1->setRange(0, 100);
    Gauge1->setTextVisible(false);
    g.addWidget(Gauge1, 8, 0, 1, 2);
    QLabel& percento = etichetta(7, "0 %");
    percento.setAlignment(Qt::AlignCenter);
    g.addWidget(&percento, 8, 2);
    fitSize();
}

// Joins two owners under one numbering: 0 and 1 are the base desk's dates, 2 and 3 the company
// fields, so Text1(3) is ditte_(1).
ui::TextBox& AverDT::Text1(int index) { return index < 2 ? Desk::Text1(index) : ditte_(index - 2); }

QLabel& AverDT::Label1(int index) { return label1_(index); }

OpzioniMedie AverDT::opzioni() const {
    OpzioniMedie o;
    o.daAgenzia = Opt.value(1);
    o.dallaDitta = ditte_(0).value();
    o.allaDitta = ditte_(1).value();
    return o;
}

// Handles Enter in field `index`. A company range has to be in order to reach the button: "A" then
// "B" goes on, and so do two equal texts, while "B" then "A" returns to the first company.
void AverDT::invio(int index) {
    if (index < 2) {
        // An invalid date stays as typed and keeps the focus; the pair complete goes to the companies.
        const framework::DatePair r = framework::DateDalAl(index, {Text1(0).value(), Text1(1).value()}, state_,
                                                           framework::DatePairForm::NoEmptying);
        // Only the field just left is written back, with the text DateDalAl made of it, and this
        // happens before the focus moves.
        Text1(index).setValue(index == 0 ? r.first : r.second);
        switch (r.focus) {
        case framework::DateFocus::Second: Text1(1).setFocus(Qt::OtherFocusReason); break;
        case framework::DateFocus::First: Text1(0).setFocus(Qt::OtherFocusReason); break;
        case framework::DateFocus::Button: Text1(2).setFocus(Qt::OtherFocusReason); break;
        case framework::DateFocus::Stay: break;
        }
        return;
    }
    ui::TextBox& t = Text1(index);
    // The text is replaced before the comparison below, which therefore sees what Sistema returned
    // and not what was typed.
    t.setValue(state_.Sistema(t.value(), 0));
    if (index == 2) {
        Text1(3).setFocus(Qt::OtherFocusReason);
        return;
    }
    // Character codes, left to right.
    if (Text1(3).value() >= Text1(2).value()) T(0).setFocus(Qt::OtherFocusReason);
    else Text1(2).setFocus(Qt::OtherFocusReason);
}

void AverDT::stampa() {
    // Read once before the run, so the whole report works with one set of options.
    const OpzioniMedie o = opzioni();
    const framework::desk::PrintOutcome esito = framework::desk::printPeriod(
        *this, state_, framework::PeriodOrder::FirstNotAfterLast,
        [&](const std::string& dal, const std::string& al) {
            // An ordinary Qt update waits for the event loop; painting at once shows the bar at 0
            // before the work begins.
            Gauge1->setPercent(0);
            ui::repaintNow(*Gauge1);
            EseguiMedie(folder_, dal, al, o, clock_, [this](int n) {
                Gauge1->setPercent(n);
                ui::setText(Label1(7), std::to_string(n) + " %");
                ui::repaintNow(Label1(7));
            });
        },
        menu_);
    // After a refusal the focus is left where printPeriod put it; every other outcome starts again
    // at the first date.
    if (esito != framework::desk::PrintOutcome::Refused) Text1(0).setFocus(Qt::OtherFocusReason);
}

} // namespace zezovez

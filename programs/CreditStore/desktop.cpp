/*
 * Puts a period, two progress gauges and the extraction command on one form. The layout is
 * described to the base Desk first, and the constructor then adds the gauges and ties Enter in the
 * date boxes to invio. The button leads to estrai, which checks the period, runs CopiaSospesi in
 * the same thread and reports the outcome in a message. Box, label and gauge indexes all start at
 * 0.
 */
#include "programs/CreditStore/desktop.h"

#include "framework/date_pair.h"
#include "framework/period.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QGridLayout>

namespace creditstore {

namespace {

// Called while the base class is still to be constructed, so `self` may be stored in the button's
// function here but not used yet.
framework::desk::DeskLayout disegno(CreditStoreDesktop* self) {
    using namespace framework::desk;
    DeskLayout l;
    l.formName = "CreditStoreDesktop";
    l.caption = kDidascalia;
    l.size = {4800, 3600};
    l.frame = ui::Form::Frame::FixedDialog;
    l.frameCaption = "Selezione dati ";
    // invio passes the same form to DateDalAl; the two must agree for the boxes to behave alike.
    l.datePair = DatePairLayout{"Dalla data ....:", "Alla data .......:", framework::DatePairForm::NoEmptying};
    l.buttonArray = "T";
    l.buttonCaptions = {"E&strai", "&Esci"};
    l.buttonSize = {1455, 495};
    l.exitBold = true;
    l.onButton = [self](int index) {
        if (index == 0) self->estrai();
    };
    return l;
}

} // namespace

CreditStoreDesktop::CreditStoreDesktop(framework::ProgramState& state, const std::filesystem::path& folder)
    : Desk(disegno(this), state), state_(state), folder_(folder) {
    // The frame is a child of the form, and the labels and gauges are children of the frame, so Qt
    // deletes them with their parents.
    frame2_ = new QGroupBox(this);
    frame2_->setObjectName("SSFrame2");
    ui::setText(*frame2_, "Progressione lavoro ");
    auto* g = new QGridLayout(frame2_);
    const char* didascalie[] = {"Sospesi ", "Pagamenti"};
    for (int i = 0; i < 2; ++i) {
        QLabel& l = labels_.add(i, new QLabel(frame2_));
        l.setObjectName(QString("Label2_%1").arg(i));
        ui::setText(l, didascalie[i]);
        ui::Gauge& gauge = gauges_.add(i, new ui::Gauge(frame2_));
        gauge.setObjectName(QString("Gauge1_%1").arg(i));
        g->addWidget(&l, i, 0);
        g->addWidget(&gauge, i, 1);
    }
    belowFrame().addWidget(frame2_);
    for (int i = 0; i < 2; ++i)
        Text1(i).setOnEnter([this, i](ui::TextBox&) {
            invio(i);
            return false;
        });
    fitSize();
}

void CreditStoreDesktop::invio(int box) {
    // An invalid date stays as typed with the focus; the end date moves on only when both
    // dates are valid and in order.
    framework::DatePair r = framework::DateDalAl(box, {Text1(0).value(), Text1(1).value()}, state_,
                                                 framework::DatePairForm::NoEmptying);
    Text1(0).setValue(r.first);
    Text1(1).setValue(r.second);
    if (box == 0) {
        if (r.focus == framework::DateFocus::Second) Text1(1).setFocus(Qt::OtherFocusReason);
        return;
    }
    std::string inizio = r.first;
    // The start date is checked again by itself, because the end box can be reached with a start
    // that was left invalid.
    if (r.focus == framework::DateFocus::Button && state_.ControllaData(inizio) == 1) ui::sendTab(Text1(1));
}

void CreditStoreDesktop::estrai() {
    // The check comes before the gauges and the archives are touched, and the focus goes to the
    // box it names.
    if (const auto torto = framework::checkPeriod(Text1(0).value(), Text1(1).value(), state_)) {
        ui::dialogs().message(torto->message, kDidascalia, ui::Icon::Warning);
        Text1(torto->box).setFocus(Qt::OtherFocusReason);
        return;
    }
    // Clears what an earlier run left. When no payments are copied the second gauge gets no call
    // and stays at zero.
    for (int i = 0; i < 2; ++i) Gauge1(i).setPercent(0);
    try {
        const Copiati c = CopiaSospesi(folder_, Text1(0).value(), Text1(1).value(),
                                       {[this](size_t n, size_t tot) {
                                            // The copy runs inside this handler, so the event loop
                                            // cannot paint meanwhile; repaint draws the gauge at
                                            // once.
                                            Gauge1(0).setPercent(static_cast<long>(n), static_cast<long>(tot));
                                            Gauge1(0).repaint();
                                        },
                                        [this](size_t n, size_t tot) {
                                            Gauge1(1).setPercent(static_cast<long>(n), static_cast<long>(tot));
                                            Gauge1(1).repaint();
                                        }});
        // An empty text means that both credits and payments were copied, and then nothing is
        // said.
        if (const std::string e = esito(c); !e.empty()) ui::dialogs().message(e, kDidascalia, ui::Icon::Information);
    } catch (const std::exception& e) {
        // The error ends here as a message, since Qt does not support exceptions leaving an event
        // handler.
        ui::dialogs().message(std::string("Estrazione non eseguita:\r\n") + e.what(), kDidascalia, ui::Icon::Warning);
    }
}

} // namespace creditstore

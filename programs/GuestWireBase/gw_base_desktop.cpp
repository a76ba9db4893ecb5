/*
 * Builds the clerk's window and ties it to the extraction. Enter in a date box goes through
 * dataInvio, which expands the text and decides where the focus moves; the button goes through
 * estrai, which passes both texts to RiempiClienti, moves the gauge from its progress calls and
 * then opens the document. The dates are not checked again in estrai. The same folder_ serves the
 * rebuild and the document, so the two stay together.
 */
#include "programs/GuestWireBase/gw_base_desktop.h"

#include "programs/GuestWireBase/clienti.h"

#include "framework/date_pair.h"
#include "platform/files/files.h"
#include "platform/shell/shell.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/text.h"

#include <exception>

namespace guestwirebase {

namespace {

namespace desk = framework::desk;

constexpr const char kCaption[] = "Crea DataBase P.S.";

// Runs while the base class is being built, so `self` is not yet complete: it may be stored in the
// handler, but not used here.
desk::DeskLayout layoutFor(GWBaseDesktop* self) {
    desk::DeskLayout l;
    l.formName = "GWBaseDesktop";
    l.caption = kCaption;
    l.size = {5400, 2900};
    l.frame = ui::Form::Frame::FixedDialog;
    l.frameCaption = "Selezione dati ";
    l.datePair = desk::DatePairLayout{"Dalla data ....:", "Alla data .......:", framework::DatePairForm::NoEmptying};
    l.buttonCaptions = {"E&strai", "&Esci"};
    l.buttonPlace = desk::ButtonPlace::Beside;
    l.buttonSize = {1215, 375};
    l.onButton = [self](int) { self->estrai(); };
    return l;
}

// The check works on a copy, so the caller's text cannot be changed by it.
bool valida(const std::string& data, framework::ProgramState& state) {
    std::string copia = data;
    return state.ControllaData(copia) == 1;
}

} // namespace

GWBaseDesktop::GWBaseDesktop(framework::ProgramState& state, std::filesystem::path folder)
    : Desk(layoutFor(this), state), state_(state),
      folder_(folder.empty() ? files::archivesFolder() : std::move(folder)) {
    frame2_ = new QGroupBox(this);
    frame2_->setObjectName("SSFrame2");
    ui::setText(*frame2_, "Progressione lavoro ");
    auto* riga = new QGridLayout(frame2_);
    label2_ = new QLabel(frame2_);
    label2_->setObjectName("Label2_0");
    ui::setText(*label2_, "Clienti .......:");
    gauge_ = new ui::Gauge(frame2_);
    gauge_->setObjectName("Gauge1_0");
    riga->addWidget(label2_, 0, 0);
    riga->addWidget(gauge_, 0, 1);
    belowFrame().addWidget(frame2_);
    // `box` is captured by value, since the handlers outlive the loop.
    for (int box = 0; box < 2; ++box)
        Text1(box).setOnEnter([this, box](ui::TextBox&) {
            dataInvio(box);
            return false;
        });
    fitSize();
}

void GWBaseDesktop::dataInvio(int box) {
    // An invalid date stays as expanded; the pair complete sends a Tab, anything else keeps the focus.
    const framework::DatePair r = framework::DateDalAl(box, {Text1(0).value(), Text1(1).value()}, state_,
                                                       framework::DatePairForm::NoEmptying);
    Text1(box).setValue(box == 0 ? r.first : r.second);
    if (box == 0 && r.focus == framework::DateFocus::Second) Text1(1).setFocus(Qt::OtherFocusReason);
    // The first date is checked again because it can be altered after its own Enter: with
    // "31/02/2024" there, a good second date sends no Tab.
    if (box == 1 && r.focus == framework::DateFocus::Button && valida(r.first, state_)) ui::sendTab(Text1(1));
}

void GWBaseDesktop::estrai() {
    try {
        // Declared inside the try so that it is destroyed before the catch shows its message.
        ui::Hourglass clessidra;
        RiempiClienti(folder_, Text1(0).value(), Text1(1).value(), [this](long fatti, long totale) {
            gauge_->setPercent(fatti, totale);
            // The run keeps control until it ends, so the gauge is repainted here rather than left
            // to the event loop.
            ui::repaintNow(*gauge_);
        });
    } catch (const std::exception& e) {
        // The previous database stays as it was; the document is not opened on it.
        ui::dialogs().message(std::string(kFileClienti) + " non \xE8 stato ricreato:\r\n" + e.what(), kCaption,
                              ui::Icon::Critical);
        return;
    }
    try {
        shell::openDocument(kDocumento, files::fromPath(folder_));
    } catch (const shell::Error&) {
        // The document belongs to the installation: whether it opened is not checked.
    }
}

} // namespace guestwirebase

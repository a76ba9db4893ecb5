/*
 * Lets the clerk start the repricing of the booked rooms and shows each reservation as it is
 * handled. calcola() asks for consent, calls RicalcolaPrezzi with mostra() as its progress
 * function, and ends with a summary or an error message. The run happens inside the button's
 * click, so the fields are repainted by hand.
 */
#include "programs/RateRecalc/rate_recalc_form.h"

#include "framework/unattended.h"

#include "platform/text/format.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <exception>

namespace raterecalc {

RateRecalcForm::RateRecalcForm(const fs::path& folder)
    : ui::Form(nullptr, ui::Form::Frame::FixedNoClose), folder_(folder) {
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    setObjectName("RateRecalcForm");
    setCaption(kTitolo);

    Frame1 = new QGroupBox(this);
    ui::setText(*Frame1, "Elaborazione dati ");
    auto* frame = new QGridLayout(Frame1);
    const char* etichette[] = {"Cliente .............:", "Ditta ................:", "N.Prenotazione:",
                               "Prezzo ............:"};
    QFont campi("Arial");
    campi.setPointSizeF(7.8);
    // mostra() fills the boxes by these indexes, so the labels and its assignments must keep the
    // same order.
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(Frame1);
        ui::setText(*l, etichette[i]);
        ui::TextBox& t = Text1.add(i, new ui::TextBox(Frame1));
        t.setObjectName(QString("Text1_%1").arg(i));
        t.setFont(campi);
        t.setStyleSheet("background-color: white;");
        t.setEnabled(false);  // they show the run and take no input
        frame->addWidget(l, i, 0);
        frame->addWidget(&t, i, 1);
    }

    auto* buttons = new QHBoxLayout;
    const char* tasti[] = {"&Calcola", "&Esci"};
    for (int i = 0; i < 2; ++i) {
        QPushButton& b = T.add(i, new QPushButton(this));
        b.setObjectName(QString("T_%1").arg(i));
        ui::setText(b, tasti[i]);
        QFont f("Book Antiqua");
        f.setPointSizeF(10.2);
        f.setBold(i == 1);
        b.setFont(f);
        // Push buttons in a Qt dialog are auto-default, which lets Enter press them; here neither
        // is.
        b.setAutoDefault(false);
        buttons->addWidget(&b);
        if (i == 0) buttons->addStretch(1);
    }
    // calcola() runs to its end within the click, so a click on T(1) sent right after one on T(0)
    // closes the window only when the run is over.
    QObject::connect(&T(0), &QPushButton::clicked, this, [this] { calcola(); });
    QObject::connect(&T(1), &QPushButton::clicked, this, [this] { accept(); });

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Frame1);
    outer->addLayout(buttons);
    setFixedTwips(5028, 2880);
}

void RateRecalcForm::mostra(const Testata& t) {
    Text1(0).setValue(t.NomeCliente);
    Text1(1).setValue(t.Ditta);
    Text1(2).setValue(std::to_string(t.NumeroPrenotazione));
    Text1(3).setValue(text::Format(t.Prezzo, "#,##0.00"));
    // The event loop waits while the run goes on; without this the values would not show until the
    // end.
    for (int i = 0; i < 4; ++i) ui::repaintNow(Text1(i));
    // An optional hook, called once all four fields have been painted.
    if (onRepaint_) onRepaint_();
}

void RateRecalcForm::calcola() {
    // One click rewrites every price the front office quotes from: ask first, No by default.
    // Started to reprice without a clerk, the start itself is the answer.
    if (!framework::UnattendedRun::active() && !ui::dialogs().askYesNoDefaultNo("Ricalcolare il prezzo di tutte le prenotazioni?\n"
                                         "I prezzi attuali delle camere prenotate saranno sostituiti.",
                                         kTitolo))
        return;
    // Declared outside the try block because the closing message still needs it.
    Esito esito;
    try {
        // Ends with the try block, also when an exception leaves it, so both messages appear
        // without the hourglass.
        ui::Hourglass busy;
        esito = RicalcolaPrezzi(folder_, [this](const Testata& t) { mostra(t); });
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), kTitolo, ui::Icon::Critical);
        // Records the failure for the exit status that main returns. The window stays open, and
        // the summary below is skipped.
        framework::UnattendedRun::fail(framework::ExitStatus::NotDone);
        return;
    }
    ui::dialogs().message(messaggioFine(esito), kTitolo, ui::Icon::Information);
}

} // namespace raterecalc

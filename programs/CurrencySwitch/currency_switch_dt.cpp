/*
 * Shows the conversion window, runs the conversion when asked and reports how it went. The
 * controls themselves hold the choices: scelte() reads them afresh at the press of T(0),
 * converti() hands them with the folder to ConvertiEuro, and the progress calls come back into the
 * two Lb2 labels. The Convertiti list mirrors the record on disk, so it is filled when the window
 * is built and again after a run. The outcomes then decide both the icon of the closing message
 * and the exit status.
 */
#include "programs/CurrencySwitch/currency_switch_dt.h"

#include "framework/unattended.h"

#include "platform/text/dates.h"
#include "platform/text/layout.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace currencyswitch {

CurrencySwitchDT::CurrencySwitchDT(const fs::path& folder)
    : ui::Form(nullptr, ui::Form::Frame::FixedNoClose), folder_(folder) {
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    setObjectName("CurrencySwitchDT");
    setCaption(kTitolo);

    Frame1 = new QGroupBox(this);
    ui::setText(*Frame1, "Selezione Dati ");
    auto* frame = new QGridLayout(Frame1);
    for (int i = 0; i < 3; ++i) {
        // Box i stands for group i of gruppi(), and scelte() copies the ticks by the same index,
        // so the two orders must stay equal.
        QCheckBox& c = Chk.add(i, new QCheckBox(Frame1));
        c.setObjectName(QString("Chk_%1").arg(i));
        ui::setText(c, gruppi()[static_cast<size_t>(i)].titolo);
        frame->addWidget(&c, i, 0, 1, 5);
    }
    auto* passo = new QLabel(Frame1);
    ui::setText(*passo, "Arrotondamento decimale :");
    Text1 = new ui::TextBox(Frame1);
    Text1->setObjectName("Text1");
    Text1->setStyleSheet("background-color: white;");
    Text1->setFixedWidth(ui::Form::twips(1000));
    frame->addWidget(passo, 3, 0);
    frame->addWidget(Text1, 3, 1);
    // The position is the value: scelte() casts the chosen index to Opzione, so a caption moved
    // here would name the wrong rounding.
    const char* opzioni[] = {"Sup.", "Inf.", "Medio"};
    for (int i = 0; i < 3; ++i) {
        QRadioButton& o = Opt.add(i, new QRadioButton(Frame1));
        o.setObjectName(QString("Opt_%1").arg(i));
        ui::setText(o, opzioni[i]);
        frame->addWidget(&o, 3, 2 + i);
    }
    for (int i = 0; i < 2; ++i) {
        QLabel& l = Lb2.add(i, new QLabel(Frame1));
        l.setObjectName(QString("Lb2_%1").arg(i));
        l.setFrameShape(QFrame::Box);
        l.setStyleSheet("background-color: white;");
        l.setFixedHeight(ui::Form::twips(285));
        frame->addWidget(&l, 4 + i, 0, 1, 5);
    }

    auto* elenco = new QLabel(this);
    ui::setText(*elenco, "Archivi già convertiti:");
    Convertiti = new ui::ListBox(this);
    Convertiti->setObjectName("Convertiti");
    Convertiti->setMinimumHeight(ui::Form::twips(1500));

    auto* buttons = new QHBoxLayout;
    const char* tasti[] = {"&Converti", "&Esci"};
    for (int i = 0; i < 2; ++i) {
        QPushButton& b = T.add(i, new QPushButton(this));
        b.setObjectName(QString("T_%1").arg(i));
        ui::setText(b, tasti[i]);
        // As auto-default buttons of a dialog, these would answer Enter typed in the step box and
        // could start the conversion.
        b.setAutoDefault(false);
        buttons->addWidget(&b);
        if (i == 0) buttons->addStretch(1);
    }
    QObject::connect(&T(0), &QPushButton::clicked, this, [this] { converti(); });
    QObject::connect(&T(1), &QPushButton::clicked, this, [this] { accept(); });

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Frame1);
    outer->addWidget(elenco);
    outer->addWidget(Convertiti, 1);
    outer->addLayout(buttons);
    setMinimumWidth(ui::Form::twips(6600));

    // Load: the table of archive names stands in code; the record says what is done already.
    riempiConvertiti();
}

Scelte CurrencySwitchDT::scelte() const {
    Scelte s;
    for (int i = 0; i < 3; ++i) s.Chk[static_cast<size_t>(i)] = Chk(i).isChecked();
    s.Text1 = Text1->value();
    s.Opt = static_cast<Opzione>(Opt.chosen());
    return s;
}

void CurrencySwitchDT::riempiConvertiti() {
    Convertiti->clear();
    try {
        for (const Conversione& c : archiviConvertiti(folder_))
            Convertiti->addItem(text::padRight(c.Archivio, 34) + text::yyyymmddToDdmmyyyy(c.DataConversione));
    } catch (const std::exception& e) {
        // A record that cannot be read becomes a line of the list: the constructor calls this too,
        // and the exception would keep the window from opening.
        Convertiti->addItem(std::string("Elenco non disponibile: ") + e.what());
    }
}

void CurrencySwitchDT::converti() {
    Esito e;
    {
        // The block ends the hourglass before the message box waits for the user.
        ui::Hourglass busy;
        e = ConvertiEuro(folder_, scelte(), [this](const std::string& archivio, const std::string& campo) {
            if (campo.empty()) {
                ui::setText(Lb2(0), archivio);
                // The click handler holds the event loop until the conversion returns, so the new
                // text must be painted at once to be seen.
                ui::repaintNow(Lb2(0));
            } else {
                ui::setText(Lb2(1), campo);
                ui::repaintNow(Lb2(1));
            }
        });
    }
    riempiConvertiti();
    bool tutto = e.rifiuto.empty();
    // A missing archive is enough for the warning icon, though it does not count as work left
    // undone below.
    for (const EsitoArchivio& a : e.archivi) tutto = tutto && (a.stato == Stato::Convertito || a.stato == Stato::GiaConvertito);
    ui::dialogs().message(e.messaggio(), kTitolo, tutto ? ui::Icon::Information : ui::Icon::Warning);
    // An archive the hotel does not have has nothing to convert; one left in lire is work not done.
    bool lasciati = false;
    for (const EsitoArchivio& a : e.archivi) lasciati = lasciati || a.stato == Stato::Errore || a.stato == Stato::NonConvertibile;
    using framework::ExitStatus;
    // NotDone goes before NoJob: one archive in Errore among many converted gives NotDone, a step
    // refused as no number gives NoJob, and a run that finds everything already converted or
    // missing reports neither.
    if (e.rifiutoCartella || lasciati) framework::UnattendedRun::fail(ExitStatus::NotDone);
    else if (!e.rifiuto.empty() || e.archivi.empty()) framework::UnattendedRun::fail(ExitStatus::NoJob);
}

} // namespace currencyswitch

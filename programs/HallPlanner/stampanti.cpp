/*
 * Lets the clerk choose a printer, keeps its name in the settings and makes it current before
 * printing. SelezionaStampante reads the saved name and, while there is none, runs StampantiForm;
 * the form hands nothing back directly, it writes the setting and the function reads it again. The
 * list of printers is filled at activation, not at construction.
 */
#include "programs/HallPlanner/stampanti.h"

#include "programs/HallPlanner/avvio.h"

#include "platform/print/printer.h"
#include "platform/shell/settings.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <utility>

namespace hallplanner {

namespace I = impostazione;

namespace {

void salva(const char* chiave, const std::string& valore) {
    shell::saveSetting(shell::kApplication, kSezione, chiave, valore);
}

} // namespace

StampantiForm::StampantiForm(QWidget* parent) : ui::Form(parent, Frame::FixedDialog) {
    setCaption(kTitoloStampanti);
    auto* v = new QVBoxLayout(this);
    list_ = new ui::ListBox(this);
    list_->setObjectName("PList");
    v->addWidget(list_, 1);

    frame_ = new QGroupBox(ui::qs("Opzioni di stampa"), this);
    frame_->setObjectName("Frame1");
    auto* f = new QVBoxLayout(frame_);
    singlePage_ = new QCheckBox(ui::qs("&Stampa una prenotazione per ogni pagina"), frame_);
    singlePage_->setObjectName("ChkSinglePage");
    f->addWidget(singlePage_);
    v->addWidget(frame_);

    auto* b = new QHBoxLayout;
    registra_ = new QPushButton(ui::qs("&Registra"), this);
    registra_->setObjectName("BtRegistra");
    esci_ = new QPushButton(ui::qs("&Esci"), this);
    esci_->setObjectName("BtEsci");
    // Qt makes push buttons in a dialog auto-default, so without this Enter could press Registra
    // or Esci while the clerk is in the list.
    for (QPushButton* p : {registra_, esci_}) {
        p->setAutoDefault(false);
        p->setFixedSize(twips(1200), twips(400));
    }
    b->addStretch();
    b->addWidget(registra_);
    b->addWidget(esci_);
    v->addLayout(b);
    setFixedTwips(5400, 4200);

    connect(registra_, &QPushButton::clicked, this, [this] { BtRegistra_Click(); });
    connect(esci_, &QPushButton::clicked, this, [this] { BtEsci_Click(); });
    setOnActivate([this] { Form_Activate(); });
}

void StampantiForm::Form_Activate() {
    // Built afresh at each showing: printers come and go between two prints.
    list_->clear();
    for (const std::string& nome : print::printers().names()) list_->addItem(nome);
    singlePage_->setChecked(impostazioneVera(I::SINGLE_PAGE));
    const std::string salvata = leggiImpostazione(I::STAMPANTE);
    // Nothing is picked until the saved name is found, so with no saved name, or one no longer in
    // the list, Registra asks for a choice first.
    list_->setListIndex(-1);
    // The device name exactly, letter case included.
    for (int i = 0; i < list_->count(); ++i)
        if (list_->item(i) == salvata) {
            list_->setListIndex(i);
            break;
        }
}

void StampantiForm::BtRegistra_Click() {
    // Both settings are written together or not at all: ticking the check box without a printer
    // picked saves nothing.
    if (list_->listIndex() < 0) {
        ui::dialogs().message(kSelezionare, kProgramma);
        return;
    }
    salva(I::STAMPANTE, list_->text());
    salva(I::SINGLE_PAGE, singlePage_->isChecked() ? "TRUE" : "FALSE");
    accept();
}

void StampantiForm::BtEsci_Click() { reject(); }

std::string stampanteNonTrovata(const std::string& nome) {
    return "Non riesco a trovare la stampante '" + nome + "'.\rStampo su quella di default (se impostata).";
}

bool SelezionaStampante() {
    print::Printers& stampanti = print::printers();
    // With none the form could never save one, nor anything print: say so once a start
    // instead of showing the form for ever (the booking form adds up through here at every
    // activation).
    if (stampanti.names().empty()) {
        static bool detto = false;
        // std::exchange returns the old value while setting the flag: the first call gets false
        // and shows the message, later calls get true and stay silent until the program is started
        // again.
        if (!std::exchange(detto, true)) ui::dialogs().message(kNessunaStampante, kProgramma, ui::Icon::Warning);
        return false;
    }
    std::string nome = leggiImpostazione(I::STAMPANTE);
    // The result of exec() is not looked at; only a name in the setting ends the loop, so Esci
    // with nothing saved brings the form back.
    while (nome.empty()) {
        StampantiForm form(QApplication::activeWindow());
        form.exec();
        nome = leggiImpostazione(I::STAMPANTE);
    }
    if (stampanti.installed(nome)) {
        stampanti.makeCurrent(nome);
        return true;
    }
    // The answer is still true here, since a printer is installed and the caller can go on with
    // whichever one is current.
    ui::dialogs().message(stampanteNonTrovata(nome), kProgramma);
    return true;
}

} // namespace hallplanner

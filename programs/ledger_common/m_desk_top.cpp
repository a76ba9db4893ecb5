/*
 * Runs the desk from its opening to its close: the constructor builds the menus and loads the
 * settings, the menu handlers change them in memory, the confirm handler checks the period and
 * exports with them, and closing writes them back. The export therefore uses values the file may
 * not hold yet. The settings in hand and the copy taken at the start are kept apart, so that
 * closing can tell whether anything changed. Errors caught in these steps end in a message to the
 * clerk.
 */
#include "programs/ledger_common/m_desk_top.h"

#include "programs/ledger_common/archivi_lavoro.h"
#include "programs/ledger_common/m_riferimenti.h"
#include "programs/ledger_common/riferimenti.h"

#include "platform/files/files.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"
#include "platform/ui/text.h"
#include "platform/text/vb.h"

#include <QBoxLayout>

#include <exception>

namespace ledger {

namespace {

namespace desk = framework::desk;

constexpr const char kCaption[] = "Passaggio Dati x Dazuza";

// Called while the base class is still to be built, so `self` may only be stored here; the handler
// uses it later, when a button is pressed.
desk::DeskLayout layoutFor(MDeskTop* self) {
    desk::DeskLayout l;
    l.formName = "MDeskTop";
    l.caption = kCaption;
    l.size = {4500, 2600};
    l.frameCaption = "Selezione ";
    l.datePair = desk::DatePairLayout{"Dalla data ........:", "Alla data ...........:", framework::DatePairForm::Base};
    l.buttonArray = "Tasto";
    l.buttonCaptions = {"&Conferma", "&Esci"};
    l.buttonPlace = desk::ButtonPlace::Below;
    l.buttonSize = {1215, 375};
    l.onButton = [self](int) { self->conferma(); };
    return l;
}

// Runs as an argument of the base constructor, which puts these values in the state before the
// desk is built on it.
framework::ProgramState& conLeForme(framework::ProgramState& state) {
    state.forms.sistema = sistemaLedger();
    // Hotel 1 and no option letter.
    state.NumeroHotel = 1;
    state.CodiceAssistenza = " ";
    state.GiorniMese.fill();
    return state;
}

// A row takes one of two shapes: a kind other than 0 with no field or question, or kind 0 with
// both. parametro() follows `campo` without a test, so a row of kind 0 must have one.
struct Parametro {
    int voce;
    const char* didascalia;
    int tipo;            // the mapping editor's kind; 0 a number asked
    int16_t Impostazioni::*campo;
    const char* domanda;
};

// The rows give the menu its order, and `voce` is the number by which parametro() finds the row
// again.
const Parametro kParametri[] = {
    {1, "Causali &Contabili", kCausali, nullptr, nullptr},
    {2, "Registro IVA &Vendite", 0, &Impostazioni::RegistroVendite, "Inserire il codice per Registro Vendite"},
    {3, "Voci &Fatturazione", kContropartite, nullptr, nullptr},
    {4, "Tabelle &IVA", kCodiciIva, nullptr, nullptr},
    {5, "Forme di &Pagamento", kFormePagamento, nullptr, nullptr},
    {6, "Numero &Giornale", 0, &Impostazioni::NumeroGiornale, "Inserire il codice per il Numero Giornale"},
    {7, "Clienti C&orrispettivi", 0, &Impostazioni::ClientiCorrispettivi,
     "Inserire il codice per le Ricevute senza intestazione"},
    {8, "Co&nto IVA", 0, &Impostazioni::ContoIva, "Inserire il codice Conto Iva"},
    {9, "C&ausale Incassi Vendite", 0, &Impostazioni::CausaleIncassoVendite,
     "Inserire il codice Causale Incasso Vendite"},
    {10, "Causale Incassi Corrispettivi", 0, &Impostazioni::CausaleIncassoCorrispettivi,
     "Inserire il codice Causale Incasso Corrispettivi"},
    {11, "Registro IVA Corrispettivi", 0, &Impostazioni::RegistroCorrispettivi,
     "Inserire il codice per Registro Corrispettivi"},
    {12, "Riepilogato", 0, &Impostazioni::Riepilogato, "Inserire 1-Totale Documento 0-Dettaglio Documento"},
};

} // namespace

MDeskTop::MDeskTop(Build build, framework::ProgramState& state, std::filesystem::path folder)
    : Desk(layoutFor(this), conLeForme(state)),
      build_(build),
      state_(state),
      folder_(folder.empty() ? files::archivesFolder() : std::move(folder)) {
    text2_ = new ui::TextBox(this);
    text2_->setObjectName("Text2");
    text2_->setReadOnly(true);
    text2_->setFocusPolicy(Qt::NoFocus);
    if (auto* box = qobject_cast<QBoxLayout*>(layout())) box->addWidget(text2_);

    QMenuBar& bar = ui::addMenuBar(*this);
    QMenu& opzioni = ui::addMenu(bar, "&Opzioni");
    menu2_.add(1, &ui::addEntry(opzioni, "&Cartella destinazione", [this] { cartella(); }));
    QMenu& parametri = ui::addMenu(bar, "&Parametri");
    for (const Parametro& p : kParametri)
        menu3_.add(p.voce, &ui::addEntry(parametri, p.didascalia, [this, v = p.voce] { parametro(v); }));
    // Set before any menu entry can be chosen; setApriEditor may replace it later. The editor is
    // modal and lives only for this call.
    apriEditor_ = [this](int tipo) {
        MRiferimenti editor(tipo, state_, folder_, this);
        editor.exec();
    };

    // This step and the reading of the settings are tried separately, so a failure in one is shown
    // and the other still runs.
    try {
        CreaRiferimenti(folder_);
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), kCaption, ui::Icon::Critical);
    }
    try {
        s_ = leggiImpostazioni(folder_);
        // Reached only when the reading succeeded. An empty `lette_` thus tells done() that there
        // is nothing to compare with, while a missing file still counts as read, with the
        // defaults.
        lette_ = s_;
    } catch (const std::exception& e) {
        ui::dialogs().message(std::string("Impossibile leggere ") + kFileImpostazioni + ": " + e.what() +
                                  "\r\nSi usano i valori di partenza.",
                              kCaption, ui::Icon::Warning);
    }
    setOnActivate([this] { Text1(0).setFocus(Qt::OtherFocusReason); });
    fitSize();
    // The menu bar came after the desk took its size.
    setFixedSize(size().expandedTo(sizeHint()));
}

void MDeskTop::conferma() {
    std::string dal = Text1(0).value(), al = Text1(1).value();
    // The end date is checked first, so when both dates are wrong the focus goes to the end date.
    // A pair that fails together sends it to the start date.
    if (!state_.ControllaData(al)) {
        Text1(1).setFocus();
        return;
    }
    if (!state_.ControllaData(dal) || !framework::ControllaDate(dal, al)) {
        Text1(0).setFocus();
        return;
    }
    try {
        // The hourglass and the run's lock both end with this block, on success and on failure, so
        // neither is still held while a message waits for the clerk.
        ui::Hourglass hourglass;
        const framework::RunLock turno = prendiTurno(folder_);
        // A destination that is not there stops the run before the work databases are touched.
        cartellaDestinazione(s_.CartellaDestinazione, folder_);
        // The work archives must be created before the period is copied into them, and the copy
        // must be complete before the export reads it. The same lock covers all three steps.
        if (build_ == Build::LedgerFeed) {
            CreaArchiviLavoro(turno);
            CopiaDocumenti(turno, dal, al);
        }
        EsportaDati(turno, build_ == Build::LedgerFeed ? Sorgente::ArchiviLavoro : Sorgente::Archivi, dal, al, s_,
                    [this](const std::string& r) {
                        text2_->setValue(r);
                        // The export runs inside the button's handler, so without a forced repaint
                        // the box would not show each registration as it comes.
                        ui::repaintNow(*text2_);
                    });
    } catch (const std::exception& e) {
        // The old export files stay: the clerk can mend the cause and run again.
        ui::dialogs().message(std::string("Estrazione non eseguita:\r\n") + e.what(), kCaption, ui::Icon::Critical);
        // The desk stays open with the dates as typed; only a finished export goes on to close it.
        return;
    }
    ui::dialogs().message("Estrazione terminata!", "Fine lavoro", ui::Icon::Warning);
    done(0);
}

void MDeskTop::cartella() {
    const std::string risposta = ui::dialogs().input("Inserire la cartella di destinazione dei dati", "Opzioni",
                                                     s_.CartellaDestinazione);
    if (risposta.empty()) return;
    try {
        // Called only for its check: it throws when the answer is no folder, and the setting then
        // keeps its old value. What is stored below is the text as typed, not the resolved path.
        cartellaDestinazione(risposta, folder_);
    } catch (const std::exception& e) {
        ui::dialogs().message(std::string(e.what()) + "\r\nLa cartella resta " + s_.CartellaDestinazione + ".",
                              "Opzioni", ui::Icon::Warning);
        return;
    }
    s_.CartellaDestinazione = risposta;
}

// An index found in no row does nothing.
void MDeskTop::parametro(int index) {
    for (const Parametro& p : kParametri) {
        if (p.voce != index) continue;
        if (p.tipo) {
            apriEditor_(p.tipo);
            return;
        }
        const std::string risposta = Sistema(
            ui::dialogs().input(p.domanda, "Parametri", std::to_string(s_.*p.campo)), 1);
        // An answer of 40000 does not fit 16 bits, so it is refused with a message and the old
        // number stays.
        const std::optional<int16_t> v = numero16(risposta);
        if (!v) {
            ui::dialogs().message("Il valore " + risposta + " è troppo grande: resta " + std::to_string(s_.*p.campo) +
                                      ".",
                                  "Parametri", ui::Icon::Warning);
            return;
        }
        // Riepilogato is the one number with a narrower range: an answer of 5 is stored as 1, and
        // -2 as 0.
        s_.*p.campo = p.campo == &Impostazioni::Riepilogato ? riepilogato(*v) : *v;
        return;
    }
}

void MDeskTop::done(int r) {
    // The flag is set before the attempt, so a second call does not write again, and a failed save
    // is reported once without keeping the desk open.
    if (!scritte_) {
        scritte_ = true;
        try {
            // Written back only over what was read at the start; a file that could not be read
            // gets this desk's values.
            if (!lette_) scriviImpostazioni(folder_, s_);
            else if (!(s_ == *lette_) || !files::exists(files::resolve(folder_, kFileImpostazioni)))
                registraImpostazioni(folder_, *lette_, s_);
        } catch (const std::exception& e) {
            ui::dialogs().message(std::string("Impossibile scrivere ") + kFileImpostazioni + ": " + e.what(), kCaption,
                                  ui::Icon::Critical);
        }
    }
    Desk::done(r);
}

} // namespace ledger

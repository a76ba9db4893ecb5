/*
 * Builds the web link's main window and its dialogs, and joins them to the import and export work.
 * A timer runs the import, while the menus change the settings or send availability for a period.
 * The settings in memory are also what a save is checked against, so they are replaced by what was
 * saved, or read again after another workstation's change. Imports, exports and the saving of
 * folder and file name go through esclusivo, while questions and dialogs stay open outside it.
 */
#include "programs/WebBookLink/webbook_dt.h"

#include "programs/WebBookLink/lavoro.h"
#include "programs/links_common/cartella.h"

#include "platform/text/dates.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/menus.h"
#include "platform/ui/text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <array>
#include <tuple>
#include <utility>

namespace webbooklink {

namespace {

// Describes one group of codes as a run of consecutive settings lines. A group of three leaves its
// fourth label empty.
struct DatiGruppo {
    const char* caption;
    std::array<const char*, 4> etichette;
    int primaRiga;  // 0-based line of WebBookLink.txt
    int righe;
};

DatiGruppo dati(Gruppo g) {
    switch (g) {
    case Gruppo::Richieste: return {"Inserimento Codici Richieste", {"Brochure", "Prenotazione", "Offerta", ""}, 2, 3};
    case Gruppo::Camere: return {"Inserimento Codici Camere", {"Standard", "Balcony", "Superior", "Single"}, 5, 4};
    case Gruppo::Preferenze: break;
    }
    return {"Inserimento Codici Preferenze", {"Wellness days", "Health days", "Beauty days", ""}, 9, 3};
}

void mostra(const std::exception& e) { ui::dialogs().message(e.what(), "Errore", ui::Icon::Warning); }

// The row of a dialog's two buttons: its work and "&Esci", which closes it.
std::pair<QPushButton*, QPushButton*> pulsanti(ui::Form& f, QVBoxLayout& outer, const char* caption,
                                               std::function<void()> lavoro) {
    auto* row = new QHBoxLayout;
    auto* fai = new QPushButton(ui::qs(caption), &f);
    auto* esci = new QPushButton(ui::qs("&Esci"), &f);
    row->addWidget(fai);
    row->addWidget(esci);
    outer.addLayout(row);
    // The form is the context of both connections, so they end with it and the captured references
    // are not used afterwards.
    QObject::connect(fai, &QPushButton::clicked, &f, std::move(lavoro));
    QObject::connect(esci, &QPushButton::clicked, &f, [&f] { f.accept(); });
    return {fai, esci};
}

} // namespace

WebBookRich::WebBookRich(Gruppo gruppo, Impostazioni& imp, std::filesystem::path archivi, QWidget* parent)
    : ui::Form(parent, ui::Form::Frame::FixedNoClose), gruppo_(gruppo), imp_(imp), archivi_(std::move(archivi)) {
    const DatiGruppo g = dati(gruppo);
    primaRiga_ = g.primaRiga;
    righe_ = g.righe;
    setCaption(g.caption);
    auto* outer = new QVBoxLayout(this);
    Frame1 = new QGroupBox(ui::qs("Riferimenti "), this);
    auto* grid = new QGridLayout(Frame1);
    // Four boxes are made for each group and the surplus ones hidden, so box i stands for line
    // primaRiga_ + i in every group.
    for (int i = 0; i < 4; ++i) {
        Label1.add(i, new QLabel(ui::qs(g.etichette[static_cast<size_t>(i)]), Frame1));
        auto& t = Text1.add(i, new ui::TextBox(Frame1));
        t.setMaxChars(6);
        grid->addWidget(&Label1(i), i, 0);
        grid->addWidget(&t, i, 1);
        if (i < righe_)
            t.setValue(imp_.righe[static_cast<size_t>(primaRiga_ + i)]);
        else
            Label1(i).hide(), t.hide();
    }
    outer->addWidget(Frame1);
    std::tie(Registra, Esci) = pulsanti(*this, *outer, "&Registra", [this] { registra(); });
}

// Saves the boxes only if the file still has the codes this dialog showed. On success imp_ becomes
// what was saved, so a second press is compared with that. On an error other than a change
// elsewhere, the typed values stay in the boxes.
void WebBookRich::registra() {
    std::vector<std::string> valori;
    for (int i = 0; i < righe_; ++i) valori.push_back(Text1(i).value());
    try {
        imp_ = cambiaRighe(archivi_, imp_, primaRiga_, valori);
    } catch (const framework::ChangedElsewhere& e) {
        // The other workstation's codes are shown, to be changed again from them.
        imp_ = leggiImpostazioni(archivi_);
        for (int i = 0; i < righe_; ++i) Text1(i).setValue(imp_.righe[static_cast<size_t>(primaRiga_ + i)]);
        mostra(e);
    } catch (const std::exception& e) {
        mostra(e);
    }
}

AggiornaW::AggiornaW(Invio invio, QWidget* parent) : ui::Form(parent, ui::Form::Frame::FixedNoClose), invio_(std::move(invio)) {
    setCaption("Aggiornamento camere");
    auto* outer = new QVBoxLayout(this);
    Frame1 = new QGroupBox(ui::qs("Inserimento periodo "), this);
    auto* grid = new QGridLayout(Frame1);
    const std::array<const char*, 2> etichette{"Dalla data .......:", "Alla data ..........:"};
    for (int i = 0; i < 2; ++i) {
        grid->addWidget(new QLabel(ui::qs(etichette[static_cast<size_t>(i)]), Frame1), i, 0);
        auto& t = Text1.add(i, new ui::TextBox(Frame1));
        // Ten characters are exactly a dd/mm/yyyy date.
        t.setMaxChars(10);
        grid->addWidget(&t, i, 1);
    }
    outer->addWidget(Frame1);
    std::tie(Invia, Esci) = pulsanti(*this, *outer, "&Invia", [this] { invia(); });
}

// Calls invio_ only with two valid dates in order; the same day twice is accepted and means one
// day. True tells that the callback was run, not that the export succeeded, since esporta shows
// its own errors.
bool AggiornaW::invia() {
    const auto dal = text::parseDdmmyyyy(text::Trim(Text1(0).value()));
    const auto al = text::parseDdmmyyyy(text::Trim(Text1(1).value()));
    if (!dal || !al) {
        ui::dialogs().message(kDataNonValida, "Errore", ui::Icon::Warning);
        return false;
    }
    if (*al < *dal) {
        ui::dialogs().message(kPeriodoNonValido, "Errore", ui::Icon::Warning);
        return false;
    }
    invio_(*dal, *al);
    return true;
}

// The settings are read from contesto_.archivi, so contesto_ must be initialised before imp_,
// which depends on their order in the class.
WebBookDT::WebBookDT(const std::filesystem::path& archivi, links::Orologio orologio)
    : LinkForm(nullptr, Chiusura::Permessa), contesto_(links::contestoDi(archivi, {}, 0, std::move(orologio))),
      imp_(leggiImpostazioni(contesto_.archivi)) {
    // The transit folder is known only after the settings are read, so it is filled in here.
    contesto_.cartella = imp_.cartella();
    setCaption(kCaption);
    auto* outer = new QVBoxLayout(this);
    QMenuBar& bar = ui::addMenuBar(*this);
    QMenu& imp = ui::addMenu(bar, "&Impostazioni");
    // A menu's boxes and dialogs stay outside the exclusive work: the import goes on under them.
    const auto voce = [](QMenu& m, const char* caption, std::function<void()> f) { ui::addEntry(m, caption, f); };
    voce(imp, "&Directory", [this] { Directory(); });
    voce(imp, "&Nome File per transito", [this] { NomeFile(); });
    voce(imp, "Tipi &Richiesta", [this] { Tipi(Gruppo::Richieste); });
    voce(imp, "Tipi &Camere", [this] { Tipi(Gruppo::Camere); });
    voce(imp, "Tipi &Preferenze", [this] { Tipi(Gruppo::Preferenze); });
    ui::addEntry(bar, "&AggiornaWeb", [this] { AggiornaWeb(); });

    Frame1 = new QGroupBox(ui::qs("Monitor informazioni "), this);
    auto* layout = new QVBoxLayout(Frame1);
    // The list already exists when this body runs; it is only moved into the frame.
    List1->setParent(Frame1);
    List1->lines().setFont(QFont("Courier New", 9));
    layout->addWidget(List1, 1);
    outer->addWidget(Frame1, 1);
    T = new QPushButton(ui::qs("&Esci"), this);
    outer->addWidget(T, 0, Qt::AlignRight);
    QObject::connect(T, &QPushButton::clicked, this, [this] { close(); });

    // The import every 10 seconds, never while another piece of work is open.
    Timer1.setHandler([this] {
        esclusivo([this] { importa(); });
        Timer1.setInterval(kIntervalloImport);
    });
    Timer1.setInterval(kIntervalloImport);
    setFixedTwips(9600, 5200);
}

// The clock is read at each run, so reservations carry the time of their import. The totals
// returned are not used: the monitor lines are the account of what happened.
void WebBookDT::importa() {
    links::passo(monitorFn(), "Importazione", [this] {
        importaRichieste(contesto_.archivi, imp_, contesto_.orologio(), monitorFn());
    });
}

void WebBookDT::esporta(text::Date dal, text::Date al) {
    try {
        esportaDisponibilita(contesto_.archivi, imp_, dal, al, contesto_.orologio(), monitorFn());
        // Reached only if the export did not throw. A waiting request that cannot be imported
        // throws first, and then nothing is announced as sent.
        monitor("Disponibilità inviata dal " + text::toDdmmyyyy(dal) + " al " + text::toDdmmyyyy(al));
    } catch (const std::exception& e) {
        mostraDopo(e);
    }
}

void WebBookDT::mostraDopo(const std::exception& e) {
    // The text is copied into the lambda because the exception is gone once its handler has ended.
    dopo([testo = std::string(e.what())] { ui::dialogs().message(testo, "Errore", ui::Icon::Warning); });
}

void WebBookDT::Directory() {
    // The question is asked before the exclusive work starts, so an unanswered box does not hold
    // up the import.
    const std::string cartella =
        links::chiediFinoARisposta("Inserire il percorso per il file di transito", "Directory", imp_.cartella());
    // The lambda refers to a local string, so esclusivo must run it before returning.
    esclusivo([&] { cambiaRiga(0, cartella); });
}

void WebBookDT::NomeFile() {
    const std::string nome =
        links::chiediFinoARisposta("Inserire il nome del file di transito", "Nome File", imp_.nomeFile());
    esclusivo([&] { cambiaRiga(1, nome); });
}

// Replaces one settings line and keeps contesto_.cartella in step with imp_. Both are refreshed
// after a refusal too, since another workstation may have changed the folder.
void WebBookDT::cambiaRiga(int riga, const std::string& valore) {
    try {
        imp_ = cambiaRighe(contesto_.archivi, imp_, riga, {valore});
        contesto_.cartella = imp_.cartella();
    } catch (const framework::ChangedElsewhere& e) {
        imp_ = leggiImpostazioni(contesto_.archivi);
        contesto_.cartella = imp_.cartella();
        mostra(e);
    } catch (const std::exception& e) {
        mostraDopo(e);
    }
}

void WebBookDT::Tipi(Gruppo gruppo) {
    // The dialog saves to the settings in the archives' folder, which may differ from the transit
    // folder.
    WebBookRich f(gruppo, imp_, contesto_.archivi, this);
    showModal(f);
}

void WebBookDT::AggiornaWeb() {
    // Only the sending is exclusive: the import goes on while the dialog is open.
    AggiornaW f([this](text::Date dal, text::Date al) { esclusivo([&] { esporta(dal, al); }); }, this);
    showModal(f);
}

} // namespace webbooklink

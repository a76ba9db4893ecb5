/*
 * Runs the contract window. The boxes hold what the clerk types and c_ the contract in memory;
 * mostraCaselle and leggiCaselle copy between them, so typed text reaches c_ only when
 * leggiCaselle runs. Keys pass through eventFilter, which refuses typing until a contract number
 * is held and sends Enter to enterIn, where the box is normalised, checked and left for the next.
 * The buttons end in T_Click, which works here or calls one of the seams. A number put in
 * ContrattoDaCaricare is loaded by Form_Activate.
 */
#include "programs/ZARUZODOR/contr_dt.h"
#include "programs/ZARUZODOR/protetto.h"

#include "archives/definitions.h"
#include "framework/date_helpers.h"
#include "framework/input_normaliser.h"
#include "framework/name_search.h"
#include "framework/tipora/handoff.h"
#include "framework/work_database.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/jet/translate.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"

#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <cctype>
#include <utility>

namespace zaruzodor {
namespace fs = std::filesystem;

namespace {

// `indice` is the box's fixed number, used for the control arrays and for Contratto::Text1; the
// place on the screen comes from the order in kGruppi. That is why 24, 25 and 26 stand among lower
// numbers.
struct Casella {
    int indice;
    const char* etichetta;
    int massimo;
    int avanti;  // where Enter goes on (the box's own step may choose otherwise)
};

// Screen rows of the three groups, each a row of one to three boxes.
const std::vector<std::vector<std::vector<Casella>>> kGruppi = {
    {{{0, "Nome Cliente .......:", 40, 1}},
     {{1, "Nato a .................:", 30, 2}, {2, "il :", 10, 3}},
     {{3, "Residenza ...........:", 30, 4}, {4, "Prov. :", 2, 5}, {5, "Stato:", 6, 6}},
     {{6, "Indirizzo ...............:", 40, 24}, {24, "CAP :", 8, 7}},
     {{7, "Cod.Fiscale .........:", 16, 8}},
     {{8, "Documento .........:", 6, 9}},
     {{9, "N.Documento .....:", 30, 10}, {10, "Data Ril. :", 10, 11}},
     {{11, "Rilasciato da .......:", 20, 26}, {26, "Naz. :", 6, 12}}},
    {{{12, "Nome Ditta ..........:", 40, 13}},
     {{13, "Sede Legale ........:", 30, 14}, {14, "Prov. :", 2, 15}, {15, "Naz.:", 6, 16}},
     {{16, "Indirizzo ...............:", 40, 25}, {25, "CAP :", 8, 17}},
     {{17, "Partita IVA ...........:", 11, 18}}},
    {{{18, "N.Appartamento ..:", 6, 19}},
     {{19, "Dalla data ............:", 10, 20}, {20, "Alla data ...:", 10, 21}},
     {{21, "N.Box ..................:", 6, 22}},
     {{22, "Contatore Gas .....:", 5, 23}},
     {{23, "Contatore Luce :", 5, -1}}},
};

// A plain search through the groups, which are few. It throws for an unknown number, so a box
// missing from kGruppi shows at once.
const Casella& casella(int i) {
    for (const auto& g : kGruppi)
        for (const auto& r : g)
            for (const Casella& c : r)
                if (c.indice == i) return c;
    throw std::out_of_range("no box " + std::to_string(i));
}

// The company boxes and the fields of DitteAbituali they show.
constexpr std::pair<int, const char*> kCaselleDitta[] = {
    {12, "RagioneSociale"}, {13, "Localita"}, {14, "Provincia"}, {15, "Nazione"},
    {16, "Indirizzo"},      {17, "PartitaIva"}, {25, "CAP"}};

// Birth, issue of the document, start and end of the contract.
bool isData(int i) { return i == 2 || i == 10 || i == 19 || i == 20; }

// The number is what T_Click switches on; the order in the two arrays is only that of the screen,
// so a button can move without a change to its action.
struct Bottone {
    int indice;
    const char* caption;
};
constexpr Bottone kSopra[] = {{5, "C&ondizioni"}, {6, "&Trova"}, {7, "&Nuovo"}, {8, "&Fatture"}, {9, "St&ampa"}};
constexpr Bottone kSotto[] = {{0, "&Registra"}, {1, "&Stampe Gen."}, {2, "&Cancella"}, {4, "C&heck-In"}, {3, "&Esci"}};

// Digits only, so a sign is refused, and at most nine of them, so std::stol cannot overflow. An
// empty text is refused too.
bool intero(const std::string& s) {
    if (s.empty() || s.size() > 9) return false;
    for (unsigned char ch : s)
        if (!std::isdigit(ch)) return false;
    return true;
}

} // namespace

ContrDT::ContrDT(framework::ProgramState& state, Seams seams, fs::path folder, QWidget* parent)
    : ui::Form(parent, ui::Form::Frame::FixedNoClose), state_(state), seams_(std::move(seams)), folder_(std::move(folder)) {
    setCaption("Gestione Zaruzodor");
    setObjectName("ContrDT");
    QMenuBar& bar = ui::addMenuBar(*this);
    menu.add(1, &ui::addEntry(bar, "Progressivo"));
    menu.on(&QAction::triggered, [this](int i) { menu_Click(i); });

    // The form may already have a layout after the menu bar is added. A vertical one is used as it
    // is; any other is put inside a new one or, if there is none, a new one is set.
    auto* column = qobject_cast<QVBoxLayout*>(layout());
    if (!column) {
        column = new QVBoxLayout;
        if (layout()) layout()->addItem(column); else setLayout(column);
    }
    frame_ = new QGroupBox(this);
    auto* grid = new QGridLayout(frame_);
    int row = 0;
    bool primo = true;
    for (const auto& gruppo : kGruppi) {
        if (!primo) {
            auto* line = new QFrame(frame_);
            line->setFrameShape(QFrame::HLine);
            // The line spans six columns, the width of a row with three labels and three boxes.
            grid->addWidget(line, row++, 0, 1, 6);
        }
        primo = false;
        for (const auto& riga : gruppo) {
            int col = 0;
            for (const Casella& k : riga) {
                auto* l = new QLabel(QString::fromLatin1(k.etichetta), frame_);
                auto* t = new ui::TextBox(frame_);
                t->setMaxChars(k.massimo);
                t->setMinimumWidth(k.massimo * 7 + 12);
                // A box alone in its row spans the five columns after its label; the limit keeps
                // it from stretching across them.
                if (riga.size() == 1) t->setMaximumWidth(k.massimo * 8 + 16);
                Label1.add(k.indice, l);
                Text1.add(k.indice, t);
                // The filter sees the keys before the box does, which lets eventFilter block
                // typing while no contract is open.
                t->installEventFilter(this);
                grid->addWidget(l, row, col++);
                grid->addWidget(t, row, col++, 1, riga.size() == 1 ? 5 : 1, Qt::AlignLeft);
            }
            ++row;
        }
    }
    column->addWidget(frame_);
    for (const auto* fila : {&kSopra, &kSotto}) {
        auto* h = new QHBoxLayout;
        for (const Bottone& b : *fila) {
            auto* p = new QPushButton(QString::fromLatin1(b.caption), this);
            // Enter belongs to the boxes here and must not press a button.
            p->setAutoDefault(false);
            p->setMinimumWidth(110);
            T.add(b.indice, p);
            // The buttons are watched too, for Escape.
            p->installEventFilter(this);
            h->addWidget(p);
        }
        column->addLayout(h);
    }
    QFont bold = T(3).font();
    bold.setBold(true);
    T(3).setFont(bold);
    T.on(&QPushButton::clicked, [this](int i) { T_Click(i); });
    // Tab follows the Enter order of the boxes, then the buttons.
    QWidget* prev = nullptr;
    // The list repeats the `avanti` chain of kGruppi, for example 6, 24, 7 and 11, 26, 12; a
    // change to one needs the same change to the other.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 24, 7, 8, 9, 10, 11, 26, 12, 13, 14, 15, 16, 25, 17, 18, 19, 20, 21, 22, 23}) {
        if (prev) setTabOrder(prev, &Text1(i));
        prev = &Text1(i);
    }
    frame_->setTitle(QString::fromLatin1("Dati Contratto"));
    setOnActivate([this] { Form_Activate(); });

    // Load.
    CreaArchivioZaruzodor(folder_);
    // The program works on the one hotel kHotel, whatever the state held before.
    state_.NumeroHotel = kHotel;
    ContrattoDaCaricare = 0;
    // Zero means that no contract is open: eventFilter then refuses typing, and registra does not
    // get as far as the occupancy check.
    c_.ContrattoCorrente = 0;
}

// A negative number, which only the last box has as its `avanti`, leads to the button for the
// terms.
void ContrDT::vaiA(int i) {
    if (i < 0) T(5).setFocus(); else Text1(i).setFocus();
}

void ContrDT::setNumeroCaption() {
    frame_->setTitle(QString::fromLatin1("Dati Contratto n. ") + QString::number(c_.ContrattoCorrente));
}

void ContrDT::mostraCaselle() {
    for (int i = 0; i < kCaselle; ++i) Text1(i).setValue(c_.Text1[i]);
}

// Must run before c_ is saved, or the save would use the texts of the last load.
void ContrDT::leggiCaselle() {
    for (int i = 0; i < kCaselle; ++i) c_.Text1[i] = Text1(i).value();
}

// Returning true swallows the key and false lets the box have it. Keys that carry no text, such as
// the arrows, pass even when no contract is open.
bool ContrDT::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return ui::Form::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    for (int i = 0; i < kCaselle; ++i) {
        if (watched != &Text1(i)) continue;
        const int k = key->key();
        const bool tasto = !key->text().isEmpty() || k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape;
        if (!tasto) return false;  // moving the caret
        // The key is dropped and the focus goes to the button that opens a new contract.
        if (c_.ContrattoCorrente == 0) {
            ui::dialogs().message("Premere 'Nuovo' prima di inserire i dati!", "Inserimento Contratto", ui::Icon::Warning);
            T(7).setFocus();
            return true;
        }
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            protetto([&] { enterIn(i); });
            // The key ends here, so the form does not react to the same Enter a second time.
            return true;
        }
        if (k == Qt::Key_Escape) {
            escapeIn(i);
            return true;
        }
        return false;
    }
    if (key->key() == Qt::Key_Escape) {
        bool bottone = false;
        // Escape on any button returns to the last box; since the key is swallowed, the form does
        // not get it.
        T.each([&](int, QPushButton& b) { bottone = bottone || watched == &b; });
        if (bottone) {
            Text1(23).setFocus();
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

// Goes back by box number and not along the Enter order: from 7 to 6, without passing 24. From the
// first box it goes to the exit button, and in boxes 24 to 26 it does nothing.
void ContrDT::escapeIn(int i) {
    if (i == 0) T(3).setFocus();
    else if (i <= 23) Text1(i - 1).setFocus();
}

// Tells whether Enter may go on from a date box. On false the focus either stays where it is or
// has already been set here, so the caller must not move it.
bool ContrDT::regolaData(int i) {
    std::string s = Text1(i).value();
    const bool vuota = text::Trim(s).empty();
    if (i == 2 || i == 10) {
        // These two dates may be left blank; a wrong one is emptied.
        if (vuota || framework::ControllaData(s)) return true;
        Text1(i).setValue("");
        return false;
    }
    if (i == 19) {
        // The start is required, so a blank is refused like a wrong date.
        if (!vuota && framework::ControllaData(s)) return true;
        Text1(i).setValue("");
        return false;
    }
    // 20: the end, then the start, then their order.
    if (vuota || !framework::ControllaData(s)) {
        Text1(20).setValue("");
        return false;
    }
    std::string d1 = Text1(19).value();
    // The end is good but the start is not, so the start is emptied and the clerk is sent back to
    // it.
    if (text::Trim(d1).empty() || !framework::ControllaData(d1)) {
        Text1(19).setValue("");
        Text1(19).setFocus();
        return false;
    }
    // Two good dates in the wrong order: both texts stay, and the focus goes to the start.
    if (!framework::ControllaDate(d1, s)) {
        Text1(19).setFocus();
        return false;
    }
    return true;
}

// Writes the normalised text back first, because the steps below read the box again. Boxes 0, 12
// and 18 choose the next focus themselves and return; the town boxes fill their neighbours and
// then go on along `avanti` like the rest.
void ContrDT::enterIn(int i) {
    std::string s = Text1(i).value();
    if (isData(i)) {
        // A blank date is left blank for regolaData to judge.
        if (!text::Trim(s).empty()) framework::SistemaData(s);
        Text1(i).setValue(s);
    } else {
        Text1(i).setValue(framework::Sistema(s, 0, kSistema));
    }
    switch (i) {
    case 0: cercaCliente(); return;
    case 12: cercaDitta(); return;
    case 3:
    case 13: cercaComune(i); break;
    case 18: controllaAppartamento(); return;
    default:
        if (isData(i) && !regolaData(i)) return;
    }
    vaiA(casella(i).avanti);
}

void ContrDT::mostraNote(int tipo, long codice) {
    for (const std::string& t : MostraNoteUrgenti(tipo, codice, folder_))
        ui::dialogs().message(t, "Informazioni urgenti", ui::Icon::Information);
}

void ContrDT::cercaCliente() {
    framework::NameSearch cerca{archives::file::ClientiAbituali, "ClientiAbituali", "CognomeNome"};
    auto candidati = framework::nameCandidates(cerca, Text1(0).value(), folder_);
    framework::NameQuestion q{"Clienti Abituali", ui::Buttons::YesNoCancel, [](const framework::Candidate& c) {
                                  return c.text("CognomeNome") + "\r\nresidente in " + c.text("Localita") +
                                         "\r\nnato/a il " + dataCasella(c.text("DataNascita")) + "\r\nNote : " +
                                         c.text("Commento") + "\r\nCamera abituale : " + c.text("Camera") +
                                         "\r\nE' il Cliente cercato?";
                              }};
    auto scelto = framework::chooseCandidate(candidati, q);
    // With no client chosen the typed name stands and the clerk fills in the rest by hand.
    if (!scelto) {
        Text1(1).setFocus();
        return;
    }
    c_.ClienteAbitualeCorrente = scelto->value("Codice").toLong();
    // The urgent notes come up before the boxes are filled.
    mostraNote(archives::Note::kCliente, c_.ClienteAbitualeCorrente);
    // Box 7 (tax code) stays as typed: the client card has no tax code.
    for (auto [box, campo] : std::initializer_list<std::pair<int, const char*>>{
             {0, "CognomeNome"}, {6, "Indirizzo"}, {3, "Localita"}, {4, "Provincia"}, {5, "Stato"}, {26, "Nazione"},
             {24, "CAP"}, {1, "LuogoNascita"}, {8, "TipoDocumento"}, {9, "NumeroDocumento"},
             {11, "AutoritaRilascioDocumento"}})
        Text1(box).setValue(scelto->text(campo));
    Text1(2).setValue(dataCasella(scelto->text("DataNascita")));
    Text1(10).setValue(dataCasella(scelto->text("DataRilascioDocumento")));
    const db::Value& ditta = scelto->value("DittaAbituale");
    // A client may have a usual company, and its boxes are then filled as well. Null or 0 means
    // none, and a code without a row leaves the company boxes as they are.
    if (!ditta.isNull() && ditta.toLong() > 0) {
        framework::readArchive(folder_, archives::file::DitteAbituali, [&](db::Database& d) {
            db::Recordset rs = d.openRecordset("SELECT * FROM DitteAbituali WHERE Codice = ?", db::RecordsetType::Snapshot,
                                               {db::Value::longValue(ditta.toLong())});
            if (rs.eof()) return;
            for (auto [box, campo] : kCaselleDitta) Text1(box).setValue(rs.value(campo).toText());
        });
    }
    // Goes to the company name, where Enter starts the search for a company.
    Text1(12).setFocus();
}

void ContrDT::cercaDitta() {
    framework::NameSearch cerca{archives::file::DitteAbituali, "DitteAbituali", "RagioneSociale"};
    auto candidati = framework::nameCandidates(cerca, Text1(12).value(), folder_);
    framework::NameQuestion q{"Ditte Abituali", ui::Buttons::YesNoCancel, [](const framework::Candidate& c) {
                                  return c.text("RagioneSociale") + "\r\nlocalità : " + c.text("Localita") +
                                         "\r\nE' la Ditta cercata?";
                              }};
    auto scelta = framework::chooseCandidate(candidati, q);
    if (!scelta) {
        Text1(13).setFocus();
        return;
    }
    c_.DittaAbitualeCorrente = scelta->value("Codice").toLong();
    mostraNote(archives::Note::kDitta, c_.DittaAbitualeCorrente);
    for (auto [box, campo] : kCaselleDitta) Text1(box).setValue(scelta->text(campo));
    // The company boxes are filled by now, so the focus skips them and goes to the apartment.
    Text1(18).setFocus();
}

// Completes postcode, province and country from the town: from box 3 into 24, 4 and 5, from box 13
// into 25, 14 and 15. The "*" makes it a search by the first letters, and the first row found is
// used. Without a match the boxes keep their text.
void ContrDT::cercaComune(int from) {
    const std::string testo = text::Trim(Text1(from).value());
    if (!(Text1(from).value() > " ") || testo.empty()) return;
    framework::readArchive(folder_, archives::file::Comuni, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset(
            "SELECT CAP, Provincia, Nazione FROM CodiciVari WHERE Tipo >= 2 AND Tipo <= 3 AND Descrizione Like ?",
            db::RecordsetType::Snapshot, {db::Value(db::jet::likeLiteral(testo) + "*")});
        if (rs.eof()) return;
        const bool residenza = from == 3;
        Text1(residenza ? 24 : 25).setValue(rs.value("CAP").toText());
        Text1(residenza ? 4 : 14).setValue(rs.value("Provincia").toText());
        Text1(residenza ? 5 : 15).setValue(rs.value("Nazione").toText());
    });
}

void ContrDT::controllaAppartamento() {
    const std::string numero = text::Trim(Text1(18).value());
    bool trovato = false;
    framework::readArchive(folder_, archives::file::NumeriCamere, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset("SELECT NumeroCamera FROM NumeriCamere WHERE NumeroCamera = ?",
                                           db::RecordsetType::Snapshot, {db::Value(numero)});
        trovato = !rs.eof();
    });
    // An unknown apartment is emptied and the clerk stays in the box.
    if (!trovato) {
        Text1(18).setValue("");
        Text1(18).setFocus();
        return;
    }
    // The apartment's number is also proposed as the box number, replacing what was there; it can
    // be changed later.
    Text1(21).setValue(numero);
    Text1(19).setFocus();
}

// Does nothing unless a number is waiting, so coming back to the window does not disturb typed
// text.
void ContrDT::Form_Activate() {
    if (ContrattoDaCaricare <= 0) return;
    protetto([&] {
        // Loaded into a separate object, so c_ and the boxes stay whole if the contract is not
        // found or the reading fails.
        Contratto letto;
        if (caricaContratto(ContrattoDaCaricare, letto, folder_)) {
            c_ = letto;
            // Cleared once loaded, or the next activation would load the contract again over the
            // clerk's changes.
            ContrattoDaCaricare = 0;
            mostraCaselle();
            setNumeroCaption();
        }
    });
    Text1(0).setFocus();
}

void ContrDT::registra() {
    if (c_.ContrattoCorrente <= 0) {
        leggiCaselle();
        // Without a number the save is still called, for the message it returns.
        ui::dialogs().message(registraContratto(c_, folder_).messaggio, "Registra", ui::Icon::Warning);
        return;
    }
    // Checks the boxes as typed, before they are copied into c_, so a No leaves both c_ and the
    // archive as they were. No is the default answer.
    if (OccupAppart(Text1(18).value(), Text1(19).value(), Text1(20).value(), c_.ContrattoCorrente, folder_) == 1 &&
        !ui::dialogs().askYesNoDefaultNo("L'Appartamento non è disponibile nel periodo richiesto!\r\nContinuo?",
                                         "Appartamento Occupato"))
        return;
    leggiCaselle();
    EsitoRegistra e = registraContratto(c_, folder_);
    // The save may have given the contract another number, so the title is drawn again along with
    // the boxes.
    if (e.tipo == EsitoRegistra::Tipo::Registrato || e.tipo == EsitoRegistra::Tipo::NumeroCambiato) {
        mostraCaselle();
        setNumeroCaption();
    }
    if (!e.messaggio.empty()) ui::dialogs().message(e.messaggio, "Registra", ui::Icon::Warning);
}

void ContrDT::nuovo() {
    c_.ContrattoCorrente = nuovoNumero(folder_);
    // The marks of the contract held before go with its number, so the new one does not pass for a
    // row already loaded.
    c_.rigaPropria = false;
    c_.caricato = {};
    setNumeroCaption();
    c_.Text1 = {};
    mostraCaselle();
    Text1(0).setFocus();
}

void ContrDT::cancella() {
    if (!ui::dialogs().askYesNoDefaultNo("Sei sicuro?", "Cancella")) return;
    cancellaContratto(c_, folder_);
}

void ContrDT::checkIn() {
    std::optional<int> segno = registrato(c_.ContrattoCorrente, folder_);
    // No value means there is nothing to check in; 0 means not yet checked in, and any other value
    // that it has been.
    if (!segno) return;
    if (*segno != 0) {
        ui::dialogs().message("Check-In gia' effettuato!", "Check-In", ui::Icon::Warning);
        return;
    }
    // The check-in marks the contract itself, in its own transaction.
    if (seams_.checkIn) seams_.checkIn(*this);
}

void ContrDT::stampa() {
    if (c_.ContrattoCorrente < 1) return;
    // Only a contract found in the archive is printed.
    if (!registrato(c_.ContrattoCorrente, folder_)) return;
    std::string stato;
    framework::readArchive(folder_, kArchivio, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset("SELECT Stato FROM Zaruzodor WHERE NumeroHotel = 1 AND NumeroProgressivo = ?",
                                           db::RecordsetType::Snapshot, {db::Value::longValue(c_.ContrattoCorrente)});
        if (!rs.eof()) stato = rs.value("Stato").toText();
    });
    // The contract's country decides the model. The turn is taken only once a model is found, so
    // the message does not hold up other stations.
    std::optional<std::string> modello = modelloContratto(stato, folder_);
    if (!modello) {
        ui::dialogs().message("Attenzione! Il modello del contratto non esiste!", "Testo mancante", ui::Icon::Warning);
        return;
    }
    // `turno` is held until the function ends, so it covers the whole hand-off.
    framework::RunLock turno = framework::tipora::takeTurn(folder_);
    framework::tipora::handOff(turno, *modello, {framework::tipora::Parameter(c_.ContrattoCorrente)});
}

void ContrDT::progressivo() {
    const fs::path dir = folder_.empty() ? files::archivesFolder() : folder_;
    // A missing counter is created at 0, so that the reading below finds one.
    if (!files::exists(files::resolve(dir, kContatore))) scriviContatore(0, dir);
    const long attuale = leggiContatore(dir);
    std::string risposta = text::Trim(ui::dialogs().input("Inserire il numero di riferimento per i zaruzodor",
                                                          "Numero Progressivo", std::to_string(attuale)));
    // A blank or wrong answer leaves the counter alone. A lower number than the present one is
    // accepted.
    if (!intero(risposta)) {
        ui::dialogs().message("Numero non valido: il progressivo resta " + std::to_string(attuale) + ".",
                              "Numero Progressivo", ui::Icon::Warning);
        return;
    }
    scriviContatore(std::stol(risposta), dir);
}

void ContrDT::T_Click(int index) {
    protetto([&] {
        switch (index) {
        case 0: registra(); break;
        case 1:
            // Set before the seam is called, so the general prints find the contract's number in
            // the state.
            state_.Param(1) = std::to_string(c_.ContrattoCorrente);
            if (seams_.stampeGen) seams_.stampeGen(*this);
            break;
        case 2: cancella(); break;
        case 3: accept(); break;
        case 4: checkIn(); break;
        case 5:
            // The terms are stored on the contract's own row, so the contract is saved before
            // their window opens.
            registra();
            if (seams_.condizioni) seams_.condizioni(*this);
            break;
        case 6:
            // Cleared first, so a search closed without a choice loads nothing. The call to
            // `activate` afterwards brings the window back to the front, and its activation loads
            // the number chosen.
            ContrattoDaCaricare = 0;
            if (seams_.trova) seams_.trova(*this);
            activate();
            break;
        case 7: nuovo(); break;
        case 8:
            if (seams_.fatture) seams_.fatture(*this);
            break;
        case 9: stampa(); break;
        }
    });
}

void ContrDT::menu_Click(int index) {
    if (index == 1) protetto([&] { progressivo(); });
}

} // namespace zaruzodor

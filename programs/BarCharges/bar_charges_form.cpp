/*
 * Drives the bar's charging window: the clerk chooses a room's account, enters items by keyboard,
 * mouse or on-screen keypad, and then prints or clears the account. The constructor builds the
 * controls and empties the working table; the first activation loads settings and price list. The
 * chosen account lives in conto and its lines in the working table, which is read again after each
 * change so that list, totals and righe_ agree. The lists are matched to gruppi_, voci_ and righe_
 * by row number alone, so each list must be refilled together with its vector.
 */
#include "programs/BarCharges/bar_charges_form.h"

#include "programs/BarCharges/chiusura.h"
#include "programs/BarCharges/controllo_form.h"
#include "programs/BarCharges/imposta_form.h"
#include "programs/BarCharges/protetto.h"

#include "archives/rules.h"
#include "platform/files/files.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

#include <exception>

namespace barcharges {

namespace {

constexpr int kMaxCamera = 6;  // the width of NumeroCamera
constexpr char kCampoCamera[] = "CAMERA ";
constexpr char kCampoBox[] = "BOX    ";

QPushButton* pulsante(QWidget* parent, const char* caption, QSize size) {
    auto* b = new QPushButton(parent);
    ui::setText(*b, caption);
    // In a dialog Enter would press an auto-default button; here Enter belongs to the fields,
    // which use it to move the entry on.
    b->setAutoDefault(false);
    b->setMinimumSize(size);
    return b;
}

// Lines keep the order they have in the filled list, which lets callers use the row number as an
// index into their own vector.
void mostra(ui::ListBox& list, const framework::ListaRiempita& l) {
    list.setHeader(l.header);
    list.clear();
    for (const auto& line : l.lines) list.addItem(line);
}

} // namespace

std::string cambioCameraRifiutato(std::string_view camera) {
    return "Il conto della camera " + std::string(camera) + " ha già degli addebiti.\r\n" +
           "Chiudere il conto o azzerarlo prima di sceglierne un altro.";
}

// The password echo hides the card on screen only: text() still returns what was typed.
TesseraBox::TesseraBox(QWidget* parent) : QLineEdit(parent) { setEchoMode(QLineEdit::Password); }

// Takes both the main Enter and the one of the numeric pad. The event is accepted and not passed
// to the base class, so Enter does no more than call onEnter.
void TesseraBox::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        if (onEnter) onEnter();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

BarChargesForm::BarChargesForm(Luoghi l, Orologio orologio, QWidget* parent)
    : ui::Form(parent, ui::Form::Frame::FixedDialog), luoghi(std::move(l)), orologio_(std::move(orologio)) {
    // Calling an empty std::function throws, so a caller that gives no clock gets the system's
    // time.
    if (!orologio_) orologio_ = [] { return text::Date::now(); };
    setObjectName("BarChargesForm");
    setCaption(kTitolo);
    costruisci();

    // Load.
    Crea(luoghi.corrente);
    try {
        Azzera();
    } catch (const std::exception&) {
        // Passed over: the first registration says what is wrong.
    }
    // attiva loads the desk's settings when it finds this true, then clears it.
    priatt = true;
    DirArc = leggiArchivi(luoghi);
    if (!percorsoValido(DirArc)) {
        ui::dialogs().message(kPercorsoArchivi, kTitolo);
        // An invalid archives path is replaced by the program's folder after the message, before
        // DirArc is handed to the settings window below.
        DirArc = files::fromPath(luoghi.programma);
    }
    state.NumeroHotel = kHotel;
    state.CodiceAssistenza = kLettere;
    state.GiorniMese.fill();
    state.forms.sistema = framework::SistemaForm::allCommas();
    cameraForm_ = std::make_unique<CameraForm>(this);
    scontoOrario_ = std::make_unique<ScontoOrario>(luoghi.sconto, this);
    controlloForm_ = std::make_unique<ControlloForm>(luoghi, this);
    impostaForm_ = std::make_unique<ImpostaForm>(luoghi, impostazioni, DirArc, priatt, this);
    setChiusura([this] { stampa(); }, [this] { showModal(*impostaForm_); }, [this] { showModal(*controlloForm_); });
    // Azzera may have thrown before reaching its own resets, so the codes and the name are set
    // here in any case.
    conto.CodiceCliente = -1;
    conto.ContoExtra = -1;
    NomeLabel->clear();
    setOnActivate([this] { attiva(); });
    setOnEscape([this] { esc(); });
}

// Defined where the child windows' headers are included, as a unique_ptr can delete an object only
// where its full type is known.
BarChargesForm::~BarChargesForm() = default;

void BarChargesForm::costruisci() {
    QMenuBar& bar = ui::addMenuBar(*this);
    MenuImposta.add(1, &ui::addEntry(bar, "&Impostazioni", [this] { protetto([this] { menuImpostazioni(); }); }));
    MenuAddebiti.add(1, &ui::addEntry(bar, "&Addebiti", [this] { protetto([this] { menuAddebiti(); }); }));
    MenuReparto.add(1, &ui::addEntry(bar, "&Reparto", [this] { protetto([this] { menuReparto(); }); }));
    menuOrario.add(1, &ui::addEntry(bar, "&Sconto orario", [this] { protetto([this] { menuSconto(); }); }));

    // The account's fields and the keypad.
    Frame1 = new QGroupBox(this);
    ui::setText(*Frame1, "Scheda Addebiti ");
    QFont grande = Frame1->font();
    grande.setPointSizeF(grande.pointSizeF() + 2);
    Frame1->setFont(grande);
    auto* grid = new QGridLayout(Frame1);
    auto etichetta = [&](const char* caption, int row) {
        auto* lb = new QLabel(Frame1);
        ui::setText(*lb, caption);
        grid->addWidget(lb, row, 0);
        return lb;
    };
    auto campoTesto = [&](const char* name, int row, int column) {
        auto* t = new ui::TextBox(Frame1);
        t->setObjectName(name);
        t->setStyleSheet("background-color: white;");
        grid->addWidget(t, row, column);
        // The filter lets eventFilter note which field had the focus last, which is where the
        // keypad types.
        t->installEventFilter(this);
        return t;
    };
    TesseraLb = etichetta("Tessera.........:", 0);
    TesseraTxt = new TesseraBox(Frame1);
    TesseraTxt->setObjectName("TesseraTxt");
    TesseraTxt->setStyleSheet("background-color: white;");
    TesseraTxt->installEventFilter(this);
    TesseraTxt->onEnter = [this] { invioTessera(); };
    grid->addWidget(TesseraTxt, 0, 1);
    etichetta("Camera .........:", 1);
    CameraTxt = campoTesto("CameraTxt", 1, 1);
    CameraTxt->setMaxChars(kMaxCamera);
    etichetta("Cliente ..........:", 2);
    NomeLabel = new QLabel(Frame1);
    NomeLabel->setObjectName("NomeLabel");
    NomeLabel->setFrameShape(QFrame::Panel);
    NomeLabel->setFrameShadow(QFrame::Sunken);
    NomeLabel->setMinimumWidth(QFontMetrics(grande).horizontalAdvance(QString(24, 'M')));
    grid->addWidget(NomeLabel, 2, 1, 1, 2);
    etichetta("Codice .........:", 3);
    CodiceTxt = campoTesto("CodiceTxt", 3, 1);
    DescrizioneTxt = campoTesto("DescrizioneTxt", 3, 2);
    etichetta("Quantità .......:", 4);
    QuantTxt = campoTesto("QuantTxt", 4, 1);
    etichetta("Importo .........:", 5);
    ImportoTxt = campoTesto("ImportoTxt", 5, 1);
    // The short fields all take the width of nine digits in the enlarged font, so they follow the
    // font in use rather than a fixed number of pixels.
    const int corto = QFontMetrics(grande).horizontalAdvance(QString(9, '0'));
    for (QWidget* w : {static_cast<QWidget*>(TesseraTxt), static_cast<QWidget*>(CameraTxt),
                       static_cast<QWidget*>(CodiceTxt), static_cast<QWidget*>(QuantTxt),
                       static_cast<QWidget*>(ImportoTxt)})
        w->setFixedWidth(corto);
    DescrizioneTxt->setMinimumWidth(QFontMetrics(grande).horizontalAdvance(QString(18, 'M')));
    // textEdited is emitted for the user's typing and not for text set by code, so the description
    // that clickVoce or invioCodice writes starts no search.
    connect(DescrizioneTxt, &QLineEdit::textEdited, this,
            [this](const QString& t) { protetto([&] { cambioDescrizione(ui::cp(t)); }); });

    CameraTxt->setOnEnter([this](ui::TextBox&) { protetto([this] { invioCamera(); }); return false; });
    CodiceTxt->setOnEnter([this](ui::TextBox&) { protetto([this] { invioCodice(); }); return false; });
    DescrizioneTxt->setOnEnter([this](ui::TextBox&) { invioDescrizione(); return false; });
    QuantTxt->setOnEnter([this](ui::TextBox&) { invioQuantita(); return false; });
    ImportoTxt->setOnEnter([this](ui::TextBox&) { protetto([this] { invioImporto(); }); return false; });

    auto* keypad = new QGridLayout;
    // The position in this table is the key's index in T and the number tasto receives: 0 to 8 are
    // the digits 1 to 9, 9 is the digit 0, 10 Invio, 11 Canc, 12 the comma. A change of order here
    // must be made in tasto and in the layout below too.
    const char* keys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "Invio", "Canc", ","};
    const QSize tastoSize(64, 52);
    for (int i = 0; i < 13; ++i) {
        QPushButton& b = T.add(i, pulsante(Frame1, keys[i], tastoSize));
        b.setObjectName(QString("T_%1").arg(i));
        b.setFocusPolicy(Qt::NoFocus);  // the field being typed into keeps the focus
    }
    // Three keys to a row: index 5, the key 6, goes to row 1, column 2. The other four are placed
    // by hand, with Invio across the full width below.
    for (int i = 0; i < 9; ++i) keypad->addWidget(&T(i), i / 3, i % 3);
    keypad->addWidget(&T(12), 3, 0);
    keypad->addWidget(&T(9), 3, 1);
    keypad->addWidget(&T(11), 3, 2);
    keypad->addWidget(&T(10), 4, 0, 1, 3);
    T.on(&QPushButton::clicked, [this](int i) { protetto([&] { tasto(i); }); });
    grid->addLayout(keypad, 6, 0, 1, 3, Qt::AlignHCenter);
    grid->setRowStretch(7, 1);

    // The groups and items.
    Frame2 = new QGroupBox(this);
    ui::setText(*Frame2, "Elenco Voci ");
    auto* liste = new QHBoxLayout(Frame2);
    const QFont fisso = ui::fixedPitchFont(10);
    // Header and lines share one fixed-pitch font, so that columns padded with blanks stay
    // aligned. The width asked for is that many characters plus 28 pixels.
    auto lista = [&](const char* name, int chars) {
        auto* l = new ui::ListBox(this);
        l->setObjectName(name);
        l->lines().setFont(fisso);
        l->header().setFont(fisso);
        l->header().setContentsMargins(3, 0, 0, 0);
        l->setMinimumWidth(QFontMetrics(fisso).horizontalAdvance(QString(chars, '0')) + 28);
        return l;
    };
    GruppiList = lista("GruppiList", 41);
    VociList1 = lista("VociList1", 41);
    GruppiList->setHeader("Gruppi / Reparti");
    VociList1->setHeader("Voci di addebito");
    for (ui::ListBox* l : {GruppiList, VociList1}) {
        // The helper creates each list as a child of the window; these two belong inside the group
        // box.
        l->setParent(Frame2);
        l->setMinimumHeight(220);
        liste->addWidget(l);
    }
    connect(&GruppiList->lines(), &QListWidget::itemClicked, this, [this] { protetto([this] { clickGruppo(); }); });
    connect(&VociList1->lines(), &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { protetto([&] { clickVoce(VociList1->lines().row(item)); }); });

    // The account's lines.
    ContoList = lista("ContoList", 51);
    ContoList->setMinimumHeight(200);
    // Shown before any account is read, so the empty list already has its column titles.
    ContoList->setHeader(framework::intestazione(colonneConto()));
    QLabel& totali = Label1.add(0, new QLabel(this));
    totali.setObjectName("Label1_0");
    totali.setFont(fisso);
    totali.setContentsMargins(3, 0, 0, 0);

    InserisciBt = pulsante(this, "&Registra", QSize(120, 52));
    CancellaBt = pulsante(this, "&Cancella", QSize(120, 52));
    StampaBt = pulsante(this, "&Stampa", QSize(120, 52));
    AzzeraBt = pulsante(this, "A&zzera Conto", QSize(120, 52));
    Command2 = pulsante(this, "&Esci", QSize(120, 52));
    connect(InserisciBt, &QPushButton::clicked, this, [this] { protetto([this] { registra(); }); });
    connect(CancellaBt, &QPushButton::clicked, this, [this] { protetto([this] { cancellaRiga(); }); });
    // stampa_ is looked up at the press, not captured at the connection, so a function installed
    // later by setChiusura is the one that runs.
    connect(StampaBt, &QPushButton::clicked, this, [this] {
        if (stampa_) protetto(stampa_);
    });
    connect(AzzeraBt, &QPushButton::clicked, this, [this] { protetto([this] { azzeraConto(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    // With three empty functions the print button and two of the menus start disabled; the
    // constructor installs the real ones once the windows they open exist.
    setChiusura({}, {}, {});

    auto* destra = new QVBoxLayout;
    destra->addWidget(Frame2);
    destra->addWidget(ContoList, 1);
    destra->addWidget(&totali);
    auto* sopra = new QHBoxLayout;
    sopra->addWidget(Frame1);
    sopra->addLayout(destra, 1);
    auto* pulsanti = new QHBoxLayout;
    for (QPushButton* b : {InserisciBt, CancellaBt, StampaBt, AzzeraBt}) pulsanti->addWidget(b);
    pulsanti->addStretch(1);
    pulsanti->addWidget(Command2);
    // The form must already have a QVBoxLayout at this point: the static cast does not check it.
    auto* outer = static_cast<QVBoxLayout*>(layout());
    outer->setContentsMargins(8, 4, 8, 8);
    outer->addLayout(sopra, 1);
    outer->addLayout(pulsanti);

    setTabOrder(TesseraTxt, CameraTxt);
    setTabOrder(CameraTxt, CodiceTxt);
    setTabOrder(CodiceTxt, DescrizioneTxt);
    setTabOrder(DescrizioneTxt, QuantTxt);
    setTabOrder(QuantTxt, ImportoTxt);
}

// An empty function disables the control that would call it. The button and the menus must have
// been built before this is called.
void BarChargesForm::setChiusura(std::function<void()> stampa, std::function<void()> impostazioniForm,
                                 std::function<void()> controlloForm) {
    stampa_ = std::move(stampa);
    apriImpostazioni_ = std::move(impostazioniForm);
    apriControllo_ = std::move(controlloForm);
    StampaBt->setEnabled(static_cast<bool>(stampa_));
    MenuImposta(1).setEnabled(static_cast<bool>(apriImpostazioni_));
    MenuAddebiti(1).setEnabled(static_cast<bool>(apriControllo_));
}

// The qualified name is needed: inside the class the bare one finds this member instead of the
// free function.
void BarChargesForm::protetto(const std::function<void()>& f) { barcharges::protetto(kTitolo, f); }

// Remembers the last entry field to take the focus. DescrizioneTxt is watched too but sets no
// index, so after a move from the code to the description IndiceL stays 2 and the keypad still
// types into the code. No event is consumed: all go on to the base class.
bool BarChargesForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == TesseraTxt) IndiceL = 0;
        else if (watched == CameraTxt) IndiceL = 1;
        else if (watched == CodiceTxt) IndiceL = 2;
        else if (watched == QuantTxt) IndiceL = 3;
        else if (watched == ImportoTxt) IndiceL = 4;
    } else if (event->type() == QEvent::FocusOut && watched == TesseraTxt) {
        // Leaving the card field for another field types the card into the room field, so that
        // without the cards archive the card field serves as a second room field. A box or a
        // window opened meanwhile is no leaving.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A disabled room field holds the room of an account already chosen, which the card must
        // not overwrite.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && CameraTxt->isEnabled())
            CameraTxt->setValue(ui::cp(TesseraTxt->text()));
    }
    return ui::Form::eventFilter(watched, event);
}

// The numbers are those eventFilter stores in IndiceL; anything else gives nullptr, which tasto
// checks for.
QLineEdit* BarChargesForm::campo(int indice) const {
    switch (indice) {
    case 0: return TesseraTxt;
    case 1: return CameraTxt;
    case 2: return CodiceTxt;
    case 3: return QuantTxt;
    case 4: return ImportoTxt;
    default: return nullptr;
    }
}

// ---------------------------------------------------------------- activation and settings

void BarChargesForm::attiva() {
    // The groups are read again at every activation, the settings only while priatt is true.
    protetto([this] { elencaGruppi(true); });
    if (!priatt) return;
    // Cleared before the reading, because the messages shown there can take the focus and give it
    // back, and a new activation must not start the reading again.
    priatt = false;
    leggiImpostazioniDesk();
}

void BarChargesForm::leggiImpostazioniDesk() {
    impostazioni = leggiImpostazioni();
    // A price list that fails to load is reported only when the settings name one; no name means
    // none is wanted.
    if (!listino.carica(luoghi, impostazioni.Tariffario) && !impostazioni.Tariffario.empty())
        ui::dialogs().message(tariffarioNonCodificato(impostazioni.Tariffario), kTitolo);
    // Receipts written to a file need no printer, so in that case scegliStampante is not even
    // called.
    if (!ricevuteSuFile(impostazioni.Stampante) && !scegliStampante(impostazioni.Stampante))
        ui::dialogs().message(stampanteNonTrovata(impostazioni.Stampante), kTitolo);
    TesseraLb->setVisible(impostazioni.Tessere);
    TesseraTxt->setVisible(impostazioni.Tessere);
    if (impostazioni.Tessere) TesseraTxt->setFocus();
    else CameraTxt->setFocus();
}

// ---------------------------------------------------------------- groups and items

void BarChargesForm::elencaGruppi(bool perCodice) {
    Reparto = leggiReparto(luoghi);
    ElencoVoci g = elencoGruppi(luoghi, Reparto, perCodice);
    mostra(*GruppiList, g.lista);
    gruppi_ = std::move(g.voci);
    clickGruppo();
}

// With no group selected, listIndex falls outside gruppi_ and elencoVoci is asked with no group.
// When it returns nothing, the items on show and voci_ both stay as they are.
void BarChargesForm::clickGruppo() {
    const int i = GruppiList->listIndex();
    std::optional<std::int16_t> gruppo;
    if (i >= 0 && i < static_cast<int>(gruppi_.size())) gruppo = gruppi_[static_cast<size_t>(i)].Codice;
    std::optional<ElencoVoci> v = elencoVoci(luoghi, Reparto, gruppo);
    if (!v) return;
    mostra(*VociList1, v->lista);
    voci_ = std::move(v->voci);
}

void BarChargesForm::clickVoce(int index) {
    if (index < 0 || index >= static_cast<int>(voci_.size())) return;
    const Voce& v = voci_[static_cast<size_t>(index)];
    DescrizioneTxt->setValue(v.Descrizione);
    // The item's own amount goes to the price list along with its code.
    ImportoTxt->setValue(text::CStr(listino.prezzo(v.Codice, v.Importo)));
    CodiceTxt->setValue(std::to_string(v.Codice));
    QuantTxt->setValue("1");
    QuantTxt->setFocus();
}

void BarChargesForm::invioCodice() {
    const std::optional<std::int16_t> n = numeroVoce(CodiceTxt->value());
    const std::optional<Voce> v = n ? voce(luoghi, *n) : std::nullopt;
    // Text that is no item number and a number without an item end alike: the code is cleared and
    // the clerk is sent to the description to search by name.
    if (!v) {
        CodiceTxt->clear();
        DescrizioneTxt->setFocus();
        return;
    }
    DescrizioneTxt->setValue(v->Descrizione);
    ImportoTxt->setValue(text::CStr(listino.prezzo(v->Codice, v->Importo)));
    QuantTxt->setValue("1");
    QuantTxt->setFocus();
}

// A match fills in the code alone. Amount and quantity come later: Enter in the description moves
// to the code, and Enter there runs invioCodice, which looks the item up.
void BarChargesForm::cambioDescrizione(const std::string& typed) {
    if (typed.empty()) return;
    if (const auto codice = codiceDaDescrizione(luoghi, typed)) CodiceTxt->setValue(std::to_string(*codice));
}

void BarChargesForm::invioDescrizione() { CodiceTxt->setFocus(); }
void BarChargesForm::invioQuantita() { ImportoTxt->setFocus(); }

void BarChargesForm::invioImporto() {
    std::string importo = ImportoTxt->value();
    ImportoTxt->setValue(state.Sistema(importo, 2));
    registra();
}

// ---------------------------------------------------------------- the account

void BarChargesForm::invioCamera() { scegliConto(); }

// Settles which account the room in CameraTxt stands for. One candidate is taken at once, several
// are offered in a window, and none gives the generic client's account. Keyboard, keypad and
// member card all arrive here, so the room must be in the field beforehand.
void BarChargesForm::scegliConto() {
    const std::string camera = CameraTxt->value();
    // The working table holds one account: while it has lines the account stays.
    if (conto.scelto() && righeInTabella(luoghi) > 0) {
        if (camera != conto.NumeroCamera) {
            ui::dialogs().message(cambioCameraRifiutato(conto.NumeroCamera), kTitolo, ui::Icon::Warning);
            CameraTxt->setValue(conto.NumeroCamera);
        }
        // esc may have reopened the field, so it is locked again. This comes before the focus
        // moves: if the card field is the one being left, eventFilter would otherwise write the
        // card over the room.
        CameraTxt->setEnabled(false);
        CodiceTxt->setFocus();
        aggiornaConto();
        return;
    }
    if (archives::isBlank(camera)) return;
    const Candidati c = candidati(luoghi, camera);
    if (c.schede.size() == 1) {
        conto = contoDi(camera, c.Intest, c.schede.front());
    } else if (c.schede.size() > 1) {
        cameraForm_->prepara((c.Intest == kOspite ? kCampoCamera : kCampoBox) + camera, c.schede);
        showModal(*cameraForm_);
        // When the window closes without a choice, conto is untouched. If no account was chosen
        // earlier either, the room field keeps its text and stays open.
        if (const auto& s = cameraForm_->scelta()) {
            conto = contoDi(camera, c.Intest, *s);
        } else if (conto.scelto()) {
            CameraTxt->setValue(conto.NumeroCamera);  // the earlier account stays, with its room
        }
    } else {
        conto = contoGenerico(camera);
    }
    if (conto.scelto()) {
        ui::setText(*NomeLabel, text::Trim(conto.NomeCliente));
        // Locked before the focus moves, for the same reason as above: a room found through the
        // card would be overwritten by the card itself.
        CameraTxt->setEnabled(false);
    }
    CodiceTxt->setFocus();
    aggiornaConto();
}

// Refills the list, the totals and righe_ from the working table. It must follow each change of
// the table, since cancellaRiga picks the line to delete by its position in righe_.
void BarChargesForm::aggiornaConto() {
    const ListaConto l = leggiConto(luoghi, conto);
    mostra(*ContoList, l.lista);
    ui::setText(Label1(0), l.lista.totals);
    righe_ = l.righe;
}

// Writes the entry as a line of the account. The room on screen must still be the account's: after
// esc the clerk can type another, and nothing is registered until Enter has settled it through
// scegliConto.
void BarChargesForm::registra() {
    const std::string camera = CameraTxt->value();
    if (!conto.scelto() || archives::isBlank(camera) || camera != conto.NumeroCamera) {
        CameraTxt->setFocus();
        return;
    }
    if (QuantTxt->value().empty()) QuantTxt->setValue("1");
    // The amount as its field's Enter leaves it: the keypad's "." is the decimal comma.
    std::string importo = ImportoTxt->value();
    ImportoTxt->setValue(state.Sistema(importo, 2));
    const Esito e = barcharges::registra(luoghi, conto,
                                         {camera, CodiceTxt->value(), QuantTxt->value(), ImportoTxt->value()},
                                         orologio_());
    // A refused field gets the focus and the entry stays as typed, to be corrected. The other two
    // outcomes refresh the list and go back to the code for the next item.
    switch (e) {
    case Esito::Camera: CameraTxt->setFocus(); return;
    case Esito::Quantita: QuantTxt->setFocus(); return;
    case Esito::Importo: ImportoTxt->setFocus(); return;
    case Esito::Registrato:
    case Esito::NessunaVoce: break;
    }
    aggiornaConto();
    CodiceTxt->setFocus();
}

void BarChargesForm::cancellaRiga() {
    const int i = ContoList->listIndex();
    // listIndex is negative when no line is selected, and then nothing is deleted.
    if (i < 0 || i >= static_cast<int>(righe_.size())) return;
    cancella(luoghi, conto, righe_[static_cast<size_t>(i)]);
    aggiornaConto();
}

void BarChargesForm::stampa() {
    // Room and client name are copied into the heading first, because Azzera empties both fields
    // once the account is closed.
    const TestaScontrino testa{leggiIntestazione(luoghi), orologio_(), CameraTxt->value(), ui::cp(NomeLabel->text())};
    const Chiusura c = chiudiConto(luoghi, impostazioni, conto.Intest, testa);
    // An account that was not closed keeps its lines on screen. The print error is tested apart,
    // so it is shown whether or not the account was closed.
    if (c.chiuso) Azzera();
    if (!c.erroreStampa.empty()) ui::dialogs().message(c.erroreStampa, kTitolo, ui::Icon::Warning);
    if (TesseraTxt->isVisible()) TesseraTxt->setFocus();
    else CameraTxt->setFocus();
}

// Empties the working table first: if that throws, the fields and the list still show the account
// as it was. Then the room field is unlocked and cleared, ready for another account.
void BarChargesForm::Azzera() {
    barcharges::Azzera(luoghi.corrente);
    for (ui::TextBox* t : {CodiceTxt, DescrizioneTxt, ImportoTxt, QuantTxt}) t->clear();
    NomeLabel->clear();
    conto.CodiceCliente = -1;
    conto.NumeroCamera.clear();
    conto.NomeCliente.clear();
    CameraTxt->setEnabled(true);
    CameraTxt->clear();
    Label1(0).clear();
    ContoList->clear();
    righe_.clear();
}

void BarChargesForm::azzeraConto() {
    // Every line of the account goes: only on a clear Yes.
    if (ui::dialogs().askYesNoDefaultNo("Azzerare gli addebiti fatti e ricominciare da capo ?", "RICHIESTA CONFERMA")) {
        Azzera();
        CameraTxt->setFocus();
    } else {
        CodiceTxt->setFocus();
    }
}

// ---------------------------------------------------------------- member cards

void BarChargesForm::invioTessera() {
    protetto([this] {
        const Tessera t = cercaTessera(luoghi, ui::cp(TesseraTxt->text()));
        switch (t.esito) {
        case Tessera::Esito::SenzaArchivio:
            // This focus change makes eventFilter copy the typed card into the room field, if that
            // is enabled, where Enter then treats it as a room.
            CameraTxt->setFocus();
            return;
        case Tessera::Esito::NonAttiva:
            ui::dialogs().message(kTesseraNonAttiva, kControlloTessera, ui::Icon::Warning);
            TesseraTxt->setFocus();
            return;
        case Tessera::Esito::Trovata:
            // An earlier choice may have locked the field. If that account has lines and the card
            // leads to another room, scegliConto refuses the change and puts the old room back.
            CameraTxt->setEnabled(true);
            CameraTxt->setValue(t.camera);
            scegliConto();
            return;
        }
    });
}

// ---------------------------------------------------------------- keys, keypad and menus

void BarChargesForm::esc() {
    QWidget* f = focusWidget();
    if (f == CameraTxt) {
        if (TesseraTxt->isVisible()) TesseraTxt->setFocus();
    } else if (f == CodiceTxt) {
        CameraTxt->setEnabled(true);
        CameraTxt->setFocus();
    } else if (f == QuantTxt) {
        CodiceTxt->setFocus();
    } else if (f == ImportoTxt) {
        QuantTxt->setFocus();
    }
}

// Types into the field IndiceL points to, which is why the keys never take the focus themselves.
// Characters go at the end of the text whatever the cursor's position, and a disabled or hidden
// field ignores the key.
void BarChargesForm::tasto(int index) {
    QLineEdit* f = campo(IndiceL);
    if (!f || !f->isEnabled() || !f->isVisible()) return;
    QString t = f->text();
    if (index <= 9) {
        // The keypad keeps to the room's width itself: with six characters in place a further
        // digit is dropped.
        if (f == CameraTxt && t.size() >= kMaxCamera) return;
        // Index 0 gives '1' and index 8 gives '9'; index 9 falls outside that run and gives '0'.
        f->setText(t + QChar(index == 9 ? '0' : '1' + index));
    } else if (index == 12) {
        f->setText(t + '.');
    } else if (index == 11) {
        if (!t.isEmpty()) f->setText(t.left(t.size() - 1));
    } else if (index == 10) {
        // Invio does what the Enter key does in the same field, through the same methods.
        switch (IndiceL) {
        case 0: invioTessera(); break;
        case 1: invioCamera(); break;
        case 2: invioCodice(); break;
        case 3: invioQuantita(); break;
        case 4: invioImporto(); break;
        }
    }
}

void BarChargesForm::menuImpostazioni() {
    if (righeInTabella(luoghi) > 0) {
        ui::dialogs().message("Prima di accedere alle impostazioni, chiudere o cancellare il conto.", kTitolo);
        return;
    }
    if (apriImpostazioni_) apriImpostazioni_();
}

void BarChargesForm::menuAddebiti() {
    if (apriControllo_) apriControllo_();
}

void BarChargesForm::menuReparto() {
    const std::string attuale = leggiReparto(luoghi);
    const std::string codice = ui::dialogs().input("Inserire il Codice Reparto di riferimento", "Codice Reparto", attuale);
    // Stored before the lists are refilled, because elencaGruppi reads the department back from
    // where it is kept rather than receiving it.
    scriviReparto(luoghi, codice);
    elencaGruppi(false);
}

void BarChargesForm::menuSconto() { showModal(*scontoOrario_); }

} // namespace barcharges

/*
 * Runs the booking window: the client's details above, the booking's periods below, and the way to
 * rooms, services and print. mostra loads the form step by step and then runs it; the booking has
 * to be stored before a period or its services can be entered. avvio_ carries the current booking,
 * period and span to the other forms. Three flags steer the events: InCompletamento silences the
 * name search while code writes the name, InInserimento stops the grid refilling the period fields
 * during a store, and DatiModificati records edits to the client's data. Copies of the loaded
 * booking and period go along with each save, to notice changes made elsewhere.
 */
#include "programs/HallPlanner/prenota_form.h"

#include "programs/HallPlanner/controlli.h"
#include "programs/HallPlanner/mostra_ditte_form.h"
#include "programs/HallPlanner/periodi.h"
#include "programs/HallPlanner/sale_disp_form.h"
#include "programs/HallPlanner/servizi_form.h"
#include "programs/HallPlanner/stampa_prenotazione.h"

#include "archives/hall_planner.h"
#include "platform/db/error.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace hallplanner {

namespace {

// The grid's periods: the open ones, as loading shows them; all, closed ones too, after a store.
constexpr const char kPeriodiAperti[] = "(Chiuso = False or Chiuso Is Null) and Progr = ?";
constexpr const char kTuttiIPeriodi[] = "Progr = ?";

// A massimo of 0 sets no limit on the box. The object name is the one under which the widget can
// be found.
ui::TextBox* campo(QWidget* parent, const char* nome, int massimo) {
    auto* t = new ui::TextBox(parent);
    t->setObjectName(nome);
    if (massimo > 0) t->setMaxChars(massimo);
    return t;
}

} // namespace

// The widgets have to exist before collega connects them, so the order of the two calls is fixed.
PrenotaForm::PrenotaForm(Avvio& avvio, QWidget* parent) : ui::Form(parent, Frame::FixedDialog), avvio_(avvio) {
    setObjectName("PrenotaForm");
    setCaption(kTitoloPrenotazione);
    costruisci();
    collega();
}

// The grid is destroyed with the base class, after periodi_, so it must let go of the recordset
// here.
PrenotaForm::~PrenotaForm() { grid_->bind(nullptr); }

void PrenotaForm::costruisci() {
    auto* dittaBox = new QGroupBox(this);
    ui::setText(*dittaBox, "Dati prenotante:");
    auto* g = new QGridLayout(dittaBox);
    denom_ = campo(dittaBox, "DenomTxt", 0);
    coddit_ = campo(dittaBox, "CodditTxt", 0);
    piva_ = campo(dittaBox, "PivaTxt", 16);
    indirizzo_ = campo(dittaBox, "IndirizzoTxt", 40);
    cap_ = campo(dittaBox, "CapTxt", 6);
    provincia_ = campo(dittaBox, "ProvinciaTxt", 2);
    nazione_ = campo(dittaBox, "NazioneTxt", 6);
    local_ = campo(dittaBox, "LocalTxt", 30);
    rif_ = campo(dittaBox, "RifTxt", 255);
    note_ = campo(dittaBox, "NotePrenoTxt", 255);
    for (ui::TextBox* t : {denom_, coddit_}) {
        QPalette p = t->palette();
        p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
        p.setColor(QPalette::Text, p.color(QPalette::ToolTipText));
        t->setPalette(p);
    }
    // A text box used as a label: read-only and out of reach of the focus, so it shows the booking
    // number without joining the Tab path.
    npLabel_ = campo(dittaBox, "NPLabel", 0);
    npLabel_->setReadOnly(true);
    npLabel_->setFocusPolicy(Qt::NoFocus);
    npLabel_->setFixedWidth(twips(3000));
    const int corto = twips(900), medio = twips(1500);
    coddit_->setFixedWidth(medio);
    cap_->setFixedWidth(corto);
    provincia_->setFixedWidth(twips(500));
    nazione_->setFixedWidth(corto);

    g->addWidget(npLabel_, 0, 0, 1, 2);
    g->addWidget(etichetta(dittaBox, "N&ome:", denom_), 1, 0);
    g->addWidget(denom_, 1, 1, 1, 3);
    g->addWidget(etichetta(dittaBox, "Codic&e:", coddit_), 1, 4);
    g->addWidget(coddit_, 1, 5);
    g->addWidget(etichetta(dittaBox, "Cod. fisc/ &P. IVA:", piva_), 2, 0);
    g->addWidget(piva_, 2, 1);
    g->addWidget(etichetta(dittaBox, "Indiri&zzo:", indirizzo_), 3, 0);
    g->addWidget(indirizzo_, 3, 1, 1, 3);
    g->addWidget(etichetta(dittaBox, "&CAP:", cap_), 3, 4);
    g->addWidget(cap_, 3, 5);
    g->addWidget(etichetta(dittaBox, "Locali&tà:", local_), 4, 0);
    g->addWidget(local_, 4, 1);
    g->addWidget(etichetta(dittaBox, "&Provincia:", provincia_), 4, 2);
    g->addWidget(provincia_, 4, 3);
    g->addWidget(etichetta(dittaBox, "&Nazione:", nazione_), 4, 4);
    g->addWidget(nazione_, 4, 5);
    g->addWidget(etichetta(dittaBox, "Ri&ferimento:", rif_), 5, 0);
    g->addWidget(rif_, 5, 1, 1, 5);
    g->addWidget(etichetta(dittaBox, "No&te prenotazione:", note_), 6, 0);
    g->addWidget(note_, 6, 1, 1, 5);
    btAbituali_ = bottone(dittaBox, "BtAbituali", "Inserisci in A&bituali");
    btRegistra_ = bottone(dittaBox, "BtRegistra", "Re&gistra prenotazione");
    auto* comandi = new QHBoxLayout;
    comandi->addStretch();
    comandi->addWidget(btAbituali_);
    comandi->addWidget(btRegistra_);
    g->addLayout(comandi, 7, 0, 1, 6);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    // The period half: the fields of one period, the booking's periods and their commands.
    framePeriodi_ = new QGroupBox(this);
    framePeriodi_->setObjectName("FramePrenotazione");
    ui::setText(*framePeriodi_, "Dati prenotazione:");
    da_ = campo(framePeriodi_, "DaTxt", 0);
    a_ = campo(framePeriodi_, "ATxt", 0);
    persone_ = campo(framePeriodi_, "PersoneTxt", 0);
    noteSala_ = campo(framePeriodi_, "NoteSalaTxt", 255);
    periodoLabel_ = campo(framePeriodi_, "PeriodoLabel", 0);
    periodoLabel_->setReadOnly(true);
    periodoLabel_->setFocusPolicy(Qt::NoFocus);
    periodoLabel_->setFixedWidth(twips(1500));
    sala_ = new QLabel(framePeriodi_);
    sala_->setObjectName("SalaTxt");
    sala_->setFrameShape(QFrame::Panel);
    sala_->setFrameShadow(QFrame::Sunken);
    sala_->setFixedWidth(twips(1500));
    da_->setFixedWidth(twips(2300));
    a_->setFixedWidth(twips(2300));
    persone_->setFixedWidth(twips(800));
    btSale_ = bottone(framePeriodi_, "BtSale", "Sale &disponibili");
    btIns_ = bottone(framePeriodi_, "BtIns", "&Inserisci");
    btDel_ = bottone(framePeriodi_, "BtDel", "Eli&mina");
    btServizi_ = bottone(framePeriodi_, "BtServizi", "&Servizi");
    // Services belong to a period, so the button waits for one: leggiPeriodi enables it when the
    // list has rows, and BtDel_Click disables it again when the last row goes.
    btServizi_->setEnabled(false);
    auto* salaTesto = new QLabel(framePeriodi_);
    ui::setText(*salaTesto, "Sala:");
    auto* pv = new QVBoxLayout(framePeriodi_);
    auto* r1 = new QHBoxLayout;
    r1->addWidget(etichetta(framePeriodi_, "D&al (data e ora):", da_));
    r1->addWidget(da_);
    r1->addSpacing(twips(200));
    r1->addWidget(etichetta(framePeriodi_, "a&l (data e ora):", a_));
    r1->addWidget(a_);
    r1->addSpacing(twips(200));
    r1->addWidget(etichetta(framePeriodi_, "N. &Persone:", persone_));
    r1->addWidget(persone_);
    r1->addStretch();
    auto* r2 = new QHBoxLayout;
    r2->addWidget(salaTesto);
    r2->addWidget(sala_);
    r2->addWidget(btSale_);
    r2->addStretch();
    r2->addWidget(periodoLabel_);
    auto* r3 = new QHBoxLayout;
    r3->addWidget(etichetta(framePeriodi_, "&Note:", noteSala_));
    r3->addWidget(noteSala_, 1);
    grid_ = new ui::RecordGrid(framePeriodi_);
    grid_->setObjectName("PeriodiGrid");
    // Only the period command writes a period: it tests the room first.
    grid_->setReadOnly(true);
    grid_->horizontalHeader()->setStretchLastSection(true);
    auto* r4 = new QHBoxLayout;
    r4->addWidget(grid_, 1);
    auto* comandi2 = new QVBoxLayout;
    for (QPushButton* b : {btServizi_, btIns_, btDel_}) {
        b->setMinimumWidth(twips(1400));
        comandi2->addWidget(b);
    }
    comandi2->addStretch();
    r4->addLayout(comandi2);
    auto* totaleTesto = new QLabel(framePeriodi_);
    ui::setText(*totaleTesto, "Totale preventivato:");
    totale_ = new QLabel(framePeriodi_);
    totale_->setObjectName("TotaleLb");
    totale_->setFrameShape(QFrame::Panel);
    totale_->setFrameShadow(QFrame::Sunken);
    totale_->setMinimumWidth(twips(1500));
    totale_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* r5 = new QHBoxLayout;
    r5->addWidget(totaleTesto);
    r5->addWidget(totale_);
    r5->addStretch();
    pv->addLayout(r1);
    pv->addLayout(r2);
    pv->addLayout(r3);
    pv->addLayout(r4, 1);
    pv->addLayout(r5);

    btStampa_ = bottone(this, "BtStampa", "Registra e &Stampa");
    btEsci_ = bottone(this, "BtEsci", "&Registra");
    esciBt_ = bottone(this, "EsciBt", "&Esci");
    auto* fondo = new QHBoxLayout;
    fondo->addStretch();
    for (QPushButton* b : {btStampa_, btEsci_, esciBt_}) {
        b->setMinimumSize(twips(1800), twips(400));
        fondo->addWidget(b);
    }

    auto* v = new QVBoxLayout(this);
    v->addWidget(dittaBox);
    v->addWidget(framePeriodi_, 1);
    v->addLayout(fondo);
    setFixedTwips(10200, 10200);

    // The order in which Tab visits the fields, set by chaining each widget to the one before it.
    // The room is missing because it is a label, filled from the list of free rooms. A new field
    // needs its place here as well as in the layout.
    QWidget* ordine[] = {denom_,  coddit_,     piva_,       indirizzo_, cap_,       provincia_, nazione_,
                         local_,  rif_,        note_,       btAbituali_, btRegistra_, da_,       a_,
                         persone_, noteSala_,  btSale_,     btServizi_, btIns_,     btDel_,     grid_,
                         btStampa_, btEsci_,   esciBt_};
    for (size_t i = 1; i < std::size(ordine); ++i) setTabOrder(ordine[i - 1], ordine[i]);
}

void PrenotaForm::collega() {
    connect(denom_, &QLineEdit::textChanged, this, [this] { DenomTxt_Change(); });
    // An edit in one of these boxes makes BtRegistra_Click offer to copy the company into the
    // usual ones. The name sets the flag in DenomTxt_Change, and the booking's note is left out,
    // so changing it alone raises no such question. Writes made by code fire this signal too,
    // which is why loading and completion reset the flag afterwards.
    for (ui::TextBox* t : {coddit_, piva_, indirizzo_, cap_, provincia_, nazione_, local_, rif_})
        connect(t, &QLineEdit::textChanged, this, [this] { DatiModificati = true; });
    denom_->setOnEnter([this](ui::TextBox&) { return DenomTxt_Enter(); });
    // Enter walks the client's fields along these pairs, from the code to the booking's note. It
    // is a different path from Tab: here the locality follows the nation and leads to the
    // reference.
    const std::pair<ui::TextBox*, ui::TextBox*> invio[] = {
        {coddit_, piva_},    {piva_, indirizzo_},    {indirizzo_, cap_}, {cap_, provincia_},
        {provincia_, nazione_}, {nazione_, local_}, {local_, rif_},     {rif_, note_},
    };
    // The pointer is copied into a capture of its own, since a structured binding cannot be
    // captured directly before C++20.
    for (auto [da, a] : invio)
        da->setOnEnter([a = a](ui::TextBox&) {
            a->setFocus(Qt::OtherFocusReason);
            return false;
        });
    // NotePrenoTxt: Enter sends Tab, on to BtAbituali (the box's own way).
    for (ui::TextBox* t : {denom_, indirizzo_, local_, nazione_, note_, piva_, provincia_, rif_})
        t->installEventFilter(this);

    da_->setOnEnter([this](ui::TextBox&) {
        a_->setFocus(Qt::OtherFocusReason);
        return false;
    });
    a_->setOnEnter([this](ui::TextBox&) {
        persone_->setFocus(Qt::OtherFocusReason);
        return false;
    });
    // Enter leads through a whole period: from the start to the end, to the people, then to the
    // choice of room, which hands the focus to the notes, where Enter stores the period.
    persone_->setOnEnter([this](ui::TextBox&) {
        BtSale_Click();
        return false;
    });
    noteSala_->setOnEnter([this](ui::TextBox&) {
        BtIns_Click();
        return false;
    });
    noteSala_->installEventFilter(this);
    connect(btSale_, &QPushButton::clicked, this, [this] { BtSale_Click(); });
    connect(btIns_, &QPushButton::clicked, this, [this] { BtIns_Click(); });
    connect(btDel_, &QPushButton::clicked, this, [this] { BtDel_Click(); });
    connect(btServizi_, &QPushButton::clicked, this, [this] { BtServizi_Click(); });
    // Selecting a row by code also moves the grid. While a period is being stored the fields hold
    // what was typed, and refilling them from the row would overwrite it.
    grid_->setOnRowChange([this] {
        if (!InInserimento) mostraPeriodo();
    });
    connect(grid_, &QAbstractItemView::clicked, this, [this] { PeriodiGrid_Click(); });
    connect(btRegistra_, &QPushButton::clicked, this, [this] { BtRegistra_Click(); });
    connect(btAbituali_, &QPushButton::clicked, this, [this] { BtAbituali_Click(); });
    connect(btStampa_, &QPushButton::clicked, this, [this] { BtStampa_Click(); });
    // Both buttons just close the window: the booking is written by BtRegistra_Click and the
    // periods by BtIns_Click.
    connect(btEsci_, &QPushButton::clicked, this, [this] { accept(); });
    connect(esciBt_, &QPushButton::clicked, this, [this] { accept(); });
    // Escape does what the print button does, so it prints the booking and closes the form.
    setOnEscape([this] { BtStampa_Click(); });
    setOnActivate([this] { Form_Activate(); });
}

// Serves two purposes for the boxes it is installed on. When the focus leaves one of them, its
// text is normalised; when a key is pressed in the name box, Backspace is handled here and the
// search is released again. Other events go on to the base form.
bool PrenotaForm::eventFilter(QObject* watched, QEvent* event) {
    auto* t = dynamic_cast<ui::TextBox*>(watched);
    if (!t) return ui::Form::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        // Leaving the field, not the window: a dialog over the form leaves the text as it is.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) {
            const std::string testo = t->value(), normale = NormalizzaTesto(testo);
            // The name names the same company in capitals: a search on it could only lose
            // the company, whose name may hold an apostrophe where the text now has a grave.
            if (normale != testo) scriviSenzaRicerca([&] { t->setValue(normale); });
        }
    } else if (t == denom_ && event->type() == QEvent::KeyPress) {
        const bool indietro = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace;
        if (indietro) DenomTxt_Backspace();
        // The typed key must reach DenomTxt_Change with the search free, so each key press in the
        // name box clears the flag.
        InCompletamento = false;
        // The field already holds the shorter text and its completion: the key itself would
        // only take away a further character.
        if (indietro) return true;
    }
    return ui::Form::eventFilter(watched, event);
}

// When loading is aborted the window is not shown and the result is false. Otherwise exec holds
// the caller until the form closes, and the result is true however it was closed.
bool PrenotaForm::mostra() {
    if (!Form_Load()) return false;
    exec();
    return true;
}

// A database error shows its own number; other exceptions have none and get the generic one.
void PrenotaForm::segnalaErrore(const std::exception& e) {
    const auto* d = dynamic_cast<const db::Error*>(&e);
    ui::dialogs().message("Errore " + std::to_string(d ? d->number() : db::err::kGeneric) + ": " + e.what(),
                          kTitoloErrorePrenotazioni, ui::Icon::Critical);
}

// Loads in three steps: the periods, the usual companies, then the booking with its client's data.
// The steps are joined by &&, so an Abort in one keeps the later ones from running and the
// function returns false.
bool PrenotaForm::Form_Load() {
    namespace P = archives::SaleCongressi::Prenotazioni;
    caricamentoIncompleto_ = false;
    // Each step as a whole: Retry runs it again, Ignore goes on without it (and nothing of the
    // booking can then be written back), Abort ends.
    auto passo = [this](const std::function<void()>& f) {
        // The loop repeats the step after Retry: continue applies to the loop, not to the switch.
        // An Ignore counts as success for the chain but leaves its mark in caricamentoIncompleto_.
        for (;;) {
            try {
                f();
                return true;
            } catch (const std::exception& e) {
                const auto* d = dynamic_cast<const db::Error*>(&e);
                const std::string testo =
                    "Errore " + std::to_string(d ? d->number() : db::err::kGeneric) + ": " + e.what();
                switch (ui::dialogs().ask(testo, kTitoloErrorePrenotazioni, ui::Buttons::AbortRetryIgnore,
                                          ui::Icon::Critical)) {
                case ui::Answer::Retry:
                    continue;
                case ui::Answer::Ignore:
                    caricamentoIncompleto_ = true;
                    return true;
                default:
                    return false;
                }
            }
        }
    };
    const bool fatto =
        passo([this] { aggiornaPeriodi(); }) && passo([this] {
            // The recordset is released before the database it was opened on is replaced, which
            // matters when Retry runs this step again.
            RsDitte.reset();
            DbDitte = db::Database::open(percorsoDitte(avvio_));
            RsDitte = std::make_unique<db::Recordset>(
                DbDitte->openRecordset("select * from DitteAbituali order by codice", db::RecordsetType::Dynaset));
        }) && passo([this] {
            db::Database db = avvio_.apriDatabase();
            db::Recordset rs = db.openRecordset("select * from Prenotazioni where (chiusa=FALSE OR chiusa Is Null) AND Progr=?",
                                                db::RecordsetType::Dynaset, {db::Value::longValue(avvio_.ProgrCorrente)});
            // With no open booking under this number the step succeeds and leaves the fields
            // untouched, and caricata_ keeps its previous content.
            if (rs.eof()) return;
            // What a save will find again, unless another station changes it meanwhile.
            caricata_ = framework::LoadedRecord::ofRow(rs, queryPrenotazione(avvio_.ProgrCorrente));
            auto testo = [&rs](const char* nome) -> std::optional<std::string> {
                const db::Value& v = rs.value(nome);
                if (v.isNull()) return std::nullopt;
                return v.toText();
            };
            const std::string denominazione = testo(P::Denominazione).value_or("");
            const std::string codice = testo(P::CodiceAbituale).value_or("");
            const std::pair<ui::TextBox*, const char*> altri[] = {
                {indirizzo_, P::Indirizzo}, {provincia_, P::Provincia}, {piva_, P::PIVA},
                {local_, P::Località},      {nazione_, P::Nazione},     {cap_, P::CAP},
                {rif_, P::Riferimento},     {note_, P::Note},
            };
            // The values are collected before the first box is written, so a read that fails
            // leaves the boxes as they were for Retry or Ignore. A Null column gets no entry and
            // its box is not written.
            std::vector<std::pair<ui::TextBox*, std::string>> valori;
            for (auto [t, nome] : altri)
                if (auto v = testo(nome)) valori.emplace_back(t, *v);
            // The booking's own company, as stored: no usual company's name or code over it.
            scriviSenzaRicerca([&] {
                npLabel_->setValue("Prenotazione n° " + std::to_string(avvio_.ProgrCorrente));
                coddit_->setValue(codice);
                denom_->setValue(denominazione);
                for (auto& [t, v] : valori) t->setValue(v);
            });
            // Backspace shortens TestoDigitato and not the box's text, so it has to start from the
            // stored name.
            TestoDigitato = denominazione;
            // Writing the boxes has just raised the flag through their change signals; data as
            // loaded is not an edit by the clerk.
            DatiModificati = false;
        });
    if (!fatto) return false;
    // After an Ignore the boxes may not show what the archive holds, so storing from them is shut
    // off. BtRegistra_Click and BtAbituali_Click test the flag themselves as well.
    if (caricamentoIncompleto_) {
        btRegistra_->setEnabled(false);
        btAbituali_->setEnabled(false);
    }
    return true;
}

void PrenotaForm::aggiornaPeriodi() { leggiPeriodi(kPeriodiAperti); }

void PrenotaForm::AggiornaGrid() { aggiornaPeriodi(); }

// Rebuilds the list of periods under the given condition and selects the row of np, or the first
// row when np is missing or not in the list. The condition becomes part of the SQL text, so it
// must be one of the fixed constants, with a single question mark for the booking number. It is
// kept in condizione_ so that a changed period can be read back into the same kind of list.
void PrenotaForm::leggiPeriodi(const char* condizione, std::optional<std::int16_t> np) {
    if (!dbPeriodi_) dbPeriodi_ = avvio_.apriDatabase();
    condizione_ = condizione;
    // The grid is detached before the recordset it points to is destroyed, and attached again once
    // the new one is open.
    grid_->bind(nullptr);
    periodi_.reset();
    periodi_ = std::make_unique<db::Recordset>(dbPeriodi_->openRecordset(
        std::string("select Da, A, Sala, Note, NP, Persone from Periodi where ") + condizione + " order by NP",
        db::RecordsetType::Snapshot, {db::Value::longValue(avvio_.ProgrCorrente)}));
    grid_->bind(periodi_.get());
    // Columns 4 and 5 are NP and Persone by the order of the select. They are hidden but needed:
    // the search for the row below reads NP from column 4, so a reordered select means new numbers
    // here.
    for (int c = 4; c < 6; ++c) grid_->setColumnHidden(c, true);
    for (int c = 0; c < 2; ++c) grid_->setColumnWidth(c, twips(2300));
    grid_->setColumnWidth(2, twips(1000));
    int riga = 0;
    if (np)
        for (int r = 0; r < grid_->rowCount(); ++r)
            if (grid_->cell(r, 4) == std::to_string(*np)) riga = r;
    if (grid_->rowCount() > 0) {
        btServizi_->setEnabled(true);
        grid_->selectRow(riga);
    }
    // Every refresh shows its current period, unless a period is being stored.
    if (!InInserimento) mostraPeriodo();
}

// Copies the current row into the period fields and makes it the current period for the rest of
// the form: the services and a later change work on the NPCorrente set here. With no current row
// nothing changes.
void PrenotaForm::mostraPeriodo() {
    if (!periodi_ || periodi_->eof() || periodi_->bof()) return;
    const db::Value& persone = periodi_->value("Persone");
    const db::Value& note = periodi_->value("Note");
    const db::Value& sala = periodi_->value("Sala");
    avvio_.NPCorrente = periodi_->value("NP").toInt();
    // Keeps the period as it is shown now. RegistraPeriodo compares it with the archive before
    // changing the row, so it has to be taken together with the fields.
    periodoCaricato_ = framework::LoadedRecord::ofRow(
        *periodi_, queryPeriodo(avvio_.ProgrCorrente, avvio_.NPCorrente));
    da_->setValue(periodi_->value("Da").toText());
    a_->setValue(periodi_->value("A").toText());
    periodoLabel_->setValue("periodo " + std::to_string(avvio_.NPCorrente));
    if (!persone.isNull()) persone_->setValue(persone.toText());
    ui::setText(*sala_, sala.isNull() ? std::string() : sala.toText());
    noteSala_->setValue(note.isNull() ? std::string() : note.toText());
}

// A click marks the period as one to be changed: BtIns_Click then asks whether to update it. Rows
// selected by code do not set the mark.
void PrenotaForm::PeriodiGrid_Click() {
    ModificaPeriodo = true;
    mostraPeriodo();
}

void PrenotaForm::SbiancaPeriodo() {
    for (ui::TextBox* t : {da_, a_, noteSala_, persone_}) t->setValue("");
    ui::setText(*sala_, "");
}

// Reads both dates and puts the focus on the first one that is missing or unreadable, without a
// message. It does not compare them: BtIns_Click tests their order itself.
std::optional<std::pair<text::Date, text::Date>> PrenotaForm::spanDigitato() {
    const std::optional<text::Date> da = leggiDataOra(da_->value());
    if (!da) {
        da_->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    const std::optional<text::Date> a = leggiDataOra(a_->value());
    if (!a) {
        a_->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    return std::pair{*da, *a};
}

// Stores the period in the fields, as a new one or over the current one. The checks run from the
// booking itself to the dates, the room and the people, and each failure returns before anything
// is written, most with the focus on the field at fault. The end date is completed after these
// checks, so a refused entry leaves the field as typed.
void PrenotaForm::BtIns_Click() {
    if (!PrenotazioneRegistrata) {
        ui::dialogs().message(kPrimaRegistrare, "ATTENZIONE");
        return;
    }
    std::optional<std::pair<text::Date, text::Date>> span = spanDigitato();
    if (!span) return;
    // Equal dates pass, because the same date typed alone in both fields stands for the whole day.
    if (span->first > span->second) {
        a_->setFocus(Qt::OtherFocusReason);
        return;
    }
    const std::string sala = ui::text(*sala_);
    if (sala.empty()) {
        ui::dialogs().message(kScegliereSala, kTitoloAttenzione);
        return;
    }
    const std::optional<std::int16_t> persone = leggiIntero(persone_->value());
    if (!persone) {
        ui::dialogs().message(kFuoriMisura, kTitoloAttenzione, ui::Icon::Warning);
        persone_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (giornoIntero(span->first, span->second)) {
        std::string fine = a_->value() + " 23:59";
        // A midnight typed out ("01/03/2030 00:00") would not read with a second time after it.
        if (!leggiDataOra(fine)) fine = text::regionalText(span->second.datePart()) + " 23:59";
        a_->setValue(fine);
        // 23 * 3600 + 59 * 60 is 86340 seconds, so midnight becomes 23:59 of the same day. The
        // value has to move together with the text in the field: "01/03/2030" in both fields is
        // stored and shown as ending on 01/03/2030 at 23:59.
        span->second = span->second.addSeconds(23 * 3600 + 59 * 60);
    }
    // Cleared on every way out, so moving through the periods refills the fields again.
    InInserimento = true;
    struct Fine {
        bool& b;
        ~Fine() { b = false; }
    } fine{InInserimento};
    std::optional<std::int16_t> cambia;
    // Answering No does not cancel: cambia stays empty and the same fields are stored as a new
    // period.
    if (ModificaPeriodo &&
        ui::dialogs().ask(kChiediAggiornaPeriodo, kTitoloAttenzione, ui::Buttons::YesNo) == ui::Answer::Yes)
        cambia = avvio_.NPCorrente;
    const DatiPeriodo p{avvio_.ProgrCorrente, span->first, span->second, sala, *persone, noteSala_->value()};
    try {
        if (!dbPeriodi_) dbPeriodi_ = avvio_.apriDatabase();
        const std::optional<std::int16_t> np = RegistraPeriodo(*dbPeriodi_, p, cambia, &periodoCaricato_);
        // A taken room ends the attempt with the fields as they are, so the clerk can choose
        // another room and try again.
        if (!np) {
            ui::dialogs().message(kSalaNonDisponibile, kTitoloAltraSala);
            return;
        }
        // A changed period is read back under the condition the list already had, and its fields
        // stay filled. A new one switches the list to every period of the booking, closed ones
        // too.
        if (cambia) {
            leggiPeriodi(condizione_, np);
            return;
        }
        avvio_.NPCorrente = *np;
        leggiPeriodi(kTuttiIPeriodi, np);
    } catch (const std::exception& e) {
        segnalaErrore(e);
        return;
    }
    btServizi_->setEnabled(true);
    persone_->setValue("");
    ui::setText(*sala_, "");
    // Written here because mostraPeriodo, which usually sets this label, is held back while
    // InInserimento is true.
    periodoLabel_->setValue("periodo " + std::to_string(avvio_.NPCorrente));
    btServizi_->setFocus(Qt::OtherFocusReason);
}

// Deletes the period on the current row after a confirmation. A non-null periodi_ implies an open
// dbPeriodi_, since leggiPeriodi opens the database first.
void PrenotaForm::BtDel_Click() {
    const int riga = grid_->currentIndex().row();
    if (!periodi_ || riga < 0 || periodi_->eof() || periodi_->bof()) return;
    if (ui::dialogs().ask(kChiediEliminaPeriodo, kTitoloRichiestaConferma, ui::Buttons::YesNo) != ui::Answer::Yes)
        return;
    try {
        EliminaPeriodo(*dbPeriodi_, avvio_.ProgrCorrente, periodi_->value("NP").toInt());
        periodi_->requery();
        grid_->refresh();
    } catch (const std::exception& e) {
        segnalaErrore(e);
        return;
    }
    // The selection moves to a neighbour. With three rows and row 1 deleted, 2 > 1 holds and row 1
    // is now the period that followed; with row 2 deleted, 2 > 2 fails and row 1 is the last. An
    // empty list returns earlier, as there is no row to select.
    const int righe = grid_->rowCount();
    if (righe == 0) {
        btServizi_->setEnabled(false);
        return;
    }
    // The period that followed the deleted one, else the last.
    grid_->selectRow(righe > riga ? riga : righe - 1);
    mostraPeriodo();
}

// The form is created at the first request and then reused, so BtSale_Click can read SalaScelta
// from it after it has closed.
void PrenotaForm::MostraSaleDisponibili() {
    if (!saleDisp_) saleDisp_ = std::make_unique<SaleDispForm>(avvio_, this);
    saleDisp_->mostra();
}

// Hands the typed span to the list of free rooms through avvio_, so both dates must be readable
// first. Without a choice the room already shown stays.
void PrenotaForm::BtSale_Click() {
    const std::optional<std::pair<text::Date, text::Date>> span = spanDigitato();
    if (!span) return;
    avvio_.DaCorrente = span->first;
    avvio_.ACorrente = span->second;
    MostraSaleDisponibili();
    if (!saleDisp_->SalaScelta.empty()) ui::setText(*sala_, saleDisp_->SalaScelta);
    noteSala_->setFocus(Qt::OtherFocusReason);
}

// Opens the services of the period in NPCorrente, using the span as it stands in the fields. The
// room's description is only a heading: a missing room or a Null leaves it empty, while a failed
// query stops before the span in avvio_ is touched.
void PrenotaForm::BtServizi_Click() {
    if (!PrenotazioneRegistrata) {
        ui::dialogs().message(kPrimaRegistrare, "ATTENZIONE");
        return;
    }
    // The stock is checked over the span: it has to be one.
    const std::optional<std::pair<text::Date, text::Date>> span = spanDigitato();
    if (!span) return;
    const std::string sala = ui::text(*sala_);
    std::string descrizione;
    try {
        if (!dbPeriodi_) dbPeriodi_ = avvio_.apriDatabase();
        db::Recordset rs = dbPeriodi_->openRecordset("select Descrizione from Sale where Sala = ?",
                                                     db::RecordsetType::Snapshot, {db::Value(sala)});
        if (!rs.eof() && !rs.value("Descrizione").isNull()) descrizione = rs.value("Descrizione").toText();
    } catch (const std::exception& e) {
        segnalaErrore(e);
        return;
    }
    avvio_.DaCorrente = span->first;
    avvio_.ACorrente = span->second;
    ServiziForm servizi(avvio_, {avvio_.ProgrCorrente, avvio_.NPCorrente, span->first, span->second, denom_->value()},
                        this);
    ui::setText(servizi.NoteLabel(), descrizione);
    ui::setText(servizi.LabelSala(), "Sala " + sala + "\ndal " + da_->value() + "\n al " + a_->value());
    showModal(servizi);
    // Services may have been added or removed in the dialog, so the total is worked out again.
    Form_Activate();
}

// Recomputes the total each time the form is activated, on a connection opened for this purpose.
// The false argument asks for the total alone; BtStampa_Click makes the same call with true in
// order to print.
void PrenotaForm::Form_Activate() {
    try {
        db::Database db = avvio_.apriDatabase();
        db::Recordset rs = righeServizi(db, avvio_.ProgrCorrente);
        ui::setText(*totale_, text::CStr(StampaPrenotazione(rs, false)));
    } catch (const std::exception& e) {
        segnalaErrore(e);
    }
}

// The values are matched to the fields of DatiDitta by position. They are texts, so two swapped
// entries could compile and store one field's text under another's name.
DatiDitta PrenotaForm::dati() const {
    return {coddit_->value(), denom_->value(),     piva_->value(), indirizzo_->value(), cap_->value(),
            provincia_->value(), nazione_->value(), local_->value(), rif_->value(),       note_->value()};
}

// Turns the field number reported by the length checks into its box, counting from 1: 1 is the
// name and 4 the CAP. A number outside 1 to 9 is drawn to the nearest end, so the array is not
// overrun. The company code has no number here.
ui::TextBox* PrenotaForm::campoDati(int n) const {
    ui::TextBox* const nellOrdine[] = {denom_, piva_, indirizzo_, cap_, provincia_, nazione_, local_, rif_, note_};
    return nellOrdine[std::clamp(n, 1, 9) - 1];
}

// Puts back the previous value and not plain false, so a call made while a completion is running
// does not end it early. It silences the name box alone: the other boxes still raise
// DatiModificati when they change.
void PrenotaForm::scriviSenzaRicerca(const std::function<void()>& scrivi) {
    const bool prima = InCompletamento;
    InCompletamento = true;
    scrivi();
    InCompletamento = prima;
}

void PrenotaForm::mostraNumero() {
    setCaption("PRENOTAZIONE n." + std::to_string(avvio_.ProgrCorrente));
    npLabel_->setValue("Prenotazione n° " + std::to_string(avvio_.ProgrCorrente));
}

std::int32_t PrenotaForm::NPrenotazione() { return hallplanner::NPrenotazione(avvio_); }

// Checks the client's data, offers to copy the company into the usual ones and then stores the
// booking, as new or as a change of the current one. The data is read again for the store, so a
// code altered by BtAbituali_Click goes into the booking. The outcome of that copy does not hold
// the booking back.
void PrenotaForm::BtRegistra_Click() {
    if (caricamentoIncompleto_) return;
    if (denom_->value().empty()) {
        denom_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // This test asks just for a readable code. Zero passes here, while BtAbituali_Click refuses
    // it.
    if (!codiceDitta(coddit_->value())) {
        coddit_->setFocus(Qt::OtherFocusReason);
        return;
    }
    int lungo = 0;
    if (const std::string m = testoTroppoLungoPrenotazione(dati(), &lungo); !m.empty()) {
        ui::dialogs().message(m, kTitoloAttenzione, ui::Icon::Warning);
        campoDati(lungo)->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (DatiModificati && ui::dialogs().ask(kChiediAbituali, kTitoloRichiesta, ui::Buttons::YesNo) == ui::Answer::Yes)
        BtAbituali_Click();
    try {
        if (PrenotazioneRegistrata) {
            if (ui::dialogs().ask(kChiediAggiorna, kTitoloRichiestaConferma, ui::Buttons::YesNo) != ui::Answer::Yes)
                return;
            RegistraPrenotazione(avvio_, avvio_.ProgrCorrente, dati(), false, caricata_);
        } else {
            const std::int32_t n = NPrenotazione();
            RegistraPrenotazione(avvio_, n, dati(), true, caricata_);
            // The new number becomes current after the write has succeeded. If the store throws,
            // ProgrCorrente still names what it named before.
            avvio_.ProgrCorrente = n;
            mostraNumero();
        }
    } catch (const std::exception& e) {
        segnalaErrore(e);
        return;
    }
    // Set before the periods are read: if that read fails, the booking is stored all the same, and
    // the next click updates it instead of adding a second one.
    PrenotazioneRegistrata = true;
    try {
        aggiornaPeriodi();
    } catch (const std::exception& e) {
        segnalaErrore(e);
    }
    da_->setFocus(Qt::OtherFocusReason);
}

// Copies the client into the usual companies, which needs a code other than zero, a name and texts
// that fit that archive. Its limits are checked apart from those of the booking, so a text good
// for one may be refused by the other.
void PrenotaForm::BtAbituali_Click() {
    if (caricamentoIncompleto_ || !DbDitte) return;
    const std::optional<std::int32_t> codice = codiceDitta(coddit_->value());
    if (!codice || *codice == 0) {
        coddit_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (denom_->value().empty()) {
        denom_->setFocus(Qt::OtherFocusReason);
        return;
    }
    int lungo = 0;
    if (const std::string m = testoTroppoLungoAbituali(dati(), &lungo); !m.empty()) {
        ui::dialogs().message(m + " La ditta non è stata inserita negli abituali.", kTitoloAttenzione,
                              ui::Icon::Warning);
        campoDati(lungo)->setFocus(Qt::OtherFocusReason);
        return;
    }
    try {
        const std::optional<std::int32_t> usato = CopiaInAbituali(*DbDitte, *codice, dati(), [] {
            return ui::dialogs().ask(kChiediSostituisci, kTitoloAttenzione, ui::Buttons::YesNoCancel);
        });
        // With no code returned the copy did not go through and the box stays as it is. Otherwise
        // the code shown is the one the copy reports, which may differ from the one typed.
        if (!usato) return;
        coddit_->setValue(std::to_string(*usato));
        // The type-ahead finds the company just written.
        if (RsDitte) RsDitte->requery();
    } catch (const std::exception& e) {
        segnalaErrore(e);
    }
}

void PrenotaForm::BtStampa_Click() {
    try {
        db::Database db = avvio_.apriDatabase();
        db::Recordset rs = righeServizi(db, avvio_.ProgrCorrente);
        StampaPrenotazione(rs, true);
    } catch (const std::exception& e) {
        segnalaErrore(e);
    }
    // Stands after the catch, so the form closes even when printing has failed and its error has
    // been shown.
    accept();
}

// Completes the name while it is typed. The first usual company that begins with the text fills
// the client's boxes, and the part not typed is left selected, so the next key replaces it. With
// "Ro" typed and "Rossi" found, the selection starts at 2 and covers 3 characters, "ssi". Writes
// made under InCompletamento return at once, or filling the box would start another search.
void PrenotaForm::DenomTxt_Change() {
    if (InCompletamento) return;
    DatiModificati = true;
    const std::string testo = denom_->value();
    const int lunghezza = static_cast<int>(testo.size());
    if (testo.empty()) return;
    // Holds just what was typed, without the completion; DenomTxt_Backspace depends on that
    // difference.
    TestoDigitato = testo;
    if (!RsDitte || (RsDitte->bof() && RsDitte->eof())) return;
    try {
        // A find that matches nothing leaves the current company where it was.
        RsDitte->findFirst(criterioInizioNome(testo));
        TestoRicerca = testo;
        if (RsDitte->noMatch()) {
            // The boxes may still show the company found for a shorter text, which no longer
            // matches the name, so they are emptied.
            for (ui::TextBox* t : {coddit_, indirizzo_, cap_, local_, provincia_, nazione_, piva_}) t->setValue("");
            return;
        }
        const DittaAbituale d = leggiDitta(*RsDitte);
        InCompletamento = true;
        coddit_->setValue(std::to_string(d.Codice));
        indirizzo_->setValue(d.Indirizzo);
        cap_->setValue(d.CAP);
        local_->setValue(d.Localita);
        provincia_->setValue(d.Provincia);
        nazione_->setValue(d.Nazione);
        denom_->setValue(d.RagioneSociale);
        piva_->setValue(d.PartitaIva);
        const int fine = static_cast<int>(d.RagioneSociale.size());
        denom_->setSelection(std::min(lunghezza, fine), std::max(0, fine - lunghezza));
        InCompletamento = false;
        // The boxes now equal the archive's record, so there is nothing to offer to the usual
        // companies until the clerk edits one.
        DatiModificati = false;
    } catch (const std::exception& e) {
        InCompletamento = false;
        segnalaErrore(e);
    }
}

// Decides where Enter leads from the name. The search has already placed the first match, so a
// further one after the current record means the text is ambiguous and the picker opens. With
// none, or after a failed search, the focus goes to the code. A company taken in the picker moves
// on to the reference; a cancelled picker returns to the name.
bool PrenotaForm::DenomTxt_Enter() {
    bool trovata = false;
    if (RsDitte && !(RsDitte->bof() && RsDitte->eof())) {
        try {
            RsDitte->findNext(criterioInizioNome(TestoRicerca));
            trovata = !RsDitte->noMatch();
        } catch (const std::exception& e) {
            segnalaErrore(e);
        }
    }
    if (!trovata) {
        coddit_->setFocus(Qt::OtherFocusReason);
    } else {
        // The picker calls prendiDitta while it is still open, so the boxes are filled by the time
        // showModal returns.
        MostraDitteForm picker(avvio_, TestoRicerca, [this](const DittaAbituale& d) { prendiDitta(d); }, this);
        showModal(picker);
        (picker.Annullato ? denom_ : rif_)->setFocus(Qt::OtherFocusReason);
    }
    InCompletamento = false;
    return false;
}

// Shortens the typed text instead of the text in the box. With "Ros" typed and "Rossi" shown,
// deleting the selected "si" would leave "Ros", and the search would complete it to "Rossi" again.
// Here "Ros" becomes "Ro", and writing it starts the search for "Ro".
void PrenotaForm::DenomTxt_Backspace() {
    // An empty field stays empty: there is nothing typed to take back.
    if (denom_->value().empty()) return;
    std::string piuCorto = TestoDigitato;
    if (!piuCorto.empty()) piuCorto.pop_back();
    denom_->setValue(piuCorto);
    ui::doEvents();
}

// Takes over the company chosen in the picker. Unlike the completion it also fills the reference
// and the note, from the company's Interlocutore and Commento, replacing what stood there.
void PrenotaForm::prendiDitta(const DittaAbituale& d) {
    coddit_->setValue(std::to_string(d.Codice));
    // The name as picked: the type-ahead would put the first company it begins with over it.
    scriviSenzaRicerca([&] { denom_->setValue(d.RagioneSociale); });
    // Keeps Backspace in step with the box: the next one shortens the picked name and not the text
    // typed before the picker opened.
    TestoDigitato = d.RagioneSociale;
    indirizzo_->setValue(d.Indirizzo);
    cap_->setValue(d.CAP);
    local_->setValue(d.Localita);
    provincia_->setValue(d.Provincia);
    nazione_->setValue(d.Nazione);
    piva_->setValue(d.PartitaIva);
    rif_->setValue(d.Interlocutore);
    note_->setValue(d.Commento);
}

} // namespace hallplanner

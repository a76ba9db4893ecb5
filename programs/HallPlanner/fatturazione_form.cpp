/*
 * Lets the clerk move services into a booking's account and back, hand the account over to the
 * outside program and complete the billing. ApriFatturazione builds the form, calls carica to take
 * the booking's lock and read its data, and shows it only if that succeeds; the services grid is
 * filled on activation. Each click works on the current row of servizi_ or conto_ through the
 * functions of fatturazione.h, then rereads both grids where rows have moved. SalaConto links the
 * hand-over to its completion or withdrawal, so it is set before consegnata(true) shows
 * BtPostFatt.
 */
#include "programs/HallPlanner/fatturazione_form.h"

#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <exception>

namespace hallplanner {

namespace {

// The grids' own columns; what follows them (the keys) stays hidden.
constexpr int kColonneServizi = 6;
constexpr int kColonneConto = 4;

// The first `colonne` columns stay visible: with 4, columns 0 to 3 show and the rest are hidden.
// The hidden ones stay in the recordset, where moving a row still needs them as keys.
void nascondiDopo(ui::RecordGrid& g, int colonne) {
    for (int c = colonne; c < g.model()->columnCount(); ++c) g.setColumnHidden(c, true);
    g.resizeColumnsToContents();
}

// The row the grid stood on, or the new last one.
void tornaA(ui::RecordGrid& g, int riga) {
    // If row 3 was the last of four and has just left, three rows remain, 3 < 3 fails and row 2 is
    // selected. An empty grid is left with no selection.
    if (g.rowCount() == 0) return;
    g.setCurrentIndex(g.model()->index(riga < g.rowCount() ? riga : g.rowCount() - 1, 0));
}

} // namespace

FatturazioneForm::FatturazioneForm(Avvio& avvio, QWidget* parent)
    : ui::Form(parent, ui::Form::Frame::FixedDialog), avvio_(avvio), luoghi_(LuoghiDi(avvio)) {
    setCaption(kTitoloFatturazione);
    setObjectName("FatturazioneForm");
    auto* colonna = new QVBoxLayout(this);

    auto* Frame1 = new QGroupBox(ui::qs("Fatturazione"), this);
    auto* dati = new QGridLayout(Frame1);
    NPrenoLb = new QLabel(Frame1);
    LabelDitta = new QLabel(Frame1);
    ComboP = new QComboBox(Frame1);
    ComboP->setMinimumWidth(520);
    DataTxt = new ui::TextBox(Frame1);
    DataTxt->setFixedWidth(100);
    auto* Label3 = new QLabel(ui::qs("&Mostra addebiti di:"), Frame1);
    Label3->setBuddy(ComboP);
    dati->addWidget(new QLabel(ui::qs("N° prenotazione:"), Frame1), 0, 0);
    dati->addWidget(NPrenoLb, 0, 1);
    dati->addWidget(new QLabel(ui::qs("Ditta:"), Frame1), 0, 2);
    dati->addWidget(LabelDitta, 0, 3);
    dati->addWidget(Label3, 1, 0);
    dati->addWidget(ComboP, 1, 1, 1, 3);
    dati->addWidget(new QLabel(ui::qs("Data fatturazione:"), Frame1), 2, 0);
    dati->addWidget(DataTxt, 2, 1);
    dati->setColumnStretch(3, 1);
    colonna->addWidget(Frame1);

    GrigliaServizi = new ui::RecordGrid(this);
    GrigliaConto = new ui::RecordGrid(this);
    ToContoBt = new QPushButton(ui::qs("&Inserisci nel conto"), this);
    BackBt = new QPushButton(ui::qs("&Togli dal conto"), this);
    auto* griglie = new QHBoxLayout;
    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(new QLabel(ui::qs("SERVIZI"), this));
    sinistra->addWidget(GrigliaServizi);
    auto* spostamenti = new QVBoxLayout;
    spostamenti->addStretch();
    spostamenti->addWidget(ToContoBt);
    spostamenti->addWidget(BackBt);
    spostamenti->addStretch();
    auto* destra = new QVBoxLayout;
    destra->addWidget(new QLabel(ui::qs("CONTO"), this));
    destra->addWidget(GrigliaConto);
    griglie->addLayout(sinistra, 3);
    griglie->addLayout(spostamenti);
    griglie->addLayout(destra, 2);
    colonna->addLayout(griglie);
    GrigliaServizi->setMinimumSize(560, 260);
    GrigliaConto->setMinimumSize(380, 260);

    BtOK = new QPushButton(ui::qs("&Fatturazione"), this);
    BtPostFatt = new QPushButton(ui::qs("Re&gistra"), this);
    BtAnnulla = new QPushButton(ui::qs("&Esci"), this);
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    for (QPushButton* b : {BtOK, BtPostFatt, BtAnnulla}) {
        // Turned off so that Enter goes to the button named with setDefaultButton, not to
        // whichever of these has the focus.
        b->setAutoDefault(false);
        b->setMinimumWidth(110);
        fila->addWidget(b);
    }
    colonna->addLayout(fila);
    BtPostFatt->hide();
    setDefaultButton(BtOK);

    // activated fires for the clerk's choice but not for setCurrentIndex, so filling ComboP in
    // carica does not run the services query.
    connect(ComboP, QOverload<int>::of(&QComboBox::activated), this, [this](int) { protetto([&] { MostraServizi(); }); });
    connect(ToContoBt, &QPushButton::clicked, this, [this] { protetto([&] { ToContoBt_Click(); }); });
    connect(BackBt, &QPushButton::clicked, this, [this] { protetto([&] { BackBt_Click(); }); });
    connect(BtOK, &QPushButton::clicked, this, [this] { protetto([&] { BtOK_Click(); }); });
    connect(BtPostFatt, &QPushButton::clicked, this, [this] { protetto([&] { BtPostFatt_Click(); }); });
    connect(BtAnnulla, &QPushButton::clicked, this, [this] { accept(); });
    setOnActivate([this] {
        protetto([&] {
            MostraServizi();
            if (GrigliaServizi->rowCount() == 0)
                ui::dialogs().message("Non ci sono addebiti da fatturare !", "NOTIFICA");
        });
    });
}

// Qt slots must not let an exception out, so every handler that reaches the database runs through
// here. Nothing is rolled back: steps finished before the throw stay done.
template <class F> void FatturazioneForm::protetto(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), kTitoloFatturazione, ui::Icon::Critical);
    }
}

std::int32_t FatturazioneForm::progr() const { return avvio_.ProgrCorrente; }

// The lock comes before any reading, so the rows shown cannot belong to a booking another station
// is billing. Its name carries the booking number (booking 42 gives "fatturazione42"), so
// different bookings do not block each other. Exceptions are left to the caller.
bool FatturazioneForm::carica() {
    NPrenoLb->setText(QString::number(progr()));
    turno_ = std::make_unique<files::NamedLock>(luoghi_.archivi, "fatturazione" + std::to_string(progr()));
    if (!turno_->tryLock()) {
        ui::dialogs().message("La prenotazione " + std::to_string(progr()) +
                                  " è già in fatturazione su un'altra postazione.",
                              kTitoloFatturazione);
        return false;
    }
    db_ = avvio_.apriDatabase();
    const PeriodiConto p = PeriodiAperti(db_, progr());
    FinePeriodi = p.FinePeriodi;
    ComboP->clear();
    // The period number travels as the item's data; ricaricaServizi reads it back with
    // currentData.
    for (const VoceConto& v : p.voci) ComboP->addItem(ui::qs(v.testo), v.np);
    ComboP->setCurrentIndex(0);
    ditta = LeggiDitta(db_, progr());
    LabelDitta->setText(ui::qs(ditta.DittaConto));
    ricaricaConto();
    // A hand-over written before (the form left, the program that did not start) is completed
    // or taken back from here, never handed over again.
    if (Consegnata(db_, progr())) {
        // SalaConto lives only as long as the form, so for an earlier hand-over it has to be
        // worked out again before BackBt or BtPostFatt can use it.
        SalaConto = SalaConsegna(db_, progr(), luoghi_);
        consegnata(true);
    }
    return true;
}

void FatturazioneForm::consegnata(bool si) {
    BtPostFatt->setVisible(si);
    BtOK->setVisible(!si);
    setDefaultButton(si ? nullptr : BtOK);
}

// The grid holds a pointer to servizi_, so a pending edit is saved and the grid detached before
// the recordset is replaced. The columns are hidden again after each bind.
void FatturazioneForm::ricaricaServizi() {
    GrigliaServizi->save();
    GrigliaServizi->bind(nullptr);
    servizi_ = db_.openRecordset(QueryServizi(progr(), ComboP->currentData().toInt()));
    GrigliaServizi->bind(&servizi_);
    nascondiDopo(*GrigliaServizi, kColonneServizi);
    tornaA(*GrigliaServizi, 0);
}

void FatturazioneForm::ricaricaConto() {
    GrigliaConto->save();
    GrigliaConto->bind(nullptr);
    conto_ = db_.openRecordset(QueryConto(progr()));
    GrigliaConto->bind(&conto_);
    nascondiDopo(*GrigliaConto, kColonneConto);
    tornaA(*GrigliaConto, GrigliaConto->rowCount() - 1);
}

// Also overwrites the date with the proposed one. ToContoBt_Click calls ricaricaServizi instead,
// so a date typed by the clerk holds for the next services too.
void FatturazioneForm::MostraServizi() {
    ricaricaServizi();
    DataTxt->setValue(text::toDdmmyyyy(
        DataProposta(db_, progr(), ComboP->currentIndex() > 0, FinePeriodi, avvio_.NPCorrente)));
}

void FatturazioneForm::ToContoBt_Click() {
    const std::optional<text::Date> data = text::parseRegional(DataTxt->value());
    if (!data) {
        DataTxt->setFocus();
        return;
    }
    if (GrigliaServizi->rowCount() == 0 || servizi_.eof() || servizi_.bof()) return;
    GrigliaServizi->save();
    // Noted before the reload, which puts the grid back on row 0. Once row 2 has moved to the
    // account, the service that followed it is then the one selected.
    const int riga = GrigliaServizi->currentIndex().row();
    // The grids are reread on a refusal as well, so that a service billed elsewhere drops out of
    // the list.
    if (!InserisciNelConto(db_, progr(), servizi_, *data)) ui::dialogs().message(kGiaNelConto);
    ricaricaConto();
    ricaricaServizi();
    tornaA(*GrigliaServizi, riga);
}

void FatturazioneForm::BackBt_Click() {
    if (GrigliaConto->rowCount() == 0 || conto_.eof() || conto_.bof()) return;
    GrigliaConto->save();
    const int riga = GrigliaConto->currentIndex().row();
    // Charges already handed over must first be withdrawn from the outside account. If Ritira
    // returns false the charge stays where it is and BtPostFatt stays visible.
    if (Consegnata(db_, progr())) {
        if (!Ritira(db_, progr(), SalaConto, luoghi_)) return;
        consegnata(false);
    }
    TogliDalConto(db_, conto_);
    ricaricaServizi();
    ricaricaConto();
    tornaA(*GrigliaConto, riga);
}

void FatturazioneForm::BtOK_Click() {
    // Fatturazione gets the database and the booking number, not the grids, so edits still pending
    // in a row must be written first.
    GrigliaConto->save();
    GrigliaServizi->save();
    const std::optional<std::string> sala = Fatturazione(db_, progr(), ditta, luoghi_);
    if (!sala) return;
    SalaConto = *sala;
    consegnata(true);
}

void FatturazioneForm::BtPostFatt_Click() {
    // On false the form stays open with SalaConto unchanged, so the completion can be tried again.
    if (Registra(db_, progr(), SalaConto, luoghi_)) accept();
}

// The form is a local object: its lock and database go when this returns, on every path. carica is
// not run through protetto, hence the catch here.
bool ApriFatturazione(Avvio& avvio, QWidget* parent) {
    FatturazioneForm form(avvio, parent);
    try {
        if (!form.carica()) return false;
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), kTitoloFatturazione, ui::Icon::Critical);
        return false;
    }
    form.exec();
    return true;
}

} // namespace hallplanner

/*
 * Shows a modal search list of bookings and hands the chosen one back through the shared Avvio. A
 * change in a filter field or date box runs Visualizza, which gathers the filters, queries the
 * database and binds the resulting recordset to the grid. BtOK_Click copies the recordset's
 * current record into Avvio, while closing without a choice sets the current booking to 0, which
 * the board's commands read as nothing to do. The grid works on a recordset that the form owns, so
 * it must be unbound before that recordset is replaced or destroyed.
 */
#include "programs/HallPlanner/elenco_prenota_form.h"

#include "programs/HallPlanner/controlli.h"
#include "programs/HallPlanner/stampa_prenotazione.h"

#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace hallplanner {

namespace {

// Blanks around the date are ignored; a text that is no date gives an empty result, which filtri
// relies on.
std::optional<text::Date> dataDi(const ui::TextBox& t) { return text::parseRegional(text::Trim(t.value())); }

// The event's type is tested first because the cast holds only for key events. Both the main Enter
// key and the keypad's count.
bool invio(QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    const int k = static_cast<QKeyEvent*>(e)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

} // namespace

ElencoPrenotaForm::ElencoPrenotaForm(Avvio& avvio, text::Date dal, text::Date al, QWidget* parent)
    : ui::Form(parent, Frame::FixedDialog), DataDalElenco(dal), DataAlElenco(al), avvio_(avvio) {
    setObjectName("ElencoPrenotaForm");
    setCaption(kTitoloElenco);
    costruisci();
    // If the database cannot be opened, the error is shown once and the form stays usable with db_
    // empty: mostra then fails quietly and printing does nothing.
    try {
        db_ = db::Database::open(avvio_.percorsoDatabase(), {}, true);
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), kTitoloElenco, ui::Icon::Critical);
    }
    setOnActivate([this] { Form_Activate(); });
    // Closed without a choice, by "&Esci" or the title bar: no booking for the board.
    setCanClose([this] {
        avvio_.ProgrCorrente = 0;
        avvio_.NPCorrente = 0;
        return true;
    });
}

// The grid is a child widget, destroyed by the base class after this class's own members. Without
// the unbinding it would outlive the recordset it points to.
ElencoPrenotaForm::~ElencoPrenotaForm() { GrigliaVisu->bind(nullptr); }

void ElencoPrenotaForm::costruisci() {
    auto testo = [this](const char* nome) {
        auto* t = new ui::TextBox(this);
        t->setObjectName(nome);
        return t;
    };
    PrenoTxt = testo("PrenoTxt");
    DenomTxt = testo("DenomTxt");
    SalaTxt = testo("SalaTxt");
    DaTxt = testo("DaTxt");
    ATxt = testo("ATxt");
    DaChk = new QCheckBox(this);
    DaChk->setObjectName("DaChk");
    ui::setText(*DaChk, "&Dal");
    AChk = new QCheckBox(this);
    AChk->setObjectName("AChk");
    ui::setText(*AChk, "&Al");
    // Index 0 is the start date's pair of buttons and index 1 the end date's, the same numbers
    // that passo takes.
    for (int i = 0; i < 2; ++i) {
        BtSubtr[i] = bottone(this, i == 0 ? "BtSubtr0" : "BtSubtr1", "");
        BtAdd[i] = bottone(this, i == 0 ? "BtAdd0" : "BtAdd1", "");
        BtSubtr[i]->setText(QStringLiteral("\u25C4"));
        BtAdd[i]->setText(QStringLiteral("\u25BA"));
        for (QPushButton* b : {BtSubtr[i], BtAdd[i]}) b->setFixedSize(twips(330), twips(300));
        connect(BtSubtr[i], &QPushButton::clicked, this, [this, i] { passo(i, -1); });
        connect(BtAdd[i], &QPushButton::clicked, this, [this, i] { passo(i, 1); });
    }
    GrigliaVisu = new ui::RecordGrid(this);
    GrigliaVisu->setObjectName("GrigliaVisu");
    GrigliaVisu->setReadOnly(true);
    GrigliaVisu->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrigliaVisu->setSelectionMode(QAbstractItemView::SingleSelection);
    // Enter on the grid has to confirm the row, so the form sees the grid's keys before the grid
    // does.
    GrigliaVisu->installEventFilter(this);
    BtOK = bottone(this, "BtOK", "&Registra");
    BtStampa = bottone(this, "BtStampa", "&Stampa elenco");
    BtAnnulla = bottone(this, "BtAnnulla", "&Esci");

    auto* campi = new QGridLayout;
    campi->addWidget(etichetta(this, "&N° prenotazione:", PrenoTxt), 0, 0);
    campi->addWidget(PrenoTxt, 0, 1);
    campi->addWidget(etichetta(this, "Di&tta:", DenomTxt), 0, 2);
    campi->addWidget(DenomTxt, 0, 3, 1, 4);
    campi->addWidget(etichetta(this, "&Sala:", SalaTxt), 0, 7);
    campi->addWidget(SalaTxt, 0, 8);
    // Each date group fills three columns of the second row, the start from column 0 and the end
    // from column 3.
    auto data = [&](int riga, int colonna, QCheckBox* chk, int i, ui::TextBox* t) {
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(chk);
        h->addWidget(BtSubtr[i]);
        h->addWidget(t, 1);
        h->addWidget(BtAdd[i]);
        campi->addLayout(h, riga, colonna, 1, 3);
    };
    data(1, 0, DaChk, 0, DaTxt);
    data(1, 3, AChk, 1, ATxt);
    PrenoTxt->setFixedWidth(twips(900));
    SalaTxt->setFixedWidth(twips(900));

    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch();
    for (QPushButton* b : {BtOK, BtStampa, BtAnnulla}) {
        b->setFixedSize(twips(1500), twips(400));
        bottoni->addWidget(b);
    }
    auto* v = new QVBoxLayout(this);
    v->addLayout(campi);
    v->addWidget(GrigliaVisu, 1);
    v->addLayout(bottoni);
    setFixedTwips(11700, 6000);

    // Form_Activate and passo run no query themselves: they write the dates and leave the refresh
    // to this signal. It is connected last, once every widget that Visualizza uses exists.
    for (ui::TextBox* t : {PrenoTxt, DenomTxt, SalaTxt, DaTxt, ATxt})
        connect(t, &QLineEdit::textChanged, this, [this] { Visualizza(); });
    for (QCheckBox* c : {DaChk, AChk}) connect(c, &QCheckBox::clicked, this, [this] { Visualizza(); });
    // The target is captured by value, since the returned handler is called long after this
    // function has ended.
    auto vaiA = [](QWidget* w) {
        return [w](ui::TextBox&) {
            w->setFocus();
            return false;
        };
    };
    // Enter on a typed booking number confirms the current record at once; on an empty field it
    // moves on to the room, and from there to the company.
    PrenoTxt->setOnEnter([this](ui::TextBox& t) {
        if (t.value().empty()) {
            SalaTxt->setFocus();
        } else {
            BtOK_Click();
        }
        return false;
    });
    SalaTxt->setOnEnter(vaiA(DenomTxt));
    DaTxt->setOnEnter(vaiA(ATxt));
    ATxt->setOnEnter(vaiA(DenomTxt));
    DenomTxt->setOnEnter([this](ui::TextBox&) { return DenomTxt_Enter(); });
    DenomTxt->installEventFilter(this);
    connect(BtOK, &QPushButton::clicked, this, [this] { BtOK_Click(); });
    connect(BtAnnulla, &QPushButton::clicked, this, [this] { BtAnnulla_Click(); });
    connect(BtStampa, &QPushButton::clicked, this, [this] { BtStampa_Click(); });
}

bool ElencoPrenotaForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == GrigliaVisu && invio(event)) {
        BtOK_Click();
        // True stops the key here, so that neither the grid nor the dialog's default button
        // handles it a second time.
        return true;
    }
    // Once the company has been typed, Enter anywhere confirms.
    if (watched == DenomTxt && event->type() == QEvent::FocusOut) setDefaultButton(BtOK);
    return ui::Form::eventFilter(watched, event);
}

// While the first date is being written the second may still be empty, and filtri then moves the
// focus there. The focus on the booking number is therefore set last.
void ElencoPrenotaForm::Form_Activate() {
    DaTxt->setValue(text::regionalText(DataDalElenco));
    ATxt->setValue(text::regionalText(DataAlElenco));
    PrenoTxt->setFocus();
}

// Both dates must be readable even when their check boxes are off. The first one that is not gets
// the focus and the result is empty, without a message, as this also runs while the clerk is
// typing.
std::optional<FiltriElenco> ElencoPrenotaForm::filtri() {
    const std::optional<text::Date> da = dataDi(*DaTxt);
    if (!da) {
        DaTxt->setFocus();
        return std::nullopt;
    }
    const std::optional<text::Date> a = dataDi(*ATxt);
    if (!a) {
        ATxt->setFocus();
        return std::nullopt;
    }
    return FiltriElenco{PrenoTxt->value(), DenomTxt->value(), SalaTxt->value(), DaChk->isChecked(), AChk->isChecked(),
                        *da, *a};
}

bool ElencoPrenotaForm::mostra(const Interrogazione& q) {
    if (!db_) return false;
    try {
        // The new recordset is opened before the old one is touched, so a failing query leaves the
        // previous list on the screen. The grid then lets go of the old recordset before the
        // assignment below destroys it.
        auto righe = std::make_unique<db::Recordset>(db_->openRecordset(q.sql, db::RecordsetType::Snapshot, q.valori));
        GrigliaVisu->bind(nullptr);
        righe_ = std::move(righe);
        GrigliaVisu->bind(righe_.get(), {"Prenotaz.", "NP", "Prenotante", "Dal", "Al", "Sala", "Persone"});
        // One width for each of the seven headings above, in the same order; a new column needs
        // its entry here and in the loop's limit.
        const int larghezze[] = {65, 35, 220, 150, 150, 65, 60};
        for (int c = 0; c < 7; ++c) GrigliaVisu->setColumnWidth(c, larghezze[c]);
        return true;
    } catch (const std::exception& e) {
        // The error is kept and not shown, because Visualizza may still succeed with its second
        // query.
        errore_ = e.what();
        return false;
    }
}

void ElencoPrenotaForm::Visualizza() {
    const std::optional<FiltriElenco> f = filtri();
    if (!f) return;
    errore_.clear();
    // The second query runs only when the first one fails; a query that finds no rows counts as a
    // success and shows an empty list.
    if (mostra(QueryElenco(*f)) || mostra(QueryElencoDate(*f))) return;
    // With no database open errore_ stays empty, so the fault already reported at loading is not
    // repeated at each key typed.
    if (!errore_.empty()) ui::dialogs().message(errore_, kTitoloElenco, ui::Icon::Critical);
}

// Enter in the company field moves to the room if the field is empty and does nothing if no row is
// listed. A single row is confirmed straight away; with more, the last one is selected and the
// grid takes the focus for the clerk to choose.
bool ElencoPrenotaForm::DenomTxt_Enter() {
    if (DenomTxt->value().empty()) {
        SalaTxt->setFocus();
        return false;
    }
    const int n = GrigliaVisu->rowCount();
    if (n == 0) return false;
    // The selection comes before BtOK_Click, which reads its values from the recordset's current
    // record.
    GrigliaVisu->selectRow(n - 1);
    if (n == 1) {
        BtOK_Click();
    } else {
        GrigliaVisu->setFocus();
    }
    return false;
}

void ElencoPrenotaForm::BtOK_Click() {
    // The tests run from left to right, so the recordset is asked for its position only when it
    // exists and the grid has rows.
    if (righe_ && GrigliaVisu->rowCount() > 0 && !righe_->eof() && !righe_->bof()) {
        const db::Value& da = righe_->value("Da");
        // A booking without a period has no start. It can still be chosen, with period number 0,
        // but PeriodoSelezionato stays false because DaSel, ASel and NPSel are not filled in.
        if (da.isNull()) {
            avvio_.PeriodoSelezionato = false;
            avvio_.NPCorrente = 0;
        } else {
            avvio_.PeriodoSelezionato = true;
            avvio_.DaSel = text::Date::fromSerial(da.toDate());
            const db::Value& a = righe_->value("A");
            // A period may lack its end; ASel then becomes an empty date instead of keeping the
            // one of an earlier pick.
            avvio_.ASel = a.isNull() ? text::Date() : text::Date::fromSerial(a.toDate());
            avvio_.NPSel = righe_->value("NP").toInt();
            avvio_.NPCorrente = righe_->value("NP").toInt();
        }
        avvio_.DenominazioneSel = righe_->value("Denominazione").toText();
        // Set for both kinds of row: the board's commands go by ProgrCorrente and stop when it is
        // 0.
        avvio_.ProgrSel = avvio_.ProgrCorrente = righe_->value("Progr").toLong();
        accept();
        return;
    }
    // Nothing listed, nothing chosen: the board's command must not fall back on an earlier pick.
    reject();
}

void ElencoPrenotaForm::BtAnnulla_Click() { reject(); }

void ElencoPrenotaForm::BtStampa_Click() {
    const std::optional<FiltriElenco> f = filtri();
    if (!f || !db_) return;
    try {
        // The print has its own query and recordset, built from the filters as they are now, so
        // the grid's recordset and its current record are left alone.
        const Interrogazione q = QueryStampaElenco(*f);
        db::Recordset rs = db_->openRecordset(q.sql, db::RecordsetType::Snapshot, q.valori);
        StampaPrenotazione(rs, true);
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), kTitoloElenco, ui::Icon::Critical);
    }
}

// Moves the start (0) or end (1) date by `giorni` days, across months too: one day after
// 31/03/2025 is 01/04/2025. Writing the new text into the field refreshes the list.
void ElencoPrenotaForm::passo(int indice, int giorni) {
    if (indice == 0) {
        DataDalElenco = DataDalElenco.addDays(giorni);
        DaTxt->setValue(text::regionalText(DataDalElenco));
    } else {
        DataAlElenco = DataAlElenco.addDays(giorni);
        ATxt->setValue(text::regionalText(DataAlElenco));
    }
}

// Returns only when the list is closed, so the caller can read the outcome from `avvio` right
// away. Without a board the form runs as a dialog of its own.
void MostraElenco(Avvio& avvio, text::Date dal, text::Date al, ui::Form* board) {
    ElencoPrenotaForm elenco(avvio, dal, al, board);
    if (board) {
        board->showModal(elenco);
    } else {
        elenco.exec();
    }
}

} // namespace hallplanner

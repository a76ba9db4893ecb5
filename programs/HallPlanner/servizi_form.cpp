/*
 * Runs the entry form for the services of one booking period: a bound grid of the stored services,
 * a list of items to choose from and the boxes for a new service. Moving in the grid copies the
 * stored service into the boxes, and choosing an item fills code, description and price.
 * BtIn_Click adds a new service from the boxes and does not change the one shown, while
 * BtDel_Click removes the current one. Both work through db_ and then requery servizi_ and refresh
 * the grid. The grid holds a plain pointer to servizi_, so it is unbound before that recordset is
 * replaced or destroyed.
 */
#include "programs/HallPlanner/servizi_form.h"

#include "programs/HallPlanner/controlli.h"
#include "programs/HallPlanner/periodi.h"

#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace hallplanner {
namespace {

std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }

// Puts a label and its text box on one row of the layout. A massimo of 0 sets no limit on the
// length.
ui::TextBox* campo(QWidget* parent, QGridLayout* g, int riga, const char* nome, const char* caption, int massimo = 0) {
    auto* t = new ui::TextBox(parent);
    t->setObjectName(nome);
    if (massimo > 0) t->setMaxChars(massimo);
    g->addWidget(etichetta(parent, caption, t), riga, 0);
    g->addWidget(t, riga, 1);
    return t;
}

} // namespace

ServiziForm::ServiziForm(const Avvio& avvio, PeriodoServizi periodo, QWidget* parent)
    : ui::Form(parent, Frame::FixedDialog), avvio_(avvio), periodo_(std::move(periodo)) {
    setObjectName("ServiziForm");
    setCaption(kTitoloServizi);
    auto* v = new QVBoxLayout(this);
    auto* testa = new QHBoxLayout;
    labelSala_ = new QLabel(this);
    labelSala_->setObjectName("LabelSala");
    noteLabel_ = new QLabel(this);
    noteLabel_->setObjectName("NoteLabel");
    noteLabel_->setWordWrap(true);
    testa->addWidget(labelSala_);
    testa->addWidget(noteLabel_, 1);
    v->addLayout(testa);
    grid_ = new ui::RecordGrid(this);
    grid_->setObjectName("ServiziGrid");
    // Columns count from 0 in the order of the select in Form_Load, so a change to that field list
    // moves this number, the headings and the widths with it.
    grid_->setColumnFormat(8, "Yes/No");  // Fatturato
    v->addWidget(grid_, 1);

    auto* riga = new QHBoxLayout;
    auto* frame = new QGroupBox(this);
    ui::setText(*frame, "Prenotazione servizi");
    auto* g = new QGridLayout(frame);
    codice_ = campo(frame, g, 0, "CodiceTxt", "&Codice:");
    ricerca_ = campo(frame, g, 1, "RicercaTxt", "Descrizione:", 40);
    quan_ = campo(frame, g, 2, "QuanTxt", "Quantità:");
    prezzo_ = campo(frame, g, 3, "PrezzoTxt", "Prezzo:");
    note_ = campo(frame, g, 4, "NoteTxt", "&Note:", 255);
    riga->addWidget(frame, 1);
    voci_ = new ElencoVoci(this);
    riga->addWidget(voci_, 1);
    v->addLayout(riga);
    in_ = bottone(this, "BtIn", "&Inserisci");
    del_ = bottone(this, "BtDel", "E&limina");
    ok_ = bottone(this, "BtOK", "&Esci");
    auto* b = new QHBoxLayout;
    b->addStretch();
    for (QPushButton* p : {in_, del_, ok_}) b->addWidget(p);
    v->addLayout(b);
    setFixedTwips(11000, 8000);

    codice_->setOnEnter([this](ui::TextBox&) {
        cercaCodice(true);
        return true;
    });
    // Qt sends editingFinished for Enter as well as for a lost focus. While the box still has the
    // focus it was Enter, which the handler above deals with, so only leaving the box gets
    // through.
    connect(codice_, &QLineEdit::editingFinished, this, [this] {
        if (!codice_->hasFocus()) cercaCodice(false);
    });
    ricerca_->setOnEnter([this](ui::TextBox&) {
        riempiDaVoce();
        quan_->setFocus();
        return true;
    });
    // textEdited comes from typing and not from setValue, so filling the box from an item does not
    // start the completion again.
    connect(ricerca_, &QLineEdit::textEdited, this, [this] { completaRicerca(*voci_, *ricerca_); });
    quan_->setOnEnter([this](ui::TextBox&) {
        prezzo_->setFocus();
        return true;
    });
    // The amount is put in its normal form before moving on, so the clerk sees it before the
    // service is added.
    prezzo_->setOnEnter([this](ui::TextBox&) {
        prezzo_->setValue(NormalizzaImporto(prezzo_->value()));
        note_->setFocus();
        return true;
    });
    note_->setOnEnter([this](ui::TextBox&) {
        BtIn_Click();
        return true;
    });
    // The text is set again only when normalizing has changed it.
    for (ui::TextBox* t : {ricerca_, note_})
        connect(t, &QLineEdit::editingFinished, t, [t] {
            if (const std::string n = NormalizzaTesto(t->value()); n != t->value()) t->setValue(n);
        });
    connect(voci_, &QListWidget::itemClicked, this, [this] { riempiDaVoce(); });
    connect(in_, &QPushButton::clicked, this, [this] { BtIn_Click(); });
    connect(del_, &QPushButton::clicked, this, [this] { BtDel_Click(); });
    connect(ok_, &QPushButton::clicked, this, [this] { accept(); });
    grid_->setOnRowChange([this] { mostraServizio(); });
    // Comes last because it needs the controls built and the row handler in place.
    Form_Load();
}

// servizi_ is a member and is destroyed before the base class deletes the child widgets, so the
// grid would outlive the recordset it points to. Unbinding first cuts that link.
ServiziForm::~ServiziForm() { grid_->bind(nullptr); }

void ServiziForm::Form_Load() {
    // The grid lets go of the old recordset before reset destroys it.
    grid_->bind(nullptr);
    servizi_.reset();
    try {
        voci_->carica(avvio_);
        // Opened once and kept for the form's life; a further Form_Load uses the same connection.
        if (!db_) db_ = avvio_.apriDatabase();
        servizi_ = std::make_unique<db::Recordset>(
            db_->openRecordset("select Progr, NP, Voce, Descrizione, Quantità, Prezzo, Note, ns, Fatturato from Servizi "
                               "where Progr = ? and NP = ?", db::RecordsetType::Dynaset,
                               {db::Value::longValue(periodo_.Progr), db::Value::integer(periodo_.NP)}));
        grid_->bind(servizi_.get(), {"", "", "", "", "", "Prezzo unitario", "", "", ""});
        // Narrow numbers, so that the billed mark shows without scrolling.
        const int larghezze[] = {700, 500, 600, 2500, 1000, 1600, 1800, 500, 1100};
        // The array holds one width for each of the nine selected fields, in the same order.
        for (int c = 0; c < static_cast<int>(std::size(larghezze)); ++c) grid_->setColumnWidth(c, twips(larghezze[c]));
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), kTitoloServizi, ui::Icon::Critical);
    }
    setCaption("Prenotazione n." + std::to_string(periodo_.Progr) + "/" + std::to_string(periodo_.NP) + " " +
               periodo_.Ditta);
}

void ServiziForm::mostraServizio() {
    // With no current record the boxes keep what they hold, so an entry being typed is not wiped
    // by an empty grid.
    if (!servizi_ || servizi_->eof() || servizi_->bof()) return;
    codice_->setValue(testo(servizi_->value("Voce")));
    ricerca_->setValue(testo(servizi_->value("Descrizione")));
    quan_->setValue(testo(servizi_->value("Quantità")));
    prezzo_->setValue(testo(servizi_->value("Prezzo")));
    note_->setValue(testo(servizi_->value("Note")));
}

// An unknown code is cleared and the clerk is sent to the description. After Enter the description
// already typed stays, to search by; after leaving the box it is cleared too. With a known code,
// Enter goes on to the price, while leaving the box does not move the focus.
void ServiziForm::cercaCodice(bool invio) {
    if (!voci_->perCodice(codice_->value())) {
        codice_->setValue("");
        if (!invio) ricerca_->setValue("");
        ricerca_->setFocus();
        return;
    }
    riempiDaVoce();
    if (invio) prezzo_->setFocus();
}

// Fills from the list's current choice and does nothing without one. Quantity and note are left
// alone, and the item's price is a proposal: BtIn_Click takes whatever the price box holds by
// then.
void ServiziForm::riempiDaVoce() {
    const std::optional<Voce> v = voci_->scelta();
    if (!v) return;
    ricerca_->setValue(v->Descrizione);
    codice_->setValue(std::to_string(v->Codice));
    prezzo_->setValue(text::CStr(v->Importo));
}

// The checks run in the order code, quantity, description, price, length. The first to fail puts
// the focus on a box and returns, with nothing written and the other entries kept.
void ServiziForm::BtIn_Click() {
    const std::optional<Voce> voce = voci_->perCodice(codice_->value());
    // A code whose leading number is 0 is refused even if the list were to find an item for it.
    if (text::Val(codice_->value()) == 0 || !voce) {
        codice_->setFocus();
        return;
    }
    std::optional<std::int16_t> q = leggiQuantita(quan_->value());
    if (!q) {
        ui::dialogs().message(kFuoriMisura, "ATTENZIONE !", ui::Icon::Warning);
        quan_->setFocus();
        return;
    }
    // Shows the quantity as it was understood, before it is used.
    quan_->setValue(std::to_string(*q));
    if (ricerca_->value().empty()) {
        ricerca_->setFocus();
        return;
    }
    const std::optional<text::Currency> prezzo = leggiPrezzo(prezzo_->value());
    if (!prezzo) {
        prezzo_->setFocus();
        return;
    }
    // The code comes from the item found, but description and price come from the boxes, so the
    // clerk's changes to them are what is stored.
    DatiServizio s{periodo_.Progr, periodo_.NP, voce->Codice, NormalizzaTesto(ricerca_->value()), *q, *prezzo,
                   NormalizzaTesto(note_->value())};
    if (const std::string m = servizioTroppoLungo(s); !m.empty()) {
        ui::dialogs().message(m, "ATTENZIONE !", ui::Icon::Warning);
        ricerca_->setFocus();
        return;
    }
    try {
        // Asked again when another station took the units between the question and the write.
        for (bool oltre = false;;) {
            // No value means the item has no stock to check, and the service goes on to the write
            // without a question.
            if (const std::optional<long> libera = QuantitaLibera(*db_, s.Voce, periodo_.Da, periodo_.A)) {
                const std::string avviso =
                    avvisoDisponibilita(*libera, s.Quantita, s.Descrizione, periodo_.Da, periodo_.A);
                if (!avviso.empty() && !oltre) {
                    // Any answer but Yes leaves without writing, and the boxes stay as they were.
                    if (ui::dialogs().ask(avviso, "ATTENZIONE !", ui::Buttons::YesNo) != ui::Answer::Yes) return;
                    // The mark goes both into the box and into s, because s took its copy of the
                    // note before the question.
                    note_->setValue(note_->value() + kOverbooked);
                    s.Note += kOverbooked;
                    oltre = true;
                }
            }
            // Checked a second time because the overbooking mark makes the note longer: one that
            // fitted before the question may not fit now.
            if (const std::string m = servizioTroppoLungo(s); !m.empty()) {
                ui::dialogs().message(m, "ATTENZIONE !", ui::Icon::Warning);
                return;
            }
            // A false result writes no service and goes round again, reading the free quantity
            // afresh. Once the clerk has agreed, oltre stays true, so the question is not put
            // twice and the mark is not added twice.
            if (AggiungiServizioDisponibile(*db_, s, periodo_.Da, periodo_.A, oltre)) break;
        }
        // The recordset is run again before the grid is refreshed, so that the new service is
        // among the rows and can be selected.
        servizi_->requery();
        grid_->refresh();
        if (grid_->rowCount() > 0) grid_->selectRow(grid_->rowCount() - 1);
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), kTitoloServizi, ui::Icon::Critical);
        return;
    }
    // Cleared after the row is selected, since a row change runs mostraServizio, which fills these
    // same boxes. An error returns before this point and keeps the entry.
    for (ui::TextBox* t : {codice_, ricerca_, prezzo_, quan_, note_}) t->setValue("");
    codice_->setFocus();
}

void ServiziForm::BtDel_Click() {
    // Needs both a current record and a selected grid row, and also covers a failed load, where
    // servizi_ is null.
    if (!servizi_ || servizi_->eof() || servizi_->bof() || grid_->currentIndex().row() < 0) return;
    if (ui::dialogs().ask("Confermi la cancellazione del servizio prenotato ?", "RICHIESTA CONFERMA",
                          ui::Buttons::YesNo) != ui::Answer::Yes)
        return;
    // Noted before the requery, which loses the position.
    const int riga = grid_->currentIndex().row();
    try {
        EliminaServizio(*db_, servizi_->value("ns").toLong());
        servizi_->requery();
        grid_->refresh();
        // Selects the row that moved up into the gap, or the new last one: deleting row 4 of rows
        // 0 to 4 leaves four rows, and min(4, 3) selects row 3. With no rows left nothing is
        // selected.
        if (grid_->rowCount() > 0) grid_->selectRow(std::min(riga, grid_->rowCount() - 1));
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), kTitoloServizi, ui::Icon::Critical);
    }
}

} // namespace hallplanner

/*
 * Edits two tables, Sale and Risorse, each through a grid and a set of fields under it. Moving to
 * a grid row copies it into the fields and remembers it as a LoadedRecord; the insert buttons read
 * the fields back, check them and pass them with that record to SalvaSala or SalvaRisorsa, which
 * also get a question to put to the user. After a successful write the recordset is requeried and
 * then the grid refreshed. Equipment codes are looked up in the voci_ list, which also supplies
 * the description. The recordsets must outlive their binding to the grids, so they are unbound
 * before being replaced or destroyed.
 */
#include "programs/HallPlanner/impostazioni_form.h"

#include "programs/HallPlanner/controlli.h"
#include "programs/HallPlanner/periodi.h"

#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace hallplanner {
namespace {

constexpr const char kAttenzione[] = "ATTENZIONE";

// Each field takes two grid cells, the label at `colonna` and the box right after it: column 2
// puts the label in 2 and the box in 3. A `massimo` of 0 sets no length limit.
ui::TextBox* campo(QWidget* parent, QGridLayout* g, int riga, int colonna, const char* nome, const char* etichetta,
                   int massimo = 0) {
    auto* t = new ui::TextBox(parent);
    t->setObjectName(nome);
    if (massimo > 0) t->setMaxChars(massimo);
    // The namespace is spelled out because the parameter of the same name hides the function.
    g->addWidget(hallplanner::etichetta(parent, etichetta, t), riga, colonna);
    g->addWidget(t, riga, colonna + 1);
    return t;
}

// The focus lost puts the text through NormalizzaTesto.
void normalizza(ui::TextBox* t) {
    QObject::connect(t, &QLineEdit::editingFinished, t, [t] {
        const std::string n = NormalizzaTesto(t->value());
        if (n != t->value()) t->setValue(n);
    });
}

void vaiA(ui::TextBox* da, QWidget* a) {
    da->setOnEnter([a](ui::TextBox&) {
        a->setFocus();
        return true;
    });
}

// Drops the fraction, so 12.7 gives 12, and gives 0 when the text cannot be read or the value does
// not fit 32 bits, as with 3000000000. The range is tested before the cast, since converting an
// out-of-range double is undefined.
std::int32_t lungo(std::string_view t) {
    double v = 0;
    try {
        v = std::trunc(text::Val(t));
    } catch (const std::exception&) {
        return 0;
    }
    return v < INT32_MIN || v > INT32_MAX ? 0 : static_cast<std::int32_t>(v);
}

std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }

} // namespace

ImpostazioniForm::ImpostazioniForm(const Avvio& avvio, QWidget* parent)
    : ui::Form(parent, Frame::FixedDialog), avvio_(avvio) {
    setObjectName("ImpostazioniForm");
    setCaption(kTitoloImpostazioni);
    auto* v = new QVBoxLayout(this);

    auto* fs = new QGroupBox(this);
    ui::setText(*fs, "Impostazione Sale");
    auto* gs = new QGridLayout(fs);
    saleGrid_ = new ui::RecordGrid(fs);
    saleGrid_->setObjectName("SaleGrid");
    gs->addWidget(saleGrid_, 0, 0, 1, 4);
    sala_ = campo(fs, gs, 1, 0, "SalaTxt", "&Sala:", 6);
    posti_ = campo(fs, gs, 1, 2, "PostiTxt", "Nu&mero di posti:");
    salaRif_ = campo(fs, gs, 2, 0, "SalaRifTxt", "Sala a&ppartenenza:", 6);
    descr_ = campo(fs, gs, 2, 2, "DescrizioneTxt", "&Descrizione:", 255);
    insSala_ = bottone(fs, "BtInsSala", "&Inserisci");
    delSala_ = bottone(fs, "BtDelSala", "E&limina");
    auto* bs = new QHBoxLayout;
    bs->addStretch();
    bs->addWidget(insSala_);
    bs->addWidget(delSala_);
    gs->addLayout(bs, 3, 0, 1, 4);
    v->addWidget(fs, 1);

    auto* fr = new QGroupBox(this);
    ui::setText(*fr, "Disponibilità Attrezzature");
    auto* gr = new QGridLayout(fr);
    resGrid_ = new ui::RecordGrid(fr);
    resGrid_->setObjectName("ResGrid");
    gr->addWidget(resGrid_, 0, 0, 1, 4);
    voci_ = new ElencoVoci(fr);
    gr->addWidget(voci_, 0, 4, 4, 1);
    codice_ = campo(fr, gr, 1, 0, "CodiceTxt", "&Codice:");
    numero_ = campo(fr, gr, 1, 2, "NumeroTxt", "&Unità disponibili:");
    noteRes_ = campo(fr, gr, 2, 0, "NoteTxt", "No&te:", 255);
    ricerca_ = campo(fr, gr, 2, 2, "RicercaTxt", "Ricerca al&fabetica:");
    insRes_ = bottone(fr, "BtInsRes", "Ins&erisci");
    delRes_ = bottone(fr, "BtDelRes", "Elimi&na");
    auto* br = new QHBoxLayout;
    br->addStretch();
    br->addWidget(insRes_);
    br->addWidget(delRes_);
    gr->addLayout(br, 3, 0, 1, 4);
    v->addWidget(fr, 1);

    esci_ = bottone(this, "EsciBt", "&Registra");
    auto* be = new QHBoxLayout;
    be->addStretch();
    be->addWidget(esci_);
    v->addLayout(be);
    setFixedTwips(11000, 9500);

    vaiA(sala_, posti_);
    vaiA(posti_, salaRif_);
    vaiA(salaRif_, descr_);
    for (ui::TextBox* t : {descr_, numero_, noteRes_, ricerca_})
        t->setOnEnter([](ui::TextBox& b) {
            ui::sendTab(b);
            return true;
        });
    // Enter here looks the code up in the list before moving on, instead of just passing to the
    // next field.
    codice_->setOnEnter([this](ui::TextBox&) {
        CodiceTxt_Enter();
        return true;
    });
    // posti_, codice_ and numero_ are left out: they are read as numbers when saved.
    for (ui::TextBox* t : {sala_, salaRif_, descr_, noteRes_, ricerca_}) normalizza(t);
    // textEdited fires for typing but not for text set by code, so riempiDaVoce can fill the box
    // without starting the completion again.
    connect(ricerca_, &QLineEdit::textEdited, this, [this] { completaRicerca(*voci_, *ricerca_); });
    connect(voci_, &QListWidget::itemClicked, this, [this] { riempiDaVoce(); });
    connect(insSala_, &QPushButton::clicked, this, [this] { BtInsSala_Click(); });
    connect(delSala_, &QPushButton::clicked, this, [this] { BtDelSala_Click(); });
    connect(insRes_, &QPushButton::clicked, this, [this] { BtInsRes_Click(); });
    connect(delRes_, &QPushButton::clicked, this, [this] { BtDelRes_Click(); });
    connect(esci_, &QPushButton::clicked, this, [this] { accept(); });
    saleGrid_->setOnRowChange([this] { AggiornaSale(); });
    resGrid_->setOnRowChange([this] { AggiornaRisorse(); });
    // Comes last because it binds the grids, whose row handlers write into the fields created
    // above.
    Form_Load();
}

// The members sale_ and risorse_ are destroyed before the base class deletes the child widgets, so
// without this the grids would be left pointing at freed recordsets.
ImpostazioniForm::~ImpostazioniForm() {
    saleGrid_->bind(nullptr);
    resGrid_->bind(nullptr);
}

// Can be called again to reread everything: the grids are unbound before their recordsets are
// freed, while the database, once open, is kept. If a query fails, the recordsets not yet opened
// stay null, which the row handlers and the delete buttons test for.
void ImpostazioniForm::Form_Load() {
    saleGrid_->bind(nullptr);
    resGrid_->bind(nullptr);
    sale_.reset();
    risorse_.reset();
    try {
        if (!db_) db_ = avvio_.apriDatabase();
        risorse_ = std::make_unique<db::Recordset>(
            db_->openRecordset("select Codice, Descrizione, Numero, Note from Risorse order by Descrizione"));
        // The headings go by position and must follow the order of the select.
        resGrid_->bind(risorse_.get(), {"Codice", "Descrizione", "Quant.", "Note"});
        sale_ = std::make_unique<db::Recordset>(
            db_->openRecordset("select SalaRif, Sala, Posti, Descrizione from Sale order by SalaRif, Sala"));
        saleGrid_->bind(sale_.get(), {"Apparten.", "Sala", "N.Posti", "Descrizione"});
        voci_->carica(avvio_);
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), kTitoloImpostazioni, ui::Icon::Critical);
    }
}

// Does nothing when there is no current row. The remembered record is tied to the query on Sala
// and SalaRif, the pair that identifies a room here, and BtInsSala_Click hands it to SalvaSala.
void ImpostazioniForm::AggiornaSale() {
    if (!sale_ || sale_->eof() || sale_->bof()) return;
    sala_->setValue(testo(sale_->value("Sala")));
    if (!sale_->value("Descrizione").isNull()) descr_->setValue(testo(sale_->value("Descrizione")));
    if (!sale_->value("SalaRif").isNull()) salaRif_->setValue(testo(sale_->value("SalaRif")));
    posti_->setValue(testo(sale_->value("Posti")));
    // A room of no SalaRif is not found again by its two codes: its save adds one, as before.
    salaCaricata_ = sale_->value("SalaRif").isNull()
                        ? framework::LoadedRecord()
                        : framework::LoadedRecord::ofRow(*sale_, querySala(testo(sale_->value("Sala")),
                                                                           testo(sale_->value("SalaRif"))));
}

void ImpostazioniForm::AggiornaRisorse() {
    if (!risorse_ || risorse_->eof() || risorse_->bof()) return;
    codice_->setValue(testo(risorse_->value("Codice")));
    // Selects the item in voci_ and fills the description. A code missing from the list leaves
    // codice_ empty, while quantity and notes are still shown below.
    CodiceTxt_Enter();
    numero_->setValue(testo(risorse_->value("Numero")));
    noteRes_->setValue(testo(risorse_->value("Note")));
    // Uses the row's own code, not the box, which the lookup may have cleared.
    risorsaCaricata_ = framework::LoadedRecord::ofRow(*risorse_, queryRisorsa(risorse_->value("Codice").toLong()));
    // CodiceTxt_Enter has moved the focus to numero_ or ricerca_; it is given back so that the
    // user can go on moving through the rows.
    resGrid_->setFocus();
}

// An unknown code is cleared and the user sent to the search by name. Otherwise the item found
// becomes the list's choice, which riempiDaVoce copies to the fields.
void ImpostazioniForm::CodiceTxt_Enter() {
    if (!voci_->perCodice(codice_->value())) {
        codice_->setValue("");
        ricerca_->setFocus();
        return;
    }
    numero_->setFocus();
    riempiDaVoce();
}

// With nothing chosen in the list the fields keep their text.
void ImpostazioniForm::riempiDaVoce() {
    const std::optional<Voce> v = voci_->scelta();
    if (!v) return;
    ricerca_->setValue(v->Descrizione);
    codice_->setValue(std::to_string(v->Codice));
}

// Used after a deletion. The requery must come before the refresh, so that the row count is the
// new one: deleting row 4 of five leaves four rows, and min(4, 3) selects row 3.
void ImpostazioniForm::ripristinaRiga(ui::RecordGrid& g, db::Recordset& rs, int riga) {
    rs.requery();
    g.refresh();
    if (g.rowCount() > 0) g.selectRow(std::min(riga, g.rowCount() - 1));
}

void ImpostazioniForm::BtInsSala_Click() {
    if (sala_->value().empty()) {
        sala_->setFocus();
        return;
    }
    // Filled by position: room, description, parent room, seats, which is not the order on screen.
    // The texts are normalized here too, whatever the boxes contain.
    DatiSala s{NormalizzaTesto(sala_->value()), NormalizzaTesto(descr_->value()), NormalizzaTesto(salaRif_->value()),
               lungo(posti_->value())};
    // The check returns the message to show, or an empty string when the lengths fit; nothing is
    // written before it passes.
    if (const std::string m = salaTroppoLunga(s); !m.empty()) {
        ui::dialogs().message(m, kAttenzione, ui::Icon::Warning);
        sala_->setFocus();
        return;
    }
    try {
        if (SalvaSala(*db_, s, [](const std::string& d) {
                return ui::dialogs().ask(d, kAttenzione, ui::Buttons::YesNo);
            }, salaCaricata_)) {
            // Remembers the room as just written, so that saving it again starts from these values
            // and not from those loaded earlier. When SalvaSala returns false, both this record
            // and the grid stay as they were.
            salaCaricata_ = framework::LoadedRecord(*db_, querySala(s.Sala, s.SalaRif));
            sale_->requery();
            saleGrid_->refresh();
        }
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), kAttenzione, ui::Icon::Critical);
    }
    sala_->setFocus();
}

void ImpostazioniForm::BtDelSala_Click() {
    if (!sale_ || sale_->eof() || sale_->bof() || saleGrid_->currentIndex().row() < 0) return;
    const int riga = saleGrid_->currentIndex().row();
    try {
        // EliminaSala asks for confirmation through the function passed in. A booked room is only
        // reported, a deleted one has the grid reread, and any other outcome changes nothing here.
        const EsitoEliminaSala esito =
            EliminaSala(*db_, testo(sale_->value("Sala")), testo(sale_->value("SalaRif")), [] {
                return ui::dialogs().ask("Confermi la cancellazione della sala ?", kAttenzione, ui::Buttons::YesNo);
            });
        if (esito == EsitoEliminaSala::Prenotata)
            ui::dialogs().message(kSalaPrenotata, kTitoloSalaPrenotata);
        else if (esito == EsitoEliminaSala::Eliminata)
            ripristinaRiga(*saleGrid_, *sale_, riga);
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), kAttenzione, ui::Icon::Critical);
    }
}

void ImpostazioniForm::BtInsRes_Click() {
    if (codice_->value().empty()) {
        codice_->setFocus();
        return;
    }
    // The description saved is the one of the item chosen in the list, not the text in ricerca_;
    // with no choice it is empty.
    const std::optional<Voce> v = voci_->scelta();
    // The quantity has to fit 16 bits, at most 32767. Unlike the seats of a room, which fall back
    // to 0, a quantity that cannot be read stops the save.
    const std::optional<std::int16_t> numero = leggiIntero(numero_->value());
    if (!numero) {
        ui::dialogs().message(kFuoriMisura, kAttenzione, ui::Icon::Warning);
        numero_->setFocus();
        return;
    }
    DatiRisorsa r{lungo(codice_->value()), v ? v->Descrizione : std::string(), *numero,
                  NormalizzaTesto(noteRes_->value())};
    if (const std::string m = risorsaTroppoLunga(r); !m.empty()) {
        ui::dialogs().message(m, kAttenzione, ui::Icon::Warning);
        return;
    }
    try {
        if (SalvaRisorsa(*db_, r, [] { return ui::dialogs().ask(kAggiornaRisorsa, kAttenzione, ui::Buttons::YesNo); },
                         risorsaCaricata_)) {
            // As for the rooms, the remembered record is renewed only after a successful save.
            risorsaCaricata_ = framework::LoadedRecord(*db_, queryRisorsa(r.Codice));
            risorse_->requery();
            resGrid_->refresh();
        }
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), kAttenzione, ui::Icon::Critical);
    }
    ricerca_->setFocus();
}

void ImpostazioniForm::BtDelRes_Click() {
    if (!risorse_ || risorse_->eof() || risorse_->bof() || resGrid_->currentIndex().row() < 0) return;
    const int riga = resGrid_->currentIndex().row();
    try {
        // No question is passed in and no result is checked, so the grid is reread whenever the
        // call does not throw.
        EliminaRisorsa(*db_, risorse_->value("Codice").toLong());
        ripristinaRiga(*resGrid_, *risorse_, riga);
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), kAttenzione, ui::Icon::Critical);
    }
}

// Returns nothing about changes: each insert or delete is already in the database by the time the
// form closes.
void ApriImpostazioni(const Avvio& avvio, QWidget* parent) {
    ImpostazioniForm f(avvio, parent);
    f.exec();
}

} // namespace hallplanner

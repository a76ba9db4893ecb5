/*
 * Shows a list of companies to pick one from and hands the choice back through the callback given
 * at construction. The constructor builds the window and ends with Form_Load, so the list is
 * filled before the form is shown. Registra passes the selected row to the callback and accepts;
 * Esci rejects. The owner reads Annullato afterwards to learn which of the two happened.
 */
#include "programs/HallPlanner/mostra_ditte_form.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace hallplanner {

MostraDitteForm::MostraDitteForm(const Avvio& avvio, std::string testoRicerca, Prendi prendi, QWidget* parent)
    : ui::Form(parent, Frame::FixedDialog), avvio_(avvio), testoRicerca_(std::move(testoRicerca)),
      prendi_(std::move(prendi)) {
    setObjectName("MostraDitteForm");
    setCaption(kTitoloDitte);
    auto* v = new QVBoxLayout(this);
    grid_ = new ui::RecordGrid(this);
    grid_->setObjectName("DBGrid1");
    grid_->setReadOnly(true);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setColumnsFitText(true);
    v->addWidget(grid_, 1);
    auto* b = new QHBoxLayout;
    registra_ = new QPushButton(this);
    registra_->setObjectName("BtRegistra");
    ui::setText(*registra_, "&Registra");
    esci_ = new QPushButton(this);
    esci_->setObjectName("btEsci");
    ui::setText(*esci_, "&Esci");
    b->addStretch();
    for (QPushButton* p : {registra_, esci_}) {
        p->setAutoDefault(false);
        p->setFixedSize(twips(1200), twips(400));
        b->addWidget(p);
    }
    v->addLayout(b);
    setFixedTwips(11000, 5000);
    connect(registra_, &QPushButton::clicked, this, [this] { BtRegistra_Click(); });
    connect(esci_, &QPushButton::clicked, this, [this] { reject(); });
    Form_Load();
}

// The grid is a child widget and outlives the members, so it must let go of the recordset before
// ditte_ is destroyed.
MostraDitteForm::~MostraDitteForm() { grid_->bind(nullptr); }

void MostraDitteForm::Form_Load() {
    Annullato = true;
    grid_->bind(nullptr);
    ditte_.reset();
    // A failed read is reported and the form still opens, with an empty list that BtRegistra_Click
    // refuses.
    try {
        if (!db_) db_ = db::Database::open(percorsoDitte(avvio_), {}, true);
        ditte_ = std::make_unique<db::Recordset>(
            db_->openRecordset(queryDitteInizio(testoRicerca_), db::RecordsetType::Snapshot));
        grid_->bind(ditte_.get(), {"Codice", "Ragione Sociale", "Indirizzo", "CAP", "Localita", "Prov.", "Nazione",
                                   "P.IVA", "Interlocutore", "Commento"});
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), kTitoloDitte, ui::Icon::Critical);
    }
}

void MostraDitteForm::BtRegistra_Click() {
    // An empty list has no company to take: the picker stays for Esci.
    if (!ditte_ || grid_->rowCount() == 0 || ditte_->eof() || ditte_->bof()) return;
    // The callback runs before Annullato is cleared: if it throws, the form still counts as
    // cancelled.
    prendi_(leggiDitta(*ditte_));
    Annullato = false;
    accept();
}

} // namespace hallplanner

/*
 * Lists the rooms SaleLibere finds for the span held in Avvio and gives the chosen one back by
 * name in SalaScelta. mostra runs Form_Load first and opens the dialog only if that found a room,
 * and the caller reads SalaScelta once mostra has returned. The grid keeps each room's description
 * in a hidden column, from which aggiornaNota fills the label as the current row changes. vuota_
 * tells a list with no rooms from a real one, because the grid keeps one blank row even then.
 */
#include "programs/HallPlanner/sale_disp_form.h"

#include "programs/HallPlanner/periodi.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace hallplanner {

SaleDispForm::SaleDispForm(const Avvio& avvio, QWidget* parent) : ui::Form(parent, Frame::FixedDialog), avvio_(avvio) {
    setObjectName("SaleDispForm");
    setCaption("SALE DISPONIBILI:");
    setCaptionFits(true);
    auto* v = new QVBoxLayout(this);
    grid_ = new ui::TextGrid(this);
    grid_->setObjectName("ListaGrid");
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditable(false);
    grid_->verticalHeader()->hide();
    // The filter sees the grid's key presses before the grid does, so Enter can take the room.
    grid_->installEventFilter(this);
    v->addWidget(grid_, 1);
    auto* etichetta = new QLabel(this);
    ui::setText(*etichetta, "Descrizione sale:");
    v->addWidget(etichetta);
    note_ = new QLabel(this);
    note_->setObjectName("NoteLabel");
    note_->setFrameShape(QFrame::Panel);
    note_->setFrameShadow(QFrame::Sunken);
    note_->setWordWrap(true);
    note_->setMinimumHeight(twips(600));
    v->addWidget(note_);
    auto* b = new QHBoxLayout;
    ok_ = new QPushButton(this);
    ok_->setObjectName("BtOK");
    ui::setText(*ok_, "&Registra");
    annulla_ = new QPushButton(this);
    annulla_->setObjectName("BtAnnulla");
    ui::setText(*annulla_, "&Esci");
    b->addStretch();
    for (QPushButton* p : {ok_, annulla_}) {
        // Qt makes a dialog's push buttons auto-default, which would let Enter press one of them;
        // here Enter is left to eventFilter.
        p->setAutoDefault(false);
        p->setFixedSize(twips(1200), twips(400));
        b->addWidget(p);
    }
    v->addLayout(b);
    setFixedTwips(4500, 5200);
    connect(ok_, &QPushButton::clicked, this, [this] { BtOK_Click(); });
    // Leaving without a room also ends in accept, so the dialog's result does not tell the two
    // buttons apart: an empty SalaScelta does.
    connect(annulla_, &QPushButton::clicked, this, [this] {
        SalaScelta.clear();
        accept();
    });
    // The window's own close takes no room either.
    setCanClose([this] {
        SalaScelta.clear();
        return true;
    });
    connect(grid_, &QTableWidget::currentCellChanged, this, [this] { aggiornaNota(); });
}

bool SaleDispForm::Form_Load() {
    setCaption("Sale disponibili dal " + text::regionalText(avvio_.DaCorrente) + " al " +
               text::regionalText(avvio_.ACorrente));
    std::vector<SalaDisponibile> sale;
    // On a failure sale stays empty, and the rest runs as for a span with no free room: vuota_ is
    // set and the result is false.
    try {
        db::Database db = avvio_.apriDatabase();
        sale = SaleLibere(db, avvio_.DaCorrente, avvio_.ACorrente);
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), "SALE DISPONIBILI:", ui::Icon::Critical);
    }
    vuota_ = sale.empty();
    // At least one row is kept, so no rooms still gives one blank row, and vuota_ must be set
    // before anything reads the current row as a room.
    grid_->setSize(static_cast<int>(std::max<size_t>(sale.size(), 1)), 3);
    grid_->setHeading(0, "Posti  ");
    grid_->setHeading(1, "Sala");
    grid_->setHeading(2, "");
    for (size_t i = 0; i < sale.size(); ++i) {
        const int r = static_cast<int>(i);
        grid_->setCell(r, 0, std::to_string(sale[i].Posti));
        grid_->setCell(r, 1, sale[i].Sala);
        grid_->setCell(r, 2, sale[i].Descrizione);
    }
    grid_->setColumnWidth(0, std::max(twips(500), grid_->horizontalHeader()->sectionSizeHint(0)));
    grid_->setColumnWidth(1, std::max(twips(500), grid_->viewport()->width() - twips(700)));
    // Hidden but still filled: aggiornaNota reads the description from this column.
    grid_->setColumnHidden(2, true);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setCurrentCell(0, 0);
    // Called outright because setCurrentCell gives no signal when the current cell was already the
    // first one, and the note would then keep the text of the earlier list.
    aggiornaNota();
    return !vuota_;
}

void SaleDispForm::mostra() {
    if (!Form_Load()) {
        ui::dialogs().message(kNessunaSala, "ATTENZIONE !");
        SalaScelta.clear();
        return;
    }
    exec();
}

// Shows an empty note when there is no current row or the one row is the blank filler.
void SaleDispForm::aggiornaNota() {
    const int r = grid_->currentRow();
    ui::setText(*note_, r < 0 || vuota_ ? std::string() : grid_->cell(r, 2));
}

void SaleDispForm::BtOK_Click() {
    const int r = grid_->currentRow();
    // The name comes from column 1; without a real row the result is empty text, the same as
    // leaving with Esci.
    SalaScelta = r < 0 || vuota_ ? std::string() : grid_->cell(r, 1);
    accept();
}

bool SaleDispForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // Key_Return is the main key and Key_Enter the one on the number pad. Returning true keeps
        // the grid from handling the key as well.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            BtOK_Click();
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

} // namespace hallplanner

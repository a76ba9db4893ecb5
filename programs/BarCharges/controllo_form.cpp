/*
 * Lists the entries of the holding table and posts or discards the selected one. elenca takes the
 * displayed lines and their keys from the same read, so a list index also picks the key, and
 * selezionata makes that step for both actions. Each action is followed by a new read, which
 * replaces the keys.
 */
#include "programs/BarCharges/controllo_form.h"

#include "programs/BarCharges/protetto.h"

#include "platform/ui/text.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace barcharges {

ControlloForm::ControlloForm(Luoghi l, QWidget* parent)
    : ui::Form(parent, ui::Form::Frame::FixedDialog), luoghi_(std::move(l)) {
    setObjectName("ControlloForm");
    setCaption(kTitoloControllo);
    Frame1 = new QGroupBox(this);
    ui::setText(*Frame1, "Tabella Addebiti da trasferire ");
    const QFont fisso = ui::fixedPitchFont(10);
    List1 = new ui::ListBox(Frame1);
    List1->setObjectName("List1");
    List1->lines().setFont(fisso);
    List1->header().setFont(fisso);
    List1->header().setContentsMargins(3, 0, 0, 0);
    List1->setHeader(framework::intestazione(colonneAppoggio()));
    List1->setMinimumSize(QFontMetrics(fisso).horizontalAdvance(QString(57, '0')) + 28, 260);
    Label2 = new QLabel(Frame1);
    Label2->setObjectName("Label2");
    Label2->setFont(fisso);
    Label2->setContentsMargins(3, 0, 0, 0);
    auto* frame = new QVBoxLayout(Frame1);
    frame->addWidget(List1, 1);
    frame->addWidget(Label2);

    auto* buttons = new QHBoxLayout;
    const char* captions[] = {"&Addebita", "&Esci", "&Cancella"};
    // The index is the button's number in T, which the connections below rely on. The layout order
    // differs: 0 and 2 stand together, and 1 is pushed to the far end.
    for (int i = 0; i < 3; ++i) {
        QPushButton& b = T.add(i, new QPushButton(this));
        b.setObjectName(QString("T_%1").arg(i));
        ui::setText(b, captions[i]);
        b.setAutoDefault(false);
        b.setMinimumSize(110, 40);
    }
    buttons->addWidget(&T(0));
    buttons->addWidget(&T(2));
    buttons->addStretch(1);
    buttons->addWidget(&T(1));
    connect(&T(0), &QPushButton::clicked, this, [this] { protetto(kTitoloControllo, [this] { addebita(); }); });
    connect(&T(2), &QPushButton::clicked, this, [this] { protetto(kTitoloControllo, [this] { cancella(); }); });
    connect(&T(1), &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    setOnActivate([this] { protetto(kTitoloControllo, [this] { attiva(); }); });

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Frame1, 1);
    outer->addLayout(buttons);
}

void ControlloForm::elenca() {
    // Keys and lines are emptied before the read, so if it throws, no old line is left that could
    // be posted or discarded.
    chiavi_.clear();
    List1->clear();
    Label2->clear();
    const ListaAppoggio l = elencoAppoggio(luoghi_);
    List1->setHeader(l.lista.header);
    for (const std::string& riga : l.lista.lines) List1->addItem(riga);
    ui::setText(*Label2, l.lista.totals);
    chiavi_ = l.chiavi;
}

void ControlloForm::primaRiga() {
    if (List1->count() > 0) List1->setListIndex(0);
}

void ControlloForm::attiva() {
    elenca();
    primaRiga();
}

// Gives null when nothing is selected. The pointer goes into chiavi_ and is valid only until the
// next elenca.
const ChiaveAppoggio* ControlloForm::selezionata() const {
    const int i = List1->listIndex();
    if (i < 0 || i >= static_cast<int>(chiavi_.size())) return nullptr;
    return &chiavi_[static_cast<size_t>(i)];
}

void ControlloForm::addebita() {
    if (const ChiaveAppoggio* s = selezionata()) {
        // Copied because elenca clears the vector that s points into, while the message still
        // needs the key.
        const ChiaveAppoggio chiave = *s;
        const Addebitati a = barcharges::addebita(luoghi_, chiave);
        elenca();
        if (a.generici > 0) ui::dialogs().message(genericiRifiutati(chiave, a.generici), kTitoloControllo,
                                                  ui::Icon::Warning);
    }
    // Runs even when nothing was selected, so a second press acts on the first line.
    primaRiga();
}

void ControlloForm::cancella() {
    const ChiaveAppoggio* s = selezionata();
    if (!s) return;
    // The key is used before elenca replaces it, so no copy is needed. Unlike addebita, this does
    // not move the selection to the first line afterwards.
    scarta(luoghi_, *s);
    elenca();
}

} // namespace barcharges

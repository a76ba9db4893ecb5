/*
 * Builds the resident window and routes its menus, buttons and meal choice to the program's
 * callbacks. The callbacks are looked up when an entry is used, so the program can set them after
 * construction, and one left unset does nothing. Work started from the window runs inside
 * esclusivo, except minimising and closing. The constructor leaves Combo1 empty: riempiScelta must
 * run before a transfer can find a meal.
 */
#include "programs/dining_common/desk.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace dining {

DiningDesk::DiningDesk(const std::vector<std::string>& impostazioni, QWidget* parent) : ResidentForm(parent) {
    setCaption(kCaption);
    auto* layout = new QVBoxLayout(this);

    QMenuBar& bar = ui::addMenuBar(*this);
    QMenu& imp = ui::addMenu(bar, "&Impostazioni");
    menu1.add(1, imp.menuAction());
    for (size_t i = 0; i < impostazioni.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        // n is captured by value, so each entry keeps its own index, counted from 1 like menu2:
        // the second caption calls onImpostazione(2).
        menu2.add(n, &ui::addEntry(imp, impostazioni[i], [this, n] {
            if (onImpostazione) esclusivo([this, n] { onImpostazione(n); });
        }));
    }
    menu1.add(2, &ui::addEntry(bar, "&Aggiorna Dati", [this] {
        if (onAggiorna) esclusivo(onAggiorna);
    }));
    menu1.add(3, &ui::addEntry(bar, "&Riduci", [this] { Riduci(); }));

    SSFrame1 = new QGroupBox(ui::qs("Elenco Addebiti Ristorante "), this);
    auto* frame = new QVBoxLayout(SSFrame1);
    List1 = new ui::ListBox(SSFrame1);
    List1->lines().setFont(QFont("Courier New", 9));
    List1->header().setFont(QFont("Courier New", 9));
    List1->lines().setStyleSheet("background-color: #c0c0c0;");
    List1->header().setStyleSheet("background-color: #c0c0c0; color: yellow;");
    List1->header().setAutoFillBackground(true);
    List1->header().setVisible(true);
    List1->setMinimumSize(620, 260);
    frame->addWidget(List1);
    layout->addWidget(SSFrame1);

    auto* row = new QHBoxLayout;
    Combo1 = new QComboBox(this);
    Combo1->setMinimumWidth(140);
    row->addWidget(Combo1);
    row->addStretch();
    Tasto.add(0, new QPushButton(ui::qs("&Trasferisci"), this));
    Tasto.add(1, new QPushButton(ui::qs("&Esci"), this));
    row->addWidget(&Tasto(0));
    row->addWidget(&Tasto(1));
    layout->addLayout(row);

    QObject::connect(&Tasto(0), &QPushButton::clicked, this, [this] { esclusivo([this] { Trasferisci(); }); });
    QObject::connect(&Tasto(1), &QPushButton::clicked, this, [this] { close(); });
    // activated fires only on a user's choice, so filling the box or selecting an item in code
    // does not call onScelta.
    QObject::connect(Combo1, &QComboBox::activated, this, [this] {
        if (onScelta) esclusivo(onScelta);
    });
    // The size is taken last, when the layout already holds all the controls.
    setFixedSize(sizeHint());
}

void DiningDesk::riempiScelta() {
    Combo1->clear();
    for (const char* p : kPasti) Combo1->addItem(ui::qs(p));
    // Index 3 is "Completo" in kPasti; the two must stay in step if the choices change.
    Combo1->setCurrentIndex(3);
}

Pasto DiningDesk::pasto() const { return pastoDi(ui::cp(Combo1->currentText())); }

// Does not enter esclusivo itself: the button's handler does that around it.
void DiningDesk::Trasferisci() {
    const Pasto p = pasto();
    if (p == Pasto::Nessuno) {
        ui::dialogs().message(kSceltaMancante, kTitoloScelta, ui::Icon::Warning);
        Combo1->setFocus();
        return;
    }
    if (onTrasferisci) onTrasferisci(p);
}

} // namespace dining

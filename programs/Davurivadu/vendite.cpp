/*
 * Lays out a fixed-size form with a caption label, a list and one closing button, and registers
 * attiva to run when the form is activated. The constructor reads no data: attiva takes the hotel
 * and allotment numbers from the shared state at that moment and refills the list.
 */
#include "programs/Davurivadu/vendite.h"

#include "framework/lists.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"
#include "programs/Davurivadu/allotment.h"
#include "programs/Davurivadu/fonts.h"

namespace davurivadu {

// stato is held by reference, so it must outlive the form.
Vendite::Vendite(StatoDavurivadu& stato, const std::filesystem::path& folder, QWidget* parent)
    : ui::Form(parent, Frame::FixedNoClose), stato_(stato), folder_(folder) {
    setObjectName("Vendite");
    setCaption("Scheda Camere Vendute");
    setFixedSize(380, 400);

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(10, 10, 360, 20);
    Label1->setFont(fontLista());
    Label1->setIndent(3);  // in line with the list's text
    Label1->setAutoFillBackground(true);
    QPalette p = Label1->palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    p.setColor(QPalette::WindowText, QColor(255, 255, 0));
    Label1->setPalette(p);

    List1 = listaFissa(this, "List1", 10, 30, 360, 310);
    List1->setHeader("");

    QPushButton& esci = Tasto.add(0, new QPushButton(this));
    esci.setObjectName("Tasto_0");
    ui::setText(esci, "&Esci");
    esci.setFont(fontTasto(true));
    esci.setGeometry(135, 350, 110, 36);
    esci.setAutoDefault(false);
    QObject::connect(&esci, &QPushButton::clicked, this, [this] { accept(); });

    setOnActivate([this] { attiva(); });
}

void Vendite::attiva() {
    // Clearing the list and resetting the headings come before the read: if righeVendite throws,
    // the warning appears over an empty list and not over the rows of an earlier activation.
    List1->clear();
    ui::setText(*Label1, framework::intestazione(ColonneVendite()));
    try {
        framework::mostraLista(righeVendite(stato_.NumeroHotel, stato_.NumeroAllotment, folder_), *List1, *Label1);
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), "Scheda Camere Vendute", ui::Icon::Warning);
    }
}

} // namespace davurivadu

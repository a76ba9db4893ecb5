/*
 * Builds the link's window and lets a clerk raise signals by hand or change the working folder.
 * The buttons only write signal files into the archives folder; the cycle, which runs `Isi::Ciclo`
 * on the same context, later turns them into records. Both dialogs are answered before the work
 * enters `esclusivo`.
 */
#include "programs/RoomSysLink/isi_dt.h"

#include "programs/links_common/cartella.h"
#include "programs/links_common/ospite.h"

#include "archives/room_signals.h"
#include "platform/files/files.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace roomsyslink {

// The `LinkForm` base is built before `isi_`, so `monitorFn()` can be called in the initializer.
// The starting folder is read from the settings file.
ISIDeskTop::ISIDeskTop(const std::filesystem::path& archivi, links::Orologio orologio)
    : LinkForm(nullptr, Chiusura::Permessa), isi_(links::contestoDi(archivi, links::leggiCartella(archivi, kImpostazioni), 0, std::move(orologio)), monitorFn()) {
    setCaption(kCaption);
    auto* outer = new QVBoxLayout(this);
    QMenuBar& bar = ui::addMenuBar(*this);
    QMenu& imp = ui::addMenu(bar, "&Impostazioni");
    menu.add(1, imp.menuAction());
    menu1.add(1, &ui::addEntry(imp, "&Percorso", [this] { Percorso(); }));

    SSFrame1 = new QFrame(this);
    SSFrame1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* layout = new QVBoxLayout(SSFrame1);
    auto* row = new QHBoxLayout;
    T.add(2, new QPushButton(ui::qs("Check-&In"), SSFrame1));
    T.add(3, new QPushButton(ui::qs("Check-&Out"), SSFrame1));
    row->addWidget(&T(2));
    row->addWidget(&T(3));
    layout->addLayout(row);
    Label1 = new QLabel(ui::qs("Monitor"), SSFrame1);
    Label1->setFont(QFont("Courier New", 9));
    Label1->setAutoFillBackground(true);
    Label1->setStyleSheet("background-color: #808080; color: yellow;");
    layout->addWidget(Label1);
    // The list belongs to the base form and is moved into this window's frame.
    List1->setParent(SSFrame1);
    List1->lines().setFont(QFont("Courier New", 9));
    layout->addWidget(List1, 1);
    outer->addWidget(SSFrame1, 1);

    // The index is captured by value, as each button needs its own: 2 for check-in, 3 for
    // check-out.
    for (int i : {2, 3})
        QObject::connect(&T(i), &QPushButton::clicked, this, [this, i] { Segnale(i); });
    setCycle([this] { isi_.Ciclo(); });
    resize(twips(4548), twips(3924));
}

// Each box is answered or told outside the signal's own work: the cycles go on under it.
void ISIDeskTop::Segnale(int indice) {
    const bool in = indice == 2;
    const std::string titolo = in ? "Check-In" : "Check-Out";
    const std::string camera = text::Trim(ui::dialogs().input(kDomandaCamera, titolo));
    esclusivo([&] {
        try {
            // The empty test stands first, so a cancelled or blank answer never reaches the room
            // lookup.
            if (camera.empty() || !links::cameraEsiste(isi_.contesto.archivi, camera)) {
                dopo([] { ui::dialogs().message(kCameraInesistente, "Errore"); });
                return;
            }
            archives::room_signals::writeBlank(
                in ? archives::room_signals::Kind::CheckIn : archives::room_signals::Kind::CheckOut, camera,
                isi_.contesto.archivi);
        } catch (const std::exception& e) {
            framework::mostraErrore(e);
        }
    });
}

void ISIDeskTop::Percorso() {
    const std::string cartella = ui::dialogs().input(kDomandaPercorso, kTitoloPercorso, isi_.contesto.cartella);
    // Cancel (an empty answer) keeps the folder.
    if (text::Trim(cartella).empty()) return;
    esclusivo([&] {
        try {
            // The old folder is passed along with the new one. The context is updated only after
            // this returns, so a failed save leaves the cycle writing where it did before.
            links::cambiaCartella(isi_.contesto.archivi, kImpostazioni, isi_.contesto.cartella, cartella);
            isi_.contesto.cartella = cartella;
        } catch (const framework::ChangedElsewhere& e) {
            isi_.contesto.cartella = links::leggiCartella(isi_.contesto.archivi, kImpostazioni);  // the other's
            framework::mostraErrore(e);
        } catch (const std::exception& e) {
            framework::mostraErrore(e);
        }
    });
}

} // namespace roomsyslink

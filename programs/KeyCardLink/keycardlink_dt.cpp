/*
 * Builds the link's window and ties its cycle, buttons and menu to one Perseo, whose contesto
 * holds the transit folder that both the window and the cycle use. The constructor leaves that
 * folder at a starting value; the activation then replaces it with the saved one or asks the clerk
 * for it. "&Duplica" does not touch the command file: it leaves a signal file in the archives
 * folder, which a later cycle turns into a command. The folder question and the invalid-room
 * warning open outside esclusivo, so the cycles go on under them.
 */
#include "programs/KeyCardLink/keycardlink_dt.h"

#include "programs/links_common/cartella.h"
#include "programs/links_common/ospite.h"

#include "archives/room_signals.h"
#include "platform/files/files.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace keycardlink {

namespace {

QFont antiqua(bool grassetto) {
    QFont f("Book Antiqua");
    f.setPointSizeF(10.2);
    f.setBold(grassetto);
    return f;
}

} // namespace

KeyCardLinkDeskTop::KeyCardLinkDeskTop(const std::filesystem::path& archivi, links::Orologio orologio)
    : perseo_(links::contestoDi(archivi, links::kCartellaIniziale, pcLocal(), std::move(orologio)), monitorFn()) {
    setCaption(kCaption);
    auto* layout = new QVBoxLayout(this);
    QMenuBar& bar = ui::addMenuBar(*this);
    // Directory reads the saved folder and asks its question outside its own try, so a failure
    // there is caught here, before it can travel back into Qt's event loop.
    menu.add(1, &ui::addEntry(bar, kTitoloCartella, [this] {
        try {
            Directory();
        } catch (const std::exception& e) {
            framework::mostraErrore(e);
        }
    }));

    SSFrame1 = new QGroupBox(ui::qs("Monitor "), this);
    auto* frame = new QVBoxLayout(SSFrame1);
    List1->setParent(SSFrame1);
    frame->addWidget(List1);
    layout->addWidget(SSFrame1, 1);

    auto* row = new QHBoxLayout;
    Label1 = new QLabel(ui::qs("N.Camera :"), this);
    Text1 = new ui::TextBox(this);
    Text1->setMaxChars(6);
    Text1->setFixedWidth(80);
    row->addWidget(Label1);
    row->addWidget(Text1);
    row->addStretch();
    T.add(1, new QPushButton(ui::qs("&Duplica"), this)).setFont(antiqua(false));
    T.add(0, new QPushButton(ui::qs("&Esci"), this)).setFont(antiqua(true));
    row->addWidget(&T(1));
    row->addWidget(&T(0));
    layout->addLayout(row);
    setTabOrder(Text1, &T(1));
    setTabOrder(&T(1), &T(0));

    QObject::connect(&T(1), &QPushButton::clicked, this, [this] { esclusivo([this] { Duplica(); }); });
    QObject::connect(&T(0), &QPushButton::clicked, this, [this] { close(); });
    setCycle([this] { perseo_.Ciclo(); });
    setOnActivate([this] { Activate(); });
    setFixedTwips(7644, 4152);
}

void KeyCardLinkDeskTop::Activate() {
    links::passo([](const std::string& r) { ui::dialogs().message(r, kTitoloCartella, ui::Icon::Warning); },
                 kImpostazioni, [this] {
                     if (!links::cartellaImpostata(perseo_.contesto.archivi, kImpostazioni)) {
                         // Directory may leave contesto.cartella as it was, so the starting folder
                         // is set first for the cycles that run under the question.
                         perseo_.contesto.cartella = links::kCartellaIniziale;
                         Directory();
                     } else {
                         perseo_.contesto.cartella = links::leggiCartella(perseo_.contesto.archivi, kImpostazioni);
                     }
                 });
    Text1->setFocus();
}

// The box is answered before the folder changes: the cycles go on under it.
void KeyCardLinkDeskTop::Directory() {
    const auto& a = perseo_.contesto.archivi;
    // The value read here is both the default answer and the old value handed to cambiaCartella;
    // reading it again after the answer would hide a change made elsewhere meanwhile.
    const std::string letta = links::leggiCartella(a, kImpostazioni);
    const std::string cartella = links::chiediFinoARisposta(kDomandaCartella, kTitoloCartella, letta);
    esclusivo([&] {
        try {
            links::cambiaCartella(a, kImpostazioni, letta, cartella);
            // Reached only once the settings file is written, so a failed write leaves the link on
            // the folder it had.
            perseo_.contesto.cartella = cartella;
        } catch (const framework::ChangedElsewhere& e) {
            perseo_.contesto.cartella = links::leggiCartella(a, kImpostazioni);  // the other workstation's
            framework::mostraErrore(e);
        } catch (const std::exception& e) {
            framework::mostraErrore(e);
        }
    });
}

void KeyCardLinkDeskTop::Duplica() {
    const std::string camera = text::Trim(Text1->value());
    try {
        if (camera.empty() || !links::cameraEsiste(perseo_.contesto.archivi, camera)) {
            // Told once the work has ended, so that the box holds no cycle.
            dopo([this] {
                ui::dialogs().message(kCameraNonValida, "Errore", ui::Icon::Warning);
                Text1->setValue("");
                Text1->setFocus();
            });
            return;
        }
        // Only the room's existence is checked here. Whether it has a guest is settled by the
        // cycle, which reports an empty room on the monitor and sends no command.
        archives::room_signals::writeBlank(archives::room_signals::Kind::DuplicateKey, camera, perseo_.contesto.archivi);
    } catch (const std::exception& e) {
        framework::mostraErrore(e);
    }
}

} // namespace keycardlink

/*
 * Builds the letter-text form and moves its ten lines between the boxes and the file. Each
 * activation of the window runs carica(), which overwrites the boxes, and "&Registra" runs
 * registra(), which writes them all back. Because closing a message box activates the form again,
 * both methods set tieniAllaRiattivazione_ before they report a failure, and the activation
 * handler uses that flag up once instead of loading.
 */
#include "programs/BookingSheet/testo_estratto.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <exception>

namespace bookingsheet {

namespace {

constexpr const char kCaption[] = "Inserimento Testo per Estratto";

const char* const kEtichette[kRigheTesto] = {
    "% Caparra .....................:", "Riga 1 x Firma ..............:", "Riga 2 x Firma ..............:",
    "Riga 1 x Note ...............:",   "Riga 2 x Note ...............:",  "Riga 3 x Note ...............:",
    "Riga 4 x Note ...............:",   "Riga 5 x Note ...............:",  "Riga 6 x Note ...............:",
    "Importo Consumi .........:"};

} // namespace

void aggiungiPulsanti(ui::Form& form, ui::ControlArray<QPushButton>& pulsanti, const char* nome, QBoxLayout& riga,
                      std::initializer_list<const char*> captions) {
    // The stretch comes before the buttons and takes the spare width, which pushes them to the
    // right.
    riga.addStretch();
    int i = 0;
    for (const char* caption : captions) {
        QPushButton& b = pulsanti.add(i, new QPushButton(&form));
        b.setObjectName(QString("%1(%2)").arg(nome).arg(i));
        ui::setText(b, caption);
        // In a Qt dialog an auto-default button can be pressed by Enter from another field; here
        // Enter has to move from box to box instead.
        b.setAutoDefault(false);
        b.setFixedSize(ui::Form::twips(1215), ui::Form::twips(495));
        riga.addWidget(&b);
        ++i;
    }
}

TestoEstratto::TestoEstratto(QWidget* parent, const std::filesystem::path& folder)
    : ui::Form(parent, ui::Form::Frame::FixedNoClose), folder_(folder) {
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    setObjectName("TestoEstratto");
    setCaption(kCaption);
    setModal(false);

    SSFrame1 = new QGroupBox(this);
    SSFrame1->setObjectName("SSFrame1");
    ui::setText(*SSFrame1, "Testo ");
    auto* grid = new QGridLayout(SSFrame1);
    for (int i = 0; i < kRigheTesto; ++i) {
        QLabel& l = Label1.add(i, new QLabel(SSFrame1));
        l.setObjectName(QString("Label1(%1)").arg(i));
        ui::setText(l, kEtichette[i]);
        ui::TextBox& t = Text1.add(i, new ui::TextBox(SSFrame1));
        t.setObjectName(QString("Text1(%1)").arg(i));
        if (i == 0) {
            t.setMaxChars(2);
            t.setFixedWidth(t.fontMetrics().horizontalAdvance("0000") + 8);
        } else {
            t.setMinimumWidth(t.fontMetrics().horizontalAdvance(QString(50, 'M')) * 3 / 4);
        }
        // Enter goes down the boxes, from 0 to 9, and from the last one to "&Registra", so the
        // clerk can go through the form without the mouse.
        t.setOnEnter([this, i](ui::TextBox&) {
            if (i + 1 < kRigheTesto) Text1(i + 1).setFocus();
            else Command1(0).setFocus();
            return false;
        });
        grid->addWidget(&l, i, 0);
        grid->addWidget(&t, i, 1, Qt::AlignLeft);
    }

    auto* riga = new QHBoxLayout;
    aggiungiPulsanti(*this, Command1, "Command1", *riga, {"&Registra", "&Esci"});
    // "&Esci" closes without writing: lines not registered are lost.
    Command1.on(&QPushButton::clicked, [this](int i) {
        if (i == 0) registra();
        else done(0);
    });

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(SSFrame1);
    outer->addLayout(riga);
    for (int i = 1; i < kRigheTesto; ++i) setTabOrder(&Text1(i - 1), &Text1(i));
    setTabOrder(&Text1(kRigheTesto - 1), &Command1(0));
    setTabOrder(&Command1(0), &Command1(1));
    // The size is taken only now, once the layout holds all its rows and buttons.
    setFixedSize(sizeHint());

    // The flag is good for one activation only; the next one loads the file again and replaces
    // what the boxes show.
    setOnActivate([this] {
        if (tieniAllaRiattivazione_) {
            tieniAllaRiattivazione_ = false;
            return;
        }
        carica();
    });
}

// The event is passed on to the base class after activate(), so the form's normal handling of it
// still takes place.
bool TestoEstratto::event(QEvent* e) {
    // Each time the clerk comes back to the form from another window, as Activate does.
    if (e->type() == QEvent::WindowActivate) activate();
    return ui::Form::event(e);
}

void TestoEstratto::carica() {
    LettiTesti letti;
    try {
        letti = leggiRigheTesto(folder_);
    } catch (const std::exception& e) {
        // An unreadable file is left alone; the boxes keep what they show, and the box's
        // closing does not read it again.
        tieniAllaRiattivazione_ = true;
        ui::dialogs().message(std::string("Impossibile leggere il testo per l'estratto:\r\n") + e.what(), kCaption,
                              ui::Icon::Critical);
        return;
    }
    if (!letti.esiste) {
        for (int i = 0; i < kRigheTesto; ++i) Text1(i).setValue("");
    } else {
        // Only the boxes that have a line in the file are set: with three lines, boxes 3 to 9 keep
        // their text. A missing file, in the branch above, empties all ten instead.
        for (size_t i = 0; i < letti.righe.size(); ++i) Text1(static_cast<int>(i)).setValue(letti.righe[i]);
    }
    Text1(0).setFocus();
}

void TestoEstratto::registra() {
    RigheTesto righe;
    // All ten boxes are written, empty ones too, so each text keeps its line number; the letters
    // find the deposit and the flat charge by position.
    for (int i = 0; i < kRigheTesto; ++i) righe[static_cast<size_t>(i)] = Text1(i).value();
    try {
        scriviRigheTesto(righe, folder_);
    } catch (const std::exception& e) {
        // The file stays as it was and the boxes keep the clerk's lines for another try.
        tieniAllaRiattivazione_ = true;
        // The flag must be set before this call, since the activation may arrive as soon as the
        // box closes, and carica() would then replace the lines that could not be saved.
        ui::dialogs().message(std::string("Testo non registrato:\r\n") + e.what(), kCaption, ui::Icon::Critical);
    }
}

} // namespace bookingsheet

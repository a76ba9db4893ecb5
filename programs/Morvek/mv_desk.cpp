/*
 * Lays out a fixed window with three progress labels and two buttons, and runs the build from it.
 * Both buttons arrive at T_Click with their index: the first calls creaDatabase, whose progress
 * callback fills the labels, then shows the collected messages; the second just closes.
 */
#include "programs/Morvek/mv_desk.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace morvek {

MvDeskTop::MvDeskTop(std::function<text::Date()> oggi) : ui::Form(nullptr, Frame::FixedDialog), oggi_(std::move(oggi)) {
    setObjectName("MvDeskTop");
    setCaption("Creazione Database");
    auto* frame = new QGroupBox(this);
    ui::setText(*frame, "Informazioni ");
    auto* labels = new QVBoxLayout(frame);
    // Indexes 0 to 2 match the three texts the progress callback receives.
    for (int i = 0; i < 3; ++i) {
        QLabel& l = L.add(i, new QLabel(frame));
        l.setMinimumWidth(twips(6000));
        l.setFixedHeight(twips(285));
        labels->addWidget(&l);
    }
    auto* buttons = new QHBoxLayout;
    const char* captions[] = {"&Crea", "&Esci"};
    for (int i = 0; i < 2; ++i) {
        QPushButton& b = T.add(i, new QPushButton(this));
        ui::setText(b, captions[i]);
        b.setAutoDefault(false);
        buttons->addWidget(&b);
    }
    T.on(&QPushButton::clicked, [this](int i) { T_Click(i); });
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(frame);
    outer->addLayout(buttons);
}

void MvDeskTop::T_Click(int index) {
    if (index == 0) {
        Esito e;
        try {
            // Ends with the try block, so the busy cursor is gone before any message box opens.
            ui::Hourglass busy;
            e = creaDatabase(oggi_(), [this](const std::string& a, const std::string& b, const std::string& c) {
                const std::string texts[] = {a, b, c};
                for (int i = 0; i < 3; ++i) ui::setText(L(i), texts[i]);
                // The build runs inside the click handler, so the event loop does not repaint the
                // labels until it returns.
                ui::repaintNow(*this);
            });
        } catch (const std::exception& err) {
            ui::dialogs().message(std::string("Creazione database interrotta: ") + err.what(), "Fine lavoro",
                                  ui::Icon::Critical);
            done(QDialog::Rejected);
            return;
        }
        for (const auto& [title, text] : e.messaggi)
            ui::dialogs().message(text, title, title == "File inesistente" ? ui::Icon::Warning : ui::Icon::None);
        ui::dialogs().message(messaggioFinale(e), "Fine lavoro", ui::Icon::Warning);
    }
    // Reached by the exit button directly and by a build that returned, even one lacking a text
    // file; only an exception gives Rejected.
    done(QDialog::Accepted);
}

} // namespace morvek

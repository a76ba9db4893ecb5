/*
 * Shows one button and four status lines, and runs the scan inside the button's click handler. The
 * constructor makes the database, ok() calls aggiorna and shows its progress, and the window
 * closes once any problems have been shown.
 */
#include "programs/PhraseBase/phrase_form.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QVBoxLayout>

namespace phrasebase {

namespace {
constexpr const char kCaption[] = "Creazione DB \"Linguaggio\"";
}

PhraseBaseForm::PhraseBaseForm(const fs::path& folder) : ui::Form(nullptr, ui::Form::Frame::FixedDialog), folder_(folder) {
    setObjectName("PhraseBase");
    setCaption(kCaption);
    auto* layout = new QVBoxLayout(this);
    tasto_ = new QPushButton(this);
    tasto_->setObjectName("Tasto");
    ui::setText(*tasto_, "&Ok");
    layout->addWidget(tasto_);
    // The indexes 0 to 3 are the line numbers that aggiorna passes to its progress function.
    for (int i = 0; i < 4; ++i) {
        QLabel& l = Label1.add(i, new QLabel(this));
        l.setFrameShape(QFrame::Box);
        l.setStyleSheet("background-color: white;");
        l.setMinimumWidth(ui::Form::twips(4800));
        l.setFixedHeight(ui::Form::twips(285));
        layout->addWidget(&l);
    }
    QObject::connect(tasto_, &QPushButton::clicked, this, [this] { ok(); });
    // Load: the phrase base is made when missing.
    MorvekLingua(folder_);
}

void PhraseBaseForm::ok() {
    Esito e;
    {
        // The inner block ends the hourglass before a message can appear.
        ui::Hourglass busy;
        e = aggiorna(folder_, [this](int line, const std::string& text) {
            ui::setText(Label1(line), text);
            // The scan holds up the event loop, so each line is painted at once.
            ui::repaintNow(Label1(line));
        });
    }
    if (!e.problemi.empty()) {
        std::string list;
        for (const std::string& p : e.problemi) list += "\r\n" + p;
        ui::dialogs().message("Testi e file non inseriti o inseriti in parte:" + list, kCaption, ui::Icon::Warning);
    }
    accept();
}

} // namespace phrasebase

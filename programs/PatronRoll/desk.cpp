/*
 * Builds the window that lists the companies invoiced in a period, and the notice that comes
 * before each run. stampa shows the notice first and learns the answer through AvvisoLetto, which
 * the notice holds by reference. It then passes the dates and the detail choice to
 * StampaElencoDitte, whose progress texts come back to the status line. The print menu is handed
 * to runReport together with that work.
 */
#include "programs/PatronRoll/desk.h"

#include "programs/PatronRoll/elenco.h"

#include "framework/desk/period_desk.h"
#include "platform/files/files.h"
#include "platform/ui/text.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace patronroll {

namespace {

constexpr char kDidascalia[] = "PatronRoll su Fatture";

framework::desk::DeskLayout disegno(GRDeskTop* self) {
    framework::desk::DeskLayout l;
    l.formName = "GRDeskTop";
    l.caption = kDidascalia;
    l.size = {6200, 2100};  // the status line holds a whole invoice line
    l.frameCaption = "Periodo ";
    l.datePair = framework::desk::DatePairLayout{"Dalla data .........:", "Alla data ............:",
                                                 framework::DatePairForm::Base, "white"};
    l.buttonPlace = framework::desk::ButtonPlace::Beside;
    l.buttonSize = {1215, 495};
    l.exitBold = true;
    l.onButton = [self](int index) {
        if (index == 0) self->stampa();
    };
    return l;
}

} // namespace

// The answer goes straight into the caller's `letto`, which must therefore outlive the notice.
Avviso::Avviso(int& letto, QWidget* parent) : ui::Form(parent, ui::Form::Frame::FixedDialog), letto_(letto) {
    setObjectName("Avviso");
    setCaption("Avviso agli utenti");
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    setCentred(false);              // where it was laid out
    move(twips(1200), twips(1200));
    auto* v = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    ui::setText(*Label1, kTestoAvviso);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    QFont f = Label1->font();
    f.setItalic(true);
    Label1->setFont(f);
    Label1->setStyleSheet("background-color: #FFFFC0; padding: 6px;");
    Label1->setFixedWidth(twips(6600));
    v->addWidget(Label1);
    auto* h = new QHBoxLayout;
    // "Esco" is created first and so stands on the left, while the indexes keep their meaning: 0
    // goes on, 1 leaves.
    for (int i : {1, 0}) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString("Command1(%1)").arg(i));
        ui::setText(*b, i == 0 ? "Ho letto e proseguo" : "Esco");
        // Turns off Qt's auto-default, by which Enter in a dialog presses a push button.
        b->setAutoDefault(false);
        b->setMinimumSize(twips(2200), twips(495));
        buttons_.add(i, b);
        h->addWidget(b);
    }
    buttons_.on(&QPushButton::clicked, [this](int i) { click(i); });
    v->addLayout(h);
    Command1(0).setFocus(Qt::OtherFocusReason);
}

void Avviso::click(int index) {
    letto_ = index == 0 ? 1 : 0;
    // The result code is 0 for both buttons, so it tells nothing; the answer is in letto_.
    done(0);
}

GRDeskTop::GRDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu,
                     const std::filesystem::path& folder, framework::StartupOptions startup)
    : Desk(disegno(this), state), menu_(std::move(menu)), folder_(folder.empty() ? files::archivesFolder() : folder) {
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    // The frame owns the check box, and this window owns the status line: Qt deletes them with
    // their parents, so the raw pointers need no delete.
    Chk = new QCheckBox(&SSFrame1());
    Chk->setObjectName("Chk");
    ui::setText(*Chk, "Dettaglio doc.");
    Chk->setChecked(false);
    frameLayout().addWidget(Chk, 2, 0, 1, 2);
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label2->setStyleSheet("background-color: #C0C0C0;");
    // Keeps room for one line of text while the label is still empty.
    Label2->setMinimumHeight(Label2->fontMetrics().height() + 6);
    belowFrame().addWidget(Label2);
    // Qt's default order follows creation, which would put the check box after the buttons made by
    // the base. The chain places it between the second date and "&Stampa".
    setTabOrder(&Text1(0), &Text1(1));
    setTabOrder(&Text1(1), Chk);
    setTabOrder(Chk, &T(0));
    setTabOrder(&T(0), &T(1));
    fitSize();
    if (startup.folder.empty()) startup.folder = folder_;
    framework::installStartup(*this, state, std::move(startup));
}

void GRDeskTop::stampa() {
    // Set anew for each run. Because the close box leaves the value alone, closing the notice that
    // way counts as going on; only "Esco" brings 0.
    AvvisoLetto = 1;
    {
        // The inner block destroys the notice before the report begins.
        Avviso a(AvvisoLetto, this);
        if (onAvviso) onAvviso(a);
        else showModal(a);
    }
    if (AvvisoLetto == 0) {
        // "Esco": the program ends and writes nothing.
        buttonClicked(1);
        return;
    }
    // The fields are taken as they stand: empty or reversed dates give an empty list.
    const std::string dal = Text1(0).value(), al = Text1(1).value();
    const bool dettaglio = Chk->isChecked();
    framework::desk::runReport(
        kDidascalia,
        [&] {
            // Called for each invoice before it is worked on, with its type, number, date and
            // total. The run keeps control from the event loop, so the label is repainted at once
            // instead of waiting for it.
            StampaElencoDitte(folder_, dal, al, dettaglio, [this](const std::string& t) {
                ui::setText(*Label2, t);
                ui::repaintNow(*Label2);
            });
        },
        menu_);
}

} // namespace patronroll

/*
 * Lays out a small fixed window and runs the rebuild straight from its first button. A click
 * passes through clickTasto to conferma, which asks about the code check, calls Ricostruisci with
 * the folder, the year and a callback for the boxes, and then reports the end or the failure. The
 * run blocks the window's thread until it returns.
 */
#include "programs/BlockRebuild/brb_desktop.h"

#include "platform/text/dates.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QFont>
#include <QRect>

#include <exception>

namespace blockrebuild {

namespace {

QRect inTwips(int left, int top, int width, int height) {
    return {ui::Form::twips(left), ui::Form::twips(top), ui::Form::twips(width), ui::Form::twips(height)};
}

constexpr char kDomanda[] = "Verifica Codici Davurivadu?\r\n(l'operazione potrebbe richiedere alcuni minuti)";
constexpr char kFine[] = "Ricostruzione terminata!";

} // namespace

BRbDeskTop::BRbDeskTop(const fs::path& folder, std::function<int()> anno)
    : ui::Form(nullptr, ui::Form::Frame::FixedNoClose), folder_(folder), anno_(std::move(anno)) {
    // Calling an empty std::function throws, so a default is put in place here; the year is then
    // asked afresh at each run.
    if (!anno_) anno_ = [] { return text::Date::now().year(); };
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    setObjectName("BRbDeskTop");
    setCaption("Ricostruisci Situazione Davurivadu");
    setFixedTwips(3732, 1980);
    setCentred(false);
    move(twips(2592), twips(2712));

    QFont tasti("Book Antiqua");
    tasti.setPointSizeF(10.2);
    QFont esci = tasti;
    esci.setBold(true);
    // The table refers to the two fonts and does not copy them, so both must be finished before it
    // and outlive the loop.
    const struct {
        const char* caption;
        int sinistra;
        const QFont& font;
    } tasto[] = {{"&Conferma", 120, tasti}, {"&Esci", 1920, esci}};
    for (int i = 0; i < 2; ++i) {
        QPushButton& b = Tasto.add(i, new QPushButton(this));
        b.setObjectName(QString("Tasto_%1").arg(i));
        ui::setText(b, tasto[i].caption);
        b.setFont(tasto[i].font);
        // An auto-default button in a Qt dialog answers to Enter; without this a stray key could
        // start the run.
        b.setAutoDefault(false);
        b.setGeometry(inTwips(tasto[i].sinistra, 120, 1692, 612));
    }
    Tasto.on(&QPushButton::clicked, [this](int i) { clickTasto(i); });

    const QRect caselle[] = {inTwips(120, 840, 3492, 288), inTwips(120, 1200, 3492, 288),
                             inTwips(120, 1560, 1692, 288), inTwips(1920, 1560, 1692, 288)};
    QFont piccolo("Arial");
    piccolo.setPointSizeF(7.8);
    for (int i = 0; i < 4; ++i) {
        ui::TextBox& t = Text1.add(i, new ui::TextBox(this));
        t.setObjectName(QString("Text1_%1").arg(i));
        t.setFont(piccolo);
        t.setStyleSheet("background-color: white;");
        t.setEnabled(false);  // they show the run and take no input
        t.setGeometry(caselle[i]);
    }
}

void BRbDeskTop::clickTasto(int index) {
    if (index == 0) {
        // The window closes after a failed run too, because conferma reports the error itself and
        // returns normally.
        conferma();
        accept();
    } else if (index == 1) {
        accept();
    }
}

void BRbDeskTop::conferma() {
    // "No" skips just the code check; the rebuild still runs.
    const bool verifica = ui::dialogs().askYesNoDefaultNo(kDomanda, kTitolo);
    try {
        // The hourglass ends with the try block, before either message appears.
        ui::Hourglass busy;
        Ricostruisci(folder_, anno_(), verifica, [this](int casella, const std::string& testo) {
            Text1(casella).setValue(testo);
            // No events are handled during the run, so a changed box would not be drawn without
            // this.
            ui::repaintNow(Text1(casella));
            if (onRepaint_) onRepaint_();
        });
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), kTitolo, ui::Icon::Critical);
        return;
    }
    ui::dialogs().message(kFine, kTitolo);
}

} // namespace blockrebuild

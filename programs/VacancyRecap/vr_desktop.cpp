/*
 * Builds the desk's four fields and runs the report from them. Enter checks a date and moves the
 * focus down the fields to the print button; stampa checks the dates again, hands them on with the
 * range from intervallo, and shows each counted day in the caption. Success ends in the print menu
 * and failure in a message, both with the plain caption back.
 */
#include "programs/VacancyRecap/vr_desktop.h"

#include "framework/desk/print_dates.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QCoreApplication>

#include <algorithm>
#include <exception>
#include <optional>

namespace vacancyrecap {

namespace {

framework::desk::DeskLayout disegno(VRDeskTop* self) {
    using namespace framework::desk;
    DeskLayout l;
    l.formName = "VRDeskTop";
    l.caption = kCaption;
    l.size = {4932, 2040};
    l.frameCaption = "Periodo ";
    l.dateField = false;
    l.buttonArray = "T";
    l.buttonCaptions = {"&Stampa", "&Esci"};
    l.buttonPlace = ButtonPlace::Beside;
    l.buttonSize = {1215, 495};
    l.buttonFont = "Book Antiqua";
    l.buttonPoints = 10.2;
    l.exitBold = true;
    // The layout is made before the base class is constructed, so the lambda may only keep the
    // pointer; it is first used when a button is pressed.
    l.onButton = [self](int index) {
        if (index == 0) self->stampa();
    };
    return l;
}

// One row of the form: the label and the most characters its box accepts, 10 being the length of
// dd/mm/yyyy.
struct Campo {
    const char* etichetta;
    int lunghezza;
};
const Campo kCampi[] = {{"Dalla data ...........:", 10},
                        {"Alla data ..............:", 10},
                        {"Min. Camere .......:", 3},
                        {"Max Camere .......:", 3}};

// Blank text means no limit, which differs from "0", a limit of zero. The clamp comes before the
// cast because converting a double outside the range of int32_t is undefined.
std::optional<std::int32_t> limite(const std::string& t) {
    const std::string s = text::Trim(t);
    if (s.empty()) return std::nullopt;
    return static_cast<std::int32_t>(std::clamp(text::Val(s), -99999.0, 99999.0));
}

} // namespace

VRDeskTop::VRDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu,
                     const std::filesystem::path& folder, std::function<text::Date()> clock)
    : Desk(disegno(this), state), state_(state), menu_(std::move(menu)), folder_(folder), clock_(std::move(clock)) {
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    QFont arial("Arial");
    arial.setPointSizeF(7.8);
    for (int i = 0; i < 4; ++i) {
        QLabel& l = etichette_.add(i, new QLabel(&SSFrame1()));
        l.setObjectName(QString("Label1(%1)").arg(i));
        ui::setText(l, kCampi[i].etichetta);
        ui::TextBox& t = campi_.add(i, new ui::TextBox(&SSFrame1()));
        t.setObjectName(QString("Text1(%1)").arg(i));
        t.setMaxChars(kCampi[i].lunghezza);
        t.setFont(arial);
        t.setStyleSheet("background: white;");
        // All four boxes get the width of 13 zeros, whatever their own length, so the column is
        // even.
        t.setFixedWidth(t.fontMetrics().horizontalAdvance(QString(13, '0')));
        t.setOnEnter([this, i](ui::TextBox&) {
            enterPressed(i);
            return false;
        });
        frameLayout().addWidget(&l, i, 0);
        frameLayout().addWidget(&t, i, 1);
    }
    fitSize();
}

Intervallo VRDeskTop::intervallo() const {
    return {limite(campi_(2).value()), limite(campi_(3).value())};
}

void VRDeskTop::enterPressed(int index) {
    // A refused date returns before the focus moves, so the user stays on the box to correct it.
    // The two limits are not checked.
    if (index < 2 && !framework::desk::enterDateWithMessage(state_, Text1(index))) return;
    if (index < 3) Text1(index + 1).setFocus(Qt::OtherFocusReason);
    else T(0).setFocus(Qt::OtherFocusReason);
}

void VRDeskTop::stampa() {
    // A date may have been typed and left without Enter, and the report needs valid days.
    if (!framework::desk::datesHoldDays(state_, {&Text1(0), &Text1(1)})) return;
    try {
        // The normal pointer is back before the print menu shows.
        std::optional<ui::Hourglass> wait(std::in_place);
        // The callback runs once the report is written. If an exception comes earlier, unwinding
        // destroys the hourglass before the catch block shows its message.
        StampaDisponibilita(text::Trim(Text1(0).value()), text::Trim(Text1(1).value()), intervallo(),
                            clock_ ? clock_() : text::Date::now(), [&] {
                                setCaption(kCaption);
                                wait.reset();
                                if (menu_) menu_();
                            }, folder_, [this](const std::string& giorno) {
                                setCaption(std::string(kCaption) + " (" + giorno + ")");
                                // Shown at once, though the run keeps the event loop till it ends.
                                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                            });
    } catch (const std::exception& e) {
        // The failure may have come in the middle of the count, with a day still in the caption.
        setCaption(kCaption);
        ui::dialogs().message(std::string("Stampa non eseguita:\r\n") + e.what(), kCaption, ui::Icon::Critical);
    }
}

} // namespace vacancyrecap

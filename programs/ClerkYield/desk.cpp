/*
 * Lays out the desk's window and turns a press of its first button into a printed list. The
 * constructor passes the layout to the base desk, then rearranges the frame to fit four options
 * beside the dates, and last installs the start-up sequence. stampa reads option and dates at the
 * moment of the press.
 */
#include "programs/ClerkYield/desk.h"

#include "programs/ClerkYield/resa.h"

#include "framework/desk/period_desk.h"
#include "platform/files/files.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

namespace clerkyield {

namespace {

const char* const kCaption = "Resa Operatori";

// The constructor calls this before the base class is built, so self may be stored here but not
// used until a button is pressed.
framework::desk::DeskLayout disegno(CYDeskTop* self) {
    framework::desk::DeskLayout l;
    l.formName = "CYDeskTop";
    l.caption = kCaption;
    l.size = {5400, 2400};
    l.frameCaption = "Selezione Dati ";
    l.datePair = framework::desk::DatePairLayout{"Dalla data ........:", "Alla data ...........:",
                                                 framework::DatePairForm::Base, "white"};
    l.buttonPlace = framework::desk::ButtonPlace::Below;
    l.buttonSize = {1455, 495};
    l.onButton = [self](int index) {
        if (index == 0) self->stampa();
    };
    return l;
}

// An entry's index is the option number that stampa tests; the loop making the buttons has to
// follow this length.
const char* const kOpzioni[] = {"Ricerca per Tariffario", "Lista Prenotazioni", "Ricerca per Segmento", "???"};

} // namespace

CYDeskTop::CYDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu,
                     const std::filesystem::path& folder, framework::StartupOptions startup,
                     framework::print::Clock clock)
    : Desk(disegno(this), state), state_(state), menu_(std::move(menu)),
      folder_(folder.empty() ? files::archivesFolder() : folder), clock_(std::move(clock)) {
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    // The options on the left of the frame, the dates on their right.
    QGridLayout& g = frameLayout();
    // Taken out of the layout first, then set again one column over, which leaves column 0 to the
    // options.
    for (int i = 0; i < 2; ++i) {
        g.removeWidget(&Label1(i));
        g.removeWidget(&Text1(i));
        g.addWidget(&Label1(i), i, 1);
        g.addWidget(&Text1(i), i, 2);
    }
    for (int i = 0; i < 4; ++i) {
        QRadioButton& o = options_.add(i, new QRadioButton(&SSFrame1()));
        o.setObjectName(QString("SSOption1_%1").arg(i));
        ui::setText(o, kOpzioni[i]);
        g.addWidget(&o, i, 0);
    }
    options_.setValue(0, true);
    options_.onClick([this](int) { Text1(0).setFocus(); });
    fitSize();
    // A folder given in startup wins over the desk's own.
    if (startup.folder.empty()) startup.folder = folder_;
    framework::installStartup(*this, state, std::move(startup));
}

void CYDeskTop::stampa() {
    const int scelta = options_.chosen();
    if (scelta != 0 && scelta != 1) {
        ui::dialogs().message("La lista scelta non esiste.", kCaption, ui::Icon::Information);
        return;
    }
    // The boxes' texts as they stand: empty boxes select no stay.
    const std::string dal = Text1(0).value(), al = Text1(1).value();
    // The lambda holds scelta, dal and al by reference, so it has to run before stampa returns.
    framework::desk::runReport(
        kCaption,
        [&] {
            framework::print::writeReport(scelta == 0 ? StampaPerTariffario(folder_, dal, al, clock_)
                                                      : StampaListaPrenotazioni(folder_, dal, al, clock_),
                                          folder_);
        },
        menu_);
}

} // namespace clerkyield

/*
 * Builds the window that takes a period and prints the comparison for it. disegno fills a layout
 * that the Desk base is constructed from, and its button callback leads back to stampa. That hands
 * printPeriod the print menu and a callback which runs StampaConfronto on the folder chosen at
 * construction.
 */
#include "programs/OutputVsStays/desk.h"

#include "programs/OutputVsStays/confronto.h"

#include "framework/desk/period_desk.h"
#include "platform/files/files.h"

namespace outputvsstays {

namespace {

framework::desk::DeskLayout disegno(OSDeskTop* self) {
    framework::desk::DeskLayout l;
    l.formName = "OSDeskTop";
    l.caption = "Confronto Produzione/Presenze";
    l.size = {4620, 1785};
    l.frameCaption = "Selezione Periodo ";
    l.datePair = framework::desk::DatePairLayout{"Dalla data .....:", "Alla data ........:",
                                                 framework::DatePairForm::Base, "white"};
    l.buttonPlace = framework::desk::ButtonPlace::Beside;
    l.buttonSize = {1215, 495};
    l.exitBold = true;
    // `self` is only captured here: disegno runs before the Desk base is constructed, so the
    // pointer must not be used until a button is pressed.
    l.onButton = [self](int index) {
        if (index == 0) self->stampa();
    };
    return l;
}

} // namespace

OSDeskTop::OSDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu,
                     const std::filesystem::path& folder, framework::StartupOptions startup)
    : Desk(disegno(this), state), state_(state), menu_(std::move(menu)),
      folder_(folder.empty() ? files::archivesFolder() : folder) {
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    // A start-up folder given by the caller is kept; an empty one becomes the folder the report
    // reads.
    if (startup.folder.empty()) startup.folder = folder_;
    framework::installStartup(*this, state, std::move(startup));
}

void OSDeskTop::stampa() {
    // A reversed period prints the heading and a totals block of zeros.
    framework::desk::printPeriod(
        *this, state_, framework::PeriodOrder::Any,
        [this](const std::string& dal, const std::string& al) { StampaConfronto(folder_, dal, al); }, menu_);
}

} // namespace outputvsstays

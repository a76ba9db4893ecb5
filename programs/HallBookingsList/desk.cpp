#include "programs/HallBookingsList/desk.h"

#include "programs/HallBookingsList/elenco.h"

#include "framework/desk/period_desk.h"
#include "platform/files/files.h"

namespace hallbookingslist {

namespace {

framework::desk::DeskLayout disegno(HallBookingsList* self) {
    framework::desk::DeskLayout l;
    l.formName = "HallBookingsList";
    l.caption = "Stampa Elenco Prenotazioni Sale";
    l.size = {4440, 2268};
    l.frame = ui::Form::Frame::FixedDialog;
    l.datePair = framework::desk::DatePairLayout{"Dalla data ........:", "Alla data ...........:",
                                                 framework::DatePairForm::Base, "#E0E0E0"};
    l.onButton = [self](int index) {
        if (index == 0) self->stampa();
    };
    return l;
}

} // namespace

HallBookingsList::HallBookingsList(framework::ProgramState& state, framework::print::PrintMenu menu,
                                   const std::filesystem::path& folder, std::function<text::Date()> clock)
    : Desk(disegno(this), state), state_(state), menu_(std::move(menu)),
      folder_(folder.empty() ? files::archivesFolder() : folder), clock_(std::move(clock)) {
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
}

void HallBookingsList::stampa() {
    // Both dates are checked here too: a clerk may press the button without Enter in a box.
    // A reversed span is refused: its bounds would select the days between the two dates.
    framework::desk::printPeriod(
        *this, state_, framework::PeriodOrder::FirstNotAfterLast,
        [this](const std::string& dal, const std::string& al) {
            ElencoPrenotazioniSale(dal, al, folder_, clock_ ? clock_() : text::Date::now());
        },
        menu_);
}

} // namespace hallbookingslist

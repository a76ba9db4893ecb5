/*
 * Describes the desk of the guest list to the framework, with its texts, sizes and focus rule, and
 * ties its print action to StampaElencoZuviruvu.
 */
#include "programs/ZUVIRUVU/desk_layout.h"

#include "programs/ZUVIRUVU/elenco.h"

namespace zuviruvu {

namespace desk = framework::desk;

desk::DeskLayout deskLayout(framework::print::PrintMenu menu, std::function<text::Date()> today) {
    desk::DeskLayout s;
    s.formName = "DTCitof";
    s.caption = "Stampa Elenco Alloggiati";
    s.size = {5160, 2160};
    s.frameCaption = "Scelta Clienti ";
    s.dateLabel = "Data di riferimento ....................:";
    s.dateMaxChars = 0;
    s.startWithToday = false;
    s.onFocus = desk::OnFocus::Today;
    s.buttonArray = "Tasto";
    s.buttonPlace = desk::ButtonPlace::Below;
    s.buttonSize = {1455, 495};
    s.exitBold = true;
    s.today = std::move(today);
    // The lambda owns `menu`, so it stays usable for every later print after this function has
    // returned.
    s.print = [menu = std::move(menu)](const std::string& date) { StampaElencoZuviruvu({}, date, menu); };
    return s;
}

} // namespace zuviruvu

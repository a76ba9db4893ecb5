/*
 * Describes the desk to the framework: its texts, its measures and the print action that hands
 * over the date.
 */
#include "programs/ComingsGoings/desk_layout.h"

#include "programs/ComingsGoings/movimenti.h"

namespace comingsgoings {

namespace desk = framework::desk;

desk::DeskLayout deskLayout(framework::print::PrintMenu menu) {
    desk::DeskLayout s;
    s.formName = "DTCoGo";
    s.caption = "Arrivi / Partenze";
    s.size = {3240, 2268};
    s.place = desk::Twips{3780, 2676};
    s.dateLabel = "Data di riferimento :";
    s.onFocus = desk::OnFocus::Caret;
    s.buttonPlace = desk::ButtonPlace::Below;
    s.buttonSize = {1455, 1215};
    // The callback is moved into the lambda, which runs long after this function has returned.
    s.print = [menu = std::move(menu)](const std::string& date) { StampaMovimenti(date, menu); };
    return s;
}

} // namespace comingsgoings

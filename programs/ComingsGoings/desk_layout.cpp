#include "programs/ComingsGoings/desk_layout.h"

#include "programs/ComingsGoings/movimenti.h"

namespace comingsgoings {

listdesk::DeskLayout deskLayout(listdesk::PrintMenu menu) {
    listdesk::DeskLayout s;
    s.formName = "DTCoGo";
    s.caption = "Arrivi / Partenze";
    s.size = {3240, 2268};
    s.place = listdesk::Twips{3780, 2676};
    s.dateLabel = "Data di riferimento :";
    s.onFocus = listdesk::OnFocus::Caret;
    s.buttonPlace = listdesk::ButtonPlace::Below;
    s.buttonSize = {1455, 1215};
    s.print = [menu = std::move(menu)](const std::string& date) { StampaMovimenti(date, menu); };
    return s;
}

} // namespace comingsgoings

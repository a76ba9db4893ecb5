/*
 * Builds the layout of the two list desks, which share size, place and button style and differ in
 * form name, captions and default print routine.
 */
#include "programs/prenotemp_common/desk_layout.h"

namespace prenotemp {

namespace desk = framework::desk;

desk::DeskLayout deskLayout(Lista l, std::function<void(const std::string&)> stampa) {
    desk::DeskLayout s;
    const bool presenti = l == Lista::Presenti;
    s.formName = presenti ? "IHLDeskTop" : "ALDeskTop";
    s.caption = presenti ? "Elenco Presenze del Giorno" : "Elenco Arrivi del Giorno";
    s.dateLabel = presenti ? "Pres. del :" : "Arrivi del :";
    s.size = {3876, 1260};
    s.place = desk::Twips{2844, 3060};
    s.onFocus = desk::OnFocus::SelectAll;
    s.buttonPlace = desk::ButtonPlace::Beside;
    s.buttonSize = {1692, 516};
    s.buttonFont = "Book Antiqua";
    s.buttonPoints = 10.2;
    s.exitBold = true;
    // An empty function tests false, so a caller that passes none gets the routine of its list.
    if (stampa) s.print = std::move(stampa);
    else s.print = presenti ? StampaPresenti : StampaArrivi;
    return s;
}

} // namespace prenotemp

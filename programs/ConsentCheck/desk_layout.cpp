/*
 * Describes the consent desk as data for the desk framework and ties its print button to the
 * report routine.
 */
#include "programs/ConsentCheck/desk_layout.h"

#include "programs/ConsentCheck/consenso.h"

namespace consentcheck {

namespace desk = framework::desk;

desk::DeskLayout deskLayout(framework::print::PrintMenu menu, std::function<text::Date()> today) {
    desk::DeskLayout s;
    s.formName = "CCkDT";
    s.caption = "Elenco Arrivi per verifica consenso all'utilizzo dati personali";
    s.size = {8700, 1260};  // wide enough for the whole caption
    s.dateLabel = "Data di riferimento :";
    s.startWithToday = false;
    s.onFocus = desk::OnFocus::Today;
    s.buttonPlace = desk::ButtonPlace::Beside;
    s.buttonSize = {1692, 516};
    s.today = today;
    // Both functions are held by value because the closure outlives this call. The date is asked
    // for at each print, so the threshold follows the clock on a desk left open overnight.
    s.print = [menu = std::move(menu), today](const std::string& date) {
        StampaVerificaConsenso({}, date, today ? today() : text::Date::now(), menu);
    };
    return s;
}

} // namespace consentcheck

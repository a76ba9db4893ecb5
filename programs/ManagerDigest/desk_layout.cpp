/*
 * Describes the report's desk as plain data, with its look, date rules and print action, for the
 * desk framework to build and run; the print action takes over the menu it was given.
 */
#include "programs/ManagerDigest/desk_layout.h"

#include "programs/ManagerDigest/rapporto.h"

namespace managerdigest {

namespace desk = framework::desk;

desk::DeskLayout deskLayout(framework::print::PrintMenu menu) {
    desk::DeskLayout s;
    s.formName = "MDgDeskTop";
    s.caption = "Manager's & Occupancy Report";
    s.frame = ui::Form::Frame::Sizable;
    s.size = {4140, 1440};
    s.dateLabel = "Data di rif.   :";
    s.startWithToday = false;
    s.onFocus = desk::OnFocus::SelectAll;
    s.rules = {true, desk::OnBadDate::MessageThenToday};
    s.checkBeforePrint = true;
    s.buttonPlace = desk::ButtonPlace::Beside;
    s.buttonSize = {1692, 516};
    s.exitBold = true;
    s.print = [menu = std::move(menu)](const std::string& date) {
        {
            // The inner block ends the hourglass before the menu appears; without it the wait
            // cursor would last while the menu is up.
            ui::Hourglass wait;
            StampaRapportoDirezione({}, date);
        }
        if (menu) menu();
    };
    return s;
}

} // namespace managerdigest

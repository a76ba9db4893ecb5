/*
 * Builds the desk that asks for a period and prints its takings. The layout is filled first, with
 * a button handler that reaches the desk through a shared slot, and the slot gets its pointer once
 * the desk exists. The handler passes the two texts on as typed, so checking them is left to
 * StampaIncassi.
 */
#include "programs/TillDaily/desk.h"

#include "programs/TillDaily/incassi.h"

#include "platform/ui/form.h"

#include <optional>

namespace tilldaily {

std::unique_ptr<framework::desk::Desk> TillDailyDT(framework::ProgramState& state, framework::print::PrintMenu menu,
                                                   const std::filesystem::path& folder) {
    using namespace framework::desk;
    DeskLayout l;
    l.formName = "TillDailyDT";
    l.caption = "Situazione Incassi del giorno";
    l.size = {4680, 2130};
    l.frame = ui::Form::Frame::FixedNoClose;
    l.startWithToday = false;
    l.datePair = DatePairLayout{"Dalla data ...:", "Alla data ......:", framework::DatePairForm::Base, "white"};
    l.buttonArray = "T";
    l.buttonCaptions = {"&Stampa", "&Esci"};
    l.buttonPlace = ButtonPlace::Below;
    l.buttonSize = {1455, 495};
    // The handler reads its desk's boxes, which exist only once the layout is given.
    auto slot = std::make_shared<Desk*>(nullptr);
    l.onButton = [slot, folder, menu = std::move(menu)](int) {
        Desk* d = *slot;
        // The hourglass ends where the menu opens.
        std::optional<ui::Hourglass> wait(std::in_place);
        StampaIncassi(folder, d->Text1(0).value(), d->Text1(1).value(), [&] {
            wait.reset();
            if (menu) menu();
        });
    };
    auto desk = std::make_unique<Desk>(l, state);
    *slot = desk.get();
    return desk;
}

} // namespace tilldaily

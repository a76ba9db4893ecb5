/*
 * Builds the window that asks for a period and prints the reservation yield summary for it. The
 * layout is filled first, then the desk is made from it, and the start-up is installed last.
 */
#include "programs/BookingYield/desk.h"

#include "programs/BookingYield/resa.h"

#include "framework/desk/print_dates.h"

#include <optional>

namespace bookingyield {

std::unique_ptr<framework::desk::Desk> BookingYieldDT(framework::ProgramState& state, framework::print::PrintMenu menu,
                                                      const std::filesystem::path& folder,
                                                      framework::StartupOptions startup) {
    using namespace framework::desk;
    // The button handler keeps a reference to state, so state must outlive the desk.
    state.forms.sistema = framework::SistemaForm::modesToThree();

    DeskLayout l;
    l.formName = "BookingYieldDT";
    l.caption = "Riepilogo resa Prenotazioni";
    l.size = {4200, 2532};
    l.place = Twips{2316, 2268};
    l.frameCaption = "Selezione Periodo ";
    l.datePair = DatePairLayout{"Dalla data .........:", "Alla data ...........:", framework::DatePairForm::Base,
                                "white"};
    l.buttonArray = "T";
    l.buttonCaptions = {"&Stampa", "&Esci"};
    l.buttonSize = {1935, 975};

    // The handler is moved into the layout before the desk exists. This shared slot gets the
    // pointer after construction, before any button can be pressed.
    auto slot = std::make_shared<Desk*>(nullptr);
    l.onButton = [slot, &state, folder, menu = std::move(menu)](int index) {
        Desk& d = **slot;
        // Anything but the first button, or dates that are refused, ends here without printing.
        if (index != 0 || !datesHoldDays(state, {&d.Text1(0), &d.Text1(1)})) return;
        // The normal pointer is back before the print menu shows.
        std::optional<ui::Hourglass> wait(std::in_place);
        // If the callback does not run, the hourglass ends with this handler.
        StampaRiepilogoResa(d.Text1(0).value(), d.Text1(1).value(), [&] {
            wait.reset();
            if (menu) menu();
        }, folder);
    };
    auto desk = std::make_unique<Desk>(std::move(l), state);
    *slot = desk.get();
    desk->setWindowFlag(Qt::Tool, true);  // no taskbar entry
    // Load: the start-up with the management password; each activation checks the access.
    if (startup.folder.empty()) startup.folder = folder;
    framework::installStartup(*desk, state, std::move(startup));
    return desk;
}

} // namespace bookingyield

/*
 * Builds the form that asks for a period and, on a button press, passes both date texts to
 * CalcolaRistorante. The handler is part of the layout the desk is built from, so it reaches the
 * desk through a shared slot filled afterwards. It holds the program state by reference, so that
 * state must outlive the desk.
 */
#include "programs/DiningOutput/desk.h"

#include "programs/DiningOutput/produzione.h"

#include "framework/registry.h"
#include "platform/ui/form.h"

namespace diningoutput {

std::unique_ptr<framework::desk::Desk> DODeskTop(framework::ProgramState& state, framework::print::PrintMenu menu,
                                                 const std::filesystem::path& folder) {
    using namespace framework::desk;
    state.CodiceAssistenza = framework::optionLettersOfHotel1(folder);
    // A blank holds no '&', so cartellaStorico then keeps the history in the archives folder.
    if (state.CodiceAssistenza.empty()) state.CodiceAssistenza = " ";
    DeskLayout l;
    l.formName = "DODeskTop";
    l.caption = "Produzione/Cassa Ristorante";
    l.size = {4680, 2310};
    l.frame = ui::Form::Frame::FixedNoClose;
    l.datePair = DatePairLayout{"Dalla Data ..................:", "Alla Data .....................:",
                                framework::DatePairForm::Base, "white"};
    l.buttonArray = "Tasto";
    l.buttonCaptions = {"&Stampa", "&Esci"};
    l.buttonPlace = ButtonPlace::Below;
    l.buttonSize = {1455, 495};
    // The handler reads its desk's boxes, which exist only once the layout is given.
    auto slot = std::make_shared<Desk*>(nullptr);
    l.onButton = [slot, folder, menu = std::move(menu), &state](int) {
        Desk* d = *slot;
        ui::Hourglass wait;
        CalcolaRistorante(folder, d->Text1(0).value(), d->Text1(1).value(), state.CodiceAssistenza, menu);
    };
    auto desk = std::make_unique<Desk>(l, state);
    *slot = desk.get();
    // Only the first date gets a value here; CalcolaRistorante accepts an empty second one, but
    // the period then selects nothing.
    desk->Text1(0).setValue(desk->today());
    return desk;
}

} // namespace diningoutput

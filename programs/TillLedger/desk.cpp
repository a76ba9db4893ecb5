#include "programs/TillLedger/desk.h"

#include "framework/date_helpers.h"
#include "framework/registry.h"
#include "platform/ui/dialogs.h"

#include <exception>
#include <optional>

namespace tillledger {

namespace {

namespace desk = framework::desk;

constexpr const char kCaption[] = "Riepilogo Contabile";

desk::DeskLayout layoutOf(framework::ProgramState& state, TLDeskTop* self) {
    // The oldest normaliser: no trimming, apostrophes dropped.
    state.forms.sistema = framework::SistemaForm::oldest();
    desk::DeskLayout s;
    s.formName = "TLDeskTop";
    s.caption = kCaption;
    s.size = {3456, 2028};
    s.place = desk::Twips{2748, 1956};
    s.frame = ui::Form::Frame::FixedNoClose;
    s.datePair = desk::DatePairLayout{"Dalla data .........:", "Alla data ............:",
                                      framework::DatePairForm::RecheckClear, "white"};
    s.buttonArray = "Tasto";
    s.buttonPlace = desk::ButtonPlace::Below;
    s.buttonSize = {1455, 495};
    s.exitBold = true;
    s.onButton = [self](int index) {
        if (index == 0) self->Stampa();
    };
    return s;
}

} // namespace

TLDeskTop::TLDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu,
                     const std::filesystem::path& folder, Corrispettivi corrispettivi)
    : Desk(layoutOf(state, this), state), state_(state), menu_(std::move(menu)), folder_(folder),
      corrispettivi_(std::move(corrispettivi)) {
    Load();
    // Unloaded at its first showing when the start-up found no hotel 1.
    setOnActivate([this] {
        if (!avviato_) done(0);
    });
    Text1(0).setFocus(Qt::OtherFocusReason);
}

void TLDeskTop::Load() {
    // The desk has filled the month table and set hotel 1; the letters are hotel 1's.
    std::optional<framework::Hotel> hotel;
    try {
        hotel = framework::findHotel(1, framework::HotelKey::Numero, folder_);
    } catch (const std::exception& e) {
        // Without the registry there is nothing to summarise for; the clerk learns why.
        ui::dialogs().message(e.what(), kCaption, ui::Icon::Critical);
        return;
    }
    if (!hotel) return;
    lettere_ = hotel->CodiceAssistenza;
    state_.CodiceAssistenza = lettere_;
    avviato_ = true;
}

void TLDeskTop::Stampa() {
    for (int i = 0; i < 2; ++i) Text1(i).setValue(state_.Sistema(std::string_view(Text1(i).value()), 0));
    // The checks work on copies, as the date helpers write back what they trim.
    std::string dal = Text1(0).value(), al = Text1(1).value();
    const bool valide = state_.ControllaData(dal) == 1 && state_.ControllaData(al) == 1 &&
                        framework::ControllaDate(dal, al) == 1;
    if (valide) {
        try {
            // The hourglass ends where the menu opens.
            std::optional<ui::Hourglass> wait(std::in_place);
            StampaRiepilogo(folder_, dal, al, lettere_,
                            [&] {
                                wait.reset();
                                if (menu_) menu_();
                            },
                            corrispettivi_);
        } catch (const std::exception& e) {
            ui::dialogs().message(std::string("Riepilogo non stampato:\r\n") + e.what(), kCaption,
                                  ui::Icon::Critical);
        }
    }
    Text1(0).setFocus(Qt::OtherFocusReason);
}

} // namespace tillledger

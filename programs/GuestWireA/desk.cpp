#include "programs/GuestWireA/desk.h"

#include "programs/GuestWireA/file_polizia.h"

#include "framework/registry.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"

namespace guestwirea {

namespace {

// The city of the police office: the hotel's own.
std::string citta(const std::filesystem::path& folder) {
    try {
        std::optional<framework::Hotel> h = framework::findHotel(1, framework::HotelKey::Numero, folder);
        if (h && !text::Trim(h->Localita).empty()) return " (" + text::Trim(h->Localita) + ")";
    } catch (const std::exception&) {
        // no registry: the caption without the city
    }
    return {};
}

} // namespace

std::unique_ptr<framework::desk::Desk> GuestWireA(framework::ProgramState& state, const std::filesystem::path& folder) {
    using namespace framework::desk;
    // The date boxes normalise as the police cleaner's mode 0 does.
    state.forms.sistema = framework::SistemaForm::apostropheToBlank();
    DeskLayout l;
    l.formName = "GuestWireA";
    l.caption = "Prepara file per P.S." + citta(folder);
    l.size = {3960, 1308};
    l.place = Twips{2280, 2160};
    l.datePair = DatePairLayout{"Dalla data :", "Alla data ...:", framework::DatePairForm::RecheckClear, "#E0E0E0"};
    l.buttonCaptions = {"&Crea File", "&Esci"};
    l.buttonPlace = ButtonPlace::Beside;
    l.buttonSize = {1215, 375};
    // The handler closes its desk, which exists only once the layout is given.
    auto slot = std::make_shared<Desk*>(nullptr);
    l.onButton = [slot, folder](int) {
        Desk* d = *slot;
        Esito e = PreparaFile(folder, d->Text1(0).value(), d->Text1(1).value());
        if (e.tipo == Esito::Tipo::SenzaSetup)
            ui::dialogs().message("GWA_Setup.txt", "!!!", ui::Icon::Warning);
        else if (!e.messaggio.empty())
            ui::dialogs().message(e.messaggio, "Prepara file per P.S.", ui::Icon::Critical);
        d->done(0);
    };
    auto desk = std::make_unique<Desk>(l, state);
    *slot = desk.get();
    return desk;
}

} // namespace guestwirea

/*
 * Builds the window from which a police file is prepared. The general deskPolizia fills a layout
 * and hands it to the Desk; the overload for plain-line offices wraps its options in a function
 * that calls PreparaFile and goes through the same path. A press of the button sends the two dates
 * as typed to that function, shows a box if the Esito calls for one, and then closes the desk.
 */
#include "programs/guestwire_common/desk_polizia.h"

#include "framework/registry.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"

namespace guestwire {

namespace {

// The city of the police office: the hotel's own.
std::string citta(const fs::path& folder) {
    try {
        // Hotel number 1 is the one looked up; no such hotel, a blank Localita or an exception
        // each give "", so the caption ends at "P.S.".
        std::optional<framework::Hotel> h = framework::findHotel(1, framework::HotelKey::Numero, folder);
        if (h && !text::Trim(h->Localita).empty()) return " (" + text::Trim(h->Localita) + ")";
    } catch (const std::exception&) {
        // no registry: the caption without the city
    }
    return {};
}

} // namespace

std::unique_ptr<framework::desk::Desk> deskPolizia(framework::ProgramState& state, const fs::path& folder,
                                                   DeskPolizia opzioni) {
    using namespace framework::desk;
    state.forms.sistema = opzioni.sistema;
    DeskLayout l;
    l.formName = opzioni.formName;
    l.caption = "Prepara file per P.S." + citta(folder);
    l.size = {3960, 1308};
    l.place = Twips{2280, 2160};
    l.datePair = DatePairLayout{"Dalla data :", "Alla data ...:", framework::DatePairForm::RecheckClear, "#E0E0E0"};
    l.buttonCaptions = {opzioni.pulsante, "&Esci"};
    l.buttonPlace = ButtonPlace::Beside;
    l.buttonSize = {1215, 375};
    // The handler closes its desk, which exists only once the layout is given.
    auto slot = std::make_shared<Desk*>(nullptr);
    l.onButton = [slot, folder, opzioni](int) {
        Desk* d = *slot;
        // One handler serves the whole desk and ignores the button index it receives. The texts go
        // on exactly as the boxes hold them, so prepara must accept dd/mm/yyyy.
        Esito e = opzioni.prepara(folder, d->Text1(0).value(), d->Text1(1).value());
        if (e.tipo == Esito::Tipo::SenzaSetup)
            ui::dialogs().message(opzioni.setup, "!!!", ui::Icon::Warning);
        else if (!e.messaggio.empty())
            ui::dialogs().message(e.messaggio, "Prepara file per P.S.", ui::Icon::Critical);
        d->done(0);
    };
    // The slot is filled right after construction; until then the handler would find a null
    // pointer.
    auto desk = std::make_unique<Desk>(l, state);
    *slot = desk.get();
    return desk;
}

std::unique_ptr<framework::desk::Desk> deskPolizia(framework::ProgramState& state, const fs::path& folder,
                                                   const OpzioniCitta& opzioni) {
    // The options are captured by value because the button uses them after this call has returned.
    return deskPolizia(state, folder,
                       {opzioni.programma, "&Stampa", opzioni.sistema, opzioni.setup,
                        [opzioni](const fs::path& f, const std::string& dal, const std::string& al) {
                            return PreparaFile(f, dal, al, opzioni);
                        }});
}

} // namespace guestwire

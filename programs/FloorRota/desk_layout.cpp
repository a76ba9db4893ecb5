/*
 * Assembles the desk from its layouts and from callbacks that open the lists and editors. listeFR3
 * builds the callbacks and deskFR3 moves them into a FloorDesk, along with the hook that creates
 * the work databases. An editor object comes into being when its callback runs, not when the desk
 * is set up.
 */
#include "programs/FloorRota/desk_layout.h"

#include "programs/FloorRota/archivi_lavoro.h"
#include "programs/FloorRota/editori.h"
#include "programs/FloorRota/editori_tabelle.h"
#include "programs/FloorRota/liste_piani.h"

namespace floorrota {

FloorDesk deskFR3(ListeEditori liste) {
    FloorDesk d;  // the defaults are FR3Desk's places, labels and fonts
    d.layouts = {{"Standard", {1008, 1932, 1104, 192}, std::move(liste.standard)},
                 {"Personale", {1008, 2184, 1104, 192}, std::move(liste.personale)},
                 {"Controlli", {2184, 2184, 1104, 192}, std::move(liste.controlli)}};
    d.layoutIniziale = 1;
    d.servizi = std::move(liste.servizi);
    d.operatori = std::move(liste.operatori);
    d.camereAssegnate = std::move(liste.camereAssegnate);
    d.tempiRiassetto = std::move(liste.tempiRiassetto);
    d.controlli = std::move(liste.controlliTitoli);
    d.primaDelCarico = [](const std::filesystem::path& folder) { CreaArchiviLavoro(folder); };
    return d;
}

} // namespace floorrota

namespace floorrota {

namespace {

// The editor E, modal over the desk, on the desk's hotel.
template <class E>
Editore editore() {
    return [](ui::Form& desk, framework::ProgramState& state) {
        // The empty folder makes ArchOp and ArchCamAss fall back to the archives folder. The
        // editor is a local, so its boxes and loaded row are gone once showModal returns.
        E e(state, {}, &desk);
        desk.showModal(e);
    };
}

} // namespace

ListeEditori listeFR3() {
    ListeEditori l;
    l.standard = conDomanda(StampaStandard);
    l.controlli = conDomanda(StampaControlli);
    l.personale = conDomanda(StampaPersonale);
    l.operatori = editore<ArchOp>();
    l.camereAssegnate = editore<ArchCamAss>();
    l.tempiRiassetto = editore<ArchTempiR>();
    l.controlliTitoli = editore<ArchControlli>();
    l.servizi = editore<ServiziCamere>();
    return l;
}

} // namespace floorrota

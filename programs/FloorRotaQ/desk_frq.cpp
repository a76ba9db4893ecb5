/*
 * Describes a floor desk, with its layout, labels and switches, and ties its print action to the
 * planning list by turning the desk's request into the parameters of a round.
 */
#include "programs/FloorRotaQ/desk_frq.h"

#include "programs/FloorRotaQ/pianificazione.h"

namespace floorrotaq {

floorrota::ParametriGiro giroDi(const floorrota::Richiesta& r) {
    floorrota::ParametriGiro g;
    g.hotel = r.NumeroHotel;
    g.tableau = r.NumeroTableau;
    g.dallaCamera = r.dallaCamera;
    g.allaCamera = r.allaCamera;
    g.dataRif = r.dataRif;
    g.cambioOgni = r.N;
    g.CodiceAssistenza = r.CodiceAssistenza;
    // Fixed here and not taken from the request, so rooms without guests are always asked for.
    g.inutilizzate = true;
    return g;
}

floorrota::FloorDesk deskFRQ(floorrota::Lista lista) {
    floorrota::FloorDesk d;
    d.formName = "FRQDesk";
    d.place = {345, 705};
    d.size = {3615, 3345};
    d.frame = {120, 0, 3375, 2655};
    d.combo = {{{1200, 360, 2052, 288}, {1200, 720, 2052, 288}}};
    d.text = {{{1200, 1080, 972, 288}, {1200, 1440, 972, 288}, {1200, 1800, 2052, 288}, {1200, 2160, 375, 285}}};
    d.tasto = {{{120, 2760, 1575, 495}, {1920, 2760, 1575, 495}}};
    d.etichette = {"N. Tableau ...:", "Dalla Camera:", "Alla Camera .:", "Data riferim. ..:", "N. Hotel .........:",
                   "Cambio  ogni .:", "gg."};
    d.etichetteSopra = false;
    d.intervallo = "";
    d.menu = false;
    // giroDi() does not carry doppiaRiga over, so an answer would not reach the default list.
    d.domandaDoppiaRiga = false;
    d.soloTipiContati = false;  // the whole range, whatever the room type
    d.riparteAdOgniAttivazione = true;
    d.focusStampaDopoTableau = true;
    d.waitcgAllaFine = false;   // only "&Esci" deletes the front office's semaphore
    // An empty lista selects the planning print; a caller that passes its own replaces it and the
    // rest of the desk stays the same.
    d.lista = lista ? std::move(lista) : floorrota::Lista([](const floorrota::Richiesta& r) {
        StampaPianificazione(giroDi(r), r.folder);
    });
    return d;
}

} // namespace floorrotaq

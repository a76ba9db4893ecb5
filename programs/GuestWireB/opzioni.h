#pragma once
// GuestWireB's options: the police file of its city: in-house then departed guests, lines of 257 characters.
#include "archives/definitions.h"
#include "programs/guestwire_common/citta.h"

namespace guestwireb {

inline constexpr const char kSetup[] = "GWB_Setup.txt";

inline guestwire::OpzioniCitta opzioni() {
    guestwire::OpzioniCitta o;
    o.programma = "GuestWireB";
    o.sistema = framework::SistemaForm::apostropheToBlank();
    o.setup = kSetup;
    o.archivioCitta = archives::file::GuestWireB;
    o.campiPartenza = true;
    return o;
}

} // namespace guestwireb

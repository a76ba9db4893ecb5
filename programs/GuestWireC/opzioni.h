#pragma once
// GuestWireC's options: the police file of its city: in-house then departed guests, lines of 236 characters.
#include "archives/definitions.h"
#include "programs/guestwire_common/citta.h"

namespace guestwirec {

inline constexpr const char kSetup[] = "GWC_Setup.txt";

inline guestwire::OpzioniCitta opzioni() {
    guestwire::OpzioniCitta o;
    o.programma = "GuestWireC";
    o.sistema = framework::SistemaForm::apostropheToBlank();
    o.setup = kSetup;
    o.archivioCitta = archives::file::GuestWireC;
    return o;
}

} // namespace guestwirec

#pragma once
// GuestWireD's options: the police file of its city: guests in the house only, in table order; members get the short line of 132 characters.
#include "archives/definitions.h"
#include "programs/guestwire_common/citta.h"

namespace guestwired {

inline constexpr const char kSetup[] = "GWDSetup.txt";

inline guestwire::OpzioniCitta opzioni() {
    guestwire::OpzioniCitta o;
    o.programma = "GuestWireD";
    o.sistema = framework::SistemaForm::current();
    o.setup = kSetup;
    o.archivioCitta = archives::file::GuestWireD;
    o.statiDaSigla = true;
    o.rigaCortaMembri = true;
    o.partiti = false;
    o.ordine = guestwire::Ordine::Tabella;
    return o;
}

} // namespace guestwired

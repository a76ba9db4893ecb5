#pragma once
// The program-wide state the allotment desk shares with its other forms.
#include "framework/program_state.h"
#include "programs/Davurivadu/allotment.h"

#include <cstdint>

namespace davurivadu {

struct StatoDavurivadu : framework::ProgramState {
    int32_t CodiceDittaAllotment = 0;  // the company or agency picked; 0 until one is
    int32_t NumeroAllotment = 0;       // its allotment's reservation number; 0 when it has none
    // The allotment's lines as the desk loaded them (or last stored them): a registration or a
    // cancellation goes on only while the archives still hold these.
    AllotmentCaricato Caricato;
    bool PrimaAttivazione = false;

    // This program carries the oldest input normaliser: no trimming, apostrophes dropped.
    StatoDavurivadu() { forms.sistema = framework::SistemaForm::oldest(); }
};

} // namespace davurivadu

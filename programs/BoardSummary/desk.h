#pragma once
// The desk BoardSummary: the date range, the restaurant items, "&Stampa", "&Esci" and the
// menu of the daily figures entry; Personale.mdb is made at Load when missing.
#include "programs/boardsummary_common/banco.h"

#include <memory>

namespace boardsummary {

std::unique_ptr<Banco> bancoPresenze(framework::ProgramState& state, framework::print::PrintMenu menu,
                                     const std::filesystem::path& folder = {});

// "&Stampa" of the desk; tests call it too.
void stampaPresenze(Banco& banco);

} // namespace boardsummary

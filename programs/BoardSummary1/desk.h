#pragma once
// The desk BS1DeskTop: the date range, the grey box of the card in hand, "&Stampa", "&Esci".
#include "programs/boardsummary_common/banco.h"

#include <memory>

namespace boardsummary {

std::unique_ptr<Banco> bancoArrangiamenti(framework::ProgramState& state, framework::print::PrintMenu menu,
                                          const std::filesystem::path& folder = {});

// "&Stampa" of the desk; tests call it too.
void stampaArrangiamenti(Banco& banco);

} // namespace boardsummary

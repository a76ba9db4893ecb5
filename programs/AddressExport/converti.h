#pragma once
// Converti: the window of the address export, the filtered print's eight criteria rows with
// "&Esci" and "&Stampa", which exports the chosen clients.
#include "framework/filtered/stampa_form.h"
#include "framework/program_state.h"

#include <memory>

namespace addressexport {

// `state` must outlive the form; its NomeStampa is set to the layout's name.
std::unique_ptr<framework::filtered::Stampa> Converti(framework::ProgramState& state,
                                                      const std::filesystem::path& folder = {});

} // namespace addressexport

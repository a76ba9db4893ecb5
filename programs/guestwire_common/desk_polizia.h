#pragma once
// The desk of the police file programs: two arrival dates, the button that prepares the file
// and "&Esci"; both end the program.
#include "framework/desk/desk.h"
#include "framework/input_normaliser.h"
#include "programs/guestwire_common/citta.h"
#include "programs/guestwire_common/polizia.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace guestwire {

struct DeskPolizia {
    std::string formName;                      // "GuestWireA"
    std::string pulsante;                      // "&Crea File", "&Stampa"
    framework::SistemaForm sistema;            // how the date boxes normalise on Enter
    std::string setup;                         // the settings file, named by the box when it is missing
    std::function<Esito(const fs::path& folder, const std::string& dal, const std::string& al)> prepara;
};

// The desk at its designed place, captioned with the town of the hotel's police office.
std::unique_ptr<framework::desk::Desk> deskPolizia(framework::ProgramState& state, const fs::path& folder,
                                                   DeskPolizia opzioni);
// The desk of an office's plain lines: "&Stampa" runs its PreparaFile.
std::unique_ptr<framework::desk::Desk> deskPolizia(framework::ProgramState& state, const fs::path& folder,
                                                   const OpzioniCitta& opzioni);

} // namespace guestwire

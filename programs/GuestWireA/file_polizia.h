#pragma once
// The guest file for the city's police office: one 258-byte record per guest card (the
// arrivals of a period in the house, the cards marked for re-sending, the arrivals already
// departed), its readable copy Risultato.txt and the list of missing values Errori.txt.
#include "programs/guestwire_common/polizia.h"

#include <string>
#include <vector>

namespace guestwirea {

namespace fs = std::filesystem;

inline constexpr const char kSetup[] = "GWA_Setup.txt";
inline constexpr const char kRisultato[] = "Risultato.txt";
inline constexpr const char kErrori[] = "Errori.txt";

// One record of pass `passo` (1-3) for a card with its guest type; its error lines (room,
// name as stored, message) are added to `errori`.
std::string recordPolizia(const guestwire::Scheda& s, const guestwire::TipoOspite& tipo, int passo,
                          const guestwire::Codici& codici, std::vector<std::string>& errori);

using guestwire::Esito;

struct Opzioni {
    int attesaMs = 10000;       // how long a card locked elsewhere is waited for
    bool apriErrori = true;     // "notepad errori.txt" at the end
};

// The whole run for arrivals from `DataDal` to `DataAl` (dd/mm/yyyy, as typed): the records
// are built first and the three files written beside their names, then the cards' member
// numbers and send marks are saved in one transaction, and only then are the files put in
// place. A failure anywhere changes no card and no file.
Esito PreparaFile(const fs::path& folder, const std::string& DataDal, const std::string& DataAl,
                  const Opzioni& opzioni = {});

} // namespace guestwirea

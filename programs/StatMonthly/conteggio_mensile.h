#pragma once
// The month's guests from the monthly statistics store: presences, arrivals and departures
// per foreign nation and per Italian province (or region), and the month's three totals. It
// needs no window and writes nothing.
#include "platform/db/database.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace statmonthly {

namespace fs = std::filesystem;

// The area side of the form: Italians by province of residence, or by region.
enum class Raggruppamento { Provincia, Regione };
// Combo1's text: "Pro..." is the province, anything else the region.
Raggruppamento raggruppamentoDi(std::string_view Combo1);

// A used row of a table. Counts are wide enough for any month of any hotel.
struct RigaMese {
    std::string chiave;  // nation code, province code, or region name
    int64_t arrivi = 0;
    int64_t partenze = 0;
    int64_t presenze = 0;
};

inline constexpr size_t kRigheMese = 500;
inline constexpr const char kSenzaCodice[] = "***";  // a nation row stored without its code

struct ConteggioMese {
    std::vector<RigaMese> nazioni;  // at most 500, in the order met
    std::vector<RigaMese> aree;     // at most 500
    int64_t arrivi = 0, partenze = 0, presenze = 0;
};

// "Non Codificata (" + code + ")": a code missing from the code table.
std::string nonCodificata(std::string_view codice);

// CodiciVari of Comuni.mdb, one hotel's rows, searched by bound values.
class CodiciComuni {
public:
    CodiciComuni(const fs::path& cartella, int16_t hotel);
    // The Descrizione of the row of `tipo` whose Sigla (or Descrizione) equals `valore`.
    std::optional<std::string> perSigla(int tipo, const std::string& valore) const;
    std::optional<std::string> perDescrizione(int tipo, const std::string& valore) const;
    // The name of the province's region; none when the province or its region is not coded.
    std::optional<std::string> regioneDi(const std::string& provincia) const;

private:
    // `campo` of the first row of `tipo` whose field `per` equals `valore`.
    std::optional<std::string> cerca(const char* campo, const char* per, int tipo, const std::string& valore) const;
    mutable db::Database comuni_;
    int16_t hotel_;
};

// Counts month `Mese` (mm/yyyy, accepted) of `hotel` from Riepiloghi.mdb in `cartella` (empty:
// the archives folder); the region grouping also reads Comuni.mdb. Only presence rows open a
// table row; Italy's nation row is never counted, nor a province row without its code.
// Raises db::Error when an archive cannot be read.
ConteggioMese CalcolaClienti(const fs::path& cartella, int16_t hotel, std::string_view Mese, Raggruppamento gruppo);

} // namespace statmonthly

#pragma once
// Presences per company, type 2: for the 31 days from a date, straight from the room lines
// joined with their reservation headers, per company the persons and rooms of confirmed and
// option bookings and what their stays cost, per hotel the totals, the free rooms and the
// booking categories, and a closing table per company.
#include "programs/FirmStays/presenze.h"

#include "platform/text/currency.h"
#include "platform/text/dates.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace firmstays {

inline constexpr const char kNessunDato[] = "Nessun dato soddisfa i criteri di selezione.";
inline constexpr const char kCalcolo[] = "Calcolo Per presenze (Si) o per Arrivi (No)?";
inline constexpr const char kTitoloCalcolo[] = "Presenze per Ditta";
// The header copy an older run may have left in Camere_Prenotazione.mdb.
inline constexpr const char kSP[] = "SP";

// A room line with what its header adds.
struct RigaCamera {
    int NumeroHotel = 0;
    std::string DataArrivo, DataPartenza;  // yyyymmdd
    int32_t NumeroPersone = 0, QuantitaCamere = 0;
    std::string Note;
    int32_t GiorniTariffa = 0;             // 0 also for an empty one
    text::Currency Prezzo;
    std::string Ditta;
    bool confermata = false;               // 'C' or 'D'; otherwise an option
};

// The codes of ElencoDitte.txt (columns 1-6, trimmed), each a whole number; a line whose code
// is none is left out. Empty: no list condition.
std::vector<int32_t> FiltroElencoDitte(const std::vector<std::string>& righe);

// The room lines of the desk's choices that touch the window from `Fd`, joined with their
// own hotel's header, in the order hotel, company, kind. A leftover header copy is dropped
// first; a failure of that other than a missing table is shown and the run goes on. A
// RunError names an archive that cannot be read.
std::vector<RigaCamera> righeTipo2(const std::filesystem::path& folder, const Impostazioni& imp, text::Date Fd);

// The report's lines from the joined rows, counted by nights (`perPresenze`) or by arrivals,
// printed at `adesso`, with the rooms counted per hotel.
std::vector<std::string> rapportoTipo2(const Impostazioni& imp, bool perPresenze, text::Date adesso,
                                       const std::vector<RigaCamera>& righe, const CamereContate& camere);

// The whole type-2 run: writes the report file fd<n> of `folder`, replaced whole, and gives
// true; false, with nothing written, when no row meets the choices.
bool StampaTipo2(const std::filesystem::path& folder, const Impostazioni& imp, bool perPresenze,
                 const std::function<text::Date()>& clock);

} // namespace firmstays

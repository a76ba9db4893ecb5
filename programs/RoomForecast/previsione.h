#pragma once
// The room-sales forecast per room type: day by day over a period, the rooms sold of each
// counted room type (guest cards in house and departed, reservation lines) and what those
// rooms cost, as a framed table for the report file, with a trace of the counted cards.
#include "framework/filtered/engine.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace roomforecast {

inline constexpr int kTipi = 15;                       // room types with a column
inline constexpr char kColonneGA[] = "ColonneGA.mdb";
inline constexpr char kColonneGAC[] = "ColonneGAC.mdb";
inline constexpr char kTraccia[] = "xxx.txt";

// The private databases: the arrangement columns and the cost of each room, made when
// missing and kept otherwise. A framework::RunError names one that exists without its table.
void CreaArchiviColonne(const std::filesystem::path& folder);

struct OpzioniPrevisione {
    bool confermate = false;       // reservation lines "C"
    bool opzionate = false;        // reservation lines "O"
    bool alloggiati = false;       // guest cards, in house and departed
    bool partenzeIncluse = false;  // a stay counts on its departure day too
    bool perArrivi = false;        // a stay counts on its arrival day only; else on every day
    // Told after each day: the day as dd/mm/yyyy and its rooms.
    std::function<void(const std::string& giorno, long camere)> progresso;
};

struct Previsione {
    std::vector<std::string> righe;    // the report file's lines
    std::vector<std::string> traccia;  // "xxx.txt": one line for each counted card, presences mode only
};

using Orologio = std::function<framework::filtered::Clock()>;

// The forecast of hotel 1 in `folder` for `dal`..`al` (dd/mm/yyyy, as the desk's boxes hold
// them; a first date after the last gives the heading and zero totals). A framework::RunError
// names an archive that cannot be read; std::invalid_argument a date that is none.
Previsione PrevisionePerTipologia(const std::filesystem::path& folder, const std::string& dal,
                                  const std::string& al, const OpzioniPrevisione& opzioni,
                                  const Orologio& orologio = framework::filtered::Clock::now);

// The forecast written: the trace file under the folder's run lock, then the workstation's
// report file. Nothing is written when the forecast cannot be made.
void StampaPerTipologia(const std::filesystem::path& folder, const std::string& dal, const std::string& al,
                        const OpzioniPrevisione& opzioni, const Orologio& orologio = framework::filtered::Clock::now);

inline constexpr int kColonne = 9;  // arrangement columns of the per-arrangement table

// The rooms booked per arrangement column of hotel 1 (the columns of "ColonneGA.mdb", headed
// from column 1 up to the first gap) for `dal`..`al`: the report file's lines. Reservation
// lines only: `alloggiati` has no effect and there is no trace.
std::vector<std::string> PrevisionePerArrangiamento(const std::filesystem::path& folder, const std::string& dal,
                                                    const std::string& al, const OpzioniPrevisione& opzioni,
                                                    const Orologio& orologio = framework::filtered::Clock::now);

// The per-arrangement table written to the workstation's report file; nothing when it cannot be made.
void StampaPerArrangiamento(const std::filesystem::path& folder, const std::string& dal, const std::string& al,
                            const OpzioniPrevisione& opzioni, const Orologio& orologio = framework::filtered::Clock::now);

} // namespace roomforecast

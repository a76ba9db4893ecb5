#pragma once
// The presence forecast of one hotel over a window of days: guests in house, reservations and
// departed guests walked day by day into the presences in total and per board plan (with all
// inclusive), the arrivals, the departures, the production and the paying categories; then
// the report's two tables and the spreadsheet file.
#include "programs/occupancy_common/occupazione.h"
#include "programs/occupancy_common/previsione.h"

#include "platform/text/currency.h"
#include "platform/text/dates.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stayoutlook {

inline constexpr char kPreProXLS[] = "PreProXLS.txt";
inline constexpr int kGiorniMassimi = 366;  // the day series hold a year

// The reservation headers of the ticks "C" (confirmed, "C" and "D") and "O" (options):
// either or both; neither ticked counts no reservation.
std::vector<std::string> tipiPrenotazione(bool confermate, bool opzioni);

// The regular company or agency the counts are narrowed to.
struct DittaScelta {
    bool agenzia = false;  // "A"; else "D", a company
    std::string nome;      // RagioneSociale
    int32_t codice = 0;    // Codice
};

struct Filtri {
    std::vector<std::string> tipi;    // reservation header letters
    std::string tipoCliente;          // contained in TipoCliente, without case; empty: any
    std::optional<DittaScelta> ditta;
    bool distribuita = false;         // "Produzione distribuita?" answered Yes
};

// Adulti, Ragazzi, Bambini, Gratis.
using Paganti = std::array<int64_t, 4>;

struct Previsione {
    int capacita = 0;  // beds
    occupancy::Finestra finestra;
    std::vector<occupancy::GiornoPrevisione> giorni;  // presences Tot, CC, MP, PC, AI
    std::vector<Paganti> paganti;                     // per day
};

enum class Fonte { Alloggiati, Prenotazioni, Storico };
// The caption's words for a source: "Alloggiati", "Prenotazioni", "Storico".
const char* nomeFonte(Fonte f);

// Called as a source is read: its rows done out of all of them.
using Avanzamento = std::function<void(Fonte, size_t fatte, size_t totale)>;

// The walk of the three sources for `finestra` of hotel `hotel` in `folder`, each archive
// read once. A framework::RunError names an archive that cannot be read.
Previsione CaricaPresenze(const std::filesystem::path& folder, int hotel, const occupancy::Finestra& finestra,
                          const Filtri& filtri, const Avanzamento& avanzamento = {});

// "Previsione Clienti" with its AI column; "W" cuts this many characters from every table line.
inline constexpr size_t kTagliaW = 22;
occupancy::ColonnePrevisione colonne();

// "TABELLA PRESENZE PER TIPOLOGIA PAGANTI": a title, then the framed table with a total row.
std::vector<std::string> TabellaPaganti(const Previsione& p, std::string_view lettere);

// The report: "Hotel : " and the name, the forecast table, an empty line, the paying categories.
std::vector<std::string> StampaPresenze(const Previsione& p, std::string_view hotel, std::string_view lettere,
                                        text::Date adesso);

// The lines of PreProXLS.txt: two heading lines, then one line per day, fields split by ";".
std::vector<std::string> RigheXLS(const Previsione& p);

// fd<PCLocal> and PreProXLS.txt of `folder`, the latter under its run lock.
void ScriviStampa(const std::filesystem::path& folder, const Previsione& p, std::string_view hotel,
                  std::string_view lettere, text::Date adesso);

} // namespace stayoutlook

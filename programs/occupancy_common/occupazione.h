#pragma once
// The figures of the occupancy desks: a hotel's bed capacity, its counted room types and,
// for a window of days, the presences, arrivals and departures of one kind of guest and the
// rooms taken per room type, as the daily statistics store holds them.
#include "platform/text/currency.h"
#include "platform/text/dates.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace occupancy {

// The kinds of presences the store splits its figures by, in the order the desk lists them.
inline constexpr std::array<const char*, 10> kTipiOccupazione = {
    "Generale", "Singoli", "Famiglia", "Gruppo", "Privato", "Ditta",
    "Solo Pernottamento", "Camera e Colazione", "Mezza Pensione", "Pensione Completa"};

// The most days a window holds (two digits on the desk) and the fewest.
inline constexpr int kGiorniMinimi = 2;
inline constexpr int kGiorniMassimi = 99;

// A window of days: from its start, `giorni` days; its end date is the start plus `giorni`
// days, and the days with figures are the first `giorni`.
struct Finestra {
    text::Date inizio;
    int giorni = 0;
    text::Date fine() const { return inizio.addDays(giorni); }
    text::Date giorno(int i) const { return inizio.addDays(i - 1); }  // day i, from 1
};

// The beds of the hotel's rooms in use ("A") whose room type is counted ("C"); a room whose
// type is missing does not count. A framework::RunError names an archive that cannot be read.
int CapacitaLetti(const std::filesystem::path& folder, int hotel);

// The codes of the hotel's counted room types, in the table's order.
std::vector<std::string> TipiContati(const std::filesystem::path& folder, int hotel);

struct SerieOccupazione {
    int capacita = 0;
    std::vector<std::string> tipiCamera;  // the counted room types
    // Day i of the window at index i - 1, `giorni` values each.
    std::vector<text::Currency> presenze, arrivi, partenze;
    std::vector<std::vector<text::Currency>> camere;  // per counted room type, then per day
};

// The update of the occupancy desk: capacity, counted room types and the day series of kind
// `tipo` for `giorni` days from `inizio`, from the store Dettaglio.mdb of `folder`, or of
// the DIROV folder when `dirov` (the hotel's option letter "&"). A framework::RunError names
// an archive that cannot be read; an archives::FolderError a DIROV that names no folder.
SerieOccupazione CaricaVeviruvizar(const std::filesystem::path& folder, int hotel, std::string_view tipo,
                                   text::Date inizio, int giorni, bool dirov);

// The six cursor buttons, Tasto(4) to Tasto(9): "<10", "<5", "<1", "1>", "5>", "10>".
inline constexpr int kPrimoTastoCursore = 4;
inline constexpr std::array<const char*, 6> kTastiCursore = {"<10", "<5", "<1", "1>", "5>", "10>"};

// Where button `tasto` (4 to 9) moves the day cursor from `cursore` in a window of `giorni`
// days; nothing when the move would leave the window (or `tasto` is no cursor button).
std::optional<int> nuovoCursore(int tasto, int cursore, int giorni);

} // namespace occupancy

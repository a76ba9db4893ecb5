#pragma once
// The planner's module Avvio: the settings of section SALE_CONGRESSI, the state the forms
// share, the preparation of HallPlanner.mdb at start-up and the routines of several forms.
#include "platform/db/database.h"
#include "platform/text/dates.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hallplanner {

inline constexpr const char kProgramma[] = "HallPlanner";
inline constexpr const char kSezione[] = "SALE_CONGRESSI";
inline constexpr const char kGiaAperto[] = "Il programma è già aperto e ridotto a icona";

// The values of section SALE_CONGRESSI; a missing one reads as its default.
namespace impostazione {
inline constexpr const char ARCHIVI[] = "ARCHIVI";                    // default: the program's folder
inline constexpr const char STAMPANTE[] = "STAMPANTE";                // ""
inline constexpr const char SINGLE_PAGE[] = "SINGLE PAGE";            // "FALSE"
inline constexpr const char ALTEZZA[] = "ALTEZZA";                    // ""
inline constexpr const char fasciaora[] = "fasciaora";                // "TRUE"
inline constexpr const char ore[] = "ore";                            // "TRUE"
inline constexpr const char fascesale[] = "fascesale";                // "TRUE"
inline constexpr const char backcolor[] = "backcolor";                // "-2147483633", button faces
inline constexpr const char PeriodiFatturati[] = "PeriodiFatturati";  // "FALSE"
} // namespace impostazione

std::string leggiImpostazione(std::string_view chiave);
// A Boolean value, its text read without regard to case; a text that is neither reads as the
// value's default.
bool impostazioneVera(std::string_view chiave);

// The state of the module, one object for the program's life that every form is given.
struct Avvio {
    std::string CartellaArchivi;                 // as the setting gives it, unchanged
    std::vector<std::string> NomiSale{""};       // 1..n: the rooms' codes in ascending order
    std::array<std::string, 7> NomiGiorni{"Dom", "Lun", "Mar", "Mer", "Gio", "Ven", "Sab"};
    std::int32_t ProgrCorrente = 0;              // 0: a new booking
    std::int16_t NPCorrente = 0;
    text::Date DaCorrente, ACorrente;
    // The period the last board click or search-list choice picked.
    bool PeriodoSelezionato = false;
    std::int32_t ProgrSel = 0, NPSel = 0;
    text::Date DaSel, ASel;
    std::string SalaOrigine, DenominazioneSel;

    // CartellaArchivi followed by "\HallPlanner.mdb".
    std::string percorsoDatabase() const;
    // The planner's database, shared and read-write.
    db::Database apriDatabase() const;
};

// Creates HallPlanner.mdb whole when the file is missing; any other fault is passed over, for
// the counter repair to meet. A file that lacks a table is left as it is.
void PreparaDatabase(const Avvio& avvio);
// True only when the engine answers that the database at `percorso` (a path as the settings
// give it) does not exist; one that opens, or fails in any other way, gives false.
bool DatabaseMancante(const std::string& percorso);
// Gives the counter its row and moves it over the bookings stored right after it. Read and
// written under the counter row's lock, so it never goes back below what another station
// has just taken. Raises the database's error.
void RiparaContatore(const Avvio& avvio);

// A period of a booking.
struct Periodo {
    std::int32_t Progr = 0;
    std::int16_t NP = 0;
};

// True when no open period of room `sala` meets the span from `da` to `a` (ends included),
// leaving out `escluso`; never true when there is no room at all. On the caller's database,
// so that the test and the write it allows can share one transaction.
bool SalaLibera(db::Database& db, text::Date da, text::Date a, std::string_view sala,
                std::optional<Periodo> escluso = std::nullopt);
// The room's place in NomiSale (letter case counts), 0 when absent.
std::int16_t IndiceSala(const Avvio& avvio, std::string_view sala);
// Upper case, and a grave accent for each apostrophe; nothing trimmed.
std::string NormalizzaTesto(std::string_view testo);
// The typed text as an amount "##,###,##0.00".
std::string NormalizzaImporto(std::string_view testo);

} // namespace hallplanner

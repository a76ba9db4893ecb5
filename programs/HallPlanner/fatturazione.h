#pragma once
// Billing a booking, with no window: the services still to bill, moving a service into the
// account and back, the room of a period, the hand-over to the outside-customer accounts and
// the completion once the outside program has invoiced. The account is the booking's own rows
// of Addebiti (CodiceCliente): another booking's leftovers wait for that booking.
#include "programs/HallPlanner/avvio.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/dates.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hallplanner {

inline constexpr const char kTuttaLaPrenotazione[] = "TUTTA LA PRENOTAZIONE";
inline constexpr const char kSalaSenzaPeriodo[] = "128";  // the hand-over's room with no open period
inline constexpr std::int32_t kTutta = -1;                  // the entry of the whole booking

// One entry of ComboP: its text and the period it stands for (kTutta: every period).
struct VoceConto {
    std::string testo;
    std::int32_t np = kTutta;
};

// The booking's open periods as ComboP lists them; a single period is chosen through
// "TUTTA LA PRENOTAZIONE". FinePeriodi: the latest end, without its time of day.
struct PeriodiConto {
    std::vector<VoceConto> voci;
    text::Date FinePeriodi;
};
PeriodiConto PeriodiAperti(db::Database& db, std::int32_t progr);

// The booking's company: code and name, 0 and "????" when the booking is missing.
struct DittaConto {
    std::int32_t CodiceDittaConto = 0;
    std::string DittaConto = "????";
};
DittaConto LeggiDitta(db::Database& db, std::int32_t progr);

// The unbilled services of the booking (of period `np` unless kTutta), in the services grid's
// columns, then ns.
std::string QueryServizi(std::int32_t progr, std::int32_t np);
// The booking's charges, in the account grid's columns, then VoceAddebito and ns.
std::string QueryConto(std::int32_t progr);

// The charge date proposed: FinePeriodi, or for a single period of a booking with several the
// end of the planner's current period when it is open.
text::Date DataProposta(db::Database& db, std::int32_t progr, bool unSoloPeriodo, text::Date FinePeriodi,
                        std::int16_t NPCorrente);

// The room of the open period `np` of booking `progr`; empty after a message when there is none.
std::string SalaPeriodo(db::Database& db, std::int32_t progr, std::int32_t np);

// The service at the current row of `servizi` (QueryServizi) becomes a charge of booking
// `progr` dated `data` and is marked billed, both or neither. False, with nothing written, when
// the service is gone or already billed (another station moved it meanwhile).
inline constexpr const char kGiaNelConto[] = "Il servizio è già stato inserito nel conto da un'altra postazione.";
bool InserisciNelConto(db::Database& db, std::int32_t progr, db::Recordset& servizi, text::Date data);
// The charge at the current row of `conto` (QueryConto) leaves the account; its service, found
// by Voce and ns, is unbilled again. False after "Errore !" when the service is gone: the charge
// is removed all the same.
bool TogliDalConto(db::Database& db, db::Recordset& conto);

// The outside client number of booking `progr`'s account: the one its hand-over recorded, else
// the booking's own number.
std::int32_t NumeroEsterno(db::Database& db, std::int32_t progr);

// Where the hand-over looks and starts the outside program.
struct Luoghi {
    std::filesystem::path archivi;   // the outside archives and DitteAbituali.mdb
    std::filesystem::path programma; // the folder of CORVANO.exe, its working folder
};
Luoghi LuoghiDi(const Avvio& avvio);

// The hand-over of booking `progr`'s charges: its room (SalaConto) when written, also when the
// outside program then fails to start (the clerk is told); nothing after a message (no charge,
// company found nowhere, room already being billed, a refusal).
std::optional<std::string> Fatturazione(db::Database& db, std::int32_t progr, const DittaConto& ditta,
                                        const Luoghi& luoghi);

// What the clerk does with a hand-over that is written: told when the program did not start.
inline constexpr const char kDopoConsegna[] =
    "A fatturazione fatta premere 'Registra'; per ritirare gli addebiti premere 'Togli dal conto'.";

// The booking's charges are handed over (its hand-over is written) and not yet completed.
bool Consegnata(db::Database& db, std::int32_t progr);
// The room of the booking's written hand-over: its open outside card's, else its first open
// period's, else "128".
std::string SalaConsegna(db::Database& db, std::int32_t progr, const Luoghi& luoghi);
// Takes a written hand-over back once the clerk says Yes: the outside card's lines, card and
// holder go (a reopened card is departed again) and the charges stay in the account, not handed
// over. False, nothing changed, on No or after a message when the billing program has closed
// the card or invoiced some of its lines.
bool Ritira(db::Database& db, std::int32_t progr, const std::string& SalaConto, const Luoghi& luoghi);

// The completion after the outside program: asks when lines or the card are still open; on
// going on empties the booking's charges and, when every service is billed, closes its periods
// and the booking. False when the clerk stopped it.
bool Registra(db::Database& db, std::int32_t progr, const std::string& SalaConto, const Luoghi& luoghi);

} // namespace hallplanner

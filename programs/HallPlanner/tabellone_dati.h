#pragma once
// What the board reads and makes, with no window: the rooms, the periods of a window of days,
// its own Prenotazioni.mdb and the check for a billing left unfinished.
#include "programs/HallPlanner/avvio.h"

#include "platform/db/database.h"
#include "platform/text/dates.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hallplanner {

inline constexpr const char kArchivioTabellone[] = "Prenotazioni.mdb";
inline constexpr const char kAvvisoFatturazione[] =
    "L'ultima fatturazione non è andata a buon fine !\r"
    "Entrare (con qualsiasi prenotazione) nella fatturazione, ripristinare TUTTI gli addebiti con il pulsante "
    "'Togli dal conto' e rifare la fatturazione.";
inline constexpr const char kTitoloAvviso[] = "ATTENZIONE !!!";

// One period of the window with its booking, as the board draws and picks it.
struct RigaTabellone {
    std::int32_t Progr = 0;
    std::int16_t NP = 0;
    std::string Denominazione;
    std::string Sala;
    text::Date Da, A;
    std::int16_t SelBy = 0;  // 0: no station has it marked (an empty mark reads 0)
    bool Chiuso = false;     // empty reads false, as a new row
    bool Chiusa = false;
};

// The room codes in ascending order.
std::vector<std::string> CodiciSale(db::Database& db);

// Every period that overlaps the days DataDal to DataAl (the last one whole), in the order
// the database gives them. `soloAperte`: only open periods of open bookings.
std::vector<RigaTabellone> PeriodiFinestra(db::Database& db, text::Date DataDal, text::Date DataAl, bool soloAperte);

// Makes Prenotazioni.mdb in the archives folder when it is missing; anything else, a fault
// included, leaves the folder as it is.
void CreaArchivi(const Avvio& avvio);

// True when Addebiti holds rows: a billing stopped before it ended. A database that cannot be
// read gives false (the board reports its own failure to open it).
bool FatturazioneInterrotta(db::Database& db);

} // namespace hallplanner

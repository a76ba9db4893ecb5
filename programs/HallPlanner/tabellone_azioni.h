#pragma once
// What the clerk does with the board's bars and commands, without the window: the period under
// the pointer, the selection marks the stations share through Periodi.SelBy, the move to
// another room, the deletes, and the search list's queries.
#include "programs/HallPlanner/avvio.h"
#include "programs/HallPlanner/tabellone_dati.h"

#include "platform/db/database.h"
#include "platform/text/dates.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hallplanner {

// The room whose band lies at canvas height `y`, empty on the ruler and below the last band.
std::string GetSala(const Avvio& avvio, double y, float altezzaFascia);
// The band the mouse acts on: below the last band the last room, above the first the ruler (0).
int fasciaMouse(const Avvio& avvio, int fascia);

// DataDal from the text of the start field, then DataAl from the end field. The field that
// holds no date, DataDal already taken when only the end is wrong.
enum class CampoData { Nessuno, Da, A };
CampoData DateOk(std::string_view daTxt, std::string_view aTxt, text::Date& dataDal, text::Date& dataAl);

// The first open period of room `sala` among the board's rows that holds `istante`, ends
// included. Closed periods have no bar and are never found.
std::optional<RigaTabellone> TrovaPeriodo(const std::vector<RigaTabellone>& righe, std::string_view sala,
                                          text::Date istante);

// The marks: each station writes its own number into SelBy.
inline constexpr const char kGiaSelezionato[] = "Periodo già selezionato dalla postazione n.";
inline constexpr const char kTitoloSelezione[] = "Attenzione";
// Clears this station's marks; the number of periods it had marked.
long PulisciMarche(db::Database& db, std::int16_t stazione);
enum class Marca { Nessuna, Messa, Tolta, Altrui };
struct EsitoMarca {
    Marca marca = Marca::Nessuna;
    std::int16_t postazione = 0;  // the station that holds the mark
};
// Marks the period for `stazione` when no station has it, takes this station's mark off, and
// leaves another station's mark. Read and written in one transaction, so two stations never
// both take one period. Nessuna when the period is gone.
EsitoMarca CambiaMarca(db::Database& db, const Periodo& p, std::int16_t stazione);

// A press on the board over room `sala` at `istante`: the left button without Ctrl alone first
// clears this station's marks and the pick; a period found is picked into the state and its
// mark changed (another station's mark is told, and stays). The period found, if any.
std::optional<RigaTabellone> Premi(Avvio& avvio, db::Database& db, const std::vector<RigaTabellone>& righe,
                                   std::string_view sala, text::Date istante, bool sinistro, bool soloCtrl,
                                   std::int16_t stazione);

// The drop of the picked period (ProgrSel, NPSel, DenominazioneSel, SalaOrigine) onto room
// `destinazione`: only the room changes, never the times. Asked first; the test and the write
// then share one transaction, so a room taken meanwhile is told and nothing moves.
enum class EsitoSposta { Nulla, Occupata, Annullata, Spostata };
EsitoSposta SpostaPeriodo(const Avvio& avvio, db::Database& db, std::string_view destinazione);
std::string domandaSposta(std::string_view denominazione, std::string_view da, std::string_view a);
std::string salaOccupata(std::string_view sala);

// The delete command on booking `progr`, period `np` (0: the booking as a whole), asked as the
// board asks. A booking goes with all its periods and services, closed ones included; a period
// with its services, unless it is closed.
enum class EsitoCancella { Nulla, Periodo, Prenotazione };
EsitoCancella Cancella(db::Database& db, std::int32_t progr, std::int16_t np);
inline constexpr const char kCancelloPeriodo[] = "Cancello solo il periodo selezionato ?";
inline constexpr const char kCancelloTutta[] =
    "Cancello tutta la prenotazione alla quale il periodo selezionato appartiene ?";
inline constexpr const char kCancelloPrenotazione[] = "Cancello i dati della prenotazione ?";

// The search command's pick shown on the board: when the picked period is still open, the
// window from the day before its start to the day after its end (whole days), this station's marks cleared and the
// period marked for it. Nothing when the period is closed or gone.
struct Finestra {
    text::Date dal, al;
};
std::optional<Finestra> SegnaScelto(const Avvio& avvio, db::Database& db, std::int16_t stazione);

// The search list's fields.
struct FiltriElenco {
    std::string prenotazione, ditta, sala;
    bool dal = false, al = false;
    text::Date da, a;  // as typed
};
struct Interrogazione {
    std::string sql;
    std::vector<db::Value> valori;
};
// The number the booking field begins with, 0 when none.
std::int32_t numeroIniziale(std::string_view testo);
// The list's end instant: a date typed without a time covers its whole day, to 23:59.
text::Date fineElenco(text::Date a);
// The open periods of open bookings the fields ask for: the booking number alone when typed,
// otherwise the dates ticked and the beginnings of company and room.
Interrogazione QueryElenco(const FiltriElenco& f);
// The list when its query is refused: the open periods that start or end within the dates.
Interrogazione QueryElencoDate(const FiltriElenco& f);
// The services of the open periods that start or end between the dates as typed, of the
// companies and rooms the fields begin with, grouped by booking and period for the sheets.
Interrogazione QueryStampaElenco(const FiltriElenco& f);

} // namespace hallplanner

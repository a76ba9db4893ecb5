#pragma once
// The board's command buttons and the choices of its right-click menu: new booking, change,
// delete, search and billing, each handing its booking to the form that does the work.
#include "programs/HallPlanner/avvio.h"
#include "programs/HallPlanner/tabellone_azioni.h"

#include "platform/db/database.h"
#include "platform/text/dates.h"
#include "platform/ui/form.h"

#include <cstdint>
#include <functional>

namespace hallplanner {

// What the commands need of the board.
struct TabelloneComandi {
    ui::Form* form = nullptr;                   // the board: the dialogs' parent, activated after them
    db::Database* connessione = nullptr;        // the board's own, for the deletes
    std::int16_t NumeroPostazione = 1;
    std::function<bool()> DateOk;               // the window from its fields; false stops the command
    std::function<text::Date()> DataDal, DataAl;
    std::function<void(const Finestra&)> mostraFinestra;  // the window's fields show it
    std::function<void()> RefreshBoard;
};

// False when the booking form's loading was answered with Abort: the program then ends.
bool BtPrenota_Click(Avvio& avvio, const TabelloneComandi& t);
bool BtModificaP_Click(Avvio& avvio, const TabelloneComandi& t);
void BtCancellaP_Click(Avvio& avvio, const TabelloneComandi& t);
void BtElenco_Click(Avvio& avvio, const TabelloneComandi& t);
void BtFattura_Click(Avvio& avvio, const TabelloneComandi& t);

// The right-click menu's entries, as they store their choice (0: none).
inline constexpr std::int16_t kSceltaInformazioni = 1, kSceltaCancella = 2, kSceltaModifica = 3, kSceltaFattura = 4;
// After the menu closed on `scelta`, for the period the right click picked.
bool eseguiScelta(Avvio& avvio, const TabelloneComandi& t, std::int16_t scelta);

} // namespace hallplanner

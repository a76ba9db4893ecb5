#pragma once
// The print of the per-guest daily form as its desk runs it, without the window: the count of
// the day with its two guest lists, the form, the print menu, and the page counter once the
// menu is closed.
#include "programs/statreturn_common/conteggio.h"
#include "programs/statreturn_common/modulo_ospiti.h"
#include "programs/statreturn_common/registri.h"
#include "programs/statreturn_common/stampa_raver.h"

#include "framework/print/report_file.h"
#include "platform/text/dates.h"

#include <chrono>
#include <functional>
#include <string>

namespace stats {

// The guest lists of the last count, for whoever reads them; the print takes them from memory.
inline constexpr const char kArrivi[] = "Arrivi";
inline constexpr const char kPartenze[] = "Partenze";

// The program's side of the print.
struct ProgrammaOspiti : ProgrammaGiornaliero {
    std::string lettere = " ";                   // the hotel's option letters
    OrdineSchede ordine = OrdineSchede::Tabella;  // the order of the guest lists
    OpzioniModulo modulo;
};

// What the desk holds when "&Stampa" is pressed.
struct ValoriOspiti {
    std::string data;         // Text1, already checked: dd/mm/yyyy
    bool definitivo = false;  // Chk
};

struct EsitoOspiti {
    Conteggio conteggio;
    ModuloOspiti modulo;
    bool contatoreSalvato = false;
};

// Refuses a run without a valid hotel (std::runtime_error, nothing logged); then, holding the
// work files' lock: the log row when definitive, the counters row (added when missing), the
// count, the form, and Arrivi, Partenze and the report file swapped in together. Without the
// lock: `menu`, and then on a definitive print the last page into StatFormC. Archive failures
// are db::Error.
EsitoOspiti StampaRaver(const ProgrammaOspiti& p, const ValoriOspiti& v, const framework::print::PrintMenu& menu);

} // namespace stats

#pragma once
// The print of the monthly return as the desk runs it: the page number asked of the clerk,
// the count, the report file, the print menu. Nothing is stored and nothing is logged.
#include "programs/StatMonthly/conteggio_mensile.h"

#include "programs/statreturn_common/registri.h"

#include "framework/print/report_file.h"

#include <string>
#include <vector>

namespace statmonthly {

inline constexpr const char kTitoloPagina[] = "Stampa Raver Mensile";
inline constexpr const char kDomandaPagina[] = "Numero Pagina da utilizzare";

// The program's side of the print.
struct ProgrammaMensile {
    fs::path cartella;  // empty: the archives folder
    stats::HotelRaver hotel;
    framework::print::ReportName nomeReport = framework::print::ReportName::Number;  // the print menu's
};

// What the desk holds when "&Stampa" is pressed.
struct ValoriMensile {
    std::string mese;                      // Text1, accepted: mm/yyyy
    std::string tipoRiepilogo = "Provincia";  // Combo1
};

struct EsitoMensile {
    ConteggioMese conteggio;
    std::vector<std::string> righe;  // the report's lines
    long pagina = 0;                 // the number every page carries
};

// Refuses a run without a valid hotel (std::runtime_error); asks the page number (the
// month's number proposed; Cancel or no answer gives 0), counts, writes the report file and
// shows `menu`. Archive failures are db::Error; the previous report then stays whole.
EsitoMensile StampaRaver(const ProgrammaMensile& p, const ValoriMensile& v, const framework::print::PrintMenu& menu);

} // namespace statmonthly

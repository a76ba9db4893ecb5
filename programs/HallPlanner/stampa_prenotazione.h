#pragma once
// What bookings cost and the booking sheet given to the client company: one routine adds up
// the services of a joined set of rows and, when asked, prints a sheet per booking. The lines
// are built by functions of their own, so they are read without a printer.
#include "platform/db/recordset.h"
#include "platform/text/currency.h"
#include "platform/text/dates.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hallplanner {

// The heading of a booking, from its row of Prenotazioni.
struct TestataPrenotazione {
    std::int32_t progr = 0;
    std::string Denominazione, PIVA, Indirizzo, CAP, Località, Provincia, Nazione, Riferimento, Note;
};

// The heading of a period, from its row of Periodi.
struct TestataPeriodo {
    std::int32_t np = 0;
    text::Date Da, A;
    std::int32_t Persone = 0;
    std::string Sala, Note;
};

// One booked service.
struct RigaServizio {
    std::string Descrizione;
    std::int32_t Quantità = 0;
    text::Currency Prezzo;
    std::string note;
};

// 80 minus signs.
std::string lineaRiga();
std::vector<std::string> righeTestataPrenotazione(const TestataPrenotazione& t);
// The period's heading, then the services table's heading, each closed by the rule line.
std::vector<std::string> righeTestataPeriodo(const TestataPeriodo& p);
std::string rigaServizio(const RigaServizio& s);
// The rule line, "TOTALE: " with the booking's total, an empty line.
std::vector<std::string> righeTotale(text::Currency totale);

// The sum of Prezzo x Quantità over every row of `rows` (a join of Prenotazioni P, Periodi pe
// and Servizi, grouped by booking, then by period); with `stampa`, a sheet per booking on the
// planner's printer. Any rows make sure a printer is chosen first, also when only adding up;
// with no printer installed nothing is printed and the total still comes back. The rows are
// read from the first to the end.
text::Currency StampaPrenotazione(db::Recordset& rows, const bool& stampa);

} // namespace hallplanner

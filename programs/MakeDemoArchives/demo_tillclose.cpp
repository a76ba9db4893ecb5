/*
 * Turns the fixed table of cash movements into Incassi rows, dated relative to the last day, and
 * hands them to the sink one by one. The table's order gives the document numbers, and each row
 * handed over is counted in totals.
 */
#include "programs/MakeDemoArchives/demo_tillclose.h"

#include "archives/definitions.h"

namespace demo {

namespace {

namespace A = archives;

// giorno is the calendar date, not the cash day: the entry of day 0 at 0830 still falls in the
// cash day opened at 1505 on day -1.
struct Movimento {
    int giorno;  // 0 the last day, -1 the day before
    const char* orario;
    const char* tipo;
    std::int64_t centesimi;  // paid out: negative
    const char* nota;
};

// Each cash day opens with its float after 15:00; the morning after still belongs to it.
const Movimento kMovimenti[] = {
    {-1, "1505", A::Incassi::kFondoCassa, 30000, "FONDO CASSA"},
    {-1, "1730", A::Incassi::kUscite, -4280, "SPESE POSTALI"},
    {-1, "2140", A::Incassi::kEsterni, 1850, "BAR CLIENTE ESTERNO"},
    {0, "0830", A::Incassi::kEntrate, 2500, "VENDITA CARTOLINE"},
    {0, "1130", A::Incassi::kUscite, -1200, "TAXI OSPITE"},
    {0, "1505", A::Incassi::kFondoCassa, 30000, "FONDO CASSA"},
    {0, "1620", A::Incassi::kUscite, -1500, "FIORI RECEPTION"},
    {0, "1645", A::Incassi::kEsterni, 3200, "RISTORANTE ESTERNO"},
    {0, "1810", A::Incassi::kEntrate, 900, "RIMBORSO TELEFONO"},
};

} // namespace

void addCashMovements(const Options& options, Sink& sink, Totals& totals) {
    const long oggi = dayNumber(options.lastDay);
    // Numbered 1 to 9 across both days and all types, so rows of one date never share a number.
    int numero = 0;
    for (const Movimento& m : kMovimenti) {
        // A fresh row each time, so no field carries over from the movement before. The raw amount
        // has 100 steps to a cent: 30000 cents become 3000000, that is 300.00.
        Row r(A::Incassi::def());
        r.set("NumeroHotel", 1).set("DataEmissione", dayText(oggi + m.giorno)).set("TipoDocumento", m.tipo)
            .set("NDocumento", ++numero).set("Contatore", A::DatiFattura::kSerieNormale)
            .set("Sigla", A::DatiFattura::kContanti).set("Importo", text::Currency::fromRaw(m.centesimi * 100))
            .set("Orario", m.orario).set("Nota", m.nota);
        sink.add(A::file::Fatture, r);
        ++totals.rows;
    }
}

} // namespace demo

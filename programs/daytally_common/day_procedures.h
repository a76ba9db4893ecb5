#pragma once
// The day procedures of a statistics run, in the order the day loop runs them, and the rules
// by which a board charge that stands for a period is spread over its days.
#include "programs/daytally_common/run.h"

#include "platform/text/dates.h"

#include <optional>
#include <string>
#include <vector>

namespace daytally {

// AggiornaStatistiche, AggiornaStatistiche0, AggiornaStatistiche1, AggiornaStatistiche2,
// AggiornaStatistiche3: the same for both builds (the settings tell them apart).
std::vector<NamedProcedure> procedureGiornaliere();

// Credit notes (both tables), in-house guests, then the day's documents into the daily table.
void AggiornaStatistiche(DayContext& c, const std::string& DL);
// The day's documents into the monthly table.
void AggiornaStatistiche0(DayContext& c, const std::string& DL);
// Departed guests, from the history archives.
void AggiornaStatistiche1(DayContext& c, const std::string& DL);
// Outside customers: current accounts, then history accounts.
void AggiornaStatistiche2(DayContext& c, const std::string& DL);
void AggiornaStatistiche3(DayContext& c, const std::string& DL);

// ------------------------------------------------------------------ board periods
// A monthly card charges on the arrival's day of the month, or on the month's last day in a
// month that lacks that day. The charge date of the period that day D lies in.
text::Date dataAddebitoMensile(text::Date arrivo, text::Date D);
// Days from a monthly charge date to the next one.
long lunghezzaPeriodoMensile(text::Date C, text::Date arrivo);
// A card charged every N days from the arrival: the charge date of D's period, and D's
// place in it (0 on a charge day).
struct PostoNelPeriodo {
    text::Date C;
    long k = 0;
};
PostoNelPeriodo dataAddebitoOgniN(text::Date arrivo, text::Date D, long N);
// The quotient kept as a currency value, floored to a hundred.
text::Currency arrotondaAlCentinaio(text::Currency importo, long divisore);
// A day's share of a charge spread over `giorni` days with the remainder on the last:
// floored to a hundred, and on day `posto` = giorni - 1 what the others left.
text::Currency quotaConResto(text::Currency importo, long giorni, long posto);

} // namespace daytally

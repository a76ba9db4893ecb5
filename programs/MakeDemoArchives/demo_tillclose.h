#pragma once
// The cash movements of the front desk's last two cash days, for the cash closing.
#include "programs/MakeDemoArchives/demo_hotel.h"

namespace demo {

// The float, outside entries, entries and exits (Incassi rows of Fatture.mdb, hotel 1) of
// the cash days of the day before `options.lastDay` and of `options.lastDay` itself.
void addCashMovements(const Options& options, Sink& sink, Totals& totals);

} // namespace demo

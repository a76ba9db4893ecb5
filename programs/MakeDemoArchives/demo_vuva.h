#pragma once
// The walk-in guests of the demonstration's last day, for the walk-in closing.
#include "programs/MakeDemoArchives/demo_hotel.h"

namespace demo {

// Walk-in cards with their charge lines (Temporaneo.mdb) and "Conto" documents with their
// lines and takings (Fatture.mdb) of hotel 1, on `options.lastDay` and the day before.
void addWalkIns(const Options& options, Sink& sink, Totals& totals);

} // namespace demo

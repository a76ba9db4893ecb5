#pragma once
// What the demonstration adds for the restaurant's output: its rooms, its bills and the outside
// customers' bills closed to a class.
#include "programs/MakeDemoArchives/demo_hotel.h"

namespace demo {

// The restaurant's rooms (a room type "F"), its documents of every day of the span (receipts and
// invoices of its own series) with their takings, and the outside customers' bills closed with
// the letters A, H, B, C, P, D and V, those older than two months in the history. From a stream
// of its own: the hotel's rows stay as they are.
// `conti`: most of the restaurant's bills are "Conto"s, now and then one on a hotel room. The
// demonstration has none: the walk-ins' closing counts and clears every "Conto" document.
void addDiningOutput(const Options& options, Sink& sink, Totals& totals, bool conti = false);

} // namespace demo

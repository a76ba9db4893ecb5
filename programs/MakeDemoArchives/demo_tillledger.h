#pragma once
// A credit note refunded in cash, for the accounting summary's last section.
#include "programs/MakeDemoArchives/demo_hotel.h"

namespace demo {

// A credit note on a receipt (minibar charged in error) refunded in cash three days before
// `options.lastDay`: its header, line and VAT split in Fatture.mdb, hotel 1.
void addCashRefund(const Options& options, Sink& sink, Totals& totals);

} // namespace demo

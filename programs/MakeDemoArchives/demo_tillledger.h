#pragma once
// A credit note refunded in cash, for the accounting summary's last section, and the VAT codes
// its takings look up.
#include "programs/MakeDemoArchives/demo_hotel.h"

namespace demo {

// A credit note on a receipt (minibar charged in error) refunded in cash three days before
// `options.lastDay`: its header, line and VAT split in Fatture.mdb, hotel 1.
void addCashRefund(const Options& options, Sink& sink, Totals& totals);

// The hotel's VAT codes in CodiciIva.mdb: exempt (0), 10 and 22 per cent.
void addVatCodes(Sink& sink, Totals& totals);

} // namespace demo

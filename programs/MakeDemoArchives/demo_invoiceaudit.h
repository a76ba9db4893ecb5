#pragma once
// What the demonstration adds for the invoice VAT audit: a few invoices whose split no longer
// adds up, so that a run has something to rebuild.
#include "programs/MakeDemoArchives/demo_hotel.h"

#include <filesystem>

namespace demo {

// The first three invoices of hotel 1 of the span's last 30 days: the first is one euro of tax
// short, the second lost its whole split, the third carries a taxable part one cent too high.
void addInvoiceAudit(const std::filesystem::path& folder, const Options& options);

} // namespace demo

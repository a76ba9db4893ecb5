// The demonstration gives the invoice VAT audit three invoices to rebuild, and then none.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "programs/InvoiceAudit/controllo.h"

#include "platform/text/dates.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(DemoInvoiceAudit, ThreeInvoicesAreRebuiltOnceAndEveryOtherAddsUp) {
    testing_support::TempFolder folder;
    demo::Options o;
    o.rooms = 20;
    o.days = 60;
    o.seed = 5;
    demo::makeDemo(folder.path(), o);
    // The last day counts as one of the 60, hence the + 1: a last day of 31/12/2025 gives a period
    // starting on 02/11/2025.
    const std::string dal = text::yyyymmddToDdmmyyyy(demo::dayText(demo::dayNumber(o.lastDay) - o.days + 1));
    const std::string al = text::yyyymmddToDdmmyyyy(o.lastDay);
    const invoiceaudit::Esito prima = invoiceaudit::ControllaFatture(folder.path(), dal, al);
    EXPECT_EQ(prima.ricostruite, 3u);
    EXPECT_TRUE(prima.scoperte.empty()) << prima.scoperte.front();
    // The same period is audited again on the same folder, so zero here shows that the first run
    // stored its rebuilt invoices.
    const invoiceaudit::Esito dopo = invoiceaudit::ControllaFatture(folder.path(), dal, al);
    EXPECT_EQ(dopo.ricostruite, 0u);
}

} // namespace

// The list of companies invoiced on the demonstration: the regular companies' invoices give
// rows with their VAT numbers, in both modes.
#include "programs/MakeDemoArchives/tests/small_hotel.h"

#include "programs/PatronRoll/elenco.h"

#include "platform/files/line_file.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Lists one period twice, with the flag off and on, then prints the flag-off list and holds the
// files it writes against the number of rows already counted. Both lists and the print must use
// the same dates, or the counts cannot be compared.
TEST(DemoPatronRoll, TheCompaniesOfThePeriodAreListed) {
    testing_support::TempFolder folder;
    const demo::Options o = demo_tests::smallHotel(folder.path());
    const long last = demo::dayNumber(o.lastDay);
    const std::string dal = text::yyyymmddToDdmmyyyy(demo::dayText(last - o.days + 1));
    const std::string al = text::yyyymmddToDdmmyyyy(demo::dayText(last));

    const std::vector<patronroll::RigaElenco> ditte = patronroll::RigheElenco(folder.path(), dal, al, false, 1);
    const std::vector<patronroll::RigaElenco> fatture = patronroll::RigheElenco(folder.path(), dal, al, true, 1);
    // A missing VAT number is treated like a blank one, and the same row must also have a taxable
    // amount above zero.
    size_t conPartitaIva = 0;
    for (const patronroll::RigaElenco& r : ditte)
        if (!text::Trim(r.PartitaIVA.value_or("")).empty() && r.Imponibile > text::Currency()) ++conPartitaIva;
    EXPECT_GT(conPartitaIva, 0u) << "no company with a VAT number and a taxable amount";
    EXPECT_GT(fatture.size(), ditte.size());

    ::setenv("PCLocal", "1", 1);
    patronroll::StampaElencoDitte(folder.path(), dal, al, false);
    // One CSV line per row, with no room for a heading line.
    EXPECT_EQ(files::readLines(folder.path() / patronroll::kListaCsv).size(), ditte.size());
    // The printed form takes more than six lines a company on average, page furniture included.
    EXPECT_GT(files::readLines(folder.path() / "fd1").size(), 6 * ditte.size());
}

} // namespace

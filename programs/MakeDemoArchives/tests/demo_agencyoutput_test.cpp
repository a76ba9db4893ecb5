// The production per agency on the demonstration hotel: its agencies' guests bring lines of
// several items, in house and in the history, in both prints.
#include "programs/MakeDemoArchives/tests/small_hotel.h"

#include "programs/AgencyOutput/produzione.h"

#include "platform/text/dates.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Builds the small demonstration hotel in a temporary folder and gathers its agency production
// twice over the same period, once detailed and once summarised. The summary must name at least
// two agencies and three item codes. The detailed run must give more rows than the summary.
TEST(DemoAgencyOutput, AgenciesShowSeveralItemsInBothPrints) {
    testing_support::TempFolder folder;
    const demo::Options o = demo_tests::smallHotel(folder.path());
    // The period ends on the hotel's last day and counts both ends: with 30 days it starts 29 days
    // earlier.
    const long last = demo::dayNumber(o.lastDay);
    const agencyoutput::DatiProduzione d{" ", "\xFF", "0", 9999,
                                         text::yyyymmddToDdmmyyyy(demo::dayText(last - o.days + 1)),
                                         text::yyyymmddToDdmmyyyy(demo::dayText(last))};
    const std::vector<agencyoutput::RigaProduzione> righe =
        agencyoutput::RaccogliProduzione(folder.path(), agencyoutput::Variante::Dettagliata, d);
    const std::vector<agencyoutput::RigaProduzione> riepilogo =
        agencyoutput::RaccogliProduzione(folder.path(), agencyoutput::Variante::Riepilogata, d);
    // Sets drop repeated codes, so their sizes count distinct agencies and items, not rows.
    std::set<int> agenzie, voci;
    for (const agencyoutput::RigaProduzione& r : riepilogo) {
        agenzie.insert(r.CodiceAgenzia);
        voci.insert(r.CodiceVoce);
    }
    EXPECT_GT(agenzie.size(), 1u);
    EXPECT_GT(voci.size(), 2u);
    EXPECT_GT(righe.size(), riepilogo.size()) << "the summary gathers lines";
}

} // namespace

// The operators' yield by rate list on the demonstration: each operator's total line, and the
// grand total, add up the rows printed above them.
#include "programs/MakeDemoArchives/tests/small_hotel.h"

#include "programs/ClerkYield/resa.h"

#include "platform/text/dates.h"
#include "platform/text/vb.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// A printed figure, "1.234,50" or "12", in cents.
long long cents(const std::string& cell) {
    long long v = 0;
    bool decimali = false;
    int dopo = 0;
    for (char ch : text::Trim(cell)) {
        if (ch == ',') decimali = true;
        if (ch < '0' || ch > '9') continue;
        v = v * 10 + (ch - '0');
        if (decimali) ++dopo;
    }
    for (; dopo < 2; ++dopo) v *= 10;
    return v;
}

TEST(DemoClerkYield, TheTotalsAreTheSumsOfThePrintedRows) {
    testing_support::TempFolder folder;
    const demo::Options o = demo_tests::bookedDemo(folder.path());
    const long last = demo::dayNumber(o.lastDay);
    const std::vector<std::string> t = clerkyield::StampaPerTariffario(
        folder.path(), text::yyyymmddToDdmmyyyy(demo::dayText(last - o.days + 1)),
        text::yyyymmddToDdmmyyyy(demo::dayText(last)), [] { return *text::parseYyyymmdd("20251231"); });
    using Somme = std::array<long long, 4>;
    Somme righe{}, operatori{};
    long blocchi = 0, senzaTariffario = 0;
    // Below the heading's rule: rows, a total line, a rule; then the grand total and the bottom.
    for (size_t i = 6; i + 2 < t.size(); ++i) {
        if (t[i][0] != '\x10') {
            righe = {};
            continue;
        }
        const std::vector<std::string> c = testing_support::tableCells(t[i]);
        ASSERT_EQ(c.size(), 6u) << t[i];
        const Somme qui{cents(c[2]), cents(c[3]), cents(c[4]), cents(c[5])};
        if (text::Trim(c[0]).empty()) {
            EXPECT_EQ(qui, righe) << "operator total " << t[i];
            for (size_t k = 0; k < 4; ++k) operatori[k] += qui[k];
            ++blocchi;
            continue;
        }
        if (text::Trim(c[1]).empty() && qui != Somme{}) ++senzaTariffario;
        for (size_t k = 0; k < 4; ++k) righe[k] += qui[k];
    }
    const std::vector<std::string> g = testing_support::tableCells(t[t.size() - 2]);
    EXPECT_EQ((Somme{cents(g[2]), cents(g[3]), cents(g[4]), cents(g[5])}), operatori);
    EXPECT_GT(blocchi, 1);
    EXPECT_GT(senzaTariffario, 0) << "the demonstration has lines of no rate list";
}

} // namespace

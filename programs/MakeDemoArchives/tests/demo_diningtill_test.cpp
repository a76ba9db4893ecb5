// The restaurant's cash of the demonstration: yesterday saved, today computed on its floats.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "programs/DiningTill/cassa.h"

#include "platform/text/dates.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

namespace {

using namespace diningtill;

// The parsed optional is dereferenced unchecked, so s must be text that parses; a point separates
// the decimals, as in "124.50".
text::Currency euro(const char* s) { return *text::Currency::parse(s); }

TEST(DemoDiningTill, TodayFollowsYesterdaysSavedFloats) {
    testing_support::TempFolder folder;
    demo::Options o;
    o.rooms = 20;
    o.days = 30;
    o.seed = 3;
    demo::makeDemo(folder.path(), o);

    const std::optional<Intervalli> r = leggiIntervalli(folder.path());
    ASSERT_TRUE(r);
    const text::Date oggi = *text::parseYyyymmdd(o.lastDay);
    // Yesterday must be computed and registered before today is computed: the 186 that ieri holds
    // as kFondoOggiR is the 186 that today finds as kFondoIeriR.
    Giorno ieri = CalcolaGiorno(folder.path(), oggi.addDays(-1), *r);
    EXPECT_EQ(ieri.v[kFondoOggiR], euro("186"));
    EXPECT_EQ(ieri.v[kLunchHotel], euro("46"));
    EXPECT_EQ(ieri.v[kBox], euro("75"));
    registraGiorno(folder.path(), oggi.addDays(-1), ieri.v);

    const Giorno g = CalcolaGiorno(folder.path(), oggi, *r);
    EXPECT_EQ(g.v[kFondoIeriR], euro("186"));
    // The receipt and invoice numbers are dereferenced without a check, so this test relies on the
    // demonstration always having them for today: receipts 5011 to 5014 and a first invoice 312.
    EXPECT_EQ(*g.ricevutaDa, 5011);
    EXPECT_EQ(*g.ricevutaA, 5014);
    EXPECT_EQ(*g.fatturaDa, 312);
    EXPECT_EQ(g.v[kLunch], euro("116"));
    EXPECT_EQ(g.v[kLunchPass], euro("5"));
    EXPECT_EQ(g.v[kBuoni], euro("30"));
    EXPECT_EQ(g.v[kBuoniCoperti], euro("2"));
    EXPECT_EQ(g.v[kDinner], euro("124.50"));
    EXPECT_EQ(g.v[kDinnerPass], euro("4"));
    EXPECT_EQ(g.v[kLunchHotel], euro("48"));
    EXPECT_EQ(g.v[kDinnerHotel], euro("95"));
    EXPECT_EQ(g.v[kBox], euro("75"));
    EXPECT_EQ(g.v[kBoxCoperti], euro("3"));
    EXPECT_EQ(g.v[kTotale], euro("426.50"));
}

} // namespace

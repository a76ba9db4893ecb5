// The demonstration gives the three reservation recaps something to show: the yield of the
// arrivals, the deposits of each list, and the free rooms of the counted types.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "programs/BookingYield/resa.h"
#include "programs/DepositRecap/caparre.h"
#include "programs/VacancyRecap/residuo.h"

#include "platform/text/dates.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// Runs three recaps over one demonstration and one window, asking of each only that it has
// something to show. The yield and the vacancies take the window as yyyymmdd, the deposits as
// dd/mm/yyyy, so both pairs of dates must come from the same two days.
TEST(DemoRecaps, YieldDepositsAndVacanciesHaveRowsOverTheDemonstrationsSpan) {
    testing_support::TempFolder folder;
    demo::Options o;
    o.rooms = 20;
    o.days = 60;
    o.seed = 5;
    o.lastDay = "20251015";
    demo::makeDemo(folder.path(), o);
    const text::Date oggi = *text::parseYyyymmdd(o.lastDay);
    // Sixty days up to and including today and sixty after it: 17 August to 14 December 2025.
    const std::string I = text::toYyyymmdd(oggi.addDays(-59)), F = text::toYyyymmdd(oggi.addDays(60));

    const auto resa = bookingyield::figureResa(I, F, folder.path());
    ASSERT_FALSE(resa.empty());
    bool prodotto = false;
    for (const auto& [d, g] : resa) prodotto = prodotto || g.produzione > text::Currency();
    EXPECT_TRUE(prodotto);

    const std::string dal = text::yyyymmddToDdmmyyyy(I), al = text::yyyymmddToDdmmyyyy(F);
    // Each list is checked by itself and needs at least four rows.
    for (depositrecap::Lista l : {depositrecap::Lista::InScadenza, depositrecap::Lista::Ricevute,
                                  depositrecap::Lista::Partenze})
        EXPECT_GT(depositrecap::righeCaparre({l, 1, 1, dal, al, "", ""}, oggi, folder.path()).size(), 3u)
            << static_cast<int>(l);

    const auto tipi = vacancyrecap::tipiContati(folder.path());
    ASSERT_FALSE(tipi.empty());
    const auto residui = vacancyrecap::residui(I, F, tipi, folder.path());
    bool preso = false;
    // Free rooms and types are matched by position, so the list of types passed to residui must be
    // the one read here. Fewer free rooms than the type's quantity means that some are taken.
    for (const auto& giorno : residui)
        for (size_t t = 0; t < tipi.size(); ++t) preso = preso || giorno[t] < tipi[t].Quantita;
    EXPECT_TRUE(preso);
}

} // namespace

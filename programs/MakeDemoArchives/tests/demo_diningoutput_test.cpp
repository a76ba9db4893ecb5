// The demonstration gives the restaurant's output a row of every kind.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "programs/DiningOutput/produzione.h"

#include "platform/text/dates.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(DemoDiningOutput, AMonthOfTheDemonstrationFillsEveryKind) {
    testing_support::TempFolder folder;
    demo::Options o;
    o.rooms = 20;
    o.days = 120;
    o.seed = 3;
    o.lastDay = "20251015";
    demo::makeDemo(folder.path(), o);
    int menus = 0;
    diningoutput::CalcolaRistorante(folder.path(), "01/06/2025", "15/10/2025", " ", [&] { ++menus; });
    EXPECT_EQ(menus, 1);
    std::set<int> kinds, coded;
    for (const diningoutput::Riga& r : diningoutput::leggiTabella(folder.path())) {
        kinds.insert(r.Tipo);
        if (r.Sigla != " ") coded.insert(r.Tipo);
    }
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // No "Conto" documents in the demonstration: the zeroings are the zeroed bills alone.
    EXPECT_EQ(coded, (std::set<int>{0, 1, 2, 10}));
    // The history (bills older than two months) counts too: June's zeroed bills are there.
    const diningoutput::Calcolo giugno =
        diningoutput::calcola({folder.path(), folder.path()}, "20250601", "20250630");
    bool storico = false;
    for (const diningoutput::Riga& r : giugno.produzione.righe()) storico |= r.Tipo >= 4 && r.Tipo <= 9;
    EXPECT_TRUE(storico);
    EXPECT_TRUE(giugno.righeConto.empty());
}

} // namespace

// The monthly return of the demonstration's last month, from the store the demonstration fills.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "programs/StatMonthly/stampa_mensile.h"

#include "testing/temp_folder.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

// Counts the month's guests by province, then prints the return by region and compares the two.
// Both start from the same store and month, so grouping differently may merge rows but must not
// change the total of presences.
TEST(DemoStatMonthly, TheReturnOfTheDemonstrationsMonth) {
    testing_support::TempFolder folder;
    const demo::Options o{.rooms = 20, .days = 30, .seed = 3};
    demo::makeDemo(folder.path(), o);
    // Month and year as the return takes them: 20251231 would give 12/2025.
    const std::string mese = o.lastDay.substr(4, 2) + "/" + o.lastDay.substr(0, 4);

    statmonthly::ProgrammaMensile p;
    p.cartella = folder.path();
    p.hotel = stats::leggiRaverPss(folder.path());
    ASSERT_TRUE(p.hotel.valido()) << p.hotel.errore;
    const auto province = statmonthly::CalcolaClienti(folder.path(), 1, mese, statmonthly::Raggruppamento::Provincia);
    EXPECT_FALSE(province.nazioni.empty());
    EXPECT_FALSE(province.aree.empty());
    EXPECT_GT(province.arrivi, 0);
    EXPECT_GT(province.partenze, 0);

    testing_ui::ScriptedDialogs dialogs;
    // The answer has to be waiting before the print starts, since nobody is there to type it.
    dialogs.type("1");
    bool menu = false;
    const auto e = statmonthly::StampaRaver(p, {mese, "Regione"}, [&] { menu = true; });
    EXPECT_TRUE(menu);
    EXPECT_EQ(e.conteggio.presenze, province.presenze) << "every demonstration province has its region";
    // Provinces of one region fall together, so there can be fewer areas but not more.
    EXPECT_LE(e.conteggio.aree.size(), province.aree.size());
    for (const auto& r : e.conteggio.aree) EXPECT_EQ(r.chiave.rfind("Non Codificata", 0), std::string::npos) << r.chiave;
}

} // namespace

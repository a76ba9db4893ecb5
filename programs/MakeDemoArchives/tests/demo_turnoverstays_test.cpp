// The turnover and presences on the demonstration hotel: holders with guest nights, items for
// the template program, and the detail per holder.
#include "programs/MakeDemoArchives/tests/small_hotel.h"

#include "programs/TurnoverStays/fatturato.h"

#include "platform/text/dates.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// One selection, s, feeds the calculation, the summary and the detail, so the three are checked
// over the same holders and days.
TEST(DemoTurnoverStays, HoldersWithNightsItemsAndTheDetail) {
    testing_support::TempFolder folder;
    const demo::Options o = demo_tests::smallHotel(folder.path());
    const long last = demo::dayNumber(o.lastDay);
    turnoverstays::Selezione s;
    // The bounds run from a space to byte 255, so names starting with ordinary letters fall
    // between them.
    s.dallaDitta = " ";
    s.allaDitta = "\xFF";
    // With 90 days the period starts at last - 89, which makes 90 days counting both ends.
    s.dal = text::yyyymmddToDdmmyyyy(demo::dayText(last - o.days + 1));
    s.al = text::yyyymmddToDdmmyyyy(demo::dayText(last));
    const turnoverstays::Calcolo c = turnoverstays::CalcolaFatturato(folder.path(), s);
    EXPECT_GT(c.selezionati, 0);
    // At least three holders with code 0 must have guest nights.
    EXPECT_GT(std::count_if(c.ditte.begin(), c.ditte.end(),
                            [](const turnoverstays::RigaDitta& r) { return r.Codice == 0 && r.Presenze > 0; }),
              2);
    EXPECT_GT(c.voci.size(), 2u);
    EXPECT_GT(turnoverstays::RigheRiepilogo(c.ditte, s).size(), 10u);
    const std::vector<std::string> d = turnoverstays::RigheDettaglio(folder.path(), s);
    // Rows starting with a bar and five blanks count as detail, except those holding "TOTALE ", so
    // totals can't make up for missing detail.
    EXPECT_GT(std::count_if(d.begin(), d.end(), [](const std::string& l) { return l.rfind("|     ", 0) == 0 && l.find("TOTALE ") == std::string::npos;
    }), 2);
}

} // namespace

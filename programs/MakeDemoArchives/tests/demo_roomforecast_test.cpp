// The room-sales forecast on the demonstration: rooms sold and their costs on every day of
// the stays, and the rooms booked per arrangement column.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "programs/RoomForecast/previsione.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// Runs two forecasts over the same thirty days, by room type and by arrangement, and reads their
// printed lines at fixed columns. The number of lines is asserted first in both, because the
// positions used afterwards hold only for that layout.
TEST(DemoRoomForecast, EveryDayOfThePeriodSellsRoomsThatCost) {
    testing_support::TempFolder folder;
    demo::Options o;
    o.rooms = 30;
    o.days = 60;
    o.seed = 11;
    demo::makeDemo(folder.path(), o);
    const long last = demo::dayNumber(o.lastDay);
    roomforecast::OpzioniPrevisione opzioni;
    opzioni.confermate = opzioni.opzionate = opzioni.alloggiati = true;
    const roomforecast::Previsione p = roomforecast::PrevisionePerTipologia(
        folder.path(), text::yyyymmddToDdmmyyyy(demo::dayText(last - 20)),
        text::yyyymmddToDdmmyyyy(demo::dayText(last + 9)), opzioni);
    // Ten lines frame the print and each day takes three, so thirty days give 100.
    ASSERT_EQ(p.righe.size(), 10u + 3u * 30u);
    // Steps through the first line of each day, from 5 to 92, and leaves the last five lines of
    // the frame alone.
    for (size_t i = 5; i + 5 < p.righe.size(); i += 3) {
        // The day's first line must have something in this column, and its second line an amount
        // other than zero.
        EXPECT_NE(text::Trim(p.righe[i].substr(132, 7)), "") << p.righe[i];
        EXPECT_NE(text::Trim(p.righe[i + 1].substr(132, 7)), "0,00") << p.righe[i + 1];
    }
    EXPECT_FALSE(p.traccia.empty());
    // The reservations fill the arrangement columns too.
    const std::vector<std::string> r = roomforecast::PrevisionePerArrangiamento(
        folder.path(), text::yyyymmddToDdmmyyyy(demo::dayText(last - 20)),
        text::yyyymmddToDdmmyyyy(demo::dayText(last + 9)), opzioni);
    // Eight fixed lines and one a day, 38 in all, which makes the line checked below index 36.
    ASSERT_EQ(r.size(), 8u + 30u);
    EXPECT_EQ(r[3].substr(12, 6), "PERNOT");
    EXPECT_NE(text::Trim(r[r.size() - 2].substr(75, 6)), "") << r[r.size() - 2];
    db::Database d = db::Database::open(roomforecast::kColonneGA, folder.path(), true);
    EXPECT_GT(d.openRecordset("ColonneGA").recordCount(), 3);
}

} // namespace

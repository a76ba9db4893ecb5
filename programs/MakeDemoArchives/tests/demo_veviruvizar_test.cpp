// The occupancy chart on the demonstration, once the statistics run has booked its days:
// the presences, the rooms per type and the beds are there to chart, in both views.
#include "programs/MakeDemoArchives/tests/small_hotel.h"

#include "programs/Veviruvizar/occ_desk_top.h"

#include "platform/text/dates.h"
#include "testing/temp_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(DemoVeviruvizar, TheDeskChartsTheDemoYearInBothViews) {
    testing_support::TempFolder folder;
    testing_support::ScopedEnv workstation{"PCLocal", "1"};
    testing_support::ScopedEnv settings("SUITE_SETTINGS_DIR", folder.path().c_str());
    const demo::Options o = demo_tests::bookedDemo(folder.path());
    const long last = demo::dayNumber(o.lastDay);
    const text::Date inizio = *text::parseYyyymmdd(demo::dayText(last - 31));

    const occupancy::SerieOccupazione s = occupancy::CaricaVeviruvizar(folder.path(), 1, "Generale", inizio, 30, false);
    EXPECT_GT(s.capacita, 0);
    EXPECT_GT(*std::max_element(s.presenze.begin(), s.presenze.end()), text::Currency());
    ASSERT_FALSE(s.camere.empty());
    for (size_t t = 0; t < s.camere.size(); ++t)
        EXPECT_GT(*std::max_element(s.camere[t].begin(), s.camere[t].end()), text::Currency()) << s.tipiCamera[t];

    framework::ProgramState state;
    framework::StartupOptions access;
    access.prompt = [](framework::ProgramState& st) { st.AccessoDirezione = "S"; };
    int menus = 0;
    veviruvizar::OccDeskTop desk(state, [&] { ++menus; }, folder.path(), access);
    testing_ui::showActive(desk);
    testing_ui::settle();
    ASSERT_TRUE(desk.isVisible());
    for (bool camere : {false, true}) {
        desk.Chk->setChecked(camere);
        desk.Text1(0).setValue(text::toDdmmyyyy(inizio));
        desk.Text1(1).setValue("30");
        desk.buttonClicked(3);
        ASSERT_TRUE(desk.serie());
        EXPECT_EQ(desk.Grafico->seriesCount(), camere ? static_cast<int>(s.camere.size()) : 1);
        // The chart drops its old axes by deferred deletion, which a test loop never reaches.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        testing_ui::saveScreenshot(desk, camere ? "Veviruvizar_demo_camere" : "Veviruvizar_demo_presenze");
    }
    desk.buttonClicked(0);
    EXPECT_EQ(menus, 1);
}

} // namespace

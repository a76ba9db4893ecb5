// The presence forecast on the demonstration: the guests in house, the reservations and the
// departed guests fill the window around its last day, in both chart views, and print.
#include "programs/MakeDemoArchives/tests/small_hotel.h"

#include "programs/StayOutlook/prs_desk_top.h"

#include "platform/text/dates.h"
#include "testing/temp_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(DemoStayOutlook, TheDeskForecastsTheDemoInBothViews) {
    testing_support::TempFolder folder;
    testing_support::ScopedEnv workstation{"PCLocal", "1"};
    testing_support::ScopedEnv settings("SUITE_SETTINGS_DIR", folder.path().c_str());
    demo::Options o;
    o.rooms = 30;
    o.days = 60;
    o.seed = 11;
    demo::makeDemo(folder.path(), o);
    const long last = demo::dayNumber(o.lastDay);
    const text::Date inizio = *text::parseYyyymmdd(demo::dayText(last - 20));

    stayoutlook::Filtri f;
    f.tipi = stayoutlook::tipiPrenotazione(true, true);
    const stayoutlook::Previsione p = stayoutlook::CaricaPresenze(folder.path(), 1, {inizio, 40}, f);
    EXPECT_GT(p.capacita, 0);
    bool presenze = false, piani = false, paganti = false, produzione = false;
    for (size_t k = 0; k < p.giorni.size(); ++k) {
        presenze = presenze || p.giorni[k].presenze[0] > text::Currency();
        piani = piani || p.giorni[k].presenze[1] + p.giorni[k].presenze[2] + p.giorni[k].presenze[3] > text::Currency();
        produzione = produzione || p.giorni[k].produzione > text::Currency();
        paganti = paganti || p.paganti[k][0] > 0;
    }
    EXPECT_TRUE(presenze && piani && produzione && paganti);
    // Up to today (the window's 21st day) each guest counts once, on his card.
    for (size_t k = 0; k <= 20 && k < p.giorni.size(); ++k)
        EXPECT_LE(p.giorni[k].presenze[0], text::Currency::fromUnits(p.capacita)) << k;

    testing_ui::ScriptedDialogs dialogs;
    framework::ProgramState state;
    int menus = 0;
    stayoutlook::PrsDeskTop desk(state, [&] { ++menus; }, folder.path());
    testing_ui::showActive(desk);
    testing_ui::settle();
    ASSERT_TRUE(desk.isVisible());
    desk.Text1(0).setValue(text::toDdmmyyyy(inizio));
    desk.Text1(1).setValue("40");
    desk.Chk(1).setChecked(true);
    dialogs.answer(ui::Answer::Yes);
    desk.buttonClicked(3);
    ASSERT_TRUE(desk.previsione());
    for (int i = 0; i < 2; ++i) desk.buttonClicked(8);  // the cursor to day 11
    for (bool dettaglio : {false, true}) {
        if (dettaglio) desk.buttonClicked(1);
        EXPECT_EQ(desk.Grafico->seriesCount(), dettaglio ? 4 : 1);
        // The chart drops its old axes by deferred deletion, which a test loop never reaches.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        testing_ui::saveScreenshot(desk, dettaglio ? "StayOutlook_demo_arrangiamento" : "StayOutlook_demo_generale");
    }
    desk.buttonClicked(0);
    EXPECT_EQ(menus, 1);
    EXPECT_GT(folder.read(stayoutlook::kPreProXLS).size(), 1000u);
}

} // namespace

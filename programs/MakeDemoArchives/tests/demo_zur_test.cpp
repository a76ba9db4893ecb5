// The demonstration gives the tourism board's tables of May 2008, and the window makes this
// month's from the hotel's own guests.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "programs/ZUR/tabapt.h"
#include "programs/ZUR/tabelle.h"

#include "platform/text/dates.h"
#include "platform/text/format.h"
#include "platform/ui/text.h"
#include "testing/temp_folder.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/shell_recorder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The rows of May 2008 are the same whatever the options say, so the two files can be compared
// whole, down to tabs and line ends.
TEST(DemoZur, MayTwoThousandEightGivesBothTables) {
    testing_support::TempFolder folder;
    demo::Options o;
    o.rooms = 10;
    o.days = 30;
    o.seed = 3;
    demo::makeDemo(folder.path(), o);
    zur::Crea(folder.path(), "05", "2008");
    // Rows go by date and then by code, with arrivals before departures: DE arrives on 05/05 with
    // 1 and leaves on 09/05 with 1.
    EXPECT_EQ(folder.read(zur::kMovimentTxt),
              "03/05/2008\tIMI\t0\t2\t0\r\n"
              "05/05/2008\tDE\t1\t0\t0\r\n"
              "05/05/2008\tICO\t2\t0\t0\r\n"
              "07/05/2008\tICO\t0\t2\t0\r\n"
              "09/05/2008\tDE\t0\t1\t0\r\n"
              "10/05/2008\tFR\t1\t1\t1\r\n"
              "12/05/2008\tAT\t1\t0\t0\r\n"
              "12/05/2008\tIBZ\t1\t0\t0\r\n"
              "15/05/2008\tAT\t0\t1\t0\r\n"
              "15/05/2008\tIBZ\t0\t1\t0\r\n");
    // The second table gives the guests present on 30/04, the day before the month begins.
    EXPECT_EQ(folder.read(zur::kSituazioTxt), "30/04/2008\tDE\t3\r\n30/04/2008\tIMI\t4\r\n30/04/2008\tIRM\t2\r\n");
}

// Drives the window as a user would: pick month and year, press the first button, decline the
// print.
TEST(DemoZur, TheWindowMakesThisMonthsTables) {
    testing_support::TempFolder folder;
    testing_support::ScopedEnv workstation{"PCLocal", "1"};
    const text::Date oggi = text::Date::now();
    demo::Options o;
    o.rooms = 10;
    o.days = 40;
    o.seed = 3;
    // The demonstration ends today, so its guests' movements fall in the month the window is asked
    // for.
    o.lastDay = text::toYyyymmdd(oggi);
    demo::makeDemo(folder.path(), o);

    testing_ui::ScriptedDialogs dialogs;
    testing_ui::ShellRecorder shell;
    // The answer is prepared before the click, because the print question comes up while the click
    // is still being handled.
    dialogs.answer(ui::Answer::No);
    framework::ProgramState state;
    zur::TabAPT w(state, folder.path());
    const std::string mese = text::Format(oggi.month(), "00"), anno = std::to_string(oggi.year());
    ui::setText(w.Combo1(0), mese);
    ui::setText(w.Combo1(1), anno);
    // Reading the year back shows that the list really took it.
    ASSERT_EQ(ui::text(w.Combo1(1)), anno) << "this year is not in the list";
    w.Tasto(0).click();
    ASSERT_FALSE(dialogs.texts().empty());
    EXPECT_EQ(dialogs.texts()[0], "Stampo il risultato 'Arrivi/Partenze'?");
    // Each line a day of this month.
    const std::string movimenti = folder.read(zur::kMovimentTxt);
    ASSERT_FALSE(movimenti.empty());
    // Each step jumps past the next line end, and the file's last line end brings the position to
    // its size and stops the loop. From "15/05/2008", skipping the two day digits leaves
    // "/05/2008" to compare.
    for (size_t a = 0; a < movimenti.size(); a = movimenti.find("\r\n", a) + 2)
        EXPECT_EQ(movimenti.substr(a + 2, 8), "/" + mese + "/" + anno) << movimenti.substr(a, 30);
}

} // namespace

// The window: its place, buttons and boxes, the question before the code check, the boxes
// repainted as the run moves on, and the program closing after the run, however it ended.
#include "programs/BlockRebuild/brb_desktop.h"
#include "programs/BlockRebuild/tests/fixture.h"

#include "platform/files/files.h"
#include "platform/ui/text.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace blockrebuild;
using namespace blockrebuild_test;
using Righe = std::vector<std::string>;

namespace {

// One agency, code 7, holds allotment 10: two doubles for the nights of 1 and 2 March. Its
// reservation 20 takes one double on 1 March but carries allotment number 0, so the number read
// back after a run tells whether the code check ran: 10 if it did, 0 if not.
class Desk : public Archivi {
protected:
    void SetUp() override {
        // The base creates the empty archives that the two calls below add rows to, so it has to
        // run first.
        Archivi::SetUp();
        testate({{1, 10, "R", "Allotment", " ", " ", 0, 7}, {1, 20, "D", "ROSSI MARIO", "VIAGGI SRL", "A", 0, 7}});
        righe({{1, 10, "R", "20250301", "20250303", "DBL", 2, " ", 0},
               {1, 20, "D", "20250301", "20250302", "DBL", 1, " ", 0}});
    }
    static QRect twips(int l, int t, int w, int h) {
        return {ui::Form::twips(l), ui::Form::twips(t), ui::Form::twips(w), ui::Form::twips(h)};
    }
};

} // namespace

TEST_F(Desk, ShowsItsButtonsAndDisabledBoxesWhereTheyBelongAndEsciClosesAtOnce) {
    testing_ui::ScriptedDialogs dialogs;
    BRbDeskTop form(folder.path(), [] { return 2025; });
    testing_ui::showActive(form);
    EXPECT_EQ(form.caption(), "Ricostruisci Situazione Davurivadu");
    EXPECT_EQ(form.size(), QSize(ui::Form::twips(3732), ui::Form::twips(1980)));
    EXPECT_EQ(ui::text(form.Tasto(0)) + "|" + ui::text(form.Tasto(1)), "&Conferma|&Esci");
    EXPECT_EQ(form.Tasto(0).geometry(), twips(120, 120, 1692, 612));
    EXPECT_EQ(form.Tasto(1).geometry(), twips(1920, 120, 1692, 612));
    EXPECT_EQ(form.Tasto(0).font().family(), "Book Antiqua");
    EXPECT_FALSE(form.Tasto(0).font().bold());
    EXPECT_TRUE(form.Tasto(1).font().bold());
    const QRect caselle[] = {twips(120, 840, 3492, 288), twips(120, 1200, 3492, 288), twips(120, 1560, 1692, 288),
                             twips(1920, 1560, 1692, 288)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(form.Text1(i).isEnabled()) << i;
        EXPECT_EQ(form.Text1(i).font().family(), "Arial") << i;
        EXPECT_EQ(form.Text1(i).geometry(), caselle[i]) << i;
    }
    testing_ui::saveScreenshot(form, "BRbDeskTop");
    // Only 0 and 1 are buttons. This is tried while the form is still open, since after Esci a
    // hidden form would prove nothing.
    form.clickTasto(2);  // no such button: nothing happens
    EXPECT_TRUE(form.isVisible());
    form.Tasto(1).click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(dialogs.asked().empty());
    // A run would have left two night rows here, one for each night of the allotment.
    EXPECT_TRUE(riserva().empty());
}

TEST_F(Desk, ConfermaAsksAboutTheCodeCheckRunsShowingItsProgressAndCloses) {
    testing_ui::ScriptedDialogs dialogs;
    // The answers are used in the order of the dialogs: Yes to the code check, then Ok to the
    // closing message.
    dialogs.answer(ui::Answer::Yes).answer(ui::Answer::Ok);
    // The year is passed in as a fixed clock, so the March 2025 lines stay within the code check
    // whatever today's date is.
    BRbDeskTop form(folder.path(), [] { return 2025; });
    testing_ui::showActive(form);
    std::vector<std::string> visti;
    // Set once the form is already showing, so the list starts with the repaints that follow. Each
    // entry holds all four boxes as they stand at that moment.
    form.setOnRepaint([&] {
        visti.push_back(form.Text1(0).value() + "|" + form.Text1(1).value() + "|" + form.Text1(2).value() + "|" +
                        form.Text1(3).value());
        if (visti.size() == 4) testing_ui::saveScreenshot(form, "BRbDeskTop_run");
    });
    form.Tasto(0).click();
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[0].text, "Verifica Codici Davurivadu?\r\n(l'operazione potrebbe richiedere alcuni minuti)");
    EXPECT_EQ(dialogs.asked()[0].title, "Davurivadu");
    EXPECT_EQ(dialogs.asked()[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Question);
    // Buttons are counted from one, so 2 is No: the long check has to be chosen.
    EXPECT_EQ(dialogs.asked()[0].defaultButton, 2);
    EXPECT_EQ(dialogs.asked()[1].text, "Ricostruzione terminata!");
    EXPECT_EQ(dialogs.asked()[1].title, "Davurivadu");
    EXPECT_EQ(dialogs.asked()[1].buttons, ui::Buttons::Ok);
    EXPECT_FALSE(form.isVisible());
    // Each box is repainted as it is written: the code check's line first.
    ASSERT_GE(visti.size(), 4u);
    // One repaint per box makes the fourth entry the first with all four filled, and it shows
    // reservation 20, not the allotment.
    EXPECT_EQ(visti[3], "ROSSI MARIO|VIAGGI SRL|20250301|20250302");
    // Only the "D" line is given a number; the allotment's own line keeps 0.
    EXPECT_EQ(codici(), (Righe{"1 10 0", "1 20 10"}));
    // The reservation leaves on 2 March, so it uses one of the two rooms on the 1st and none on
    // the 2nd.
    EXPECT_EQ(riserva(), (Righe{"1 A 7 10 20250301 DBL 2 1 1 N  ", "1 A 7 10 20250302 DBL 2 0 2 N  "}));
}

TEST_F(Desk, NoSkipsTheCodeCheckOnly) {
    testing_ui::ScriptedDialogs dialogs;
    dialogs.answer(ui::Answer::No).answer(ui::Answer::Ok);
    BRbDeskTop form(folder.path(), [] { return 2025; });
    testing_ui::showActive(form);
    form.Tasto(0).click();
    EXPECT_EQ(codici(), (Righe{"1 10 0", "1 20 0"}));
    // The count shows that the night rows were still rebuilt; it says nothing of the rooms charged
    // to them.
    EXPECT_EQ(riserva().size(), 2u);
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].text, "Ricostruzione terminata!");
}

TEST_F(Desk, AFailedRunSaysWhichArchiveAndCloses) {
    testing_ui::ScriptedDialogs dialogs;
    dialogs.answer(ui::Answer::No).answer(ui::Answer::Ok);
    // No guest in these archives needs a room looked up, yet the run must still fail when this
    // archive is absent.
    std::filesystem::remove(files::resolve(folder.path(), F::NumeriCamere));
    BRbDeskTop form(folder.path(), [] { return 2025; });
    testing_ui::showActive(form);
    form.Tasto(0).click();
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].icon, ui::Icon::Critical);
    EXPECT_NE(dialogs.asked()[1].text.find(F::NumeriCamere), std::string::npos) << dialogs.asked()[1].text;
    EXPECT_FALSE(form.isVisible());
    // Phase 1 alone would give two rows, so an empty table shows that nothing of the failed run
    // was kept.
    EXPECT_TRUE(riserva().empty());
}

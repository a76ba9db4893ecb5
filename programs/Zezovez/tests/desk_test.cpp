/*
 * Drives the desk through its controls and checks what the user would see and what lands on disk.
 * Each test gets a prepared archives folder, scripted dialogs in place of real ones and a counter
 * for the menu callback. One test walks from the opening state through a refused run to a good
 * one, so its steps build on each other; the other follows the focus as Enter is pressed in the
 * date and company boxes.
 */
#include "programs/Zezovez/desk.h"
#include "programs/Zezovez/tests/fixture.h"

#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace zezovez_test;

class Desk : public testing_support::InArchivesFolder {
protected:
    void SetUp() override { albergo(archives, folder.path()); }
    // Members are built in order of declaration, so the variable is set before state is
    // constructed; keep it above state.
    testing_support::ScopedEnv pc{"PCLocal", "1"};
    testing_ui::ScriptedDialogs dialogs;
    framework::ProgramState state;
    int menus = 0;
};

TEST_F(Desk, TheDeskOpensWithItsControlsAndPrintsAValidRange) {
    addebiti(folder.path(), {{100, "101", "20260301", 1, 2, 10000}, {200, "102", "20260302", 2, 1, 5000}});
    // The fixed clock keeps the printing date of the report independent of the day the test runs.
    zezovez::AverDT desk(state, [this] { ++menus; }, folder.path(), [] { return *text::Date::fromParts(2026, 12, 27); });
    testing_ui::showActive(desk);
    testing_ui::settle();
    EXPECT_EQ(desk.objectName(), "AverDT");
    EXPECT_EQ(desk.caption(), "Riepilogo Veviruvizar/Produzione per Ditta/Agenzia");
    EXPECT_EQ(ui::cp(desk.SSFrame1().title()), "Selezione dati ");
    const char* etichette[] = {"Camera e Colazione ......:", "Mezza Pensione ..............:",
                               "Pensione Completa .......:", "Dalla Data ...:", "Alla Data ........:",
                               "Dalla Ditta ...:", "Alla Ditta ......:", "0 %"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(ui::cp(desk.Label1(i).text()), etichette[i]) << i;
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ui::cp(desk.Chk(i).text()), i % 2 ? " A Persona" : "A Camera") << i;
        EXPECT_FALSE(desk.Chk(i).isChecked());
    }
    EXPECT_EQ(ui::cp(desk.Opt(0).text()), "Da Ditta ");
    EXPECT_EQ(ui::cp(desk.Opt(1).text()), "Da Agenzia");
    EXPECT_TRUE(desk.Opt.value(0));
    EXPECT_EQ(ui::cp(desk.T(0).text()), "&Stampa");
    EXPECT_EQ(ui::cp(desk.T(1).text()), "&Esci");
    EXPECT_EQ(desk.Gauge1->value(), 0);
    EXPECT_EQ(state.NumeroHotel, 1);
    EXPECT_EQ(state.GiorniMese[1], 31);

    desk.Text1(0).setValue("01/03/2026");
    desk.Text1(1).setValue("02/03/2026");
    testing_ui::saveScreenshot(desk, "Zezovez_AverDT");

    // A first date after the last is refused before anything is written.
    desk.Text1(1).setValue("28/02/2026");
    desk.stampa();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    // Both the report and the work database must be missing: a refusal after the filling had begun
    // would leave the second behind.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "fd1"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / zezovez::kZezovez));
    EXPECT_EQ(menus, 0);

    desk.Text1(1).setValue("02/03/2026");
    desk.stampa();
    // asked() keeps the earlier refusal, so a count still at 1 means that the good run asked
    // nothing.
    EXPECT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(desk.Gauge1->value(), 100);
    EXPECT_EQ(ui::cp(desk.Label1(7).text()), "100 %");
    EXPECT_TRUE(desk.Text1(0).hasFocus());
    const std::string fd = folder.read("fd1");
    EXPECT_NE(fd.find("\r\nALFA SRL\r\n"), std::string::npos);
    EXPECT_NE(fd.find("\r\nINDIVIDUALE\r\n"), std::string::npos);

    desk.buttonClicked(1);
    EXPECT_FALSE(desk.isVisible());
}

TEST_F(Desk, EnterMovesThroughTheDatesAndTheCompanies) {
    zezovez::AverDT desk(state, [this] { ++menus; }, folder.path());
    testing_ui::showActive(desk);
    auto enter = [&](int box, const std::string& typed) { testing_ui::enter(desk, desk.Text1(box), typed); };
    // A date that is none stays as typed and keeps the focus.
    enter(0, "310226");
    // The six digits are still spread into a full date, with 26 read as 2026, though February has
    // no 31st day.
    EXPECT_EQ(desk.Text1(0).value(), "31/02/2026");
    EXPECT_TRUE(desk.Text1(0).hasFocus());
    enter(0, "010305");
    EXPECT_EQ(desk.Text1(0).value(), "01/03/2005");
    EXPECT_TRUE(desk.Text1(1).hasFocus());
    // Before the first: back to it; in order: on to the companies.
    enter(1, "28021995");
    EXPECT_EQ(desk.Text1(1).value(), "28/02/1995");
    EXPECT_TRUE(desk.Text1(0).hasFocus());
    enter(1, "020395");
    // As plain text 02/03/1995 would follow 01/03/2005, so this step shows that the dates are
    // compared by calendar. Year 95 is read as 1995 where 05 gave 2005.
    EXPECT_EQ(desk.Text1(1).value(), "02/03/1995");
    EXPECT_TRUE(desk.Text1(0).hasFocus());
    enter(1, "31122005");
    EXPECT_TRUE(desk.Text1(2).hasFocus());
    enter(2, "beta");
    EXPECT_TRUE(desk.Text1(3).hasFocus());
    // Normalised to capitals; "ALFA" sorts before "BETA": back to the first company.
    enter(3, "ALFA");
    EXPECT_TRUE(desk.Text1(2).hasFocus());
    enter(3, "gamma");
    EXPECT_TRUE(desk.T(0).hasFocus());
    // The choices carry the normalised names, not the typed beta and gamma.
    EXPECT_EQ(desk.opzioni().dallaDitta, "BETA");
    EXPECT_EQ(desk.opzioni().allaDitta, "GAMMA");
    EXPECT_EQ(menus, 0);
}

} // namespace

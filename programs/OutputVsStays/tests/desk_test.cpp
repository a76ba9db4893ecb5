/*
 * Drives the desk as a clerk would, with scripted answers in place of real dialogs. The base
 * fixture supplies the program state, the temporary folder and the answer to the access check; the
 * print menu is replaced by a counter. A run is judged by the dialogs asked, the report file and
 * that counter.
 */
#include "programs/OutputVsStays/desk.h"

#include "archives/definitions.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/management_desk.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace A = archives;

class Desk : public testing_ui::ManagementDesk {
protected:
    void SetUp() override {
        ManagementDesk::SetUp();
        // The report reads these three archives and fails if one is missing, so they must exist
        // before "&Stampa".
        for (const char* f : {A::file::Dettaglio, A::file::Arrangiamenti, A::file::VociFattura}) archives.create(f);
    }
};

TEST_F(Desk, TheDeskPrintsAValidPeriodAndRefusesOneThatIsNot) {
    outputvsstays::OSDeskTop desk(state, [this] { ++menus; }, folder.path(), answer("S"));
    testing_ui::showActive(desk);
    testing_ui::settle();
    ASSERT_TRUE(desk.isVisible());
    EXPECT_EQ(desk.objectName(), "OSDeskTop");
    EXPECT_EQ(desk.caption(), "Confronto Produzione/Presenze");
    EXPECT_EQ(ui::cp(desk.SSFrame1().title()), "Selezione Periodo ");
    EXPECT_EQ(ui::cp(desk.Label1(0).text()), "Dalla data .....:");
    EXPECT_EQ(ui::cp(desk.Label1(1).text()), "Alla data ........:");
    EXPECT_EQ(ui::cp(desk.T(0).text()), "&Stampa");
    EXPECT_EQ(ui::cp(desk.T(1).text()), "&Esci");
    EXPECT_TRUE(desk.T(1).font().bold());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(desk.Text1(i).value(), "");
        EXPECT_EQ(desk.Text1(i).maxLength(), 10);
    }
    EXPECT_EQ(state.NumeroHotel, 1);
    desk.Text1(0).setValue("01/03/2025");
    desk.Text1(1).setValue("31/03/2025");
    testing_ui::saveScreenshot(desk, "OutputVsStays_OSDeskTop");

    // 31 February does not exist. The refused run comes first, while no report file is there, so
    // the absence of "fd1" proves that nothing was printed.
    desk.Text1(1).setValue("31/02/2025");
    desk.stampa();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Alla data non valida: scrivere la data come gg/mm/aaaa.");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "fd1"));
    EXPECT_EQ(menus, 0);

    desk.Text1(1).setValue("31/03/2025");
    desk.stampa();
    // The count is still that of the refusal: a valid period raises no further dialog and opens
    // the menu once.
    EXPECT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(menus, 1);
    // No detail rows were added, yet the heading with its period is written.
    EXPECT_NE(folder.read("fd1").find("     dal 01/03/2025 al 31/03/2025\r\n"), std::string::npos);

    desk.buttonClicked(1);
    EXPECT_FALSE(desk.isVisible());
}

TEST_F(Desk, EnterMovesThroughThePairToStampa) {
    outputvsstays::OSDeskTop desk(state, [this] { ++menus; }, folder.path(), answer("S"));
    testing_ui::showActive(desk);
    auto enter = [&](int box, const std::string& typed) { testing_ui::enter(desk, desk.Text1(box), typed); };
    // Six digits are completed to a full date with its century and slashes, and Enter moves on to
    // the second box.
    enter(0, "010325");
    EXPECT_EQ(desk.Text1(0).value(), "01/03/2025");
    EXPECT_TRUE(desk.Text1(1).hasFocus());
    enter(1, "31032025");
    EXPECT_TRUE(desk.T(0).hasFocus());
    // Enter in the last box only brings the focus to "&Stampa"; it does not press it.
    EXPECT_EQ(menus, 0);
}

TEST_F(Desk, ARefusedPasswordEndsTheProgram) {
    // Answering "N" to the access check closes the desk once the pending events have run.
    outputvsstays::OSDeskTop desk(state, [this] { ++menus; }, folder.path(), answer("N"));
    testing_ui::showActive(desk);
    testing_ui::settle();
    EXPECT_FALSE(desk.isVisible());
    EXPECT_EQ(menus, 0);
}

} // namespace

/*
 * Runs the takings desk once from loading to printing, over archives without rows, and checks its
 * texts, the refusal of an incomplete period and the size of the report.
 */
#include "programs/TakingsRegister/desk.h"

#include "archives/definitions.h"
#include "platform/files/line_file.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

namespace A = archives;

TEST(TakingsRegisterDesk, LoadsWithoutPasswordAndPrintsTheRegister) {
    testing_support::TempFolder folder;
    testing_support::ArchivesFolder archives(folder.path());
    for (const char* f : {A::file::Dettaglio, A::file::Fatture, A::file::CodiciVari}) archives.create(f);
    testing_support::ScopedEnv workstation{"PCLocal", "1"};
    testing_ui::ScriptedDialogs dialogs;
    framework::ProgramState state;
    int menus = 0;
    takingsregister::TakingsRegister desk(state, [&] { ++menus; }, folder.path());
    testing_ui::showActive(desk);
    QApplication::processEvents();
    EXPECT_TRUE(desk.isVisible());
    EXPECT_EQ(desk.caption(), "Stampa Corrispettivi");
    EXPECT_EQ(desk.objectName(), "TakingsRegister");
    EXPECT_EQ(ui::cp(desk.Label1(0).text()), "Dalla data ........:");
    EXPECT_EQ(ui::cp(desk.Label1(1).text()), "Alla data ...........:");
    EXPECT_EQ(ui::cp(desk.T(0).text()), "&Stampa");
    EXPECT_EQ(state.NumeroHotel, 1);
    testing_ui::saveScreenshot(desk, "TakingsRegister_desk");

    desk.Text1(0).setValue("01/03/2024");
    // The last day is still empty, so the desk asks its one question and the menu count stays at
    // 0.
    desk.stampa();
    EXPECT_EQ(menus, 0);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].title, "Stampa Corrispettivi");

    desk.Text1(1).setValue("03/03/2024");
    desk.stampa();
    EXPECT_EQ(menus, 1);
    // Three lines before the days, a separator and a row for each of the three days, and three
    // lines after make 12. Days without any values are thus listed too.
    EXPECT_EQ(files::readLines(folder.path() / "fd1").size(), 3u + 3 * 2 + 3);
}

} // namespace

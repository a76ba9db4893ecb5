/*
 * Drives the desk as a user would: loads it on empty archives, checks its captions and layout,
 * then asks for the print first with one date and then with both. Scripted dialogs record the
 * messages, and the menu counter shows whether a report was produced.
 */
#include "programs/AdvanceRegister/desk.h"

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

TEST(ARDeskTop, LoadsEmptyAndPrintsOnlyWithTwoDates) {
    testing_support::TempFolder folder;
    testing_support::ArchivesFolder archives(folder.path());
    for (const char* f : {A::file::RegistroAcconti, A::file::Fatture}) archives.create(f);
    testing_support::ScopedEnv workstation{"PCLocal", "1"};
    testing_ui::ScriptedDialogs dialogs;
    framework::ProgramState state;
    int menus = 0;
    advanceregister::ARDeskTop desk(state, [&] { ++menus; }, folder.path());
    // The desk has to be shown and its events processed before positions and focus can be checked.
    testing_ui::showActive(desk);
    QApplication::processEvents();
    EXPECT_EQ(desk.caption(), "Registro Acconti");
    EXPECT_EQ(desk.objectName(), "ARDeskTop");
    EXPECT_EQ(ui::cp(desk.Label1(0).text()), "Dalla data ...........:");
    EXPECT_EQ(ui::cp(desk.Label1(1).text()), "Alla data ..............:");
    EXPECT_EQ(desk.Text1(0).value(), "");
    EXPECT_EQ(desk.Text1(1).value(), "");
    // The buttons stand at the right of the frame.
    EXPECT_GT(desk.T(0).x(), desk.SSFrame1().x() + desk.SSFrame1().width() - 1);
    testing_ui::saveScreenshot(desk, "AdvanceRegister_ARDeskTop");

    // The desk does not print with an empty "Alla data", though the routine would print an empty register.
    desk.Text1(0).setValue("01/03/2024");
    desk.stampa();
    EXPECT_EQ(menus, 0);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Alla data non valida: scrivere la data come gg/mm/aaaa.");
    // Focus is demanded only when the window is active, as an inactive window cannot hold it.
    EXPECT_TRUE(desk.Text1(1).hasFocus() || !desk.isActiveWindow());

    desk.Text1(1).setValue("31/03/2024");
    desk.stampa();
    EXPECT_EQ(menus, 1);
    // Seven lines are a register without advances.
    EXPECT_EQ(files::readLines(folder.path() / "fd1").size(), 7u);
}

} // namespace

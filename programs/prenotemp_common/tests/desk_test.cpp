/*
 * Checks the two front desks from the outside: their captions, labels and button placement, what a
 * click on the print button passes on, and what the clerk sees when the print fails. Each test
 * builds a desk from deskLayout for one list and drives it through the text box and buttonClicked,
 * where index 0 prints. A test can hand deskLayout a callback for the print; without one, the
 * click runs against the archives of the test's folder.
 */
#include "programs/prenotemp_common/desk_layout.h"

#include "framework/tipora/handoff.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/shell_recorder.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace prenotemp {
namespace {

using Desks = testing_support::InArchivesFolder;

TEST_F(Desks, TheTwoDesksAsDesigned) {
    for (auto [l, form, caption, label] :
         {std::tuple{Lista::Presenti, "IHLDeskTop", "Elenco Presenze del Giorno", "Pres. del :"},
          std::tuple{Lista::Arrivi, "ALDeskTop", "Elenco Arrivi del Giorno", "Arrivi del :"}}) {
        framework::ProgramState state;
        framework::desk::Desk desk(deskLayout(l), state);
        EXPECT_EQ(desk.objectName(), form);
        EXPECT_EQ(desk.caption(), caption);
        EXPECT_EQ(desk.Label1().text().toStdString(), label);
        EXPECT_EQ(desk.T(0).text(), "&Stampa");
        EXPECT_EQ(desk.T(1).text(), "&Esci");
        EXPECT_TRUE(desk.T(1).font().bold());
        EXPECT_FALSE(desk.T(0).font().bold());
        auto png = testing_ui::saveScreenshot(desk, form);
        EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
        EXPECT_LT(desk.T(0).y(), desk.T(1).y()) << "one above the other";
        EXPECT_GT(desk.T(0).x(), desk.SSFrame1().x()) << "beside the frame";
    }
}

TEST_F(Desks, TheFocusSelectsTheDateAndPrintTakesItAsTyped) {
    std::vector<std::string> printed;
    framework::ProgramState state;
    // The callback takes the place of the print, so this test needs no archives and sees the exact
    // text the desk passes on.
    framework::desk::Desk desk(deskLayout(Lista::Arrivi, [&](const std::string& d) { printed.push_back(d); }), state);
    testing_ui::showActive(desk);
    // The focus goes to the button first: Qt sends no focus event to a widget that already has it,
    // so nothing would be selected.
    desk.T(0).setFocus();
    desk.Text1().setFocus();
    EXPECT_EQ(desk.Text1().selectedText(), desk.Text1().text());
    desk.Text1().setValue("150609");
    desk.buttonClicked(0);
    EXPECT_EQ(printed, std::vector<std::string>{"150609"});
}

TEST_F(Desks, AFailedPrintIsTheClerksMessageAndTheDeskStays) {
    testing_ui::ScriptedDialogs dialogs;
    testing_ui::ShellRecorder shell;
    framework::ProgramState state;
    framework::desk::Desk desk(deskLayout(Lista::Presenti), state);
    desk.Text1().setValue("15/06/2009");
    desk.buttonClicked(0);  // no archive in the folder
    // Stops here when no message was shown, since the next lines index the first one.
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].title, "Elenco Presenze del Giorno");
    EXPECT_TRUE(dialogs.asked()[0].text.starts_with(
        "Stampa non eseguita:\r\nImpossibile leggere l'archivio Camere_Prenotazione.mdb"))
        << dialogs.asked()[0].text;
    EXPECT_TRUE(shell.started().empty());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / framework::tipora::kParameterFile));
}

} // namespace
} // namespace prenotemp

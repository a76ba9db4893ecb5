/*
 * Drives the desk as a clerk would, with keys and clicks, and checks its texts, its date box and
 * the messages it shows. Dialogs are answered by ScriptedDialogs, which records them, so no test
 * waits for a person. The files go to a temporary folder standing for drive C, where the tests
 * look for them.
 */
#include "programs/GuestWireSheet/gw_sheet_dt.h"
#include "programs/GuestWireSheet/file_ps.h"

#include "programs/GuestWireSheet/tests/schede.h"
#include "framework/desk/date_box.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/files/windows_path.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace guestwiresheet;

namespace {

class Desk : public testing_support::InArchivesFolder {
protected:
    void SetUp() override { guestwiresheet_test::schede(archives); }
    std::unique_ptr<GWSheetDT> desk() {
        auto d = std::make_unique<GWSheetDT>(state, folder.path());
        testing_ui::showActive(*d);
        return d;
    }
    // The text is set in one go, and the Return key then makes the box check and expand it, which
    // needs the focus to be there first.
    void date(GWSheetDT& d, const std::string& typed) {
        d.Text1().setValue(typed);
        d.Text1().setFocus();
        testing_ui::press(d.Text1(), Qt::Key_Return);
    }
    framework::ProgramState state;
    testing_ui::ScriptedDialogs dialogs;
    testing_support::TempFolder drives;
    testing_support::ScopedEnv root{"SUITE_DRIVE_ROOT", drives.path().c_str()};
};

TEST_F(Desk, TheDeskAsTheClerkSeesIt) {
    auto d = desk();
    testing_ui::saveScreenshot(*d, "GuestWireSheet_GWSheetDT");
    EXPECT_EQ(d->objectName().toStdString(), "GWSheetDT");
    EXPECT_EQ(d->caption(), "Prepara File PS per Excel");
    EXPECT_EQ(ui::cp(d->Label1().text()), "Data di riferimento");
    EXPECT_EQ(ui::cp(d->T(0).text()), "&Conferma");
    EXPECT_EQ(ui::cp(d->T(1).text()), "&Esci");
    EXPECT_EQ(d->Text1().maxLength(), 10);
    EXPECT_EQ(d->Text1().value(), framework::desk::dateText(text::Date::now()));
}

TEST_F(Desk, EnterExpandsWithoutNormalisingAndRefusesToToday) {
    auto d = desk();
    // Six digits are read as day, month and two-digit year: 15, 03, 24 becomes 15/03/2024. An
    // accepted date moves the focus on to the confirm button.
    date(*d, "150324");
    EXPECT_EQ(d->Text1().value(), "15/03/2024");
    EXPECT_TRUE(d->T(0).hasFocus());
    // A date that is none becomes today's, and the focus stays.
    date(*d, "31/02/2024");
    EXPECT_EQ(d->Text1().value(), framework::desk::dateText(text::Date::now()));
    EXPECT_TRUE(d->Text1().hasFocus());
}

TEST_F(Desk, ConfermaWritesBothFilesAndSaysSo) {
    auto d = desk();
    // Return is not pressed in the box: the click must use the date as it stands.
    d->Text1().setValue("15/03/2024");
    d->T(0).click();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Il file è pronto per l'importazione in Excel!"});
    EXPECT_EQ(dialogs.asked()[0].title, "Fine lavoro");
    // The title line and the two guests of that day.
    EXPECT_EQ(files::readLines(files::driveFolder('c') / kFileCsv).size(), 3u);
    EXPECT_TRUE(d->isVisible());
}

TEST_F(Desk, ADriveRootThatRefusesTheFilesIsAClearMessage) {
    auto d = desk();
    // The .csv is the one blocked here, so the check at the end shows that the .txt, though free,
    // was not written alone.
    std::filesystem::create_directory(files::driveFolder('c') / kFileCsv);
    d->Text1().setValue("15/03/2024");
    d->T(0).click();
    // Exactly one dialog: the success message must not follow the error.
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].title, "Prepara File PS per Excel");
    // rfind with position 0 tests that the text starts this way; what follows is the exception's
    // own wording, which the test leaves open.
    EXPECT_EQ(dialogs.asked()[0].text.rfind("I file c:\\GWSheetFiles.txt e c:\\GWSheetFiles.csv non sono stati "
                                            "scritti:\r\n", 0),
              0u);
    EXPECT_FALSE(files::exists(files::driveFolder('c') / kFileTxt));
}

} // namespace

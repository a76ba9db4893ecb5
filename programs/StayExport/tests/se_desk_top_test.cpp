#include "programs/StayExport/se_desk_top.h"
#include "programs/StayExport/schedine.h"

#include "programs/StayExport/tests/schede.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/ui/menus.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace stayexport;

namespace {

class Desk : public testing_support::InArchivesFolder {
protected:
    void SetUp() override { stayexport_test::schede(archives); }
    std::unique_ptr<SEDeskTop> desk() {
        auto d = std::make_unique<SEDeskTop>(state, folder.path());
        testing_ui::showActive(*d);
        return d;
    }
    void date(SEDeskTop& d, int box, const std::string& typed) {
        d.Text1(box).setValue(typed);
        d.Text1(box).setFocus();
        testing_ui::press(d.Text1(box), Qt::Key_Return);
    }
    framework::ProgramState state;
    testing_ui::ScriptedDialogs dialogs;
};

TEST_F(Desk, TheDeskAsTheClerkSeesIt) {
    auto d = desk();
    testing_ui::saveScreenshot(*d, "StayExport_SEDeskTop");
    EXPECT_EQ(d->objectName().toStdString(), "SEDeskTop");
    EXPECT_EQ(d->caption(), "Esportazione Dati PS/Raver (StayExport)");
    EXPECT_EQ(ui::cp(d->SSFrame1().title()), "Selezione ");
    EXPECT_EQ(ui::cp(d->Label1(0).text()), "Dalla data ....:");
    EXPECT_EQ(ui::cp(d->Label1(1).text()), "Alla data .......:");
    EXPECT_EQ(ui::cp(d->Tasto(0).text()), "&Conferma");
    EXPECT_EQ(ui::cp(d->Tasto(1).text()), "&Esci");
    EXPECT_EQ(ui::caption(d->menu(1)), "&Directory di lavoro");
    EXPECT_EQ(d->Text1(0).maxLength(), 10);
    // Activate: the focus in the first date, both empty.
    EXPECT_TRUE(d->Text1(0).hasFocus());
    EXPECT_EQ(d->Text1(0).value(), "");
    EXPECT_EQ(d->Text1(1).value(), "");
}

TEST_F(Desk, TheDatePairChecksTheFirstDateAgain) {
    auto d = desk();
    date(*d, 0, "100324");
    EXPECT_EQ(d->Text1(0).value(), "10/03/2024");
    EXPECT_TRUE(d->Text1(1).hasFocus());
    date(*d, 1, "12032024");
    EXPECT_EQ(d->Text1(1).value(), "12/03/2024");
    EXPECT_TRUE(d->Tasto(0).hasFocus());
    // The first date spoilt after its Enter: emptied and focused from the second.
    d->Text1(0).setValue("31/02/2024");
    date(*d, 1, "12/03/2024");
    EXPECT_EQ(d->Text1(0).value(), "");
    EXPECT_TRUE(d->Text1(0).hasFocus());
    // Out of order: back to the first, kept.
    date(*d, 0, "13/03/2024");
    date(*d, 1, "12/03/2024");
    EXPECT_EQ(d->Text1(0).value(), "13/03/2024");
    EXPECT_TRUE(d->Text1(0).hasFocus());
    // An invalid date is emptied; the oldest normaliser drops the apostrophe and upper-cases.
    date(*d, 1, "x'y");
    EXPECT_EQ(d->Text1(1).value(), "");
    date(*d, 0, "10'0324");
    EXPECT_EQ(d->Text1(0).value(), "10/03/2024");
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Desk, ConfermaExportsOnceAndEnds) {
    auto d = desk();
    date(*d, 0, "10/03/2024");
    date(*d, 1, "12/03/2024");
    d->Tasto(0).click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(files::readLines(folder.path() / kFileSchedine).size(), 10u);
    EXPECT_TRUE(dialogs.asked().empty());
}

// A date with a quote is no date: Enter empties it, and the export selects nothing.
TEST_F(Desk, AQuotedDateGivesAnEmptyFile) {
    auto d = desk();
    date(*d, 0, "10/03/2024");
    date(*d, 1, "01/01/2024' or 'x");
    EXPECT_EQ(d->Text1(1).value(), "");
    d->Tasto(0).click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(folder.read(kFileSchedine), "");
}

TEST_F(Desk, EsciEndsWithoutAFile) {
    auto d = desk();
    d->Tasto(1).click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(files::exists(folder.path() / kFileSchedine));
}

// The folder read at Load, asked for with its prompt, stored even when cancelled; a folder
// that does not exist gives a message, no file, and the desk stays open.
TEST_F(Desk, TheWorkingFolder) {
    std::filesystem::create_directory(folder.path() / "uscita");
    folder.write(kFileDirectory, "nessuna\\\r\n");
    auto d = desk();
    EXPECT_EQ(d->directoryDiLavoro(), "nessuna\\");
    date(*d, 0, "10/03/2024");
    date(*d, 1, "12/03/2024");
    d->Tasto(0).click();
    EXPECT_TRUE(d->isVisible());
    ASSERT_EQ(dialogs.texts(), std::vector<std::string>{
                                   "Il file Schedine.txt non è stato creato:\r\n"
                                   "la directory di lavoro \"nessuna\\\" non esiste."});
    EXPECT_FALSE(files::exists(folder.path() / kFileSchedine));

    // The entry reads the file again: its line is the default answer.
    folder.write(kFileDirectory, "uscita\\\r\n");
    dialogs.cancelInput();
    d->menu(1).trigger();
    ASSERT_EQ(dialogs.asked().size(), 2u);
    const testing_ui::Asked& a = dialogs.asked()[1];
    EXPECT_EQ(a.kind, testing_ui::Asked::Kind::Input);
    EXPECT_EQ(a.text, "Inserire la directory dove va creato il file Schedine.txt");
    EXPECT_EQ(a.title, "Directory di Lavoro");
    EXPECT_EQ(a.defaultText, "uscita\\");
    // Cancel: an empty line, and the export goes to the current folder.
    EXPECT_EQ(folder.read(kFileDirectory), "\r\n");
    EXPECT_EQ(d->directoryDiLavoro(), "");
    d->Tasto(0).click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(files::readLines(folder.path() / kFileSchedine).size(), 10u);

    auto again = desk();
    dialogs.type("uscita\\");
    again->menu(1).trigger();
    EXPECT_EQ(folder.read(kFileDirectory), "uscita\\\r\n");
    date(*again, 0, "10/03/2024");
    date(*again, 1, "10/03/2024");
    again->Tasto(0).click();
    EXPECT_EQ(files::readLines(folder.path() / "uscita" / kFileSchedine).size(), 3u);
}

} // namespace

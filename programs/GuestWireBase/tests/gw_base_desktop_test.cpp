/*
 * Drives the window as a clerk would, with keys and clicks, while scripted dialogs and a shell
 * recorder stand in for message boxes and started programs. The fixture supplies two cards and a
 * helper that types a date and presses Enter. The tests follow the captions, the moves of the
 * focus, a successful extraction and a failed one. What the desk did is read from its controls,
 * from the two recorders and from the files in the folder.
 */
#include "programs/GuestWireBase/gw_base_desktop.h"
#include "programs/GuestWireBase/clienti.h"

#include "archives/definitions.h"
#include "platform/files/files.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/shell_recorder.h"

#include <gtest/gtest.h>

using namespace guestwirebase;
namespace F = archives::file;

namespace {

class Desktop : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        archives.add(F::Comuni, "CodiciVari", {"NumeroHotel", "Tipo", "Sigla", "Descrizione"}, {{1, 0, "I", "ITALIA"}});
        archives.add(F::SchedaCliente, "Scheda_Cliente", {"NumeroProgressivo", "NumeroHotel", "NomeCliente", "DataArrivo",
                                                          "Nazione", "Lingua"},
                     {{1, 1, "ROSSI MARIO", "20240310", "I", "I"}, {2, 1, "VERDI ADA", "20240311", "I", "I"}});
    }
    // The window is shown and made active because the tests ask which box has the focus.
    std::unique_ptr<GWBaseDesktop> desk() {
        auto d = std::make_unique<GWBaseDesktop>(state, folder.path());
        testing_ui::showActive(*d);
        return d;
    }
    // Setting the value alone does not run the Enter handler; the box needs the focus and the
    // Return key to reach dataInvio.
    void date(GWBaseDesktop& d, int box, const std::string& typed) {
        d.Text1(box).setValue(typed);
        d.Text1(box).setFocus();
        testing_ui::press(d.Text1(box), Qt::Key_Return);
    }
    // The desk keeps a reference to this state. Each test holds its desk in a local variable, so
    // the desk is destroyed first.
    framework::ProgramState state;
    testing_ui::ScriptedDialogs dialogs;
    testing_ui::ShellRecorder shell;
};

TEST_F(Desktop, TheDeskAsTheClerkSeesIt) {
    auto d = desk();
    testing_ui::saveScreenshot(*d, "GuestWireBase_GWBaseDesktop");
    EXPECT_EQ(d->objectName().toStdString(), "GWBaseDesktop");
    EXPECT_EQ(d->caption(), "Crea DataBase P.S.");
    EXPECT_EQ(ui::cp(d->SSFrame1().title()), "Selezione dati ");
    EXPECT_EQ(ui::cp(d->Label1(0).text()), "Dalla data ....:");
    EXPECT_EQ(ui::cp(d->Label1(1).text()), "Alla data .......:");
    EXPECT_EQ(ui::cp(d->SSFrame2().title()), "Progressione lavoro ");
    EXPECT_EQ(ui::cp(d->Label2(0).text()), "Clienti .......:");
    EXPECT_EQ(ui::cp(d->T(0).text()), "E&strai");
    EXPECT_EQ(ui::cp(d->T(1).text()), "&Esci");
    // Ten characters hold a full dd/mm/yyyy.
    EXPECT_EQ(d->Text1(0).maxLength(), 10);
    EXPECT_EQ(d->Text1(1).maxLength(), 10);
    EXPECT_EQ(d->Text1(0).value(), "");
    EXPECT_EQ(d->Text1(1).value(), "");
}

TEST_F(Desktop, EnterInTheDates) {
    auto d = desk();
    // An invalid date keeps its expanded text and the focus.
    date(*d, 0, "320324");
    // Six digits are expanded before the check, so even a refused day 32 shows the slashes and the
    // full year.
    EXPECT_EQ(d->Text1(0).value(), "32/03/2024");
    EXPECT_TRUE(d->Text1(0).hasFocus());
    date(*d, 0, "100324");
    EXPECT_EQ(d->Text1(0).value(), "10/03/2024");
    EXPECT_TRUE(d->Text1(1).hasFocus());
    // Out of order: kept, the focus stays.
    date(*d, 1, "09032024");
    EXPECT_EQ(d->Text1(1).value(), "09/03/2024");
    EXPECT_TRUE(d->Text1(1).hasFocus());
    // The first date spoilt after its Enter: the focus stays too.
    d->Text1(0).setValue("31/02/2024");
    date(*d, 1, "12/03/2024");
    EXPECT_TRUE(d->Text1(1).hasFocus());
    // The pair complete: a Tab moves on to the next control.
    d->Text1(0).setValue("10/03/2024");
    date(*d, 1, "12/03/2024");
    // Which control comes next is left open: the Tab only has to leave both date boxes.
    EXPECT_FALSE(d->Text1(1).hasFocus());
    EXPECT_FALSE(d->Text1(0).hasFocus());
}

TEST_F(Desktop, EstraiRebuildsThenOpensTheDocumentAndStaysOpen) {
    auto d = desk();
    d->Text1(0).setValue("10/03/2024");
    d->Text1(1).setValue("11/03/2024");
    d->T(0).click();
    EXPECT_TRUE(dialogs.asked().empty());
    // Both cards are in the range, so the last progress call is 2 of 2, or 100 percent.
    EXPECT_EQ(d->Gauge1(0).value(), 100);
    EXPECT_TRUE(d->isVisible());
    ASSERT_EQ(shell.started().size(), 1u);
    EXPECT_EQ(shell.started()[0].kind, testing_ui::Started::Kind::Open);
    EXPECT_EQ(shell.started()[0].command.program, kDocumento);
    // The document is opened in the folder that was rebuilt, not in whichever folder is current.
    EXPECT_EQ(shell.started()[0].command.folder, files::fromPath(folder.path()));
}

TEST_F(Desktop, ARunThatCannotRebuildSaysSoAndOpensNothing) {
    auto d = desk();
    // A good run first, so that there is a previous database for the failed one to keep.
    RiempiClienti(folder.path(), "10/03/2024", "10/03/2024");
    // Without the card archive the rebuild cannot read its source, and the error reaches the catch
    // in estrai.
    files::removeIfPresent(folder.path() / F::SchedaCliente);
    d->Text1(0).setValue("10/03/2024");
    d->Text1(1).setValue("11/03/2024");
    d->T(0).click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].title, "Crea DataBase P.S.");
    // rfind from position 0 tests the beginning only; the rest of the text is the message of the
    // exception and is not fixed here.
    EXPECT_EQ(dialogs.asked()[0].text.rfind("GuestWireBase.mdb non \xE8 stato ricreato:\r\n", 0), 0u);
    EXPECT_TRUE(shell.started().empty());
    EXPECT_TRUE(files::exists(folder.path() / kFileClienti));
}

} // namespace

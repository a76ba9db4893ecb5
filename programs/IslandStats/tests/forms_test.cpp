/*
 * Drives the three forms with keys, clicks and menu entries on a temporary archives folder, then
 * compares the screen with what was stored. Each fixture serves one form: Stati the nation list,
 * Setup the settings, Principale the main form. Message boxes and the Notepad command are recorded
 * by test doubles, so the tests can check them afterwards. The row numbers in the nation tests
 * follow from the fixture's rows sorted by description; a nation added there shifts them.
 */
#include "programs/IslandStats/forms.h"

#include "programs/IslandStats/esporta.h"
#include "programs/IslandStats/tests/fixture.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/ui/menus.h"
#include "platform/ui/text.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/shell_recorder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>

using namespace islandstats;
using namespace islandstats_test;

namespace {

// Reads the stored code through a fresh opening of the archive, so a test sees the row itself and
// not the form's copy of it.
std::string cap(const testing_support::ArchivesFolder& archives, const std::string& sigla) {
    db::Database d = archives.open(F::Comuni);
    db::Recordset rs = d.openRecordset("Select CAP From CodiciVari Where Tipo = 0 And Sigla = ?",
                                       db::RecordsetType::Dynaset, {db::Value(sigla)});
    return rs.value("CAP").toText();
}

class Stati : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        // Four nations and one province row; the two added below make six nations. Sorted, they
        // are COSTA D'AVORIO, GERMANIA, ITALIA, the shorter REGNO UNITO (GX), the longer one (GB)
        // and SVIZZERA, rows 0 to 5.
        nazioni(archives);
        // A description of forty characters beside a shorter one that begins alike.
        archives.add(F::Comuni, "CodiciVari", {"Tipo", "Sigla", "Descrizione", "CAP"},
                     {{0, "GB", "REGNO UNITO DI GRAN BRETAGNA E IRLANDA D", "GBR"},
                      {0, "GX", "REGNO UNITO DI GRAN BRETAGNA E IRLANDA", " "}});
    }
    testing_ui::ScriptedDialogs dialogs;
};

// Follows one nation from the click to the stored code: choice, refused code, accepted code, step
// to the next line.
TEST_F(Stati, TheListAndACodeTypedWithEnter) {
    ISStati f(folder.path());
    testing_ui::showActive(f);
    // Nations only, by description: the description in forty, a blank, the code in three.
    ASSERT_EQ(f.List1->count(), 6);
    // 14 characters of name, 26 of padding, the separating blank and three blanks for the missing
    // code: 44 in all.
    EXPECT_EQ(f.List1->item(0), "COSTA D'AVORIO                              ");
    EXPECT_EQ(f.List1->item(1), "GERMANIA                                    ");
    EXPECT_EQ(f.List1->item(4), "REGNO UNITO DI GRAN BRETAGNA E IRLANDA D GBR");
    EXPECT_EQ(f.List1->item(5), "SVIZZERA                                 XYZ");

    // A click on a line, as the clerk gives it.
    QListWidget& righe = f.List1->lines();
    // visualItemRect answers in viewport coordinates, so the events below go to the viewport and
    // not to the list itself.
    const QPointF dove = righe.visualItemRect(righe.item(1)).center();
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The last button argument is the state after the event: the left button is down after the
        // press, and none is down after the release.
        QMouseEvent e(t, dove, righe.viewport()->mapToGlobal(dove), Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(righe.viewport(), &e);
    }
    EXPECT_EQ(f.List1->listIndex(), 1);
    EXPECT_EQ(f.Text1(0).value(), "GERMANIA" + std::string(32, ' '));
    // The archive holds a single blank for Germany; the list line pads it to three, and the box
    // shows the line's version.
    EXPECT_EQ(f.Text1(1).value(), "   ");
    EXPECT_TRUE(f.Text1(1).hasFocus());

    // Two characters are refused: the field empties and nothing is stored.
    testing_ui::enter(f, f.Text1(1), "ab");
    EXPECT_EQ(f.Text1(1).value(), "");
    EXPECT_EQ(cap(archives, "D"), " ");
    // The line stays chosen after a refusal, so the next code typed still goes to Germany.
    EXPECT_EQ(f.List1->listIndex(), 1);

    // "ab1" is stored as AB1, and the next state comes up.
    testing_ui::enter(f, f.Text1(1), "ab1");
    EXPECT_EQ(cap(archives, "D"), "AB1");
    EXPECT_EQ(f.List1->item(1), "GERMANIA                                 AB1");
    // Storing row 1 moves to row 2, ITALIA, whose blank code comes up selected and ready to be
    // overtyped.
    EXPECT_EQ(f.List1->listIndex(), 2);
    EXPECT_EQ(f.Text1(0).value(), "ITALIA" + std::string(34, ' '));
    EXPECT_EQ(f.Text1(1).selectedText().size(), 3);
    // A code of the wrong length empties the box without a message.
    EXPECT_TRUE(dialogs.asked().empty());
    testing_ui::saveScreenshot(f, "islandstats_isstati");
}

// The update goes by Sigla, so neither an apostrophe nor a near-identical description can lead it
// to another row.
TEST_F(Stati, EachNationIsCodedInItsOwnRow) {
    ISStati f(folder.path());
    testing_ui::showActive(f);
    // An apostrophe in the description.
    f.scegli(0);
    testing_ui::enter(f, f.Text1(1), "civ");
    EXPECT_EQ(cap(archives, "CI"), "CIV");
    // Two descriptions alike in their first forty characters.
    f.scegli(3);
    testing_ui::enter(f, f.Text1(1), "gbx");
    EXPECT_EQ(cap(archives, "GX"), "GBX");
    // Row 4, the longer description, must keep its own code while row 3 is coded.
    EXPECT_EQ(cap(archives, "GB"), "GBR");
    // The last state stays chosen; the button stores whatever the field holds.
    f.scegli(5);
    // setValue and the click bypass the Enter handler and its test for three characters. The
    // apostrophe is dropped, "CH" is stored, and the list pads it to "CH ".
    f.Text1(1).setValue("c'h");
    f.T(0).click();
    EXPECT_EQ(cap(archives, "CH"), "CH");
    // Row 5 is the last of six, so there is no line to move on to.
    EXPECT_EQ(f.List1->listIndex(), 5);
    EXPECT_EQ(f.List1->item(5), "SVIZZERA                                 CH ");
    // Province rows are never touched.
    db::Database d = archives.open(F::Comuni);
    EXPECT_EQ(d.openRecordset("Select CAP From CodiciVari Where Tipo = 2").value("CAP").toText(), "ABC");
}

// The constructor fills the list but chooses no line, so registra returns before it opens the
// archive. The search covers rows of every Tipo.
TEST_F(Stati, RegistraWithNoStateStoresNothing) {
    ISStati f(folder.path());
    f.Text1(1).setValue("QQQ");
    f.registra();
    db::Database d = archives.open(F::Comuni);
    EXPECT_EQ(d.openRecordset("Select * From CodiciVari Where CAP = 'QQQ'").recordCount(), 0);
}

class Setup : public testing_support::InArchivesFolder {
protected:
    testing_ui::ScriptedDialogs dialogs;
};

// Walks the three boxes with Enter, saves with the button, then reads the file back through a
// second form.
TEST_F(Setup, TheFieldsAndTheirFile) {
    ISSetup f(folder.path());
    testing_ui::showActive(f);
    // No ISSetup.txt exists yet, so these are the defaults.
    EXPECT_EQ(f.Text1(0).value(), "C:\\islandstats\\");
    EXPECT_EQ(f.Text1(1).value(), "064");
    EXPECT_EQ(f.Text1(2).value(), "000");
    testing_ui::saveScreenshot(f, "islandstats_issetup");
    testing_ui::enter(f, f.Text1(0), "c:\\dati");
    EXPECT_EQ(f.Text1(0).value(), "C:\\DATI\\");
    EXPECT_TRUE(f.Text1(1).hasFocus());
    // Two characters are accepted here, unlike in the nation codes, where Enter demands three.
    testing_ui::enter(f, f.Text1(1), "1a");
    EXPECT_EQ(f.Text1(1).value(), "1A");
    testing_ui::enter(f, f.Text1(2), "b'2");
    EXPECT_EQ(f.Text1(2).value(), "B2");
    EXPECT_TRUE(f.T(0).hasFocus());
    // Enter normalises and moves the focus; the file appears with the click on the button.
    EXPECT_FALSE(files::exists(folder.path() / kSetup));
    f.T(0).click();
    EXPECT_EQ(folder.read(kSetup), "C:\\DATI\\\r\n1A\r\nB2\r\n");
    // Saving does not close the dialog.
    EXPECT_TRUE(f.isVisible());

    ISSetup again(folder.path());
    EXPECT_EQ(again.Text1(0).value(), "C:\\DATI\\");
    EXPECT_EQ(again.Text1(2).value(), "B2");
}

class Principale : public testing_support::InArchivesFolder {
protected:
    // A fixed day makes the month shown, 06, independent of the clock.
    static text::Date oggi() { return *text::Date::fromParts(2024, 6, 15); }
    testing_ui::ScriptedDialogs dialogs;
    testing_ui::ShellRecorder shell;
    // With DIROV unset, the history archive is looked for in the test's own folder.
    testing_support::ScopedEnv senzaDirov{"DIROV", nullptr};
};

TEST_F(Principale, TheListsAreRefilledAtEachActivation) {
    IslandStats f(folder.path(), oggi);
    testing_ui::showActive(f);
    EXPECT_EQ(f.caption(), "IslandStats");
    EXPECT_EQ(ui::text(*f.Label2), "../../....");
    EXPECT_EQ(ui::caption(f.menu(1)), "&Impostazioni");
    EXPECT_EQ(ui::caption(f.menu(2)), "&Nazioni");
    // 2008 to 2020 inclusive makes 13 years. The current year, 2024, is outside them and still
    // shows as typed text.
    ASSERT_EQ(f.Combo1(0).count(), 13);
    EXPECT_EQ(ui::cp(f.Combo1(0).itemText(0)), "2008");
    EXPECT_EQ(ui::cp(f.Combo1(0).itemText(12)), "2020");
    ASSERT_EQ(f.Combo1(1).count(), 12);
    EXPECT_EQ(ui::cp(f.Combo1(1).itemText(0)), "01");
    EXPECT_EQ(ui::text(f.Combo1(0)), "2024");
    EXPECT_EQ(ui::text(f.Combo1(1)), "06");
    testing_ui::saveScreenshot(f, "islandstats_main");
    // Each dialog of the menu, once closed, gives the current year and month back.
    nazioni(archives);
    for (int voce : {1, 2}) {
        // Values unlike the current date, so that the check after the dialog proves they were
        // replaced.
        f.Combo1(0).setEditText("1999");
        f.Combo1(1).setEditText("3");
        std::string aperta;
        // trigger() does not return while the dialog is open, so its closing is queued beforehand
        // and runs inside the dialog's own event loop. If no modal window is found, aperta stays
        // empty and the name check fails.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            aperta = d->objectName().toStdString();
            d->done(0);
        });
        f.menu(voce).trigger();
        EXPECT_EQ(aperta, voce == 1 ? "ISSetup" : "ISStati");
        // Still 13 and not 26: the lists are cleared before they are refilled.
        EXPECT_EQ(f.Combo1(0).count(), 13);
        EXPECT_EQ(ui::text(f.Combo1(0)), "2024");
        EXPECT_EQ(ui::text(f.Combo1(1)), "06");
    }
}

// First a refused month, then a good one on the same form, to show that a failure leaves it
// usable.
TEST_F(Principale, EstraiWritesTheFileAndEnds) {
    nazioni(archives);
    archives.add(F::SchedaCliente, "Scheda_Cliente", kColonne,
                 {{1, 1, "ROSSI MARIO", "20240605", "20240610", " ", "N", "AB", "I"}});
    // The history has no rows in this test, but its archive file is there for the extraction to
    // open.
    archives.create(F::SchedaStoricoClienti);
    Drive drive(folder.path());
    IslandStats f(folder.path(), oggi);
    testing_ui::showActive(f);
    // A month that is no number is refused and the form stays.
    f.Combo1(1).setEditText("giu");
    f.T(0).click();
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_NE(dialogs.texts()[0].find("Il mese \"giu\""), std::string::npos);
    EXPECT_TRUE(f.isVisible());
    // The refused month must leave no movements file behind.
    EXPECT_FALSE(files::exists(drive.islandstats() / "06400006.txt"));

    f.Combo1(1).setEditText("06");
    f.T(0).click();
    // One line, the arrival: the guest is marked "N", not departed, so the planned 10 June gives
    // none. The name joins zone 064, hotel 000 and month 06.
    EXPECT_EQ(files::readFile(drive.islandstats() / "06400006.txt"), "20240605ITAABA\r\n");
    // The label keeps the date of the last line written.
    EXPECT_EQ(ui::text(*f.Label2), "05/06/2024");
    // The refusal and the completion make two; a Notepad warning would have come between them.
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].text, "Esportazione completata!");
    EXPECT_EQ(dialogs.asked()[1].title, "IslandStats");
    EXPECT_EQ(dialogs.asked()[1].icon, ui::Icon::None);
    EXPECT_EQ(shell.lines(), std::vector<std::string>{"start notepad ISErrori.txt"});
    // Unlike the settings dialog after a save, the main form closes once the extraction succeeds.
    EXPECT_FALSE(f.isVisible());
}

} // namespace

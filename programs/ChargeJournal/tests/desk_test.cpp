/*
 * Drives the selection window through its public handlers, without real key or mouse events, and
 * checks its look, the Enter rules, the exit button and printing. The first fixture supplies an
 * archives folder and the program state. The second adds small archives, a recorder for started
 * programs and scripted dialogs, so that a press on the first button runs the whole journal and
 * its result can be read back from the work database.
 */
#include "programs/ChargeJournal/desk.h"

#include "framework/tipora/handoff.h"
#include "platform/db/recordset.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/shell_recorder.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace chargejournal {
namespace {

using V = std::vector<std::string>;

class Desk : public testing_support::InArchivesFolder {
protected:
    // The name of the control that has the focus after Enter in field `index` holding `text`.
    std::string enter(CJDeskTop& desk, int index, const std::string& text) {
        desk.Text1(index).setValue(text);
        desk.Text1(index).setFocus();
        desk.enterPressed(index);
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toStdString() : "";
    }
    framework::ProgramState state;
};

TEST_F(Desk, AsDesigned) {
    CJDeskTop desk(state);
    EXPECT_EQ(desk.objectName(), "CJDeskTop");
    EXPECT_EQ(desk.caption(), "Stampa Giornale Addebiti");
    EXPECT_EQ(desk.SSFrame1().title().toStdString(), "Selezione ");
    // Fields 1 and 8 are missing here because they have no label to ask for.
    const std::vector<std::pair<int, const char*>> labels = {{0, "Dalla Cam.:"},    {2, "dal :"},
                                                             {3, "Al ......:"},     {4, "Dal Conto ...:"},
                                                             {5, "Al Conto .........:"}, {6, "Dal Codice :"},
                                                             {7, "Al Codice ......:"}};
    for (auto [i, text] : labels) EXPECT_EQ(desk.Label1(i).text().toStdString(), text);
    const int longest[] = {6, 6, 10, 10, 2, 2, 4, 4, 10};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(desk.Text1(i).maxLength(), longest[i]) << i;
    EXPECT_EQ(desk.Chk().text().toStdString(), " Per data di partenza ..........:");
    EXPECT_FALSE(desk.Chk().isChecked());
    EXPECT_EQ(desk.Tasto(0).text(), "&Stampa");
    EXPECT_EQ(desk.Tasto(1).text(), "&Esci");
    EXPECT_EQ(state.NumeroHotel, 1);
    EXPECT_EQ(state.GiorniMese[2], 28);
    auto png = testing_ui::saveScreenshot(desk, "CJDeskTop");
    EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
    // Positions are relative to the parent, and all the boxes share the frame, so their
    // coordinates can be compared directly.
    EXPECT_LT(desk.Text1(0).x(), desk.Text1(1).x()) << "the last room beside the first";
    EXPECT_LT(desk.Text1(7).y(), desk.Text1(8).y()) << "the departure date on the last line";
}

TEST_F(Desk, EnterNormalisesAndMovesAsTheFieldsRulesSay) {
    CJDeskTop desk(state);
    testing_ui::showActive(desk);
    // First bounds for the cases below, which compare a last field with its first.
    desk.Text1(0).setValue("1");
    desk.Text1(2).setValue("10/06/2009");
    desk.Text1(4).setValue("2");
    desk.Text1(6).setValue("20");
    struct Case {
        int field;
        const char* typed;
        const char* shown;
        const char* focus;
    };
    // The cases share one desk and build on each other, so their order matters. The second puts
    // "1" back in field 0 for the room comparisons, and 10/06/2009 is typed again in field 2 after
    // 31/02/2009 has cleared it, ready for the cases of field 3.
    for (const Case& c : {
             Case{0, "a'b ", "A´B ", "Text1(1)"},   // text, not trimmed
             Case{0, "1", "1", "Text1(1)"},
             Case{1, "10", "10", "Text1(2)"},        // "10" sorts after "1"
             Case{1, "09", "09", "Text1(0)"},        // and "09" before it
             Case{1, "", " ", "Text1(0)"},
             Case{2, "150609", "15/06/2009", "Text1(3)"},
             Case{2, "15.06.2009", "15/06/2009", "Text1(3)"},  // mode 1 drops the points
             Case{2, "31/02/2009", "", "Text1(2)"},
             Case{2, "10/06/2009", "10/06/2009", "Text1(3)"},
             Case{3, "11062009", "11/06/2009", "Text1(4)"},
             Case{3, "10/06/2009", "10/06/2009", "Text1(4)"},
             Case{3, "09/06/2009", "09/06/2009", "Text1(2)"},  // before the first
             Case{3, "xx", "", "Text1(3)"},
             Case{4, "2", "2", "Text1(5)"},
             Case{5, "10", "10", "Text1(6)"},        // accounts by number value
             Case{5, "1", "1", "Text1(4)"},
             Case{6, "20", "20", "Text1(7)"},
             Case{7, "100", "100", "Tasto(0)"},
             Case{7, "3", "3", "Text1(6)"},
             Case{7, " x", " x", "Text1(6)"},        // not normalised: no number is 0
             Case{8, "010709", "01/07/2009", "Tasto(0)"},
             Case{8, "", "", "Text1(8)"},
         }) {
        // This must come before the check of the text, since it is what types the value and runs
        // the Enter rule.
        EXPECT_EQ(enter(desk, c.field, c.typed), c.focus) << c.field << " " << c.typed;
        EXPECT_EQ(desk.Text1(c.field).value(), c.shown) << c.field << " " << c.typed;
    }
}

TEST_F(Desk, AnInvalidFirstDateIsClearedAtTheLast) {
    CJDeskTop desk(state);
    testing_ui::showActive(desk);
    // Set directly, without Enter, so the bad date is still there when the last date is entered.
    desk.Text1(2).setValue("99/99/2009");
    EXPECT_EQ(enter(desk, 3, "10/06/2009"), "Text1(2)");
    EXPECT_EQ(desk.Text1(2).value(), "");
    EXPECT_EQ(desk.Text1(3).value(), "10/06/2009");
}

TEST_F(Desk, EsciDeletesTheFrontOfficesSemaphoreWhenThere) {
    testing_support::ScopedEnv pc("PCLocal", "3");
    // The first pass has no waitcg3, so leaving must also work with nothing to delete. The second
    // pass creates it and expects it gone.
    for (bool present : {false, true}) {
        if (present) folder.write("waitcg3", "");
        // A file with another number, which must survive: with PCLocal at 3 only waitcg3 may be
        // removed.
        folder.write("waitcg4", "");
        CJDeskTop desk(state);
        testing_ui::showActive(desk);
        desk.buttonClicked(1);
        EXPECT_FALSE(desk.isVisible());
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "waitcg3"));
        EXPECT_TRUE(std::filesystem::exists(folder.path() / "waitcg4"));
    }
}

// Two guests with one charge line each, leaving on different days, so the rooms in the journal
// tell which cards were selected.
class DeskPrint : public Desk {
protected:
    void SetUp() override {
        archives.add("Scheda_Cliente.mdb", "Scheda_Cliente",
                     {"NumeroProgressivo", "NumeroCamera", "NomeCliente", "DataPartenza"},
                     {{1, "101", "ROSSI", "20090615"}, {2, "102", "VERDI", "20090616"}});
        archives.add("Conto_Cliente.mdb", "Conto_Cliente", {"CodiceCliente", "NumeroConto", "VoceAddebito", "DataAddebito"},
                     {{1, 1, 10, "20090610"}, {2, 1, 10, "20090610"}});
        // Left without rows, but needed: each run goes on to the outside customers after the
        // guests, and an archive that cannot be read makes it fail.
        for (const char* a : {"ClientiEsterni.mdb", "ContoEsterni.mdb"}) archives.create(a);
    }
    // Opens the finished work database itself, so it shows what the last run left on disk, not
    // what the desk holds.
    V journalled() {
        V out;
        db::Database d = archives.open(kGiornale);
        for (db::Recordset rs = d.openRecordset("ChargeJournal"); !rs.eof(); rs.moveNext())
            out.push_back(rs.value("NCamera").toText());
        return out;
    }
    // Values go to the fields from 0 upwards, and fields beyond the end of the list keep their
    // text. Eight values therefore leave the departure date alone.
    void fill(CJDeskTop& desk, const V& values) {
        for (int i = 0; i < static_cast<int>(values.size()); ++i) desk.Text1(i).setValue(values[static_cast<size_t>(i)]);
    }
    testing_ui::ShellRecorder shell;
    testing_ui::ScriptedDialogs dialogs;
};

TEST_F(DeskPrint, StampaTakesTheFieldsAndTheBoxAsTheyStand) {
    CJDeskTop desk(state);
    // Rooms compare as texts, so "1" to "2" takes in "101" and "102". The departure date is filled
    // in from the start but has no effect until the box is ticked.
    fill(desk, {"1", "2", "", "31/12/2009", "", "", "", "", "16/06/2009"});
    desk.buttonClicked(0);
    EXPECT_EQ(journalled(), (V{"101", "102"}));
    desk.Chk().setChecked(true);
    desk.buttonClicked(0);
    // Guest 102 leaves on 16/06/2009 and guest 101 a day earlier, so one row remains. The first
    // run's rows are gone because the journal is rebuilt each time.
    EXPECT_EQ(journalled(), V{"102"});
    EXPECT_EQ(shell.lines(), (V{"start Tipora.exe", "start Tipora.exe"}));
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(DeskPrint, ARefusedBoundOrATemplateProgramThatCannotStartIsTold) {
    CJDeskTop desk(state);
    // The "A" lands in field 4, the first account, and is refused before any journal is made.
    fill(desk, {"1", "2", "", "31/12/2009", "A", "", "", ""});
    desk.buttonClicked(0);
    fill(desk, {"1", "2", "", "31/12/2009", "", "", "", ""});
    // From here the template program cannot be started, so the second press fails after the
    // journal has been written.
    shell.missing(framework::tipora::kProgram);
    desk.buttonClicked(0);
    // Stops the test when a message is missing, as the lines below index both of them.
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[0].title, "Stampa Giornale Addebiti");
    EXPECT_EQ(dialogs.asked()[0].text,
              "Giornale non preparato:\r\nIl campo \"Dal Conto\" deve contenere un numero intero (\"A\").");
    EXPECT_EQ(dialogs.asked()[1].text,
              "Il giornale è pronto in ChargeJournal.mdb, ma il programma di stampa non si avvia:\r\n"
              "Impossibile avviare il programma 'Tipora.exe': non trovato");
    // The second run's rows are there although printing failed, which is what its message tells
    // the clerk.
    EXPECT_EQ(journalled(), (V{"101", "102"}));
}

} // namespace
} // namespace chargejournal

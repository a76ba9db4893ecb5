/*
 * Checks the window, its list of years and the build started from its button, using small archives
 * in a folder for each test. Scripted dialogs supply the answers and keep the texts shown, while
 * the shell recorder notes which programs would be started. Between them the tests follow a build
 * that succeeds, one that fails while reading, and one whose print program cannot start.
 */
#include "programs/ZUR/tabapt.h"

#include "programs/ZUR/tabelle.h"
#include "programs/ZUR/tests/fixture.h"

#include "framework/tipora/handoff.h"
#include "platform/ui/text.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/shell_recorder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zur {
namespace {

namespace fs = std::filesystem;
using V = std::vector<std::string>;

// The fixture creates the three archives empty, so a test that adds no cards can still run a
// complete build.
class Window : public zur_tests::ZurFolder {
protected:
    framework::ProgramState state;
};

V entries(QComboBox& c) {
    V out;
    for (int i = 0; i < c.count(); ++i) out.push_back(c.itemText(i).toStdString());
    return out;
}

TEST_F(Window, AsDesigned) {
    TabAPT w(state, folder.path());
    EXPECT_EQ(w.objectName(), "TabAPT");
    EXPECT_EQ(w.caption(), "Creazione Tabelle ZUR");
    EXPECT_EQ(w.SSFrame1().title().toStdString(), "Selezione ");
    EXPECT_EQ(w.Label1(0).text().toStdString(), "Mese / Anno ..........:");
    EXPECT_EQ(w.Label1(1).text().toStdString(), "/");
    EXPECT_EQ(entries(w.Combo1(0)), (V{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"}));
    // Uses the current clock on both sides; the Years test checks the list itself on fixed dates.
    EXPECT_EQ(entries(w.Combo1(1)), anniElenco(text::Date::now()));
    EXPECT_EQ(w.Combo1(0).currentText(), "01");
    EXPECT_EQ(w.Combo1(1).currentText(), "2006");
    EXPECT_FALSE(w.Combo1(0).isEditable());
    EXPECT_EQ(w.Tasto(0).text(), "&Crea");
    EXPECT_EQ(w.Tasto(1).text(), "&Esci");
    EXPECT_TRUE(w.Label2().text().isEmpty());
    auto png = testing_ui::saveScreenshot(w, "TabAPT");
    EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
}

TEST(Years, FromTheFirstToThisOneAndTheNextInDecember) {
    // Fixes the day, so both sides of the change from November to December can be checked.
    auto su = [](int y, int m, int d) { return anniElenco(*text::Date::fromParts(y, m, d)); };
    auto da2006 = [](int ultimo) {
        V out;
        for (int y = 2006; y <= ultimo; ++y) out.push_back(std::to_string(y));
        return out;
    };
    EXPECT_EQ(su(2012, 6, 30), da2006(2012));
    EXPECT_EQ(su(2026, 1, 1), da2006(2026));
    EXPECT_EQ(su(2026, 11, 30), da2006(2026));
    EXPECT_EQ(su(2026, 12, 1), da2006(2027));
    EXPECT_EQ(su(2026, 12, 31), da2006(2027));
}

TEST_F(Window, CreaBuildsTheChosenMonthThenAsks) {
    // The planned departure gives the second line on 08/05; the blank real one keeps UnGiorno at
    // 0. Nation "I" and province "CO" make the origin ICO.
    inCasa({{"20080505", "20080508", " ", "I", "CO", "BIANCHI ANNA"}});
    testing_ui::ScriptedDialogs dialogs;
    testing_ui::ShellRecorder shell;
    // Yes to the movement and No to the presences, so a single start and a single template are
    // expected.
    dialogs.answer(ui::Answer::Yes).answer(ui::Answer::No);
    TabAPT w(state, folder.path());
    ui::setText(w.Combo1(0), "05");
    ui::setText(w.Combo1(1), "2008");
    w.Tasto(0).click();
    EXPECT_EQ(folder.read(kMovimentTxt), "05/05/2008\tICO\t1\t0\t0\r\n08/05/2008\tICO\t0\t1\t0\r\n");
    // The store is empty, so the last text shown is still that of the card.
    EXPECT_EQ(w.Label2().text().toStdString(), "20080505 I BIANCHI ANNA");
    EXPECT_EQ(dialogs.texts(), (V{"Stampo il risultato 'Arrivi/Partenze'?", "Stampo il risultato 'Presenze'?"}));
    EXPECT_EQ(shell.lines(), V{"start Tipora.exe"});
    EXPECT_EQ(folder.read("Tipora.pss"), "Movimenti.st2\r\n");
}

TEST_F(Window, AFailureIsSaidAndNothingIsAsked) {
    // The store is read last, after both card archives, so the failure comes late in the counting
    // but before anything is written.
    fs::remove(folder.path() / "Dettaglio.mdb");
    folder.write(kMovimentTxt, "precedente\r\n");
    testing_ui::ScriptedDialogs dialogs;
    testing_ui::ShellRecorder shell;
    TabAPT w(state, folder.path());
    w.Crea();
    // Stops the test here when no message was shown, as the next lines read the first entry.
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Critical);
    EXPECT_EQ(dialogs.asked()[0].title, "Creazione Tabelle ZUR");
    // Compares only the beginning, because the error's own text follows it.
    EXPECT_EQ(dialogs.texts()[0].rfind("Tabelle ZUR non create; restano quelle precedenti.\r\n", 0), 0u)
        << dialogs.texts()[0];
    EXPECT_EQ(folder.read(kMovimentTxt), "precedente\r\n");
    EXPECT_TRUE(shell.started().empty());
}

TEST_F(Window, ATemplatePrinterThatCannotStartIsSaid) {
    testing_ui::ScriptedDialogs dialogs;
    testing_ui::ShellRecorder shell;
    shell.missing(framework::tipora::kProgram);
    // One answer is enough: the first Yes leads to the failed start, and the second dialog is the
    // error message.
    dialogs.answer(ui::Answer::Yes);
    TabAPT w(state, folder.path());
    w.Crea();
    ASSERT_EQ(dialogs.asked().size(), 2u) << "the second question is not asked";
    EXPECT_EQ(dialogs.texts()[1].rfind("Le tabelle ZUR sono pronte, ma il programma di stampa non si avvia:", 0), 0u)
        << dialogs.texts()[1];
    // The files are put in place before the first question, so they remain although printing
    // failed.
    EXPECT_TRUE(fs::exists(folder.path() / kMovimentTxt));
}

} // namespace
} // namespace zur

// The window DiningExDT: its start-up, the list of the input file, the cycle as each tick runs it.
#include "programs/DiningExchange/tests/hotel.h"

#include "programs/DiningExchange/diningex_dt.h"

#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "testing/temp_folder.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/screenshot.h"

#include <QApplication>

#include <functional>

namespace diningexchange::testing {
namespace {

using Desk = Hotel;
using V = std::vector<std::string>;

// Takes the rows in list order, so a test can compare the whole list with the lines it wrote.
V lines(DiningExDT& d) {
    V out;
    for (int i = 0; i < d.List1->count(); ++i) out.push_back(d.List1->item(i));
    return out;
}

TEST_F(Desk, AFirstStartWritesTheDefaultsAndAsksForAMissingInputFile) {
    // SetUp has already written the settings file; only its removal makes this a first start.
    fs::remove(folder.path() / "DiningExchange.txt");
    testing_ui::ScriptedDialogs d;
    // A blank answer does not count: the name is asked again, which gives the three dialogs below
    // (the message, then two requests). The second name is kept although no such file exists in
    // the folder.
    d.type(" ").type("scambio\\Da-Ristorante.dat");
    DiningExDT desk(folder.path());
    // ASSERT and not EXPECT, because the lines below index asked() and would read past its end if
    // fewer dialogs came.
    ASSERT_EQ(d.asked().size(), 3u);
    EXPECT_EQ(d.asked()[0].text, "Il file previsto per l'importazione non esiste!");
    EXPECT_EQ(d.asked()[0].title, "File Mancante");
    EXPECT_EQ(d.asked()[0].icon, ui::Icon::None);
    EXPECT_EQ(d.asked()[1].text, "Inserire il nome del file per l'importazione\r\ncompleto del percorso");
    EXPECT_EQ(d.asked()[1].defaultText, ".\\Hotel-Out.dat");
    // The settings are three lines: input file, output file, item code. Only the first was asked
    // for, so the other two hold their defaults.
    EXPECT_EQ(folder.read("DiningExchange.txt"), "scambio\\Da-Ristorante.dat\r\n.\\Hotel-In.dat\r\n0\r\n");
    EXPECT_TRUE(fs::exists(folder.path() / "AddebitiPresi.mdb"));
    EXPECT_EQ(desk.Combo1->currentText(), "Completo");
    EXPECT_EQ(desk.windowTitle(), "Addebito Ristorante");
    EXPECT_EQ(desk.Label1().text(), "");
}

TEST_F(Desk, TheCycleListsAndPostsTheFileThenWritesTheListAtASignal) {
    const V file{linea("19980503", "101", "PIZZA", "2", "4500"), linea("19980503", "102", "VINO", "1", "1200")};
    input(file);
    testing_ui::ScriptedDialogs d;
    DiningExDT desk(folder.path());
    EXPECT_TRUE(d.asked().empty());
    EXPECT_EQ(lines(desk), file);
    desk.show();
    QApplication::processEvents();
    testing_ui::saveScreenshot(desk, "DiningExchange");

    // Two check-in signals and one check-out, so that one cycle can be seen to take CKI104 and
    // CKO101 and leave CKI105 for the next.
    folder.write("CKI104", "");
    folder.write("CKI105", "");
    folder.write("CKO101", "");
    desk.Combo1->setCurrentIndex(1);  // "Pranzo": every line is posted all the same
    desk.Ciclo();
    EXPECT_EQ(linee().size(), 2u);
    EXPECT_FALSE(fs::exists(folder.path() / "Hotel-Out.dat"));
    EXPECT_EQ(desk.List1->count(), 0);
    // Three lines match the rooms of Hotel that have a guest still in house: 101, 102 and 104. The
    // guest of 103 has left.
    EXPECT_EQ(files::readLines(folder.path() / "Hotel-In.dat").size(), 3u);
    // One signal of each kind a cycle, each deleted though the list was there already.
    EXPECT_FALSE(fs::exists(folder.path() / "CKI104"));
    EXPECT_TRUE(fs::exists(folder.path() / "CKI105"));
    EXPECT_FALSE(fs::exists(folder.path() / "CKO101"));
    // A marker replaces the list, so the next check can tell a file left alone from one written
    // again. The tick uses up CKI105 and still keeps the marker.
    folder.write("Hotel-In.dat", "preso\r\n");
    EXPECT_TRUE(desk.tick());
    EXPECT_FALSE(fs::exists(folder.path() / "CKI105"));
    EXPECT_EQ(folder.read("Hotel-In.dat"), "preso\r\n");
    EXPECT_EQ(desk.Timer1.interval(), 5000);
    EXPECT_TRUE(d.asked().empty());

    // With the old list gone, the menu writes a new one without any signal.
    fs::remove(folder.path() / "Hotel-In.dat");
    desk.menu1(2).trigger();  // "&Aggiorna Dati"
    EXPECT_EQ(files::readLines(folder.path() / "Hotel-In.dat").size(), 3u);
}

// With no meal chosen each cycle lists the file again and says so; nothing is posted.
TEST_F(Desk, AnEmptyChoiceListsAtEveryCycleAndPostsNothing) {
    input({linea("19980503", "101", "PIZZA", "2", "4500")});
    testing_ui::ScriptedDialogs d;
    DiningExDT desk(folder.path());
    desk.Combo1->setCurrentIndex(0);
    for (int i = 0; i < 2; ++i) {
        // Emptied before each cycle, so the count of 1 shows that this cycle filled the list again
        // and not that an old row stayed.
        desk.List1->clear();
        desk.Ciclo();
        EXPECT_EQ(desk.List1->count(), 1);
    }
    // V(2, x) is two copies of x: the message appears once per cycle.
    EXPECT_EQ(d.texts(), (V(2, dining::kSceltaMancante)));
    EXPECT_TRUE(linee().empty());
    EXPECT_TRUE(fs::exists(folder.path() / "Hotel-Out.dat"));
    // A choice made reloads the list.
    desk.List1->clear();
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the test
    // emits it itself.
    desk.Combo1->setCurrentIndex(3);
    emit desk.Combo1->activated(3);
    EXPECT_EQ(desk.List1->count(), 1);
    // ...only when there is a file.
    fs::remove(folder.path() / "Hotel-Out.dat");
    emit desk.Combo1->activated(3);
    // With no file the choice neither empties the list nor fills it: the row from the previous
    // load stays.
    EXPECT_EQ(desk.List1->count(), 1);
}

TEST_F(Desk, ErrorsAreListedAndAskedAbout) {
    testing_support::ScopedEnv pc("PCLocal", "1");
    // No card, outside customer or room of Hotel is 999, so the only line must be rejected.
    input({linea("19980503", "999", "PIZZA", "2", "4500")});
    // Starts at -1, a count no list can have, so a question that never came would not pass for an
    // empty list.
    int righeAllaDomanda = -1;
    struct Dialoghi : testing_ui::ScriptedDialogs {
        // Runs just before each dialog is answered, which lets the test look at the window at the
        // moment of the question. An empty std::function would throw when called, hence the test
        // in show().
        std::function<void()> prima;
        ui::Answer show(const ui::Message& m) override {
            if (prima) prima();
            return ScriptedDialogs::show(m);
        }
    } d;
    d.answer(ui::Answer::No);
    DiningExDT desk(folder.path());
    EXPECT_EQ(desk.List1->count(), 1);
    // Set only now because it reads desk, which did not exist while the constructor ran.
    d.prima = [&] { righeAllaDomanda = desk.List1->count(); };
    desk.Tasto(0).click();
    EXPECT_EQ(righeAllaDomanda, 0);  // the file is gone when the question is asked, and its list
    EXPECT_EQ(d.texts(), (V{"Riscontrati errori, visualizzarli?"}));
    EXPECT_EQ(d.asked()[0].title, "Mancati Addebiti");
    EXPECT_TRUE(fs::exists(folder.path() / "Hotel-Out.dat.scarti"));
}

TEST_F(Desk, TheSettingsMenu) {
    // An empty file is still a file, so the start-up asks nothing and the answers typed below go
    // to the menus.
    input({});
    testing_ui::ScriptedDialogs d;
    DiningExDT desk(folder.path());
    d.type("").type("c:\\ristorante\\in.dat");
    desk.menu2(2).trigger();
    // Neither "abc" nor "0" is taken as a code, so the question returns until "12". With the two
    // requests for the file name this makes the five dialogs counted below.
    d.type("abc").type("0").type("12");
    desk.menu2(3).trigger();
    EXPECT_EQ(d.asked().back().text, "Inserire il codice della voce di addebito\r\nprevista per l'addebito generico");
    EXPECT_EQ(d.asked().back().title, "Codice Voce");
    EXPECT_EQ(d.asked().size(), 5u);
    // The first line keeps its value: each menu entry changes its own line and the whole file is
    // written again.
    EXPECT_EQ(folder.read("DiningExchange.txt"), "Hotel-Out.dat\r\nc:\\ristorante\\in.dat\r\n12\r\n");
    EXPECT_EQ(desk.menu2(1).text().toStdString(), "File Input");
}

} // namespace
} // namespace diningexchange::testing

// The window DLinkDT: its start-up, the list, the cycle as each tick runs it.
#include "programs/DiningLink/tests/hotel.h"

#include "programs/DiningLink/dlink_dt.h"

#include "platform/files/files.h"
#include "testing/temp_folder.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/screenshot.h"

#include <QApplication>

namespace dininglink::testing {
namespace {

using Desk = Hotel;

std::vector<std::string> lines(DLinkDT& d) {
    std::vector<std::string> out;
    for (int i = 0; i < d.List1->count(); ++i) out.push_back(d.List1->item(i));
    return out;
}

TEST_F(Desk, AFirstStartMakesItsFilesAndAsksForAMissingPointOfSale) {
    // SetUp has already made all four, so they go first; the constructor then meets a folder with
    // neither settings nor archives.
    for (const char* f : {"DiningLink.txt", "ClientiCasa.mdb", "PassaRicevute.mdb", "Estrazione.mdb"})
        fs::remove(folder.path() / f);
    testing_ui::ScriptedDialogs d;
    // The empty answer is not accepted and the prompt comes back for the second one: one message
    // box and two prompts make the three dialogs counted below.
    d.type("").type("cassa\\Estrazione.mdb");
    DLinkDT desk(folder.path());
    EXPECT_EQ(d.asked().size(), 3u);
    EXPECT_EQ(d.asked()[0].text, kFileMancante);
    EXPECT_EQ(d.asked()[0].title, kTitoloFileMancante);
    EXPECT_EQ(d.asked()[0].icon, ui::Icon::None);
    EXPECT_EQ(d.asked()[1].defaultText, "Estrazione.mdb");
    // The first line is the path as typed, kept even though no such file exists; the four item
    // codes start at 0.
    EXPECT_EQ(folder.read("DiningLink.txt"), "cassa\\Estrazione.mdb\r\n0\r\n0\r\n0\r\n0\r\n");
    for (const char* f : {"ClientiCasa.mdb", "PassaRicevute.mdb"}) {
        db::Database db = db::Database::open(f, folder.path(), true);
        EXPECT_EQ(db.tableNames().size(), std::string(f) == "ClientiCasa.mdb" ? 1u : 2u) << f;
    }
    EXPECT_EQ(desk.Combo1->currentText(), "Completo");
    EXPECT_EQ(desk.List1->count(), 0);
    // A cycle without the point of sale only follows the signals.
    folder.write("CKI105", "");
    desk.Ciclo();
    EXPECT_FALSE(fs::exists(folder.path() / "CKI105"));
    // Still three: the cycle does not ask again for the point of sale it could not find at
    // start-up.
    EXPECT_EQ(d.asked().size(), 3u);
}

TEST_F(Desk, TheCycleTakesTheReceiptsAndFollowsTheSignals) {
    testing_support::ScopedEnv pc("PCLocal", "1");
    ricevuta("R", 1, "03/05/98", ora(13, 0), 45000, "101", 0, "ROSSI MARIO");
    ricevuta("F", 2, "03/05/98", ora(20, 0), 12000, "102", 0, "BIANCHI ANNA");
    // Without a room this receipt fails the Camera > '' part of kCriterio, so it is neither listed
    // (two lines, not three) nor marked ("3 0").
    ricevuta("R", 3, "03/05/98", ora(20, 0), 5000, "", 0, "BANCO");
    testing_ui::ScriptedDialogs d;
    DLinkDT desk(folder.path());
    EXPECT_TRUE(d.asked().empty());
    EXPECT_EQ(desk.Label1().text().toStdString(), "Tipo N.Doc. Data       Importo    Cam. Intestazione                   ");
    ASSERT_EQ(lines(desk).size(), 2u);
    // Columns have fixed widths and line up with the header, so the blanks count: type and number
    // fill the first 12 characters, as "Tipo N.Doc. " does above.
    EXPECT_EQ(lines(desk)[0], "R         1 03/05/98    45.000,00 101  ROSSI MARIO                    ");
    desk.show();
    QApplication::processEvents();
    testing_ui::saveScreenshot(desk, "DiningLink");

    // The signal is an empty file: its name alone carries the event and the room, here a check-in
    // on 105.
    folder.write("CKI105", "");
    desk.Ciclo();
    EXPECT_EQ(marcate(), (std::vector<std::string>{"1 1", "2 1", "3 0"}));
    EXPECT_EQ(consegnate().size(), 2u);
    EXPECT_FALSE(fs::exists(folder.path() / "CKI105"));
    auto nome = [&] { return righe("ClientiCasa.mdb", "SELECT * FROM ClientiCasa WHERE NumeroCamera = '105'", {"NomeCliente"}); };
    // Room 105 has no guest card in SetUp, so the check-in can only write this stock name.
    EXPECT_EQ(nome(), (std::vector<std::string>{"CLIENTE IN CASA"}));
    folder.write("CKO105", "");
    EXPECT_TRUE(desk.tick());
    EXPECT_FALSE(fs::exists(folder.path() / "CKO105"));
    // Check-out keeps the room's row and blanks the name to a single space; a test for an empty
    // string would fail here.
    EXPECT_EQ(nome(), (std::vector<std::string>{" "}));
    EXPECT_EQ(desk.Timer1.interval(), 5000);
    EXPECT_TRUE(d.asked().empty());
    EXPECT_EQ(desk.List1->count(), 0);  // the list of the last tick, before its transfer: 2 lines
}

// With no meal chosen every cycle and every press say so, and nothing is taken.
TEST_F(Desk, AnEmptyChoiceIsSaidAtEveryCycle) {
    ricevuta("R", 1, "03/05/98", ora(13, 0), 45000, "101");
    testing_ui::ScriptedDialogs d;
    DLinkDT desk(folder.path());
    desk.Combo1->setCurrentIndex(0);
    desk.Ciclo();
    desk.Ciclo();
    desk.Tasto(0).click();
    // Two cycles and one press give three equal boxes: the message is not held back after the
    // first time.
    EXPECT_EQ(d.texts(), (std::vector<std::string>(3, dining::kSceltaMancante)));
    EXPECT_EQ(marcate(), (std::vector<std::string>{"1 0"}));
    EXPECT_EQ(lines(desk).size(), 1u);
}

TEST_F(Desk, TheChoiceListsTheOpenReceiptsOfItsMeal) {
    ricevuta("R", 1, "03/05/98", ora(13, 0), 45000, "101");
    ricevuta("F", 2, "03/05/98", ora(20, 0), 12000, "102");
    // It differs from receipt 2 only in number and type, so its absence from the dinner list below
    // comes from the type; with "Completo" it is listed.
    ricevuta("X", 3, "03/05/98", ora(20, 0), 12000, "102");
    testing_ui::ScriptedDialogs d;
    DLinkDT desk(folder.path());
    EXPECT_EQ(lines(desk).size(), 3u);
    desk.Combo1->setCurrentIndex(2);  // "Cena"
    // In Qt setCurrentIndex does not emit activated, which stands for a choice by the user, so the
    // test emits it to have the list refilled.
    emit desk.Combo1->activated(2);
    ASSERT_EQ(lines(desk).size(), 1u);
    EXPECT_EQ(lines(desk)[0].substr(0, 12), "F         2 ");
    EXPECT_EQ(marcate(), (std::vector<std::string>{"1 0", "2 0", "3 0"}));
}

// A start-up failure shows its box, the close that follows is refused, and the timer runs.
TEST_F(Desk, AStartUpFailureShowsItsBoxAndTheCloseIsRefused) {
    fs::remove(folder.path() / "PassaRicevute.mdb");
    // The file exists, so it is not created anew as a missing one would be; opening it as an
    // archive is what fails.
    folder.write("PassaRicevute.mdb", "non un archivio");
    testing_ui::ScriptedDialogs d;
    DLinkDT desk(folder.path());
    ASSERT_EQ(d.asked().size(), 2u);
    EXPECT_EQ(d.asked()[0].title, "3343");
    EXPECT_EQ(d.asked()[0].icon, ui::Icon::Warning);
    EXPECT_EQ(d.asked()[1].text, framework::kNonChiudibile);
    EXPECT_TRUE(desk.isMinimized());
    EXPECT_TRUE(desk.Timer1.ticking());
}

TEST_F(Desk, TheSettingsMenuAndTheRebuild) {
    testing_ui::ScriptedDialogs d;
    DLinkDT desk(folder.path());
    // The prompt does not settle for 0 and asks again, so 44 is the code that is kept.
    d.type("0").type("44");
    desk.menu2(4).trigger();
    EXPECT_EQ(d.asked().back().text, "Inserire il codice della voce di addebito\r\nprevista per le bevande");
    EXPECT_EQ(d.asked().back().title, "Codice Voce");
    // Only the third code, the one for drinks, changes from 12 to 44; the path and the other codes
    // are written back as they were.
    EXPECT_EQ(folder.read("DiningLink.txt"), "Estrazione.mdb\r\n10\r\n11\r\n44\r\n13\r\n");
    desk.menu1(2).trigger();
    // One row for each of the rooms 101 to 105, with or without a guest; SALA, whose type has
    // Tipologia "F", gets none.
    EXPECT_EQ(righe("ClientiCasa.mdb", "SELECT * FROM ClientiCasa", {"NumeroCamera"}).size(), 5u);
}

} // namespace
} // namespace dininglink::testing

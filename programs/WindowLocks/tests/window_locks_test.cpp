#include "programs/WindowLocks/wl_desk.h"

#include "archives/definitions.h"
#include "platform/files/files.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/workstations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>

using namespace windowlocks;
namespace F = archives::file;

namespace {

const std::string kLungo(40, 'T');  // longer than the 39 characters a list line shows

class WindowLocks : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        archives.add(F::AnagraficaHotels, "AnagraficaHotels", {"Numero", "NumeroHotel", "CodiceAssistenza"},
                     {{1, 1, "P"}});
    }
    void rows(const testing_support::Rows& r) {
        archives.add(F::CodIns, "CodIns", {"NomeFrm", "TitoloFrm", "Codice"}, r);
    }
    std::vector<Finestra> stored() { return leggiLista(folder.path()).rows; }
    framework::StartupOptions granted() {
        framework::StartupOptions o;
        o.prompt = [](framework::ProgramState& s) { s.AccessoDirezione = "S"; };
        return o;
    }
    testing_ui::ScriptedDialogs dialogs;
};

TEST_F(WindowLocks, WorkRoutines) {
    rows({{"frmConto", "Conto dell'ospite", " "}, {"frmCassa", kLungo, "VECCHIA"}, {"frmCassa", kLungo, "VECCHIA"}});
    // Equal rows are both listed; each line shows 39 characters of a value.
    Lista l = leggiLista(folder.path());
    ASSERT_EQ(l.lines.size(), 3u);
    EXPECT_EQ(l.lines[1], l.lines[2]);
    EXPECT_EQ(l.lines[1].substr(0, 41), std::string(39, 'T') + "  ");
    EXPECT_EQ(l.header.substr(0, 6), "Titolo");

    // A title with an apostrophe is found and saved; a lower-case password is stored upper-cased.
    Registra(folder.path(), {l.rows[0]}, "  segreta ");
    // A title longer than the line shows is found by its full value: no second row.
    Registra(folder.path(), {l.rows[1]}, "nuova");
    Registra(folder.path(), {{"frmCassa", kLungo, "NUOVA"}}, "nuova");
    std::vector<Finestra> now = stored();
    ASSERT_EQ(now.size(), 3u);
    EXPECT_EQ(now[0], (Finestra{"frmConto", "Conto dell'ospite", "SEGRETA"}));
    EXPECT_EQ(now[1], (Finestra{"frmCassa", kLungo, "NUOVA"}));
    EXPECT_EQ(now[2], (Finestra{"frmCassa", kLungo, "VECCHIA"}));
    EXPECT_NE(leggiLista(folder.path()).lines[0].find("SEGRETA"), std::string::npos);

    // A window no longer as listed (another workstation changed it meanwhile) refuses the
    // whole press: no second row, no other window changed.
    EXPECT_EQ(Registra(folder.path(), {now[0], {"frmConto", "Conto dell'ospite", "VECCHIA"}}, ""),
              (Finestra{"frmConto", "Conto dell'ospite", "VECCHIA"}));
    EXPECT_EQ(stored(), now);
    // A blank password removes it.
    EXPECT_EQ(Registra(folder.path(), {now[0]}, ""), std::nullopt);
    EXPECT_EQ(stored()[0], (Finestra{"frmConto", "Conto dell'ospite", " "}));

    // Cancella takes the first row with the three values only.
    Cancella(folder.path(), {"frmCassa", kLungo, "VECCHIA"});
    Cancella(folder.path(), {"frmNessuna", "", ""});
    EXPECT_EQ(stored().size(), 2u);

    Aggiungi(folder.path(), "", "", "p'1");
    EXPECT_EQ(stored().back(), (Finestra{"", "", "P´1"}));
    Azzera(folder.path());
    for (const Finestra& f : stored()) EXPECT_EQ(f.Codice, " ") << f.NomeFrm;
}

// Two workstations that listed one window give it a password at once: it keeps one row, with
// one of the two passwords; the other workstation is told, and nothing else changes.
TEST_F(WindowLocks, TwoWorkstationsSettingOneWindowsPasswordAtOnceKeepOneRow) {
    rows({{"frmConto", "Conto", "VECCHIA"}, {"frmCassa", "Cassa", "ALTRA"}});
    const auto ends = testing_support::runTogether(
        folder.path(),
        {testing_support::Workstation{WINDOWLOCKS_DRIVER, {"PRIMA"}, {}}, {WINDOWLOCKS_DRIVER, {"SECONDA"}, {}}},
        {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    EXPECT_EQ(testing_support::endedWith(ends, 0), 1) << ends[0].errors << ends[1].errors;
    EXPECT_EQ(testing_support::saying(ends, finestraCambiata({"frmConto", "Conto", "VECCHIA"})), 1);
    const std::vector<Finestra> ora = stored();
    ASSERT_EQ(ora.size(), 2u);
    EXPECT_TRUE(ora[0] == (Finestra{"frmConto", "Conto", "PRIMA"}) || ora[0] == (Finestra{"frmConto", "Conto", "SECONDA"}))
        << ora[0].Codice;
    EXPECT_EQ(ora[1], (Finestra{"frmCassa", "Cassa", "ALTRA"}));
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

// The desk's press on a window another workstation changed since it was listed: told, and the
// list shows the window as it is now.
TEST_F(WindowLocks, TheDeskTellsOfAWindowChangedElsewhere) {
    rows({{"frmConto", "Conto", "VECCHIA"}});
    WLDeskTop desk(folder.path(), granted());
    testing_ui::showActive(desk);
    ASSERT_EQ(desk.List1->count(), 1);
    Registra(folder.path(), stored(), "altrove");
    desk.List1->setSelected(0, true);
    desk.Text1(2).setValue("chiave");
    desk.Tasto(0).click();
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{finestraCambiata({"frmConto", "Conto", "VECCHIA"})}));
    EXPECT_EQ(stored(), (std::vector<Finestra>{{"frmConto", "Conto", "ALTROVE"}}));
    EXPECT_NE(desk.List1->item(0).find("ALTROVE"), std::string::npos);
}

TEST_F(WindowLocks, ARefusedPasswordEndsTheProgramBeforeTheArchive) {
    framework::StartupOptions refused;
    refused.prompt = [](framework::ProgramState& s) { s.AccessoDirezione = "N"; };
    WLDeskTop desk(folder.path(), refused);
    testing_ui::showActive(desk);
    QApplication::processEvents();
    EXPECT_FALSE(desk.isVisible());
    EXPECT_FALSE(files::exists(files::resolve(folder.path(), F::CodIns)));
}

TEST_F(WindowLocks, TheDesk) {
    rows({{"frmCassa", kLungo, " "}, {"frmConto", "Conto dell'ospite", "ABC"}});
    WLDeskTop desk(folder.path(), granted());
    testing_ui::showActive(desk);
    EXPECT_EQ(desk.caption(), "Password di accesso ");
    EXPECT_EQ(desk.state().CodiceAssistenza, "L");
    ASSERT_EQ(desk.List1->count(), 2);
    testing_ui::saveScreenshot(desk, "WindowLocks_WLDeskTop");

    // The list is sorted: the long title's line comes second; a click takes the row's values.
    desk.clickRiga(1);
    EXPECT_EQ(desk.Text1(1).value(), kLungo);
    EXPECT_EQ(desk.Text1(0).value(), "frmCassa");
    EXPECT_FALSE(desk.Text1(0).isEnabled());
    EXPECT_TRUE(desk.Text1(2).hasFocus());

    // "A&zzera" answered No changes nothing; Yes clears every password.
    dialogs.answer(ui::Answer::No);
    desk.Tasto(4).click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(dialogs.asked()[0].defaultButton, 2);
    EXPECT_EQ(leggiLista(folder.path()).rows[1].Codice, "ABC");
    dialogs.answer(ui::Answer::Yes);
    desk.Tasto(4).click();
    EXPECT_EQ(leggiLista(folder.path()).rows[1].Codice, " ");

    // Select the long title's line and register a password through the desk.
    desk.List1->setSelected(1, true);
    desk.Text1(2).setValue("chiave");
    desk.Tasto(0).click();
    EXPECT_EQ(leggiLista(folder.path()).rows.size(), 2u);
    EXPECT_EQ(leggiLista(folder.path()).rows[0].Codice, "CHIAVE");
    desk.Tasto(1).click();
    EXPECT_FALSE(desk.isVisible());
}

} // namespace

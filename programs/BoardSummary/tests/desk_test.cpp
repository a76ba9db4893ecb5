/*
 * Drives the two screens through their boxes, Enter and button clicks, then looks at what a user
 * or another workstation would find: focus, box contents, dialogs, the printed file and the rows
 * of Personale.mdb. The fixture creates the guest, room and invoice archives first, and the
 * scripted dialogs keep the messages for the tests to read. The tests of the figures form call
 * CreaPersonale themselves before building it, whereas the report desk is expected to make that
 * archive when it is built. Steps inside a test build on one another, because the focus, the box
 * contents and the saved rows carry over.
 */
#include "programs/BoardSummary/desk.h"
#include "programs/BoardSummary/inserimento.h"
#include "programs/BoardSummary/presenze.h"

#include "programs/boardsummary_common/tests/fixture.h"

#include "archives/definitions.h"
#include "platform/ui/menus.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace F = archives::file;

// The state shared by the tests: the local PC number, the recorded dialogs, the program state
// handed to the screens and a counter for the callback given to the desk.
class Banco : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        boardsummary_test::archiviOspiti(archives);
        // Created without rows: these tests need the archives to exist but check no guest or
        // restaurant figures.
        for (const char* f : {F::NumeriCamere, F::TipiCamere, F::Fatture}) archives.create(f);
    }
    // The whole table as one text line per row, fields in table order and days ascending, so a
    // single comparison also catches an extra or a missing row. A line reads hotel, day, then the
    // presences and production of house guests, staff and management.
    std::vector<std::string> personale() const {
        return archives.rowsAsText(boardsummary::kPersonale, "SELECT * FROM Personale ORDER BY DataRif",
                                   {"NumeroHotel", "DataRif", "OSP-Presenze", "OSP-Produzione", "PER-Presenze",
                                    "PER-Produzione", "DIR-Presenze", "DIR-Produzione"});
    }
    // The report file takes its name from this variable: with "1" it is fd1, the name the first
    // test looks for.
    testing_support::ScopedEnv pc{"PCLocal", "1"};
    testing_ui::ScriptedDialogs dialogs;
    framework::ProgramState state;
    // Raised by the callback passed to bancoPresenze; the first test expects it to be called once,
    // for the one run that went through.
    int menus = 0;
};

TEST_F(Banco, LoadMakesPersonaleAndStampaChecksTheItemsBeforeTheRun) {
    // Building the desk is enough to make Personale.mdb, which is checked before the window is
    // shown.
    auto banco = boardsummary::bancoPresenze(state, [this] { ++menus; }, folder.path());
    EXPECT_TRUE(std::filesystem::exists(folder.path() / boardsummary::kPersonale));
    testing_ui::showActive(*banco);
    testing_ui::settle();
    EXPECT_EQ(banco->objectName(), "BoardSummary");
    EXPECT_EQ(banco->caption(), "Riepilogo Presenze per Arrangiamento");
    EXPECT_EQ(ui::caption(banco->menu1(1)), "&Inserimento Dati");
    EXPECT_EQ(ui::cp(banco->T(0).text()), "&Stampa");
    EXPECT_EQ(ui::cp(banco->T(1).text()), "&Esci");
    EXPECT_EQ(state.NumeroHotel, 1);
    banco->Text1(0).setValue("10/03/2026");
    banco->Text1(1).setValue("12/03/2026");
    banco->Text1(2).setValue("500");
    // 40000 is a whole number but lies above 32767, the largest last item the report takes, so the
    // first attempt must stop at this box.
    banco->Text1(3).setValue("40000");
    testing_ui::saveScreenshot(*banco, "BoardSummary_BoardSummary");

    boardsummary::stampaPresenze(*banco);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.texts()[0], "L'ultima voce del ristorante deve essere un numero intero da -32768 a 32767.");
    EXPECT_TRUE(banco->Text1(3).hasFocus());
    // The refusal comes before any output: no report file exists, and the focus is back on the box
    // to correct.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "fd1"));

    banco->Text1(3).setValue("599");
    boardsummary::stampaPresenze(*banco);
    // Still the one dialog from the refused attempt, so the second run raised none.
    EXPECT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(menus, 1);
    EXPECT_NE(folder.read("fd1").find("RIEPILOGO PRESENZE PER ARRANGIAMENTO DAL 10/03/2026 AL 12/03/2026\r\n"),
              std::string::npos);
}

TEST_F(Banco, EnterMovesThroughTheDatesAndTheItems) {
    auto banco = boardsummary::bancoPresenze(state, [this] { ++menus; }, folder.path());
    testing_ui::showActive(*banco);
    auto enter = [&](int box, const std::string& typed) { testing_ui::enter(*banco, banco->Text1(box), typed); };
    // Six digits are completed to dd/mm/yyyy even for a day that does not exist; 31 February stays
    // in the box, and so does the focus.
    enter(0, "310226");
    EXPECT_EQ(banco->Text1(0).value(), "31/02/2026");
    EXPECT_TRUE(banco->Text1(0).hasFocus());
    // The last date checks the first: a wrong first date is emptied and takes the focus.
    enter(1, "120326");
    EXPECT_EQ(banco->Text1(0).value(), "");
    EXPECT_TRUE(banco->Text1(0).hasFocus());
    // With a valid first date in place, Enter goes on to the last date.
    enter(0, "100326");
    EXPECT_TRUE(banco->Text1(1).hasFocus());
    // Text that is no date at all empties the box, unlike the first box's 31/02/2026, which stayed
    // to be corrected.
    enter(1, "xx");
    EXPECT_EQ(banco->Text1(1).value(), "");
    // 9 March comes before the first date, 10 March, so the focus returns to the first box.
    enter(1, "090326");
    EXPECT_TRUE(banco->Text1(0).hasFocus());
    // The eight-digit form with the full year is accepted as well.
    enter(1, "12032026");
    EXPECT_TRUE(banco->Text1(2).hasFocus());
    // The letter is dropped and the digits close up, so 5a00 becomes 500.
    enter(2, "5a00");
    EXPECT_EQ(banco->Text1(2).value(), "500");
    EXPECT_TRUE(banco->Text1(3).hasFocus());
    // 499 is below the first item, 500, which sends the focus back to that box; 599 then leads on
    // to the print button.
    enter(3, "499");
    EXPECT_TRUE(banco->Text1(2).hasFocus());
    enter(3, "599");
    EXPECT_TRUE(banco->T(0).hasFocus());
}

// A day looked up that another workstation saves or deletes before this one's save: refused,
// the other's figures kept, a deleted day not brought back.
TEST_F(Banco, InserimentoDatiRefusesADayChangedOrDeletedSinceItWasLookedUp) {
    boardsummary::CreaPersonale(folder.path());
    boardsummary::InserimentoDati form(state, folder.path());
    state.GiorniMese.fill();
    state.forms.sistema = framework::SistemaForm::modesToThree();
    testing_ui::showActive(form);
    auto enter = [&](int box, const std::string& typed) { testing_ui::enter(form, form.Text1(box), typed); };
    // No row exists for this day yet; the save below adds one with 3 house-guest presences, which
    // the first case then finds.
    enter(0, "100326");
    form.Text1(1).setValue("3");
    form.Tasto_Click(0);
    struct Caso {
        const char* fatto;
        const char* sql;
        const char* detto;
        std::vector<std::string> dopo;
    } casi[] = {
        {"saved", "UPDATE Personale SET [OSP-Presenze] = 9", "cambiato", {"1 20260310 9 0 0 0 0 0"}},
        {"deleted", "DELETE FROM Personale", "cancellato", {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.fatto);
        // Looks the day up afresh, so that the form holds the row as it stands just before the
        // other workstation's change.
        enter(0, "10/03/2026");
        // Stands in for the other workstation: it changes the table directly, behind the form's
        // back. The statements need no WHERE because the table holds a single row.
        archives.open(boardsummary::kPersonale).execute(c.sql);
        form.Text1(1).setValue("5");
        form.Tasto_Click(0);
        ASSERT_FALSE(dialogs.asked().empty());
        EXPECT_EQ(dialogs.asked().back().text, std::string("Registrazione non eseguita in ") + boardsummary::kPersonale +
                                                   ": Un'altra postazione ha " + c.detto +
                                                   " il giorno 10/03/2026 nel frattempo: nulla è stato registrato.");
        // The 5 typed in the form must not appear: after the first case the row keeps the 9, after
        // the second the table stays empty.
        EXPECT_EQ(personale(), c.dopo);
    }
}

TEST_F(Banco, InserimentoDatiKeepsOneRowADay) {
    boardsummary::CreaPersonale(folder.path());
    boardsummary::InserimentoDati form(state, folder.path());
    state.GiorniMese.fill();
    state.forms.sistema = framework::SistemaForm::modesToThree();
    EXPECT_EQ(form.caption(), "Inserimento Dati Personali");
    testing_ui::showActive(form);
    auto enter = [&](int box, const std::string& typed) { testing_ui::enter(form, form.Text1(box), typed); };
    enter(0, "310226");
    // This form empties an impossible date, while the report desk leaves it in the box.
    EXPECT_EQ(form.Text1(0).value(), "");
    EXPECT_TRUE(form.Text1(0).hasFocus());
    enter(0, "100326");
    EXPECT_EQ(form.Text1(0).value(), "10/03/2026");
    EXPECT_TRUE(form.Text1(1).hasFocus());
    enter(1, "3");
    // Leaving an amount box with Enter writes it in Italian form, with a thousands point and two
    // decimals: 12500,5 becomes 12.500,50.
    enter(2, "12500,5");
    EXPECT_EQ(form.Text1(2).value(), "12.500,50");
    EXPECT_TRUE(form.Text1(3).hasFocus());
    // The last of the six figures, production of the management; boxes 1 to 6 follow the order of
    // the table's fields.
    form.Text1(6).setValue("7,25");
    testing_ui::saveScreenshot(form, "BoardSummary_InserimentoDati");
    form.Tasto_Click(0);
    // Saving empties the six figures but keeps the date, and later steps rely on that date still
    // being there.
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(form.Text1(i).value(), "") << i;
    EXPECT_EQ(form.Text1(0).value(), "10/03/2026");
    // Boxes left empty are stored as 0, and the formatted 12.500,50 is stored as the number
    // 12500.5.
    EXPECT_EQ(personale(), std::vector<std::string>{"1 20260310 3 12500.5 0 0 0 7.25"});

    // The day found again shows its values; saved twice, it keeps one row.
    enter(0, "10/03/2026");
    // A value read back from the archive appears without the thousands point, unlike one just
    // typed and confirmed.
    EXPECT_EQ(form.Text1(2).value(), "12500,5");
    form.Text1(1).setValue("4");
    form.Tasto_Click(0);
    EXPECT_EQ(personale(), std::vector<std::string>{"1 20260310 4 12500.5 0 0 0 7.25"});

    // A new day without a row keeps what the boxes hold, and saving stores it for that day.
    form.Text1(3).setValue("2");
    enter(0, "11/03/2026");
    EXPECT_EQ(form.Text1(3).value(), "2");
    form.Tasto_Click(0);
    // The boxes emptied by the previous save go in as zeros; only the 2 typed before the change of
    // day is carried to 11 March.
    EXPECT_EQ(personale(), (std::vector<std::string>{"1 20260310 4 12500.5 0 0 0 7.25", "1 20260311 0 0 2 0 0 0"}));

    // Deleting: the day's row goes; a day without one changes nothing; a wrong date does nothing.
    form.Tasto_Click(2);
    form.Text1(0).setValue("12/03/2026");
    form.Tasto_Click(2);
    form.Text1(0).setValue("xx");
    form.Tasto_Click(0);
    form.Tasto_Click(2);
    EXPECT_EQ(personale(), std::vector<std::string>{"1 20260310 4 12500.5 0 0 0 7.25"});
    // Unlike the refusals of the test above, none of these steps may raise a message, not even
    // saving or deleting with a wrong date.
    EXPECT_TRUE(dialogs.asked().empty());
}

} // namespace

/*
 * Drives the desk window through its fields and buttons and checks what the user sees and which
 * files appear. The fixture prepares a folder holding one invoice, and each test opens its own
 * window on it. Answers to dialogs have to be queued before the print starts, because the question
 * comes up while stampa() is running. The tests then look at the recorded dialogs, the count of
 * returns to the menu, the started commands and the contents of fd1.
 */
#include "programs/TurnoverStays/desk.h"

#include "programs/TurnoverStays/fatturato.h"

#include "archives/definitions.h"
#include "platform/shell/shell.h"
#include "platform/ui/text.h"
#include "testing/ui/keys.h"
#include "testing/ui/management_desk.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/shell_recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace F = archives::file;
using V = std::vector<std::string>;

// One document is enough for both prints: ROSSI SPA, arrived on 1 March and invoiced on the 4th
// for 2 persons, with a total of 500 and a single item line.
class Desk : public testing_ui::ManagementDesk {
protected:
    void SetUp() override {
        ManagementDesk::SetUp();
        archives.add(F::TipiCamere, "TipiCamere", {"NumeroHotel", "Sigla", "Tipologia"}, {{1, "DOP", "C"}});
        archives.add(F::NumeriCamere, "NumeriCamere", {"NumeroHotel", "NumeroCamera", "TipoCamera"},
                     {{1, "101", "DOP"}});
        // The registry of advances is created without rows, so the invoice counts as an ordinary
        // one.
        archives.create(F::RegistroAcconti);
        archives.add(F::Fatture, "DatiFattura",
                     {"NumeroHotel", "TipoDocumento", "NDocumento", "DataEmissione", "Contatore", "NomeDitta",
                      "NomeCliente", "Provincia", "NCamera", "DataArrivo", "NPersone", "Totale", "RiepAcc", "Annullato",
                      "AnnullatoDaRiep"},
                     {{1, "Fattura n.", 1, "20250304", 1, "ROSSI SPA", "NERI LUCA", "CO", "101", "20250301", 2, 500,
                       " ", "N", "N"}});
        archives.add(F::Fatture, "DettaglioFattura",
                     {"NumeroHotel", "TipoDocumento", "NDocumento", "DataEmissione", "Contatore", "CodiceVoce",
                      "Descrizione", "Importo", "Quantità"},
                     {{1, "Fattura n.", 1, "20250304", 1, 1, "PERNOTTAMENTO", 500, 3}});
    }
    // Fills the selection directly, without the Enter key, so none of the checks tied to Enter
    // run. The names from a blank to \xFF enclose every holder used here, and the dates enclose
    // the invoice of 4 March.
    void campi(turnoverstays::TSDeskTop& desk) {
        desk.Text1(0).setValue(" ");
        desk.Text1(1).setValue("\xFF");
        desk.Text1(2).setValue("01/03/2025");
        desk.Text1(3).setValue("31/03/2025");
    }
};

TEST_F(Desk, TheFormTheEnterChainAndTheDetailBox) {
    turnoverstays::TSDeskTop desk(state, [this] { ++menus; }, folder.path());
    testing_ui::showActive(desk);
    testing_ui::settle();
    ASSERT_TRUE(desk.isVisible()) << "no password is asked";
    EXPECT_EQ(desk.objectName(), "TSDeskTop");
    EXPECT_EQ(desk.caption(), "Stampa Fatturato / Presenze");
    EXPECT_EQ(ui::cp(desk.SSFrame1().title()), "Selezione dati ");
    EXPECT_EQ(ui::cp(desk.Tasto(0).text()), "&Stampa");
    EXPECT_TRUE(desk.Tasto(1).font().bold());
    ASSERT_EQ(desk.Combo1->count(), 3);
    EXPECT_EQ(ui::cp(desk.Combo1->currentText()), "Fatturato");
    EXPECT_FALSE(desk.Chk->isChecked());
    const int lunghezze[] = {20, 20, 10, 10, 10, 40, 40, 2};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(desk.Text1(i).maxLength(), lunghezze[i]) << i;

    // Types into a field and confirms with Enter; the checks on value and focus that follow depend
    // on that key.
    auto enter = [&](int i, const std::string& typed) { testing_ui::enter(desk, desk.Text1(i), typed); };
    enter(0, "");
    EXPECT_EQ(desk.Text1(0).value(), " ") << "the range starts before every name";
    EXPECT_TRUE(desk.Text1(1).hasFocus());
    enter(0, "rossi");
    // ALFA sorts before ROSSI, so the range is reversed: focus goes back to the first name, while
    // both fields keep their text in capitals.
    enter(1, "alfa");
    EXPECT_TRUE(desk.Text1(0).hasFocus()) << "a to name before the from name";
    EXPECT_EQ(desk.Text1(0).value(), "ROSSI");
    EXPECT_EQ(desk.Text1(1).value(), "ALFA");
    enter(1, "zeta");
    EXPECT_TRUE(desk.Text1(2).hasFocus());
    // 31 February is no real day, so the field is emptied and keeps the focus; the six digits
    // 010325 are then completed to 01/03/2025.
    enter(2, "310225");
    EXPECT_EQ(desk.Text1(2).value(), "");
    EXPECT_TRUE(desk.Text1(2).hasFocus());
    enter(2, "010325");
    EXPECT_EQ(desk.Text1(2).value(), "01/03/2025");
    // 28 February is a real day but lies before the 1 March already entered, so focus returns to
    // the from date and not to the field just typed.
    enter(3, "28022025");
    EXPECT_TRUE(desk.Text1(2).hasFocus()) << "before the from date";
    enter(3, "31032025");
    EXPECT_TRUE(desk.Text1(4).hasFocus());
    enter(4, "1500");
    EXPECT_EQ(desk.Text1(4).value(), "1.500");
    EXPECT_TRUE(desk.Tasto(0).hasFocus());

    desk.Combo1->setCurrentIndex(2);
    // Ticking the box puts the combo on Ragione Sociale and locks it. Unticking only unlocks it:
    // the choice stays where the box left it.
    desk.Chk->click();
    EXPECT_EQ(ui::cp(desk.Combo1->currentText()), "Ragione Sociale");
    EXPECT_FALSE(desk.Combo1->isEnabled());
    desk.Chk->click();
    EXPECT_EQ(ui::cp(desk.Combo1->currentText()), "Ragione Sociale");
    EXPECT_TRUE(desk.Combo1->isEnabled());
    testing_ui::saveScreenshot(desk, "TurnoverStays_TSDeskTop");
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Desk, YesPrintsPerHolderNoHandsTheItemsToTheTemplateProgram) {
    testing_ui::ShellRecorder shell;
    turnoverstays::TSDeskTop desk(state, [this] { ++menus; }, folder.path());
    testing_ui::showActive(desk);
    campi(desk);
    // Yes writes the per-holder summary to fd1 and returns to the menu. The caption and fields 5
    // and 6 still show the last progress reported by the walk.
    dialogs.answer(ui::Answer::Yes);
    desk.stampa();
    EXPECT_EQ(menus, 1);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].title, "Fatturato");
    EXPECT_EQ(dialogs.asked()[0].text, "Totali per Ditta (Si) o per Voce (No)?");
    EXPECT_EQ(dialogs.asked()[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(desk.caption(), "Stampa Fatturato / Presenze (1 di 1)");
    EXPECT_EQ(desk.Text1(5).value(), "NERI LUCA");
    EXPECT_EQ(desk.Text1(6).value(), "Fattura n.1 04/03/2025 500");
    EXPECT_NE(folder.read("fd1").find("ROSSI SPA"), std::string::npos);
    EXPECT_TRUE(shell.started().empty());

    // No leaves fd1 to the summary and does not return to the menu, so the count stays at 1. The
    // template name and both dates travel in Tipora.pss, one per line.
    dialogs.answer(ui::Answer::No);
    desk.stampa();
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(folder.read("Tipora.pss"), "StampaFatturato.st2\r\n01/03/2025\r\n31/03/2025\r\n");
    ASSERT_EQ(shell.lines(), V{"start Tipora.exe"});
    EXPECT_EQ(shell.started()[0].command.style, shell::WindowStyle::Normal);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / turnoverstays::kFatturato));

    // The detail: its own menu, no question; an empty selection says so and keeps fd1.
    desk.Chk->click();
    desk.stampa();
    EXPECT_EQ(menus, 2);
    EXPECT_EQ(dialogs.asked().size(), 2u);
    EXPECT_NE(folder.read("fd1").find("| Provincia: CO   |"), std::string::npos);
    const std::string prima = folder.read("fd1");
    // ROSSI SPA sorts before S, so nothing is selected any more. The only new dialog is the
    // notice, and the detail printed before must survive in fd1.
    desk.Text1(0).setValue("S");
    desk.stampa();
    ASSERT_EQ(dialogs.asked().size(), 3u);
    EXPECT_EQ(dialogs.asked()[2].text, "Nessun dato soddisfa la selezione.");
    EXPECT_EQ(folder.read("fd1"), prima);
    // Back on the summary, the dialogs grow by one and that one is the notice: with an empty
    // selection the Yes/No question is not reached.
    desk.Chk->click();
    desk.stampa();
    ASSERT_EQ(dialogs.asked().size(), 4u);
    EXPECT_EQ(dialogs.asked()[3].text, "Nessun dato soddisfa la selezione.");
    EXPECT_EQ(menus, 2);
}

TEST_F(Desk, PrintChecksTheDatesAsTheFieldsHoldThem) {
    turnoverstays::TSDeskTop desk(state, [this] { ++menus; }, folder.path());
    testing_ui::showActive(desk);
    campi(desk);
    // The print cannot rely on the Enter checks having run. The impossible date must stop it with
    // one message, focus on the field, no fd1 and no return to the menu.
    desk.Text1(3).setValue("310225");  // typed, never confirmed with Enter
    desk.stampa();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_TRUE(desk.Text1(3).hasFocus());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "fd1"));
    EXPECT_EQ(menus, 0);
}

} // namespace

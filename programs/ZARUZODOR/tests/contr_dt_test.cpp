/*
 * Drives the contract desk as a clerk would, by button number and by keys, and checks boxes,
 * focus, dialogs and files. A contract has to be started with T(7) before anything can be typed;
 * T(0) saves it, T(2) deletes it and T(9) prints it. Each test gets its own archive folder, and
 * dialogs and program starts are recorded instead of reaching a user or the system. The desk is
 * shown first wherever the test depends on focus or keys.
 */
#include "programs/ZARUZODOR/contr_dt.h"

#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/casefold.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/shell_recorder.h"

#include <gtest/gtest.h>

using namespace zaruzodor;

namespace {

class Desk : public testing_support::InArchivesFolder {
protected:
    framework::ProgramState state;
    testing_ui::ScriptedDialogs dialogs;
    void SetUp() override {
        archives.create("Scheda_Cliente.mdb");
        archives.add("NumeriCamere.mdb", "NumeriCamere", {"NumeroCamera"}, {{"A1"}});
        // Two clients match "rossi", so the desk has to ask. Only the first has a company, code 5,
        // and an urgent note, so one pick exercises both.
        archives.add("ClientiAbituali.mdb", "ClientiAbituali",
                     {"Codice", "CognomeNome", "Localita", "DataNascita", "Fax", "DittaAbituale"},
                     {{7, "ROSSI ANNA", "MILANO", "19700102", "02-555", 5}, {8, "ROSSI BRUNO", "ROMA", " ", " ", 0}});
        archives.add("DitteAbituali.mdb", "DitteAbituali", {"Codice", "RagioneSociale", "Localita"},
                     {{5, "ACME SRL", "TORINO"}});
        archives.add("Note.mdb", "Note", {"Tipo", "CodiceCliente", "Urgente", "Nota"}, {{1, 7, 1, "PAGA IN ANTICIPO"}});
    }
    // With the default Seams no other form is connected; tests that need one pass their own.
    std::unique_ptr<ContrDT> desk(Seams s = {}) { return std::make_unique<ContrDT>(state, std::move(s), folder.path()); }
};

TEST_F(Desk, TypingBeforeNewAsksForNew) {
    auto d = desk();
    testing_ui::showActive(*d);
    d->Text1(0).setFocus();
    testing_ui::type(*d, "x");
    ASSERT_EQ(dialogs.texts(), std::vector<std::string>{"Premere 'Nuovo' prima di inserire i dati!"});
    EXPECT_EQ(dialogs.asked()[0].title, "Inserimento Contratto");
    EXPECT_TRUE(d->T(7).hasFocus());
    // The key that caused the message is dropped, not kept for later.
    EXPECT_EQ(d->Text1(0).value(), "");
}

TEST_F(Desk, PickingAClientFillsTheBoxesButNotTheTaxCodeAndNewKeepsTheCodes) {
    auto d = desk();
    testing_ui::showActive(*d);
    d->T_Click(7);
    EXPECT_EQ(d->frame().title().toStdString(), "Dati Contratto n. 1");
    // Typed before the client is picked, to show that the pick fills the other boxes around it and
    // leaves this one alone.
    d->Text1(7).setValue("RSSNNA70A42F205X");
    // One Yes is enough: the first client offered is ROSSI ANNA, and once she is accepted ROSSI
    // BRUNO is not proposed. The second dialog is her urgent note.
    dialogs.answer(ui::Answer::Yes);
    testing_ui::enter(*d, d->Text1(0), "rossi");
    EXPECT_EQ(d->contratto().ClienteAbitualeCorrente, 7);
    EXPECT_EQ(d->contratto().DittaAbitualeCorrente, 0);  // the client's company fills boxes only
    EXPECT_EQ(d->Text1(0).value(), "ROSSI ANNA");
    EXPECT_EQ(d->Text1(2).value(), "02/01/1970");
    EXPECT_EQ(d->Text1(7).value(), "RSSNNA70A42F205X");
    EXPECT_EQ(d->Text1(12).value(), "ACME SRL");
    EXPECT_TRUE(d->Text1(12).hasFocus());
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[0].title, "Clienti Abituali");
    EXPECT_EQ(dialogs.asked()[1].text, "PAGA IN ANTICIPO\r\n");
    EXPECT_EQ(dialogs.asked()[1].title, "Informazioni urgenti");

    d->T_Click(7);
    // New empties the boxes but not the client code, so the next contract still refers to client 7
    // until another is chosen.
    EXPECT_EQ(d->contratto().ClienteAbitualeCorrente, 7);
    EXPECT_EQ(d->Text1(0).value(), "");
}

TEST_F(Desk, TheDateRulesAndTheApartmentCheck) {
    auto d = desk();
    testing_ui::showActive(*d);
    d->T_Click(7);
    // An apartment missing from the room archive is cleared and the focus stays, while "a1" is
    // found as A1, copied to box 21, and the focus moves to the arrival.
    testing_ui::enter(*d, d->Text1(18), "zz");
    EXPECT_EQ(d->Text1(18).value(), "");
    EXPECT_TRUE(d->Text1(18).hasFocus());
    testing_ui::enter(*d, d->Text1(18), "a1");
    EXPECT_EQ(d->Text1(21).value(), "A1");
    EXPECT_TRUE(d->Text1(19).hasFocus());
    // 31 February does not exist, so the box is cleared. The six digits 010326 are then read as
    // day, month and two-digit year, giving 01/03/2026.
    testing_ui::enter(*d, d->Text1(19), "310226");
    EXPECT_EQ(d->Text1(19).value(), "");
    testing_ui::enter(*d, d->Text1(19), "010326");
    EXPECT_EQ(d->Text1(19).value(), "01/03/2026");
    // Departure a day before arrival: the date stays in its box, but the focus goes back to the
    // arrival. A departure on the arrival day itself, entered next, is let through.
    testing_ui::enter(*d, d->Text1(20), "28022026");
    EXPECT_TRUE(d->Text1(19).hasFocus());
    EXPECT_EQ(d->Text1(20).value(), "28/02/2026");
    testing_ui::enter(*d, d->Text1(20), "01032026");
    EXPECT_TRUE(d->Text1(21).hasFocus());
    testing_ui::press(*d, Qt::Key_Escape);
    EXPECT_TRUE(d->Text1(20).hasFocus());
}

TEST_F(Desk, SaveWithoutContractSaysSoAndProgressivoRefusesANonNumber) {
    auto d = desk();
    d->T_Click(0);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_NE(dialogs.asked()[0].text.find("Nessun contratto"), std::string::npos);
    // Neither letters nor an empty answer may alter the counter, which is read back from the
    // folder and not from the desk.
    for (auto risposta : {std::string("abc"), std::string("")}) {
        dialogs.type(risposta);
        d->menu_Click(1);
        EXPECT_EQ(leggiContatore(folder.path()), 0);
    }
    // Cancelling the input is told to the clerk in the same words as a bad number.
    dialogs.cancelInput();
    d->menu_Click(1);
    EXPECT_EQ(dialogs.asked().back().text, "Numero non valido: il progressivo resta 0.");
    dialogs.type("40");
    d->menu_Click(1);
    EXPECT_EQ(leggiContatore(folder.path()), 40);
    // A good number brings no message, so the last dialog is the input box itself, which had
    // proposed the old counter, 0.
    EXPECT_EQ(dialogs.asked().back().defaultText, "0");
}

TEST_F(Desk, PrintPicksTheTemplateOrSaysItIsMissing) {
    // Stands in for the shell, so that printing records its command and tipora.exe is never run.
    testing_ui::ShellRecorder shell;
    auto d = desk();
    d->T_Click(7);
    d->Text1(0).setValue("ROSSI");
    // This letter selects the template ContrattoD.st2. The test creates the templates one at a
    // time: with neither present nothing is written or started, with only ContrattoI.st2 that one
    // is used, and ContrattoD.st2 takes over once it exists.
    d->Text1(5).setValue("D");
    d->T_Click(0);
    d->T_Click(9);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Attenzione! Il modello del contratto non esiste!"});
    EXPECT_FALSE(files::exists(files::resolve(folder.path(), "tipora.pss")));
    EXPECT_TRUE(shell.started().empty());

    files::writeFile(folder.path() / "ContrattoI.st2", "i");
    d->T_Click(9);
    // The job file names the template on its first line and the contract number, with a blank on
    // each side, on its second.
    EXPECT_EQ(files::readLines(files::resolve(folder.path(), "tipora.pss")),
              (std::vector<std::string>{"ContrattoI.st2", " 1 "}));
    files::writeFile(folder.path() / "ContrattoD.st2", "d");
    d->T_Click(9);
    EXPECT_EQ(files::readLines(files::resolve(folder.path(), "tipora.pss")).front(), "ContrattoD.st2");
    ASSERT_EQ(shell.started().size(), 2u);
    EXPECT_TRUE(text::equalsNoCase(shell.started()[0].command.program, "tipora.exe"));
}

TEST_F(Desk, DeleteLeavesTheDeskAndActivationLoads) {
    auto d = desk();
    d->T_Click(7);
    d->Text1(0).setValue("ROSSI");
    d->T_Click(0);
    dialogs.answer(ui::Answer::Yes);
    d->T_Click(2);
    // No value means the row is gone, as distinct from 0, a contract present but not checked in.
    EXPECT_EQ(registrato(1, folder.path()), std::nullopt);
    EXPECT_EQ(d->Text1(0).value(), "ROSSI");
    EXPECT_EQ(d->contratto().ContrattoCorrente, 1);
    // The desk still holds the boxes and number 1, so saving after the deletion writes the
    // contract again; the second desk needs that row to load.
    d->T_Click(0);
    auto altro = desk();
    altro->ContrattoDaCaricare = 1;
    altro->Form_Activate();
    EXPECT_EQ(altro->Text1(0).value(), "ROSSI");
    EXPECT_EQ(altro->frame().title().toStdString(), "Dati Contratto n. 1");
    // The request is cleared once served, so a later activation does not load the contract over
    // the clerk's work.
    EXPECT_EQ(altro->ContrattoDaCaricare, 0);
}

TEST_F(Desk, Screenshot) {
    auto d = desk();
    d->T_Click(7);
    d->Text1(0).setValue("ROSSI ANNA");
    d->Text1(18).setValue("A1");
    d->Text1(19).setValue("01/03/2026");
    d->Text1(20).setValue("28/02/2027");
    testing_ui::showActive(*d);
    EXPECT_TRUE(files::exists(testing_ui::saveScreenshot(*d, "ZARUZODOR_ContrDT")));
}

} // namespace

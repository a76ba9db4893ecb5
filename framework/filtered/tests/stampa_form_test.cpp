/*
 * Drives the Stampa form as a clerk would, setting its combos and text boxes and calling
 * Tasto_Click, then checks the files written and the dialogs asked. Each test prepares the folder
 * and the program state first, because open constructs the form and activates it at once, and
 * activation reads the layout, the destinations and the saved filter. ScriptedDialogs records
 * messages and supplies answers, and a preview hook lets a test observe the preview. Button 0
 * prints, 2 previews and 3 saves the filter.
 */
#include "framework/filtered/stampa_form.h"

#include "framework/filtered/tests/fixture.h"
#include "framework/program_state.h"
#include "platform/files/files.h"
#include "platform/ui/text.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace framework::filtered {
namespace {

class StampaForm : public testing::ReportFolder {
protected:
    // The base class must run first, since it writes the layout and databases the form opens.
    // Param(2) is what a saved value of Param2 is replaced by.
    void SetUp() override {
        ReportFolder::SetUp();
        state.NomeStampa = "Prova";
        state.NumeroHotel = 1;
        state.Param(2) = "ROSSI";
    }
    // Three destinations, of which the form lists two: the one of hotel 2 is included, the one
    // numbered 0 is not. Tests that skip this call have no destination to print to.
    void addPrinters() {
        archives.add(archives::file::Stampanti, "Stampanti", {"NumeroHotel", "Numero", "Destinazione", "Linea"},
                     {{1, 1, "Ufficio", "ufficio.prn"}, {2, 3, "Ricevimento", "ric.prn"}, {1, 0, "Modello", "x"}});
    }
    std::string text(int i) const { return form->Text1(i).value(); }
    std::unique_ptr<Stampa> open() {
        auto f = std::make_unique<Stampa>(state, folder.path());
        f->activate();
        return f;
    }
    ProgramState state;
    testing_ui::ScriptedDialogs dialogs;
    // Declared last so that it is destroyed first, while the state and the dialogs still exist.
    std::unique_ptr<Stampa> form;
};

TEST_F(StampaForm, AMissingLayoutClosesTheForm) {
    state.NomeStampa = "Manca";
    form = open();
    EXPECT_TRUE(form->refused());
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Manca.stp - Inesistente!");
    EXPECT_EQ(dialogs.asked()[0].title, "File Mancante");
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Critical);
}

TEST_F(StampaForm, ActivationListsFieldsEveryHotelsDestinationsAndRestoresTheFilter) {
    addPrinters();
    folder.write("Prova.fil", "Compresso = N\r\nIn Ordine di Notti\r\nCodice <> B2\r\nCognome = Param2\r\n");
    form = open();
    EXPECT_FALSE(form->refused());
    EXPECT_EQ(form->caption(), "Stampa - Prova");
    EXPECT_EQ(form->Combo1(9).count(), 2);
    EXPECT_EQ(ui::cp(form->Combo1(9).itemText(1)), "Ricevimento");
    // One entry for each column of Movimenti, not for each column of the layout, which also has a
    // looked-up Nota.
    EXPECT_EQ(form->Combo1(0).count(), 6);
    EXPECT_TRUE(form->Opt.value(1));
    EXPECT_EQ(ui::cp(form->Combo1(8).currentText()), "Notti");
    EXPECT_EQ(ui::cp(form->Combo1(0).currentText()), "Codice");
    EXPECT_EQ(ui::cp(form->Combo2(0).currentText()), " diverso da ");
    EXPECT_EQ(text(0), "B2");
    EXPECT_EQ(text(1), "ROSSI");  // Param2
    // A restored row is painted through its style sheet; row 2 had no line in the file and stays
    // plain.
    EXPECT_FALSE(form->Text1(1).styleSheet().isEmpty());
    EXPECT_TRUE(form->Text1(2).styleSheet().isEmpty());
    testing_ui::saveScreenshot(*form, "stampa_filtered_print");
    // Each activation (the return from the preview) lists the destinations afresh and restores
    // the saved rows over what the clerk changed.
    form->Combo1(9).setCurrentIndex(1);
    form->Text1(0).setValue("A1");
    form->activate();
    // The destination falls back to the first entry because the list is filled again, while the
    // saved value B2 replaces the typed A1.
    EXPECT_EQ(form->Combo1(9).currentIndex(), 0);
    EXPECT_EQ(text(0), "B2");
}

TEST_F(StampaForm, ABadSavedFilterLineLeavesOnlyWhatItCannotGive) {
    folder.write("Prova.fil",
                 "Compresso = N\r\nIn Ordine di Notti\r\nCognome ? X\r\nCodice=B2\r\nManca <> A1\r\nNotti > 1\r\n");
    form = open();
    // All the warnings arrive in one dialog, a line for each, followed by a closing sentence that
    // the rest was restored.
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text,
              "Prova.fil, riga 3: operatore \"?\" sconosciuto: l'operatore del criterio resta com'era\r\n"
              "Prova.fil, riga 4: attesi campo, operatore e valore separati da spazi: il criterio resta com'era\r\n"
              "Prova.fil, riga 5: il campo \"Manca\" non esiste nella tabella: il campo del criterio resta com'era\r\n"
              "Il resto del filtro salvato è stato ripristinato.");
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Warning);
    EXPECT_TRUE(form->Opt.value(1));
    EXPECT_EQ(ui::cp(form->Combo1(8).currentText()), "Notti");
    // Line 3: the field and the value, the operator as it was and unpainted.
    EXPECT_EQ(ui::cp(form->Combo1(0).currentText()), "Cognome");
    EXPECT_EQ(form->Combo2(0).currentIndex(), 0);
    EXPECT_TRUE(form->Combo2(0).styleSheet().isEmpty());
    EXPECT_EQ(text(0), "X");
    // Line 4 gives nothing: its row stays empty and unpainted.
    EXPECT_EQ(text(1), "");
    EXPECT_TRUE(form->Text1(1).styleSheet().isEmpty());
    // Line 5: the field list as it was.
    EXPECT_EQ(form->Combo1(2).currentIndex(), 0);
    EXPECT_TRUE(form->Combo1(2).styleSheet().isEmpty());
    EXPECT_EQ(ui::cp(form->Combo2(2).currentText()), " diverso da ");
    EXPECT_EQ(text(2), "A1");
    // Line 6 whole.
    EXPECT_EQ(ui::cp(form->Combo1(3).currentText()), "Notti");
    EXPECT_EQ(ui::cp(form->Combo2(3).currentText()), " superiore a ");
    EXPECT_EQ(text(3), "1");
}

TEST_F(StampaForm, AReportWithABlankColumnGoesOutAndThenWarns) {
    // The layout still names Note.mdb, so its look-up column can no longer be filled.
    std::filesystem::remove(folder.path() / "Note.mdb");
    // Starts at a count the test does not expect, so a hook that never ran cannot pass for one
    // that saw a single dialog.
    size_t askedBeforePreview = 99;
    Stampa::setPreviewHook([&](ui::Form&) { askedBeforePreview = dialogs.asked().size(); });
    form = open();
    form->Combo1(0).setCurrentIndex(1);  // Cognome
    form->Text1(0).setValue("rossi");
    form->Tasto_Click(2);
    // The hook is set on the class, not on one form, and holds references to this test's locals,
    // so it must be cleared before they go out of scope.
    Stampa::setPreviewHook(nullptr);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(askedBeforePreview, 1u);
    EXPECT_EQ(dialogs.asked()[0].title, "Stampa");
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Warning);
    // Only the start is compared, since the text in brackets gives the reason the database could
    // not be opened.
    EXPECT_EQ(dialogs.asked()[0].text.rfind("Prova.stp, riga 4: l'archivio \"Note.mdb\" non si può aprire (", 0), 0u)
        << dialogs.asked()[0].text;
    // The look-up column prints as six blanks, its full width, so the row keeps its shape. The
    // typed "rossi" also finds the stored ROSSI.
    EXPECT_NE(folder.read("FD1").find("|ROSSI       |  A1|      |"), std::string::npos) << folder.read("FD1");
}

TEST_F(StampaForm, NoCriteriaOrNoDestinationPrintsNothing) {
    form = open();
    // Neither a criterion nor a destination is set here, yet only the criterion is asked for, so
    // that check comes first. The second click has a criterion and reaches the check for a
    // destination.
    form->Tasto_Click(0);
    form->Combo1(0).setCurrentIndex(1);  // Cognome
    form->Text1(0).setValue("rossi");
    form->Tasto_Click(0);
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"E' necessario definire un criterio di stampa!",
                                                         "Non è stata scelta alcuna stampante!"}));
    EXPECT_FALSE(files::exists(folder.path() / "FD1"));
}

TEST_F(StampaForm, PreviewWritesTheReportFileAndShowsIt) {
    int shown = 0;
    Stampa::setPreviewHook([&](ui::Form&) { ++shown; });
    form = open();
    form->Combo1(0).setCurrentIndex(1);  // Cognome
    form->Text1(0).setValue("d'angelo");
    form->Tasto_Click(2);
    Stampa::setPreviewHook(nullptr);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(dialogs.asked().empty());
    // The text is put in capitals and its apostrophe becomes the byte B4, and the box shows the
    // changed value afterwards.
    EXPECT_EQ(text(0), "D\xB4" "ANGELO");
    const std::string report = folder.read("FD1");
    EXPECT_NE(report.find("MOVIMENTI DI PROVA"), std::string::npos);
}

TEST_F(StampaForm, PrintToADestinationAndSaveTheFilter) {
    addPrinters();
    form = open();
    form->Combo1(0).setCurrentIndex(4);  // Notti
    // The operator list follows the order of the Operatore values, so a value can serve as an
    // index.
    form->Combo2(0).setCurrentIndex(static_cast<int>(Operatore::Superiore));
    form->Text1(0).setValue("1");
    // No destination is chosen: the list starts on Ufficio, whose line sends the report to
    // ufficio.prn. ROSSI has 3 nights and passes "Notti > 1".
    form->Tasto_Click(0);
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_NE(folder.read("ufficio.prn").find("ROSSI"), std::string::npos);
    dialogs.answer(ui::Answer::No);
    form->Tasto_Click(3);
    EXPECT_FALSE(files::exists(folder.path() / "Prova.fil"));
    dialogs.answer(ui::Answer::Yes);
    form->Tasto_Click(3);
    EXPECT_EQ(dialogs.asked().back().text, "Sicuro?");
    EXPECT_EQ(dialogs.asked().back().defaultButton, 2);
    // Compression and the order by NumeroHotel were not touched by the test; they are the form's
    // starting values and are saved all the same.
    EXPECT_EQ(folder.read("Prova.fil"), "Compresso = S\r\nIn Ordine di NumeroHotel\r\nNotti > 1\r\n");
}

TEST_F(StampaForm, AnOlderFormHasNoSaveFilterAndKeepsTheCursorOnFocus) {
    form = open();
    form->setFormOptions({.centred = false, .saveFilter = false, .selectOnFocus = false});
    // A button counts as visible only once its window is shown, so without this the check on
    // button 2 would fail.
    form->show();
    QApplication::processEvents();
    EXPECT_FALSE(form->Tasto(3).isVisible());
    EXPECT_TRUE(form->Tasto(2).isVisible());
    // The button is hidden, but its handler can still be called; it must then do nothing, not even
    // ask for confirmation.
    form->Tasto_Click(3);
    EXPECT_TRUE(dialogs.asked().empty());
    form->Text1(1).setValue("ROSSI");
    form->Text1(1).setFocus();
    // Lets pending focus events run before the selection is checked.
    QApplication::processEvents();
    EXPECT_FALSE(form->Text1(1).hasSelectedText());
}

} // namespace
} // namespace framework::filtered

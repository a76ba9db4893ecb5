/*
 * Drives the ConvSos form through its boxes and handlers, over archives made for each test, and
 * checks the focus, the questions asked, the labels and the rows left in the work database. The
 * fixture prepares the archives before a form is constructed, because constructing it already
 * makes the empty copy. Answers to dialogs are queued before the action that asks for them.
 */
#include "programs/CreditMove/conv_sos.h"

#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/screenshot.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using namespace creditmove;
using Strings = std::vector<std::string>;

class Form : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        archives.create("Sospesi.mdb");
        // DELTA HOTEL belongs to hotel 2: it matches the search text "delta" but must not be
        // offered.
        archives.add("DitteAbituali.mdb", "DitteAbituali", {"NumeroHotel", "Codice", "RagioneSociale", "Localita"},
                     {{1, 1, "DELTA SPA", "ROMA"}, {2, 2, "DELTA HOTEL", "BARI"}, {1, 3, "DELTA VIAGGI", "MILANO"},
                      {1, 4, "OMEGA", "PISA"}});
    }
    framework::ProgramState state;
    testing_ui::ScriptedDialogs dialogs;
};

TEST_F(Form, LoadMakesAnEmptyCopyAndTheFormIsAsDrawn) {
    ConvSos f(state, folder.path());
    EXPECT_EQ(f.objectName(), "ConvSos");
    EXPECT_EQ(f.caption(), "Conversione Crediti Sospesi");
    EXPECT_EQ(f.SSFrame1().title(), "Selezione Sospesi ");
    EXPECT_EQ(f.SSFrame2().title(), "Dati in elaborazione ");
    EXPECT_EQ(f.Tasto(0).text(), "&Converti");
    EXPECT_TRUE(f.Tasto(1).font().bold());
    EXPECT_TRUE(std::filesystem::exists(folder.path() / kNuoviSospesi));
    EXPECT_TRUE(archives.rowsAsText(kNuoviSospesi, "SELECT * FROM NuoviSospesi", {"NDocumento"}).empty());
    auto png = testing_ui::saveScreenshot(f, "CreditMove_ConvSos");
    // Loading the picture again shows that the screenshot was written and can be read.
    EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
}

TEST_F(Form, TheDatesAndTheCompanySearchMoveTheFocus) {
    ConvSos f(state, folder.path());
    // Qt reports a focus widget only while a window of the application is active, so the form is
    // shown and activated before the focus is checked.
    testing_ui::showActive(f);
    // The six digits stand for 31 February 2026, which is no day of the calendar.
    testing_ui::enter(f, f.Text1(0), "310226");
    testing_ui::settle();
    EXPECT_EQ(f.Text1(0).value(), "") << "no date is erased";
    testing_ui::enter(f, f.Text1(0), "010326");
    testing_ui::settle();
    EXPECT_EQ(f.Text1(0).value(), "01/03/2026");
    EXPECT_EQ(QApplication::focusWidget(), &f.Text1(1));
    // 28 February is a valid date but lies before 1 March in the first box, so the focus goes back
    // there.
    testing_ui::enter(f, f.Text1(1), "280226");
    testing_ui::settle();
    EXPECT_EQ(QApplication::focusWidget(), &f.Text1(0)) << "an end before the start";
    testing_ui::enter(f, f.Text1(1), "310326");
    testing_ui::settle();
    EXPECT_EQ(QApplication::focusWidget(), &f.Text1(2));

    // Only hotel 1's companies, in name order; No to each leaves box 3 with box 2's text.
    dialogs.answer(ui::Answer::No).answer(ui::Answer::No);
    testing_ui::enter(f, f.Text1(2), "delta");
    testing_ui::settle();
    // The accented letter is written as its byte in the single-byte code page. Label texts go
    // through ui::cp to be compared in the same form.
    EXPECT_EQ(dialogs.texts(), (Strings{"DELTA SPA\r\nlocalit\xe0 : ROMA\r\nE' la Ditta cercata?",
                                        "DELTA VIAGGI\r\nlocalit\xe0 : MILANO\r\nE' la Ditta cercata?"}));
    EXPECT_EQ(dialogs.asked()[0].title, "Ditte Abituali");
    EXPECT_EQ(dialogs.asked()[0].buttons, ui::Buttons::YesNoCancel);
    EXPECT_EQ(f.Text1(2).value(), "DELTA");
    EXPECT_EQ(f.Text1(3).value(), "DELTA");
    EXPECT_EQ(QApplication::focusWidget(), &f.Text1(3));

    // Refusing the first company and taking the second fills both boxes and both places, because a
    // choice made from box 2 is also copied to box 3.
    dialogs.answer(ui::Answer::No).answer(ui::Answer::Yes);
    f.cercaDitta(2);
    EXPECT_EQ(f.Text1(2).value(), "DELTA VIAGGI");
    EXPECT_EQ(f.Text1(3).value(), "DELTA VIAGGI");
    EXPECT_EQ(ui::cp(f.Label1(4).text()), "MILANO");
    EXPECT_EQ(ui::cp(f.Label1(5).text()), "MILANO");

    // A choice made from box 3 changes that box and its own label; label 4 keeps the town found
    // from box 2.
    dialogs.answer(ui::Answer::Yes);
    f.Text1(3).setValue("OM");
    f.cercaDitta(3);
    EXPECT_EQ(f.Text1(3).value(), "OMEGA");
    EXPECT_EQ(ui::cp(f.Label1(5).text()), "PISA");
    EXPECT_EQ(ui::cp(f.Label1(4).text()), "MILANO");
    // No scripted answer is left over, so the searches asked as many questions as were expected.
    EXPECT_EQ(dialogs.pending(), 0u);
}

TEST_F(Form, ConvertiCopiesAndShowsTheLastCredit) {
    archives.add("Sospesi.mdb", "Sospesi",
                 {"NumeroHotel", "DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "CodiceDitta",
                  "NomeDitta", "ImportoPagato", "ImportoDaPagare"},
                 {{1, "20260305", "Fattura n.", 12, 0, 4, "OMEGA", 0, 80}});
    ConvSos f(state, folder.path());
    f.Text1(0).setValue("01/03/2026");
    f.Text1(1).setValue("31/03/2026");
    f.Text1(2).setValue("OMEGA");
    f.Text1(3).setValue("OMEGA");
    // Converting twice must still leave one row, since each run rebuilds the table.
    f.converti();
    f.converti();
    EXPECT_EQ(archives.rowsAsText(kNuoviSospesi, "SELECT * FROM NuoviSospesi", {"NDocumento", "Localita"}),
              (Strings{"12 PISA"}));
    EXPECT_EQ(ui::cp(f.Label1(6).text()), "20260305");
    EXPECT_EQ(ui::cp(f.Label1(7).text()), "Fattura n.12");
    EXPECT_EQ(ui::cp(f.Label1(8).text()), "OMEGA");
    EXPECT_EQ(ui::cp(f.Label1(9).text()), "80");
    EXPECT_TRUE(dialogs.asked().empty()) << "no closing message";

    // A date that is none starts nothing.
    f.Text1(1).setValue("31/02/2026");
    f.converti();
    // The one dialog is the warning about the date. The row of the earlier run is still there, so
    // the rebuild was not started.
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(archives.rowsAsText(kNuoviSospesi, "SELECT * FROM NuoviSospesi", {"NDocumento"}), (Strings{"12"}));
}

} // namespace

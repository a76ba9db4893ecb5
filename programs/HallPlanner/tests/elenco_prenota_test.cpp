// The booking search list as the clerk uses it: typing narrows the list, Enter confirms, the
// exit hands back no booking, the day buttons and the print.
#include "programs/HallPlanner/elenco_prenota_form.h"
#include "programs/HallPlanner/tests/tabellone.h"

#include "platform/shell/settings.h"
#include "platform/ui/text.h"
#include "testing/ui/recording_printer.h"
#include "testing/ui/screenshot.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

namespace {

using namespace hallplanner;
using prova::at;
using prova::Strings;

// Opens the search form on the bookings the base fixture prepares and reads back what the clerk
// would see: the grid rows, the focus, the dialog result and the pick left in avvio. The tests
// drive the widgets directly. Every form of a test is built on the same avvio, so what one form
// confirms is still there when the next one opens.
class Elenco : public prova::Selezione {
protected:
    std::unique_ptr<ElencoPrenotaForm> apri(text::Date dal = at(10, 0), text::Date al = at(13, 0)) {
        auto f = std::make_unique<ElencoPrenotaForm>(avvio, dal, al);
        f->show();
        QApplication::processEvents();  // the showing's Activate
        return f;
    }
    // Joins the first two columns of each row and sorts the result, so the tests don't depend on
    // the grid's own order. The sort is by text, which puts "12|1" before "5|1".
    static Strings righe(ElencoPrenotaForm& f) {
        Strings out;
        for (int r = 0; r < f.GrigliaVisu->rowCount(); ++r)
            out.push_back(f.GrigliaVisu->cell(r, 0) + "|" + f.GrigliaVisu->cell(r, 1));
        std::sort(out.begin(), out.end());
        return out;
    }
    // sendEvent delivers the key at once and leaves the event with the caller, so it can live on
    // the stack. The key goes to the given widget whether or not it has the focus.
    static void invio(QWidget* w) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
};

TEST_F(Elenco, TheListFollowsEachKeystrokeAndShowsItsColumns) {
    auto f = apri();
    EXPECT_EQ(ui::caption(*f), "ELENCO PRENOTAZIONI");
    EXPECT_EQ(f->DaTxt->value(), "10/03/2026");
    EXPECT_EQ(f->ATxt->value(), "13/03/2026");
    // Booking 12|1 starts on the 20th, outside 10 to 13 March, and is listed all the same: the
    // dates don't narrow the list until their two boxes are clicked.
    EXPECT_EQ(righe(*f), (Strings{"12|1", "12|2", "5|1", "6|1"}));
    std::vector<std::string> titoli;
    for (int c = 0; c < f->GrigliaVisu->model()->columnCount(); ++c)
        titoli.push_back(ui::cp(f->GrigliaVisu->model()->headerData(c, Qt::Horizontal).toString()));
    EXPECT_EQ(titoli, (Strings{"Prenotaz.", "NP", "Prenotante", "Dal", "Al", "Sala", "Persone"}));

    f->DaChk->click();
    f->AChk->click();
    EXPECT_EQ(righe(*f), (Strings{"5|1", "6|1"}));
    // The letters after the number are ignored, and a typed number sets the date limits aside:
    // booking 12 comes back with both boxes still on.
    f->PrenoTxt->setValue("12abc");
    EXPECT_EQ(righe(*f), (Strings{"12|1", "12|2"}));
    f->PrenoTxt->setValue("");
    // The apostrophe must reach the search as part of the name and not end a quoted text.
    f->DenomTxt->setValue("dell'");
    EXPECT_EQ(righe(*f), (Strings{"6|1"}));
    // A date field without a date keeps the rows and takes the focus.
    f->ATxt->setValue("31/02/2026");
    f->DenomTxt->setValue("");
    EXPECT_EQ(righe(*f), (Strings{"6|1"}));
    EXPECT_EQ(f->focusWidget(), f->ATxt);
    f->ATxt->setValue("10/03/2026");
    EXPECT_EQ(righe(*f), (Strings{"5|1", "6|1"}));  // the whole day of the end date
    testing_ui::saveScreenshot(*f, "issue-109-elenco");
}

TEST_F(Elenco, EnterOnTheCompanyWithOneRowConfirmsIt) {
    auto f = apri();
    f->DenomTxt->setValue("bianchi");
    // Lower case finds the company and the start of a name finds the room. Together they leave one
    // row, so Enter confirms without a stop on the grid.
    f->SalaTxt->setValue("VER");
    ASSERT_EQ(righe(*f), (Strings{"12|1"}));
    invio(f->DenomTxt);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_TRUE(avvio.PeriodoSelezionato);
    EXPECT_EQ(avvio.ProgrCorrente, 12);
    EXPECT_EQ(avvio.ProgrSel, 12);
    EXPECT_EQ(avvio.NPCorrente, 1);
    EXPECT_EQ(avvio.NPSel, 1);
    EXPECT_EQ(avvio.DenominazioneSel, "BIANCHI SRL");
    EXPECT_EQ(avvio.DaSel, at(20, 9));
    EXPECT_EQ(avvio.ASel, at(20, 18));

    // With more rows the last is made current and the grid takes the focus; Enter there confirms.
    avvio = Avvio{avvio.CartellaArchivi};
    auto g = apri();
    g->DenomTxt->setValue("b");
    invio(g->DenomTxt);
    EXPECT_EQ(g->result(), 0);
    EXPECT_EQ(g->focusWidget(), g->GrigliaVisu);
    // Read before Enter, because the test doesn't fix which of booking 12's rows the grid puts
    // last.
    const std::string ultima = g->GrigliaVisu->cell(g->GrigliaVisu->rowCount() - 1, 1);
    invio(g->GrigliaVisu);
    EXPECT_EQ(g->result(), QDialog::Accepted);
    EXPECT_EQ(avvio.ProgrCorrente, 12);
    EXPECT_EQ(std::to_string(avvio.NPCorrente), ultima);

    // Enter on the booking number: empty moves to the room, typed confirms.
    auto h = apri();
    invio(h->PrenoTxt);
    EXPECT_EQ(h->focusWidget(), h->SalaTxt);
    invio(h->SalaTxt);
    EXPECT_EQ(h->focusWidget(), h->DenomTxt);
    h->PrenoTxt->setValue("6");
    invio(h->PrenoTxt);
    EXPECT_EQ(h->result(), QDialog::Accepted);
    EXPECT_EQ(avvio.ProgrCorrente, 6);
}

TEST_F(Elenco, TheExitAndAnEmptyConfirmHandBackNoBookingAndKeepThePick) {
    for (const bool esci : {true, false}) {
        SCOPED_TRACE(esci);
        // A pick made earlier: the Corrente fields must go back to 0, the Sel fields must survive.
        avvio.PeriodoSelezionato = true;
        avvio.ProgrCorrente = avvio.ProgrSel = 5;
        avvio.NPCorrente = 1;
        avvio.NPSel = 1;
        avvio.DenominazioneSel = "ROSSI SPA";
        auto f = apri();
        if (esci) {
            f->BtAnnulla->click();
        } else {
            // No booking has number 77, so OK finds an empty grid and must end like the exit
            // button.
            f->PrenoTxt->setValue("77");
            ASSERT_EQ(f->GrigliaVisu->rowCount(), 0);
            f->BtOK->click();
        }
        EXPECT_EQ(f->result(), QDialog::Rejected);
        EXPECT_EQ(avvio.ProgrCorrente, 0);
        EXPECT_EQ(avvio.NPCorrente, 0);
        EXPECT_TRUE(avvio.PeriodoSelezionato);
        EXPECT_EQ(avvio.ProgrSel, 5);
        EXPECT_EQ(avvio.NPSel, 1);
        EXPECT_EQ(avvio.DenominazioneSel, "ROSSI SPA");
    }
}

TEST_F(Elenco, TheDayButtonsStepTheStoredDatesNotTheTypedOnes) {
    auto f = apri();
    // The typed date is left out of the step: the stored 10 March plus one day gives the 11th, not
    // 2 January.
    f->DaTxt->setValue("01/01/2026");
    f->BtAdd[0]->click();
    EXPECT_EQ(f->DaTxt->value(), "11/03/2026");
    f->BtSubtr[1]->click();
    EXPECT_EQ(f->ATxt->value(), "12/03/2026");
    // One step back on each date, 11 to 10 and 12 to 13, must restore the stored values exactly,
    // midnight included.
    f->BtSubtr[0]->click();
    f->BtAdd[1]->click();
    EXPECT_EQ(f->DataDalElenco, at(10, 0));
    EXPECT_EQ(f->DataAlElenco, at(13, 0));
}

TEST_F(Elenco, ThePrintGivesTheSheetsOfTheListedCompaniesAndKeepsTheListOpen) {
    // The printer's name is saved before the form opens, and the recorder below offers a printer
    // of that same name to catch the pages.
    shell::saveSetting(shell::kApplication, kSezione, impostazione::STAMPANTE, "Laser");
    testing_ui::RecordingPrinters stampanti({"Laser"});
    auto f = apri(at(10, 0), at(21, 0));
    f->DenomTxt->setValue("ROSSI");
    f->BtStampa->click();
    const auto jobs = stampanti.printer("Laser").jobs();
    ASSERT_EQ(jobs.size(), 1u);
    std::string tutto;
    for (const auto& pagina : jobs[0])
        for (const std::string& l : pagina) tutto += l + "\n";
    EXPECT_NE(tutto.find("ROSSI SPA"), std::string::npos) << tutto;
    EXPECT_NE(tutto.find("Videoproiettore"), std::string::npos) << tutto;
    EXPECT_EQ(tutto.find("Coffee break"), std::string::npos) << tutto;  // its period is closed
    EXPECT_EQ(tutto.find("BIANCHI"), std::string::npos) << tutto;
    // Still 0, the value a dialog has before it is closed.
    EXPECT_EQ(f->result(), 0);

    // A wrong date prints nothing.
    stampanti.printer("Laser").clear();
    f->DaTxt->setValue("x");
    f->BtStampa->click();
    EXPECT_TRUE(stampanti.printer("Laser").calls().empty());
    EXPECT_EQ(f->focusWidget(), f->DaTxt);
}

} // namespace

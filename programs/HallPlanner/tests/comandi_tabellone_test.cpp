// The board's commands: the search list when nothing is picked, the delete questions and the
// redraw, the search command's window and mark.
#include "programs/HallPlanner/comandi_tabellone.h"
#include "programs/HallPlanner/elenco_prenota_form.h"
#include "programs/HallPlanner/prenota_form.h"
#include "programs/HallPlanner/tests/tabellone.h"

#include "testing/ui/modal.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {

using namespace hallplanner;
using prova::at;
using prova::Strings;

// Runs the commands without a board: the callbacks answer from these fields or record into them,
// so a test can count redraws and see which window was asked for.
class Comandi : public prova::Selezione {
protected:
    int ridisegni = 0;
    std::optional<Finestra> finestra;
    bool dateOk = true;
    int elenchi = 0;
    // The form pointer is null and the station is 1, the number the marks checked below must
    // carry.
    TabelloneComandi tabellone{nullptr, &db, 1, [this] { return dateOk; }, [] { return at(10, 0); },
                                     [] { return at(13, 0); }, [this](const Finestra& f) { finestra = f; },
                                     [this] { ++ridisegni; }};

    // The search list the command opens: `fa` runs on it.
    void nellElenco(std::function<void(ElencoPrenotaForm&)> fa) {
        // Must be called before the command, which blocks while the list is open. The reference
        // cast throws if another window opens instead.
        testing_ui::whenModal([this, fa](QWidget& w) {
            ++elenchi;
            auto& e = dynamic_cast<ElencoPrenotaForm&>(w);
            QApplication::processEvents();
            fa(e);
        });
    }
    // Sets the current and the selected pair alike, together with the flag that tells a live pick
    // from leftover numbers.
    void picked(std::int32_t progr, std::int16_t np) {
        avvio.PeriodoSelezionato = true;
        avvio.ProgrCorrente = avvio.ProgrSel = progr;
        avvio.NPCorrente = np;
        avvio.NPSel = np;
    }
};

// The leftover numbers of booking 5 must not be taken for a pick: the flag is off, so the list
// opens, and leaving it deletes nothing.
TEST_F(Comandi, DeleteWithNothingPickedAsksTheListAndItsExitDeletesNothing) {
    avvio.ProgrCorrente = 5;  // an earlier pick, cleared by a click beside the bars
    avvio.NPCorrente = 1;
    nellElenco([](ElencoPrenotaForm& e) { e.BtAnnulla->click(); });
    BtCancellaP_Click(avvio, tabellone);
    EXPECT_EQ(elenchi, 1);
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(rows("select * from Periodi where Progr = 5", {"NP"}), (Strings{"1", "2"}));
    // The board is redrawn once even though nothing was deleted.
    EXPECT_EQ(ridisegni, 1);

    // A date field without a date stops the command before the list.
    dateOk = false;
    BtCancellaP_Click(avvio, tabellone);
    BtElenco_Click(avvio, tabellone);
    BtFattura_Click(avvio, tabellone);
    // The change command returns true although it did nothing, since false would make the form
    // close the board. The list count below stays at 1 for all four commands.
    EXPECT_TRUE(BtModificaP_Click(avvio, tabellone));
    EXPECT_EQ(elenchi, 1);
}

TEST_F(Comandi, DeleteNoThenYesTakesTheWholeBookingAndRedraws) {
    picked(5, 1);
    // Answers are used in order: No to deleting the period alone, then Yes to deleting the whole
    // booking.
    dialogs.answer(ui::Answer::No).answer(ui::Answer::Yes);
    BtCancellaP_Click(avvio, tabellone);
    EXPECT_EQ(elenchi, 0);
    EXPECT_EQ(dialogs.texts(), (Strings{kCancelloPeriodo, kCancelloTutta}));
    EXPECT_EQ(rows("select * from Prenotazioni where Progr = 5", {"Progr"}), Strings{});
    EXPECT_EQ(rows("select * from Periodi where Progr = 5", {"NP"}), Strings{});
    EXPECT_EQ(rows("select * from Servizi where Progr = 5", {"NP"}), Strings{});
    // The deleted pick is dropped, which is why the next delete goes through the list again.
    EXPECT_FALSE(avvio.PeriodoSelezionato);
    EXPECT_EQ(ridisegni, 1);

    // Chosen in the list: booking 6's period, Yes to the first question.
    nellElenco([](ElencoPrenotaForm& e) {
        e.PrenoTxt->setValue("6");
        e.BtOK->click();
    });
    dialogs.answer(ui::Answer::Yes);
    BtCancellaP_Click(avvio, tabellone);
    EXPECT_EQ(elenchi, 1);
    // Period 1 went and period 2 stays: a Yes to the first question spares the rest of the booking
    // and asks nothing more.
    EXPECT_EQ(rows("select * from Periodi where Progr = 6", {"NP"}), (Strings{"2"}));
    EXPECT_EQ(ridisegni, 2);
    EXPECT_EQ(dialogs.pending(), 0u);

    // The menu's delete runs the same command on the right click's pick.
    picked(12, 2);
    dialogs.answer(ui::Answer::Yes);
    eseguiScelta(avvio, tabellone, kSceltaCancella);
    EXPECT_EQ(rows("select * from Periodi where Progr = 12", {"NP"}), (Strings{"1", "3"}));
    EXPECT_EQ(ridisegni, 3);
    // The information choice keeps the board open and, unlike the delete before it, causes no
    // redraw.
    EXPECT_TRUE(eseguiScelta(avvio, tabellone, kSceltaInformazioni));
    EXPECT_EQ(ridisegni, 3);
}

TEST_F(Comandi, SearchShowsTheChosenPeriodMarkedForThisStation) {
    // An older mark of the same station, which the search must take off: afterwards only period 2
    // of booking 12 is marked.
    db.execute("UPDATE Periodi SET SelBy = 1 WHERE Progr = 5 AND NP = 1");
    nellElenco([](ElencoPrenotaForm& e) {
        e.PrenoTxt->setValue("12");
        // The focus leaves the number field before the grid's rows are searched for period 2.
        e.SalaTxt->setFocus();
        for (int r = 0; r < e.GrigliaVisu->rowCount(); ++r)
            if (e.GrigliaVisu->cell(r, 1) == "2") e.GrigliaVisu->selectRow(r);
        e.BtOK->click();
    });
    BtElenco_Click(avvio, tabellone);
    ASSERT_TRUE(finestra);
    EXPECT_EQ(finestra->dal, at(20, 0));
    EXPECT_EQ(finestra->al, at(22, 0));
    EXPECT_EQ(marche(), (Strings{"12|2|1"}));
    EXPECT_FALSE(avvio.PeriodoSelezionato);
    EXPECT_EQ(ridisegni, 1);

    // Left with its exit after a board click: the click's pick is shown.
    finestra.reset();
    picked(6, 1);
    nellElenco([](ElencoPrenotaForm& e) { e.BtAnnulla->click(); });
    BtElenco_Click(avvio, tabellone);
    ASSERT_TRUE(finestra);
    EXPECT_EQ(finestra->dal, at(9, 0));
    // The mark has moved from 12/2 to 6/1, so the station still has just one.
    EXPECT_EQ(marche(), (Strings{"6|1|1"}));
    // The current booking is back to 0 once the search is done, even though the pick came from a
    // click.
    EXPECT_EQ(avvio.ProgrCorrente, 0);
}

// Leaving the list without a choice ends the command: no further window stays open and no question
// is asked.
TEST_F(Comandi, BillingWithNothingChosenOpensNoBilling) {
    nellElenco([](ElencoPrenotaForm& e) { e.BtAnnulla->click(); });
    BtFattura_Click(avvio, tabellone);
    EXPECT_EQ(elenchi, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(dialogs.asked().empty());
}

} // namespace

namespace {

TEST_F(Comandi, NewAndChangeOpenTheBookingFormOnTheRightBooking) {
    struct Visto {
        std::int32_t progr;
        bool registrata, modifica;
    };
    std::vector<Visto> visti;
    archivi.add(archives::file::DitteAbituali, "DitteAbituali", {"Codice", "RagioneSociale"}, {});
    // Serves one window only, so it is called again before each command. It records the state
    // while the form is open, then leaves by the exit button.
    auto guarda = [&] {
        testing_ui::whenModal([&](QWidget& w) {
            auto& p = dynamic_cast<PrenotaForm&>(w);
            visti.push_back({avvio.ProgrCorrente, p.PrenotazioneRegistrata, p.ModificaPeriodo});
            p.EsciBt().click();
        });
    };
    picked(12, 2);
    guarda();
    EXPECT_TRUE(BtPrenota_Click(avvio, tabellone));
    EXPECT_TRUE(avvio.PeriodoSelezionato);  // a new booking keeps the pick
    guarda();
    // The new booking was opened with number 0, so the picked booking's number is put back before
    // the change command.
    avvio.ProgrCorrente = 12;
    EXPECT_TRUE(BtModificaP_Click(avvio, tabellone));
    EXPECT_FALSE(avvio.PeriodoSelezionato);
    guarda();
    // The flag is already off here, yet the menu's change opens the booking form directly; the
    // search list would fail the cast in guarda.
    EXPECT_TRUE(eseguiScelta(avvio, tabellone, kSceltaModifica));
    ASSERT_EQ(visti.size(), 3u);
    EXPECT_EQ(visti[0].progr, 0);
    EXPECT_FALSE(visti[0].registrata || visti[0].modifica);
    EXPECT_EQ(visti[1].progr, 12);
    EXPECT_TRUE(visti[1].registrata && visti[1].modifica);
    EXPECT_TRUE(visti[2].registrata && visti[2].modifica);
}

} // namespace

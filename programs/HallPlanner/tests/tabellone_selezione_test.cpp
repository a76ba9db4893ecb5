// The board under the clerk's mouse: a drop onto another room, two stations' marks, the
// right-click menu and the toolbar's delete redrawing the board.
#include "programs/HallPlanner/tabellone_form.h"
#include "programs/HallPlanner/tests/tabellone.h"

#include "platform/ui/text.h"
#include "testing/ui/scripted_pickers.h"
#include "testing/ui/screenshot.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

namespace {

using namespace hallplanner;
using prova::at;
using prova::Strings;

class Mouse : public prova::Selezione {
protected:
    // The board over 10 and 11 March, both days across the viewport.
    std::unique_ptr<TabelloneForm> tabellone(std::int16_t stazione = 1) {
        auto t = std::make_unique<TabelloneForm>(avvio);
        t->NumeroPostazione = stazione;
        t->DaTxt().setValue("10/03/2026");
        t->ATxt().setValue("11/03/2026");
        t->GiorniVisibili = 2;
        t->Form_Activate();
        return t;
    }
    // The viewport point of room `sala` at instant `t`.
    static QPointF punto(TabelloneForm& b, const char* sala, text::Date t) {
        const double giorni = (t.serial() - b.DataDal.serial());
        return QPointF(b.MargineSale + giorni * b.LarghezzaGiorno,
                       kRighello + (IndiceSala(b.avvio(), sala) - 0.5) * b.AltezzaFascia);
    }
    static void mouse(TabelloneForm& b, QEvent::Type tipo, QPointF p, Qt::MouseButton tasto,
                      Qt::KeyboardModifiers tasti = Qt::NoModifier) {
        const Qt::MouseButtons premuti = tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(tasto);
        QMouseEvent e(tipo, p, b.Pic().mapToGlobal(p), tipo == QEvent::MouseMove ? Qt::NoButton : tasto, premuti,
                      tasti);
        QApplication::sendEvent(&b.Pic(), &e);
    }
    static void clic(TabelloneForm& b, QPointF p, Qt::MouseButton tasto = Qt::LeftButton,
                     Qt::KeyboardModifiers tasti = Qt::NoModifier) {
        mouse(b, QEvent::MouseButtonPress, p, tasto, tasti);
        mouse(b, QEvent::MouseButtonRelease, p, tasto, tasti);
    }
    static void trascina(TabelloneForm& b, QPointF da, QPointF a) {
        mouse(b, QEvent::MouseButtonPress, da, Qt::LeftButton);
        mouse(b, QEvent::MouseMove, (da + a) / 2, Qt::LeftButton);
        mouse(b, QEvent::MouseMove, a, Qt::LeftButton);
        mouse(b, QEvent::MouseButtonRelease, a, Qt::LeftButton);
    }
    static QRgb colore(TabelloneForm& b, const char* sala, text::Date t) {
        // Just below the bar's top edge, clear of its text.
        const QPointF p = punto(b, sala, t);
        return b.Picture1().pixel(int(p.x()), Pixel(FasciaSala(IndiceSala(b.avvio(), sala), b.AltezzaFascia).alto) + 4);
    }
};

TEST_F(Mouse, ADropBesideAPeriodEndingAtTheStartIsOccupiedAndBesideAClosedOneMovesTheRoomOnly) {
    auto b = tabellone();
    // Booking 6's period starts at 18:00, when booking 5's ends in BLU.
    const Strings prima = periodi();
    trascina(*b, punto(*b, "ROSSA", at(10, 19)), punto(*b, "BLU", at(10, 19)));
    EXPECT_EQ(dialogs.texts(), (Strings{"La sala BLU è già occupata in questo periodo."}));
    EXPECT_EQ(periodi(), prima);
    EXPECT_FALSE(b->Trascinamento);

    // VERDE holds a closed period over booking 5's hours (booking 13's goes first).
    db.execute("DELETE FROM Prenotazioni WHERE Progr = 13");
    b->RefreshBoard();
    const Strings senza13 = periodi();
    dialogs.answer(ui::Answer::Yes);
    // Dropped far to the right: the times stay.
    trascina(*b, punto(*b, "BLU", at(10, 12)), punto(*b, "VERDE", at(11, 20)));
    EXPECT_EQ(dialogs.texts().back(), "Sposto la prenotazione di ROSSI SPA\rdalla sala BLU alla sala VERDE ?");
    Strings atteso = senza13;
    atteso[0].replace(atteso[0].find("BLU"), 3, "VERDE");
    EXPECT_EQ(periodi(), atteso);
    EXPECT_EQ(colore(*b, "VERDE", at(10, 12)), qRgb(255, 0, 0));  // its bar there, marked by the press

    // Released over its own band, or over the ruler: nothing asked.
    const size_t chiesti = dialogs.asked().size();
    trascina(*b, punto(*b, "VERDE", at(10, 12)), punto(*b, "VERDE", at(11, 2)));
    trascina(*b, punto(*b, "VERDE", at(10, 12)), QPointF(300, 10));
    EXPECT_EQ(dialogs.asked().size(), chiesti);
    EXPECT_EQ(dialogs.pending(), 0u);
}

TEST_F(Mouse, TwoStationsMarksAndTheMessageWithTheHoldersNumber) {
    auto uno = tabellone(1);
    auto due = tabellone(2);
    clic(*uno, punto(*uno, "BLU", at(10, 12)));
    EXPECT_EQ(marche(), (Strings{"5|1|1"}));
    EXPECT_EQ(colore(*uno, "BLU", at(10, 12)), qRgb(255, 0, 0));
    testing_ui::saveScreenshot(*uno, "issue-109-tabellone-marcato");

    due->RefreshBoard();
    clic(*due, punto(*due, "BLU", at(10, 12)));
    EXPECT_EQ(dialogs.texts(), (Strings{"Periodo già selezionato dalla postazione n.1"}));
    EXPECT_EQ(marche(), (Strings{"5|1|1"}));
    EXPECT_EQ(colore(*due, "BLU", at(10, 12)), qRgb(255, 0, 0));  // another station's mark is red too
    clic(*due, punto(*due, "ROSSA", at(10, 19)));
    EXPECT_EQ(marche(), (Strings{"5|1|1", "6|1|2"}));

    // Station 1 adds one with Ctrl, then clicks beside the bars: only its own marks go.
    clic(*uno, punto(*uno, "ROSSA", at(11, 12)), Qt::LeftButton, Qt::ControlModifier);
    clic(*uno, punto(*uno, "GIALLA", at(10, 12)));
    EXPECT_EQ(marche(), (Strings{"6|1|2"}));
    EXPECT_FALSE(uno->avvio().PeriodoSelezionato);
    EXPECT_EQ(colore(*uno, "BLU", at(10, 12)), qRgb(255, 255, 255));

    // The pointer's room and instant, and the bar's company in the tooltip.
    mouse(*uno, QEvent::MouseMove, punto(*uno, "BLU", at(10, 12)), Qt::NoButton);
    EXPECT_EQ(ui::text(uno->DataLb()), "Sala BLU: 10/03/2026 12.00.00");
    EXPECT_EQ(ui::cp(uno->Pic().toolTip()), "ROSSI SPA: dal 10/03/2026 9.00.00 al 10/03/2026 18.00.00");
}

TEST_F(Mouse, TheToolbarsDeleteTakesTheBookingAndRedrawsTheBoard) {
    auto b = tabellone();
    clic(*b, punto(*b, "BLU", at(10, 12)));
    ASSERT_EQ(colore(*b, "BLU", at(10, 12)), qRgb(255, 0, 0));
    dialogs.answer(ui::Answer::No).answer(ui::Answer::Yes);
    b->BtCancellaP().click();
    EXPECT_EQ(dialogs.texts(), (Strings{kCancelloPeriodo, kCancelloTutta}));
    EXPECT_EQ(rows("select * from Periodi where Progr = 5", {"NP"}), Strings{});
    EXPECT_EQ(rows("select * from Servizi where Progr = 5", {"NP"}), Strings{});
    for (const RigaTabellone& r : b->PrenoData()) EXPECT_NE(r.Progr, 5);
    EXPECT_NE(colore(*b, "BLU", at(10, 12)), qRgb(255, 0, 0));
    EXPECT_NE(colore(*b, "BLU", at(10, 12)), qRgb(255, 255, 255));
}

TEST_F(Mouse, TheRightClickMenuActsOnThePickedPeriod) {
    testing_ui::ScriptedPickers pickers;
    auto b = tabellone();
    pickers.choose("&Cancella");
    dialogs.answer(ui::Answer::Yes);
    clic(*b, punto(*b, "ROSSA", at(10, 19)), Qt::RightButton);
    ASSERT_EQ(pickers.menus().size(), 1u);
    EXPECT_EQ(rows("select * from Periodi where Progr = 6", {"NP"}), (Strings{"2"}));
    for (const RigaTabellone& r : b->PrenoData()) EXPECT_FALSE(r.Progr == 6 && r.NP == 1);
    // Beside the bars no menu opens.
    clic(*b, punto(*b, "GIALLA", at(10, 12)), Qt::RightButton);
    EXPECT_EQ(pickers.menus().size(), 1u);
    EXPECT_EQ(dialogs.pending(), 0u);
}

} // namespace

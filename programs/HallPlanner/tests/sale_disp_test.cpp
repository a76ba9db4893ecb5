// The free-rooms dialog: its list over the span, and every way out setting SalaScelta.
#include "programs/HallPlanner/avvio.h"
#include "programs/HallPlanner/sale_disp_form.h"
#include "programs/HallPlanner/tests/archivio.h"

#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"
#include "testing/ui/keys.h"
#include "testing/ui/modal.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <QTimer>

namespace {

using namespace hallplanner;
using db::Value;

// Every time falls on 1 March 2030. The result is dereferenced unchecked, so the hour and minute
// must be valid ones.
text::Date ora(int h, int m = 0) { return *text::Date::fromParts(2030, 3, 1, h, m); }

// ROSSA (30 seats) holds an open period 09:00-18:00; BLU (80) and VERDE (12) are free.
class SaleDisp : public prova::Archivio {
protected:
    SaleDisp() {
        for (auto [s, d, p] : {std::tuple{"ROSSA", "SALA ROSSA PIANO TERRA", 30}, std::tuple{"BLU", "SALA BLU", 80},
                               std::tuple{"VERDE", "SALETTA VERDE", 12}})
            db.execute("insert into Sale (Sala, Descrizione, SalaRif, Posti) values (?, ?, '', ?)",
                       {Value(s), Value(d), Value::longValue(p)});
        db.execute("insert into Prenotazioni (Progr, CodiceAbituale, Denominazione, Chiusa) values (1, 0, 'DITTA', False)");
        db.execute("insert into Periodi (Progr, NP, Da, A, Sala, Persone, Chiuso, SelBy) values (1, 1, ?, ?, 'ROSSA', 0, "
                   "False, 0)",
                   {Value::date(ora(9).serial()), Value::date(ora(18).serial())});
    }
    // Column 1 holds the room's name. The names are sorted so that the tests do not depend on the
    // order in which the dialog lists them.
    std::vector<std::string> sale(SaleDispForm& f) {
        std::vector<std::string> out;
        for (int r = 0; r < f.ListaGrid().rowCount(); ++r) out.push_back(f.ListaGrid().cell(r, 1));
        std::sort(out.begin(), out.end());
        return out;
    }
    // Shows the dialog; `passi` run on it once it is up, and a late timer closes it so that a
    // step that fails never leaves the test waiting.
    void mostra(SaleDispForm& f, std::function<void(SaleDispForm&)> passi) {
        // The steps must be registered before f.mostra(), which does not return until the dialog
        // is closed. The timer has f as its context, so it is dropped if the form is destroyed
        // first.
        testing_ui::whenModal([&f, passi](QWidget&) { passi(f); });
        QTimer::singleShot(20000, &f, [&f] { f.done(0); });
        f.mostra();
    }
};

// The period in ROSSA ends at 18:00 and the first span starts at 18:00. Touching ends count as an
// overlap, so ROSSA is left out; from 18:01 it is back.
TEST_F(SaleDisp, ASharedEndTakesTheRoomAMinuteLaterFreesIt) {
    SaleDispForm f(avvio);
    avvio.DaCorrente = ora(18);
    avvio.ACorrente = ora(20);
    // Form_Load is called without showing the dialog: it fills the list and the caption from
    // DaCorrente and ACorrente.
    EXPECT_TRUE(f.Form_Load());
    EXPECT_EQ(sale(f), (std::vector<std::string>{"BLU", "VERDE"}));
    EXPECT_EQ(f.caption(), "Sale disponibili dal 01/03/2030 18.00.00 al 01/03/2030 20.00.00");
    EXPECT_TRUE(f.ListaGrid().isColumnHidden(2));
    avvio.DaCorrente = ora(18, 1);
    // The second load on the same form must replace the list. Had it added to it, there would be
    // five rows, with BLU and VERDE twice.
    EXPECT_TRUE(f.Form_Load());
    EXPECT_EQ(sale(f), (std::vector<std::string>{"BLU", "ROSSA", "VERDE"}));
    // Making a row current must bring the text of its hidden column 2 into the note label. The
    // last row is used, and the check for empty text keeps two blanks from passing as a match.
    f.ListaGrid().setCurrentCell(f.ListaGrid().rowCount() - 1, 0);
    EXPECT_EQ(ui::text(f.NoteLabel()), f.ListaGrid().cell(f.ListaGrid().rowCount() - 1, 2));
    EXPECT_FALSE(ui::text(f.NoteLabel()).empty());
    testing_ui::showActive(f);
    EXPECT_GE(f.width(), ui::titleBarWidth(f.windowTitle())) << "the caption is not cut";
    testing_ui::saveScreenshot(f, "issue-106-sale-disponibili");
}

TEST_F(SaleDisp, EnterTakesTheCurrentRoomEscAndCloseTakeNone) {
    SaleDispForm f(avvio);
    // 10:00-12:00 lies inside ROSSA's 09:00-18:00, which leaves two rooms in the list.
    avvio.DaCorrente = ora(10);
    avvio.ACorrente = ora(12);
    mostra(f, [](SaleDispForm& d) {
        d.ListaGrid().setFocus();
        // The second row is made current so that a dialog which simply took the first one would
        // fail.
        d.ListaGrid().setCurrentCell(1, 0);
        testing_ui::press(d, Qt::Key_Return);
    });
    ASSERT_EQ(f.ListaGrid().rowCount(), 2);
    EXPECT_EQ(f.SalaScelta, f.ListaGrid().cell(1, 1));
    EXPECT_FALSE(f.SalaScelta.empty());
    // The same form is shown again, still holding the room chosen with Enter, so leaving by this
    // button has to clear SalaScelta and not just leave it alone.
    mostra(f, [](SaleDispForm& d) { d.BtAnnulla().click(); });
    EXPECT_EQ(f.SalaScelta, "");
    // Besides testing this button, it fills SalaScelta again, so that the close that follows has
    // something to clear.
    mostra(f, [](SaleDispForm& d) { d.BtOK().click(); });
    EXPECT_FALSE(f.SalaScelta.empty());
    mostra(f, [](SaleDispForm& d) { d.close(); });
    EXPECT_EQ(f.SalaScelta, "");
}

TEST_F(SaleDisp, EveryRoomTakenGivesTheMessageAndEmptyTextAfterAnEarlierChoice) {
    SaleDispForm f(avvio);
    // A room left from before, so the empty text expected at the end must have been set by this
    // showing.
    f.SalaScelta = "BLU";
    // Copies the span of ROSSA's period to BLU, and the next statement does the same for VERDE.
    // The new rows have NP 2 and 3, so "where NP = 1" still finds only the original.
    db.execute("insert into Periodi (Progr, NP, Da, A, Sala, Persone, Chiuso, SelBy) select 1, 2, Da, A, 'BLU', 0, "
               "False, 0 from Periodi where NP = 1");
    db.execute("insert into Periodi (Progr, NP, Da, A, Sala, Persone, Chiuso, SelBy) select 1, 3, Da, A, 'VERDE', 0, "
               "False, 0 from Periodi where NP = 1");
    // A reversed span: the dialog opens with it as it is.
    avvio.DaCorrente = ora(12);
    // Both ends, 12:00 and 10:00, fall within the 09:00-18:00 that all three rooms now hold, so
    // every room is taken even with the span reversed.
    avvio.ACorrente = ora(10);
    // Called directly and not through the fixture's helper: with no room to offer, the message is
    // given and the call returns with the dialog not on show, so there are no steps to run on it.
    f.mostra();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, kNessunaSala);
    EXPECT_EQ(dialogs.asked()[0].title, "ATTENZIONE !");
    EXPECT_EQ(f.SalaScelta, "");
    EXPECT_FALSE(f.isVisible());
}

} // namespace

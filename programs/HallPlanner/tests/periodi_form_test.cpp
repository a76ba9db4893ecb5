// The booking form's period half: storing, changing and deleting periods, the free-rooms and
// services commands, and the fields following the periods.
#include "programs/HallPlanner/avvio.h"
#include "programs/HallPlanner/periodi.h"
#include "programs/HallPlanner/prenota_form.h"
#include "programs/HallPlanner/sale_disp_form.h"
#include "programs/HallPlanner/servizi_form.h"
#include "programs/HallPlanner/tests/archivio.h"

#include "archives/definitions.h"
#include "platform/db/recordset.h"
#include "platform/shell/settings.h"
#include "platform/ui/text.h"
#include "testing/ui/keys.h"
#include "testing/ui/modal_clerk.h"
#include "testing/ui/recording_printer.h"
#include "testing/ui/screenshot.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

namespace {

using namespace hallplanner;
using db::Value;
using ui::Answer;

// A moment in March 2030. The result of fromParts is dereferenced unchecked, so day and time must
// be real ones.
text::Date ora(int giorno, int h, int m = 0) { return *text::Date::fromParts(2030, 3, giorno, h, m); }

// Rooms BLU, ROSSA and VERDE. Booking 4 (ROSSI SPA) holds BLU on the 1st 09:00-18:00 (period 1)
// and VERDE on the 2nd 09:00-13:00 (period 3, 20 people); booking 5 holds ROSSA on the 1st
// 09:00-18:00.
class PeriodiForm : public prova::Archivio {
protected:
    PeriodiForm() {
        // The table exists but holds no rows. The bookings below carry CodiceAbituale 0 and their
        // own Denominazione.
        archivi.add(archives::file::DitteAbituali, "DitteAbituali",
                    {"Codice", "RagioneSociale", "Indirizzo", "CAP", "Localita", "Provincia", "Nazione", "PartitaIva",
                     "Interlocutore", "Commento"},
                    {});
        voci({{1, 10, "PROIETTORE", 50}, {1, 12, "COFFEE BREAK", 5}});
        // A stock of two: the services test takes exactly both over a span where none is in use.
        db.execute("insert into Risorse (Codice, Descrizione, Numero, Note) values (10, 'PROIETTORE', 2, '')");
        for (auto [s, d] : {std::pair{"BLU", "SALA BLU PIANO TERRA"}, std::pair{"ROSSA", "SALA ROSSA"},
                            std::pair{"VERDE", "SALETTA VERDE"}})
            db.execute("insert into Sale (Sala, Descrizione, SalaRif, Posti) values (?, ?, '', 20)", {Value(s), Value(d)});
        for (auto [p, d] : {std::pair{4, "ROSSI SPA"}, std::pair{5, "BIANCHI SRL"}})
            db.execute("insert into Prenotazioni (Progr, CodiceAbituale, Denominazione, Chiusa) values (?, 0, ?, False)",
                       {Value::longValue(p), Value(d)});
        // Booking 4 gets numbers 1 and 3. The gap at 2 is deliberate, as the numbering tests
        // expect the next stored period to fill it.
        periodo(4, 1, ora(1, 9), ora(1, 18), "BLU", "");
        periodo(4, 3, ora(2, 9), ora(2, 13), "VERDE", "PALCO", 20);
        periodo(5, 1, ora(1, 9), ora(1, 18), "ROSSA", "");
        RiparaContatore(avvio);
        // An update changes only a row that is already there, so it follows RiparaContatore. With
        // 5 as the last number, the next booking stored becomes 6.
        db.execute("update UltimaPrenotazione set UltimaPr = 5");
        shell::saveSetting(shell::kApplication, kSezione, impostazione::STAMPANTE, "Laser");
    }
    // As a member it is built before the constructor body runs, so the printer named in the
    // setting is already there when a test opens a form.
    testing_ui::RecordingPrinters stampanti{{"Laser"}};
    // Inserts the row directly, past the form and its room test, so a test can set up any state,
    // closed periods included. Number and people are narrowed to 16 bits, so keep them within
    // 32767. The static overload that takes a form fills its fields instead and stores nothing.
    void periodo(int progr, int np, text::Date da, text::Date a, const char* sala, const char* note, int persone = 10,
                 bool chiuso = false) {
        db.execute("insert into Periodi (Progr, NP, Da, A, Sala, Persone, Note, Chiuso, SelBy) values (?, ?, ?, ?, ?, ?, "
                   "?, ?, 0)",
                   {Value::longValue(progr), Value::integer(static_cast<std::int16_t>(np)), Value::date(da.serial()),
                    Value::date(a.serial()), Value(sala), Value::integer(static_cast<std::int16_t>(persone)),
                    Value(note), Value::boolean(chiuso)});
    }
    // Every period of booking `progr`: NP|Da|A|Sala|Persone|Note.
    std::vector<std::string> periodi(int progr = 4) {
        // Read from the table, not from the form, so it proves what was stored. As text, times
        // have dots, and a midnight time is left out: 10/03/2030 00:00 reads "10/03/2030". Rows
        // come in NP order, so an index into the result is a position, not a period number.
        std::vector<std::string> out;
        for (db::Recordset rs = db.openRecordset("select * from Periodi where Progr = ? order by NP",
                                                 db::RecordsetType::Snapshot, {Value::longValue(progr)});
             !rs.eof(); rs.moveNext()) {
            std::string r;
            for (const char* c : {"NP", "Da", "A", "Sala", "Persone", "Note"})
                r += (r.empty() ? "" : "|") + rs.value(c).toText();
            out.push_back(r);
        }
        return out;
    }
    // Opens the form as the program would for booking `progr`, with 0 standing for one not stored
    // yet. The current booking is set before construction and both switches before Form_Load, so
    // that loading already sees them.
    std::unique_ptr<PrenotaForm> apri(std::int32_t progr, bool modifica = false) {
        avvio.ProgrCorrente = progr;
        auto f = std::make_unique<PrenotaForm>(avvio);
        f->PrenotazioneRegistrata = progr != 0;
        f->ModificaPeriodo = modifica;
        EXPECT_TRUE(f->Form_Load());
        testing_ui::showActive(*f);
        return f;
    }
    // Start and room of each grid row. Column 1, left out here, is the end.
    static std::vector<std::string> righe(PrenotaForm& f) {
        std::vector<std::string> out;
        for (int r = 0; r < f.PeriodiGrid().rowCount(); ++r)
            out.push_back(f.PeriodiGrid().cell(r, 0) + "|" + f.PeriodiGrid().cell(r, 2));
        return out;
    }
    // People come before the room here, while periodi() gives the room first: period 3 ends in
    // "20|VERDE|PALCO" here and in "VERDE|20|PALCO" there.
    static std::string campi(PrenotaForm& f) {
        return f.DaTxt().value() + "|" + f.ATxt().value() + "|" + f.PersoneTxt().value() + "|" + ui::text(f.SalaTxt()) +
               "|" + f.NoteSalaTxt().value() + "|" + f.PeriodoLabel().value();
    }
    // Asks the widget's own window for its focus widget, so the answer does not depend on which
    // window the desktop has made active.
    static bool haFuoco(QWidget& w) { return w.window()->focusWidget() == &w; }
    // Sets all five fields. People and note left out are emptied, so nothing carries over from the
    // period shown before.
    static void periodo(PrenotaForm& f, const char* da, const char* a, const char* sala, const char* persone = "",
                        const char* note = "") {
        f.DaTxt().setValue(da);
        f.ATxt().setValue(a);
        ui::setText(f.SalaTxt(), sala);
        f.PersoneTxt().setValue(persone);
        f.NoteSalaTxt().setValue(note);
    }
    // Clicks row `r` of the grid, as the clerk picks a period to change.
    static void clic(PrenotaForm& f, int r) {
        // Selecting the row makes it current, and the click handler is then called directly
        // instead of through a mouse event.
        f.PeriodiGrid().selectRow(r);
        f.PeriodiGrid_Click();
    }
    // A modal dialog that a failed step leaves open is closed, so that no test waits forever.
    QTimer guardia;
    // Called first in the tests that open modal dialogs. Such a dialog runs its own event loop, in
    // which the timer still fires. It repeats every 30 seconds, so a second dialog left open is
    // closed as well. The timer is a fixture member and stops when the fixture is destroyed.
    void sorveglia() {
        guardia.setInterval(30000);
        QObject::connect(&guardia, &QTimer::timeout, [] {
            if (QWidget* w = QApplication::activeModalWidget())
                if (auto* d = dynamic_cast<QDialog*>(w)) d->reject();
        });
        guardia.start();
    }
};

TEST_F(PeriodiForm, ANewPeriodTakesTheLowestFreeNumberAndTheSameDateAloneRunsTheWholeDay) {
    periodo(4, 5, ora(3, 9), ora(3, 10), "ROSSA", "", 1, true);  // closed: its number stays taken
    auto f = apri(4);
    // Loading shows the first open period.
    EXPECT_EQ(campi(*f), "01/03/2030 09.00.00|01/03/2030 18.00.00|10|BLU||periodo 1");
    // The closed period 5 is not listed on loading, though its number counts as taken.
    EXPECT_EQ(righe(*f), (std::vector<std::string>{"01/03/2030 09.00.00|BLU", "02/03/2030 09.00.00|VERDE"}));
    EXPECT_TRUE(f->BtServizi().isEnabled());

    periodo(*f, "10/03/2030", "10/03/2030", "ROSSA", "12", "sala a ferro di cavallo");
    f->BtIns_Click();
    EXPECT_TRUE(dialogs.asked().empty());
    // A date without a time means midnight. Midnight of the same day in both fields is taken as
    // the whole day, and the form shows the end it worked out.
    EXPECT_EQ(f->ATxt().value(), "10/03/2030 23:59");
    // Numbers 1, 3 and 5 were taken, so the new period is 2 and comes second in number order.
    EXPECT_EQ(periodi()[1], "2|10/03/2030|10/03/2030 23.59.00|ROSSA|12|sala a ferro di cavallo");
    // The dates and the note stay for the next period; people and room are emptied.
    EXPECT_EQ(campi(*f), "10/03/2030|10/03/2030 23:59|||sala a ferro di cavallo|periodo 2");
    EXPECT_EQ(avvio.NPCorrente, 2);
    EXPECT_TRUE(haFuoco(f->BtServizi()));
    // Now every period of the booking, the closed one too, in number order.
    EXPECT_EQ(righe(*f), (std::vector<std::string>{"01/03/2030 09.00.00|BLU", "10/03/2030|ROSSA",
                                                   "02/03/2030 09.00.00|VERDE", "03/03/2030 09.00.00|ROSSA"}));
    EXPECT_EQ(f->PeriodiGrid().currentIndex().row(), 1);

    // 1, 2, 3 and 5 taken: 4. The same time in both fields is stored as typed.
    periodo(*f, "11/03/2030 09:00", "11/03/2030 09:00", "BLU");
    f->BtIns_Click();
    EXPECT_EQ(f->ATxt().value(), "11/03/2030 09:00");
    // Fourth in the order 1, 2, 3, 4, 5. The empty people field is stored as 0.
    EXPECT_EQ(periodi()[3], "4|11/03/2030 09.00.00|11/03/2030 09.00.00|BLU|0|");
    // Midnight typed out counts like a bare date, so this span too is stretched to 23:59, unlike
    // 09:00 to 09:00 above. Numbers 1 to 5 are now taken, which makes this period 6, the last row.
    periodo(*f, "12/03/2030 00:00", "12/03/2030 00:00", "BLU");
    f->BtIns_Click();
    EXPECT_EQ(f->ATxt().value(), "12/03/2030 23:59");
    EXPECT_EQ(periodi().back(), "6|12/03/2030|12/03/2030 23.59.00|BLU|0|");
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(PeriodiForm, ANewBookingNeedsStoringFirstThenItsFirstPeriodIsOne) {
    auto f = apri(0);
    periodo(*f, "10/03/2030", "10/03/2030", "BLU");
    for (QPushButton* b : {&f->BtIns(), &f->BtServizi()}) {
        // A click on a disabled button does nothing. Enabling both by force shows that the
        // handlers themselves refuse a booking not yet stored.
        b->setEnabled(true);
        b->click();
    }
    ASSERT_EQ(dialogs.asked().size(), 2u);
    for (const testing_ui::Asked& a : dialogs.asked()) {
        EXPECT_EQ(a.text, kPrimaRegistrare);
        EXPECT_EQ(a.title, "ATTENZIONE");
    }
    f->DenomTxt().setValue("NUOVA SRL");
    // Storing the booking asks a question of its own, and this is the answer to it.
    dialogs.answer(Answer::No);
    f->BtRegistra_Click();
    ASSERT_EQ(avvio.ProgrCorrente, 6);
    periodo(*f, "10/03/2030", "10/03/2030", "BLU");
    f->BtIns_Click();
    // Periods are numbered within their booking, so the first is 1 whatever numbers the other
    // bookings use.
    EXPECT_EQ(periodi(6), std::vector<std::string>{"1|10/03/2030|10/03/2030 23.59.00|BLU|0|"});
    EXPECT_EQ(f->PeriodoLabel().value(), "periodo 1");
}

TEST_F(PeriodiForm, RefusalsWriteNothingAndADateThatIsNoneOnlyMovesTheFocus) {
    auto f = apri(4);
    // The stored periods before any attempt. Each refusal below must leave them exactly like this.
    const std::vector<std::string> prima = periodi();
    struct Caso {
        const char *da, *a, *sala, *persone;
        QWidget* fuoco;
        std::string messaggio, titolo;
    };
    // An empty `messaggio` means that no dialog may appear, and a null `fuoco` that the focus is
    // not checked. An end before its start counts among the silent cases. 40000 is a valid number
    // but more than a 16-bit field can hold, and it gets a message. The last case overlaps the
    // booked 09:00-18:00 by one hour.
    const Caso casi[] = {
        {"32/03/2030", "10/03/2030", "BLU", "", &f->DaTxt(), "", ""},
        {"", "10/03/2030", "BLU", "", &f->DaTxt(), "", ""},
        {"10/03/2030", "10/03/2030 25:00", "BLU", "", &f->ATxt(), "", ""},
        {"10/03/2030 12:00", "10/03/2030 11:00", "BLU", "", &f->ATxt(), "", ""},
        {"10/03/2030", "10/03/2030", "", "", nullptr, kScegliereSala, kTitoloAttenzione},
        {"10/03/2030", "10/03/2030", "BLU", "40000", &f->PersoneTxt(), kFuoriMisura, kTitoloAttenzione},
        // ROSSA is booking 5's on the 1st.
        {"01/03/2030 17:00", "01/03/2030 20:00", "ROSSA", "", nullptr, kSalaNonDisponibile, kTitoloAltraSala},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.da) + " " + c.a + " " + c.sala + " " + c.persone);
        periodo(*f, c.da, c.a, c.sala, c.persone);
        // Parks the focus on a button that no case expects, so a field found focused afterwards
        // was focused by the command.
        f->BtRegistra().setFocus();
        const size_t n = dialogs.asked().size();
        f->BtIns_Click();
        if (c.messaggio.empty()) {
            EXPECT_EQ(dialogs.asked().size(), n);
        } else {
            // Fatal on purpose: with no new dialog, the lines below would compare the message of
            // an earlier case.
            ASSERT_EQ(dialogs.asked().size(), n + 1);
            EXPECT_EQ(dialogs.asked().back().text, c.messaggio);
            EXPECT_EQ(dialogs.asked().back().title, c.titolo);
        }
        if (c.fuoco) {
            EXPECT_TRUE(haFuoco(*c.fuoco));
        }
        EXPECT_EQ(periodi(), prima);
        // The refused room leaves the fields following the periods: a move refills them.
        f->PeriodiGrid().selectRow(1);
        EXPECT_EQ(f->PeriodoLabel().value(), "periodo 3");
        f->PeriodiGrid().selectRow(0);
        EXPECT_EQ(f->PeriodoLabel().value(), "periodo 1");
    }
}

TEST_F(PeriodiForm, AChangeIsTestedForTheRoomAndNoStoresANewPeriodWhichTheSameFieldsCannotBe) {
    auto f = apri(4, true);
    clic(*f, 0);
    const std::string domanda = kChiediAggiornaPeriodo;
    EXPECT_EQ(domanda, "Aggiorno i dati del periodo selezionato ?\r\nNO inserisce una nuova prenotazione.");
    // No, with the fields of the period shown: the room test finds that period.
    dialogs.answer(Answer::No);
    f->BtIns_Click();
    // The question and then the refusal. No means a new period, and for a new period the booking's
    // own period 1 counts as holding BLU.
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[0].text, domanda);
    EXPECT_EQ(dialogs.asked()[0].title, kTitoloAttenzione);
    EXPECT_EQ(dialogs.asked()[1].text, kSalaNonDisponibile);
    EXPECT_EQ(periodi().size(), 2u);

    // Yes into a room taken over the span: refused, where the bare change would double-book.
    ui::setText(f->SalaTxt(), "ROSSA");
    dialogs.answer(Answer::Yes);
    f->BtIns_Click();
    EXPECT_EQ(dialogs.asked().back().text, kSalaNonDisponibile);
    EXPECT_EQ(dialogs.asked().back().title, kTitoloAltraSala);
    EXPECT_EQ(periodi()[0], "1|01/03/2030 09.00.00|01/03/2030 18.00.00|BLU|10|");
    // Moving through the periods still refills the fields.
    f->PeriodiGrid().selectRow(1);
    EXPECT_EQ(campi(*f), "02/03/2030 09.00.00|02/03/2030 13.00.00|20|VERDE|PALCO|periodo 3");

    // Yes with its own room over a longer span: period 3 changed in place, no new period.
    f->ATxt().setValue("02/03/2030 19:00");
    f->NoteSalaTxt().setValue("PALCO E LEGGIO");
    dialogs.answer(Answer::Yes);
    f->BtIns_Click();
    EXPECT_EQ(periodi(), (std::vector<std::string>{"1|01/03/2030 09.00.00|01/03/2030 18.00.00|BLU|10|",
                                                   "3|02/03/2030 09.00.00|02/03/2030 19.00.00|VERDE|20|PALCO E LEGGIO"}));
    EXPECT_EQ(f->PeriodiGrid().cell(1, 1), "02/03/2030 19.00.00");
    f->PeriodiGrid().selectRow(0);
    EXPECT_EQ(f->PeriodoLabel().value(), "periodo 1");

    // No, into a free room: a new period, numbered 2.
    periodo(*f, "05/03/2030 09:00", "05/03/2030 12:00", "BLU", "8");
    dialogs.answer(Answer::No);
    f->BtIns_Click();
    EXPECT_EQ(periodi()[1], "2|05/03/2030 09.00.00|05/03/2030 12.00.00|BLU|8|");
    // Each queued answer was used, so the question came up at every command that expected one.
    EXPECT_EQ(dialogs.pending(), 0u);
    // The change switch stays: the next command asks again.
    EXPECT_TRUE(f->ModificaPeriodo);
}

TEST_F(PeriodiForm, DeletingAsksTakesTheServicesAndTheFollowingPeriodBecomesCurrent) {
    periodo(4, 2, ora(1, 20), ora(1, 22), "VERDE", "CENA");
    // Both services belong to booking 4 and differ in NP. Deleting period 1 must therefore pick
    // its services by period and not by booking alone.
    AggiungiServizio(db, {.Progr = 4, .NP = 1, .Voce = 12, .Descrizione = "COFFEE BREAK", .Quantita = 20});
    AggiungiServizio(db, {.Progr = 4, .NP = 2, .Voce = 12, .Descrizione = "COFFEE BREAK", .Quantita = 20});
    auto f = apri(4);
    f->PeriodiGrid().selectRow(0);
    dialogs.answer(Answer::No);
    f->BtDel_Click();
    EXPECT_EQ(dialogs.asked().back().text, kChiediEliminaPeriodo);
    EXPECT_EQ(dialogs.asked().back().title, kTitoloRichiestaConferma);
    EXPECT_EQ(periodi().size(), 3u);
    dialogs.answer(Answer::Yes);
    f->BtDel_Click();
    EXPECT_EQ(periodi().size(), 2u);
    // No filter on Progr is needed, because only booking 4 has services in this test.
    EXPECT_EQ(db.openRecordset("select count(*) as n from Servizi where NP = 1").value("n").toLong(), 0);
    EXPECT_EQ(db.openRecordset("select count(*) as n from Servizi where NP = 2").value("n").toLong(), 1);
    // The row index stays 0, but the grid has moved up: the row now shows period 2, which came
    // after the deleted one.
    EXPECT_EQ(f->PeriodiGrid().currentIndex().row(), 0);
    EXPECT_EQ(campi(*f), "01/03/2030 20.00.00|01/03/2030 22.00.00|10|VERDE|CENA|periodo 2");
    // The last row deleted: the one before becomes current.
    f->PeriodiGrid().selectRow(1);
    dialogs.answer(Answer::Yes);
    f->BtDel_Click();
    EXPECT_EQ(f->PeriodoLabel().value(), "periodo 2");
    dialogs.answer(Answer::Yes);
    f->BtDel_Click();
    EXPECT_TRUE(periodi().empty());
    EXPECT_FALSE(f->BtServizi().isEnabled());
    // No row: nothing, not even the question.
    const size_t n = dialogs.asked().size();
    f->BtDel_Click();
    EXPECT_EQ(dialogs.asked().size(), n);
    // A change confirmed with no period left to change: the error, nothing written.
    f->ModificaPeriodo = true;
    periodo(*f, "10/03/2030 09:00", "10/03/2030 10:00", "BLU");
    dialogs.answer(Answer::Yes);
    f->BtIns_Click();
    // rfind with position 0 matches at the start only, so this checks that the message begins with
    // "Errore " and leaves the rest open.
    EXPECT_EQ(dialogs.asked().back().text.rfind("Errore ", 0), 0u) << dialogs.asked().back().text;
    EXPECT_TRUE(periodi().empty());
    EXPECT_EQ(dialogs.pending(), 0u);
}

TEST_F(PeriodiForm, EnterMovesThroughThePeriodFieldsLeavingTheNoteNormalisesItAndEnterThereStores) {
    sorveglia();
    auto f = apri(4);
    testing_ui::enter(*f, f->DaTxt(), "10/03/2030 09:00");
    EXPECT_TRUE(haFuoco(f->ATxt()));
    testing_ui::enter(*f, f->ATxt(), "10/03/2030 12:00");
    EXPECT_TRUE(haFuoco(f->PersoneTxt()));
    {
        // The clerk must be in place before Enter is pressed, because that call does not return
        // until the dialog has closed.
        testing_ui::ModalClerk<SaleDispForm> clerk([](SaleDispForm& d) {
            // Finds the room by its code in column 1, so the test does not depend on the order of
            // the list.
            for (int r = 0; r < d.ListaGrid().rowCount(); ++r)
                if (d.ListaGrid().cell(r, 1) == "ROSSA") d.ListaGrid().setCurrentCell(r, 0);
            d.BtOK().click();
        });
        testing_ui::enter(*f, f->PersoneTxt(), "15");
    }
    testing_ui::showActive(*f);  // back from the dialog
    EXPECT_TRUE(haFuoco(f->NoteSalaTxt()));
    // Typed without Enter. The capitals and the backquote appear when the focus leaves the field,
    // not while typing.
    testing_ui::type(*f, "l'aula");
    f->ATxt().setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f->NoteSalaTxt().value(), "L`AULA");
    testing_ui::enter(*f, f->NoteSalaTxt(), "l'aula magna");
    // Enter stores the note while the focus is still in the field, so the text goes in as typed,
    // before the change made on leaving.
    EXPECT_EQ(periodi()[1], "2|10/03/2030 09.00.00|10/03/2030 12.00.00|ROSSA|15|l'aula magna");
    EXPECT_TRUE(haFuoco(f->BtServizi()));
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(PeriodiForm, EnterInThePeopleFieldOpensTheFreeRoomsOfTheSpanEvenReversed) {
    sorveglia();
    auto f = apri(4);
    // The end is an hour before the start. Both times fall after 18:00, when BLU and ROSSA are
    // free again, and VERDE is not booked until the next day, so all three are offered.
    periodo(*f, "01/03/2030 20:00", "01/03/2030 19:00", "", "5");
    std::string titolo;
    std::vector<std::string> sale;
    {
        testing_ui::ModalClerk<SaleDispForm> clerk([&](SaleDispForm& d) {
            titolo = d.caption();
            for (int r = 0; r < d.ListaGrid().rowCount(); ++r) sale.push_back(d.ListaGrid().cell(r, 1));
            for (int r = 0; r < d.ListaGrid().rowCount(); ++r)
                if (d.ListaGrid().cell(r, 1) == "VERDE") d.ListaGrid().setCurrentCell(r, 0);
            d.BtOK().click();
        });
        // Enter is pressed without typing, so the 5 already in the field stays.
        f->PersoneTxt().setFocus();
        testing_ui::press(*f, Qt::Key_Return);
    }
    EXPECT_EQ(titolo, "Sale disponibili dal 01/03/2030 20.00.00 al 01/03/2030 19.00.00");
    // Sorted because the test is about which rooms are offered, not their order.
    std::sort(sale.begin(), sale.end());
    EXPECT_EQ(sale, (std::vector<std::string>{"BLU", "ROSSA", "VERDE"}));
    EXPECT_EQ(ui::text(f->SalaTxt()), "VERDE");
    EXPECT_TRUE(haFuoco(f->NoteSalaTxt()));
    {
        // Esci brings no room: the one shown stays.
        testing_ui::ModalClerk<SaleDispForm> clerk([](SaleDispForm& d) { d.BtAnnulla().click(); });
        f->BtSale().click();
    }
    EXPECT_EQ(ui::text(f->SalaTxt()), "VERDE");
    // Every room taken: the message, no dialog, the room shown stays.
    periodo(*f, "01/03/2030 10:00", "02/03/2030 10:00", "VERDE");
    f->BtSale().click();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kNessunaSala});
    EXPECT_EQ(ui::text(f->SalaTxt()), "VERDE");
    // A start that is no date-time: the focus goes back to it, nothing opens.
    f->DaTxt().setValue("ieri");
    f->BtSale().click();
    EXPECT_TRUE(haFuoco(f->DaTxt()));
    // Still the one message from the step before: the bad start added none.
    EXPECT_EQ(dialogs.asked().size(), 1u);
}

TEST_F(PeriodiForm, TheServicesOpenOnTheShownPeriodWithItsSpanRoomAndCompany) {
    sorveglia();
    AggiungiServizio(db, {.Progr = 4, .NP = 3, .Voce = 12, .Descrizione = "COFFEE BREAK", .Quantita = 20,
                          .Prezzo = text::Currency::fromUnits(5)});
    // Without a where clause it marks the one service present. The service added later through the
    // form starts unmarked, hence the different values read from column 8.
    db.execute("update Servizi set Fatturato = True");
    auto f = apri(4);
    // 20 at 5 each. The form is showing period 1 while the service belongs to period 3, so the
    // total is that of the whole booking.
    EXPECT_EQ(f->TotaleLb().text().toStdString(), "100");
    f->PeriodiGrid().selectRow(1);
    std::string caption, sala, nota, fatturato;
    {
        // Runs while the click on BtServizi is still waiting for the form to close. What it reads
        // goes into the outer strings, to be checked once the form is gone.
        testing_ui::ModalClerk<ServiziForm> clerk([&](ServiziForm& s) {
            caption = s.caption();
            sala = ui::text(s.LabelSala());
            nota = ui::text(s.NoteLabel());
            fatturato = s.ServiziGrid().cell(0, 8);
            // A projector over the shown span: the stock of 2 is free there.
            s.CodiceTxt().setValue("10");
            // The code is looked up before the quantity is entered, which brings in the item and
            // its price of 50.
            s.cercaCodice(true);
            s.QuanTxt().setValue("2");
            s.BtIn_Click();
            s.ServiziGrid().selectRow(1);
            fatturato += "|" + s.ServiziGrid().cell(1, 8);
            s.BtOK().click();
        });
        f->BtServizi().click();
    }
    EXPECT_EQ(caption, "Prenotazione n.4/3 ROSSI SPA");
    EXPECT_EQ(sala, "Sala VERDE\ndal 02/03/2030 09.00.00\n al 02/03/2030 13.00.00");
    EXPECT_EQ(nota, "SALETTA VERDE");
    // \xEC is the single-byte form of the accented i. The grid gives its text in that encoding,
    // not in UTF-8.
    EXPECT_EQ(fatturato, "S\xEC|No");
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(avvio.DaCorrente, ora(2, 9));
    EXPECT_EQ(avvio.ACorrente, ora(2, 13));
    // Back on the booking: the total with the new service.
    EXPECT_EQ(f->TotaleLb().text().toStdString(), "200");
    // An end that is no date-time: the focus goes back to it, no form opens.
    f->ATxt().setValue("domani");
    f->BtServizi().click();
    EXPECT_TRUE(haFuoco(f->ATxt()));
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(PeriodiForm, TheBookingWithItsPeriodsAsTheClerkSeesIt) {
    AggiungiServizio(db, {.Progr = 4, .NP = 1, .Voce = 10, .Descrizione = "PROIETTORE", .Quantita = 1,
                          .Prezzo = text::Currency::fromUnits(50)});
    auto f = apri(4, true);
    clic(*f, 1);
    f->NoteSalaTxt().setFocus();
    testing_ui::saveScreenshot(*f, "issue-106-prenota-periodi");
    // Built directly for period 1 instead of through the booking form, so the room and note labels
    // are filled by hand below.
    ServiziForm s(avvio, {4, 1, ora(1, 9), ora(1, 18), "ROSSI SPA"});
    ui::setText(s.LabelSala(), "Sala BLU\ndal 01/03/2030 09.00.00\n al 01/03/2030 18.00.00");
    ui::setText(s.NoteLabel(), "SALA BLU PIANO TERRA");
    testing_ui::showActive(s);
    // The test compares nothing itself: it opens the two forms and saves their pictures.
    testing_ui::saveScreenshot(s, "issue-106-servizi-periodo");
}

} // namespace

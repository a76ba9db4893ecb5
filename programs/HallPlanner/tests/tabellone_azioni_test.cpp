// The board's work without its window: the point under the pointer, the marks of two stations,
// the move to another room, the deletes and the search list's queries.
#include "programs/HallPlanner/tabellone_azioni.h"
#include "programs/HallPlanner/tabellone_geometria.h"
#include "programs/HallPlanner/tests/tabellone.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace hallplanner;
using db::Value;
using prova::at;
using prova::Strings;
using prova::Selezione;

TEST_F(Selezione, TheRoomUnderThePointerAndTheBandTheMouseActsOn) {
    // Bands of 20 below the 35 of the ruler.
    struct Caso {
        double y;
        const char* sala;
        int mouse;
    } casi[] = {{10, "", 0},        {34.9, "", 0},       {35, "BLU", 1}, {54.9, "BLU", 1}, {55, "GIALLA", 2},
                {114.9, "VERDE", 4}, {115, "", 4}, {300, "", 4}, {-100, "", 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(GetSala(avvio, c.y, 20), c.sala);
        EXPECT_EQ(fasciaMouse(avvio, BandaDi(c.y, 20)), c.mouse);
    }
}

TEST_F(Selezione, DateOkTakesTheStartEvenWhenTheEndIsNoDate) {
    text::Date dal = at(1, 0), al = at(2, 0);
    EXPECT_EQ(DateOk("10/03/2026", "31/02/2026", dal, al), CampoData::A);
    EXPECT_EQ(dal, at(10, 0));
    EXPECT_EQ(al, at(2, 0));
    EXPECT_EQ(DateOk("", "12/03/2026", dal, al), CampoData::Da);
    EXPECT_EQ(DateOk("11/03/2026", "12/03/2026 8.30", dal, al), CampoData::Nessuno);
    EXPECT_EQ(dal, at(11, 0));
    EXPECT_EQ(al, at(12, 8, 30));
}

TEST_F(Selezione, ThePeriodUnderThePointerHoldsTheInstantEndsIncluded) {
    const std::vector<RigaTabellone> righe = tabellone();
    struct Caso {
        const char* sala;
        text::Date t;
        int progr, np;  // 0: nothing
    } casi[] = {{"BLU", at(10, 9), 5, 1},   {"BLU", at(10, 18), 5, 1}, {"BLU", at(10, 18, 1), 0, 0},
                {"ROSSA", at(10, 18), 6, 1}, {"BLU", at(11, 12), 0, 0},  // closed: no bar
                {"VERDE", at(10, 10), 13, 1},                            // the closed one there has no bar
                {"", at(10, 12), 0, 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.sala) + " " + text::regionalText(c.t));
        const auto p = TrovaPeriodo(righe, c.sala, c.t);
        ASSERT_EQ(p.has_value(), c.progr != 0);
        if (!p) continue;
        EXPECT_EQ(p->Progr, c.progr);
        EXPECT_EQ(p->NP, c.np);
        EXPECT_EQ(p->Sala, c.sala);
    }
    const auto p = TrovaPeriodo(righe, "BLU", at(10, 12));
    EXPECT_EQ(p->Denominazione, "ROSSI SPA");
    EXPECT_EQ(p->Da, at(10, 9));
    EXPECT_EQ(p->A, at(10, 18));
}

TEST_F(Selezione, EachStationMarksWithItsOwnNumberAndClearsOnlyItsOwn) {
    const std::vector<RigaTabellone> righe = tabellone();
    Avvio stazione2 = avvio;
    // Station 1 picks booking 5's period: marked 1.
    ASSERT_TRUE(Premi(avvio, db, righe, "BLU", at(10, 12), true, false, 1));
    EXPECT_EQ(marche(), (Strings{"5|1|1"}));
    EXPECT_TRUE(avvio.PeriodoSelezionato);
    EXPECT_EQ(avvio.ProgrCorrente, 5);
    EXPECT_EQ(avvio.NPCorrente, 1);
    EXPECT_EQ(avvio.SalaOrigine, "BLU");
    EXPECT_EQ(avvio.DenominazioneSel, "ROSSI SPA");

    // Station 2 clicks it: told who holds it, the mark stays, the period is still picked.
    ASSERT_TRUE(Premi(stazione2, db, righe, "BLU", at(10, 12), true, false, 2));
    EXPECT_EQ(dialogs.texts(), (Strings{"Periodo già selezionato dalla postazione n.1"}));
    EXPECT_EQ(dialogs.asked().back().title, "Attenzione");
    EXPECT_EQ(marche(), (Strings{"5|1|1"}));
    EXPECT_TRUE(stazione2.PeriodoSelezionato);
    EXPECT_EQ(stazione2.ProgrSel, 5);
    // Station 2 marks another period for itself.
    Premi(stazione2, db, righe, "ROSSA", at(10, 19), true, false, 2);
    EXPECT_EQ(marche(), (Strings{"5|1|1", "6|1|2"}));

    // Station 1 adds one with Ctrl, then a plain click beside the bars clears its own only.
    Premi(avvio, db, righe, "VERDE", at(20, 10), true, true, 1);
    EXPECT_EQ(marche(), (Strings{"5|1|1", "6|1|2", "12|1|1"}));
    EXPECT_FALSE(Premi(avvio, db, righe, "BLU", at(15, 10), true, false, 1));
    EXPECT_FALSE(avvio.PeriodoSelezionato);
    EXPECT_EQ(avvio.ProgrCorrente, 12);  // kept until the next pick
    EXPECT_EQ(marche(), (Strings{"6|1|2"}));

    // A plain click on its own mark marks it again; Ctrl+click and a right click take it off.
    Premi(avvio, db, righe, "BLU", at(10, 12), true, false, 1);
    Premi(avvio, db, righe, "BLU", at(10, 12), true, false, 1);
    EXPECT_EQ(marche(), (Strings{"5|1|1", "6|1|2"}));
    Premi(avvio, db, righe, "BLU", at(10, 12), true, true, 1);
    EXPECT_EQ(marche(), (Strings{"6|1|2"}));
    Premi(avvio, db, righe, "BLU", at(10, 12), true, true, 1);
    Premi(avvio, db, righe, "BLU", at(10, 12), false, false, 1);
    EXPECT_EQ(marche(), (Strings{"6|1|2"}));
    EXPECT_TRUE(avvio.PeriodoSelezionato);
    EXPECT_EQ(dialogs.texts().size(), 1u);

    // A mark the board's rows did not yet show is read afresh.
    EXPECT_EQ(CambiaMarca(db, {6, 1}, 1).marca, Marca::Altrui);
    EXPECT_EQ(CambiaMarca(db, {6, 9}, 1).marca, Marca::Nessuna);
}

TEST_F(Selezione, ADropChangesTheRoomOnlyWhenNoOpenPeriodThereMeetsTheSpan) {
    const std::vector<RigaTabellone> righe = tabellone();
    // Booking 6's period starts at 18:00, when booking 5's ends in BLU.
    Premi(avvio, db, righe, "ROSSA", at(10, 19), true, false, 1);
    const Strings prima = periodi();
    EXPECT_EQ(SpostaPeriodo(avvio, db, "BLU"), EsitoSposta::Occupata);
    EXPECT_EQ(dialogs.texts(), (Strings{"La sala BLU è già occupata in questo periodo."}));
    EXPECT_EQ(dialogs.asked().back().title, "");
    EXPECT_EQ(periodi(), prima);

    // Booking 5's period onto VERDE, where only a closed period overlaps (and booking 13's
    // open period of a closed booking, at the same hours): occupied. Booking 12's onto BLU.
    Premi(avvio, db, righe, "BLU", at(10, 12), true, false, 1);
    EXPECT_EQ(SpostaPeriodo(avvio, db, "VERDE"), EsitoSposta::Occupata);
    db.execute("DELETE FROM Prenotazioni WHERE Progr = 13");
    const Strings senza13 = periodi();
    dialogs.answer(ui::Answer::No);
    EXPECT_EQ(SpostaPeriodo(avvio, db, "VERDE"), EsitoSposta::Annullata);
    EXPECT_EQ(dialogs.asked().back().text, "Sposto la prenotazione di ROSSI SPA\rdalla sala BLU alla sala VERDE ?");
    EXPECT_EQ(dialogs.asked().back().title, "RICHIESTA CONFERMA");
    EXPECT_EQ(dialogs.asked().back().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(periodi(), senza13);
    dialogs.answer(ui::Answer::Yes);
    EXPECT_EQ(SpostaPeriodo(avvio, db, "VERDE"), EsitoSposta::Spostata);
    Strings atteso = senza13;
    atteso[0].replace(atteso[0].find("BLU"), 3, "VERDE");
    EXPECT_EQ(periodi(), atteso);
    EXPECT_EQ(atteso[0].substr(0, 10), "5|1|VERDE|");

    // Onto its own room, or below the bands: nothing, nothing asked.
    const size_t chiesti = dialogs.asked().size();
    EXPECT_EQ(SpostaPeriodo(avvio, db, "BLU"), EsitoSposta::Nulla);
    avvio.SalaOrigine = "VERDE";
    EXPECT_EQ(SpostaPeriodo(avvio, db, "VERDE"), EsitoSposta::Nulla);
    EXPECT_EQ(SpostaPeriodo(avvio, db, ""), EsitoSposta::Nulla);
    EXPECT_EQ(dialogs.asked().size(), chiesti);
    EXPECT_EQ(dialogs.pending(), 0u);
}

TEST_F(Selezione, ARoomTakenWhileTheClerkIsAskedIsToldAndNothingMoves) {
    const std::vector<RigaTabellone> righe = tabellone();
    Premi(avvio, db, righe, "BLU", at(10, 12), true, false, 1);
    // The question is answered after another station booked GIALLA at the same hours.
    struct Altra : testing_ui::ScriptedDialogs {
        db::Database* db = nullptr;
        ui::Answer show(const ui::Message& m) override {
            if (m.buttons == ui::Buttons::YesNo)
                db->execute("UPDATE Periodi SET Sala = 'GIALLA', Da = ?, A = ? WHERE Progr = 12 AND NP = 1",
                            {Value::date(at(10, 12).serial()), Value::date(at(10, 13).serial())});
            return testing_ui::ScriptedDialogs::show(m);
        }
    } altra;
    altra.db = &db;
    altra.answer(ui::Answer::Yes);
    EXPECT_EQ(SpostaPeriodo(avvio, db, "GIALLA"), EsitoSposta::Occupata);
    EXPECT_EQ(altra.texts(), (Strings{"Sposto la prenotazione di ROSSI SPA\rdalla sala BLU alla sala GIALLA ?",
                                      "La sala GIALLA è già occupata in questo periodo."}));
    EXPECT_EQ(rows("select Sala from Periodi where Progr = 5 and NP = 1", {"Sala"}), (Strings{"BLU"}));
}

TEST_F(Selezione, AnotherStationsMarkStopsNeitherTheMoveNorTheDelete) {
    const std::vector<RigaTabellone> righe = tabellone();
    db.execute("UPDATE Periodi SET SelBy = 1 WHERE Progr = 5 AND NP = 1");
    Premi(avvio, db, righe, "BLU", at(10, 12), true, false, 2);
    EXPECT_EQ(dialogs.texts(), (Strings{"Periodo già selezionato dalla postazione n.1"}));
    dialogs.answer(ui::Answer::Yes);
    EXPECT_EQ(SpostaPeriodo(avvio, db, "GIALLA"), EsitoSposta::Spostata);
    EXPECT_EQ(rows("select * from Periodi where Progr = 5 and NP = 1", {"Sala", "SelBy"}), (Strings{"GIALLA|1"}));
    dialogs.answer(ui::Answer::Yes);
    EXPECT_EQ(Cancella(db, avvio.ProgrCorrente, avvio.NPCorrente), EsitoCancella::Periodo);
    EXPECT_EQ(marche(), Strings{});
}

TEST_F(Selezione, DeletingAPeriodOrTheWholeBookingAsTheClerkAnswers) {
    const auto servizi = [this] { return rows("select * from Servizi order by Progr, NP", {"Progr", "NP"}); };
    // No, then No: nothing.
    dialogs.answer(ui::Answer::No).answer(ui::Answer::No);
    EXPECT_EQ(Cancella(db, 5, 1), EsitoCancella::Nulla);
    EXPECT_EQ(dialogs.texts(), (Strings{kCancelloPeriodo, kCancelloTutta}));
    EXPECT_EQ(dialogs.asked()[0].title, "RICHIESTA CONFERMA");
    EXPECT_EQ(dialogs.asked()[1].title, "ATTENZIONE !");
    // Yes on a closed period deletes nothing.
    dialogs.answer(ui::Answer::Yes);
    EXPECT_EQ(Cancella(db, 5, 2), EsitoCancella::Nulla);
    EXPECT_EQ(servizi(), (Strings{"5|1", "5|2", "6|1"}));
    // Yes on an open one: the period with its services.
    dialogs.answer(ui::Answer::Yes);
    EXPECT_EQ(Cancella(db, 6, 1), EsitoCancella::Periodo);
    EXPECT_EQ(servizi(), (Strings{"5|1", "5|2"}));
    EXPECT_EQ(rows("select * from Periodi where Progr = 6", {"NP"}), (Strings{"2"}));
    // No then Yes: the whole booking, its closed period and billed service included.
    dialogs.answer(ui::Answer::No).answer(ui::Answer::Yes);
    EXPECT_EQ(Cancella(db, 5, 1), EsitoCancella::Prenotazione);
    EXPECT_EQ(rows("select * from Prenotazioni order by Progr", {"Progr"}), (Strings{"6", "12", "13"}));
    EXPECT_EQ(rows("select * from Periodi where Progr = 5", {"NP"}), Strings{});
    EXPECT_EQ(servizi(), Strings{});
    // The booking as a whole.
    dialogs.answer(ui::Answer::Yes);
    EXPECT_EQ(Cancella(db, 12, 0), EsitoCancella::Prenotazione);
    EXPECT_EQ(dialogs.texts().back(), kCancelloPrenotazione);
    EXPECT_EQ(dialogs.asked().back().title, "ATTENZIONE !");
    EXPECT_EQ(rows("select * from Periodi where Progr = 12", {"NP"}), Strings{});
    EXPECT_EQ(dialogs.pending(), 0u);
}

TEST_F(Selezione, TheSearchCommandShowsAndMarksThePickedPeriod) {
    db.execute("UPDATE Periodi SET SelBy = 1 WHERE Progr = 5 AND NP = 1");
    db.execute("UPDATE Periodi SET SelBy = 2 WHERE Progr = 6 AND NP = 1");
    db.execute("UPDATE Periodi SET SelBy = 2 WHERE Progr = 12 AND NP = 2");
    avvio.ProgrSel = 12;
    avvio.NPSel = 2;
    const auto f = SegnaScelto(avvio, db, 1);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->dal, at(20, 0));
    EXPECT_EQ(f->al, at(22, 0));
    EXPECT_EQ(marche(), (Strings{"6|1|2", "12|2|1"}));
    // A closed period: nothing changes.
    avvio.NPSel = 3;
    EXPECT_FALSE(SegnaScelto(avvio, db, 1));
    EXPECT_EQ(marche(), (Strings{"6|1|2", "12|2|1"}));
}

TEST_F(Selezione, TheListKeepsWhatItsFieldsAskFor) {
    FiltriElenco tutti;
    tutti.da = at(10, 0);
    tutti.a = at(10, 0);
    EXPECT_EQ(elenco(tutti), (Strings{"12|1", "12|2", "5|1", "6|1"}));

    // A booking number: its open periods whatever the rest says; no leading number, nothing.
    FiltriElenco f = tutti;
    f.prenotazione = "12abc";
    f.ditta = "ROSSI";
    f.sala = "BLU";
    f.dal = f.al = true;
    EXPECT_EQ(elenco(f), (Strings{"12|1", "12|2"}));
    f.prenotazione = "abc";
    EXPECT_EQ(elenco(f), Strings{});
    EXPECT_EQ(numeroIniziale(" 12abc"), 12);
    EXPECT_EQ(numeroIniziale("99999999999"), 0);

    // Only "Dal" from 10/03 18:00: booking 5's period ending then is left out; with both boxes
    // (the end a whole day) it is listed.
    f = tutti;
    f.da = at(10, 18);
    f.dal = true;
    EXPECT_EQ(elenco(f), (Strings{"12|1", "12|2", "6|1"}));
    f.al = true;
    EXPECT_EQ(elenco(f), (Strings{"5|1", "6|1"}));
    // A period that starts before the start and ends after the end is not listed.
    f.da = at(10, 10);
    f.a = at(10, 11);
    EXPECT_EQ(elenco(f), Strings{});
    // Only "Al": strictly before the end.
    f = tutti;
    f.al = true;
    f.a = at(10, 18);
    EXPECT_EQ(elenco(f), (Strings{"5|1"}));

    // Beginnings, any case, typed text matched as itself.
    f = tutti;
    f.ditta = "dell'o";
    EXPECT_EQ(elenco(f), (Strings{"6|1"}));
    f.ditta = "DELL*";
    EXPECT_EQ(elenco(f), Strings{});
    f.ditta = "";
    f.sala = "ros";
    EXPECT_EQ(elenco(f), (Strings{"12|2", "6|1"}));
    EXPECT_EQ(fineElenco(at(10, 0)), at(10, 23, 59));
    EXPECT_EQ(fineElenco(at(10, 8)), at(10, 8));
}

TEST_F(Selezione, ThePrintTakesTheEndDateAsTypedAndGroupsByBookingAndPeriod) {
    testing_support::insertRows(db, "Servizi (Progr, NP, Voce, Descrizione, Quantità, Prezzo, Fatturato)",
                                {"(12, 2, 4, 'Lavagna', 1, 10, False)", "(12, 1, 4, 'Lavagna', 1, 10, False)",
                                 "(5, 1, 4, 'Microfono', 2, 5, False)"});
    FiltriElenco f;
    f.da = at(10, 0);
    f.a = at(21, 0);
    auto stampa = [&] {
        const Interrogazione q = QueryStampaElenco(f);
        return rows(q.sql, {"p.progr", "pe.np", "Descrizione"}, q.valori);
    };
    // 21/03 without a time is its first instant: booking 12's period of that day is left out,
    // while the list takes it.
    EXPECT_EQ(stampa(), (Strings{"5|1|Videoproiettore", "5|1|Microfono", "6|1|Videoproiettore", "12|1|Lavagna"}));
    f.dal = f.al = true;
    EXPECT_EQ(elenco(f), (Strings{"12|1", "12|2", "5|1", "6|1"}));
    f.ditta = "bian";
    EXPECT_EQ(stampa(), (Strings{"12|1|Lavagna"}));
    f.ditta = "";
    f.sala = "ROSSA";
    f.a = at(21, 9);
    EXPECT_EQ(stampa(), (Strings{"6|1|Videoproiettore", "12|2|Lavagna"}));
}

} // namespace

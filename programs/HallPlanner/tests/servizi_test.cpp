// The services form: adding with the stock check, and deleting.
#include "programs/HallPlanner/avvio.h"
#include "programs/HallPlanner/periodi.h"
#include "programs/HallPlanner/servizi_form.h"
#include "programs/HallPlanner/tests/archivio.h"

#include "archives/definitions.h"
#include "platform/db/recordset.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

using namespace hallplanner;
using db::Value;
using ui::Answer;

text::Date ora(int h) { return *text::Date::fromParts(2030, 3, 1, h); }

// Stock 5 projectors; booking 2 holds 3 from 09:00 to 13:00; this period (1/1) runs 12:00-18:00.
class Servizi : public prova::Archivio {
protected:
    Servizi() {
        // Both items have a price, 50 and 5, but only item 10 gets a row in Risorse below. Item 12
        // therefore has no stock to be checked against.
        voci({{1, 10, "PROIETTORE", 50}, {1, 12, "COFFEE BREAK", 5}});
        for (int p : {1, 2})
            db.execute("insert into Prenotazioni (Progr, CodiceAbituale, Denominazione, Chiusa) values (?, 0, 'D', False)",
                       {Value::longValue(p)});
        periodo(1, ora(12), ora(18));
        periodo(2, ora(9), ora(13));
        db.execute("insert into Risorse (Codice, Descrizione, Numero, Note) values (10, 'PROIETTORE', 5, '')");
        // The two periods share only 12:00-13:00, yet that hour limits the whole of 12:00-18:00: 5
        // in stock less 3 held leaves 2.
        AggiungiServizio(db, {.Progr = 2, .NP = 1, .Voce = 10, .Descrizione = "PROIETTORE", .Quantita = 3});
    }
    void periodo(int progr, text::Date da, text::Date a) {
        db.execute("insert into Periodi (Progr, NP, Da, A, Sala, Persone, Chiuso, SelBy) values (?, 1, ?, ?, 'S', 0, "
                   "False, 0)",
                   {Value::longValue(progr), Value::date(da.serial()), Value::date(a.serial())});
    }
    // The span given to the form repeats the one stored for period 1/1 in the constructor; the two
    // must be changed together.
    std::unique_ptr<ServiziForm> apri() {
        auto f = std::make_unique<ServiziForm>(avvio, PeriodoServizi{1, 1, ora(12), ora(18), "ROSSI SPA"});
        testing_ui::showActive(*f);
        return f;
    }
    // Follows the order of a user's entry: code, lookup, quantity, add. The lookup is called here
    // explicitly, before the quantity is filled in.
    void chiedi(ServiziForm& f, const char* codice, const char* quantita) {
        f.CodiceTxt().setValue(codice);
        f.cercaCodice(true);
        f.QuanTxt().setValue(quantita);
        f.BtIn_Click();
    }
    // One text for each service of booking 1, as code|quantity|price|note, in ns order. The filter
    // on Progr keeps out the 3 projectors that the fixture gave to booking 2.
    std::vector<std::string> servizi() {
        std::vector<std::string> out;
        for (db::Recordset rs = db.openRecordset("select * from Servizi where Progr = 1 order by ns"); !rs.eof();
             rs.moveNext())
            out.push_back(rs.value("Voce").toText() + "|" + rs.value("Quantità").toText() + "|" +
                          rs.value("Prezzo").toText() + "|" + rs.value("Note").toText());
        return out;
    }
};

TEST_F(Servizi, TwoFitSilentlyAThirdAsksAndYesMarksTheNote) {
    auto f = apri();
    EXPECT_EQ(f->caption(), "Prenotazione n.1/1 ROSSI SPA");
    // The answer has to be queued before the click, because the question is asked and answered
    // inside BtIn_Click.
    dialogs.answer(Answer::No);
    chiedi(*f, "10", "3");
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text,
              "Sono disponibili solamente 2 PROIETTORE nel periodo dal 01/03/2030 12.00.00 al 01/03/2030 18.00.00. "
              "Continuare ugualmente ?");
    EXPECT_EQ(f->CodiceTxt().value(), "10");
    EXPECT_TRUE(servizi().empty());
    // After No the code is still in the form, so only the quantity changes. 2 is exactly what is
    // left, so the count of questions stays at 1, and the code is emptied once the service is
    // stored.
    f->QuanTxt().setValue("2");
    f->BtIn_Click();
    EXPECT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(f->CodiceTxt().value(), "");
    // Now 3 + 2 = 5 and nothing is left, so a single projector raises the question again. Yes
    // stores it with the overbooking note, while the row stored earlier keeps its empty note. The
    // price stays 50 whatever the quantity.
    dialogs.answer(Answer::Yes);
    chiedi(*f, "10", "1");
    EXPECT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(servizi(), (std::vector<std::string>{"10|2|50|", "10|1|50| - Overbooked -"}));
    // Already beyond the stock: the second question, with the excess.
    dialogs.answer(Answer::No);
    // 6 are now booked against a stock of 5, so the text no longer says how many are free but how
    // many are over: 6 - 5 = 1.
    chiedi(*f, "10", "");
    EXPECT_EQ(dialogs.asked().back().text,
              "Nel periodo dal 01/03/2030 12.00.00 al 01/03/2030 18.00.00 sono già stati prenotati 1 PROIETTORE oltre "
              "la normale disponibilità. Continuare ugualmente ?");
    testing_ui::saveScreenshot(*f, "issue-106-servizi");
}

TEST_F(Servizi, AnItemWithoutStockAsksNothingAndDeletingAsks) {
    auto f = apri();
    // A quantity left empty is stored as 1, as the row expected below shows.
    chiedi(*f, "12", "");
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(servizi(), (std::vector<std::string>{"12|1|5|"}));
    // Item 99 does not exist: the lookup empties the code, and adding with an empty code stores
    // nothing, so the one service stays alone.
    f->CodiceTxt().setValue("99");
    f->cercaCodice(false);
    EXPECT_EQ(f->CodiceTxt().value(), "");
    f->BtIn_Click();
    EXPECT_EQ(servizi().size(), 1u);
    // The deletion works on the selected row. No leaves both the service and the selection in
    // place, which is why the second click needs no new selection before Yes removes it.
    f->ServiziGrid().selectRow(0);
    dialogs.answer(Answer::No);
    f->BtDel_Click();
    EXPECT_EQ(dialogs.asked().back().text, "Confermi la cancellazione del servizio prenotato ?");
    EXPECT_EQ(servizi().size(), 1u);
    dialogs.answer(Answer::Yes);
    f->BtDel_Click();
    EXPECT_TRUE(servizi().empty());
}

} // namespace

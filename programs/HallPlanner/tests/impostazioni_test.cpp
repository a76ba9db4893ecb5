// The rooms and equipment settings form, driven as the clerk does.
#include "programs/HallPlanner/avvio.h"
#include "programs/HallPlanner/impostazioni_form.h"
#include "programs/HallPlanner/periodi.h"
#include "programs/HallPlanner/tests/archivio.h"

#include "archives/definitions.h"
#include "platform/db/recordset.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

using namespace hallplanner;
using db::Value;
using ui::Answer;

// Rooms ROSSA (an open period) and BLU (a closed one); stock: 5 projectors.
class Impostazioni : public prova::Archivio {
protected:
    Impostazioni() {
        // The second number of each entry is the code. Two descriptions begin with LAVAGNA, so a
        // search has to go past that word before it can tell 11 from 12.
        voci({{1, 10, "PROIETTORE", 50}, {1, 11, "LAVAGNA", 10}, {1, 12, "LAVAGNA LUMINOSA", 15}});
        for (const char* s : {"ROSSA", "BLU"})
            db.execute("insert into Sale (Sala, Descrizione, SalaRif, Posti) values (?, 'SALA', '', 40)", {Value(s)});
        // Both periods below start and end at this one instant. The rows differ in number, room
        // and the Chiuso flag, and it is the flag that the deletion test turns on.
        const Value d = Value::date(text::Date::fromParts(2030, 3, 1, 9)->serial());
        db.execute("insert into Prenotazioni (Progr, CodiceAbituale, Denominazione, Chiusa) values (1, 0, 'DITTA', False)");
        db.execute("insert into Periodi (Progr, NP, Da, A, Sala, Persone, Chiuso, SelBy) values (1, 1, ?, ?, 'ROSSA', "
                   "0, False, 0)", {d, d});
        db.execute("insert into Periodi (Progr, NP, Da, A, Sala, Persone, Chiuso, SelBy) values (1, 2, ?, ?, 'BLU', 0, "
                   "True, 0)", {d, d});
        db.execute("insert into Risorse (Codice, Descrizione, Numero, Note) values (10, 'PROIETTORE', 5, '')");
    }
    // The argument is pasted after "from", so it may carry a where clause as well as a table name.
    // It is not escaped: pass fixed text written in the test.
    long conta(const std::string& sql) {
        return db.openRecordset("select Count(*) as N from " + sql, db::RecordsetType::Snapshot).value("N").toLong();
    }
    // The grid row of room `sala`, made current.
    void scegli(ui::RecordGrid& g, int colonna, const std::string& valore) {
        // Takes the first row whose text matches exactly. With no match the failure is recorded
        // but the test goes on, and the row that was current stays current.
        for (int r = 0; r < g.rowCount(); ++r)
            if (g.cell(r, colonna) == valore) {
                g.selectRow(r);
                return;
            }
        ADD_FAILURE() << valore;
    }
};

TEST_F(Impostazioni, ABookedRoomStaysARoomWithOnlyClosedPeriodsGoesAfterTheQuestion) {
    ImpostazioniForm f(avvio);
    testing_ui::showActive(f);
    EXPECT_EQ(f.SaleGrid().rowCount(), 2);
    scegli(f.SaleGrid(), 1, "ROSSA");
    EXPECT_EQ(f.SalaTxt().value(), "ROSSA");
    f.BtDelSala_Click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Esistono prenotazioni per questa sala !");
    EXPECT_EQ(dialogs.asked()[0].title, "IMOPSSIBILE CANCELLARE");
    EXPECT_EQ(conta("Sale"), 2);
    scegli(f.SaleGrid(), 1, "BLU");
    // The answer has to be queued before the click, because the question is asked and answered
    // inside the handler.
    dialogs.answer(Answer::Yes);
    f.BtDelSala_Click();
    EXPECT_EQ(dialogs.asked().back().text, "Confermi la cancellazione della sala ?");
    EXPECT_EQ(conta("Sale where Sala = 'BLU'"), 0);
    // Deleting the room does not cascade: its closed period stays in the table and still names
    // BLU.
    EXPECT_EQ(conta("Periodi where Sala = 'BLU'"), 1);
    EXPECT_EQ(f.SaleGrid().rowCount(), 1);
}

TEST_F(Impostazioni, ARoomIsSavedByCodeAndSalaRifATooLongCodeNot) {
    ImpostazioniForm f(avvio);
    testing_ui::showActive(f);
    f.SalaTxt().setValue("rossa");
    f.SalaRifTxt().setValue("grande");
    f.PostiTxt().setValue("20");
    f.DescrizioneTxt().setValue("parte dell'ala");
    f.BtInsSala_Click();
    EXPECT_TRUE(dialogs.asked().empty());
    // The fixture's ROSSA has an empty SalaRif, so the same code with another SalaRif makes a
    // second row instead of overwriting the first. The code typed as "rossa" is stored in
    // capitals.
    EXPECT_EQ(conta("Sale where Sala = 'ROSSA'"), 2);
    // The description is put in capitals too, and its apostrophe becomes a backquote.
    EXPECT_EQ(conta("Sale where Descrizione = 'PARTE DELL`ALA' and Posti = 20"), 1);
    EXPECT_EQ(f.SaleGrid().rowCount(), 3);
    // Seven characters, one over the limit. The row count below stays at 3, so the refusal comes
    // before anything is written.
    f.SalaTxt().setValue("SALONE1");
    f.BtInsSala_Click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Il campo sala accetta al massimo 6 caratteri.");
    EXPECT_EQ(conta("Sale"), 3);
}

TEST_F(Impostazioni, EquipmentOfAnExistingCodeAsksAndNoChangesNothingDeletingAsksNothing) {
    ImpostazioniForm f(avvio);
    testing_ui::showActive(f);
    ASSERT_EQ(f.ResGrid().rowCount(), 1);
    f.ResGrid().selectRow(0);
    EXPECT_EQ(f.CodiceTxt().value(), "10");
    EXPECT_EQ(f.RicercaTxt().value(), "PROIETTORE");
    EXPECT_EQ(f.NumeroTxt().value(), "5");
    f.NumeroTxt().setValue("7");
    dialogs.answer(Answer::No);
    f.BtInsRes_Click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Aggiorno i dati già esistenti di questo articolo ?");
    // Opening the bare table stands on its first row. That is item 10 here, because it is still
    // the only row.
    EXPECT_EQ(db.openRecordset("Risorse").value("Numero").toLong(), 5);
    // A new item, chosen by its code.
    f.CodiceTxt().setValue("11");
    // The handler is called directly. It looks the typed code up among the items and fills in the
    // description.
    f.CodiceTxt_Enter();
    EXPECT_EQ(f.RicercaTxt().value(), "LAVAGNA");
    f.NumeroTxt().setValue("2");
    f.BtInsRes_Click();
    EXPECT_EQ(conta("Risorse where Codice = 11 and Descrizione = 'LAVAGNA' and Numero = 2"), 1);
    EXPECT_EQ(f.ResGrid().rowCount(), 2);
    // An unknown code empties the field.
    f.CodiceTxt().setValue("99");
    f.CodiceTxt_Enter();
    EXPECT_EQ(f.CodiceTxt().value(), "");
    testing_ui::saveScreenshot(f, "issue-106-impostazioni");
    // The log of questions keeps growing, so the deletion is checked against the count taken just
    // before it.
    const size_t domande = dialogs.asked().size();
    // The code is in column 0 of this grid, whereas the rooms grid has it in column 1.
    scegli(f.ResGrid(), 0, "10");
    f.BtDelRes_Click();
    EXPECT_EQ(dialogs.asked().size(), domande);
    EXPECT_EQ(conta("Risorse"), 1);
}

TEST_F(Impostazioni, TheTypeAheadMovesTheListAndKeepsWhatWasTyped) {
    ImpostazioniForm f(avvio);
    testing_ui::showActive(f);
    f.RicercaTxt().setFocus();
    // Lets the pending focus events run before the first key is sent.
    testing_ui::settle();
    // "LAVAGNA" alone fits items 11 and 12. The added " L" leaves just 12.
    testing_ui::type(f, "LAVAGNA L");
    ASSERT_TRUE(f.VociList().scelta());
    EXPECT_EQ(f.VociList().scelta()->Codice, 12);
    EXPECT_EQ(f.RicercaTxt().value(), "LAVAGNA L");
    // "LAVAGNA LX" fits no item, and the list keeps its last match instead of dropping the choice.
    testing_ui::type(f, "X");
    EXPECT_EQ(f.VociList().scelta()->Codice, 12);
}

TEST_F(Impostazioni, AGridValueTheFieldRefusesIsRefusedWithTheEnginesMessage) {
    ImpostazioniForm f(avvio);
    testing_ui::showActive(f);
    QAbstractItemModel* m = f.ResGrid().model();
    // Writing through the model puts the value in the Numero column without opening a cell editor.
    // The save that follows meets the refusal, and the stored 5 must survive it.
    m->setData(m->index(0, 2), "99999");
    f.ResGrid().save();
    ASSERT_FALSE(dialogs.asked().empty());
    EXPECT_EQ(db.openRecordset("Risorse").value("Numero").toLong(), 5);
}

} // namespace

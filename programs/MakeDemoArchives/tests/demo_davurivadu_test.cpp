// The demonstration's allotments: the desk finds them, their night rows count what is sold,
// and the front office's room list assigns a room.
#include "programs/MakeDemoArchives/archive_sink.h"
#include "programs/MakeDemoArchives/demo_davurivadu.h"
#include "programs/MakeDemoArchives/demo_davurivadu_book.h"
#include "programs/MakeDemoArchives/demo_templatelists.h"

#include "programs/Davurivadu/allotment.h"
#include "programs/Davurivadu/camere_assegnate.h"
#include "programs/Davurivadu/registrazione.h"

#include "platform/db/recordset.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

// Builds a hotel with allotments for each test and works on them as the desk does. One test loads
// the company's and the agency's allotments with their night rows, one assigns a room from the
// front office's list, and one registers the company's allotment again and cancels it. As every
// test has its own folder, the changes of one never reach another. The hotel's archives must be
// finished before the allotments are added.
class DemoDavurivadu : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        o.rooms = 12;
        o.days = 90;
        o.seed = 3;
        {
            demo::ArchiveSink sink(folder.path());
            demo::makeHotel(o, sink);
            sink.finish();
        }
        demo::addAllotmentArrival(folder.path(), o);
        demo::addAllotments(folder.path(), o);
    }
    // The desk's state once the hotel's first company is picked.
    davurivadu::StatoDavurivadu dellaPrimaDitta() {
        // Takes the first company of hotel 1 and lets the desk recall its allotment. Without a
        // company the state comes back with only the hotel set, so callers assert the allotment
        // number before using it.
        db::Database d = archives.open("DitteAbituali.mdb");
        db::Recordset ditta = d.openRecordset("SELECT * FROM DitteAbituali WHERE NumeroHotel = 1", db::RecordsetType::Snapshot);
        davurivadu::StatoDavurivadu stato;
        stato.NumeroHotel = 1;
        if (ditta.eof()) return stato;
        // Must be set before the recall, which finds the allotment by this code.
        stato.CodiceDittaAllotment = ditta.value("Codice").toLong();
        davurivadu::richiamaAllotment(stato, davurivadu::Intestatario::Ditta, folder.path());
        return stato;
    }
    demo::Options o;
};

TEST_F(DemoDavurivadu, TheCompanyAndAgencyAllotmentsLoadOnTheDeskAndShowTheirSales) {
    db::Database d = archives.open("DitteAbituali.mdb");
    db::Recordset ditta = d.openRecordset("SELECT * FROM DitteAbituali WHERE NumeroHotel = 1", db::RecordsetType::Snapshot);
    ASSERT_FALSE(ditta.eof());
    using davurivadu::Intestatario;
    // Zero means that the company has no allotment, as the cancelling test expects at its end.
    const int32_t numero = davurivadu::numeroAllotment(Intestatario::Ditta, 1, ditta.value("Codice").toLong(), folder.path());
    ASSERT_GT(numero, 0);
    const auto a = davurivadu::caricaAllotment(1, numero, folder.path());
    EXPECT_EQ(a.periodi.size(), 16u);
    EXPECT_EQ(a.rilasci.size(), 1u);
    const auto vendite = davurivadu::righeVendite(1, numero, folder.path());
    // Eight weeks with two weekend nights give 16 rows, and eight Fridays bring them to 24.
    EXPECT_EQ(vendite.lines.size(), 8u * 2 + 8);  // two weekend nights and one Friday a week
    bool venduta = false;
    // The sold count is right-aligned in five characters from position 23; one night with exactly
    // one room sold is enough.
    for (const auto& l : vendite.lines) venduta = venduta || l.substr(23, 5) == "    1";
    EXPECT_TRUE(venduta);

    db::Database s = archives.open("Scheda_Prenotazione.mdb");
    // The agency's allotment is found through its reservation header, whose number serves as the
    // allotment number.
    db::Recordset r = s.openRecordset("SELECT * FROM Scheda_Prenotazione WHERE TipoPrenotazione = 'R' AND CodiceAgenzia > 0",
                                      db::RecordsetType::Snapshot);
    ASSERT_FALSE(r.eof());
    EXPECT_FALSE(davurivadu::righeVendite(1, r.value("NumeroPrenotazione").toLong(), folder.path()).lines.empty());
}

TEST_F(DemoDavurivadu, TheRoomListHasThreeRoomsAndAClickAssignsOneToTheCompanyAllotment) {
    testing_support::ScopedEnv workstation{"PCLocal", "1"};
    demo::writeRoomListHandOff(folder.path(), o);

    const auto lista = davurivadu::leggiListaCamere(folder.path());
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->righe.size(), 3u);
    // No line of the list may be discarded, so the three rows are the whole hand-off.
    EXPECT_EQ(lista->scartate, 0);

    davurivadu::StatoDavurivadu stato = dellaPrimaDitta();
    ASSERT_GT(stato.NumeroAllotment, 0);
    testing_ui::ScriptedDialogs dialogs;
    // Queued before the click, because the form may ask its question while the click is being
    // handled.
    dialogs.answer(ui::Answer::Yes);  // should the room be taken, assign it anyway
    davurivadu::CamereAssegnate form(stato, davurivadu::Intestatario::Ditta, folder.path());
    testing_ui::showActive(form);
    // The click below picks the first row, so the list must be filled by then.
    ASSERT_EQ(form.List2->count(), 3);
    form.List2Click(0);
    // The assigned room appears in the other list; the dialogs may ask things but must not reject
    // the room.
    EXPECT_EQ(form.List1->count(), 1);
    for (const std::string& t : dialogs.texts()) EXPECT_NE(t, "Camera Non Valida!");
}

} // namespace

// Registers an unchanged allotment and expects the same number and periods, then cancels it and
// expects its number and night rows to be gone.
TEST_F(DemoDavurivadu, TheCompanyAllotmentRegistersAgainFromTheDeskAndIsCancelled) {
    davurivadu::StatoDavurivadu stato = dellaPrimaDitta();
    // Kept apart from the state, which is handed to the registration and compared with this number
    // afterwards.
    const int32_t numero = stato.NumeroAllotment;
    ASSERT_GT(numero, 0);
    const auto a = davurivadu::caricaAllotment(1, numero, folder.path());
    davurivadu::Ambiente dove;
    dove.cartella = folder.path();
    dove.postazione = "1";
    const auto registrato = davurivadu::RegistraAllotment(stato, davurivadu::Intestatario::Ditta, a.periodi, a.rilasci, dove);
    ASSERT_TRUE(registrato.ok) << registrato.messaggio;
    EXPECT_EQ(stato.NumeroAllotment, numero);
    // Loaded again from the archives, so the comparison covers what was written and not what is in
    // memory.
    EXPECT_EQ(davurivadu::caricaAllotment(1, numero, folder.path()).periodi, a.periodi);

    testing_ui::ScriptedDialogs dialogs;
    // The cancellation goes ahead only on a yes, so the answer has to be waiting.
    dialogs.answer(ui::Answer::Yes);
    const auto cancellato = davurivadu::CancellaAllotment(stato, dove);
    ASSERT_TRUE(cancellato.ok) << cancellato.messaggio;
    EXPECT_EQ(davurivadu::numeroAllotment(davurivadu::Intestatario::Ditta, 1, stato.CodiceDittaAllotment, folder.path()), 0);
    EXPECT_TRUE(davurivadu::righeVendite(1, numero, folder.path()).lines.empty());
}

/*
 * Runs the desk's check-in through its real handler, eseguiCheckIn, on an archive folder made for
 * each test, and checks both the clerk's dialogs and the rows left behind. The test queues its
 * answers before the click, because the handler asks its questions while T_Click(4) is still
 * running. One test follows a check-in to its end and tries it again; the other makes it fail and
 * looks for traces in the archives.
 */
#include "programs/ZARUZODOR/check_in.h"

#include "archives/availability.h"
#include "archives/definitions.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace zaruzodor;
namespace F = archives::file;

namespace {

class DeskCheckIn : public testing_support::InArchivesFolder {
protected:
    framework::ProgramState state;
    testing_ui::ScriptedDialogs dialogs;
    // The card counter starts at 41, so the first card written is number 42. The client archives
    // start empty, which is why the first client registered gets code 1.
    void SetUp() override {
        archives.add(F::Contatori, "Contatori", {"ClientiCasa"}, {{41}});
        for (const char* f : {F::SchedaCliente, F::ClientiAbituali, F::DitteAbituali, F::DittaIntestataria, F::Colori})
            archives.create(f);
        archives.add(F::NumeriCamere, "NumeriCamere", {"NumeroCamera", "TipoCamera"}, {{"A1", "APP"}});
        archives.add(F::TipiCamere, "TipiCamere", {"Sigla", "Quantita"}, {{"APP", 3}});
        // With this letter the question about the regular client has its second button as default.
        state.CodiceAssistenza = "H";
    }
    // The check-in is the one seam connected, and the desk works in the test's own folder.
    std::unique_ptr<ContrDT> desk() {
        Seams s;
        s.checkIn = eseguiCheckIn;
        return std::make_unique<ContrDT>(state, std::move(s), folder.path());
    }
};

// The boxes as they stand, saved or not; the mark only after a check-in that ran to its end.
TEST_F(DeskCheckIn, TheBoxesAsTheyStandAreCheckedInAndTheContractMarkedOnce) {
    auto d = desk();
    d->T_Click(7);
    d->Text1(0).setValue("ROSSI ANNA");
    d->Text1(18).setValue("A1");
    d->Text1(19).setValue("01/03/2026");
    d->Text1(20).setValue("01/03/2027");
    d->T_Click(0);
    // The card must carry this name in capitals, not the ROSSI ANNA saved just before: check-in
    // reads the boxes, not the stored row.
    d->Text1(0).setValue("Rossi Anna Maria");  // not saved

    dialogs.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    d->T_Click(4);
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[0].title, "Data Arrivo");
    EXPECT_EQ(dialogs.asked()[0].defaultButton, 2);
    EXPECT_EQ(dialogs.asked()[1].text, "Registro il Cliente come abituale?");
    EXPECT_EQ(dialogs.asked()[1].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(dialogs.asked()[1].icon, ui::Icon::Question);
    EXPECT_EQ(dialogs.asked()[1].defaultButton, 2);  // letter "H"
    EXPECT_EQ(archives.rowsAsText(F::SchedaCliente, "SELECT * FROM Scheda_Cliente", {"NumeroProgressivo", "NomeCliente"}),
              std::vector<std::string>{"42 ROSSI ANNA MARIA"});
    EXPECT_EQ(registrato(1, folder.path()), 1);
    EXPECT_EQ(d->contratto().ClienteAbitualeCorrente, 1);

    // No answers are queued for the second attempt: it has to stop at the message without reaching
    // the questions.
    d->T_Click(4);
    EXPECT_EQ(dialogs.texts().back(), "Check-In gia' effettuato!");
}

TEST_F(DeskCheckIn, AFailureIsToldAndTheContractStaysNotCheckedIn) {
    auto d = desk();
    d->T_Click(7);
    d->Text1(0).setValue("ROSSI ANNA");
    // The desk stores this apartment without complaint; it is the check-in that looks it up and
    // refuses.
    d->Text1(18).setValue("B9");  // not in the room master
    d->Text1(19).setValue("01/03/2026");
    d->Text1(20).setValue("01/03/2027");
    d->T_Click(0);
    dialogs.answer(ui::Answer::Yes).answer(ui::Answer::No);
    d->T_Click(4);
    EXPECT_EQ(dialogs.texts().back(), "Check-In non eseguito: L'appartamento B9 non è nell'archivio delle camere.\r\n"
                                      "Nessun archivio è stato cambiato.");
    EXPECT_EQ(dialogs.asked().back().icon, ui::Icon::Warning);
    // 0 means the contract exists but is not checked in; the contract row itself outlives the
    // failure.
    EXPECT_EQ(registrato(1, folder.path()), 0);
    EXPECT_TRUE(archives.rowsAsText(F::SchedaCliente, "SELECT * FROM Scheda_Cliente", {"NumeroProgressivo"}).empty());
    EXPECT_EQ(d->contratto().ClienteAbitualeCorrente, 0);
}

} // namespace

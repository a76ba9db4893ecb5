/*
 * Drives the projection desk through its own controls against a folder of small archives, from the
 * typed dates to the work table and the report file. Each test builds the desk with a callback
 * that counts in menus, the folder and a scripted password answer, then shows it. A print that
 * succeeds leaves the file fd1 and raises menus by one, while a refused one leaves a question in
 * dialogs and no files, so these traces tell the two apart.
 */
#include "programs/StayProjection/desk.h"

#include "programs/StayProjection/previsione.h"

#include "archives/definitions.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/management_desk.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace F = archives::file;

class Desk : public testing_ui::ManagementDesk {
protected:
    void SetUp() override {
        ManagementDesk::SetUp();
        // Four counted rooms, so the occupancy has a capacity to divide by.
        archives.add(F::TipiCamere, "TipiCamere", {"Sigla", "Quantita", "Tipologia"}, {{"DBL", 4, "C"}});
        // Created without rows: an archive that cannot be read ends the run with a RunError,
        // whereas an empty one just adds nothing.
        for (const char* f : {F::Arrangiamenti, F::SchedaPrenotazione, F::CamerePrenotazione, F::SchedaCliente,
                              F::Arrangiamento, F::SchedaStoricoClienti, F::ArrangiamentoStoricoClienti})
            archives.create(f);
    }
};

TEST_F(Desk, TheDeskPrintsAValidPeriodAndRefusesOneThatIsNot) {
    stayprojection::SPjDeskTop desk(state, [this] { ++menus; }, folder.path(), answer("S"));
    testing_ui::showActive(desk);
    testing_ui::settle();
    ASSERT_TRUE(desk.isVisible());
    EXPECT_EQ(desk.objectName(), "SPjDeskTop");
    EXPECT_EQ(desk.caption(), "Previsione Presenze/Produzione");
    EXPECT_EQ(ui::cp(desk.Label1(0).text()), "Dalla data ............:");
    EXPECT_EQ(ui::cp(desk.Label1(1).text()), "Alla data ...............:");
    EXPECT_EQ(ui::cp(desk.T(0).text()), "&Stampa");
    EXPECT_EQ(ui::cp(desk.T(1).text()), "&Esci");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(desk.Text1(i).value(), "");
        EXPECT_EQ(desk.Text1(i).maxLength(), 10);
    }
    EXPECT_EQ(state.NumeroHotel, 1);
    desk.Text1(0).setValue("01/03/2025");
    desk.Text1(1).setValue("31/03/2025");
    testing_ui::saveScreenshot(desk, "StayProjection_SPjDeskTop");

    // An empty box is refused before the work table is touched.
    desk.Text1(1).setValue("");
    desk.stampa();
    // The refusal shows as one dialog; the same count after the valid print below proves that no
    // further one was raised.
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "fd1"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / stayprojection::kSPj));
    EXPECT_EQ(menus, 0);

    desk.Text1(1).setValue("31/03/2025");
    desk.stampa();
    EXPECT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(menus, 1);
    // The line breaks on both sides make this match a whole line of the report, not part of a
    // longer one.
    EXPECT_NE(folder.read("fd1").find("\r\n dal 01/03/2025 al 31/03/2025\r\n"), std::string::npos);

    desk.buttonClicked(1);
    EXPECT_FALSE(desk.isVisible());
}

// Two folders hold different departed guests: two cards in the one DIROV names, one in the desk's
// own. The letter '&' is set as well, so the count alone shows which folder was read.
TEST_F(Desk, TheHistoryIsReadFromTheCurrentFolderWhateverTheOptionLetterSays) {
    archives.open(F::AnagraficaHotels).execute("UPDATE AnagraficaHotels SET CodiceAssistenza = '&'");
    testing_support::TempFolder altrove;
    testing_support::ArchivesFolder dirov(altrove.path());
    dirov.add(F::SchedaStoricoClienti, "Scheda_Cliente", {"NumeroProgressivo", "NumeroCamera", "DataArrivo",
                                                          "DataPartenzaReale"},
              {{9, "301", "20250301", "20250303"}, {8, "302", "20250301", "20250303"}});
    dirov.create(F::ArrangiamentoStoricoClienti);
    testing_support::ScopedEnv env("DIROV", altrove.path().c_str());
    archives.add(F::SchedaStoricoClienti, "Scheda_Cliente", {"NumeroProgressivo", "NumeroCamera", "DataArrivo",
                                                             "DataPartenzaReale"},
                 {{1, "101", "20250301", "20250302"}});

    stayprojection::SPjDeskTop desk(state, [this] { ++menus; }, folder.path(), answer("S"));
    testing_ui::showActive(desk);
    testing_ui::settle();
    ASSERT_TRUE(state.hasLetter('&'));
    desk.Text1(0).setValue("01/03/2025");
    desk.Text1(1).setValue("01/03/2025");
    desk.stampa();
    EXPECT_EQ(menus, 1);
    // The one card of the desk's folder stays the night of the 1st and leaves on the 2nd, giving 1
    // and then 0 guests. Reading the other folder would count 2 on the 1st. The 2nd gets a row
    // although the period ends on the 1st, because a departure day is also touched.
    EXPECT_EQ(archives.rowsAsText(stayprojection::kSPj, "SELECT * FROM SPj ORDER BY DataRif", {"DataRif", "TTPax"}),
              (std::vector<std::string>{"20250301 1", "20250302 0"}));
}

TEST_F(Desk, EnterMovesThroughThePairToStampa) {
    stayprojection::SPjDeskTop desk(state, [this] { ++menus; }, folder.path(), answer("S"));
    testing_ui::showActive(desk);
    auto enter = [&](int box, const std::string& typed) { testing_ui::enter(desk, desk.Text1(box), typed); };
    // Six digits are completed with slashes and the century, 010325 becoming 01/03/2025; the
    // second box gets eight digits. Enter only moves the focus, so menus stays at 0.
    enter(0, "010325");
    EXPECT_EQ(desk.Text1(0).value(), "01/03/2025");
    EXPECT_TRUE(desk.Text1(1).hasFocus());
    enter(1, "31032025");
    EXPECT_TRUE(desk.T(0).hasFocus());
    EXPECT_EQ(menus, 0);
}

TEST_F(Desk, ARefusedPasswordEndsTheProgram) {
    // The answer "N" closes the desk while it is being shown, before any print can be asked for.
    stayprojection::SPjDeskTop desk(state, [this] { ++menus; }, folder.path(), answer("N"));
    testing_ui::showActive(desk);
    testing_ui::settle();
    EXPECT_FALSE(desk.isVisible());
    EXPECT_EQ(menus, 0);
}

} // namespace

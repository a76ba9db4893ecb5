/*
 * Drives the desk as a user would, typing into its boxes and running the print, with scripted
 * dialogs in place of real message boxes and a fixed clock. What happened is read from the
 * messages asked, the focus, the window titles and the presence of the report file. One test
 * follows a full run with refused dates on the way, the other a run that fails on a missing
 * archive.
 */
#include "programs/VacancyRecap/vr_desktop.h"

#include "archives/definitions.h"
#include "framework/desk/date_box.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <string>

namespace {

namespace F = archives::file;

class Desk : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        for (const char* f : {F::TipiCamere, F::NumeriCamere, F::CamerePrenotazione, F::Davurivadu, F::SchedaCliente,
                              F::SchedaStoricoClienti, F::Generico, F::AnagraficaHotels})
            archives.create(f);
        archives.add(F::TipiCamere, "TipiCamere", {"Sigla", "Quantita", "Tipologia", "Descrizione"},
                     {{"DBL", 5, "C", "Doppia"}});
    }
    void enter(int box, const std::string& typed) {
        testing_ui::enter(desk, desk.Text1(box), typed);
        QApplication::processEvents();
    }
    // The report's name ends in PCLocal, which the fixture sets to "1".
    bool stampato() { return std::filesystem::exists(folder.path() / "fd1"); }

    testing_support::ScopedEnv workstation{"PCLocal", "1"};
    testing_ui::ScriptedDialogs dialogs;
    framework::ProgramState state;
    std::vector<std::string> captions;
    // Declared last, so the desk is built after the state and dialogs and destroyed before them.
    // Its menu callback only records the caption it finds, which shows whether the caption was
    // restored before the menu opened.
    vacancyrecap::VRDeskTop desk{state, [this] { captions.push_back(desk.caption()); }, folder.path(),
                                 [] { return *text::Date::fromParts(2024, 3, 5, 10, 0); }};
};

TEST_F(Desk, EnterChecksTheDatesWithTheMessageAndStampaChecksThemAgain) {
    testing_ui::showActive(desk);
    QApplication::processEvents();
    EXPECT_EQ(desk.caption(), vacancyrecap::kCaption);
    EXPECT_EQ(ui::cp(desk.SSFrame1().title()), "Periodo ");
    EXPECT_EQ(ui::cp(desk.Label1(3).text()), "Max Camere .......:");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(desk.Text1(i).value(), "");
    testing_ui::saveScreenshot(desk, "VacancyRecap_VRDeskTop");

    // The digits are laid out as a date even though 31 February does not exist; the message then
    // appears and the focus stays.
    enter(0, "310224");
    EXPECT_EQ(desk.Text1(0).value(), "31/02/2024");
    EXPECT_TRUE(desk.Text1(0).hasFocus());
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, framework::desk::kDateMessageText);
    enter(0, "010324");
    EXPECT_EQ(desk.Text1(0).value(), "01/03/2024");
    EXPECT_TRUE(desk.Text1(1).hasFocus());

    // setValue skips the check made on Enter, so here only the check in stampa can stop the run.
    desk.Text1(1).setValue("3/3/24");  // never confirmed
    desk.stampa();
    EXPECT_FALSE(stampato());
    EXPECT_EQ(dialogs.asked().size(), 2u);

    enter(1, "02032024");
    EXPECT_TRUE(desk.Text1(2).hasFocus());
    enter(2, "");
    enter(3, "5");
    EXPECT_TRUE(desk.T(0).hasFocus());
    std::vector<std::string> titoli;
    QObject::connect(&desk, &QWidget::windowTitleChanged,
                     [&](const QString& t) { titoli.push_back(ui::cp(t)); });
    desk.stampa();
    EXPECT_TRUE(stampato());
    const std::string base = vacancyrecap::kCaption;
    // One title for each counted day, then the plain caption again.
    EXPECT_EQ(titoli, (std::vector<std::string>{base + " (01/03/2024)", base + " (02/03/2024)", base}));
    // The menu comes with the caption back as it was; the run showed each day.
    EXPECT_EQ(captions, (std::vector<std::string>{vacancyrecap::kCaption}));
    EXPECT_EQ(desk.intervallo().minimo, std::nullopt);
    EXPECT_EQ(desk.intervallo().massimo, 5);
}

TEST_F(Desk, AMissingArchiveSaysWhyAndPrintsNothing) {
    std::filesystem::remove(folder.path() / "Davurivadu.mdb");
    // Both dates are valid, so the single message expected below can only come from the failed
    // count.
    desk.Text1(0).setValue("01/03/2024");
    desk.Text1(1).setValue("02/03/2024");
    desk.stampa();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text.rfind("Stampa non eseguita:\r\n", 0), 0u);
    EXPECT_FALSE(stampato());
    EXPECT_EQ(desk.caption(), vacancyrecap::kCaption);
}

} // namespace

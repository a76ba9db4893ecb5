/*
 * Drives the forecast desk `RFDeskTop` against a folder of small test archives and checks what the
 * user would see and find on disk. Each test builds a desk with a password answer, a set of hooks
 * and a fixed clock, then queues dialog answers before the click that will use them up. The
 * `menus` counter tells whether a run ended by calling the desk's callback. The files in the
 * folder tell whether the trace `xxx.txt` and the text report were written.
 */
#include "programs/RoomForecast/costi.h"
#include "programs/RoomForecast/desk.h"

#include "framework/column_settings/editor.h"

#include "archives/definitions.h"
#include "framework/print/report_file.h"
#include "platform/files/files.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/management_desk.h"
#include "testing/ui/modal.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using roomforecast::RFDeskTop;

class Desk : public testing_ui::ManagementDesk {
protected:
    void SetUp() override {
        // The base set-up comes first because the rows below go through the inherited `archives`
        // and `folder`.
        ManagementDesk::SetUp();
        archives.add("TipiCamere.mdb", "TipiCamere", {"Sigla", "Tipologia"}, {{"DBL", "C"}});
        archives.add("NumeriCamere.mdb", "NumeriCamere", {"NumeroCamera", "TipoCamera"}, {{"101", "DBL"}});
        // One stay from 1 to 3 March, so the nights of 1 and 2 March are the ones a forecast by
        // presences counts.
        archives.add("Scheda_Cliente.mdb", "Scheda_Cliente",
                     {"NumeroProgressivo", "NumeroCamera", "NomeCliente", "DataArrivo", "DataPartenza", "NumeroComponente"},
                     {{1, "101", "ROSSI", "20250301", "20250303", 1}});
        // These archives get no rows but still have to exist: in the forecast tests, removing
        // `Camere_Prenotazione.mdb` makes the print throw.
        for (const char* f : {"SchedaStoricoClienti.mdb", "Camere_Prenotazione.mdb", "Arrangiamenti.mdb"})
            archives.create(f);
    }
    std::filesystem::path fd() const {
        return framework::print::reportFilePath(framework::print::ReportName::Text, folder.path());
    }
    // A fixed day and time, so nothing checked here depends on when the tests run.
    static framework::filtered::Clock orologio() { return {"05/03/2025", "10:30"}; }
};

TEST_F(Desk, TheDeskMakesItsDatabasesAndPrintsThePerTypeTable) {
    int perArrangiamento = 0;
    RFDeskTop::Aggiunte aggiunte;
    // The hook only counts its calls, which shows that the desk hands the per-arrangement choice
    // over instead of printing the table itself. The counter is declared before the desk, so the
    // reference stays valid as long as the desk can call it.
    aggiunte.perArrangiamento = [&](RFDeskTop&) { ++perArrangiamento; };
    RFDeskTop desk(state, [this] { ++menus; }, folder.path(), answer("S"), aggiunte, orologio);
    testing_ui::showActive(desk);
    testing_ui::settle();
    ASSERT_TRUE(desk.isVisible());
    EXPECT_EQ(desk.objectName(), "RFDeskTop");
    EXPECT_EQ(desk.caption(), "Previsione Camere Vendute per Tipologia");
    EXPECT_EQ(ui::cp(desk.SSFrame1().title()), "Selezione periodo ");
    EXPECT_EQ(ui::cp(desk.Chk(3).text()), "Partenze Incluse");
    EXPECT_EQ(ui::cp(desk.Label2(2).text()), "Data di lavoro");
    EXPECT_EQ(ui::caption(desk.menu(1)), "&Gruppi");
    EXPECT_EQ(ui::caption(desk.menu(2)), "&Costi");
    // Only the per-arrangement hook was supplied here; with `aggiunteProgramma()` the same menu
    // entry is enabled.
    EXPECT_FALSE(desk.menu(2).isEnabled()) << "the cost archive is not there yet";
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "ColonneGA.mdb"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "ColonneGAC.mdb"));
    testing_ui::saveScreenshot(desk, "RoomForecast_RFDeskTop");

    desk.Text1(0).setValue("01/03/2025");
    desk.Text1(1).setValue("02/03/2025");
    desk.Chk(2).setChecked(true);
    // Answers are used in the order they are queued: the first goes to the question on the kind of
    // table, the second to the one on totals.
    dialogs.answer(ui::Answer::Yes).answer(ui::Answer::No);  // per type, by presences
    desk.T(0).click();
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[0].text, "Tabulato per Tipo (Si) o per Arrangiamento (No) ?");
    EXPECT_EQ(dialogs.asked()[0].title, "Previsione Camere");
    EXPECT_EQ(dialogs.asked()[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Question);
    EXPECT_EQ(dialogs.asked()[1].text, "Totali per Arrivi (Si) o per Presenze (No)?");
    EXPECT_EQ(menus, 1);
    // The trace has one line for each counted night, not one for each guest: the stay covers both
    // 1 and 2 March, so the same line appears twice.
    EXPECT_EQ(files::readFile(folder.path() / "xxx.txt"), "all 101 ROSSI\r\nall 101 ROSSI\r\n");
    EXPECT_EQ(ui::cp(desk.Label2(0).text()), "02/03/2025");
    EXPECT_EQ(ui::cp(desk.Label2(1).text()), "1");

    // A No to the first question leads to the hook. `menus` stays at 1 because this hook prints
    // nothing and does not call back.
    dialogs.answer(ui::Answer::No);
    desk.T(0).click();
    EXPECT_EQ(perArrangiamento, 1);
    EXPECT_EQ(menus, 1);
}

TEST_F(Desk, ThePerArrangementTableAsksForItsTotalsAndWritesTheReportOnly) {
    RFDeskTop desk(state, [this] { ++menus; }, folder.path(), answer("S"), {}, orologio);
    testing_ui::showActive(desk);
    desk.Text1(0).setValue("01/03/2025");
    desk.Text1(1).setValue("02/03/2025");
    dialogs.answer(ui::Answer::No);  // by presences
    // Calling the method directly skips the question on the kind of table, so one answer is enough
    // and only the totals question is recorded.
    desk.PrevisionePerArrangiamento();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Totali per Arrivi (Si) o per Presenze (No)?");
    EXPECT_EQ(menus, 1);
    const std::string report = files::readFile(fd());
    EXPECT_NE(report.find("PREVISIONE CAMERE PER ARRANGIAMENTO"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "xxx.txt"));
    EXPECT_EQ(ui::cp(desk.Label2(0).text()), "02/03/2025");
}

TEST_F(Desk, TheProgramsHooksRunThePerArrangementTableAndOpenTheCosts) {
    RFDeskTop desk(state, [this] { ++menus; }, folder.path(), answer("S"), roomforecast::aggiunteProgramma(), orologio);
    testing_ui::showActive(desk);
    EXPECT_TRUE(desk.menu(2).isEnabled());
    desk.Text1(0).setValue("01/03/2025");
    desk.Text1(1).setValue("01/03/2025");
    // Two answers are needed because the program's own hook goes on to ask for the totals, unlike
    // the counting hook of the first test.
    dialogs.answer(ui::Answer::No).answer(ui::Answer::No);  // per arrangement, by presences
    desk.T(0).click();
    EXPECT_EQ(menus, 1);
    EXPECT_NE(files::readFile(fd()).find("PREVISIONE CAMERE PER ARRANGIAMENTO"), std::string::npos);
    std::string caption;
    // This has to be set up before the menu is triggered, as the modal form holds `trigger()`
    // until it closes. The reference cast throws if some other form opens, and the caption is
    // copied while the form still exists.
    testing_ui::whenModal([&](QWidget& w) {
        auto& form = dynamic_cast<roomforecast::ImpCosti&>(w);
        caption = form.caption();
        form.Tasto_Click(3);  // "&Esci"
    });
    desk.menu(2).trigger();
    EXPECT_EQ(caption, "Archivio costi per camera");
}

TEST_F(Desk, ADateTheKitRefusesWritesNothing) {
    RFDeskTop desk(state, [this] { ++menus; }, folder.path(), answer("S"), {}, orologio);
    testing_ui::showActive(desk);
    desk.Text1(0).setValue("31/02/2025");
    desk.Text1(1).setValue("02/03/2025");
    // Both questions come before the dates are checked, so both need an answer; the refusal is
    // then the third dialog. The callback does not run and neither output file appears.
    dialogs.answer(ui::Answer::Yes).answer(ui::Answer::No);
    desk.T(0).click();
    ASSERT_EQ(dialogs.asked().size(), 3u);
    EXPECT_EQ(dialogs.asked()[2].icon, ui::Icon::Warning);
    EXPECT_EQ(menus, 0);
    EXPECT_FALSE(std::filesystem::exists(fd()));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "xxx.txt"));
}

TEST_F(Desk, AColumnDatabaseWithoutItsTableIsNamedAtStartUp) {
    // Built before the desk so that start-up finds a file of the right name holding a foreign
    // table. The constructor alone must raise the message, since the desk is never shown, and the
    // foreign table must survive.
    db::Database::create("ColonneGA.mdb", "", 0, folder.path()).createTable({"Mio", {{"X", db::FieldType::Long}}});
    RFDeskTop desk(state, [this] { ++menus; }, folder.path(), answer("S"), {}, orologio);
    ASSERT_FALSE(dialogs.asked().empty());
    EXPECT_NE(dialogs.asked()[0].text.find("ColonneGA.mdb"), std::string::npos) << dialogs.asked()[0].text;
    EXPECT_TRUE(db::Database::open("ColonneGA.mdb", folder.path()).hasTable("Mio"));
}

TEST_F(Desk, GroupsOpensTheArrangementColumnsEditor) {
    RFDeskTop desk(state, [this] { ++menus; }, folder.path(), answer("S"), {}, orologio);
    testing_ui::showActive(desk);
    std::string caption;
    // The editor runs modally inside `trigger()`, so a timer polls for it every 10 ms from within
    // that event loop. Ticks before the editor is the active modal widget do nothing.
    QTimer clerk;
    clerk.setInterval(10);
    QObject::connect(&clerk, &QTimer::timeout, [&] {
        auto* form = dynamic_cast<framework::column_settings::Editor*>(QApplication::activeModalWidget());
        if (!form) return;
        // Stopped before the click, so no further tick can press the button again while the form
        // closes.
        clerk.stop();
        caption = form->caption();
        form->Tasto_Click(1);
    });
    clerk.start();
    desk.menu(1).trigger();
    EXPECT_EQ(caption, "Impostazione Colonne Arrangiamenti");
}

TEST_F(Desk, ARefusedPasswordEndsTheProgramWithoutDatabases) {
    // The answer "N" stands for a refused password. The column databases must not exist
    // afterwards, so they may be made only once the password is accepted.
    RFDeskTop desk(state, [this] { ++menus; }, folder.path(), answer("N"), {}, orologio);
    testing_ui::showActive(desk);
    testing_ui::settle();
    EXPECT_FALSE(desk.isVisible());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "ColonneGA.mdb"));
}

} // namespace

/*
 * Drives the desk as a user would: opens it on a test folder, types a period, prints, answers the
 * spreadsheet question and opens the column table. The fixture lays out archives without rows, so
 * the tests look at what the desk asks, starts and writes, not at the figures. Answers and modal
 * handlers are set before the call that needs them, because that call deals with its windows
 * before it returns.
 */
#include "programs/HouseFigures/desk.h"

#include "archives/definitions.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/management_desk.h"
#include "testing/ui/modal.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/shell_recorder.h"

#include "framework/column_settings/editor.h"

#include "framework/filtered/stampa_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace A = archives;

class Desk : public testing_ui::ManagementDesk {
protected:
    void SetUp() override {
        ManagementDesk::SetUp();
        // No rows are added to these archives: the run finds the files it reads, and zero figures
        // are enough for tests about windows and written files.
        for (const char* f : {A::file::Fatture, A::file::RegistroAcconti, A::file::Arrangiamenti, A::file::SchedaCliente,
                              A::file::Arrangiamento, A::file::DittaIntestataria, A::file::SchedaStoricoClienti,
                              A::file::ArrangiamentoStoricoClienti, A::file::DittaStoricoClienti})
            archives.create(f);
    }
    // A valid period of three days; the bad-date test then spoils the last date by itself.
    void periodo(housefigures::HFDeskTop& desk) {
        desk.Text1(0).setValue("01/03/2025");
        desk.Text1(1).setValue("03/03/2025");
    }
    testing_ui::ShellRecorder shell;
};

TEST_F(Desk, TheDeskMakesItsColumnTableWithoutAPasswordAndYesOpensTheSpreadsheet) {
    // The table must be absent first, or finding it once the desk is open would prove nothing.
    ASSERT_FALSE(std::filesystem::exists(folder.path() / "ColonneHF.mdb"));
    housefigures::HFDeskTop desk(state, [this] { ++menus; }, folder.path());
    testing_ui::showActive(desk);
    testing_ui::settle();
    ASSERT_TRUE(desk.isVisible());
    EXPECT_TRUE(dialogs.asked().empty()) << "no password prompt";
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "ColonneHF.mdb"));
    EXPECT_EQ(desk.objectName(), "HFDeskTop");
    EXPECT_EQ(desk.caption(), "Riepilogo dati Hotel");
    EXPECT_EQ(ui::cp(desk.Label1(0).text()), "Dalla data ");
    EXPECT_EQ(ui::cp(desk.Label1(1).text()), "Alla data");
    EXPECT_EQ(ui::cp(desk.T(0).text()), "&Stampa");
    EXPECT_EQ(ui::cp(desk.T(1).text()), "&Esci");
    EXPECT_EQ(ui::cp(desk.menu(1).text()), "Tabelle");
    EXPECT_EQ(desk.Text1(0).maxLength(), 10);
    EXPECT_EQ(state.NumeroHotel, 1);
    periodo(desk);
    testing_ui::saveScreenshot(desk, "HouseFigures_HFDeskTop");

    // Queued ahead of stampa(), which asks its question and acts on the answer before it returns.
    dialogs.answer(ui::Answer::Yes);
    desk.stampa();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Apro il file in formato EXCEL?");
    EXPECT_EQ(dialogs.asked()[0].title, "Visualizza tabella");
    EXPECT_EQ(dialogs.asked()[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Question);
    EXPECT_EQ(dialogs.asked()[0].defaultButton, 2) << "No is the default";
    ASSERT_EQ(shell.started().size(), 1u);
    EXPECT_EQ(shell.started()[0].kind, testing_ui::Started::Kind::Start) << "no wait";
    EXPECT_EQ(shell.started()[0].command.program, "excel");
    EXPECT_EQ(shell.started()[0].command.arguments, std::vector<std::string>{"housefigures.csv"});
    EXPECT_EQ(menus, 0) << "no print menu on Yes";
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "HouseFigures.csv"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "fd1"));
    EXPECT_EQ(desk.caption(), "Riepilogo dati Hotel") << "the caption comes back after the days";
}

TEST_F(Desk, NoShowsThePrintMenuAndABadDateWritesNothing) {
    housefigures::HFDeskTop desk(state, [this] { ++menus; }, folder.path());
    testing_ui::showActive(desk);
    periodo(desk);
    dialogs.answer(ui::Answer::No);
    desk.stampa();
    EXPECT_EQ(menus, 1);
    EXPECT_TRUE(shell.started().empty());

    // The first run left this file. With it removed, its absence after the second run shows that
    // the refused date stopped the run before writing.
    std::filesystem::remove(folder.path() / "HouseFigures.csv");
    desk.Text1(1).setValue("32/03/2025");
    desk.stampa();
    // Still 1 from the first run: a refused date brings up no print menu either.
    EXPECT_EQ(menus, 1);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "HouseFigures.csv"));
    EXPECT_EQ(dialogs.asked().back().icon, ui::Icon::Warning);
}

TEST_F(Desk, TabelleOpensTheTakingsColumnsWhosePrintCarriesTheOlderEngine) {
    std::filesystem::copy_file(testing_support::sourceDir() / "programs/HouseFigures/install/ColonneHF.stp",
                               folder.path() / "ColonneHF.stp");
    housefigures::HFDeskTop desk(state, [this] { ++menus; }, folder.path());
    testing_ui::showActive(desk);
    std::string caption;
    // Copied out inside the handler, since the print form is there to be read only while its modal
    // run lasts.
    framework::filtered::EngineOptions engine;
    framework::print::ReportName naming = framework::print::ReportName::Number;
    // The outer handler gets the column editor, the inner one the print form that the editor
    // opens. The inner one must be set before Tasto_Click(0), which starts the print;
    // Tasto_Click(1) then leaves each window, so that tabelle() can return.
    testing_ui::whenModal([&](QWidget& w) {
        // A cast to a reference throws if some other window comes up, so the wrong form cannot
        // pass unnoticed.
        auto& editor = dynamic_cast<framework::column_settings::Editor&>(w);
        caption = editor.caption();
        testing_ui::saveScreenshot(editor, "HouseFigures_ImpCHF");
        testing_ui::whenModal([&](QWidget& s) {
            auto& stampa = dynamic_cast<framework::filtered::Stampa&>(s);
            engine = stampa.engine;
            naming = stampa.anteprima.naming;
            stampa.Tasto_Click(1);
        });
        editor.Tasto_Click(0);
        editor.Tasto_Click(1);
    });
    desk.tabelle();
    EXPECT_EQ(caption, "Impostazione Colonne Incassi");
    EXPECT_EQ(state.NomeStampa, "ColonneHF");
    EXPECT_TRUE(engine.euroDivided && engine.currencyAsStored && engine.plainByLeadingNumber && engine.plainTotals &&
                engine.noTopMargin);
    EXPECT_FALSE(engine.sortedWalk || engine.oldestBuild);
    EXPECT_EQ(naming, framework::print::ReportName::Text) << "fd + PCLocal unchanged";
}

} // namespace

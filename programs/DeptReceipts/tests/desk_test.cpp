/*
 * Drives the desk widget against a folder of test archives. Each test builds the desk with a
 * scripted answer to the password step and shows it so that the activation runs, then checks
 * widgets, files in the folder or the shared state. `menus` counts the calls of the print-menu
 * callback. Modal windows are operated by whenModal handlers, which have to be registered before
 * the call that opens the window.
 */
#include "programs/DeptReceipts/desk.h"

#include "archives/definitions.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/management_desk.h"
#include "testing/ui/modal.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include "framework/column_settings/editor.h"

#include "framework/filtered/stampa_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace A = archives;

class Desk : public testing_ui::ManagementDesk {
protected:
    // The base goes first, since `archives` and `folder` come from it. ColonneDR.mdb is not
    // created here: the tests check whether the desk makes it.
    void SetUp() override {
        ManagementDesk::SetUp();
        for (const char* f : {A::file::Fatture, A::file::Dettaglio}) archives.create(f);
    }
};

TEST_F(Desk, AccessMakesTheColumnTableAtActivationAndTheRunShowsItsProgress) {
    deptreceipts::DeptReceiptsDT desk(state, [this] { ++menus; }, folder.path(), answer("S"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "ColonneDR.mdb")) << "made at the activation";
    testing_ui::showActive(desk);
    testing_ui::settle();
    ASSERT_TRUE(desk.isVisible());
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "ColonneDR.mdb"));
    EXPECT_EQ(desk.objectName(), "DeptReceiptsDT");
    EXPECT_EQ(desk.caption(), "Corrispettivi per Reparto");
    EXPECT_EQ(ui::cp(desk.Label1(0).text()), "Dalla data .............:");
    EXPECT_EQ(ui::cp(desk.Label1(1).text()), "Alla data ................:");
    EXPECT_EQ(ui::cp(desk.Label1_2->text()), "Tipo Documento :");
    ASSERT_EQ(desk.Combo1->count(), 3);
    EXPECT_EQ(ui::cp(desk.Combo1->currentText()), "Tutti");
    EXPECT_EQ(ui::cp(desk.Combo1->itemText(2)), "Ricevute");
    EXPECT_EQ(ui::cp(desk.T(0).text()), "&Stampa");
    EXPECT_EQ(ui::cp(desk.T(1).text()), "&Esci");
    EXPECT_EQ(desk.T(0).objectName(), "Tasto(0)");
    EXPECT_EQ(ui::cp(desk.menu1(1).text()), "Impostazioni");
    EXPECT_EQ(state.NumeroHotel, 1);

    // The table exists only after the activation, so the row is inserted now. The run reads the
    // columns afresh and finds it without a new desk.
    db::Database::open("ColonneDR.mdb", folder.path())
        .execute("INSERT INTO ColonneDR (NumeroHotel, NumeroColonna, Intestazione, CodiceVoce) VALUES (1, 2, 'BAR', 10)");
    desk.Text1(0).setValue("01/03/2025");
    desk.Text1(1).setValue("02/03/2025");
    desk.stampa();
    EXPECT_EQ(menus, 1);
    // Two days with one active column give "01/03/2025 BAR" and then "02/03/2025 BAR"; nothing
    // clears the label afterwards.
    EXPECT_EQ(ui::text(*desk.Label2), "02/03/2025 BAR") << "the last text stays";
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "fd1"));
    testing_ui::saveScreenshot(desk, "DeptReceipts_DeptReceiptsDT");
}

TEST_F(Desk, RefusedAccessClosesTheDesk) {
    deptreceipts::DeptReceiptsDT desk(state, [this] { ++menus; }, folder.path(), answer("N"));
    testing_ui::showActive(desk);
    testing_ui::settle();
    EXPECT_FALSE(desk.isVisible());
    // The missing file shows that the prepare step did not run for a refused user.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "ColonneDR.mdb"));
}

TEST_F(Desk, ImpostazioniOpensTheReceiptColumnsWhosePrintCarriesTheOlderEngine) {
    std::filesystem::copy_file(testing_support::sourceDir() / "programs/DeptReceipts/install/ColonneDR.stp",
                               folder.path() / "ColonneDR.stp");
    deptreceipts::DeptReceiptsDT desk(state, [this] { ++menus; }, folder.path(), answer("S"));
    testing_ui::showActive(desk);
    std::string caption;
    // The editor is a local of impostazioni and gone when that returns, so the values to check are
    // copied out here.
    framework::filtered::EngineOptions engine;
    testing_ui::whenModal([&](QWidget& w) {
        auto& editor = dynamic_cast<framework::column_settings::Editor&>(w);
        caption = editor.caption();
        // Registered inside the outer handler, before Tasto_Click(0) brings up the print window.
        // The reference casts throw if another kind of window appears.
        testing_ui::whenModal([&](QWidget& s) {
            auto& stampa = dynamic_cast<framework::filtered::Stampa&>(s);
            engine = stampa.engine;
            EXPECT_EQ(stampa.anteprima.naming, framework::print::ReportName::Number) << "fd + the workstation number";
            stampa.Tasto_Click(1);
        });
        editor.Tasto_Click(0);
        editor.Tasto_Click(1);
    });
    desk.impostazioni();
    EXPECT_EQ(caption, "Impostazione Colonne Corrispettivi");
    EXPECT_EQ(state.NomeStampa, "ColonneDR");
    EXPECT_TRUE(engine.euroDivided && engine.currencyAsStored && engine.plainByLeadingNumber && engine.plainTotals &&
                engine.noTopMargin);
}

} // namespace

/*
 * Runs the report's desk form in a test folder whose planner archive holds one booking with one
 * period, with today fixed at 15 March 2025. The form gets a callback that only counts in place of
 * the print menu, so a test can tell a finished print from a refused one by the count, the FD1
 * file and the recorded dialogs. One test follows a good span from the typed dates to the closing
 * of the form. The other checks that a refused print leaves the file and the menu alone.
 */
#include "programs/HallBookingsList/desk.h"

#include "archives/hall_planner.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using db::Value;

class Desk : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        archives.add(archives::SaleCongressi::kFile, "Prenotazioni", {"Progr", "Denominazione"}, {{1, "ALFA SRL"}});
        archives.add(archives::SaleCongressi::kFile, "Periodi", {"Progr", "NP", "Da", "A", "Sala", "Persone"},
                     {{1, 1, Value::date(text::Date::fromParts(2025, 3, 10, 9)->serial()),
                       Value::date(text::Date::fromParts(2025, 3, 10, 13)->serial()), "BLU", 20}});
    }
    // The name joins FD and the workstation number set below, where "01" counts as 1.
    bool report() const { return std::filesystem::exists(folder.path() / "FD1"); }

    testing_support::ScopedEnv workstation{"PCLocal", "01"};
    testing_ui::ScriptedDialogs dialogs;
    framework::ProgramState state;
    int menus = 0;
};

TEST_F(Desk, LoadsTheFormAndPrintsASpanThenTheMenu) {
    hallbookingslist::HallBookingsList desk(state, [this] { ++menus; }, folder.path(),
                                            [] { return *text::Date::fromParts(2025, 3, 15); });
    testing_ui::showActive(desk);
    EXPECT_EQ(desk.objectName(), "HallBookingsList");
    EXPECT_EQ(desk.caption(), "Stampa Elenco Prenotazioni Sale");
    EXPECT_TRUE(desk.windowFlags() & Qt::Tool);
    EXPECT_EQ(ui::cp(desk.Label1(0).text()), "Dalla data ........:");
    EXPECT_EQ(ui::cp(desk.Label1(1).text()), "Alla data ...........:");
    EXPECT_EQ(ui::cp(desk.T(0).text()), "&Stampa");
    EXPECT_EQ(ui::cp(desk.T(1).text()), "&Esci");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(desk.Text1(i).value(), "");
        EXPECT_EQ(desk.Text1(i).maxLength(), 10);
        EXPECT_NE(desk.Text1(i).styleSheet().indexOf("#E0E0E0"), -1);
    }
    EXPECT_EQ(state.NumeroHotel, 1);
    EXPECT_EQ(state.GiorniMese[2], 28);

    // Six digits are enough for a date: 100325 becomes 10/03/2025, and Enter passes the focus on
    // to the second date and from there to the print button.
    testing_ui::enter(desk, desk.Text1(0), "100325");
    EXPECT_EQ(desk.Text1(0).value(), "10/03/2025");
    EXPECT_TRUE(desk.Text1(1).hasFocus());
    testing_ui::enter(desk, desk.Text1(1), "10032025");
    EXPECT_TRUE(desk.T(0).hasFocus());
    testing_ui::saveScreenshot(desk, "HallBookingsList_HallBookingsList");

    desk.buttonClicked(0);
    EXPECT_EQ(dialogs.asked().size(), 0u);
    EXPECT_EQ(menus, 1);
    // The leading line break in the searched text proves that the row starts its line.
    EXPECT_NE(folder.read("FD1").find("\r\n10/03/25 10/03/25 BLU      20 ALFA SRL"), std::string::npos);

    // No period in the span: the heading alone, and the menu all the same.
    desk.Text1(0).setValue("01/04/2025");
    // These dates are set without Enter, so stampa has to take them from the boxes itself.
    desk.Text1(1).setValue("02/04/2025");
    desk.stampa();
    EXPECT_EQ(menus, 2);
    // The dashed rule and one empty line close the heading, so a report that ends there has no
    // period rows.
    EXPECT_TRUE(folder.read("FD1").ends_with(std::string(115, '-') + "\r\n\r\n"));

    desk.buttonClicked(1);
    EXPECT_FALSE(desk.isVisible());
}

TEST_F(Desk, ABadSpanOrAMissingArchiveWritesNoReportAndOpensNoMenu) {
    hallbookingslist::HallBookingsList desk(state, [this] { ++menus; }, folder.path(),
                                            [] { return *text::Date::fromParts(2025, 3, 15); });
    testing_ui::showActive(desk);
    desk.Text1(0).setValue("10/03/2025");
    desk.Text1(1).setValue("1003");  // never confirmed with Enter
    desk.stampa();
    desk.Text1(1).setValue("09/03/2025");
    desk.stampa();
    // Two refusals in order: "1003" is no date, then 9 March comes before 10 March. The dialogs
    // add up over the test, which makes the next one the third.
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"Alla data non valida: scrivere la data come gg/mm/aaaa.",
                                                         "La prima data del periodo è successiva all'ultima."}));
    EXPECT_FALSE(report());

    // A report from before is put in place so that its survival can be checked, not just the
    // absence of a new one.
    folder.write("FD1", "prima\r\n");
    // The archive goes only after the form is up, so the failure comes from the print itself and
    // not from the loading.
    std::filesystem::remove(folder.path() / archives::SaleCongressi::kFile);
    desk.Text1(1).setValue("11/03/2025");
    desk.stampa();
    ASSERT_EQ(dialogs.asked().size(), 3u);
    EXPECT_EQ(dialogs.asked()[2].title, "Stampa Elenco Prenotazioni Sale");
    EXPECT_TRUE(dialogs.asked()[2].text.starts_with("Stampa non eseguita:\r\nArchivio HallPlanner.mdb non trovato"))
        << dialogs.asked()[2].text;
    EXPECT_EQ(folder.read("FD1"), "prima\r\n");
    EXPECT_EQ(menus, 0);
}

} // namespace

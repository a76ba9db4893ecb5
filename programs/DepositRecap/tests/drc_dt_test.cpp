/*
 * Drives the form as a clerk would, with typed keys, a fixed clock and scripted dialogs, and reads
 * the result from the report file. One test goes through the boxes with Enter and prints; the
 * other sets the dates without Enter and expects the print to be refused.
 */
#include "programs/DepositRecap/drc_dt.h"

#include "archives/definitions.h"
#include "framework/desk/date_box.h"
#include "platform/files/line_file.h"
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
        for (const char* f : {F::CaparrePrenotazione, F::SchedaPrenotazione, F::CamerePrenotazione, F::AnagraficaHotels})
            archives.create(f);
        // Two deposits alike in dates and unpaid, so the name filter is what tells them apart.
        archives.add(F::CaparrePrenotazione, "Caparre_Prenotazione",
                     {"NumeroPrenotazione", "Importo", "ImportoRicevuto", "DataScadenza", "DataRicevimento"},
                     {{7, text::Currency::fromUnits(30), text::Currency(), "20240310", " "},
                      {8, text::Currency::fromUnits(40), text::Currency(), "20240310", " "}});
        archives.add(F::SchedaPrenotazione, "Scheda_Prenotazione", {"NumeroPrenotazione", "NomeCliente"},
                     {{7, "D'ANGELO LUCA"}, {8, "ROSSI ANNA"}});
    }
    // Pending events are processed after the typing, so that focus checks see the settled state.
    void enter(int box, const std::string& typed) {
        testing_ui::enter(desk, desk.Text1(box), typed);
        QApplication::processEvents();
    }
    std::vector<std::string> report() {
        return files::readLines(framework::print::reportFilePath(framework::print::ReportName::Text, folder.path()));
    }

    testing_support::ScopedEnv workstation{"PCLocal", "1"};
    testing_ui::ScriptedDialogs dialogs;
    framework::ProgramState state;
    int menus = 0;
    // Declared last because it is built from the state, counter and folder: members are
    // constructed in order of declaration and destroyed in reverse, so these outlive the form.
    depositrecap::DRcDT desk{state, [this] { ++menus; }, folder.path(),
                             [] { return *text::Date::fromParts(2024, 3, 5, 10, 0); }};
};

TEST_F(Desk, TheClerkTypesTheSelectionAndPrintsTheClientsDeposits) {
    testing_ui::showActive(desk);
    QApplication::processEvents();
    EXPECT_EQ(desk.caption(), "Riepilogo Caparre");
    EXPECT_TRUE(desk.Opt.value(0));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(desk.Text1(i).value(), "");
    testing_ui::saveScreenshot(desk, "DepositRecap_DRcDT");

    enter(0, "1");
    enter(1, "1");
    EXPECT_TRUE(desk.Text1(2).hasFocus());
    enter(2, "320324");  // no such day: the message, and the box keeps the focus
    EXPECT_TRUE(desk.Text1(2).hasFocus());
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].title, framework::desk::kDateMessageTitle);
    // Typed over the refused text; the focus then moves on to the second date.
    enter(2, "010324");
    enter(3, "31032024");
    EXPECT_EQ(desk.Text1(3).value(), "31/03/2024");
    // An empty comment sets no filter.
    enter(4, "");
    enter(5, "D'ANGELO");
    // After the last box the focus is on "&Stampa", not on the options.
    EXPECT_TRUE(desk.T(0).hasFocus());
    desk.buttonClicked(0);
    EXPECT_EQ(menus, 1);
    const std::vector<std::string> r = report();
    // Three heading lines and deposit 7; deposit 8 belongs to another client.
    ASSERT_EQ(r.size(), 4u);
    // The client column starts at the 40th character, offset 39.
    EXPECT_EQ(r[3].substr(39, 13), "D'ANGELO LUCA");
}

// setValue bypasses Enter, so "1/3" is still incomplete when the button is pressed. The refusal
// shows one message and comes before anything is written or the menu shown.
TEST_F(Desk, StampaRefusesADateNeverConfirmed) {
    desk.Text1(2).setValue("01/03/2024");
    desk.Text1(3).setValue("1/3");
    desk.buttonClicked(0);
    EXPECT_EQ(menus, 0);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, framework::desk::kDateMessageText);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "fd1"));
}

} // namespace

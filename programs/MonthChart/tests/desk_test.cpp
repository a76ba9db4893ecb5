/*
 * Drives the chart's desk through keys, list choices and clicks on a small set of test archives,
 * then checks its fields, focus, dialogs and report. The fixture fills the archives first and
 * opens the desk on them, with a fixed clock so that the proposed date is known. The callback that
 * would lead to the menu counts its calls and keeps the report as it was at that moment. A print
 * that succeeds is therefore seen as one more menu and a full report, a refused one as a dialog
 * and an unchanged count.
 */
#include "programs/MonthChart/mc1_desk.h"
#include "programs/MonthChart/tests/fixture.h"

#include "platform/ui/text.h"
#include "testing/ui/keys.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/screenshot.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace monthchart::testing {
namespace {

using testing_ui::press;
using testing_ui::type;

class Desk : public Hotel {
protected:
    void SetUp() override {
        Hotel::SetUp();
        // The archives must be filled before the desk is shown, because on activation it reads the
        // hotels, tableaux and rooms it proposes.
        desk = std::make_unique<MC1Desk>(state, [this] {
            ++menus;
            reportAtMenu = files::readLines(reportFile());
        }, [] { return adesso(); }, folder.path());
        testing_ui::showActive(*desk);
    }
    // Drops the desk while everything its callback writes to still exists: reportAtMenu and menus
    // are declared after desk, so they would otherwise be destroyed before it.
    void TearDown() override { desk.reset(); }

    // Types into a field as a user would: selectAll makes the new text replace the proposed value,
    // and Return runs the field's own check. Tests that must skip that check call setValue
    // instead.
    void enter(int i, const std::string& typed) {
        desk->Text1(i).setFocus();
        QApplication::processEvents();
        desk->Text1(i).selectAll();
        type(*desk, typed);
        press(*desk, Qt::Key_Return);
    }
    // The entries of a list.
    std::vector<std::string> voci(int i) const {
        std::vector<std::string> out;
        for (int k = 0; k < desk->Combo1(i).count(); ++k) out.push_back(ui::cp(desk->Combo1(i).itemText(k)));
        return out;
    }
    QWidget* focus() const { return QApplication::focusWidget(); }

    framework::ProgramState state;
    std::unique_ptr<MC1Desk> desk;
    int menus = 0;
    std::vector<std::string> reportAtMenu;
};

TEST_F(Desk, ActivateProposesTheFirstHotelAndTableau) {
    EXPECT_EQ(desk->caption(), "Booking Mensile");
    EXPECT_EQ(voci(0), (std::vector<std::string>{"  1 HOTEL BELLAVISTA", "  2 ALBERGO DEL PORTO"}));
    EXPECT_EQ(voci(1), (std::vector<std::string>{"  1 CORPO CENTRALE  ", "  2 ALA LAGO", "  3 DEPENDANCE"}));
    EXPECT_EQ(state.NumeroHotel, 1);
    EXPECT_EQ(desk->tableau(), 1);
    EXPECT_EQ(desk->Text1(0).value(), "101");
    // 103 is a service room that the chart leaves out, yet it is proposed as upper bound: the
    // proposal looks at all rooms of the tableau, counted or not.
    EXPECT_EQ(desk->Text1(1).value(), "103");
    EXPECT_EQ(desk->Text1(2).value(), "01/01/2025");
    EXPECT_EQ(focus(), &desk->Text1(0));
    testing_ui::saveScreenshot(*desk, "monthchart_desk");

    desk->Combo1(1).setCurrentIndex(1);
    desk->tableauScelto();
    EXPECT_EQ(desk->Text1(0).value(), "1012");  // text order: 1012 before 104
    EXPECT_EQ(desk->Text1(1).value(), "104");
    EXPECT_EQ(focus(), &desk->Tasto(0));
    desk->Combo1(1).setCurrentIndex(2);
    desk->tableauScelto();
    // A tableau without rooms leaves a lower bound that sorts after any digit and an empty upper
    // one. That range runs backwards, so the button refuses it.
    EXPECT_EQ(desk->Text1(0).value(), "\xFF");
    EXPECT_EQ(desk->Text1(1).value(), "");
    testing_ui::ScriptedDialogs dialogs;
    desk->Tasto(0).click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Controllare l'intervallo di camere richiesto!");
    EXPECT_EQ(menus, 0);
}

TEST_F(Desk, AnEqualPairIsRefusedByEnterAndAcceptedByStampa) {
    testing_ui::ScriptedDialogs dialogs;
    enter(0, "102");
    EXPECT_EQ(focus(), &desk->Text1(1));
    enter(1, "102");
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Controllare l'intervallo di camere richiesto!");
    EXPECT_EQ(dialogs.asked()[0].title, "Camere errate!");
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Warning);
    EXPECT_EQ(focus(), &desk->Text1(1));

    desk->Tasto(0).click();
    ASSERT_EQ(menus, 1);
    EXPECT_EQ(dialogs.asked().size(), 1u);
    // Ten heading lines, one room, then five closing lines: a rule, the three totals and the
    // bottom border.
    ASSERT_EQ(reportAtMenu.size(), 10u + 1 + 5);
    EXPECT_EQ(reportAtMenu[10].substr(1, 7), " 102DBL");
    EXPECT_NE(reportAtMenu[0].find(" Tableau : CORPO CENTRALE"), std::string::npos);
    // Back at the defaults after the print.
    EXPECT_EQ(desk->Text1(0).value(), "101");
    EXPECT_EQ(desk->Text1(1).value(), "103");

    // As text 99 comes after 100: from 99 to 100 is a range backwards.
    desk->Text1(0).setValue("99");
    desk->Text1(1).setValue("100");
    desk->Tasto(0).click();
    EXPECT_EQ(menus, 1);
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].title, "Camere errate!");
    EXPECT_EQ(focus(), &desk->Text1(0));
}

TEST_F(Desk, ADateIsExpandedOnlyByEnter) {
    testing_ui::ScriptedDialogs dialogs;
    enter(2, "150225");
    EXPECT_EQ(desk->Text1(2).value(), "15/02/2025");
    EXPECT_EQ(focus(), &desk->Tasto(0));
    EXPECT_TRUE(dialogs.asked().empty());

    // setValue brings no Return, so the six digits reach the button unexpanded and are refused.
    // The field then falls back to the date of the run, not to the 15/02/2025 accepted before.
    desk->Text1(2).setValue("150225");
    desk->Tasto(0).click();
    EXPECT_EQ(menus, 0);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "La data deve essere inserita \r\nnel formato gg/mm/aaaa");
    EXPECT_EQ(dialogs.asked()[0].title, "Data errata!");
    EXPECT_EQ(desk->Text1(2).value(), "01/01/2025");
    EXPECT_EQ(focus(), &desk->Text1(2));

    // The shape is right but February has no day 31, so the calendar is checked as well as the
    // format.
    enter(2, "31/02/2025");
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].title, "Data errata!");
    EXPECT_EQ(desk->Text1(2).value(), "01/01/2025");
}

TEST_F(Desk, TheDeskGoesBackToItsDefaultsAfterEveryPrint) {
    desk->Combo1(1).setCurrentIndex(1);
    desk->tableauScelto();
    desk->Text1(2).setValue("15/12/2024");
    desk->Tasto(0).click();
    ASSERT_EQ(menus, 1);
    EXPECT_NE(reportAtMenu[0].find(" Tableau : ALA LAGO"), std::string::npos);
    EXPECT_NE(reportAtMenu[4].find("Dicembre 2024"), std::string::npos);
    EXPECT_EQ(desk->Combo1(1).currentIndex(), 0);
    EXPECT_EQ(desk->tableau(), 1);
    EXPECT_EQ(desk->Text1(0).value(), "101");
    EXPECT_EQ(desk->Text1(2).value(), "01/01/2025");
}

TEST_F(Desk, WithoutHotelsOrTableauxTheDeskCloses) {
    const struct { const char* caso; const char* file; const char* sql; } casi[] = {
        {"no hotel above 0", archives::file::AnagraficaHotels, "DELETE FROM AnagraficaHotels WHERE Numero > 0"},
        {"first hotel without tableaux", archives::file::Tableau, "DELETE FROM Tableau WHERE NumeroHotel = 1"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        archives.open(c.file).execute(c.sql);
        // The fixture's desk filled its lists before the rows were deleted; only a new desk meets
        // the emptied archive.
        MC1Desk vuoto(state, [this] { ++menus; }, [] { return adesso(); }, folder.path());
        vuoto.show();
        QApplication::processEvents();
        EXPECT_FALSE(vuoto.isVisible());
    }
}

TEST_F(Desk, AChartThatFailsSaysSoAndOpensNoMenu) {
    // The archive disappears after the desk has opened, so the failure comes from reading the
    // chart and not from the activation.
    std::filesystem::remove(folder.path() / archives::file::SchedaCliente);
    testing_ui::ScriptedDialogs dialogs;
    desk->Tasto(0).click();
    EXPECT_EQ(menus, 0);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text.rfind("Quadro non stampato:", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(reportFile()));
}

} // namespace
} // namespace monthchart::testing

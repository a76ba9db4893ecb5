/*
 * Drives the recap desk through its real widgets over a test folder, with a fixed clock, a counter
 * in place of the print menu and scripted dialogs. Each test builds its desk with make(), which
 * reads the archives at that moment, so rows the Load must see are added before it. Rows for the
 * report need only be there before the click on "&Stampa".
 */
#include "programs/BlockRecap/desk.h"
#include "programs/BlockRecap/tests/fixture.h"

#include "testing/ui/keys.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/screenshot.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace blockrecap::testing {
namespace {

class RecapDesk : public Recap {
protected:
    std::unique_ptr<framework::desk::Desk> make() {
        // The clock stands at 10/03/2025 09:05, so "today" is known to the tests. The 100 ms wait
        // keeps the test of a busy lock short.
        return BRcDT(state, [this] { ++menus; }, folder.path(), [] { return at(2025, 3, 10, 9, 5); }, 100ms);
    }
    framework::ProgramState state;
    testing_ui::ScriptedDialogs dialogs;
};

TEST_F(RecapDesk, TheDeskAndTheOptionLettersOfHotelOne) {
    auto desk = make();
    EXPECT_EQ(state.CodiceAssistenza, " ");  // no registry row
    EXPECT_EQ(desk->objectName(), "BRcDT");
    EXPECT_EQ(desk->caption(), "Riepilogo Davurivadu");
    EXPECT_EQ(desk->SSFrame1().title(), "Periodo ");
    EXPECT_EQ(desk->Label1().text(), "Dalla data :");
    EXPECT_EQ(desk->Text1().maxLength(), 10);
    EXPECT_EQ(desk->T(0).text(), "&Stampa");
    EXPECT_EQ(desk->T(1).text(), "&Esci");
    EXPECT_EQ(desk->T(0).font().family(), "Book Antiqua");
    EXPECT_FALSE(desk->T(0).font().bold());
    EXPECT_TRUE(desk->T(1).font().bold());

    // Hotel 2 is added first, so taking simply the first row written would give "AB" and fail the
    // check.
    hotel(2, "HOTEL SECONDO", "AB");
    hotel(1, "HOTEL MIRAMARE", "KU");
    // The desk is dropped at once; only what its Load writes into `state` matters here.
    make();
    EXPECT_EQ(state.CodiceAssistenza, "KU");
}

TEST_F(RecapDesk, TodaySelectedAtEveryFocus) {
    auto desk = make();
    EXPECT_EQ(desk->Text1().value(), "");
    testing_ui::showActive(*desk);
    for (int i = 0; i < 2; ++i) {
        desk->Text1().setValue("01/01/2001");
        // Focus has to leave the field first, or setting it again would bring no new focus event
        // and the old date would stay.
        desk->T(0).setFocus();
        desk->Text1().setFocus();
        QApplication::processEvents();
        EXPECT_EQ(desk->Text1().value(), "10/03/2025");
        EXPECT_EQ(desk->Text1().selectedText(), "10/03/2025");
    }
}

TEST_F(RecapDesk, EnterExpandsTheDateOrClearsTheField) {
    auto desk = make();
    testing_ui::showActive(*desk);
    // Two-digit years fall in either century: 25 becomes 2025 and 95 becomes 1995. 31 February and
    // plain letters clear the field.
    const std::pair<const char*, const char*> cases[] = {
        {"150325", "15/03/2025"}, {"150395", "15/03/1995"}, {"15032025", "15/03/2025"}, {"31022025", ""}, {"abc", ""}};
    for (const auto& [typed, shown] : cases) {
        desk->Text1().setFocus();
        // The focus must be handled before the text is set, because gaining focus writes today's
        // date over the field.
        QApplication::processEvents();
        desk->Text1().setValue(typed);
        desk->enterPressed();
        QApplication::processEvents();
        EXPECT_EQ(desk->Text1().value(), shown) << typed;
        // Enter moves on to "&Stampa" only when the date was accepted; a cleared field does not
        // pass the focus to it.
        EXPECT_EQ(desk->T(0).hasFocus(), std::string(shown) != "") << typed;
    }
    // Enter clears a bad date without a message; the message belongs to "&Stampa", as the next
    // test shows.
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(RecapDesk, StampaRefusesABadDateAndOtherwiseRunsWithItsCaptions) {
    auto desk = make();
    desk->Text1().setValue("31/02/2025");
    desk->T(0).click();
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{framework::desk::kDateMessageText}));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / kBRc));
    EXPECT_EQ(menus, 0);
    EXPECT_EQ(desk->caption(), "Riepilogo Davurivadu");

    // One room for the single night of 15/03/2025, enough to open one company block.
    booking(1, 1, "R", "ALFA", "20250315", "20250316", 1);
    desk->Text1().setValue("15/03/2025");
    desk->T(0).click();
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(desk->caption(), kDidascaliaFine);
    // The company's label comes right after the hotel's own label line.
    EXPECT_EQ(label(report().at(6)), "ALFA    ");
}

TEST_F(RecapDesk, AnotherWorkstationsRunIsToldAndTheCaptionStays) {
    auto desk = make();
    // Held until the test ends, so the desk's run uses up its wait and gives up before it touches
    // its caption.
    const framework::RunLock other(kBRc, "", folder.path());
    desk->Text1().setValue("15/03/2025");
    desk->T(0).click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_NE(dialogs.asked()[0].text.find(kOccupato), std::string::npos);
    EXPECT_EQ(desk->caption(), "Riepilogo Davurivadu");
    EXPECT_EQ(menus, 0);
}

TEST_F(RecapDesk, Screenshot) {
    auto desk = make();
    desk->Text1().setValue("15/03/2025");
    auto png = testing_ui::saveScreenshot(*desk, "BlockRecap_BRcDT");
    // A null image would mean that the file was not written or cannot be read as a picture.
    EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
}

} // namespace
} // namespace blockrecap::testing

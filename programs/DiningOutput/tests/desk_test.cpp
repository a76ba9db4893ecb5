/*
 * Drives the date form of the restaurant print through typed keys and a button click, in a folder
 * of test archives. A test fills the archives first and then opens the desk, because opening
 * already reads the hotel's option letters into the shared program state. The callback handed to
 * the desk only counts, so the count tells whether a run got as far as the menu. Message boxes are
 * caught by scripted dialogs and examined afterwards.
 */
#include "programs/DiningOutput/desk.h"
#include "programs/DiningOutput/tests/ristorante.h"

#include "platform/text/dates.h"
#include "platform/ui/text.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace diningoutput_test;

class Desk : public testing_support::InArchivesFolder {
protected:
    // Call it after the archives are in place: the option letters are read while the desk is being
    // built.
    void apri() {
        desk = diningoutput::DODeskTop(state, [this] { ++menus; }, folder.path());
    }
    void enter(int box, const std::string& typed) { testing_ui::typeAndEnter(*desk, desk->Text1(box), typed); }
    QWidget* focus() { return QApplication::focusWidget(); }

    framework::ProgramState state;
    int menus = 0;
    // Declared last, so it is destroyed first, before the state and the counter its callback uses.
    std::unique_ptr<framework::desk::Desk> desk;
};

TEST_F(Desk, LoadsWithTodayAndTheOptionLettersOfHotel1) {
    riempiRistorante(archives);
    // Hotel 2 is stored first, so taking the first row would give "P" instead of "K&".
    archives.add("AnagraficaHotels.mdb", "AnagraficaHotels", {"Numero", "CodiceAssistenza"}, {{2, "P"}, {1, "K&"}});
    apri();
    EXPECT_EQ(desk->caption(), "Produzione/Cassa Ristorante");
    EXPECT_EQ(ui::text(desk->Label1(0)), "Dalla Data ..................:");
    EXPECT_EQ(ui::text(desk->Label1(1)), "Alla Data .....................:");
    EXPECT_EQ(desk->Text1(0).value(), text::toDdmmyyyy(text::Date::now()));
    EXPECT_EQ(desk->Text1(1).value(), "");
    EXPECT_EQ(ui::text(desk->T(0)), "&Stampa");
    EXPECT_EQ(ui::text(desk->T(1)), "&Esci");
    EXPECT_EQ(desk->T(0).objectName().toStdString(), "Tasto(0)");
    EXPECT_EQ(state.CodiceAssistenza, "K&");
    EXPECT_EQ(state.NumeroHotel, 1);
    testing_ui::saveScreenshot(*desk, "DiningOutput_DODeskTop");
}

TEST_F(Desk, WithoutHotel1TheLettersAreOneBlank) {
    archiviVuoti(archives);
    apri();
    EXPECT_EQ(state.CodiceAssistenza, " ");
}

TEST_F(Desk, EnterChecksTheDatesAndMovesTheFocus) {
    riempiRistorante(archives);
    apri();
    // Six digits are enough: "010625" becomes 01/06/2025.
    enter(0, "010625");
    EXPECT_EQ(desk->Text1(0).value(), "01/06/2025");
    EXPECT_EQ(focus(), &desk->Text1(1));
    // 31 February does not exist, so the box is emptied and keeps the focus.
    enter(1, "310225");
    EXPECT_EQ(desk->Text1(1).value(), "");
    EXPECT_EQ(focus(), &desk->Text1(1));
    // A valid date, but earlier than 01/06/2025 in the first box: the text stays and the focus
    // goes back to the start date.
    enter(1, "150525");
    EXPECT_EQ(desk->Text1(1).value(), "15/05/2025");
    EXPECT_EQ(focus(), &desk->Text1(0));
    // With the period in order the focus reaches the print button, yet nothing is printed until it
    // is pressed.
    enter(1, "30062025");
    EXPECT_EQ(focus(), &desk->T(0));
    EXPECT_EQ(menus, 0);
}

TEST_F(Desk, StampaPrintsThePeriodAndShowsTheMenu) {
    riempiRistorante(archives);
    apri();
    // The values are set directly, without the Enter key and its checks.
    desk->Text1(0).setValue(kDal);
    desk->Text1(1).setValue(kAl);
    testing_ui::ScriptedDialogs dialogs;
    desk->buttonClicked(0);
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(righeReport(folder.path()), golden("golden_report.txt"));
}

TEST_F(Desk, AFailureIsToldAndShowsNoMenu) {
    riempiRistorante(archives);
    // Removed before the desk opens, which shows that opening does not need the documents'
    // archive; only the print does.
    std::filesystem::remove(folder.path() / "Fatture.mdb");
    apri();
    desk->Text1(1).setValue(kAl);
    testing_ui::ScriptedDialogs dialogs;
    desk->buttonClicked(0);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_NE(dialogs.asked()[0].text.find("Fatture.mdb"), std::string::npos) << dialogs.asked()[0].text;
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Critical);
    EXPECT_EQ(menus, 0);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "fd1"));
}

} // namespace

/*
 * Drives a real `Desk` through its boxes and buttons and looks at the values, the focus, the
 * messages and the files left behind. The fixture hands out a working layout, which each test
 * alters before it builds its desk. Printing is replaced by a list that records the date texts,
 * and message boxes are caught by `ScriptedDialogs`. Tests that depend on focus or visibility
 * first show the desk as the active window.
 */
#include "framework/desk/desk.h"

#include "testing/temp_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The temporary folder also serves as the archives folder, so the semaphore tests can put their
// files there.
class DeskTest : public testing_support::InTempFolder {
protected:
    // The `print` callback refers to the fixture, and today is fixed so that dates filled in by
    // the desk can be compared.
    framework::desk::DeskLayout layout() {
        framework::desk::DeskLayout s;
        s.formName = "DTCoGo";
        s.caption = "Arrivi / Partenze";
        s.place = framework::desk::Twips{3780, 2676};
        s.today = [] { return *text::Date::fromParts(2024, 3, 5); };
        s.print = [this](const std::string& d) { printed.push_back(d); };
        return s;
    }
    framework::ProgramState state;
    std::vector<std::string> printed;
};

// The two state values are spoilt beforehand, so that finding 1 and 28 afterwards proves the
// constructor set them.
TEST_F(DeskTest, LoadShowsTodayAndSetsTheProgramState) {
    state.NumeroHotel = 0;
    state.GiorniMese[2] = 29;
    framework::desk::Desk desk(layout(), state);
    EXPECT_EQ(desk.Text1().value(), "05/03/2024");
    EXPECT_EQ(state.NumeroHotel, 1);
    EXPECT_EQ(state.GiorniMese[2], 28);
    EXPECT_EQ(desk.caption(), "Arrivi / Partenze");
    EXPECT_EQ(desk.T(0).objectName(), "T(0)");
    EXPECT_EQ(desk.Text1().maxLength(), 10);
}

// The box starts with today's date, so it is cleared before typing. Enter turns 010203 into
// 01/02/2003 and moves the focus to the print button, the target when `setFocusAfterDate` was not
// called.
TEST_F(DeskTest, EnterExpandsAndMovesToPrint) {
    framework::desk::Desk desk(layout(), state);
    testing_ui::showActive(desk);
    desk.Text1().setFocus();
    desk.Text1().clear();
    testing_ui::type(desk, "010203");
    testing_ui::press(desk, Qt::Key_Return);
    EXPECT_EQ(desk.Text1().value(), "01/02/2003");
    EXPECT_EQ(QApplication::focusWidget(), &desk.T(0));
}

// April has 30 days, so 31/04/2009 is refused; the box then holds today and the clerk stays in it.
TEST_F(DeskTest, ARefusedDateBecomesTodayAndKeepsTheFocus) {
    framework::desk::Desk desk(layout(), state);
    testing_ui::showActive(desk);
    desk.Text1().setFocus();
    desk.Text1().setValue("31/04/2009");
    testing_ui::press(desk, Qt::Key_Return);
    EXPECT_EQ(desk.Text1().value(), "05/03/2024");
    EXPECT_EQ(QApplication::focusWidget(), &desk.Text1());
}

// The click does not expand 150609 as Enter would: the report routine gets the six digits. The
// second click shows that a desk can print again without being reopened.
TEST_F(DeskTest, PrintTakesTheFieldAsItStands) {
    framework::desk::Desk desk(layout(), state);
    desk.Text1().setValue("150609");
    desk.T(0).click();
    desk.T(0).click();
    EXPECT_EQ(printed, (std::vector<std::string>{"150609", "150609"}));
}

// With the check on, 31/02/2003 never reaches the report routine. The message appears although the
// default rules refuse silently on Enter, and the box is still replaced by today's date.
TEST_F(DeskTest, CheckBeforePrintShowsTheDateMessage) {
    testing_ui::ScriptedDialogs dialogs;
    auto s = layout();
    s.checkBeforePrint = true;
    framework::desk::Desk desk(s, state);
    desk.Text1().setValue("31/02/2003");
    desk.T(0).click();
    EXPECT_TRUE(printed.empty());
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].title, "Data errata!");
    EXPECT_EQ(desk.Text1().value(), "05/03/2024");
}

// The exception must not leave the click handler; the desk turns it into a message that carries
// the cause.
TEST_F(DeskTest, AFailingReportIsToldAndTheDeskStays) {
    testing_ui::ScriptedDialogs dialogs;
    auto s = layout();
    s.print = [](const std::string&) { throw std::runtime_error("archivio mancante"); };
    framework::desk::Desk desk(s, state);
    desk.T(0).click();
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_EQ(dialogs.texts()[0], "Stampa non eseguita:\r\narchivio mancante");
}

// A failure that leaves another button's work is said as that button's, never as a print's.
TEST_F(DeskTest, AFailingCommandIsToldByItsOwnName) {
    // Both buttons run the same throwing callback, so only the caption can make the wording
    // differ: "&Chiusura" is quoted without its ampersand, while "&Stampa" gets the print wording
    // even at index 1.
    testing_ui::ScriptedDialogs dialogs;
    auto s = layout();
    s.buttonCaptions = {"&Chiusura", "&Stampa", "&Esci"};
    s.onButton = [](int) { throw std::runtime_error("cartella di sola lettura"); };
    framework::desk::Desk desk(s, state);
    desk.T(0).click();
    desk.T(1).click();
    ASSERT_EQ(dialogs.texts().size(), 2u);
    EXPECT_EQ(dialogs.texts()[0], "Comando \"Chiusura\" non eseguito:\r\ncartella di sola lettura");
    EXPECT_EQ(dialogs.texts()[1], "Stampa non eseguita:\r\ncartella di sola lettura");
}

// `exitRemovesWaitcg` is off by default, so the exit click only closes the desk.
TEST_F(DeskTest, ExitEndsWithoutTouchingAnyFile) {
    framework::desk::Desk desk(layout(), state);
    testing_ui::showActive(desk);
    desk.T(1).click();
    EXPECT_FALSE(desk.isVisible());
    EXPECT_TRUE(printed.empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// With `OnFocus::Today` the box takes today's date whenever it gains the focus, overwriting what
// it held; `startWithToday` is off so that the date can only come from there.
TEST_F(DeskTest, FocusBehaviours) {
    auto s = layout();
    s.onFocus = framework::desk::OnFocus::Today;
    s.startWithToday = false;
    framework::desk::Desk desk(s, state);
    EXPECT_EQ(desk.Text1().value(), "");
    testing_ui::showActive(desk);
    desk.Text1().setValue("01/01/2001");
    // The focus has to leave the box first, because setting it on a widget that already has it
    // raises no focus event.
    desk.T(0).setFocus();
    desk.Text1().setFocus();
    // Lets work queued by the focus change finish before the box is read.
    QApplication::processEvents();
    EXPECT_EQ(desk.Text1().value(), "05/03/2024");
    // Tabbing in also gives today's date, not selected.
    desk.Text1().setValue("01/01/2001");
    desk.T(0).setFocus();
    desk.Text1().setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(desk.Text1().value(), "05/03/2024");
    EXPECT_FALSE(desk.Text1().hasSelectedText());
}

} // namespace

namespace {

// The exit button is the last caption, here index 2, and not a fixed number. Its click closes the
// desk without reaching `onButton`, which therefore sees only 0 and 1.
TEST_F(DeskTest, ADeskWithoutDateBoxAndThreeButtons) {
    auto s = layout();
    s.dateField = false;
    s.buttonArray = "Tasto";
    s.buttonCaptions = {"&Chiusura", "&Stampa", "&Esci"};
    s.exitBold = true;
    std::vector<int> clicked;
    s.onButton = [&](int i) { clicked.push_back(i); };
    framework::desk::Desk desk(s, state);
    EXPECT_THROW(desk.Text1(), std::logic_error);
    EXPECT_EQ(desk.T(2).objectName(), "Tasto(2)");
    EXPECT_TRUE(desk.T(2).font().bold());
    desk.T(0).click();
    desk.T(1).click();
    testing_ui::showActive(desk);
    desk.T(2).click();
    EXPECT_EQ(clicked, (std::vector<int>{0, 1}));
    EXPECT_FALSE(desk.isVisible());
}

} // namespace

namespace {

// With `PCLocal` set to 3 only waitcg3 may go; the files of another number and without a number
// must stay.
TEST_F(DeskTest, ExitDeletesTheSemaphoreFileOfThisWorkstationOnly) {
    testing_support::ScopedEnv pc("PCLocal", "3");
    for (const char* name : {"waitcg3", "WAITCG1", "waitcg"}) folder.write(name, "");
    auto s = layout();
    s.exitRemovesWaitcg = true;
    framework::desk::Desk desk(s, state);
    desk.T(1).click();
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "waitcg3"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "WAITCG1"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "waitcg"));
    // Gone already: nothing to delete, the desk still closes.
    framework::desk::Desk again(s, state);
    testing_ui::showActive(again);
    again.T(1).click();
    EXPECT_FALSE(again.isVisible());
}

// Simply appended, the first value would give waitcg/../sub/waitcg, which leads from the archives
// folder to the file in sub. Each value is tried from both folders, and the file must survive them
// all.
TEST_F(DeskTest, ASemaphoreNameOutsideTheFolderIsNeverDeleted) {
    const std::filesystem::path outside = folder.path() / "sub";
    std::filesystem::create_directory(outside);
    folder.write("sub/waitcg", "");
    for (const char* pc : {"/../sub/waitcg", "\\..\\sub\\waitcg", "*"}) {
        testing_support::ScopedEnv env("PCLocal", pc);
        framework::desk::removeWaitcg(outside);
        framework::desk::removeWaitcg();
    }
    EXPECT_TRUE(std::filesystem::exists(outside / "waitcg"));
    // Unset: the bare name, as the old runtime made it.
    testing_support::ScopedEnv none("PCLocal", nullptr);
    framework::desk::removeWaitcg(outside);
    EXPECT_FALSE(std::filesystem::exists(outside / "waitcg"));
}

} // namespace

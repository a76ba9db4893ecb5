/*
 * Drives the window that asks for a period and prints the accounting summary from outside. Text
 * goes into its two date fields, Enter or a button is pressed, and the tests look at field values,
 * focus, the menu counter and the file fd1. The fixture creates the archives before each test and
 * apri opens the window on their folder. A test that needs an archive missing or different changes
 * it before apri if the load reads it, or before the print otherwise. Dialogs are scripted, so an
 * empty list of asked dialogs shows that nothing was said to the user.
 */
#include "programs/TillLedger/desk.h"

#include "archives/definitions.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

namespace A = archives;

// Several rounds, so that events posted while earlier ones are handled, such as those of a focus
// change, are worked off too.
void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

class Desk : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        for (const char* f : {A::file::CodiciVari, A::file::Fatture, A::file::Sospesi, A::file::AnagraficaHotels})
            archives.create(f);
        // Hotel 2 stands first on purpose: code that took the first row instead of looking for
        // hotel 1 would get "X" where the load test expects "RK".
        archives.add(A::file::AnagraficaHotels, "AnagraficaHotels", {"Numero", "NumeroHotel", "CodiceAssistenza"},
                     {{2, 2, "X"}, {1, 1, "RK"}});
    }
    // The menu callback only counts, so menus tells how often the menu was shown. It holds the
    // fixture's address, so the window must not outlive the test; each test keeps it in a local.
    std::unique_ptr<tillledger::TLDeskTop> apri() {
        auto d = std::make_unique<tillledger::TLDeskTop>(state, [this] { ++menus; }, folder.path());
        testing_ui::showActive(*d);
        return d;
    }
    // Types into a field and presses Enter there, as the clerk does.
    void enter(tillledger::TLDeskTop& d, int box, const std::string& typed) {
        d.Text1(box).setFocus();
        settle();
        // Typing replaces the selected text, so a field can be filled again within one test.
        d.Text1(box).selectAll();
        testing_ui::type(d, typed);
        testing_ui::press(d, Qt::Key_Return);
    }
    // Sets the values without Enter, so what Enter does to a date has not happened when the button
    // reads it.
    void date(tillledger::TLDeskTop& d, const std::string& dal, const std::string& al) {
        d.Text1(0).setValue(dal);
        d.Text1(1).setValue(al);
    }
    bool stampato() { return std::filesystem::exists(folder.path() / "fd1"); }

    testing_support::ScopedEnv workstation{"PCLocal", "1"};
    testing_ui::ScriptedDialogs dialogs;
    framework::ProgramState state;
    int menus = 0;
};

TEST_F(Desk, LoadsAtItsDesignPlaceWithHotelOnesLetters) {
    auto d = apri();
    EXPECT_EQ(d->caption(), "Riepilogo Contabile");
    EXPECT_EQ(d->objectName(), "TLDeskTop");
    EXPECT_EQ(d->pos(), QPoint(ui::Form::twips(2748), ui::Form::twips(1956)));
    EXPECT_EQ(ui::text(d->Label1(0)), "Dalla data .........:");
    EXPECT_EQ(ui::text(d->Label1(1)), "Alla data ............:");
    EXPECT_EQ(d->Text1(0).value(), "");
    EXPECT_EQ(d->Text1(1).maxLength(), 10);
    EXPECT_EQ(ui::text(d->T(0)), "&Stampa");
    EXPECT_EQ(d->T(0).objectName(), "Tasto(0)");
    EXPECT_EQ(ui::text(d->T(1)), "&Esci");
    EXPECT_TRUE(d->T(1).font().bold());
    EXPECT_EQ(d->lettere(), "RK");
    EXPECT_EQ(state.NumeroHotel, 1);
    EXPECT_EQ(state.GiorniMese[2], 28);
    EXPECT_TRUE(d->isVisible());
    testing_ui::saveScreenshot(*d, "TillLedger_TLDeskTop");
    d->T(1).click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Desk, WithoutHotelOneTheProgramEndsWithoutAMessage) {
    // The whole archive is removed to get rid of hotel 1's row, since add only puts rows in; add
    // then builds it again with hotel 2 alone.
    std::filesystem::remove(folder.path() / "AnagraficaHotels.mdb");
    archives.add(A::file::AnagraficaHotels, "AnagraficaHotels", {"Numero", "NumeroHotel", "CodiceAssistenza"},
                 {{2, 2, "X"}});
    auto d = apri();
    settle();
    EXPECT_FALSE(d->avviato());
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Desk, AValidPeriodPrintsAndShowsTheMenu) {
    auto d = apri();
    enter(*d, 0, "010324");
    EXPECT_EQ(d->Text1(0).value(), "01/03/2024");
    EXPECT_TRUE(d->Text1(1).hasFocus());
    enter(*d, 1, "31/03/2024");
    EXPECT_TRUE(d->T(0).hasFocus());
    d->T(0).click();
    EXPECT_EQ(menus, 1);
    ASSERT_TRUE(stampato());
    EXPECT_EQ(folder.read("fd1").substr(0, 48), "RIEPILOGO CONTABILE DAL 01/03/2024 AL 31/03/2024");
    EXPECT_TRUE(d->Text1(0).hasFocus());
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Desk, ARefusedPeriodWritesNothingAndOnlyMovesTheFocus) {
    auto d = apri();
    // The shown values are what the fields hold after Stampa: the normalised text is written back
    // even when the period is refused.
    struct Case { const char* dal; const char* al; const char* shownDal; const char* shownAl; const char* why; };
    const Case cases[] = {
        {"", "31/03/2024", " ", "31/03/2024", "an empty field keeps one blank"},
        {"01/03/2024", "", "01/03/2024", " ", "an empty field keeps one blank"},
        {"010324", "31/03/2024", "010324", "31/03/2024", "the button does not expand a short date"},
        {"31/03/2024", "01/03/2024", "31/03/2024", "01/03/2024", "the first date after the last"},
        {"30/02/2024", "31/03/2024", "30/02/2024", "31/03/2024", "no such day"},
        {"o1/03/2024", "31/03/2024", "O1/03/2024", "31/03/2024", "upper-cased, not read as a digit"},
    };
    for (const Case& c : cases) {
        date(*d, c.dal, c.al);
        // The focus starts on the exit button, so finding it on the first date afterwards proves
        // that Stampa moved it.
        d->T(1).setFocus();
        d->Stampa();
        EXPECT_FALSE(stampato()) << c.why;
        EXPECT_EQ(d->Text1(0).value(), c.shownDal) << c.why;
        EXPECT_EQ(d->Text1(1).value(), c.shownAl) << c.why;
        EXPECT_TRUE(d->Text1(0).hasFocus()) << c.why;
    }
    EXPECT_EQ(menus, 0);
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Desk, TheOldestNormaliserDropsApostrophesAndKeepsBlanks) {
    auto d = apri();
    // Mode 0 upper-cases and drops every apostrophe.
    date(*d, "01/03/'2024", "x'y");
    d->Stampa();
    EXPECT_EQ(d->Text1(0).value(), "01/03/2024");
    EXPECT_EQ(d->Text1(1).value(), "XY");
    EXPECT_FALSE(stampato());
    date(*d, "01/03/2024", "31/03/2024'");
    d->Stampa();
    EXPECT_TRUE(stampato()) << "the dropped apostrophe leaves a date";
}

TEST_F(Desk, EnterInTheSecondFieldChecksTheFirstAgain) {
    auto d = apri();
    d->Text1(0).setValue("99/99/9999");
    enter(*d, 1, "31/03/2024");
    EXPECT_EQ(d->Text1(0).value(), "");
    EXPECT_TRUE(d->Text1(0).hasFocus());
    // A wrong second date is emptied and keeps the focus.
    enter(*d, 1, "32/03/2024");
    // The first field is still empty from the step above, yet the focus stays on the second: its
    // own date is checked before the first one.
    EXPECT_EQ(d->Text1(1).value(), "");
    EXPECT_TRUE(d->Text1(1).hasFocus());
    // In the wrong order the focus goes back to the first date, which stays.
    d->Text1(0).setValue("01/04/2024");
    enter(*d, 1, "31/03/2024");
    EXPECT_EQ(d->Text1(0).value(), "01/04/2024");
    EXPECT_TRUE(d->Text1(0).hasFocus());
}

TEST_F(Desk, AFailingRunSaysWhatIsMissingAndShowsNoMenu) {
    auto d = apri();
    folder.write("fd1", "vecchio\r\n");
    std::filesystem::remove(folder.path() / "Fatture.mdb");
    date(*d, "01/03/2024", "31/03/2024");
    d->T(0).click();
    // Asserted rather than expected, because the next lines index the first dialog.
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].title, "Riepilogo Contabile");
    EXPECT_NE(dialogs.asked()[0].text.find("Fatture.mdb"), std::string::npos) << dialogs.asked()[0].text;
    EXPECT_EQ(menus, 0);
    EXPECT_EQ(folder.read("fd1"), "vecchio\r\n");
    EXPECT_TRUE(d->Text1(0).hasFocus());
}

} // namespace

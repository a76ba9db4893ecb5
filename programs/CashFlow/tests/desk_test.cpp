/*
 * Drives the cash flow desk as a clerk would: the access check at the start, the two date boxes,
 * Enter and the print. The registry row is added by each test before it builds the desk, because
 * its content differs between them; the rest comes from the fixture. A print is recognised by the
 * report in the temporary folder and by the count of menu calls, a refusal by the messages that
 * the scripted dialogs have collected.
 */
#include "programs/CashFlow/desk.h"

#include "archives/definitions.h"
#include "framework/access.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace {

namespace A = archives;

// Several passes, because handling one event can queue others, such as a change of focus or a
// close.
void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

class Desk : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        // The tables stay empty, which is enough for a print: these tests look at the desk and not
        // at the figures.
        settings.emplace("SUITE_SETTINGS_DIR", folder.path().c_str());
        for (const char* f : {A::file::Fatture, A::file::Sospesi, A::file::Scadenze, A::file::CamerePrenotazione,
                              A::file::SchedaPrenotazione, A::file::SchedaCliente, A::file::ContoCliente})
            archives.create(f);
    }
    void TearDown() override { settings.reset(); }
    void registry(const char* letters) {
        archives.add(A::file::AnagraficaHotels, "AnagraficaHotels", {"Numero", "NumeroHotel", "CodiceAssistenza"},
                     {{1, 1, letters}});
    }
    // Takes the place of the password prompt and grants the management access at once, so the desk
    // opens without a question.
    framework::StartupOptions granted() {
        framework::StartupOptions o;
        o.prompt = [](framework::ProgramState& s) { s.AccessoDirezione = "S"; };
        return o;
    }
    // The report is fd<n>, and the workstation number set below is 1.
    bool stampato() { return std::filesystem::exists(folder.path() / "fd1"); }

    // Optional so that it lasts from SetUp to TearDown and not as long as the fixture object.
    std::optional<testing_support::ScopedEnv> settings;
    testing_support::ScopedEnv workstation{"PCLocal", "1"};
    testing_ui::ScriptedDialogs dialogs;
    framework::ProgramState state;
    int menus = 0;
};

TEST_F(Desk, AStoredPasswordIsAskedAndARefusalEndsTheProgram) {
    registry("^");
    const framework::AccessKeys keys;
    // One line holds the coded password and its control number, parted by a comma; both must come
    // from the same keys.
    folder.write("Security.pwd", framework::CodificaPassword(std::string_view("SEGRETO"), 1, keys) + "," +
                                     framework::NumeroControllo("SEGRETO", keys) + "\r\n");
    // The modal prompt holds up the desk's constructor, so the typing is queued beforehand: the
    // timer fires inside the prompt's own event loop.
    std::string asked;
    // The real prompt comes up; the clerk types a wrong password.
    QTimer::singleShot(0, [&] {
        QWidget* prompt = QApplication::activeModalWidget();
        ASSERT_NE(prompt, nullptr);
        asked = ui::cp(prompt->windowTitle());
        testing_ui::showActive(*prompt);
        testing_ui::type(*prompt, "SBAGLIATO");
        testing_ui::press(*prompt, Qt::Key_Return);
    });
    cashflow::CFwDeskTop desk(state, [this] { ++menus; }, folder.path());
    EXPECT_EQ(asked, "Direzione");
    EXPECT_EQ(state.AccessoDirezione, "N");
    // Shown on purpose, so that finding it hidden afterwards proves the refusal closed it.
    testing_ui::showActive(desk);
    settle();
    EXPECT_FALSE(desk.isVisible());
    EXPECT_FALSE(stampato());
}

TEST_F(Desk, GrantedItPrintsAndRefusesADateThatIsNoDate) {
    registry(" ");
    cashflow::CFwDeskTop desk(state, [this] { ++menus; }, folder.path(), granted());
    testing_ui::showActive(desk);
    settle();
    ASSERT_TRUE(desk.isVisible());
    EXPECT_EQ(desk.caption(), "Flussi di Cassa");
    EXPECT_EQ(ui::cp(desk.Label1(0).text()), "Dalla data ..........:");
    EXPECT_EQ(ui::cp(desk.Label1(1).text()), "Alla data .............:");
    EXPECT_EQ(desk.Text1(0).value(), "");
    EXPECT_EQ(state.NumeroHotel, 1);
    testing_ui::saveScreenshot(desk, "CashFlow_CFwDeskTop");

    struct Caso {
        const char* dal;
        const char* al;
    } rifiutati[] = {{"", "01/03/2024"}, {"01/03/2024", ""}, {"31/02/2024", "01/03/2024"}, {"01/03/2024", "1/3/24"}};
    for (const Caso& c : rifiutati) {
        // Setting the values directly skips the check made on Enter, so the refusal has to come
        // from the print itself.
        desk.Text1(0).setValue(c.dal);
        desk.Text1(1).setValue(c.al);
        desk.stampa();
        EXPECT_FALSE(stampato()) << c.dal << " " << c.al;
    }
    // One message for each refused pair; the list keeps growing, so a count still at four after
    // the good print means it asked nothing.
    ASSERT_EQ(dialogs.asked().size(), 4u);
    EXPECT_EQ(dialogs.asked()[0].title, "Flussi di Cassa");
    EXPECT_EQ(dialogs.asked()[0].text, "Dalla data non valida: scrivere la data come gg/mm/aaaa.");
    EXPECT_EQ(dialogs.asked()[1].text, "Alla data non valida: scrivere la data come gg/mm/aaaa.");
    EXPECT_EQ(menus, 0);

    desk.Text1(0).setValue("01/03/2024");
    desk.Text1(1).setValue("02/03/2024");
    desk.stampa();
    EXPECT_TRUE(stampato());
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(dialogs.asked().size(), 4u);
}

TEST_F(Desk, EnterChecksEachDateAndMovesOn) {
    registry(" ");
    cashflow::CFwDeskTop desk(state, [this] { ++menus; }, folder.path(), granted());
    testing_ui::showActive(desk);
    // Selecting everything first makes the typed digits replace the old value; the events are run
    // before typing, for the focus, and after Enter, for its effect.
    auto enter = [&](int box, const std::string& typed) {
        desk.Text1(box).setFocus();
        settle();
        desk.Text1(box).selectAll();
        testing_ui::type(desk, typed);
        testing_ui::press(desk, Qt::Key_Return);
        settle();
    };
    // Six digits are completed with the slashes and the century.
    enter(0, "010324");
    EXPECT_EQ(desk.Text1(0).value(), "01/03/2024");
    EXPECT_TRUE(desk.Text1(1).hasFocus());
    enter(1, "31022024");  // no such day: emptied
    EXPECT_EQ(desk.Text1(1).value(), "");
    enter(1, "29022024");  // before the first: back to it
    EXPECT_TRUE(desk.Text1(0).hasFocus());
    enter(1, "02032024");
    EXPECT_TRUE(desk.T(0).hasFocus());
    EXPECT_EQ(menus, 0);  // Enter never prints
}

TEST_F(Desk, AFailedRunSaysWhy) {
    registry(" ");
    // The dates are valid, so the run gets past their check and fails on the removed archive.
    std::filesystem::remove(files::resolve(folder.path(), A::file::Fatture));
    cashflow::CFwDeskTop desk(state, [this] { ++menus; }, folder.path(), granted());
    desk.Text1(0).setValue("01/03/2024");
    desk.Text1(1).setValue("02/03/2024");
    desk.stampa();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    // rfind from position 0 compares the start alone; the rest of the message is the error's own
    // wording.
    EXPECT_EQ(dialogs.asked()[0].text.rfind("Stampa non eseguita:\r\nFatture.mdb: ", 0), 0u) << dialogs.asked()[0].text;
    EXPECT_EQ(menus, 0);
}

} // namespace

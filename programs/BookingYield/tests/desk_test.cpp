/*
 * Drives the desk as a user would, with typed keys, button clicks and scripted dialogs over a
 * temporary archives folder. Each test writes a hotel registry first, since the start-up run while
 * the desk is built needs it, and then checks three traces: the report file, the count of menu
 * calls and the messages asked.
 */
#include "programs/BookingYield/desk.h"

#include "archives/definitions.h"
#include "framework/access.h"
#include "framework/desk/date_box.h"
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

// Several passes, because handling one event can post another, such as a close that follows an
// activation.
void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

class Desk : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        settings.emplace("SUITE_SETTINGS_DIR", folder.path().c_str());
        archives.create(A::file::SchedaPrenotazione);
        archives.create(A::file::CamerePrenotazione);
    }
    void TearDown() override { settings.reset(); }
    void registry(const char* letters) {
        archives.add(A::file::AnagraficaHotels, "AnagraficaHotels", {"Numero", "NumeroHotel", "CodiceAssistenza"},
                     {{1, 1, letters}});
    }
    // Replaces the password prompt with one that grants access at once, so no modal window opens
    // while the desk is built.
    framework::StartupOptions granted() {
        framework::StartupOptions o;
        o.prompt = [](framework::ProgramState& s) { s.AccessoDirezione = "S"; };
        return o;
    }
    // The name ends in 1 because the fixture sets PCLocal to that value.
    bool stampato() { return std::filesystem::exists(folder.path() / "fd1"); }

    std::optional<testing_support::ScopedEnv> settings;
    testing_support::ScopedEnv workstation{"PCLocal", "1"};
    testing_ui::ScriptedDialogs dialogs;
    framework::ProgramState state;
    int menus = 0;
};

TEST_F(Desk, WithLetterPAWrongPasswordClosesWithoutPrinting) {
    registry("P");
    std::string asked;
    // Queued before the desk is built, because the modal prompt blocks that call. The timer fires
    // inside the prompt's own event loop, so asked is already filled when the call returns.
    QTimer::singleShot(0, [&] {
        QWidget* prompt = QApplication::activeModalWidget();
        ASSERT_NE(prompt, nullptr);
        asked = ui::cp(prompt->windowTitle());
        testing_ui::showActive(*prompt);
        testing_ui::type(*prompt, "SBAGLIATO");
        testing_ui::press(*prompt, Qt::Key_Return);
    });
    auto desk = bookingyield::BookingYieldDT(state, [this] { ++menus; }, folder.path());
    EXPECT_EQ(asked, "Direzione");
    EXPECT_EQ(state.AccessoDirezione, "N");
    testing_ui::showActive(*desk);
    settle();
    EXPECT_FALSE(desk->isVisible());
    EXPECT_FALSE(stampato());
    EXPECT_EQ(menus, 0);
}

TEST_F(Desk, GrantedItPrintsTheTypedPeriodAndRefusesADateThatIsNoDate) {
    registry(" ");
    auto desk = bookingyield::BookingYieldDT(state, [this] { ++menus; }, folder.path(), granted());
    testing_ui::showActive(*desk);
    settle();
    ASSERT_TRUE(desk->isVisible());
    EXPECT_EQ(desk->caption(), "Riepilogo resa Prenotazioni");
    EXPECT_EQ(ui::cp(desk->SSFrame1().title()), "Selezione Periodo ");
    EXPECT_EQ(ui::cp(desk->Label1(0).text()), "Dalla data .........:");
    EXPECT_EQ(ui::cp(desk->Label1(1).text()), "Alla data ...........:");
    EXPECT_EQ(state.NumeroHotel, 1);
    testing_ui::saveScreenshot(*desk, "BookingYield_BookingYieldDT");

    auto enter = [&](int box, const std::string& typed) {
        testing_ui::enter(*desk, desk->Text1(box), typed);
        QApplication::processEvents();
    };
    enter(0, "010324");
    EXPECT_EQ(desk->Text1(0).value(), "01/03/2024");
    EXPECT_TRUE(desk->Text1(1).hasFocus());

    // setValue bypasses the check made on Enter, so the click itself has to refuse the date.
    // February has no 31st day.
    desk->Text1(1).setValue("31/02/2024");  // never confirmed with Enter
    desk->buttonClicked(0);
    EXPECT_FALSE(stampato());
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].title, framework::desk::kDateMessageTitle);
    EXPECT_EQ(dialogs.asked()[0].text, framework::desk::kDateMessageText);

    enter(1, "03032024");
    EXPECT_TRUE(desk->T(0).hasFocus());
    desk->buttonClicked(0);
    EXPECT_TRUE(stampato());
    EXPECT_EQ(menus, 1);
    // Still the one message from the refused date: the successful print adds none.
    EXPECT_EQ(dialogs.asked().size(), 1u);
}

TEST_F(Desk, AMissingArchiveSaysWhy) {
    registry(" ");
    // SetUp created this archive; removing it makes the print fail while reading, before a report
    // file exists.
    std::filesystem::remove(files::resolve(folder.path(), A::file::CamerePrenotazione));
    auto desk = bookingyield::BookingYieldDT(state, [this] { ++menus; }, folder.path(), granted());
    desk->Text1(0).setValue("01/03/2024");
    desk->Text1(1).setValue("02/03/2024");
    desk->buttonClicked(0);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    // rfind from position 0 tests for a prefix, leaving the reason that follows it free.
    EXPECT_EQ(dialogs.asked()[0].text.rfind("Stampa non eseguita:\r\n", 0), 0u) << dialogs.asked()[0].text;
    EXPECT_FALSE(stampato());
    EXPECT_EQ(menus, 0);
}

} // namespace

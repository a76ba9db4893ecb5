/*
 * Runs the start sequence of the programs against a folder of archives set up for each test. The
 * fixture writes the registry row and the password file, a test fills a ProgramState and
 * StartupOptions, calls AvvioProgramma or installStartup, and then reads the state to see which
 * steps ran. The password question is answered either by the real PasswdSecurity, with keys sent
 * to it, or by a callback in options.prompt that sets AccessoDirezione itself. The archives have
 * to be in place before the sequence is called.
 */
#include "framework/startup.h"

#include "platform/shell/settings.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/screenshot.h"

#include <gtest/gtest.h>

#include <optional>

#include <QApplication>
#include <QTimer>

#include <cstdlib>

namespace framework {
namespace {

const AccessKeys kKeys;

class Startup : public testing_support::InArchivesFolder {
protected:
    void SetUp() override { settings.emplace("SUITE_SETTINGS_DIR", folder.path().c_str()); }
    void TearDown() override { settings.reset(); }
    // The optional puts the construction off until SetUp, when the folder's path is at hand, and
    // lets TearDown end the setting while the folder of the base class still exists.
    std::optional<testing_support::ScopedEnv> settings;

    // One row, with the given letters in CodiceAssistenza: registry("KP") makes the start leave
    // "KP" in the state, registry("") leaves no letter to act on.
    void registry(const char* letters) {
        archives.add("AnagraficaHotels.mdb", "AnagraficaHotels", {"Numero", "NumeroHotel", "RagioneSociale", "CodiceAssistenza"},
                     {{1, 1, "HOTEL UNO", letters}});
    }
    void securityFile(const std::string& password) {
        // The encoded password, a comma, its check number and CR LF. Both halves come from the
        // same text and keys; a check number that doesn't belong to the password makes the prompt
        // refuse.
        folder.write("Security.pwd",
                     CodificaPassword(std::string_view(password), 1, kKeys) + "," + NumeroControllo(password, kKeys) + "\r\n");
    }
    // Types into the prompt once it is up, then Enter.
    static void typeIntoPrompt(const std::string& text) {
        // A zero timer fires only when an event loop runs, here that of the modal prompt. So this
        // is called before AvvioProgramma, which doesn't return until the prompt has closed. The
        // text is captured by copy because the timer fires after this function has returned.
        QTimer::singleShot(0, [text] {
            QWidget* prompt = QApplication::activeModalWidget();
            // A failed assertion returns from the lambda only, so the test itself goes on to its
            // own checks.
            ASSERT_NE(prompt, nullptr);
            testing_ui::showActive(*prompt);
            testing_ui::type(*prompt, text);
            testing_ui::press(*prompt, Qt::Key_Return);
        });
    }
    ProgramState state;
};

TEST_F(Startup, PromptAsksAndGrantsTheRightPassword) {
    state.CodiceAssistenza = "P";
    state.password = parseSecurityLine(CodificaPassword(std::string_view("SEGRETO"), 1, kKeys) + "," +
                                           NumeroControllo("SEGRETO", kKeys), kKeys);
    PasswdSecurity prompt(state);
    EXPECT_EQ(prompt.caption(), "Direzione");
    EXPECT_EQ(prompt.Text1().echoMode(), QLineEdit::Password);
    EXPECT_EQ(prompt.Text1().maxLength(), 30);
    EXPECT_FALSE(prompt.windowFlags() & Qt::WindowCloseButtonHint);
    testing_ui::showActive(prompt);
    // Lets pending events run first: a prompt with nothing to ask would close by itself, as it
    // does in the test with "P^" below.
    QApplication::processEvents();
    ASSERT_TRUE(prompt.isVisible());  // P: the prompt stays and waits
    // Typed in lower case against a stored "SEGRETO": case makes no difference to the answer.
    testing_ui::type(prompt, "segreto");
    testing_ui::saveScreenshot(prompt, "PasswdSecurity");
    testing_ui::press(prompt, Qt::Key_Return);
    EXPECT_EQ(state.AccessoDirezione, "S");
    EXPECT_FALSE(prompt.isVisible());
    EXPECT_EQ(prompt.Text1().value(), "");  // the password does not stay in the box
}

TEST_F(Startup, PromptRefusesOnceWithoutAMessage) {
    // Made before the prompt, so that a message box opened on the refusal would be recorded here;
    // the empty list at the end shows that there was none.
    testing_ui::ScriptedDialogs dialogs;
    state.CodiceAssistenza = "^";
    state.password = parseSecurityLine(CodificaPassword(std::string_view("SEGRETO"), 1, kKeys) + ",1", kKeys);
    PasswdSecurity prompt(state);
    testing_ui::showActive(prompt);
    QApplication::processEvents();
    testing_ui::type(prompt, "SEGRETO");  // right text, wrong check number
    testing_ui::press(prompt, Qt::Key_Return);
    EXPECT_EQ(state.AccessoDirezione, "N");
    // One wrong answer is enough to close the prompt; there is no second try.
    EXPECT_FALSE(prompt.isVisible());
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Startup, PromptClosesAtOnceWhenNothingIsAsked) {
    state.CodiceAssistenza = "P^";  // ^ with no password stored
    PasswdSecurity prompt(state);
    // No keys are queued here, so exec returns only if the prompt closes itself.
    EXPECT_EQ(prompt.exec(), QDialog::Accepted);
    EXPECT_EQ(state.AccessoDirezione, "S");
}

TEST_F(Startup, WholeSequenceWithTheRealPrompt) {
    registry("KP");
    securityFile("SEGRETO");
    int prepared = 0;
    StartupOptions options;
    options.prepare = [&] { ++prepared; };
    // A marker for the month table: 28 after the start means the table was filled again, 29 that
    // the step was not reached.
    state.GiorniMese[2] = 29;
    // The blanks around the word and its lower case must both be ignored for this to match
    // "SEGRETO".
    typeIntoPrompt(" segreto ");
    EXPECT_TRUE(AvvioProgramma(state, options));
    EXPECT_EQ(state.CodiceAssistenza, "KP");
    EXPECT_EQ(state.AccessoDirezione, "S");
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(state.GiorniMese[2], 28);
    EXPECT_EQ(state.NumeroHotel, 1);
}

TEST_F(Startup, PWithoutSecurityFileRefusesWhateverIsTyped) {
    registry("P");
    int prepared = 0;
    StartupOptions options;
    options.prepare = [&] { ++prepared; };
    state.GiorniMese[2] = 29;
    // Even an empty answer doesn't count as equal to the password that isn't there.
    typeIntoPrompt("");
    EXPECT_FALSE(AvvioProgramma(state, options));
    EXPECT_EQ(state.AccessoDirezione, "N");
    EXPECT_EQ(prepared, 0);                 // nothing after a refusal
    EXPECT_EQ(state.GiorniMese[2], 29);
    EXPECT_EQ(state.NumeroHotel, 0);
}

TEST_F(Startup, MissingRegistrySaysSoAndEnds) {
    testing_ui::ScriptedDialogs dialogs;
    bool asked = false;
    StartupOptions options;
    // Stands in for the password prompt; the flag stays false if the sequence ends before reaching
    // it.
    options.prompt = [&](ProgramState&) { asked = true; };
    EXPECT_FALSE(AvvioProgramma(state, options));
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_NE(dialogs.asked()[0].text.find("AnagraficaHotels.mdb"), std::string::npos);
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Critical);
    EXPECT_FALSE(asked);
    EXPECT_FALSE(state.accessGranted());
}

TEST_F(Startup, VariantsAreOptions) {
    registry("");
    struct Case {
        const char* name;
        StartupOptions options;
        int16_t hotel;
        bool monthFilled;
    };
    // An empty hotel keeps the number already in the state (7 stays 7), a given one is stored (0),
    // and the untouched option ends at 1. With monthTable off, the 29 set below is not rewritten
    // as 28.
    StartupOptions salesDigest, firmTurnover, windowLocks, plain = StartupOptions::withoutAccess(true);
    salesDigest.hotel.reset();
    firmTurnover.hotel = 0;
    windowLocks.hotel.reset();
    windowLocks.monthTable = false;
    const Case cases[] = {
        {"SalesDigest", salesDigest, 7, true},
        {"FirmTurnover", firmTurnover, 0, true},
        {"WindowLocks", windowLocks, 7, false},
        {"no prompt", plain, 1, true},
    };
    // By value, since the table is const and each case gets its prompt here. The state is new in
    // each round too, so no case sees the hotel or the months of the one before.
    for (auto c : cases) {
        ProgramState s;
        s.NumeroHotel = 7;
        s.GiorniMese[2] = 29;
        c.options.prompt = [](ProgramState& st) { st.AccessoDirezione = "S"; };
        EXPECT_TRUE(AvvioProgramma(s, c.options)) << c.name;
        EXPECT_EQ(s.NumeroHotel, c.hotel) << c.name;
        EXPECT_EQ(s.GiorniMese[2], c.monthFilled ? 28 : 29) << c.name;
    }
}

TEST_F(Startup, EmptyRegistryEndsBeforeThePasswordWhenAsked) {
    // The database exists but has no row, which is a different case from the missing file above:
    // only emptyRegistryEnds decides whether the start stops here.
    archives.create("AnagraficaHotels.mdb");
    bool asked = false;
    StartupOptions options;
    options.emptyRegistryEnds = true;
    options.prompt = [&](ProgramState&) { asked = true; };
    EXPECT_FALSE(AvvioProgramma(state, options));
    EXPECT_FALSE(asked);
    // The flag is still false from the refused start, so a true afterwards can come only from this
    // second one.
    StartupOptions usual;
    usual.prompt = [&](ProgramState& s) { asked = true; s.AccessoDirezione = "S"; };
    EXPECT_TRUE(AvvioProgramma(state, usual));  // no row: no letters, the prompt decides
    EXPECT_TRUE(asked);
    EXPECT_EQ(state.CodiceAssistenza, "");
}

TEST_F(Startup, DeskClosesOnItsFirstActivationWhenRefused) {
    registry("P");
    ui::Form desk;
    int activations = 0;
    StartupOptions options;
    options.prompt = [](ProgramState& s) { s.AccessoDirezione = "N"; };
    installStartup(desk, state, options, [&] { ++activations; });
    testing_ui::showActive(desk);
    // Gives the closing a chance to run if it was queued by the activation.
    QApplication::processEvents();
    EXPECT_FALSE(desk.isVisible());
    // The desk's own activation step is skipped after a refusal.
    EXPECT_EQ(activations, 0);
}

TEST_F(Startup, StepsAtEveryActivationForTheDeskThatAsksForThem) {
    registry("");
    ui::Form desk;
    int prepared = 0, activations = 0;
    StartupOptions options;
    options.finishOnEveryActivation = true;
    options.prepare = [&] { ++prepared; };
    installStartup(desk, state, options, [&] { ++activations; });
    EXPECT_EQ(prepared, 0);  // not at load
    testing_ui::showActive(desk);
    QApplication::processEvents();
    EXPECT_TRUE(desk.isVisible());
    // showActive brought the first activation and this is the second, so the preparation and the
    // desk's own step have each run twice.
    desk.activate();
    EXPECT_EQ(prepared, 2);
    EXPECT_EQ(activations, 2);
    EXPECT_EQ(state.NumeroHotel, 1);
}

TEST_F(Startup, ScramblerSettingsFromTheSiteSettings) {
    EXPECT_EQ(accessKeysFromSettings().offset, AccessKeys{}.offset);
    shell::saveSetting(shell::kApplication, "SICUREZZA", "Spostamento", "9");
    shell::saveSetting(shell::kApplication, "SICUREZZA", "Fattore", "11");
    // Not a number: this key falls back to its default, while the two valid ones beside it are
    // still taken.
    shell::saveSetting(shell::kApplication, "SICUREZZA", "Addendo", "x");
    const AccessKeys k = accessKeysFromSettings();
    EXPECT_EQ(k.offset, 9);
    EXPECT_EQ(k.factor, 11);
    EXPECT_EQ(k.addend, AccessKeys{}.addend);
}

} // namespace
} // namespace framework

/*
 * Checks that an exception leaving a handler ends in ui::trapped, which passes its text to the
 * fatal handler and returns false, and that Qt's own dialog texts come out in Italian.
 */
#include "platform/ui/application.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
std::string lastFatal;
void recordFatal(const std::string& text) { lastFatal = text; }
} // namespace

TEST(Application, AFailureLeavingAHandlerIsShownNotLost) {
    ui::Application::setFatalHandler(&recordFatal);
    lastFatal.clear();
    EXPECT_TRUE(ui::trapped([] { return true; }));
    EXPECT_EQ(lastFatal, "");
    EXPECT_FALSE(ui::trapped([]() -> bool { throw std::runtime_error("Impossibile aprire Fatture.mdb"); }));
    EXPECT_EQ(lastFatal, "Impossibile aprire Fatture.mdb");
    // An int carries no text, so the fatal handler gets a fixed sentence where an exception would
    // give its what().
    EXPECT_FALSE(ui::trapped([]() -> bool { throw 42; }));
    EXPECT_EQ(lastFatal, "Errore imprevisto.");
    // The handler is static state that outlives the test.
    ui::Application::setFatalHandler(nullptr);
}

TEST(Application, QtsOwnDialogsSpeakItalian) {
    ASSERT_TRUE(ui::installItalianTranslations(*QCoreApplication::instance()));
    struct Case { const char* context; const char* english; const char* italian; } cases[] = {
        {"QPrintDialog", "Print", "Stampa"},
        {"QPlatformTheme", "Cancel", "Annulla"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QCoreApplication::translate(c.context, c.english), QString::fromUtf8(c.italian)) << c.english;
}

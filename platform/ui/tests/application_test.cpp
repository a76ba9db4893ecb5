#include "platform/ui/application.h"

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
    EXPECT_FALSE(ui::trapped([]() -> bool { throw 42; }));
    EXPECT_EQ(lastFatal, "Errore imprevisto.");
    ui::Application::setFatalHandler(nullptr);
}

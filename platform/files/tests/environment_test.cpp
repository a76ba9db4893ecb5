/*
 * Checks how environment variables are looked up by name, converted to Windows-1252 and turned
 * into a workstation number. Each test sets real process variables through the fixture, which
 * removes them in TearDown so that the next test does not see them.
 */
#include "platform/files/environment.h"

#include "platform/files/files.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Sets variables for one test and takes them away after.
class Environment : public ::testing::Test {
protected:
    void set(const char* name, const char* value) {
        ::setenv(name, value, 1);
        // Keeps the pointer, not a copy, so the name must outlive the test body; string literals
        // do.
        names.push_back(name);
    }
    void TearDown() override {
        for (auto* n : names) ::unsetenv(n);
    }
    std::vector<const char*> names;
};

TEST_F(Environment, NamesAreCaseBlindExceptWhenExact) {
    set("DirOv", "c:\\storico");
    EXPECT_EQ(files::env("DIROV"), "c:\\storico");
    EXPECT_EQ(files::env("DirOV"), "c:\\storico");
    EXPECT_TRUE(files::envSet("dirov"));

    set("hotel", "c:\\tel");
    // With just the lower-case spelling set, an exact lookup must not fall back to it.
    EXPECT_EQ(files::env("HOTEL", files::NameCase::Exact), "");
    EXPECT_FALSE(files::envSet("HOTEL", files::NameCase::Exact));
    set("HOTEL", "c:\\telefoni");
    EXPECT_EQ(files::env("HOTEL", files::NameCase::Exact), "c:\\telefoni");
    EXPECT_EQ(files::env("Hotel"), "c:\\tel");  // some spelling; the exact one when it is set
    EXPECT_EQ(files::env("hotel"), "c:\\tel");

    EXPECT_EQ(files::env("SUITE_NO_SUCH_VARIABLE"), "");
    // An empty name, or one holding "=", cannot name a variable and reads as unset.
    EXPECT_EQ(files::env(""), "");
    EXPECT_EQ(files::env("A=B"), "");
}

TEST_F(Environment, ValuesComeAsWindows1252) {
    set("SUITE_TEST_ACCENT", "Localit\xC3\xA0");  // set in a UTF-8 locale
    EXPECT_EQ(files::env("suite_test_accent"), "Località");
    set("SUITE_TEST_LATIN", "Localit\xE0");  // set in a single-byte locale
    EXPECT_EQ(files::env("suite_test_latin"), "Località");
    set("SUITE_TEST_CUT", "ab\xC3");  // a cut sequence
    EXPECT_EQ(files::env("SUITE_TEST_CUT"), "ab\xC3");
}

TEST_F(Environment, WorkstationIsDigitsOnly) {
    struct Case {
        // The text keeps its leading zero while the number drops it, and an empty value counts as
        // workstation 1, like a missing one.
        const char* value;
        const char* text;
        int number;
    } cases[] = {{"1", "1", 1}, {"01", "01", 1}, {"12", "12", 12}, {"", "1", 1}};
    for (const auto& c : cases) {
        set("PCLocal", c.value);
        EXPECT_EQ(files::workstation(), c.text) << c.value;
        EXPECT_EQ(files::workstationNumber(), c.number) << c.value;
    }
    ::unsetenv("PCLocal");
    EXPECT_EQ(files::workstation(), "1");
    // The last value has nothing but digits and is refused too. The variable is set here as
    // PCLOCAL, yet the message must say PCLocal.
    for (const char* bad : {" 1", "1a", "uno", "-1", "1234567890"}) {
        set("PCLOCAL", bad);
        try {
            files::workstation();
            ADD_FAILURE() << bad;
        } catch (const files::Error& e) {
            EXPECT_NE(std::string(e.what()).find("PCLocal"), std::string::npos);
        }
    }
}

} // namespace

/*
 * Pins what `enterDate` returns for a typed text under different `DateRules`, without any window.
 * A table covers the default rules, and single tests cover the other refusals and the normalising
 * step. Today is fixed at 05/03/2024, so a replaced date can be recognised.
 */
#include "framework/desk/date_box.h"

#include <gtest/gtest.h>

namespace {

using framework::desk::DateRules;
using framework::desk::OnBadDate;

// A fixed today; made on first use, after the date tables are set up.
text::Date today() { return *text::Date::fromParts(2024, 3, 5); }

// One typed text, the text the box should show afterwards and whether the date counts as valid;
// for a refused date `shown` is today.
struct Case {
    const char* typed;
    const char* shown;
    bool valid;
};

// The common desk: expand, check a copy, refuse silently with today's date.
const Case kCommon[] = {
    {"010203", "01/02/2003", true},
    {"010295", "01/02/1995", true},
    {"15062009", "15/06/2009", true},
    {"31/04/2009", "05/03/2024", false},
    {"29/02/2008", "29/02/2008", true},
    {"29/02/2009", "05/03/2024", false},
    {"29/02/1900", "29/02/1900", true},
    {"0102", "05/03/2024", false},
    {"", "05/03/2024", false},
};

TEST(DateBox, EnterOnTheCommonDesk) {
    for (const Case& c : kCommon) {
        framework::ProgramState state;
        auto o = framework::desk::enterDate(c.typed, DateRules{}, state, today());
        EXPECT_EQ(o.text, c.shown) << c.typed;
        EXPECT_EQ(o.valid, c.valid) << c.typed;
        EXPECT_FALSE(o.message) << c.typed;
    }
}

// Four digits are too few to expand, so the text reaches the check as typed and `expanded` still
// shows it, while `text` would already be today's date.
TEST(DateBox, TheCheckSeesAFourCharacterTextUnexpanded) {
    framework::ProgramState state;
    EXPECT_EQ(framework::desk::enterDate("0102", DateRules{}, state, today()).expanded, "0102");
}

TEST(DateBox, RefusalsOfTheOtherDesks) {
    framework::ProgramState state;
    auto message = framework::desk::enterDate("", DateRules{true, OnBadDate::MessageThenToday}, state, today());
    EXPECT_TRUE(message.message);
    EXPECT_EQ(message.text, "05/03/2024");

    auto cleared = framework::desk::enterDate("31/04/2009", DateRules{false, OnBadDate::Clear}, state, today());
    EXPECT_FALSE(cleared.valid);
    EXPECT_EQ(cleared.text, "");

    // The leading blank is what normalising has to remove: after that 010203 expands to 01/02/2003
    // as usual.
    auto normalised = framework::desk::enterDate(" 010203", DateRules{true, OnBadDate::MessageThenToday}, state, today());
    EXPECT_TRUE(normalised.valid);
    EXPECT_EQ(normalised.text, "01/02/2003");
}

} // namespace

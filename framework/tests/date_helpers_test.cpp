/*
 * Checks the helpers that expand, validate and compare dates held as dd/mm/yyyy text. SistemaData
 * turns quick typing such as 010324 into the full form without judging it, and ControllaData then
 * says whether that text is a real date. Both write their result back into the argument.
 * ControllaData and GiornoSettimana also share a MonthTable, whose February entry they set for the
 * year in hand. Tests that depend on today's date pass a fixed one.
 */
#include "framework/date_helpers.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

// A year is leap when it divides by four and nothing else counts, so 1900 and 2100 are leap here
// although the Gregorian calendar says otherwise.
TEST(Bisestile, EveryFourthYearWithoutCenturyRule) {
    for (int y : {1896, 1900, 1996, 2000, 2024, 2100}) EXPECT_TRUE(Bisestile(y)) << y;
    for (int y : {1901, 1997, 1999, 2023, 2101}) EXPECT_FALSE(Bisestile(y)) << y;
}

struct CheckCase {
    const char* input;
    DateCheckForm form;
    int expected;
    const char* writtenBack;
};

TEST(ControllaData, AcceptsOnlyDatesThatReadBackByPosition) {
    // Trimmed drops the blanks around the text and wants ten characters left. FirstTen cuts after
    // ten characters without trimming, so two leading blanks push the year's last digits out and
    // the date is refused.
    const DateCheckForm T = DateCheckForm::Trimmed, F = DateCheckForm::FirstTen;
    const CheckCase cases[] = {
        {"29/02/2000", T, 1, "29/02/2000"},
        {"29/02/1910", T, 0, "29/02/1910"},
        {"29/02/1900", T, 1, "29/02/1900"},   // no century rule, on purpose
        {"31/04/2003", T, 0, "31/04/2003"},
        {"30/04/2003", T, 1, "30/04/2003"},
        {"31/12/1899", T, 0, "31/12/1899"},
        {"01/13/2003", T, 0, "01/13/2003"},
        {"01/00/2003", T, 0, "01/00/2003"},
        {"00/01/2003", T, 0, "00/01/2003"},
        {"  01/02/2003 ", T, 1, "01/02/2003"},
        {"1//2//2003", T, 0, "1//2//2003"},    // separators in the wrong places
        {"01//0/2/03", T, 0, "01//0/2/03"},
        {"01-02-2003", T, 0, "01-02-2003"},
        {" 1/02/2003", T, 0, " 1/02/2003"},    // trimmed to nine characters: left as it was
        {"0a/02/2003", T, 0, "0a/02/2003"},
        {"01/02/2003x", T, 0, "01/02/2003x"},
        {"", T, 0, ""},
        {"01/02/2003xyz", F, 1, "01/02/2003"},
        {"  01/02/2003", F, 0, "  01/02/20"},
        {"01/02/03", F, 0, "01/02/03"},
    };
    for (const auto& c : cases) {
        std::string s = c.input;
        // A new table for each case keeps the February set by one date from reaching the next.
        MonthTable table;
        EXPECT_EQ(ControllaData(s, table, c.form), c.expected) << c.input;
        EXPECT_EQ(s, c.writtenBack) << c.input;
    }
}

TEST(ControllaData, SetsFebruaryForTheYearChecked) {
    MonthTable table;
    // The leap year goes first, so the second call has to put 28 back. Both dates lie in May: the
    // entry follows the year, not the month checked.
    std::string leap = "10/05/2004", plain = "10/05/2003";
    ControllaData(leap, table);
    EXPECT_EQ(table[2], 29);
    ControllaData(plain, table);
    EXPECT_EQ(table[2], 28);
}

// The result is dereferenced unchecked, so pass only dates that exist.
text::Date day(int y, int m, int d) { return *text::Date::fromParts(y, m, d); }
// With this day the window of two-digit years ends at 2045, whatever the clock says when the tests
// run.
text::Date midYear2025() { return day(2025, 6, 15); }

TEST(SistemaData, ExpandsTypedDates) {
    struct Case { const char* input; const char* expected; };
    // Six bare digits read as ddmmyy and eight as ddmmyyyy. Seven digits, a three-digit year or
    // two different separators fit no pattern, and the text stays as typed.
    const Case cases[] = {
        {"290200", "29/02/2000"},
        {"290210", "29/02/2010"},   // a two-digit year 10 is 2010, not 1910
        {"010324", "01/03/2024"},
        {"010345", "01/03/2045"},   // 20 years after 2025: still this century
        {"010346", "01/03/1946"},
        {"010399", "01/03/1999"},
        {"01022003", "01/02/2003"},
        {"1/2/03", "01/02/2003"},
        {"01/02/03", "01/02/2003"},
        {"1.2.2003", "01/02/2003"},
        {"1-12-99", "01/12/1999"},
        {"01/02/2003", "01/02/2003"},
        {" 010203 ", "01/02/2003"},
        {"abcdef", "abcdef"},        // left for the check to refuse
        {"1/2/003", "1/2/003"},
        {"1/2-03", "1/2-03"},
        {"0102031", "0102031"},
        {"", ""},
    };
    for (const auto& c : cases) {
        std::string s = c.input;
        // The return value and the argument must agree, also when nothing was expanded.
        EXPECT_EQ(SistemaData(s, TwoDigitYear::Window, midYear2025()), c.expected) << c.input;
        EXPECT_EQ(s, c.expected) << c.input;
    }
}

// Expansion has to come first, because ControllaData refuses short forms. It does not replace the
// check: 290210 expands to 29/02/2010, a day that 2010 does not have.
TEST(SistemaData, ExpansionThenCheck) {
    std::string s = "290200";
    SistemaData(s, TwoDigitYear::Window, midYear2025());
    EXPECT_EQ(ControllaData(s), 1);
    std::string t = "290210";
    SistemaData(t, TwoDigitYear::Window, midYear2025());
    EXPECT_EQ(ControllaData(t), 0);  // 2010 is not a leap year
    std::string u = "1/2/03";
    SistemaData(u, TwoDigitYear::Window, midYear2025());
    EXPECT_EQ(u, "01/02/2003");
    EXPECT_EQ(ControllaData(u), 1);
}

TEST(SistemaData, TheCenturyOfATwoDigitYear) {
    const TwoDigitYear W = TwoDigitYear::Window, P = TwoDigitYear::PastOnly;
    struct Case { const char* input; TwoDigitYear years; text::Date today; const char* expected; };
    // The window compares years only: in 2060 it ends at 2080, so 79 gives 2079 and 81 gives 1981.
    // PastOnly compares the whole date: on 15/06/2025, 140625 stays in 2025 while 010725, two
    // weeks ahead, becomes 1925.
    const Case cases[] = {
        // The window slides with today's year: up to 20 years ahead stay in this century.
        {"010145", W, day(2025, 6, 15), "01/01/2045"},
        {"010146", W, day(2025, 6, 15), "01/01/1946"},
        {"010179", W, day(2060, 1, 1), "01/01/2079"},
        {"010181", W, day(2060, 1, 1), "01/01/1981"},
        {"010100", W, day(1990, 1, 1), "01/01/2000"},
        {"010140", W, day(2025, 6, 15), "01/01/2040"},
        // Past only: a date after today goes back a century; today itself stays.
        {"010140", P, day(2025, 6, 15), "01/01/1940"},
        {"1/1/40", P, day(2025, 6, 15), "01/01/1940"},
        {"140625", P, day(2025, 6, 15), "14/06/2025"},
        {"150625", P, day(2025, 6, 15), "15/06/2025"},
        {"160625", P, day(2025, 6, 15), "16/06/1925"},
        {"010725", P, day(2025, 6, 15), "01/07/1925"},
        {"311224", P, day(2025, 6, 15), "31/12/2024"},
        {"010100", P, day(2025, 6, 15), "01/01/2000"},
        {"311225", P, day(2026, 1, 1), "31/12/2025"},
        {"010126", P, day(2026, 1, 1), "01/01/2026"},
        {"020126", P, day(2026, 1, 1), "02/01/1926"},
        {"01012040", P, day(2025, 6, 15), "01/01/2040"},  // four digits stand as typed
        {"abcdef", P, day(2025, 6, 15), "abcdef"},
    };
    for (const auto& c : cases) {
        std::string s = c.input;
        EXPECT_EQ(SistemaData(s, c.years, c.today), c.expected)
            << c.input << (c.years == P ? " past only, " : " window, ") << text::toDdmmyyyy(c.today);
    }
}

TEST(ControllaDate, FirstNotAfterSecond) {
    struct Case { const char* a; const char* b; int expected; };
    // Several pairs would come out wrong if compared as text: "01/03/2003" sorts before
    // "28/02/2003" but is the later day. Year must weigh before month and month before day.
    const Case cases[] = {
        {"01/02/2003", "01/02/2003", 1},
        {"02/02/2003", "01/02/2003", 0},
        {"01/02/2003", "02/02/2003", 1},
        {"01/03/2003", "01/02/2004", 1},
        {"31/12/2003", "01/01/2003", 0},
        {"01/03/2003", "28/02/2003", 0},
    };
    for (const auto& c : cases) {
        std::string a = c.a, b = c.b;
        EXPECT_EQ(ControllaDate(a, b), c.expected) << c.a << " " << c.b;
    }
    // Anything after the tenth character is cut off, and the cut text is written back to the
    // caller.
    std::string a = "01/02/2003 extra", b = "01/02/2003";
    EXPECT_EQ(ControllaDate(a, b), 1);
    EXPECT_EQ(a, "01/02/2003");
}

TEST(GiornoSettimana, CountsFromMondayAnyDate) {
    struct Case { const char* date; int expected; };
    // 0 is Monday and 6 is Sunday. 31/12/1995, the day before the first case, must wrap round to 6
    // and not give -1.
    const Case cases[] = {
        {"01/01/1996", 0}, {"07/01/1996", 6}, {"08/01/1996", 0}, {"01/03/2000", 2},
        {"29/02/1996", 3}, {"01/03/1996", 4}, {"15/03/2024", 4}, {"31/12/1995", 6},
        {"01/01/1900", 0}, {"25/12/1850", 2},
        {"01/13/1996", 2},  // month 13 counts on into January 1997, a Wednesday
    };
    for (const auto& c : cases) EXPECT_EQ(GiornoSettimana(c.date), c.expected) << c.date;
}

TEST(GiornoSettimana, SetsFebruaryForTheDatesYear) {
    MonthTable table;
    // The date is in October, so February is set even when it plays no part in the month asked
    // about.
    GiornoSettimana("10/10/2004", table);
    EXPECT_EQ(table[2], 29);
    GiornoSettimana("10/10/2005", table);
    EXPECT_EQ(table[2], 28);
}

TEST(MonthTable, FilledWithTheCalendarAndBounded) {
    // Months index from 1, as they are written in a date. A new table holds the 28 days of a
    // common year until a date is checked against it.
    MonthTable t;
    const int expected[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(t[m], expected[m - 1]);
    EXPECT_THROW(t[0], std::out_of_range);
    EXPECT_THROW(t[13], std::out_of_range);
}

} // namespace
} // namespace framework

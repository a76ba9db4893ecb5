/*
 * Checks Sistema, which normalises typed text according to a mode: 0 for text, 1 to 4 for kinds of
 * numbers. A SistemaForm picks the variant, which sets the highest mode, the trimming, the
 * treatment of apostrophes and the reading of points. Results are compared for the current form
 * first and then for the older ones. Separate tests cover the argument, which some forms change as
 * well.
 */
#include "framework/input_normaliser.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

struct Case {
    const char* input;
    int tipo;
    const char* expected;
};

void expectCases(const SistemaForm& form, std::initializer_list<Case> cases, const char* formName) {
    // The string_view overload leaves the input alone, so these cases look at the returned text
    // only.
    for (const auto& c : cases)
        EXPECT_EQ(Sistema(std::string_view(c.input), c.tipo, form), c.expected)
            << formName << ": \"" << c.input << "\" mode " << c.tipo;
}

TEST(Sistema, CurrentFormEveryMode) {
    // In mode 2 a point third from the end is a decimal point, so 12.50 stays 12,50. Halves round
    // up, 0,005 giving 0,01, and an amount that rounds to zero loses its minus sign. A mode above
    // 4 or below 0 gives "0".
    expectCases(SistemaForm::current(), {
        {"", 0, " "},
        {"   ", 0, " "},
        {"  l'albero  ", 0, "L\xB4" "ALBERO"},
        {"città", 0, "CITTÀ"},
        {"abc", 1, "0"},
        {" 12a,3-.4 ", 1, "12,3-.4"},
        {"abc", 2, "0,00"},
        {"-1.234,5", 2, "-1.234,50"},
        {"12.50", 2, "12,50"},
        {"1234.5", 2, "12.345,00"},     // a point not third from the end groups thousands
        {"1234567,891", 2, "1.234.567,89"},
        {"0,005", 2, "0,01"},
        {"-0,001", 2, "0,00"},
        {"EUR 1.500", 2, "1.500,00"},
        {"1.234", 3, "1.234,00"},
        {"12.50", 3, "1.250,00"},       // mode 3 reads every point as grouping
        {"1,5", 3, "1,50"},
        {"", 3, "0,00"},
        {"1.234,50", 4, "1234.50"},
        {"-7,25x", 4, "-7.25"},
        {"abc", 4, "0"},
        {"abc", 5, "0"},
        {"abc", -1, "0"},
    }, "current");
}

TEST(Sistema, WritesTheTrimmedTextBack) {
    std::string t = "  rossi  ";
    EXPECT_EQ(Sistema(t, 0), "ROSSI");
    // The argument gets the trimmed text but not the capitals, which are only in the return value.
    // A form that does not trim leaves it untouched.
    EXPECT_EQ(t, "rossi");
    std::string u = "  rossi  ";
    Sistema(u, 0, SistemaForm::textAndNumber());
    EXPECT_EQ(u, "  rossi  ");
}

TEST(Sistema, NullText) {
    // Null is read as empty text and replaced by the normalised blank. With nullGivesEmpty it
    // stays null and the result is empty.
    std::optional<std::string> t;
    EXPECT_EQ(Sistema(t, 0), " ");
    EXPECT_EQ(t, std::optional<std::string>(" "));
    std::optional<std::string> u;
    EXPECT_EQ(Sistema(u, 2), "0,00");
    std::optional<std::string> v;
    EXPECT_EQ(Sistema(v, 0, SistemaForm::nullGivesEmpty()), "");
    EXPECT_FALSE(v.has_value());
    std::optional<std::string> w = " 12 ";
    EXPECT_EQ(Sistema(w, 1), "12");
    EXPECT_EQ(w, std::optional<std::string>("12"));
}

TEST(Sistema, OlderForms) {
    expectCases(SistemaForm::modesToThree(), {{"1,5", 4, "0"}, {"1,5", 3, "1,50"}}, "modesToThree");
    expectCases(SistemaForm::apostropheToBlank(), {{"l'a\xB4" "b", 0, "L A B"}}, "apostropheToBlank");
    // Here a point counts as a decimal separator wherever it stands, so 1.234 becomes 1,23.
    expectCases(SistemaForm::allCommas(), {
        {"1.234,50", 2, "1.234,50"}, {"12.5", 2, "12,50"}, {"1.234", 2, "1,23"}, {"1", 2, "1,00"},
        {"1,5", 4, "0"}}, "allCommas");
    expectCases(SistemaForm::allCommas(2), {{"1.234,50", 2, "1.234,50"}, {"1", 3, "0"}}, "allCommasToTwo");
    // Mode 2 rounds to a whole number, 1234,5 giving 1.235, and mode 1 drops the point, so 12.3
    // reads 123.
    expectCases(SistemaForm::wholeNumber(true), {
        {"1.234,5", 2, "1.235"}, {"12.3", 1, "123"}, {" 7 ", 0, "7"}, {"1", 3, "0"}}, "wholeNumber");
    expectCases(SistemaForm::wholeNumber(false), {{" 7 ", 0, " 7 "}, {"1234567", 2, "1.234.567"}}, "wholeNumber untrimmed");
    expectCases(SistemaForm::wholeNumber(false, SistemaForm::Amount::TwoDecimals), {{"1.234,5", 2, "1.234,50"}}, "wholeNumberTwoDecimals");
    expectCases(SistemaForm::textAndNumber(), {
        {"a'b", 0, "A\xB4" "B"}, {" x ", 0, " X "}, {"1.5", 1, "1.5"}, {"1", 2, "0"}}, "textAndNumber");
    expectCases(SistemaForm::wholeNumber(false, SistemaForm::Amount::WholeNumber, SistemaForm::Apostrophe::Drop), {{"l'a", 0, "LA"}, {"1.234", 2, "1.234"}},
                "wholeNumberDroppingApostrophes");
    expectCases(SistemaForm::oldest(), {
        {"l'a", 0, "LA"}, {" x ", 0, " X "}, {"1.5", 1, "15"}, {"", 1, "0"}, {"1", 2, "0"}}, "oldest");
}

} // namespace
} // namespace framework

/*
 * Checks Format for each kind of value it takes: doubles, Currency, dates and texts. Tables pair a
 * value and a pattern with the exact text expected, in Windows-1252 bytes. Besides the
 * placeholders they pin how the kind of value and the pattern together choose between number, date
 * and text output. One test repeats its table across threads and many other patterns, since a
 * pattern once read is used again for later values.
 */
#include "platform/text/format.h"
#include "platform/text/vb.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

using namespace text;

TEST(Format, NumberPatternsWithItalianSeparators) {
    struct Case { double v; const char* pattern; const char* want; };
    // As doubles, 2.675 and 1.005 lie just below the tie, and they round up only because their 15
    // significant digits are taken first. The trailing comma in "#,##0," turns 1234567 into
    // 1234.567, shown as 1.235. In "abc" the c is a date code, so 5 is read as a serial day,
    // 04/01/1900, while "x" holds no code and shows as it is. A value that rounds to zero loses
    // its minus sign.
    const Case cases[] = {
        {1234.5, "##,###,##0.00", "1.234,50"},     {1234567.891, "#,##0.00", "1.234.567,89"},
        {0, "##,###,##0.00", "0,00"},               {-1234.5, "#,##0.00", "-1.234,50"},
        {0.5, "#,##0.00", "0,50"},                  {1234567890, "#,###,###,##0", "1.234.567.890"},
        {123, "###,###,###", "123"},                {0, "##,###,###", ""},
        {0, "#", ""},                               {0, "#####", ""},      {42, "#####", "42"},
        {1234.567, "########0.00", "1234,57"},      {2.5, "0", "3"},       {-2.5, "0", "-3"},
        {0.45, "0.0", "0,5"},                       {2.675, "0.00", "2,68"}, {1.005, "0.00", "1,01"},
        {7, "000", "007"},                          {12345, "0000", "12345"}, {5, "00", "05"},
        {1234.5, "Fixed", "1234,50"},               {1234.5, "Standard", "1.234,50"},
        {0.125, "Percent", "12,50%"},               {0.5, "0%", "50%"},    {1234.5, "0.00E+00", "1,23E+03"},
        {0.00012, "0.0E-00", "1,2E-04"},            {5, "0.##", "5,"},     {0.5, "#.00", ",50"},
        {12.5, ".00", "12,50"},                     {1234567, "#,##0,", "1.235"}, {-0.001, "0.00", "0,00"},
        {-5, "0;(0)", "(5)"},                       {0, "0;-0;\"zero\"", "zero"}, {3, "\\#0", "#3"},
        {1234.5, "L\\. #,##0", "L. 1.235"},           {5, "abc", "ab04/01/1900"}, {5, "x", "x"},
        {1.5, "", "1,5"},                           {1, "Yes/No", "S\xEC"}, {0, "True/False", "Falso"},
        {1234, "0-00", "12-34"},                    {99.999, "#,##0.00", "100,00"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format(c.v, c.pattern), c.want) << c.v << " " << c.pattern;
}

TEST(Format, CurrencyUsesItsExactDigits) {
    struct Case { int64_t raw; const char* pattern; const char* want; };
    // Raw 50 is 0.005 and rounds away from zero to 0,01, unlike the half-to-even of Currency's own
    // arithmetic. The long value has 18 digits, more than a double could carry exactly.
    const Case cases[] = {
        {12345000, "#,##0.00", "1.234,50"},  {25, "0.00", "0,00"},     {50, "0.00", "0,01"},
        {-50, "0.00", "-0,01"},              {10050, "0.00", "1,01"},  {123456789012345678, "#,##0.00", "12.345.678.901.234,57"},
        {0, "#", ""},                        {15000, "", "1,5"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format(Currency::fromRaw(c.raw), c.pattern), c.want) << c.raw;
}

// Each pattern is read once and kept: the same pattern must give each value its own text,
// with other patterns between, through a named form, from another thread, and past the
// number of patterns kept.
TEST(Format, AKeptPatternFormatsEachValueAfresh) {
    struct Case { double v; const char* pattern; const char* want; };
    // An empty negative section falls back to the first one with a minus sign, so -2.5 under "0;;"
    // gives -3; an empty zero section falls back as well, so 0 under "0;-0;" gives 0.
    const Case cases[] = {
        {1234.5, "##,###,##0.00", "1.234,50"}, {-7, "##,###,##0.00", "-7,00"},   {0, "##,###,##0.00", "0,00"},
        {-5, "0;(0)", "(5)"},                  {5, "0;(0)", "5"},                {-2.5, "0;;", "-3"},
        {0, "0;-0;", "0"},                     {0, "#;-#;", ""},                 {1.5, "#;-#;", "2"},
        {-1.5, "0.0;;\"zero\"", "-1,5"},       {0, "0.0;;\"zero\"", "zero"},      {1234.5, "Standard", "1.234,50"},
        {99.999, "Standard", "100,00"},         {36526, "dd/mm/yyyy", "01/01/2000"}, {36527, "dd/mm/yyyy", "02/01/2000"},
        {1, "Yes/No", "S\xEC"},               {0, "Yes/No", "No"},               {2.25, "", "2,25"},
    };
    auto all = [&] {
        // The second pass meets patterns already read in the first, and must give the same texts.
        for (int pass = 0; pass < 2; ++pass)
            for (const Case& c : cases) EXPECT_EQ(Format(c.v, c.pattern), c.want) << c.v << " " << c.pattern;
    };
    all();
    std::thread other(all);
    other.join();
    // 600 distinct patterns, each with its own quoted tag, so a mix-up between kept patterns shows
    // in the text. The decimals run from 5000 to 5599 and need no leading zeros.
    for (int i = 0; i < 600; ++i) {
        const std::string tag = "k" + std::to_string(i);
        EXPECT_EQ(Format(Currency::fromRaw(15000 + i), "\"" + tag + "\" 0.0000"), tag + " " + "1," + std::to_string(5000 + i));
    }
    // Runs the first table again after so many other patterns have gone through.
    all();
}

TEST(Format, DatePatterns) {
    Date d = *Date::fromParts(2004, 3, 5, 8, 7, 9);
    struct Case { const char* pattern; const char* want; };
    // "mm" is the month in "yyyymm" but the minutes in "HH:MM" and "hhmm", where it follows the
    // hours. "w" counts from Sunday as 1, so Friday is 6; "y" is the day of the year, 31 + 29 + 5
    // = 65. "0.00" names no date part and shows the serial: 08:07:09 is 29229 of 86400 seconds,
    // about 0.34 of a day.
    const Case cases[] = {
        {"dd/mm/yyyy", "05/03/2004"},  {"DD/MM/YYYY", "05/03/2004"}, {"d-mm-yyyy", "5-03-2004"},
        {"yymmdd", "040305"},          {"yyyymmdd", "20040305"},     {"YYYYMMDD", "20040305"},
        {"yyyymmddhhnn", "200403050807"}, {"yyyy/mm/dd", "2004/03/05"}, {"hh:nn", "08:07"},
        {"HH:MM", "08:07"},            {"hhmm", "0807"},             {"hh:nn:ss", "08:07:09"},
        {"dd/mm/yyyy hh:nn:ss", "05/03/2004 08:07:09"},            {"dd/mm/yyyy 00:00:00", "05/03/2004 00:00:00"},
        {"yyyymm", "200403"},          {"dd/mm", "05/03"},           {"dddd", "venerd\xEC"},
        {"ddd d mmm", "ven 5 mar"},    {"mmmm yyyy", "marzo 2004"},  {"w", "6"},
        {"q", "1"},                    {"y", "65"},                  {"h:n:s", "8:7:9"},
        {"hh:nn AM/PM", "08:07 AM"},   {"Short Date", "05/03/2004"}, {"Long Time", "8.07.09"},
        {"General Date", "05/03/2004 8.07.09"}, {"", "05/03/2004 8.07.09"}, {"\"il\" dd", "il 05"},
        {"Long Date", "venerd\xEC 5 marzo 2004"}, {"0.00", "38051,34"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format(d, c.pattern), c.want) << c.pattern;
    EXPECT_EQ(Format(*Date::fromParts(2004, 3, 5, 15, 0, 0), "hh:nn am/pm"), "03:00 pm");
    EXPECT_EQ(Format(38051.0, "dd/mm/yyyy"), "05/03/2004");
    EXPECT_THROW(Format(1e300, "dd/mm/yyyy"), OverflowError);
    // The text is read first, so the same call gives a number, a date or, when it reads as
    // neither, the text itself.
    EXPECT_EQ(Format(std::string_view("1,5"), "0.00"), "1,50");
    EXPECT_EQ(Format(std::string_view("05/03/2004"), "yyyymmdd"), "20040305");
    EXPECT_EQ(Format(std::string_view("abc"), "0.00"), "abc");
}

TEST(Format, TextPatterns) {
    struct Case { const char* s; const char* pattern; const char* want; };
    // Characters fill the placeholders from the right: "@" leaves a blank where none is left, "&"
    // leaves nothing, and "!" fills from the left instead. With more characters than placeholders
    // the surplus goes in front, so "abcde" in "@@-@" puts e after the dash and abcd before it.
    const Case cases[] = {{"ab", "@@@@", "  ab"}, {"ab", "&&&&", "ab"},   {"abcde", "@@-@", "abcd-e"},
                          {"ab", "!@@@@", "ab  "}, {"rossi", ">", "ROSSI"}, {"ROSSI", "<@@", "rossi"},
                          {"ab", "0.00", "ab"},      {"ab", "", "ab"}};
    for (const Case& c : cases) EXPECT_EQ(Format(std::string_view(c.s), c.pattern), c.want) << c.s << " " << c.pattern;
}

/*
 * Pins the VB-style functions to literal results, mostly through tables of an input beside the
 * value wanted, with separate checks for the errors raised. Numbers are read in two ways that must
 * stay apart: Val takes a point and stops at what it can't read, while CDbl and CCur take a comma
 * and refuse leftovers. Accented literals must be held as one Windows-1252 byte each, or checks
 * such as Len("Località") = 8 fail.
 */
#include "platform/text/vb.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace text;

TEST(Vb, ValReadsAsVbDoes) {
    struct Case { const char* in; double want; };
    // "&HFFFF" fits 16 bits and reads as -1, while "&H10000" needs 32 and reads as 65536. "1e" has
    // no exponent digits and counts as 1; "12 345,67" loses its blank and stops at the comma,
    // giving 12345.
    const Case cases[] = {
        {"", 0},          {"  12abc", 12},   {"1,5", 1},        {"1.5", 1.5},        {" 1 2 3", 123},
        {"\t-4.25\n", -4.25}, {".5", 0.5},   {"-.5", -0.5},     {"1e3", 1000},       {"1E+3x", 1000},
        {"2.5e-1", 0.25}, {"1d2", 100},      {"1e", 1},         {"1e+", 1},          {"abc", 0},
        {"--1", 0},       {"+7", 7},         {"&H10", 16},      {"&hFF", 255},       {"&HFFFF", -1},
        {"&H10000", 65536}, {"&HFFFFFFFF", -1}, {"&O17", 15},   {"&H", 0},           {"&Hz", 0},
        {"1.2.3", 1.2},   {"0e999999999", 0}, {"1e-999", 0},    {"12 345,67", 12345}, {"00042", 42},
    };
    for (const Case& c : cases) EXPECT_EQ(Val(c.in), c.want) << c.in;
    EXPECT_THROW(Val("1e999"), OverflowError);
    // Nine hex digits exceed 32 bits, which is an overflow rather than a wrapped value.
    EXPECT_THROW(Val("&H123456789"), OverflowError);
}

TEST(Vb, StrAndRegionalTexts) {
    struct Case { double v; const char* str; const char* cstr; };
    // These rows mark where the layout changes: 123456789012345 has 15 digits and stays plain
    // while 1e15 takes an exponent, and 0.0001 stays plain while 0.00001 becomes 1E-05.
    const Case cases[] = {
        {0, " 0", "0"},                 {0.5, " .5", "0,5"},            {-1.5, "-1.5", "-1,5"},
        {1234567, " 1234567", "1234567"}, {-0.25, "-.25", "-0,25"},     {51.6457, " 51.6457", "51,6457"},
        {0.1 + 0.2, " .3", "0,3"},      {1e15, " 1E+15", "1E+15"},      {1.5e20, " 1.5E+20", "1,5E+20"},
        {123456789012345.0, " 123456789012345", "123456789012345"},
        {0.0001, " .0001", "0,0001"},   {0.00001, " 1E-05", "1E-05"},  {-2.5e-7, "-2.5E-07", "-2,5E-07"},
        {1.0 / 3, " .333333333333333", "0,333333333333333"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Str(c.v), c.str) << c.v;
        EXPECT_EQ(CStr(c.v), c.cstr) << c.v;
    }
    EXPECT_EQ(PointText(51.6457), "51.6457");
    EXPECT_EQ(PointText(-0.5), "-.5");
    // Raw Currency values count ten-thousandths: 15000 is 1.5 and -5 is -0.0005.
    EXPECT_EQ(Str(Currency::fromRaw(15000)), " 1.5");
    EXPECT_EQ(Str(Currency::fromRaw(-5)), "-.0005");
    EXPECT_EQ(CStr(Currency::fromRaw(12345000)), "1234,5");
    EXPECT_EQ(PointText(Currency::fromRaw(0)), "0");
}

TEST(Vb, PrintedNumbersKeepTheSignPlaceAndABlankAfter) {
    struct Case { double v; const char* want; };
    const Case cases[] = {{12, " 12 "}, {9999, " 9999 "}, {0, " 0 "}, {-2, "-2 "}, {1.5, " 1,5 "}, {-0.25, "-,25 "}};
    for (const Case& c : cases) EXPECT_EQ(PrintText(c.v), c.want) << c.v;
    EXPECT_EQ(PrintText(Currency::fromRaw(590000)), " 59 ");
    EXPECT_EQ(PrintText(Currency::fromRaw(-15000)), "-1,5 ");
    // Val drops the blanks on both sides. A whole number is used because Val stops at a comma: "
    // 1,5 " would read as 1.
    EXPECT_EQ(Val(PrintText(59)), 59);
}

TEST(Vb, WholeIntegerTakesOnlyASignedRunOfDigitsInSixteenBits) {
    EXPECT_EQ(WholeInteger(" 32767 "), int16_t{32767});
    EXPECT_EQ(WholeInteger("-32768"), int16_t{-32768});
    EXPECT_EQ(WholeInteger("+5"), int16_t{5});
    EXPECT_EQ(WholeInteger("0007"), int16_t{7});
    // "1,5" and "2.0" are refused although CInt would take them, and the thirty-digit run must
    // give nothing rather than wrap.
    for (const char* no : {"", " ", "-", "+", "32768", "-32769", "12a", "1,5", "2.0", "1-", "- 1", "--1",
                           "123456789012345678901234567890", "&H10"})
        EXPECT_FALSE(WholeInteger(no)) << no;
}

TEST(Vb, CIntAndCLngRoundHalfToEven) {
    struct Case { double v; int want; };
    // Range is judged after rounding: -32768.5 goes to the even -32768 and fits, while 32767.5
    // below goes to 32768 and overflows.
    const Case cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2},
                          {2.5001, 3}, {32767.4, 32767}, {-32768.5, -32768}};
    for (const Case& c : cases) EXPECT_EQ(CInt(c.v), c.want) << c.v;
    EXPECT_THROW(CInt(32767.5), OverflowError);
    EXPECT_THROW(CInt(-32769.0), OverflowError);
    EXPECT_THROW(CInt(NAN), OverflowError);
    EXPECT_EQ(CLng(2147483647.4), 2147483647);
    // Written as a subtraction because 2147483648 doesn't fit a 32-bit int, so negating it would
    // give a wider type.
    EXPECT_EQ(CLng(-2147483648.5), -2147483647 - 1);
    EXPECT_THROW(CLng(2147483647.5), OverflowError);
    EXPECT_EQ(CInt(Currency::fromRaw(25000)), 2);
    EXPECT_EQ(CLng(Currency::fromRaw(35000)), 4);
    EXPECT_EQ(CInt("2,5"), 2);
    EXPECT_EQ(CLng("1.234,5"), 1234);
    EXPECT_THROW(CInt("abc"), TypeMismatchError);
}

TEST(Vb, CDblAndCCurReadRegionalText) {
    struct Case { const char* in; double want; };
    // A point is a group mark here, wherever it stands, so "1.5" reads as 15.
    const Case cases[] = {{"1,5", 1.5}, {" -0,25 ", -0.25}, {"1.234,50", 1234.5}, {"1.5", 15}, {",5", 0.5},
                          {"+3", 3},    {"1,5E+2", 150},     {"&H10", 16},         {"007", 7}};
    for (const Case& c : cases) EXPECT_EQ(CDbl(c.in), c.want) << c.in;
    // "1 2" and "1e" mark the contrast with Val, which reads them as 12 and 1.
    for (const char* bad : {"", "  ", "abc", "1,5,5", "1e", "-", "1 2", "&HZ", "1,5x"})
        EXPECT_THROW(CDbl(bad), TypeMismatchError) << bad;
    EXPECT_THROW(CDbl("1e999"), OverflowError);
    EXPECT_EQ(CCur("1.234,56785").raw(), 12345678);  // five decimals: half to even
    EXPECT_EQ(CCur("0,00005").raw(), 0);
    EXPECT_EQ(CCur("0,00015").raw(), 2);
    EXPECT_EQ(CCur("-12,3").raw(), -123000);
    // The Double form must settle ties as the text form does, although 0.00005 has no exact binary
    // value.
    EXPECT_EQ(CCur(0.00005).raw(), 0);
    EXPECT_EQ(CCur(0.00015).raw(), 2);
    EXPECT_EQ(CCur(2.00025).raw(), 20002);
    EXPECT_THROW(CCur("99999999999999999999"), OverflowError);
}

TEST(Vb, PiecesOfText) {
    EXPECT_EQ(Mid("ABCDEF", 2), "BCDEF");
    EXPECT_EQ(Mid("ABCDEF", 2, 3), "BCD");
    EXPECT_EQ(Mid("ABCDEF", 5, 10), "EF");
    EXPECT_EQ(Mid("ABCDEF", 7), "");
    EXPECT_EQ(Mid("ABCDEF", 99, 2), "");
    EXPECT_EQ(Mid("ABCDEF", 3, 0), "");
    EXPECT_THROW(Mid("ABC", 0), InvalidCallError);
    EXPECT_THROW(Mid("ABC", 1, -1), InvalidCallError);
    EXPECT_EQ(Left("ABC", 2), "AB");
    EXPECT_EQ(Left("ABC", 9), "ABC");
    EXPECT_EQ(Right("ABC", 2), "BC");
    EXPECT_EQ(Right("ABC", 9), "ABC");
    EXPECT_THROW(Left("ABC", -1), InvalidCallError);
    EXPECT_EQ(Len("Località"), 8);
}

TEST(Vb, InStrFindsFromStart) {
    struct Case { long start; const char* s; const char* find; Compare cmp; long want; };
    // Positions count from the beginning of the text, not from `start`: searching "ABCABC" from 3
    // finds "BC" at 5. A start past the end gives 0 even for an empty search text.
    const Case cases[] = {
        {1, "ABCABC", "BC", Compare::Binary, 2}, {3, "ABCABC", "BC", Compare::Binary, 5},
        {6, "ABCABC", "BC", Compare::Binary, 0}, {1, "ABCABC", "bc", Compare::Binary, 0},
        {1, "ABCABC", "bc", Compare::Text, 2},   {1, "CITTÀ", "à", Compare::Text, 5},
        {1, "", "A", Compare::Binary, 0},        {2, "ABC", "", Compare::Binary, 2},
        {9, "ABC", "", Compare::Binary, 0},      {1, "ABC", "ABCD", Compare::Binary, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(InStr(c.start, c.s, c.find, c.cmp), c.want) << c.s << "/" << c.find;
    EXPECT_EQ(InStr("V:123", "V:"), 1);
    EXPECT_THROW(InStr(0, "A", "A"), InvalidCallError);
}

TEST(Vb, SmallTextFunctions) {
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(LTrim("  a "), "a ");
    EXPECT_EQ(RTrim("  a "), "  a");
    EXPECT_EQ(Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(Trim("    "), "");
    EXPECT_EQ(Space(3), "   ");
    EXPECT_EQ(String(4, '-'), "----");
    EXPECT_EQ(String(2, "xyz"), "xx");
    EXPECT_EQ(Chr(196), "\xC4");
    // The length is given because a plain "\0" literal would compare as an empty string.
    EXPECT_EQ(Chr(0), std::string(1, '\0'));
    EXPECT_THROW(Chr(256), InvalidCallError);
    // The byte must come back unsigned: 0xE0 is 224, not -32.
    EXPECT_EQ(Asc("àb"), 0xE0);
    EXPECT_THROW(Asc(""), InvalidCallError);
    EXPECT_EQ(UCase("àèéìòù"), "ÀÈÉÌÒÙ");
    EXPECT_EQ(UCase("perché così"), "PERCHÉ COSÌ");
    EXPECT_EQ(LCase("ÀÈÉÌÒÙ"), "àèéìòù");
    EXPECT_EQ(Replace("a'b'c", "'", "´"), "a´b´c");
    EXPECT_EQ(Replace("aXbxc", "x", "-", 1, -1, Compare::Text), "a-b-c");
    // The result begins at position 3, so the first "ab" is gone: "cabc" becomes "cxbc".
    EXPECT_EQ(Replace("abcabc", "a", "x", 3), "cxbc");
    EXPECT_EQ(Replace("aaa", "a", "b", 1, 2), "bba");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

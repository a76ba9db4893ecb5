/*
 * Checks dates as serial days, from calendar parts to archive and screen texts and back. Makers
 * and readers return an empty result for a date that doesn't exist, while serials and sums out of
 * range throw. Many cases sit around 30/12/1899, day 0, because the serials below it don't run in
 * time order. Most results are compared as text, so a failure may lie in the text functions as
 * well as in the arithmetic.
 */
#include "platform/text/dates.h"
#include "platform/text/errors.h"

#include <gtest/gtest.h>

using namespace text;

TEST(Dates, SerialDaysMatchTheDatabaseLayer) {
    struct Case { int y, m, d, h, n, s; double serial; };
    // Below day 0 the whole part counts days backwards but the fraction still runs forward from
    // midnight, so -1.25 is 06:00 on 29/12/1899.
    const Case cases[] = {
        {1899, 12, 30, 0, 0, 0, 0},        {1900, 1, 1, 0, 0, 0, 2},      {2000, 1, 1, 0, 0, 0, 36526},
        {2004, 3, 5, 12, 0, 0, 38051.5},   {1899, 12, 29, 6, 0, 0, -1.25}, {1000, 1, 1, 0, 0, 0, -328716},
        {9999, 12, 31, 0, 0, 0, 2958465}, {100, 1, 1, 0, 0, 0, -657434},
    };
    for (const Case& c : cases) {
        Date d = *Date::fromParts(c.y, c.m, c.d, c.h, c.n, c.s);
        EXPECT_DOUBLE_EQ(d.serial(), c.serial) << c.y << "-" << c.m << "-" << c.d;
        Date back = Date::fromSerial(c.serial);
        EXPECT_EQ(back.year(), c.y);
        EXPECT_EQ(back.month(), c.m);
        EXPECT_EQ(back.day(), c.d);
        EXPECT_EQ(back.hour(), c.h);
    }
    // The table above holds both ends of the range, -657434 and 2958465; serials beyond them
    // throw.
    EXPECT_THROW(Date::fromSerial(3e6), OverflowError);
    EXPECT_THROW(Date::fromSerial(-7e5), OverflowError);
}

TEST(Dates, CalendarRules) {
    EXPECT_TRUE(isLeapYear(2000));
    EXPECT_FALSE(isLeapYear(1900));
    EXPECT_FALSE(isLeapYear(2100));
    EXPECT_TRUE(isLeapYear(2004));
    EXPECT_EQ(daysInMonth(2004, 2), 29);
    EXPECT_EQ(daysInMonth(1900, 2), 28);
    EXPECT_EQ(daysInMonth(2003, 4), 30);
    EXPECT_EQ(daysInMonth(2003, 13), 0);
    EXPECT_FALSE(Date::fromParts(1900, 2, 29));
    EXPECT_FALSE(Date::fromParts(2003, 4, 31));
    EXPECT_FALSE(Date::fromParts(2003, 1, 1, 24, 0, 0));
    EXPECT_EQ(Date::fromParts(1996, 1, 1)->weekday(), 2);  // a Monday
    EXPECT_EQ(Date::fromParts(2004, 3, 7)->weekday(), 1);  // a Sunday
    EXPECT_EQ(Date::fromParts(1899, 12, 30)->weekday(), 7);
    // This is serial -2: the weekday must stay within 1 to 7 for negative days too.
    EXPECT_EQ(Date::fromParts(1899, 12, 28)->weekday(), 5);
}

TEST(Dates, Arithmetic) {
    Date d = *Date::fromParts(2004, 2, 28, 10, 30, 0);
    EXPECT_EQ(toYyyymmdd(d.addDays(1)), "20040229");
    EXPECT_EQ(toYyyymmdd(d.addDays(2)), "20040301");
    EXPECT_EQ(d.addDays(2).hour(), 10);
    EXPECT_EQ(toYyyymmdd(d.addDays(-365)), "20030228");
    EXPECT_EQ(daysBetween(*parseYyyymmdd("20031231"), *parseYyyymmdd("20040301")), 61);
    // Serial -1.25 plus two days must give 1.25, 06:00 on 31/12/1899; plain addition would give
    // 0.75, 18:00 on the day before.
    Date early = *Date::fromParts(1899, 12, 29, 6, 0, 0);
    EXPECT_EQ(regionalText(early.addDays(2)), "31/12/1899 6.00.00");
    // A day the target month lacks becomes that month's last day, leap years included.
    EXPECT_EQ(toYyyymmdd(Date::fromParts(2004, 1, 31)->addMonths(1)), "20040229");
    EXPECT_EQ(toYyyymmdd(Date::fromParts(2004, 11, 30)->addMonths(3)), "20050228");
    EXPECT_EQ(regionalText(d.addSeconds(-37800)), "28/02/2004");
    EXPECT_LT(early, d);
    // Midnight is -1 and 06:00 is -1.25, so comparing the bare serials would put these two the
    // wrong way round.
    EXPECT_LT(*Date::fromParts(1899, 12, 29), early);
    EXPECT_EQ(d.datePart().serial(), 38045);
    EXPECT_THROW(Date::fromParts(9999, 12, 31)->addDays(1), OverflowError);
}

TEST(Dates, ArchiveAndScreenTexts) {
    EXPECT_EQ(toYyyymmdd(*parseYyyymmdd("20040315")), "20040315");
    for (const char* bad : {"2004031", "200403155", "20040230", "2004-3-1", "        ", "20041301", "00991231"})
        EXPECT_FALSE(parseYyyymmdd(bad)) << bad;
    EXPECT_EQ(toDdmmyyyy(*parseDdmmyyyy("15/03/2004")), "15/03/2004");
    for (const char* bad : {"15/3/2004", "15-03-2004", "31/04/2004", "15/03/04", "aa/bb/cccc", "15/03/2004 "})
        EXPECT_FALSE(parseDdmmyyyy(bad)) << bad;
    EXPECT_EQ(ddmmyyyyToYyyymmdd("15/03/2004"), "20040315");
    EXPECT_EQ(yyyymmddToDdmmyyyy("20040315"), "15/03/2004");
    // A short text is not refused: the first two characters stand as the day, and the missing
    // month and year add nothing.
    EXPECT_EQ(ddmmyyyyToYyyymmdd("1/3"), "1/");
    EXPECT_EQ(toDdmmyyyy(*parseYyyymmdd("10000101")), "01/01/1000");
}

TEST(Dates, RegionalReading) {
    struct Case { const char* in; const char* want; };
    // Two-digit years change century between 29, read as 2029, and 30, read as 1930. Midnight is
    // left out of the text shown, and a time alone shows without a date.
    const Case cases[] = {
        {"15/03/2004", "15/03/2004"},            {" 5/3/04 ", "05/03/2004"},
        {"5-3-1999", "05/03/1999"},              {"1/1/29", "01/01/2029"},
        {"1/1/30", "01/01/1930"},                {"15/03/2004 23.59.59", "15/03/2004 23.59.59"},
        {"15/03/2004 8:30", "15/03/2004 8.30.00"}, {"15/03/2004   0.00.00", "15/03/2004"},
        {"23.59.59", "23.59.59"},                {"8:05", "8.05.00"},
        {"15.03.2004", "15/03/2004"},            {"2004-03-15", "15/03/2004"},
    };
    for (const Case& c : cases) {
        auto d = parseRegional(c.in);
        // Ends the test here, before an empty result is dereferenced below.
        ASSERT_TRUE(d) << c.in;
        EXPECT_EQ(regionalText(*d), c.want) << c.in;
    }
    for (const char* bad : {"", "abc", "31/02/2004", "24.00.00", "15/03", "15/03/2004 25:00", "1/2/3/4",
                            "15/03/2004x", "12:60", "15//2004"})
        EXPECT_FALSE(parseRegional(bad)) << bad;
}

TEST(Dates, ItalianNames) {
    EXPECT_EQ(dayName(1), "domenica");
    EXPECT_EQ(dayName(2), "lunedì");
    EXPECT_EQ(shortDayName(4), "mer");
    EXPECT_EQ(monthName(12), "dicembre");
    EXPECT_EQ(shortMonthName(8), "ago");
    EXPECT_THROW(dayName(0), InvalidCallError);
    EXPECT_THROW(monthName(13), InvalidCallError);
}

// Made while the program starts, before main: the epoch must already be right.
static const std::optional<text::Date> kStartupDate = text::Date::fromParts(2024, 3, 5);

TEST(Dates, AStaticDateMadeAtStartIsRight) {
    ASSERT_TRUE(kStartupDate);
    // 20 years after 05/03/2004, serial 38051: 7300 days plus 5 leap days.
    EXPECT_EQ(kStartupDate->serial(), 45356.0);
}

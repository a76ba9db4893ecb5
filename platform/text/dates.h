#pragma once
// Dates as the database layer stores Date/Time: an OLE serial day (days since 30/12/1899,
// the time of day as the fraction; before 1899 the day is negative and the fraction still
// counts forward). The archives themselves mostly keep dates as `yyyymmdd` texts.
#include <optional>
#include <string>
#include <string_view>

namespace text {

bool isLeapYear(int year);              // the Gregorian rule, centuries included
int daysInMonth(int year, int month);   // 0 for a month outside 1..12

class Date {
public:
    // Years 100 to 9999, the range of the original Date type.
    static constexpr double kMinSerial = -657434.0;            // 01/01/100
    static constexpr double kMaxSerial = 2958465.999988426;    // 31/12/9999 23:59:59

    constexpr Date() = default;                                 // 30/12/1899 00:00:00
    // Raises OverflowError outside the range.
    static Date fromSerial(double serial);
    // Nothing for a day that does not exist or a time outside 0:00:00..23:59:59.
    static std::optional<Date> fromParts(int y, int m, int d, int h = 0, int n = 0, int s = 0);
    static Date now();                                          // local time, to the second

    double serial() const { return serial_; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int weekday() const;           // VB Weekday: Sunday = 1 .. Saturday = 7
    int dayOfYear() const;         // 1..366
    long dayNumber() const;        // whole days since 30/12/1899 (DateDiff "d" counts these)
    Date datePart() const;         // midnight of the same day
    double timeFraction() const;   // 0 <= f < 1

    Date addDays(long days) const;           // the same time of day, `days` later
    Date addSeconds(double seconds) const;
    // Month arithmetic as DateAdd "m": the day is clipped to the new month's length.
    Date addMonths(long months) const;

    friend bool operator==(Date a, Date b) { return a.linear() == b.linear(); }
    friend bool operator<(Date a, Date b) { return a.linear() < b.linear(); }
    friend bool operator>(Date a, Date b) { return b < a; }
    friend bool operator<=(Date a, Date b) { return !(b < a); }
    friend bool operator>=(Date a, Date b) { return !(a < b); }

private:
    double linear() const;  // days as a straight line, time included
    static Date fromLinear(double days);
    struct Fields { int y, m, d, h, n, s; };
    Fields fields() const;
    double serial_ = 0;
};

// Whole days from a to b (b - a), as DateDiff("d", a, b).
long daysBetween(Date a, Date b);

// Archive dates: "20040315". Parsing is strict (eight digits, a real day).
std::optional<Date> parseYyyymmdd(std::string_view s);
std::string toYyyymmdd(Date d);
// Screen dates: "15/03/2004", strictly ten characters dd/mm/yyyy.
std::optional<Date> parseDdmmyyyy(std::string_view s);
std::string toDdmmyyyy(Date d);
// The rearrangements the routines do by character position, without checking:
// characters 7-10, 4-5 and 1-2 of "dd/mm/yyyy", and back.
std::string ddmmyyyyToYyyymmdd(std::string_view s);
std::string yyyymmddToDdmmyyyy(std::string_view s);

// A date and/or time text read as the Italian regional settings read it (CDate): day first,
// "/" "-" or "." between day, month and year, a two-digit year 00-29 as 20yy and 30-99 as
// 19yy, a time with ":" or "." ("23.59.59", "8:30"), optionally after the date; a time
// alone lies on 30/12/1899. Nothing when the text is not a date.
std::optional<Date> parseRegional(std::string_view s);
// The regional text of a date (CStr): "15/03/2004", "15/03/2004 8.05.00", "8.05.00".
std::string regionalText(Date d);

// Italian names: weekday 1 (Sunday) .. 7, month 1..12, in lower case as the regional
// settings write them ("domenica", "gennaio"); the short forms are the first three letters.
std::string dayName(int weekday);
std::string monthName(int month);
std::string shortDayName(int weekday);
std::string shortMonthName(int month);

} // namespace text

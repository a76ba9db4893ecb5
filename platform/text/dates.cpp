/*
 * Turns calendar parts, serial day numbers and date texts into one another by way of Date. Parts
 * become a day count that fromLinear() checks for range and stores as a serial; to read them back,
 * linear() straightens the serial into a continuous count of days and split() rounds that to the
 * whole second. The text readers cut a string into digit groups and leave it to fromParts() to
 * decide whether the day exists, so an impossible date gives nothing, while arithmetic that leaves
 * the years 100 to 9999 throws OverflowError.
 */
#include "platform/text/dates.h"

#include "platform/text/errors.h"

#include <cmath>
#include <ctime>
#include <vector>

namespace text {
namespace {

// Counts days from 1 January 1970. The year is taken to start in March, which puts the leap day at
// its end and lets one formula serve all month lengths. For 30/12/1899 era is 4, yoe 299 and doy
// 304, giving 584388 + 109511 - 719468 = -25569, the value of kEpoch.
constexpr long daysFromCivil(long y, int m, int d) {
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Ymd { long y; int m, d; };

// The inverse of daysFromCivil, also counting from 1970, so a serial day needs kEpoch added first.
// January and February close the March-based year, hence the extra year added for m <= 2.
Ymd civilFromDays(long z) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2), m, d};
}

// Constant-initialised, so dates made during static start-up in other files are right.
constexpr long kEpoch = daysFromCivil(1899, 12, 30);
constexpr long kMinDay = -657434;   // 01/01/100
constexpr long kMaxDay = 2958465;   // 31/12/9999

// A day and the seconds into it, rounded to the second as every text shows them.
struct Split { long day; long secs; };

// Floor, not truncation, keeps the seconds counting forward on days before the epoch: -0.75 is day
// -1 and 21600 seconds, 06:00.
Split split(double linear) {
    double fl = std::floor(linear);
    long day = static_cast<long>(fl);
    long secs = static_cast<long>(std::floor((linear - fl) * 86400.0 + 0.5));
    // Rounding to the second can fill the whole day, which then becomes midnight of the next one;
    // 31/12/9999 has no next day, so it stays at 23:59:59.
    if (secs >= 86400) {
        if (day < kMaxDay) { ++day; secs = 0; }
        else secs = 86399;
    }
    return {day, secs};
}

bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Checks nothing itself: the callers pass digits only and at most four of them, so the int cannot
// overflow.
int number(std::string_view s) {
    int v = 0;
    for (char c : s) v = v * 10 + (c - '0');
    return v;
}

std::string two(int v) { return std::string(1, static_cast<char>('0' + v / 10 % 10)) + static_cast<char>('0' + v % 10); }

std::string four(int v) { return two(v / 100) + two(v % 100); }

// Numbers and the separators between them, for the regional reading.
struct Piece { std::string digits; char sep; };  // sep: the character after the digits, 0 at the end

// Each group must have one to four digits, so an empty text and a leading, doubled or trailing
// separator all give nothing. On success the last piece alone has sep 0.
std::optional<std::vector<Piece>> pieces(std::string_view s, std::string_view seps) {
    std::vector<Piece> out;
    size_t i = 0;
    while (true) {
        size_t b = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        if (i == b || i - b > 4) return std::nullopt;
        Piece p{std::string(s.substr(b, i - b)), 0};
        if (i < s.size()) {
            if (seps.find(s[i]) == std::string_view::npos) return std::nullopt;
            p.sep = s[i++];
        }
        out.push_back(p);
        if (p.sep == 0) return out;
    }
}

// Gives the seconds since midnight. Two groups are hours and minutes; with three, both separators
// must be the same, so "8:30.15" is refused.
std::optional<long> readTime(std::string_view s) {
    auto p = pieces(s, ":.");
    if (!p || p->size() < 2 || p->size() > 3) return std::nullopt;
    if (p->size() == 3 && (*p)[0].sep != (*p)[1].sep) return std::nullopt;
    int h = number((*p)[0].digits), n = number((*p)[1].digits), sec = p->size() == 3 ? number((*p)[2].digits) : 0;
    if (h > 23 || n > 59 || sec > 59) return std::nullopt;
    return h * 3600L + n * 60L + sec;
}

std::optional<Date> readDate(std::string_view s) {
    auto p = pieces(s, "/-.");
    if (!p || p->size() != 3 || (*p)[0].sep != (*p)[1].sep) return std::nullopt;
    const std::string& a = (*p)[0].digits;
    const std::string& c = (*p)[2].digits;
    if (a.size() >= 3)  // year first, as in 2004-03-15
        return Date::fromParts(number(a), number((*p)[1].digits), number(c));
    int y = number(c);
    // A century is added to one- and two-digit years only: 04 becomes 2004 and 30 becomes 1930,
    // but 004 stays 4 and fromParts refuses it.
    if (c.size() <= 2) y += y < 30 ? 2000 : 1900;
    return Date::fromParts(y, number((*p)[1].digits), number(a));
}

} // namespace

bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    return m == 2 && isLeapYear(y) ? 29 : kDays[m - 1];
}

// The test is written negated so that NaN fails it as well. The lower bound is a day wide because
// the fraction counts forward: -657434.75 is 18:00 on 01/01/100.
Date Date::fromSerial(double serial) {
    if (!(serial > kMinSerial - 1 && serial < kMaxSerial + 1)) throw OverflowError();
    Date d;
    d.serial_ = serial;
    if (d.linear() >= kMaxDay + 1) throw OverflowError();
    return d;
}

Date Date::fromLinear(double days) {
    if (!(days >= kMinDay && days < kMaxDay + 1)) throw OverflowError();
    double day = std::floor(days);
    Date d;
    // Below zero the fraction is turned round to point away from zero, as a serial has it: linear
    // -1.75 is day -2 plus 0.25 and is stored as -2.25.
    d.serial_ = day >= 0 ? days : day - (days - day);
    return d;
}

// Undoes the storage form, -2.25 giving -1.75. Comparisons and differences need this value, since
// raw serials before the epoch run backwards within a day.
double Date::linear() const {
    double day = std::trunc(serial_);
    return day + std::fabs(serial_ - day);
}

// A month outside 1..12 is refused by the day test, because daysInMonth gives 0 for it. Once the
// parts pass, the result is within the range of fromLinear, which therefore does not throw.
std::optional<Date> Date::fromParts(int y, int m, int d, int h, int n, int s) {
    if (y < 100 || y > 9999 || d < 1 || d > daysInMonth(y, m) || h < 0 || h > 23 || n < 0 || n > 59 || s < 0 ||
        s > 59)
        return std::nullopt;
    long day = daysFromCivil(y, m, d) - kEpoch;
    return fromLinear(static_cast<double>(day) + (h * 3600 + n * 60 + s) / 86400.0);
}

Date Date::now() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm_sec may be 60 in a leap second; fromParts would then return nothing and the dereference
    // would be undefined.
    return *fromParts(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                      tm.tm_sec > 59 ? 59 : tm.tm_sec);
}

Date::Fields Date::fields() const {
    Split sp = split(linear());
    Ymd c = civilFromDays(sp.day + kEpoch);
    return {static_cast<int>(c.y), c.m, c.d, static_cast<int>(sp.secs / 3600), static_cast<int>(sp.secs / 60 % 60),
            static_cast<int>(sp.secs % 60)};
}

int Date::year() const { return fields().y; }
int Date::month() const { return fields().m; }
int Date::day() const { return fields().d; }
int Date::hour() const { return fields().h; }
int Date::minute() const { return fields().n; }
int Date::second() const { return fields().s; }
long Date::dayNumber() const { return split(linear()).day; }
// Day 0 was a Saturday: (0 + 13) % 7 + 1 = 7. Adding 13 also lifts the negative remainders of
// earlier days above zero.
int Date::weekday() const { return static_cast<int>(((dayNumber() % 7) + 13) % 7) + 1; }

int Date::dayOfYear() const {
    Fields f = fields();
    return static_cast<int>(daysFromCivil(f.y, f.m, f.d) - daysFromCivil(f.y, 1, 1)) + 1;
}

Date Date::datePart() const { return fromLinear(static_cast<double>(dayNumber())); }
double Date::timeFraction() const { return split(linear()).secs / 86400.0; }

// Adds to the whole day and puts the rounded time back, so the seconds do not drift.
Date Date::addDays(long days) const {
    Split sp = split(linear());
    return fromLinear(static_cast<double>(sp.day + days) + sp.secs / 86400.0);
}

Date Date::addSeconds(double seconds) const { return fromLinear(linear() + seconds / 86400.0); }

// Works on a count of months since year 0, checked first so that division and remainder stay
// positive and fromParts always has a value. 31/01/2004 plus 1 gives 24049, which is month 2 of
// 2004, and the day is cut to 29.
Date Date::addMonths(long months) const {
    Fields f = fields();
    long total = f.y * 12L + (f.m - 1) + months;
    if (total < 100 * 12L || total > 9999 * 12L + 11) throw OverflowError();
    int y = static_cast<int>(total / 12), m = static_cast<int>(total % 12) + 1;
    int d = f.d < daysInMonth(y, m) ? f.d : daysInMonth(y, m);
    return *fromParts(y, m, d, f.h, f.n, f.s);
}

long daysBetween(Date a, Date b) { return b.dayNumber() - a.dayNumber(); }

std::optional<Date> parseYyyymmdd(std::string_view s) {
    if (s.size() != 8 || !allDigits(s)) return std::nullopt;
    return Date::fromParts(number(s.substr(0, 4)), number(s.substr(4, 2)), number(s.substr(6, 2)));
}

std::string toYyyymmdd(Date d) { return four(d.year()) + two(d.month()) + two(d.day()); }

std::optional<Date> parseDdmmyyyy(std::string_view s) {
    if (s.size() != 10 || s[2] != '/' || s[5] != '/') return std::nullopt;
    std::string_view dd = s.substr(0, 2), mm = s.substr(3, 2), yyyy = s.substr(6, 4);
    if (!allDigits(dd) || !allDigits(mm) || !allDigits(yyyy)) return std::nullopt;
    return Date::fromParts(number(yyyy), number(mm), number(dd));
}

std::string toDdmmyyyy(Date d) { return two(d.day()) + "/" + two(d.month()) + "/" + four(d.year()); }

namespace {
// Gives an empty text past the end instead of letting substr throw, so short input to the two
// rearrangements yields a short result.
std::string piece(std::string_view s, size_t from, size_t n) {
    return from < s.size() ? std::string(s.substr(from, n)) : std::string();
}
} // namespace

std::string ddmmyyyyToYyyymmdd(std::string_view s) { return piece(s, 6, 4) + piece(s, 3, 2) + piece(s, 0, 2); }

std::string yyyymmddToDdmmyyyy(std::string_view s) {
    return piece(s, 6, 2) + "/" + piece(s, 4, 2) + "/" + piece(s, 0, 4);
}

// Time is tried before date when there is no blank, so "25.03.04" is still read as a date, 25
// being no hour. With a blank, both halves must be valid.
std::optional<Date> parseRegional(std::string_view s) {
    size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return std::nullopt;
    s = s.substr(b, s.find_last_not_of(' ') - b + 1);
    size_t blank = s.find(' ');
    if (blank != std::string_view::npos) {
        auto date = readDate(s.substr(0, blank));
        auto secs = readTime(s.substr(s.find_first_not_of(' ', blank)));
        if (!date || !secs) return std::nullopt;
        return date->addSeconds(static_cast<double>(*secs));
    }
    // A lone "15.03.04" is a time with the Italian time separator; "15/03/04" a date.
    if (auto secs = readTime(s)) return Date().addSeconds(static_cast<double>(*secs));
    return readDate(s);
}

std::string regionalText(Date d) {
    long secs = static_cast<long>(std::lround(d.timeFraction() * 86400.0));
    std::string time = std::to_string(secs / 3600) + "." + two(static_cast<int>(secs / 60 % 60)) + "." +
                       two(static_cast<int>(secs % 60));
    // Tested before midnight, so the epoch itself reads "0.00.00" and not as a date.
    if (d.dayNumber() == 0) return time;
    if (secs == 0) return toDdmmyyyy(d);
    return toDdmmyyyy(d) + " " + time;
}

namespace {
const char* const kDays[] = {"domenica", "lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato"};
const char* const kMonths[] = {"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                               "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};
} // namespace

std::string dayName(int weekday) {
    if (weekday < 1 || weekday > 7) throw InvalidCallError();
    return kDays[weekday - 1];
}

std::string monthName(int month) {
    if (month < 1 || month > 12) throw InvalidCallError();
    return kMonths[month - 1];
}

// The accented letter in the day names comes last, so cutting at three bytes never splits it.
std::string shortDayName(int weekday) { return dayName(weekday).substr(0, 3); }
std::string shortMonthName(int month) { return monthName(month).substr(0, 3); }

} // namespace text

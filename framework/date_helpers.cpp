/*
 * Brings typed dates to dd/mm/yyyy, checks them, compares two of them and finds the weekday.
 * SistemaData only changes the shape of the text; whether the day exists is decided afterwards by
 * ControllaData. ControllaDate and GiornoSettimana read day, month and year by position, so their
 * answer has a meaning only for text in that layout. The month table is shared with the caller,
 * and its February entry is overwritten along the way.
 */
#include "framework/date_helpers.h"

#include "platform/text/dates.h"
#include "platform/text/vb.h"

#include <cmath>
#include <tuple>

namespace framework {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool allDigits(std::string_view s) {
    for (char c : s)
        if (!isDigit(c)) return false;
    return !s.empty();
}

// Expects digits only and has no overflow check; the callers pass at most four characters.
int digitsValue(std::string_view s) {
    int v = 0;
    for (char c : s) v = v * 10 + (c - '0');
    return v;
}

// The numeric value of characters `start`..`start+len-1`, as the routines read a date's
// pieces by position, kept within a range where the arithmetic cannot overflow.
long long pieceValue(std::string_view s, long start, long len) {
    double v = 0;
    try {
        v = text::Val(text::Mid(s, start, len));
    } catch (const std::exception&) {
        v = 0;
    }
    if (!(v > -1e7)) v = -1e7;  // also catches NaN
    if (v > 1e7) v = 1e7;
    return static_cast<long long>(std::floor(v));
}

void setFebruary(MonthTable& table, long long year) {
    table[2] = Bisestile(static_cast<int>(year)) ? 29 : 28;
}

// Days from 01/01/1970 in the Gregorian calendar, for any year.
long long daysFromCivil(long long y, long long m, long long d) {
    // The year is counted from March, so that a leap day falls at its end; January and February
    // belong to the year before.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // Days since 1 March: March 1 gives 2 / 5 = 0, April 1 gives 155 / 5 = 31.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 01/01/1970 the year is 1969, the era 4 and the day of the era 135080; 584388 + 135080 -
    // 719468 = 0.
    return era * 146097 + doe - 719468;
}

std::string twoDigits(int v) {
    return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10);
}

// d/m/yy, dd/mm/yyyy and the like: day, month and year, or false.
bool splitSeparated(std::string_view s, int& day, int& month, std::string_view& year) {
    auto isSep = [](char c) { return c == '/' || c == '-' || c == '.'; };
    size_t i = 0;
    // Takes the whole run of digits before judging its length, so "123/4/2020" fails instead of
    // being split after two digits.
    auto digitsRun = [&](size_t minLen, size_t maxLen, std::string_view& out) {
        size_t b = i;
        while (i < s.size() && isDigit(s[i])) ++i;
        out = s.substr(b, i - b);
        return out.size() >= minLen && out.size() <= maxLen;
    };
    std::string_view d, m;
    if (!digitsRun(1, 2, d) || i >= s.size() || !isSep(s[i])) return false;
    char sep = s[i++];
    // The second separator must equal the first: 1/2/2020 passes, 1/2-2020 does not.
    if (!digitsRun(1, 2, m) || i >= s.size() || s[i] != sep) return false;
    ++i;
    if (!digitsRun(2, 4, year) || year.size() == 3 || i != s.size()) return false;
    day = digitsValue(d);
    month = digitsValue(m);
    return true;
}

} // namespace

int expandTwoDigitYear(int yy, text::Date today, TwoDigitYear years, int month, int day) {
    const int year = 2000 + yy;
    if (years == TwoDigitYear::PastOnly) {
        // The tuples compare year, then month, then day. With today 15/03/2024, 15/03/24 stays in
        // 2024 and 16/03/24 becomes 1924.
        const bool afterToday =
            std::tuple(year, month, day) > std::tuple(today.year(), today.month(), today.day());
        return afterToday ? year - 100 : year;
    }
    // With today in 2024, 44 gives 2044 and 45 gives 1945.
    return year > today.year() + 20 ? year - 100 : year;
}

bool Bisestile(int Anno) { return (Anno / 4) * 4 == Anno; }

int ControllaData(std::string& DataRif, MonthTable& GiorniMese, DateCheckForm form) {
    std::string s;
    if (form == DateCheckForm::Trimmed) {
        s = text::Trim(DataRif);
        // This return comes before the write-back, so text of another length stays untrimmed in
        // the caller's string.
        if (s.size() != 10) return 0;
    } else {
        s = text::Left(DataRif, 10);
    }
    DataRif = s;
    if (s.size() != 10 || s[2] != '/' || s[5] != '/') return 0;
    std::string_view v(s);
    if (!allDigits(v.substr(0, 2)) || !allDigits(v.substr(3, 2)) || !allDigits(v.substr(6, 4))) return 0;
    const int day = digitsValue(v.substr(0, 2));
    const int month = digitsValue(v.substr(3, 2));
    const int year = digitsValue(v.substr(6, 4));
    // Must come before the table is read, since the month is its index. A date refused up to here
    // leaves February as it was.
    if (month < 1 || month > 12 || year < 1900) return 0;
    setFebruary(GiorniMese, year);
    return day >= 1 && day <= GiorniMese[month] ? 1 : 0;
}

int ControllaData(std::string& DataRif, DateCheckForm form) {
    MonthTable table;
    return ControllaData(DataRif, table, form);
}

std::string SistemaData(std::string& DataRif, TwoDigitYear years, std::optional<text::Date> today) {
    // The result is a new string, so the view into `DataRif` stays valid until the assignment.
    DataRif = SistemaData(std::string_view(DataRif), years, today);
    return DataRif;
}

std::string SistemaData(std::string_view DataRif, TwoDigitYear years, std::optional<text::Date> today) {
    const std::string s = text::Trim(DataRif);
    int day = 0, month = 0, year = 0;
    std::string_view v(s);
    std::string_view yearText;
    // "010224" gives day 1, month 2 and year text "24".
    if (allDigits(v) && (v.size() == 6 || v.size() == 8)) {
        day = digitsValue(v.substr(0, 2));
        month = digitsValue(v.substr(2, 2));
        yearText = v.substr(4);
    } else if (!splitSeparated(v, day, month, yearText)) {
        return std::string(DataRif);
    }
    year = digitsValue(yearText);
    if (yearText.size() == 2) year = expandTwoDigitYear(year, today ? *today : text::Date::now(), years, month, day);
    // Nothing is checked for range here: "450124" becomes "45/01/2024", which ControllaData then
    // refuses.
    return twoDigits(day) + "/" + twoDigits(month) + "/" + std::string(yearText.size() == 4 ? yearText : std::to_string(year));
}

int ControllaDate(std::string& DataRif1, std::string& DataRif2) {
    DataRif1 = text::Left(DataRif1, 10);
    DataRif2 = text::Left(DataRif2, 10);
    const long long d1 = pieceValue(DataRif1, 1, 2), m1 = pieceValue(DataRif1, 4, 2), y1 = pieceValue(DataRif1, 7, 4);
    const long long d2 = pieceValue(DataRif2, 1, 2), m2 = pieceValue(DataRif2, 4, 2), y2 = pieceValue(DataRif2, 7, 4);
    // Compared as numbers from the year down, because as text 02/01/2024 would come after
    // 01/02/2024.
    if (y1 != y2) return y1 < y2 ? 1 : 0;
    if (m1 != m2) return m1 < m2 ? 1 : 0;
    return d1 <= d2 ? 1 : 0;
}

int16_t GiornoSettimana(std::string_view Data, MonthTable& GiorniMese) {
    const long long day = pieceValue(Data, 1, 2);
    long long month = pieceValue(Data, 4, 2);
    long long year = pieceValue(Data, 7, 4);
    // A month outside 1..12 counts on into the next or back into the previous years.
    const long long m0 = month - 1;
    // Rounds down for negative values too. Month 14 gives carry 1 and month 2; month 0 gives carry
    // -1 and month 12.
    const long long carry = m0 >= 0 ? m0 / 12 : -((-m0 + 11) / 12);
    year += carry;
    month = m0 - carry * 12 + 1;
    setFebruary(GiorniMese, year);
    // 1 January 1996 was a Monday, hence 0 = Monday. Adding the day to the first of the month lets
    // day 32 run on into the next one.
    const long long n = daysFromCivil(year, month, 1) + day - 1 - daysFromCivil(1996, 1, 1);
    // The second remainder keeps earlier dates in 0..6: -1 becomes 6, a Sunday.
    return static_cast<int16_t>(((n % 7) + 7) % 7);
}

int16_t GiornoSettimana(std::string_view Data) {
    MonthTable table;
    return GiornoSettimana(Data, table);
}

} // namespace framework

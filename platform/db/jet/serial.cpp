/*
 * Turns a date and/or time text into a serial number of days, the time being a fraction of a day.
 * The text is cut at blanks, a closing AM or PM is taken off, and the one or two parts left go to
 * the date and time readers. Both readers get their numbers from the same splitter, which also
 * reports how many digits each field had.
 */
#include "platform/db/jet/serial.h"

#include "platform/text/dates.h"

#include <string>
#include <vector>

namespace db::jet::serial {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "31/12/2009" -> {31, 12, 2009}; digits of each field in `widths`.
bool numbers(std::string_view part, std::string_view seps, std::vector<int>& out, std::vector<int>& widths) {
    out.clear();
    widths.clear();
    size_t i = 0;
    while (i < part.size()) {
        size_t j = i;
        while (j < part.size() && isDigit(part[j])) ++j;
        // An empty field fails, as in "1//2", and the limit of four digits keeps std::stoi far
        // from overflow.
        if (j == i || j - i > 4) return false;
        out.push_back(std::stoi(std::string(part.substr(i, j - i))));
        widths.push_back(static_cast<int>(j - i));
        if (j == part.size()) break;
        // A separator must be followed by another field, so "10:30:" is refused.
        if (seps.find(part[j]) == std::string_view::npos || j + 1 == part.size()) return false;
        i = j + 1;
    }
    return !out.empty();
}

bool readDate(std::string_view part, bool monthFirst, double& out) {
    std::vector<int> n, w;
    if (!numbers(part, "/-.", n, w) || n.size() != 3) return false;
    int y, m, d;
    // Three or more digits in front mean the year comes first, whatever monthFirst says.
    if (w[0] > 2) {
        y = n[0], m = n[1], d = n[2];
    } else {
        d = monthFirst ? n[1] : n[0];
        m = monthFirst ? n[0] : n[1];
        y = n[2];
        // The width decides, not the value: "29" gives 2029 and "30" gives 1930, but "0029" stays
        // year 29.
        if (w[2] <= 2) y += y < 30 ? 2000 : 1900;
    }
    auto date = text::Date::fromParts(y, m, d);
    if (!date) return false;
    out = date->serial();
    return true;
}

bool readTime(std::string_view part, int ampm, double& out) {
    std::vector<int> n, w;
    if (!numbers(part, ":.", n, w) || n.size() < 2 || n.size() > 3) return false;
    int h = n[0], mi = n[1], s = n.size() > 2 ? n[2] : 0;
    if (ampm != 0) {
        if (h < 1 || h > 12) return false;
        // 12 AM becomes hour 0; 12 PM becomes 0 and then 12.
        if (h == 12) h = 0;
        if (ampm == 2) h += 12;
    }
    if (h > 23 || mi > 59 || s > 59) return false;
    // 18:30 is 66600 seconds, about 0.7708 of a day.
    out = (h * 3600 + mi * 60 + s) / 86400.0;
    return true;
}

} // namespace

bool parseDateTime(std::string_view text, bool monthFirst, double& serialOut, bool& hasDate, bool& hasTime) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            if (!cur.empty()) parts.push_back(cur), cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) parts.push_back(cur);
    int ampm = 0;
    if (!parts.empty()) {
        std::string last;
        for (char c : parts.back()) last += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        if (last == "AM" || last == "PM") {
            ampm = last == "AM" ? 1 : 2;
            parts.pop_back();
        }
    }
    // serialOut is written only on success, but hasDate or hasTime may already be true when false
    // is returned.
    hasDate = hasTime = false;
    double day = 0, time = 0;
    if (parts.size() == 2) {
        hasDate = readDate(parts[0], monthFirst, day);
        hasTime = readTime(parts[1], ampm, time);
        if (!hasDate || !hasTime) return false;
    } else if (parts.size() == 1) {
        const std::string& p = parts[0];
        bool colon = p.find(':') != std::string::npos;
        // The date is tried first, so "1.2.10" is a date, while "10.30" has too few fields for one
        // and becomes a time.
        if (!colon && ampm == 0 && readDate(p, monthFirst, day)) hasDate = true;
        else if (readTime(p, ampm, time)) hasTime = true;
        else return false;
    } else {
        return false;
    }
    if (ampm != 0 && !hasTime) return false;
    serialOut = day + time;
    return true;
}

} // namespace db::jet::serial

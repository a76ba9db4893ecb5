/*
 * Shows numbers, dates and texts through VB-style patterns. A number's pattern is first classed as
 * a named form, a date pattern or a number pattern, and that reading is kept per thread for later
 * calls; the value is then rendered from its decimal digits. Dates are split into tokens and
 * rendered from the calendar parts, and a Date whose pattern names no date part is shown as its
 * serial number. Patterns of every kind go through scan() and sections(), which share one set of
 * rules for quotes and escapes.
 */
#include "platform/text/format.h"

#include "platform/text/casefold.h"
#include "platform/text/decimal.h"
#include "platform/text/vb.h"

#include <cmath>
#include <unordered_map>
#include <vector>

namespace text {
namespace {

using detail::Decimal;

// Output characters only. In a pattern '.' is still the decimal point and ',' the grouping mark,
// so "#,##0.00" shows 1234.5 as "1.234,50".
constexpr char kThousands = '.';
constexpr char kDecimals = ',';

bool sameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (upperChar(static_cast<unsigned char>(a[i])) != upperChar(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// `at` must not be past the end of `s`, or the unsigned subtraction wraps round.
bool startsNoCase(std::string_view s, size_t at, std::string_view what) {
    return s.size() - at >= what.size() && sameNoCase(s.substr(at, what.size()), what);
}

// Walks a pattern, handing quoted texts and escaped characters over as literals.
template <typename OnLiteral, typename OnChar>
void scan(std::string_view p, OnLiteral literal, OnChar other) {
    // `other` returns the index of the last character it used and the loop steps on from there,
    // which lets it take several at once. An unclosed quote runs to the end of the pattern, and a
    // backslash with nothing after it is dropped.
    for (size_t i = 0; i < p.size(); ++i) {
        char c = p[i];
        if (c == '"') {
            size_t e = p.find('"', i + 1);
            if (e == std::string_view::npos) e = p.size();
            literal(p.substr(i + 1, e - i - 1));
            i = e;
        } else if (c == '\\') {
            if (i + 1 < p.size()) literal(p.substr(++i, 1));
        } else {
            i = other(i);
        }
    }
}

// Splits at semicolons outside quotes and escapes. The marks stay in the pieces, because scan()
// has still to read them. There is always at least one section, even for an empty pattern, so
// callers may take element 0 without a check.
std::vector<std::string_view> sections(std::string_view p) {
    std::vector<std::string_view> out;
    size_t from = 0;
    bool quoted = false;
    for (size_t i = 0; i < p.size(); ++i) {
        if (p[i] == '"') quoted = !quoted;
        else if (!quoted && p[i] == '\\') ++i;
        else if (!quoted && p[i] == ';') { out.push_back(p.substr(from, i - from)); from = i + 1; }
    }
    out.push_back(p.substr(from < p.size() ? from : p.size()));
    return out;
}

bool isDateLetter(char c) {
    // Setting bit 0x20 turns an ASCII capital into its small letter.
    switch (c | 0x20) {
    case 'd': case 'm': case 'y': case 'h': case 'n': case 's': case 'w': case 'q': case 'c': return true;
    default: return false;
    }
}

// A pattern names date parts; for a number it is a date pattern only without digit placeholders.
bool isDatePattern(std::string_view p, bool placeholdersCount = true) {
    // Quoted and escaped letters do not count. "#,##0 pcs" contains the date letters c and s, yet
    // its digit placeholders make it a number pattern for a number; for a Date the caller passes
    // false and the letters win.
    bool date = false, digits = false;
    scan(p, [](std::string_view) {}, [&](size_t i) {
        if (p[i] == '0' || p[i] == '#') digits = true;
        else if (isDateLetter(p[i]) || startsNoCase(p, i, "ttttt") || startsNoCase(p, i, "am/pm") ||
                 startsNoCase(p, i, "a/p"))
            date = true;
        return i;
    });
    return date && !(digits && placeholdersCount);
}

// ---- numbers ----

struct NumberToken {
    enum Kind { Literal, Int, Point, Frac, Exponent } kind;
    std::string text;  // Literal; Exponent: "E+" / "e-" as written
};

// The Count fields are placeholders seen, the Min fields are digits that must show even when they
// are zeros. A '0' also forces the places between it and the separator: "#0#.0#" has intCount 3
// and intMin 2, fracCount 2 and fracMin 1. `scale` is how many times to divide by a thousand.
struct NumberPattern {
    std::vector<NumberToken> tokens;
    bool group = false, percent = false, exponent = false;
    int scale = 0, intCount = 0, intMin = 0, fracCount = 0, fracMin = 0, expMin = 0;
};

NumberPattern parseNumber(std::string_view p) {
    NumberPattern np;
    bool seenPoint = false, inExp = false, seenZero = false;
    int firstZero = -1;
    // What a comma means depends on the placeholders that follow it, so commas are only noted here
    // and judged after the scan.
    std::vector<int> commas;  // integer placeholders before each comma
    auto literal = [&](std::string_view t) { np.tokens.push_back({NumberToken::Literal, std::string(t)}); };
    scan(p, literal, [&](size_t i) {
        char c = p[i];
        if (c == '0' || c == '#') {
            if (inExp) { if (c == '0') ++np.expMin; }
            else if (seenPoint) {
                ++np.fracCount;
                if (c == '0') np.fracMin = np.fracCount;
                np.tokens.push_back({NumberToken::Frac, {}});
            } else {
                if (c == '0' && !seenZero) { seenZero = true; firstZero = np.intCount; }
                ++np.intCount;
                np.tokens.push_back({NumberToken::Int, {}});
            }
        } else if (c == '.' && !seenPoint && !inExp) {
            seenPoint = true;
            np.tokens.push_back({NumberToken::Point, {}});
        } else if (c == ',' && !seenPoint && !inExp) {
            commas.push_back(np.intCount);
        } else if ((c == 'E' || c == 'e') && !inExp && i + 1 < p.size() && (p[i + 1] == '+' || p[i + 1] == '-')) {
            inExp = np.exponent = true;
            np.tokens.push_back({NumberToken::Exponent, std::string(p.substr(i, 2))});
            // Skips the sign, which is already in the token; otherwise it would come out a second
            // time as a literal.
            return i + 1;
        } else {
            // The sign is remembered for the multiplication by 100 and still printed as a literal
            // where it stands.
            if (c == '%') np.percent = true;
            literal(p.substr(i, 1));
        }
        return i;
    });
    if (seenZero) np.intMin = np.intCount - firstZero;
    // Between placeholders a comma asks for grouping, after the last one it divides by a thousand.
    // "#,##0" groups; "0,," shows 5000000 as "5". A comma before the first placeholder has no
    // effect.
    for (int before : commas) {
        if (before > 0 && before < np.intCount) np.group = true;
        else if (before > 0 && before == np.intCount && !np.exponent) ++np.scale;
    }
    return np;
}

std::string grouped(const std::string& digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in wherever the digits still to come are a multiple of three, so
        // "1234567" becomes "1.234.567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += kThousands;
        out += digits[i];
    }
    return out;
}

// Scales, rounds and pads the digits first, then walks the tokens to place them among the
// literals. The sign is set aside at the start and written in front of everything, literals
// included.
std::string renderNumber(Decimal x, const NumberPattern& np, bool showSign) {
    bool neg = x.neg && showSign;
    x.neg = false;
    // Percent and scaling just move the point. Zero must keep point 0, or integerDigits would pad
    // it with extra zeros.
    if (!x.isZero()) x.point += (np.percent ? 2 : 0) - 3 * np.scale;
    std::string expText;
    Decimal r;
    if (np.exponent) {
        long e = 0;
        if (!x.isZero()) {
            // The mantissa takes as many integer digits as there are integer placeholders, and the
            // exponent makes up the difference. With "0.00E+00", 12345 has point 5, so e is 4 and
            // the result "1,23E+04".
            e = x.point - np.intCount;
            x.point = np.intCount;
        }
        r = detail::roundHalfAway(x, np.fracCount);
        // Rounding can add a digit: 9996 becomes 9.996, then 10.00, so the point goes back one
        // place and the exponent rises, giving "1,00E+04".
        if (!r.isZero() && r.point > np.intCount) { --r.point; ++e; }
        std::string digits = std::to_string(e < 0 ? -e : e);
        if (static_cast<int>(digits.size()) < np.expMin) digits.insert(0, static_cast<size_t>(np.expMin) - digits.size(), '0');
        expText = e < 0 ? "-" + digits : digits;
    } else {
        r = detail::roundHalfAway(std::move(x), np.fracCount);
    }
    // Decided after rounding, so that -0.001 under "0.00" reads "0,00" without a minus.
    neg = neg && !r.isZero();
    std::string whole = detail::integerDigits(r);
    // A value below 1 has no integer digits: 0.5 is ",5" under "#.##" and "0,50" under "0.00".
    // Padding comes before grouping so that the added zeros are grouped too, 5 under "0,000"
    // giving "0.005".
    if (static_cast<int>(whole.size()) < np.intMin) whole.insert(0, static_cast<size_t>(np.intMin) - whole.size(), '0');
    if (np.group) whole = grouped(whole);
    // Exactly fracCount digits, from which the zeros that only '#' places hold are then dropped:
    // 1.5 under "0.0#" goes from "50" to "5".
    std::string frac = detail::fractionDigits(r, np.fracCount);
    while (static_cast<int>(frac.size()) > np.fracMin && frac.back() == '0') frac.pop_back();

    std::string out;
    out.reserve(whole.size() + frac.size() + np.tokens.size() + expText.size() + 2);
    if (neg) out += '-';
    int intSeen = 0, fracSeen = 0;
    bool wholeShown = false;
    // Writes the integer digits once at most. It serves grouped numbers and patterns without
    // integer placeholders, where ".00" must still show 12.5 as "12,50".
    auto showWhole = [&]() {
        if (!wholeShown) out += whole;
        wholeShown = true;
    };
    for (const NumberToken& t : np.tokens) {
        switch (t.kind) {
        case NumberToken::Literal: out += t.text; break;
        case NumberToken::Int: {
            // The first placeholder takes every digit the others leave; grouped digits go together.
            int fromRight = np.intCount - 1 - intSeen++;
            if (np.group) { showWhole(); break; }
            long len = static_cast<long>(whole.size());
            // Digits are matched from the right: 12345 under "00-00" gives "12" to the first
            // placeholder, then 3, 4 and 5 to the others, so "123-45". A placeholder with no digit
            // left for it writes nothing, but literals still appear.
            if (fromRight == np.intCount - 1) {
                long lead = len - fromRight;
                if (lead > 0) out += whole.substr(0, static_cast<size_t>(lead));
            } else if (len - 1 - fromRight >= 0) {
                out += whole[static_cast<size_t>(len - 1 - fromRight)];
            }
            wholeShown = true;
            break;
        }
        case NumberToken::Point:
            if (np.intCount == 0) showWhole();
            out += kDecimals;
            break;
        case NumberToken::Frac:
            if (np.intCount == 0) showWhole();
            if (fracSeen < static_cast<int>(frac.size())) out += frac[static_cast<size_t>(fracSeen)];
            ++fracSeen;
            break;
        case NumberToken::Exponent:
            if (np.intCount == 0) showWhole();
            out += t.text[0];
            // A negative exponent brings its own minus in expText; a plus is written only when the
            // pattern has "E+".
            if (expText[0] != '-' && t.text[1] == '+') out += '+';
            out += expText;
            break;
        }
    }
    return out;
}

bool hasPlaceholder(const NumberPattern& np) { return np.intCount + np.fracCount > 0 || np.exponent; }

// One section of a number pattern, read once.
struct NumberSection {
    bool empty = true;
    NumberPattern np;
    bool placeholder = false;
    // Quotes and escapes are already resolved here, so it can be returned as it stands.
    std::string literal;  // the whole text of a section without placeholders
};

std::vector<NumberSection> numberSections(std::string_view pattern) {
    std::vector<NumberSection> out;
    for (std::string_view section : sections(pattern)) {
        NumberSection s;
        s.empty = section.empty();
        if (!s.empty) {
            s.np = parseNumber(section);
            s.placeholder = hasPlaceholder(s.np);
            for (const NumberToken& t : s.np.tokens) s.literal += t.text;
        }
        out.push_back(std::move(s));
    }
    return out;
}

// `general` gives the text shown for an empty section; only then is it worked out.
template <typename General>
std::string formatNumber(Decimal x, bool isZero, const std::vector<NumberSection>& secs, General general) {
    const NumberSection* section = &secs[0];
    bool showSign = true;
    // The second section serves negative values and shows no sign, leaving that to the pattern; an
    // empty one falls back to the first, sign included. The choice is made on the value before
    // rounding, so -0.001 under "0.00;(0.00)" gives "(0,00)".
    if (x.neg && secs.size() > 1 && !secs[1].empty) { section = &secs[1]; showSign = false; }
    else if (isZero && secs.size() > 2 && !secs[2].empty) section = &secs[2];
    if (section->empty) return general();
    if (!section->placeholder) return section->literal;
    return renderNumber(std::move(x), section->np, showSign);
}

// ---- dates ----

struct DateToken {
    char letter;  // lower-case date letter, 'a' for AM/PM forms, 0 for a literal
    int count;
    std::string text;
};

// Turns a pattern into runs of one letter and literals. A run ignores case, so "DDdd" is a single
// token of count 4. `twelveHour` is set for the whole pattern, since an AM/PM mark also changes
// hours that stand before it.
std::vector<DateToken> parseDate(std::string_view p, bool& twelveHour) {
    std::vector<DateToken> out;
    twelveHour = false;
    scan(p, [&](std::string_view t) { out.push_back({0, 0, std::string(t)}); }, [&](size_t i) {
        // Looked for before the single letters, otherwise the m in "am/pm" would be taken for a
        // month.
        for (std::string_view ampm : {"am/pm", "a/p", "ampm"}) {
            if (startsNoCase(p, i, ampm)) {
                twelveHour = true;
                out.push_back({'a', 0, std::string(p.substr(i, ampm.size()))});
                return i + ampm.size() - 1;
            }
        }
        char c = static_cast<char>(p[i] | 0x20);
        if (isDateLetter(p[i]) || (c == 't' && startsNoCase(p, i, "ttttt"))) {
            size_t e = i;
            while (e < p.size() && (p[e] | 0x20) == c) ++e;
            out.push_back({c, static_cast<int>(e - i), {}});
            return e - 1;
        }
        out.push_back({0, 0, std::string(1, p[i])});
        return i;
    });
    return out;
}

std::string two(int v) { return std::string(1, static_cast<char>('0' + v / 10 % 10)) + static_cast<char>('0' + v % 10); }

// Declared ahead because the long date form in renderDate calls back into formatDate.
std::string formatDate(Date d, std::string_view pattern);

// Unlike regionalText, always shows the time and never the day, midnight included.
std::string longTime(Date d) { return std::to_string(d.hour()) + "." + two(d.minute()) + "." + two(d.second()); }

// Weeks start on Sunday and week 1 is the one holding 1 January. In 2004 that day was a Thursday
// (5), so 3 January gives 6 / 7 + 1 = 1 and Sunday the 4th gives 7 / 7 + 1 = 2.
int weekOfYear(Date d) {
    int jan1 = Date::fromParts(d.year(), 1, 1)->weekday();
    return (d.dayOfYear() + jan1 - 2) / 7 + 1;
}

std::string renderDate(Date d, const std::vector<DateToken>& tokens, bool twelveHour) {
    std::string out;
    int hour = d.hour();
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    if (twelveHour) hour = hour % 12 == 0 ? 12 : hour % 12;
    for (size_t k = 0; k < tokens.size(); ++k) {
        const DateToken& t = tokens[k];
        switch (t.letter) {
        case 0: out += t.text; break;
        // Five letters give the short date and six or more the long one, whose pattern has no run
        // above four, so the nested call goes no deeper.
        case 'd':
            if (t.count == 1) out += std::to_string(d.day());
            else if (t.count == 2) out += two(d.day());
            else if (t.count == 3) out += shortDayName(d.weekday());
            else if (t.count == 4) out += dayName(d.weekday());
            else if (t.count == 5) out += toDdmmyyyy(d);
            else out += formatDate(d, "dddd d mmmm yyyy");
            break;
        case 'm': {
            bool minute = false;
            // One or two m's mean minutes when the nearest date token before is an hour or the
            // nearest one after is seconds; literals are passed over. So "hh:mm" and "mm:ss" show
            // minutes and "dd/mm/yyyy" the month. Longer runs are always month names.
            if (t.count <= 2) {
                for (size_t j = k; j-- > 0;)
                    if (tokens[j].letter != 0) { minute = tokens[j].letter == 'h'; break; }
                for (size_t j = k + 1; j < tokens.size() && !minute; ++j)
                    if (tokens[j].letter != 0) { minute = tokens[j].letter == 's'; break; }
            }
            int v = minute ? d.minute() : d.month();
            if (t.count == 1) out += std::to_string(v);
            else if (t.count == 2) out += two(v);
            else if (t.count == 3) out += shortMonthName(d.month());
            else out += monthName(d.month());
            break;
        }
        case 'y':
            if (t.count == 1) out += std::to_string(d.dayOfYear());
            else if (t.count == 2) out += two(d.year() % 100);
            else if (t.count == 3) out += two(d.year() % 100) + std::to_string(d.dayOfYear());
            else out += two(d.year() / 100) + two(d.year() % 100);
            break;
        case 'h': out += t.count == 1 ? std::to_string(hour) : two(hour); break;
        case 'n': out += t.count == 1 ? std::to_string(d.minute()) : two(d.minute()); break;
        case 's': out += t.count == 1 ? std::to_string(d.second()) : two(d.second()); break;
        case 'w': out += t.count == 1 ? std::to_string(d.weekday()) : std::to_string(weekOfYear(d)); break;
        // Quarter of the year: May gives 4 / 3 + 1 = 2.
        case 'q': out += std::to_string((d.month() - 1) / 3 + 1); break;
        case 'c': out += regionalText(d); break;
        case 't': out += longTime(d); break;
        case 'a': {
            // Taken from the date again, as `hour` may already be folded to 1..12. The slashed
            // forms keep the pattern's own capitals, "am/pm" giving "pm"; "ampm" always gives
            // capitals.
            bool pm = d.hour() >= 12;
            const std::string& w = t.text;
            if (sameNoCase(w, "ampm")) out += pm ? "PM" : "AM";
            else if (w.size() == 5) out += pm ? w.substr(3, 2) : w.substr(0, 2);
            else out += pm ? w.substr(2, 1) : w.substr(0, 1);
            break;
        }
        default: break;
        }
    }
    return out;
}

struct Named { const char* name; const char* pattern; };
const Named kNamedDates[] = {{"Long Date", "dddd d mmmm yyyy"}, {"Medium Date", "dd-mmm-yy"},
                             {"Short Date", "dd/mm/yyyy"},       {"Long Time", "ttttt"},
                             {"Medium Time", "hh.nn AM/PM"},     {"Short Time", "hh.nn"}};
// The Currency form has its own section for negatives, with the minus written out, because
// formatNumber shows no sign there.
const Named kNamedNumbers[] = {{"Fixed", "0.00"},          {"Standard", "#,##0.00"},
                               {"Percent", "0.00%"},       {"Scientific", "0.00E+00"},
                               {"Currency", "\x80 #,##0.00;-\x80 #,##0.00"}};

// A named form is replaced by its pattern and read again; those patterns are not names themselves,
// so this happens once. Sections after the first are ignored, as a date has no sign to choose by.
std::string formatDate(Date d, std::string_view pattern) {
    if (pattern.empty() || sameNoCase(pattern, "General Date")) return regionalText(d);
    for (const Named& n : kNamedDates)
        if (sameNoCase(pattern, n.name)) return formatDate(d, n.pattern);
    bool twelveHour = false;
    auto tokens = parseDate(sections(pattern)[0], twelveHour);
    return renderDate(d, tokens, twelveHour);
}

bool isNamedDate(std::string_view p) {
    if (sameNoCase(p, "General Date")) return true;
    for (const Named& n : kNamedDates)
        if (sameNoCase(p, n.name)) return true;
    return false;
}

// What a pattern makes of a number, which depends on the pattern alone: named forms, date
// patterns, then number patterns.
struct NumberFormat {
    // General, the default, also stands for an empty pattern and leaves the text to CStr.
    enum Kind { General, YesNo, TrueFalse, OnOff, Named, DatePattern, Number } kind = General;
    const char* named = nullptr;  // Named: the pattern it stands for
    std::vector<NumberSection> sections;
};

// Names come before the search for date letters: "Yes/No" and "Standard" contain y, s, n or d and
// would otherwise pass for date patterns.
NumberFormat numberFormatOf(std::string_view pattern) {
    NumberFormat f;
    if (pattern.empty() || sameNoCase(pattern, "General Number")) return f;
    if (sameNoCase(pattern, "Yes/No")) { f.kind = NumberFormat::YesNo; return f; }
    if (sameNoCase(pattern, "True/False")) { f.kind = NumberFormat::TrueFalse; return f; }
    if (sameNoCase(pattern, "On/Off")) { f.kind = NumberFormat::OnOff; return f; }
    for (const Named& n : kNamedNumbers)
        if (sameNoCase(pattern, n.name)) {
            f.kind = NumberFormat::Named;
            f.named = n.pattern;
            return f;
        }
    if (isNamedDate(pattern) || isDatePattern(pattern)) { f.kind = NumberFormat::DatePattern; return f; }
    f.kind = NumberFormat::Number;
    f.sections = numberSections(pattern);
    return f;
}

// Reports format every value of a column through the same few patterns: each is read once
// per thread. Entries are never dropped (their references stay valid); past the bound a
// pattern is read on every call.
template <typename Use>
std::string withNumberFormat(std::string_view pattern, Use use) {
    constexpr size_t kKept = 256;
    // Being static to a template, the map exists once per kind of `use` as well as per thread, so
    // Double and Currency keep separate entries and separate bounds. Thread-local storage makes a
    // lock needless.
    thread_local std::unordered_map<std::string, NumberFormat> kept;
    thread_local std::string key;
    key.assign(pattern);
    // `use` may come back into this function for a named form, overwriting `key` and adding an
    // entry. Nothing reads `key` after that, and a rehash does not move the entry still in use.
    if (auto it = kept.find(key); it != kept.end()) return use(it->second);
    if (kept.size() >= kKept) return use(numberFormatOf(pattern));
    return use(kept.emplace(key, numberFormatOf(pattern)).first->second);
}

// Shared by Double and Currency.
template <typename Number>
std::string formatValue(Number v, double asDouble, std::string_view pattern) {
    // The digits come from `v` itself, so a Currency keeps all its decimals; `asDouble` serves the
    // tests for zero and the reading as a date.
    return withNumberFormat(pattern, [&](const NumberFormat& f) -> std::string {
        switch (f.kind) {
        case NumberFormat::General: return CStr(v);
        case NumberFormat::YesNo: return asDouble != 0 ? "S\xEC" : "No";
        case NumberFormat::TrueFalse: return asDouble != 0 ? "Vero" : "Falso";
        case NumberFormat::OnOff: return asDouble != 0 ? "On" : "Off";
        // Goes round once more with the pattern behind the name, which is a plain number pattern,
        // so the nesting ends there.
        case NumberFormat::Named: return formatValue(v, asDouble, f.named);
        // Throws OverflowError when the number lies outside the range of dates.
        case NumberFormat::DatePattern: return formatDate(Date::fromSerial(asDouble), pattern);
        case NumberFormat::Number: break;
        }
        return formatNumber(detail::decimalOf(v), asDouble == 0, f.sections, [&] { return CStr(v); });
    });
}

// Text patterns: "@" (a blank where no character is left) and "&" (nothing) take the
// characters from the right ("!" from the left); "<" and ">" lower- and upper-case them.
std::string formatText(std::string_view s, std::string_view pattern) {
    std::string_view section = sections(pattern)[0];
    struct Piece { bool holder; char kind; std::string text; };
    std::vector<Piece> pieces;
    bool fromLeft = false, lowerCase = false, upperCase = false;
    size_t holders = 0;
    scan(section, [&](std::string_view t) { pieces.push_back({false, 0, std::string(t)}); }, [&](size_t i) {
        char c = section[i];
        if (c == '@' || c == '&') { pieces.push_back({true, c, {}}); ++holders; }
        else if (c == '!') fromLeft = true;
        else if (c == '<') lowerCase = true;
        else if (c == '>') upperCase = true;
        else pieces.push_back({false, 0, std::string(1, c)});
        return i;
    });
    // With both marks in the pattern, upper case wins.
    std::string t = upperCase ? upper(s) : lowerCase ? lower(s) : std::string(s);
    if (holders == 0) return lowerCase || upperCase ? t : std::string(s);  // a number pattern leaves a text alone
    // Characters beyond the placeholders go with the first one (from the right) or the last.
    size_t extra = t.size() > holders ? t.size() - holders : 0, next = 0, seen = 0;
    // Placeholders left over when the text is short. Filling from the right, these are the first
    // ones: "ab" under "@@@@" gives two blanks and "ab", while "!@@@@" puts the blanks last.
    size_t missing = holders > t.size() ? holders - t.size() : 0;
    std::string out;
    for (const Piece& p : pieces) {
        if (!p.holder) { out += p.text; continue; }
        size_t index = seen++;
        bool empty = fromLeft ? next >= t.size() : index < missing;
        if (empty) { if (p.kind == '@') out += ' '; continue; }
        // Surplus characters all go to one placeholder: "abcde" becomes "abc-de" under "@@-@@",
        // where the first takes two, and "ab-cde" under "!@@-@@", where the last does.
        size_t take = 1 + ((fromLeft ? seen == holders : index == missing) ? extra : 0);
        out += t.substr(next, take);
        next += take;
    }
    return out;
}

} // namespace

std::string Format(double v, std::string_view pattern) {
    // Infinities and NaN have no decimal digits, and decimalOf requires a finite value, so they
    // never reach the patterns.
    if (!std::isfinite(v)) return CStr(v);
    return formatValue(v, v, pattern);
}

std::string Format(Currency v, std::string_view pattern) { return formatValue(v, v.toDouble(), pattern); }

std::string Format(Date d, std::string_view pattern) {
    // Here a date letter is enough even beside digit placeholders. A pattern without any shows the
    // serial, so 01/01/1900 under "0.0" reads "2,0".
    if (pattern.empty() || isNamedDate(pattern) || isDatePattern(pattern, false)) return formatDate(d, pattern);
    return Format(d.serial(), pattern);
}

std::string Format(std::string_view s, std::string_view pattern) {
    try {
        // Tries the text as a number, then as a date, and only then as plain text. Only a type
        // mismatch moves on to the next reading; an OverflowError goes through to the caller.
        return Format(CDbl(s), pattern);
    } catch (const TypeMismatchError&) {
    }
    if (auto d = parseRegional(s)) return Format(*d, pattern);
    return formatText(s, pattern);
}

} // namespace text

// The collation JET and the SQLite functions the translated SQL calls. SQLite hands them
// UTF-8; they work on Windows-1252 with the VB semantics of platform/text and hand UTF-8 back.
// The same code serves the layer's connections and the loadable extension (extension.cpp).
#include "platform/db/jet/sqlite_api.h"
#include "platform/db/jet/translate.h"

#include "platform/text/casefold.h"
#include "platform/text/cp1252.h"
#include "platform/text/currency.h"
#include "platform/text/dates.h"
#include "platform/text/format.h"
#include "platform/text/vb.h"

#include <bitset>
#include <climits>
#include <cstddef>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace db::jet {
namespace {

// Not derived from std::exception, so guarded can tell it from a real error by its first handler.
// The readers below throw it, so a body needs no Null test unless it looks at the value before
// reading it.
struct Null {};  // thrown by an argument reader: the function's result is Null

// The message is in Windows-1252 like that of the other errors: guarded converts what() to UTF-8
// before SQLite sees it.
struct SqlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool isNull(sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_NULL; }

// Bytes below 0x80 mean the same in UTF-8 and Windows-1252, so a text that passes goes in or out
// without conversion. An empty text passes.
bool ascii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// The value must not be NULL; both callers have checked its type. The text is fetched before the
// byte count because fetching may convert the value, and the count then belongs to the converted
// form.
std::string utf8Arg(sqlite3_value* v) {
    const unsigned char* p = sqlite3_value_text(v);
    return std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(sqlite3_value_bytes(v)));
}

// The Windows-1252 text of a value; a number reads as CStr shows it.
std::string textArg(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: throw Null();
    // Written from the 64-bit integer, not through a Double, so long whole numbers keep all their
    // digits.
    case SQLITE_INTEGER: return std::to_string(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return text::CStr(sqlite3_value_double(v));
    default: {
        std::string s = utf8Arg(v);
        return ascii(s) ? s : text::utf8ToCp1252(s);  // ASCII needs no conversion
    }
    }
}

// A text is read by text::CDbl, not by SQLite's own cast, which would take the leading digits and
// give 0 for a text without any.
double numberArg(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: throw Null();
    case SQLITE_INTEGER: return static_cast<double>(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return sqlite3_value_double(v);
    default: return text::CDbl(textArg(v));
    }
}

long longArg(sqlite3_value* v) { return text::CLng(numberArg(v)); }

// A date argument: a number is a serial day, a text reads as the regional settings read it.
text::Date dateArg(sqlite3_value* v) {
    // Only a TEXT value is parsed as a date; one that can't be read fails the statement. NULL
    // falls through to numberArg, which throws Null.
    if (sqlite3_value_type(v) == SQLITE_TEXT) {
        auto d = text::parseRegional(textArg(v));
        if (!d) throw text::TypeMismatchError();
        return *d;
    }
    return text::Date::fromSerial(numberArg(v));
}

// SQLITE_TRANSIENT makes SQLite copy the bytes before the call returns. It is needed because they
// belong to a local string or to a temporary of the caller.
void resultText(sqlite3_context* ctx, const std::string& cp1252) {
    if (!ascii(cp1252)) {
        std::string u = text::cp1252ToUtf8(cp1252);
        sqlite3_result_text(ctx, u.data(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
        return;
    }
    sqlite3_result_text(ctx, cp1252.data(), static_cast<int>(cp1252.size()), SQLITE_TRANSIENT);
}

// Whole results go back as INTEGER and the rest as REAL: 2.0 becomes 2, 2.5 stays 2.5. The bound
// lies just under 2^53, where a Double still holds every whole number exactly, so the cast loses
// nothing.
void resultNumber(sqlite3_context* ctx, double v) {
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 9.0e15)
        sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(v));
    else
        sqlite3_result_double(ctx, v);
}

// Runs a function body; a Null argument gives Null, a VB error becomes the statement's error.
template <class F>
void guarded(sqlite3_context* ctx, F&& body) {
    // SQLite is C code, and no exception may pass through its frames, so a body that can throw has
    // to run in here.
    try {
        body();
    } catch (const Null&) {
        sqlite3_result_null(ctx);
    } catch (const std::exception& e) {
        std::string msg = text::cp1252ToUtf8(e.what());
        sqlite3_result_error(ctx, msg.c_str(), -1);
    }
}

using Body = void (*)(sqlite3_context*, int, sqlite3_value**);

// The body is a template argument, so each instance is a plain function that SQLite can call by
// pointer, with the guard already around it and no user data to pass.
template <Body B>
void entry(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    guarded(ctx, [&] { B(ctx, argc, argv); });
}

// ---- Like ---------------------------------------------------------------------------------

// A compiled Like pattern: case-blind over Windows-1252, folding as the collation does.
struct Pattern {
    enum Kind : unsigned char { Lit, One, Many, Digit, Set };
    // One element of the pattern. `c` counts only for Lit and `set` only for Set; both hold folded
    // characters, to be compared with a folded character of the value.
    struct Item {
        Kind kind;
        unsigned char c = 0;
        std::bitset<256> set;
    };
    std::vector<Item> items;

    // Turns the pattern into one item per element: "A#[!X]*" gives Lit, Digit, Set, Many. A
    // bracket group becomes a single item, however long it is.
    explicit Pattern(std::string_view p) {
        for (size_t i = 0; i < p.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(p[i]);
            Item it{Lit};
            if (c == '*') it.kind = Many;
            else if (c == '?') it.kind = One;
            else if (c == '#') it.kind = Digit;
            else if (c == '[') {
                // Up to the closing bracket the signs * ? # lose their special meaning, so "[*]"
                // matches a star. A bracket left open is an error, not a literal.
                size_t j = p.find(']', i + 1);
                if (j == std::string_view::npos) throw SqlError("Modello non valido nell'operatore Like");
                std::string_view body = p.substr(i + 1, j - i - 1);
                bool neg = !body.empty() && body[0] == '!';
                if (neg) body.remove_prefix(1);
                it.kind = Set;
                for (size_t k = 0; k < body.size(); ++k) {
                    unsigned char lo = static_cast<unsigned char>(body[k]), hi = lo;
                    // A hyphen makes a range only with a character on both sides. In "A-C" k is 0
                    // and the size 3, so hi is C and k skips to the end; in "A-" the test fails
                    // and both characters are taken as they are.
                    if (k + 2 < body.size() && body[k + 1] == '-') {
                        hi = static_cast<unsigned char>(body[k + 2]);
                        k += 2;
                    }
                    // The counter is an int because an unsigned char could never pass a `hi` of
                    // 255 and the loop would not end. Each member is folded, so [a-c] and [A-C]
                    // build the same set. A range written backwards adds nothing.
                    for (int b = lo; b <= hi; ++b) it.set.set(text::foldChar(static_cast<unsigned char>(b)));
                }
                // The set is turned over only when all its members are in; the test against it
                // stays the same for both forms.
                if (neg) it.set.flip();
                // Leaves i on the closing bracket; the loop's own step moves past it.
                i = j;
            } else {
                it.c = text::foldChar(c);
            }
            items.push_back(it);
        }
        // Must come after the last item is stored, since prefixOnly is worked out from the whole
        // list.
        prepare();
    }

    // `u` must already be folded through `up`. Many is handled by matches, so it counts as no
    // match here.
    bool matchOne(const Item& it, unsigned char u) const {
        switch (it.kind) {
        case Lit: return it.c == u;
        case One: return true;
        case Digit: return u >= '0' && u <= '9';
        case Set: return it.set.test(u);
        case Many: break;
        }
        return false;
    }

    // The value is in Windows-1252, one byte per character, and is folded byte by byte through
    // `up` while matching, so no folded copy is made.
    bool matches(std::string_view s) const {
        if (prefixOnly) {
            // The common 'ROS*': a plain beginning.
            if (s.size() < items.size() - 1) return false;
            // All items but the last are literals here. 'ROS*' has four items, so a value needs at
            // least three characters; a lone '*' has no literal and accepts the empty text too.
            for (size_t i = 0; i + 1 < items.size(); ++i)
                if (up[static_cast<unsigned char>(s[i])] != items[i].c) return false;
            return true;
        }
        // p walks the pattern and i the value. starP is the last star met, and starI the place in
        // the value where the text after that star is being tried.
        size_t p = 0, i = 0, starP = std::string::npos, starI = 0;
        while (i < s.size()) {
            unsigned char u = up[static_cast<unsigned char>(s[i])];
            if (p < items.size() && items[p].kind == Many) {
                starP = p++;
                starI = i;
            } else if (p < items.size() && matchOne(items[p], u)) {
                ++p;
                ++i;
            } else if (starP != std::string::npos) {
                // On a mismatch the last star takes in one more character and the rest is tried
                // again. With "*AB" on "AAB", the first A fits, the second fails against B, and
                // matching restarts at the second A and succeeds. Going back to the last star is
                // enough: an earlier one could only give it less of the value to choose from.
                p = starP + 1;
                i = ++starI;
            } else {
                return false;
            }
        }
        while (p < items.size() && items[p].kind == Many) ++p;
        // The value is used up, so the pattern must be too, apart from trailing stars, which may
        // stand for nothing. An empty pattern thus matches only an empty value.
        return p == items.size();
    }

    // Folded form of each byte, filled by prepare and holding nothing usable before it has run.
    unsigned char up[256];
    bool prefixOnly = false;

    // Sets prefixOnly when the pattern is literals followed by one final star. Any other item
    // before the end, a second star included, sends matches to the general loop.
    void prepare() {
        for (int b = 0; b < 256; ++b) up[b] = text::foldChar(static_cast<unsigned char>(b));
        prefixOnly = !items.empty() && items.back().kind == Many;
        for (size_t i = 0; i + 1 < items.size(); ++i) prefixOnly = prefixOnly && items[i].kind == Lit;
    }
};

// Given to SQLite together with the pattern; SQLite calls it when it drops the cached entry.
void deletePattern(void* p) { delete static_cast<Pattern*>(p); }

void like(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]) || isNull(argv[1])) throw Null();
    // An ASCII value is matched in place; others in Windows-1252.
    std::string converted;
    // Views either SQLite's own buffer or `converted`, so `converted` has to live until the match
    // is done.
    std::string_view value;
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        const char* p = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
        value = std::string_view(p, static_cast<size_t>(sqlite3_value_bytes(argv[0])));
        if (!ascii(value)) {
            converted = text::utf8ToCp1252(value);
            value = converted;
        }
    } else {
        converted = textArg(argv[0]);
        value = converted;
    }
    bool m;
    // Slot 1 is the pattern argument. SQLite keeps the entry only while that argument is constant;
    // for a pattern taken from a column the lookup gives null and the pattern is compiled again.
    if (auto* cached = static_cast<Pattern*>(sqlite3_get_auxdata(ctx, 1))) {
        m = cached->matches(value);
    } else {
        // Compiled once per statement: SQLite keeps it with the constant pattern.
        auto pat = std::make_unique<Pattern>(textArg(argv[1]));
        // Matched before the pattern is handed over: SQLite may discard the entry at once, even
        // inside sqlite3_set_auxdata, and `pat` no longer owns it afterwards.
        m = pat->matches(value);
        sqlite3_set_auxdata(ctx, 1, pat.release(), deletePattern);
    }
    sqlite3_result_int(ctx, m ? 1 : 0);
}

// ---- Operators ----------------------------------------------------------------------------

void add(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // The types decide the result: two texts are joined, two integers added exactly, any other
    // pair added as Doubles, so '1' + 2 is 3. Null on either side comes first and gives Null.
    int ta = sqlite3_value_type(argv[0]), tb = sqlite3_value_type(argv[1]);
    if (ta == SQLITE_NULL || tb == SQLITE_NULL) throw Null();
    if (ta == SQLITE_TEXT && tb == SQLITE_TEXT) {
        // Joined as UTF-8, since both sides and the result are in it; nothing needs to pass
        // through Windows-1252.
        std::string s = utf8Arg(argv[0]) + utf8Arg(argv[1]);
        sqlite3_result_text(ctx, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        return;
    }
    if (ta == SQLITE_INTEGER && tb == SQLITE_INTEGER) {
        sqlite3_int64 r;
        // A sum that doesn't fit 64 bits falls through to the Double addition below, so it loses
        // precision instead of wrapping round.
        if (!__builtin_add_overflow(sqlite3_value_int64(argv[0]), sqlite3_value_int64(argv[1]), &r)) {
            sqlite3_result_int64(ctx, r);
            return;
        }
    }
    sqlite3_result_double(ctx, numberArg(argv[0]) + numberArg(argv[1]));
}

void divide(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // Both sides are read before the zero test, so Null / 0 is Null and not an error. The quotient
    // goes back as REAL even when whole.
    double a = numberArg(argv[0]), b = numberArg(argv[1]);
    if (b == 0) throw SqlError("Divisione per zero");
    sqlite3_result_double(ctx, a / b);
}

// \ and Mod round both sides to whole numbers first, half to even.
double wholeArg(sqlite3_value* v) { return std::nearbyint(numberArg(v)); }

void intDivide(sqlite3_context* ctx, int, sqlite3_value** argv) {
    double a = wholeArg(argv[0]), b = wholeArg(argv[1]);
    if (b == 0) throw SqlError("Divisione per zero");
    resultNumber(ctx, std::trunc(a / b));
}

void modulo(sqlite3_context* ctx, int, sqlite3_value** argv) {
    double a = wholeArg(argv[0]), b = wholeArg(argv[1]);
    if (b == 0) throw SqlError("Divisione per zero");
    // The remainder takes the sign of the left side: -7 Mod 3 is -1 and 7 Mod -3 is 1.
    resultNumber(ctx, std::fmod(a, b));
}

void power(sqlite3_context* ctx, int, sqlite3_value** argv) {
    sqlite3_result_double(ctx, std::pow(numberArg(argv[0]), numberArg(argv[1])));
}

// ---- Text ---------------------------------------------------------------------------------

void instr(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // With two arguments these are the text and what to find; with three or more a start position
    // comes first, and `first` shifts the other two along by one.
    long start = 1;
    int first = 0;
    if (argc >= 3) {
        start = longArg(argv[0]);
        first = 1;
    }
    text::Compare cmp = text::Compare::Text;
    // Comparison ignores case unless the fourth argument rounds to 0, which asks for a binary one.
    if (argc == 4) cmp = longArg(argv[3]) == 0 ? text::Compare::Binary : text::Compare::Text;
    std::string s = textArg(argv[first]), find = textArg(argv[first + 1]);
    sqlite3_result_int64(ctx, text::InStr(start, s, find, cmp));
}

void mid(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    std::string s = textArg(argv[0]);
    long start = longArg(argv[1]);
    resultText(ctx, argc == 3 ? text::Mid(s, start, longArg(argv[2])) : text::Mid(s, start));
}

// From here to rtrim the work is done on Windows-1252, where a character is one byte, so positions
// and lengths count characters: "è" takes two bytes in UTF-8 but counts as one.
void left(sqlite3_context* ctx, int, sqlite3_value** argv) { resultText(ctx, text::Left(textArg(argv[0]), longArg(argv[1]))); }
void right(sqlite3_context* ctx, int, sqlite3_value** argv) { resultText(ctx, text::Right(textArg(argv[0]), longArg(argv[1]))); }
void len(sqlite3_context* ctx, int, sqlite3_value** argv) { sqlite3_result_int64(ctx, text::Len(textArg(argv[0]))); }
void ucase(sqlite3_context* ctx, int, sqlite3_value** argv) { resultText(ctx, text::UCase(textArg(argv[0]))); }
void lcase(sqlite3_context* ctx, int, sqlite3_value** argv) { resultText(ctx, text::LCase(textArg(argv[0]))); }
void trim(sqlite3_context* ctx, int, sqlite3_value** argv) { resultText(ctx, text::Trim(textArg(argv[0]))); }
void ltrim(sqlite3_context* ctx, int, sqlite3_value** argv) { resultText(ctx, text::LTrim(textArg(argv[0]))); }
void rtrim(sqlite3_context* ctx, int, sqlite3_value** argv) { resultText(ctx, text::RTrim(textArg(argv[0]))); }
void chr(sqlite3_context* ctx, int, sqlite3_value** argv) { resultText(ctx, text::Chr(static_cast<int>(longArg(argv[0])))); }
void asc(sqlite3_context* ctx, int, sqlite3_value** argv) { sqlite3_result_int(ctx, text::Asc(textArg(argv[0]))); }
void space(sqlite3_context* ctx, int, sqlite3_value** argv) { resultText(ctx, text::Space(longArg(argv[0]))); }

void val(sqlite3_context* ctx, int, sqlite3_value** argv) { resultNumber(ctx, text::Val(textArg(argv[0]))); }

// Str and CStr of a value: a text that reads as a number is that number.
void str(sqlite3_context* ctx, int, sqlite3_value** argv) { resultText(ctx, text::Str(numberArg(argv[0]))); }

void cstr(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // A text is returned as SQLite holds it, without the trip through Windows-1252, so characters
    // that code page lacks are kept. NULL goes on to textArg, which throws Null.
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        sqlite3_result_value(ctx, argv[0]);
        return;
    }
    resultText(ctx, textArg(argv[0]));
}

// The text of a Date/Time field: the regional date, as CStr gives it ("31/12/2009 17.30.00").
void cstrDate(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // A date column can also hold text; that is returned unchanged and only a number is treated as
    // a serial day.
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        sqlite3_result_value(ctx, argv[0]);
        return;
    }
    resultText(ctx, text::CStr(text::Date::fromSerial(numberArg(argv[0]))));
}

void format(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // A missing or Null pattern becomes the empty one; unlike a Null value, it doesn't make the
    // result Null.
    std::string pattern = argc == 2 && !isNull(argv[1]) ? textArg(argv[1]) : std::string();
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        std::string s = textArg(argv[0]);
        // The string_view picks the overload of Format for texts, so a text that looks like a
        // number is still formatted as a text. With no pattern it comes back as it is.
        resultText(ctx, pattern.empty() ? s : text::Format(std::string_view(s), pattern));
    } else {
        resultText(ctx, text::Format(numberArg(argv[0]), pattern));
    }
}

// ---- Numbers ------------------------------------------------------------------------------

void cint(sqlite3_context* ctx, int, sqlite3_value** argv) { sqlite3_result_int(ctx, text::CInt(numberArg(argv[0]))); }
void clng(sqlite3_context* ctx, int, sqlite3_value** argv) { sqlite3_result_int64(ctx, text::CLng(numberArg(argv[0]))); }
void cdbl(sqlite3_context* ctx, int, sqlite3_value** argv) { sqlite3_result_double(ctx, numberArg(argv[0])); }

void ccur(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // A text goes to CCur directly, so its decimals aren't first rounded to the nearest Double.
    text::Currency c = sqlite3_value_type(argv[0]) == SQLITE_TEXT ? text::CCur(textArg(argv[0]))
                                                                   : text::CCur(numberArg(argv[0]));
    resultNumber(ctx, c.toDouble());
}

void absolute(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // Integers are handled apart to stay exact over 64 bits. The lowest one has no positive
    // counterpart in that range, so it takes the Double path below.
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER && sqlite3_value_int64(argv[0]) != LLONG_MIN) {
        sqlite3_result_int64(ctx, std::llabs(sqlite3_value_int64(argv[0])));
        return;
    }
    resultNumber(ctx, std::fabs(numberArg(argv[0])));
}

// This one and the next differ only below zero: for -2.5 floor gives -3 and trunc gives -2.
void intPart(sqlite3_context* ctx, int, sqlite3_value** argv) { resultNumber(ctx, std::floor(numberArg(argv[0]))); }
void fixPart(sqlite3_context* ctx, int, sqlite3_value** argv) { resultNumber(ctx, std::trunc(numberArg(argv[0]))); }

void sign(sqlite3_context* ctx, int, sqlite3_value** argv) {
    double v = numberArg(argv[0]);
    sqlite3_result_int(ctx, v > 0 ? 1 : v < 0 ? -1 : 0);
}

// ---- Dates --------------------------------------------------------------------------------

void datevalue(sqlite3_context* ctx, int, sqlite3_value** argv) { resultNumber(ctx, dateArg(argv[0]).datePart().serial()); }
void timevalue(sqlite3_context* ctx, int, sqlite3_value** argv) { sqlite3_result_double(ctx, dateArg(argv[0]).timeFraction()); }
// A date without a time comes back as INTEGER and one with a time as REAL, through resultNumber.
void cdate(sqlite3_context* ctx, int, sqlite3_value** argv) { resultNumber(ctx, dateArg(argv[0]).serial()); }

void dateserial(sqlite3_context* ctx, int, sqlite3_value** argv) {
    long y = longArg(argv[0]), m = longArg(argv[1]), d = longArg(argv[2]);
    // Years of one or two digits get a century: 29 becomes 2029 and 30 becomes 1930. Negative
    // years and those from 100 up are left as they are.
    if (y >= 0 && y < 30) y += 2000;
    else if (y >= 30 && y < 100) y += 1900;
    // Months and days outside their range carry over, as DateSerial does.
    long months = y * 12 + (m - 1);
    // For year 2009, month 14, day 0 the count is 2009 * 12 + 13 = 24121, which gives year 2010
    // and month 2. The first of that month plus -1 days is 31 January 2010.
    auto first = text::Date::fromParts(static_cast<int>(months / 12), static_cast<int>(months % 12 + 1), 1);
    // A negative count is refused because C++ division rounds toward zero and the remainder would
    // not be a month.
    if (!first || months < 0) throw text::OverflowError();
    resultNumber(ctx, first->addDays(d - 1).serial());
}

void year(sqlite3_context* ctx, int, sqlite3_value** argv) { sqlite3_result_int(ctx, dateArg(argv[0]).year()); }
void month(sqlite3_context* ctx, int, sqlite3_value** argv) { sqlite3_result_int(ctx, dateArg(argv[0]).month()); }
void day(sqlite3_context* ctx, int, sqlite3_value** argv) { sqlite3_result_int(ctx, dateArg(argv[0]).day()); }
void hour(sqlite3_context* ctx, int, sqlite3_value** argv) { sqlite3_result_int(ctx, dateArg(argv[0]).hour()); }
void minute(sqlite3_context* ctx, int, sqlite3_value** argv) { sqlite3_result_int(ctx, dateArg(argv[0]).minute()); }
void second(sqlite3_context* ctx, int, sqlite3_value** argv) { sqlite3_result_int(ctx, dateArg(argv[0]).second()); }
void weekday(sqlite3_context* ctx, int, sqlite3_value** argv) { sqlite3_result_int(ctx, dateArg(argv[0]).weekday()); }
void today(sqlite3_context* ctx, int, sqlite3_value**) { resultNumber(ctx, text::Date::now().datePart().serial()); }
void now(sqlite3_context* ctx, int, sqlite3_value**) { sqlite3_result_double(ctx, text::Date::now().serial()); }
void timeOfDay(sqlite3_context* ctx, int, sqlite3_value**) { sqlite3_result_double(ctx, text::Date::now().timeFraction()); }

// ---- Aggregates ---------------------------------------------------------------------------

// The state of an aggregate in SQLite's context, which comes zeroed and only 8-byte aligned:
// a state holding a 128-bit integer is placed at its own alignment inside a larger block.
// Null before the first row (`create` false) or when SQLite has no memory.
template <class T>
T* aggregateState(sqlite3_context* ctx, bool create) {
    // SQLite frees the block without running a destructor, so a state that owns something must
    // release it in its final function.
    static_assert(std::is_trivially_copyable_v<T>, "the state starts as zeroed bytes");
    // SQLite returns the same block for each call within a group, so the aligned address is the
    // same too. The extra alignof(T) bytes leave room for the shift: with a 16-byte alignment and
    // a block 8 bytes off, the state starts 8 bytes in.
    void* raw = sqlite3_aggregate_context(ctx, create ? static_cast<int>(sizeof(T) + alignof(T)) : 0);
    if (!raw) return nullptr;
    std::size_t space = sizeof(T) + alignof(T);
    return static_cast<T*>(std::align(alignof(T), sizeof(T), raw, space));
}

// Sum as Jet gives it: whole numbers exactly, amounts of up to four decimals exactly (as
// Currency adds them), anything else as a Double; no rows or only Nulls give Null.
struct SumState {
    // `any`: a row that isn't Null was seen. `fractional`: a value not stored as INTEGER came,
    // even if it was whole. `inexact`: a value didn't fit four decimals, so tenThousandths is
    // incomplete. `intOverflow`: `whole` has wrapped.
    bool any, fractional, inexact, intOverflow;
    // Sum of the INTEGER rows alone, so it is the answer only while fractional and intOverflow are
    // both unset.
    sqlite3_int64 whole;
    // Sum of the rows in units of 1/10000. It has 128 bits because one 64-bit integer times 10000
    // can already pass 64.
    text::Int128 tenThousandths;
    // Plain Double sum of all rows, the fallback when neither exact sum can be used.
    double real;
};

void sumStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // Which sum will serve is known only after the last row, so they are kept side by side and
    // sumFinal chooses.
    auto* s = aggregateState<SumState>(ctx, true);
    if (!s || isNull(argv[0])) return;
    s->any = true;
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER) {
        sqlite3_int64 v = sqlite3_value_int64(argv[0]);
        // The builtin stores the wrapped value on overflow; the flag is what keeps sumFinal from
        // using it.
        if (__builtin_add_overflow(s->whole, v, &s->whole)) s->intOverflow = true;
        s->tenThousandths += static_cast<text::Int128>(v) * 10000;
        s->real += static_cast<double>(v);
        return;
    }
    double v = numberArg(argv[0]);
    s->fractional = true;
    s->real += v;
    double scaled = v * 10000.0;
    double r = std::nearbyint(scaled);
    // The tolerance lets through the noise of binary fractions: 0.1 and 0.2 count as 1000 and
    // 2000, and their sum comes out as 0.3. A value such as 0.12345 scales to about 1234.5, too
    // far from a whole number, and marks the sum inexact. The 9.0e18 limit keeps each scaled value
    // within 64 bits.
    if (std::fabs(scaled - r) > std::max(1e-7, std::fabs(r) * 1e-13) || std::fabs(r) > 9.0e18) s->inexact = true;
    else s->tenThousandths += static_cast<text::Int128>(r);
}

void sumFinal(sqlite3_context* ctx) {
    auto* s = aggregateState<SumState>(ctx, false);
    // The state is null when no step ran; `any` is unset when all rows were Null.
    if (!s || !s->any) {
        sqlite3_result_null(ctx);
    } else if (!s->fractional && !s->intOverflow) {
        sqlite3_result_int64(ctx, s->whole);
    } else if (!s->inexact && s->tenThousandths < static_cast<text::Int128>(INT64_MAX) &&
               s->tenThousandths > static_cast<text::Int128>(INT64_MIN)) {
        sqlite3_result_double(ctx, text::Currency::fromRaw(static_cast<int64_t>(s->tenThousandths)).toDouble());
    } else {
        sqlite3_result_double(ctx, s->real);
    }
}

// `value` is a copy owned by the state. `seen` is kept apart from it so that a first row holding
// Null still counts as the first.
struct PickState {
    sqlite3_value* value;
    bool seen;
};

// Shared step of jet_first and jet_last: with Last false the rows after the first are ignored,
// with Last true each row replaces the one before. Nulls are not skipped. Nothing here throws, so
// it is registered without guardedStep.
template <bool Last>
void pickStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto* s = aggregateState<PickState>(ctx, true);
    if (!s || (s->seen && !Last)) return;
    // Frees the previous row's copy; for the first row the pointer is null, which
    // sqlite3_value_free accepts.
    sqlite3_value_free(s->value);
    // The argument is valid only during this call, so a copy is needed to carry it to pickFinal.
    s->value = sqlite3_value_dup(argv[0]);
    s->seen = true;
}

void pickFinal(sqlite3_context* ctx) {
    auto* s = aggregateState<PickState>(ctx, false);
    if (!s || !s->value) {
        sqlite3_result_null(ctx);
        return;
    }
    // SQLite takes its own copy of the result here, so the state's copy can be freed straight
    // after.
    sqlite3_result_value(ctx, s->value);
    sqlite3_value_free(s->value);
    s->value = nullptr;
}

// For steps that can throw: sumStep does when a text can't be read as a number, and the error then
// fails the statement.
template <void (*Step)(sqlite3_context*, int, sqlite3_value**)>
void guardedStep(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    guarded(ctx, [&] { Step(ctx, argc, argv); });
}

// ---- The collation JET -------------------------------------------------------------------

// UTF-8 to Windows-1252 in a small stack buffer, spilling to `heap` for long texts.
std::string_view narrow(const void* p, int n, char* buf, size_t cap, std::string& heap) {
    // The result may point into `p`, `buf` or `heap`, so all three must outlive it.
    std::string_view s(static_cast<const char*>(p), static_cast<size_t>(n));
    if (ascii(s)) return s;
    // Each character written here takes one byte for one or two read, so the output can't pass the
    // input's length, and this one check covers every write to `buf`.
    if (s.size() <= cap) {
        // Every character below 0x800 takes two bytes; decode the common Latin range here, and
        // leave anything else (malformed text an outside program wrote too) to the full converter.
        size_t o = 0;
        for (size_t i = 0; i < s.size();) {
            unsigned char c = static_cast<unsigned char>(s[i]);
            if (c < 0x80) { buf[o++] = static_cast<char>(c); ++i; continue; }
            // At the end of the text `next` is 0, which fails the continuation test, so a sequence
            // cut short goes to the full converter.
            unsigned char next = i + 1 < s.size() ? static_cast<unsigned char>(s[i + 1]) : 0;
            if (c >= 0xC2 && c <= 0xDF && (next & 0xC0) == 0x80) {
                // For "è", bytes C3 A8, this is (3 << 6) | 0x28 = 0xE8.
                char32_t cp = ((c & 0x1Fu) << 6) | (next & 0x3Fu);
                int b = text::unicodeToCp1252(cp);
                if (b >= 0) { buf[o++] = static_cast<char>(b); i += 2; continue; }
            }
            // Starts again from the whole text and drops what `buf` holds. The euro sign comes
            // this way, since it takes three bytes in UTF-8.
            heap = text::utf8ToCp1252(s);
            return heap;
        }
        return {buf, o};
    }
    heap = text::utf8ToCp1252(s);
    return heap;
}

int jetCollate(void*, int n1, const void* p1, int n2, const void* p2) {
    // Two ASCII texts are settled here without any conversion; kNotAscii sends the pair to the
    // slower path. Both paths must agree on one order, because indexes that use JET are stored in
    // it: a change to the order means rebuilding them.
    const int quick = text::collateAscii(std::string_view(static_cast<const char*>(p1), static_cast<size_t>(n1)),
                                         std::string_view(static_cast<const char*>(p2), static_cast<size_t>(n2)));
    if (quick != text::kNotAscii) return quick;
    // Each side has its own buffer and spill string because both views are in use at once during
    // the comparison.
    char b1[256], b2[256];
    std::string h1, h2;
    return text::collate(narrow(p1, n1, b1, sizeof b1, h1), narrow(p2, n2, b2, sizeof b2, h2));
}

struct Scalar {
    const char* name;
    int argc;  // -1: any count
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
    // Lets SQLite compute a call with constant arguments once and reuse the result. It is false
    // for the functions that read the clock.
    bool deterministic = true;
};

} // namespace

// Called for each connection, since SQLite keeps collations and functions per connection. The
// names are what the SQL refers to, so renaming one breaks the statements that use it.
int registerDialect(sqlite3* connection) {
    int rc = sqlite3_create_collation_v2(connection, "JET", SQLITE_UTF8, nullptr, jetCollate, nullptr);
    // A fixed count is enforced by SQLite before the body runs, so those bodies index argv without
    // looking at argc. The count must therefore match what the body reads.
    static const Scalar scalars[] = {
        {"jet_like", 2, entry<like>},        {"jet_add", 2, entry<add>},          {"jet_div", 2, entry<divide>},
        {"jet_idiv", 2, entry<intDivide>},   {"jet_mod", 2, entry<modulo>},       {"jet_pow", 2, entry<power>},
        {"jet_instr", -1, entry<instr>},     {"jet_mid", -1, entry<mid>},         {"jet_left", 2, entry<left>},
        {"jet_right", 2, entry<right>},      {"jet_len", 1, entry<len>},          {"jet_ucase", 1, entry<ucase>},
        {"jet_lcase", 1, entry<lcase>},      {"jet_trim", 1, entry<trim>},        {"jet_ltrim", 1, entry<ltrim>},
        {"jet_rtrim", 1, entry<rtrim>},      {"jet_chr", 1, entry<chr>},          {"jet_asc", 1, entry<asc>},
        {"jet_space", 1, entry<space>},      {"jet_val", 1, entry<val>},          {"jet_str", 1, entry<str>},
        {"jet_cstr", 1, entry<cstr>},        {"jet_cstr_date", 1, entry<cstrDate>}, {"jet_format", -1, entry<format>},
        {"jet_cint", 1, entry<cint>},
        {"jet_clng", 1, entry<clng>},        {"jet_cdbl", 1, entry<cdbl>},        {"jet_ccur", 1, entry<ccur>},
        {"jet_abs", 1, entry<absolute>},     {"jet_int", 1, entry<intPart>},      {"jet_fix", 1, entry<fixPart>},
        {"jet_sgn", 1, entry<sign>},         {"jet_datevalue", 1, entry<datevalue>},
        {"jet_timevalue", 1, entry<timevalue>}, {"jet_cdate", 1, entry<cdate>}, {"jet_dateserial", 3, entry<dateserial>},
        {"jet_year", 1, entry<year>},        {"jet_month", 1, entry<month>},      {"jet_day", 1, entry<day>},
        {"jet_hour", 1, entry<hour>},        {"jet_minute", 1, entry<minute>},    {"jet_second", 1, entry<second>},
        {"jet_weekday", 1, entry<weekday>},  {"jet_date", 0, entry<today>, false}, {"jet_now", 0, entry<now>, false},
        {"jet_time", 0, entry<timeOfDay>, false},
    };
    // The first failure is the answer; the rest are still tried.
    auto keep = [&rc](int r) {
        if (rc == SQLITE_OK) rc = r;
    };
    for (const Scalar& f : scalars) {
        int flags = SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC : 0);
        keep(sqlite3_create_function_v2(connection, f.name, f.argc, flags, nullptr, f.fn, nullptr, nullptr, nullptr));
    }
    // An aggregate passes a step and a final function in place of the scalar one. Only the step of
    // jet_sum needs the guard.
    keep(sqlite3_create_function_v2(connection, "jet_sum", 1, SQLITE_UTF8, nullptr, nullptr, guardedStep<sumStep>,
                                    sumFinal, nullptr));
    // jet_first and jet_last differ only in the step. Their result depends on the order in which
    // SQLite feeds the rows of a group.
    keep(sqlite3_create_function_v2(connection, "jet_first", 1, SQLITE_UTF8, nullptr, nullptr, pickStep<false>,
                                    pickFinal, nullptr));
    keep(sqlite3_create_function_v2(connection, "jet_last", 1, SQLITE_UTF8, nullptr, nullptr, pickStep<true>, pickFinal,
                                    nullptr));
    return rc;
}

} // namespace db::jet

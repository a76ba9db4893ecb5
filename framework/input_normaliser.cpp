/*
 * Turns typed text into the shape a `SistemaForm` asks for in two passes: a filter copies the
 * characters the mode admits, then modes 2 and 3 read what is left as a number and format it
 * again. The `Sistema` overloads settle Null and trimming, and write those back to the caller,
 * before `normalise` runs on a text it only reads. What `readAmount` may take as grouping depends
 * on what the filter did with "." and ",", so the two have to change together.
 */
#include "framework/input_normaliser.h"

#include "platform/text/casefold.h"
#include "platform/text/format.h"
#include "platform/text/vb.h"

namespace framework {
namespace {

constexpr char kAcute = '\xB4';

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// An amount as the filter left it, read in the Italian way: an optional leading "-", the
// whole part (with `grouping` between thousands, ignored), then the decimal comma and its
// digits; reading stops at the first character that cannot continue the number. With
// `lastCommaDecimal` only the last comma is the decimal one and earlier commas group.
double readAmount(std::string_view s, char grouping, bool lastCommaDecimal) {
    // With AllCommas the filter has made "1.234,50" into "1,234,50"; the comma at index 5 is the
    // decimal one and the comma at index 1 is skipped, giving "1234,50". Without the flag the
    // grouping character is ".", so the first comma ends the whole part.
    size_t decimalAt = std::string_view::npos;
    if (lastCommaDecimal) decimalAt = s.rfind(',');
    std::string clean;
    size_t i = 0;
    if (i < s.size() && s[i] == '-') clean += s[i++];
    bool digits = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (isDigit(c)) { clean += c; digits = true; continue; }
        if (c == grouping && (!lastCommaDecimal || i != decimalAt)) continue;
        break;
    }
    if (i < s.size() && s[i] == ',') {
        std::string fraction;
        for (++i; i < s.size() && isDigit(s[i]); ++i) fraction += s[i];
        if (!fraction.empty()) { clean += "," + fraction; digits = true; }
    }
    if (!digits) return 0;
    try {
        const double v = text::CDbl(clean);
        return v == 0 ? 0.0 : v;  // no "-0,00"
    } catch (const std::exception&) {
        return 0;  // beyond a Double: no amount a clerk can mean
    }
}

std::string formatAmount(double v, const char* pattern) {
    std::string out = text::Trim(text::Format(v, pattern));
    // A negative amount that rounds to zero shows as zero.
    if (out.find_first_not_of("-0.,") == std::string::npos && out[0] == '-') out.erase(0, 1);
    return out;
}

std::string normalise(const std::string& testo, int tipo, const SistemaForm& form) {
    if (tipo < 0 || tipo > form.highestMode) return "0";
    // Signed, so that `n - 2` below goes negative for a text of one character instead of wrapping
    // round to a huge value.
    const long n = static_cast<long>(testo.size());
    std::string out;
    out.reserve(testo.size());
    for (long i = 0; i < n; ++i) {
        const char c = static_cast<char>(text::upperChar(static_cast<unsigned char>(testo[static_cast<size_t>(i)])));
        const bool digit = isDigit(c);
        switch (tipo) {
        case 0:
            if (c == '\'') {
                if (form.apostrophe == SistemaForm::Apostrophe::Acute) out += kAcute;
                else if (form.apostrophe == SistemaForm::Apostrophe::Blank) out += ' ';
            } else if (c == kAcute && form.apostrophe == SistemaForm::Apostrophe::Blank) {
                out += ' ';
            } else {
                out += c;
            }
            break;
        case 1:
            if (digit || c == ',' || c == '-' || (c == '.' && form.mode1KeepsPoint)) out += c;
            break;
        case 2:
            if (digit || c == '-' || c == ',') {
                out += c;
            } else if (c == '.') {
                switch (form.amount) {
                // The position is counted in the text before filtering: in "1234.50" n is 7 and
                // the point has i = 4, so 5 == 5 makes it a comma. A point elsewhere stays and is
                // skipped later as grouping.
                case SistemaForm::Amount::Decimal: out += i + 1 == n - 2 ? ',' : '.'; break;
                case SistemaForm::Amount::AllCommas: out += ','; break;
                default: break;  // the whole-number forms drop it
                }
            }
            break;
        case 3:
            if (digit || c == '-' || c == ',' || c == '.') out += c;
            break;
        case 4:
            if (digit || c == '-') out += c;
            else if (c == ',') out += '.';
            break;
        default:
            break;
        }
    }
    if (out.empty()) out = tipo == 0 ? " " : "0";
    if (tipo == 2) {
        switch (form.amount) {
        case SistemaForm::Amount::Decimal: return formatAmount(readAmount(out, '.', false), "##,###,##0.00");
        case SistemaForm::Amount::AllCommas: return formatAmount(readAmount(out, ',', true), "##,###,##0.00");
        // The filter has dropped the points for this form and the next, so "1234.50" arrives as
        // "123450"; only a comma can start the decimals.
        case SistemaForm::Amount::WholeNumber: return formatAmount(readAmount(out, '.', false), "#,###,###,##0");
        case SistemaForm::Amount::TwoDecimals: return formatAmount(readAmount(out, '.', false), "#,###,###,##0.00");
        }
    }
    if (tipo == 3) return formatAmount(readAmount(out, '.', false), "##,###,##0.00");
    return out;
}

} // namespace

std::string Sistema(std::string& Testo, int Tipo, const SistemaForm& form) {
    if (form.trim) Testo = text::Trim(Testo);
    return normalise(Testo, Tipo, form);
}

std::string Sistema(std::optional<std::string>& Testo, int Tipo, const SistemaForm& form) {
    if (!Testo) {
        if (form.null == SistemaForm::Null::EmptyResult) return "";
        Testo = " ";
        // Calls `normalise` directly, since the trimming overload would shorten this blank to an
        // empty text in the caller's variable.
        return normalise(*Testo, Tipo, form);
    }
    return Sistema(*Testo, Tipo, form);
}

std::string Sistema(std::string_view Testo, int Tipo, const SistemaForm& form) {
    // The local copy takes the write-back and, being an lvalue string, selects the first overload
    // rather than this one again.
    std::string copy(Testo);
    return Sistema(copy, Tipo, form);
}

} // namespace framework

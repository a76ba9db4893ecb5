/*
 * Turns the fixed-position fields of an old record into the text, numbers and dates of the new
 * archives. Each conversion cuts its characters out of the line through `campo`, which tolerates
 * short lines, and then passes them to the number parser or the text normaliser. Dates also need
 * the century threshold from the settings, which are checked as they are read so that an import
 * never starts with unusable ones.
 */
#include "programs/ArchiveMigrate/conversions.h"

#include "archives/definitions.h"
#include "framework/input_normaliser.h"
#include "platform/shell/settings.h"
#include "platform/text/codepage.h"
#include "platform/text/vb.h"

#include <charconv>
#include <stdexcept>

namespace archivemigrate {

namespace {

const framework::SistemaForm& oldest() {
    static const framework::SistemaForm f = framework::SistemaForm::oldest();
    return f;
}

// A missing or blank setting gives the fallback. Text that is not wholly a number, such as 12a, or
// that overflows an int becomes -1, which both checks in `leggiImpostazioni` refuse.
int intSetting(std::string_view key, int fallback) {
    const std::string v = text::Trim(shell::getSetting(shell::kApplication, kSezione, key));
    if (v.empty()) return fallback;
    int n = 0;
    const auto res = std::from_chars(v.data(), v.data() + v.size(), n);
    if (res.ec != std::errc() || res.ptr != v.data() + v.size()) n = -1;
    return n;
}

bool isBlank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

} // namespace

Impostazioni leggiImpostazioni() {
    Impostazioni s;
    s.codicePagina = intSetting(kChiaveCodicePagina, s.codicePagina);
    if (!text::isOemCodePage(s.codicePagina))
        throw std::invalid_argument(std::string("Impostazione ") + kChiaveCodicePagina +
                                    " non valida: ammessi 850, 437 o 1252.");
    s.sogliaSecolo = intSetting(kChiaveSogliaSecolo, s.sogliaSecolo);
    // Both ends are useful: 0 puts every two-digit year in the 1900s, 100 puts every one in the
    // 2000s.
    if (s.sogliaSecolo < 0 || s.sogliaSecolo > 100)
        throw std::invalid_argument(std::string("Impostazione ") + kChiaveSogliaSecolo +
                                    " non valida: un numero da 0 a 100.");
    return s;
}

std::string_view Riga::campo(int p, int w) const {
    // Without the length check, substr would throw for a position past the end. For ABCDE,
    // position 4 and width 5 give DE.
    if (p < 1 || w <= 0 || static_cast<size_t>(p) > testo_.size()) return {};
    return testo_.substr(static_cast<size_t>(p - 1), static_cast<size_t>(w));
}

bool isPlainNumber(std::string_view s) {
    bool segno = false, punto = false, cifre = false;
    for (char c : s) {
        if (c == ' ') continue;
        if (c >= '0' && c <= '9') cifre = true;
        else if ((c == '-' || c == '+') && !segno && !cifre && !punto) segno = true;
        else if (c == '.' && !punto) punto = true;
        else return false;
    }
    return true;
}

char Riga::carattere(int p) const {
    std::string_view c = campo(p, 1);
    return c.empty() ? ' ' : c[0];
}

std::string asText(const Riga& r, int p, int w) {
    return framework::Sistema(text::Trim(r.campo(p, w)), 0, oldest());
}

double asNumber(const Riga& r, int p, int w) { return text::Val(r.campo(p, w)); }

std::string decimalText(double v) { return text::PointText(v); }

std::string asRoom(const Riga& r, int p, int w) {
    return framework::Sistema(decimalText(asNumber(r, p, w)), 0, oldest());
}

std::string fullYear(std::string_view yy, const Impostazioni& s) {
    // The threshold itself belongs to the 1900s: with 10, year 09 gives 2009 and 10 gives 1910.
    return (text::Val(yy) < s.sogliaSecolo ? "20" : "19") + std::string(yy);
}

std::string dateText(std::string_view dd, std::string_view mm, std::string_view yy, const Impostazioni& s) {
    // This test has to come before the century is added, because a blank year parses as 0 and
    // would turn an empty date into 20 followed by blanks.
    if (isBlank(dd) && isBlank(mm) && isBlank(yy)) return " ";
    return framework::Sistema(fullYear(yy, s) + std::string(mm) + std::string(dd), 0, oldest());
}

namespace {

// The six characters at p, blank-filled past the end of the line.
std::string six(const Riga& r, int p) {
    std::string d(r.campo(p, 6));
    // The padding guarantees the callers' substr calls at offsets 2 and 4, which would throw on a
    // shorter string.
    d.resize(6, ' ');
    return d;
}

} // namespace

std::string asDateYmd(const Riga& r, int p, const Impostazioni& s) {
    const std::string d = six(r, p);
    return dateText(std::string_view(d).substr(4, 2), std::string_view(d).substr(2, 2), std::string_view(d).substr(0, 2), s);
}

std::string asDateDmy(const Riga& r, int p, const Impostazioni& s) {
    const std::string d = six(r, p);
    return dateText(std::string_view(d).substr(0, 2), std::string_view(d).substr(2, 2), std::string_view(d).substr(4, 2), s);
}

double asDigits(const Riga& r, int p, int w) {
    // For 1.234,50 the normaliser first removes the point, and the parser then stops at the comma,
    // leaving 1234.
    return text::Val(framework::Sistema(r.campo(p, w), 1, oldest()));
}

std::string asDocumentKind(const Riga& r, int p) {
    return r.carattere(p) == 'F' ? archives::DatiFattura::kFattura : archives::DatiFattura::kRicevuta;
}

double asTimesTen(const Riga& r, int p, int w) { return asNumber(r, p, w) * 10; }

double asSeries(const Riga& r, int p) {
    // A blank or absent series also parses as 0 and so becomes 1.
    const double n = asNumber(r, p, 1);
    return n == 0 ? 1 : n;
}

} // namespace archivemigrate

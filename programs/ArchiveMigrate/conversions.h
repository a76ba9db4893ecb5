#pragma once
// The old system's records and the conversions every import applies to their fields.
#include <string>
#include <string_view>

namespace archivemigrate {

// How the old files are read: settings of this program (section "ArchiveMigrate").
struct Impostazioni {
    // The code page the old system wrote its files in: 850 (the DOS Latin-1 page), 437, or
    // 1252 for files already moved to Windows-1252.
    int codicePagina = 850;
    // Two-digit years below it are 20yy, the others 19yy: birth dates of the 1940s stay in
    // the 1900s, and the old system's last years (2000-2009) are read as such.
    int sogliaSecolo = 10;
};

inline constexpr const char kSezione[] = "ArchiveMigrate";
inline constexpr const char kChiaveCodicePagina[] = "CodicePagina";
inline constexpr const char kChiaveSogliaSecolo[] = "SogliaSecolo";

// The settings as saved, the defaults where a key is missing. A value that is not one of
// the accepted ones throws std::invalid_argument with the clerk's message.
Impostazioni leggiImpostazioni();

// One record of an old file, already in Windows-1252. Positions are 1-based; those beyond
// the end of a short line read as blanks.
class Riga {
public:
    // `nonNumerici`, when given, receives the name of each number field whose old text holds
    // more than digits, blanks, a point and a sign (read as far as the parser goes).
    using Segnala = void (*)(void* chi, const char* campo);
    Riga(std::string_view testo, long numero, Segnala nonNumerici = nullptr, void* chi = nullptr)
        : testo_(testo), numero_(numero), segnala_(nonNumerici), chi_(chi) {}
    long numero() const { return numero_; }
    std::string_view testo() const { return testo_; }
    // Characters p to p+w-1 as they stand (shorter, or empty, past the end).
    std::string_view campo(int p, int w) const;
    // The character at p; a blank past the end.
    char carattere(int p) const;
    void segnalaNonNumerico(const char* campo) const {
        if (segnala_) segnala_(chi_, campo);
    }

private:
    std::string_view testo_;
    long numero_;
    Segnala segnala_;
    void* chi_;
};

// True when `s` is a plain number as the old files write one: blanks, an optional sign,
// digits and at most one point (blank is 0).
bool isPlainNumber(std::string_view s);

// Text (p, w): trimmed, upper-cased, apostrophes dropped; empty gives one blank.
std::string asText(const Riga& r, int p, int w);
// Number (p, w): the old number parser's value (blanks skipped, stops at the first character
// that cannot go on, no digits 0). text::OverflowError beyond a Double.
double asNumber(const Riga& r, int p, int w);
// Room (p, w): Number as plain decimal text (00101 gives "101").
std::string asRoom(const Riga& r, int p, int w);
// Date YYMMDD (p) and Date DDMMYY (p): six characters as yyyymmdd, the century by
// `sogliaSecolo`; six blanks (or none, past the end) give the archives' empty " ".
std::string asDateYmd(const Riga& r, int p, const Impostazioni& s);
std::string asDateDmy(const Riga& r, int p, const Impostazioni& s);
// Times ten (p, w): Number (p, w) multiplied by 10 (lire amounts of the old files).
double asTimesTen(const Riga& r, int p, int w);
// Digits (p, w): only digits, commas and minus signs kept, then Number ("1.234,50" gives 1234).
double asDigits(const Riga& r, int p, int w);
// Document kind (p): "Fattura n." for "F", else "Ricevuta n.".
std::string asDocumentKind(const Riga& r, int p);
// Series (p): Number (p, 1), 0 read as 1.
double asSeries(const Riga& r, int p);

// A day, month and two-digit year (each two characters) as yyyymmdd by the century rule;
// all blank gives " ".
std::string dateText(std::string_view dd, std::string_view mm, std::string_view yy, const Impostazioni& s);
// The four-digit year of a two-digit one: "03" gives "2003", "98" gives "1998".
std::string fullYear(std::string_view yy, const Impostazioni& s);
// A number as plain decimal text ("101", "-5", "2.5").
std::string decimalText(double v);

} // namespace archivemigrate

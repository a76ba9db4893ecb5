#pragma once
// The cells of the availability database as every writer lays them out: the five-character
// day counters of DisponibilitàTipi, the day cells of the Monitor chart, the row keys, the
// three-character name slices, the walk of a stay's days over months and years, and the
// colour of a charted day from Colori.
#include "platform/db/database.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace disponibilita {

// ------------------------------------------------------------------ counters
inline constexpr int kGiorni = 31;          // day cells in every month row
inline constexpr int kLarghezzaContatore = 5;
inline constexpr long kContatoreMinimo = -9999;
inline constexpr long kContatoreMassimo = 99999;

// The number right-aligned in five characters, the minus before its digits ("   -2");
// none when it needs more than five.
std::optional<std::string> cellaContatore(long valore);
// What five characters spell (Val); blanks read 0.
long leggiContatore(std::string_view cella);

// ------------------------------------------------------------------ chart cells
inline constexpr int kLarghezzaCodice = 5;
inline constexpr int kLarghezzaNome = 3;    // Cliente, Red, Green, Blue

// A reservation's number right-aligned in five characters, an in-house card's left-aligned
// ("12   "), as each writer has always written it for the outside readers; none when the
// number is negative or has more than five digits.
std::optional<std::string> codiceDestra(long numero);
std::optional<std::string> codiceSinistra(long numero);
inline constexpr const char kCodiceTolto[] = "00000";      // a day taken out
inline constexpr const char kCodiceAssegnata[] = "99999";  // a room assigned to an allotment

// The Uso codes of a day.
namespace uso {
inline constexpr char kLibero = ' ';
inline constexpr char kConfermata = 'C';   // kinds "C" and "D"
inline constexpr char kOpzione = 'P';
inline constexpr char kAllotment = 'R';
inline constexpr char kAssegnata = 'Y';    // a room assigned to an allotment
inline constexpr char kInCasa = 'O';       // an in-house guest
} // namespace uso

struct Colore {
    int rosso = 255, verde = 255, blu = 255;
    friend bool operator==(const Colore&, const Colore&) = default;
};
inline constexpr Colore kBianco{255, 255, 255};
inline constexpr Colore kNero{0, 0, 0};
// A component as three digits, "005"; outside 0..255 it is brought to the nearer end.
std::string componente(int valore);

// What one day of a chart row holds.
struct Cella {
    char Uso = uso::kLibero;
    std::string Codice;    // five characters
    std::string Cliente;   // three
    Colore colore;
};
// The cells of a day taken out: a blank, "00000", blanks in the name and colours.
Cella cellaTolta();

// ------------------------------------------------------------------ keys
// "yyyymm" followed by `codice` (a room type or a room number) with its blanks trimmed:
// AMT of DisponibilitàTipi, AMC of Monitor.
std::string chiaveMese(int anno, int mese, std::string_view codice);

// ------------------------------------------------------------------ name slices
// The label of a charted stay, given out three characters a day; a last slice shorter than
// three is padded with blanks. Past its end the label starts again from its first character,
// or, when a follow-on text is set, goes on with that text (and starts that again after it).
class Etichetta {
public:
    explicit Etichetta(std::string testo, std::optional<std::string> seguito = {});
    std::string prossima();

private:
    std::string testo_;
    std::optional<std::string> seguito_;
    size_t posizione_ = 0;
};

// ------------------------------------------------------------------ days and months
struct Giorno {
    int anno = 0, mese = 0, giorno = 0;
    friend auto operator<=>(const Giorno&, const Giorno&) = default;
};
// An archive date yyyymmdd that is a real day (from 1900 on, as the date boxes accept);
// none otherwise.
std::optional<Giorno> giornoArchivio(std::string_view yyyymmdd);
std::string testoArchivio(Giorno g);  // yyyymmdd
// Days of a month: February has 29 when Bisestile holds for the year.
int giorniMese(int anno, int mese);
Giorno giornoPrima(Giorno g);
Giorno giornoDopo(Giorno g);

// The days of one month row that a walk touches, from `dal` to `al` inclusive.
struct Tratto {
    int anno = 0, mese = 0, dal = 0, al = 0;
    friend bool operator==(const Tratto&, const Tratto&) = default;
};
// The months from `primo` to `ultimo`, both days included; none when `ultimo` is before.
std::vector<Tratto> tratti(Giorno primo, Giorno ultimo);
// The nights of a stay from its arrival to the day before its departure.
std::vector<Tratto> notti(Giorno arrivo, Giorno partenza);

// ------------------------------------------------------------------ colours
// The colour of a charted day: the hotel's Colori row of `Tipo` for the company or agency
// (`Utente` "D" or "A" with its code; no first try when none is given), else the hotel's
// default row of `Tipo` (Utente blank, Codice 0), else `fisso`.
struct Titolare {
    std::string Utente;  // "D" company, "A" agency
    long Codice = 0;
};
Colore cercaColore(db::Database& colori, int hotel, std::string_view Tipo, const std::optional<Titolare>& titolare,
                   Colore fisso);

namespace tipo_colore {
inline constexpr const char kAllotment[] = "ALLOT";
inline constexpr const char kConfermata[] = "CONFE";
inline constexpr const char kOpzione[] = "OPZIO";
inline constexpr const char kInCasa[] = "OCCUP";
} // namespace tipo_colore

} // namespace disponibilita

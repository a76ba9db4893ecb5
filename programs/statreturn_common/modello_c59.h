#pragma once
// The daily return on the statistics institute's form C/59: a framed heading with the hotel
// and the day's figures, then arrivals and departures per nation and per province side by
// side, 30 rows a page; and the same figures as the tab-separated file Raver.txt.
#include "programs/statreturn_common/conteggio.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace stats {

inline constexpr size_t kLarghezzaModello = 80;
inline constexpr int kRighePagina = 30;
inline constexpr const char kRaverTxt[] = "Raver.txt";
inline constexpr const char kNonCodificata[] = "Non Codificata";
inline constexpr const char kTitoloProvince[] = " Provincia di Residenza    ";
inline constexpr const char kTitoloRegioni[] = " Regione di Residenza      ";

// The heading hotel's four fields as the form prints them (each at least 40 characters).
struct Intestazione {
    std::string Localita, Riferimento, RagioneSociale, Categoria;
};

// The registry row "Numero = n" of AnagraficaHotels.mdb in `cartella`; blanks without one.
Intestazione intestazione(const fs::path& cartella, long numero);

struct OpzioniModello {
    std::string data;        // the reference day as the desk holds it, dd/mm/yyyy
    long pagina = 1;         // the first page's number
    bool incremento = true;  // each new page takes the next number
    std::string titoloDestra = kTitoloProvince;  // the right-hand column's heading, 27 characters
};

// The printed name of a row's code: the nation side asks with `estero` true.
using Descrizione = std::function<std::string(bool estero, const std::string& codice)>;

// The printed names from CodiciVari of Comuni.mdb: the row of `hotel` with Tipo 0 (nation) or
// `tipoDestra` (2 province, 1 region) and that Sigla; "Non Codificata" when there is none.
// The archive stays open while the returned function lives.
Descrizione descrizioniStampate(const fs::path& cartella, int16_t hotel, int tipoDestra = 2);

struct Modello {
    std::vector<std::string> righe;      // the report's lines; a form feed alone between pages
    std::vector<std::string> raverTxt;   // Raver.txt's lines
    long ultimaPagina = 0;               // the number of the last page written
    int pagine = 0;
};

// The form and Raver.txt of a counted (and sorted) day.
Modello componiModello(const Conteggio& c, const Intestazione& h, const Descrizione& descrizione,
                       const OpzioniModello& o);

// The 30 template lines of a page, 80 characters each (line 29 is the empty table row).
std::vector<std::string> righeIntestazione(const ConteggioGiorno& g, const Intestazione& h, std::string_view data,
                                           long pagina, std::string_view titoloDestra = kTitoloProvince);

// The whole numeric value of a box's text as the form reads it ("42", " 7", "abc" 0), kept
// within a billion either way.
long numeroDi(std::string_view testo);

// A number as Raver.txt writes it: the sign place, the digits, a blank (" 12 ").
std::string numeroTxt(long n);

} // namespace stats

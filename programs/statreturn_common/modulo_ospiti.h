#pragma once
// The per-guest daily form (C/60, or the same table under a C/59 heading): the hotel and the
// day's figures framed at the top, then one row for each arriving guest on the left and one
// for each departing guest on the right, 30 rows a page, 108 columns. One routine; the
// programs of the family differ only in the options.
#include "programs/statreturn_common/conteggio.h"
#include "programs/statreturn_common/modello_c59.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stats {

inline constexpr size_t kLarghezzaModulo = 108;
inline constexpr const char kSenzaCodice[] = "???";  // a nation or province without a code row
inline constexpr const char kModuloC60[] = "    C/60    ";
inline constexpr const char kModuloC59[] = "    C/59    ";
inline constexpr const char kTitoloProgressivo[] = " P.S. ";
inline constexpr const char kTitoloSchedina[] = " SCH. ";

// What the number column holds.
enum class NumeroStampato {
    Progressivo,  // the guest code NumeroProgressivo
    Schedina,     // the police-card number NumeroSchedina
};

// The heading block and the table's frames.
enum class TestataModulo {
    C60,    // the C/60 form's: a 52/53 split, the table's columns joined into the rules
    Nuova,  // the newer one: a 55/50 split, plain rules over the column headings
};

// How a last page that is not full ends, after its empty rows and line 26.
enum class ChiusuraModulo {
    Notti,  // the nights lines, then a form feed unless the option letters hold "U"
    Nulla,  // nothing more
};

struct OpzioniModulo {
    std::string codiceModulo = kModuloC60;       // the left box of line 4, 12 characters
    NumeroStampato numero = NumeroStampato::Progressivo;
    std::string titoloNumero = kTitoloProgressivo;  // the number column's heading, 6 characters
    // The nights column: 4 ("NOTT" over "INT."), 3 ("NOT" over "INT") or 0, none; the notes
    // column takes what is left of the 33 columns after the arrival date.
    size_t notti = 4;
    TestataModulo testata = TestataModulo::C60;
    bool nottiAPaginaPiena = false;  // a full page also ends with the nights lines
    ChiusuraModulo chiusura = ChiusuraModulo::Notti;

    size_t note() const { return 33 - (notti > 0 ? notti + 1 : 0); }
};

// What the form prints of a listed guest's card.
struct SchedaModulo {
    std::optional<int32_t> numero;  // for the number column; none prints blanks
    std::string descrizione;        // the nation's or the province's, 20 columns
    std::string DataArrivo, DataPartenzaReale;
};
// The card of a guest code; none when it is no longer there.
using LetturaScheda = std::function<std::optional<SchedaModulo>(int32_t codice)>;

// The in-house cards of `hotel` by guest code, with their descriptions from CodiciVari of
// Comuni.mdb: for "I" in Nazione the province (Tipo 2) of Provincia, else the nation
// (Tipo 0) of Nazione, the first row of any hotel, "???" when none. The archives stay
// open while the returned function lives.
LetturaScheda schedeModulo(const fs::path& cartella, int16_t hotel, NumeroStampato numero);

struct ValoriModulo {
    std::string data;        // the reference day as the desk holds it, dd/mm/yyyy
    long contatore = 0;      // StatFormC: the first page written is the next number
    bool senzaSaltoFinale = false;  // the option letters hold "U"
};

struct ModuloOspiti {
    std::vector<std::string> righe;  // the report's lines; a form feed alone after a page
    long ultimaPagina = 0;           // the last page written; the counter when nothing was
    int pagine = 0;
    long notti = 0;                  // the nights of the printed departures
};

ModuloOspiti componiModuloOspiti(const Conteggio& c, const Intestazione& h, const LetturaScheda& scheda,
                                 const OpzioniModulo& o, const ValoriModulo& v);

// The 27 template lines of a page (line 27 is the empty table row), for page `pagina`.
std::vector<std::string> righeModulo(const ConteggioGiorno& g, const Intestazione& h, std::string_view data,
                                     long pagina, const OpzioniModulo& o);

} // namespace stats

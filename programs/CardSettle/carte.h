#pragma once
// The card settlement's work on Carte_Credito, without a window: the list of a hotel, card,
// period and option, the click that credits a row in full or opens it again, and "S&aldo",
// which spreads a company's transfer over the card's open rows in record order.
//
// Every change keeps Importo + ImportoPagato, the document's card amount.
#include "framework/lists.h"
#include "framework/program_state.h"
#include "platform/text/currency.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace db {
class Database;
class Recordset;
}

namespace cardsettle {

inline constexpr char kNomeStampa[] = "Carte_Credito";
inline constexpr char kTutti[] = "<Tutti>";
inline constexpr int kMaxRighe = 500;

// The option buttons, by their index.
enum class Opzione { Pagati = 0, NonPagati = 1, Tutti = 2 };

// What identifies a card row.
struct ChiaveCarta {
    int16_t NumeroHotel = 0;
    std::string TipoDocumento;  // one letter
    std::string DataEmissione;  // yyyymmdd
    int32_t NDocumento = 0;
    std::string Sigla;

    static ChiaveCarta di(db::Recordset& rs);
    // The criterion that finds the row, its texts quoted.
    std::string criterio() const;
    friend bool operator==(const ChiaveCarta&, const ChiaveCarta&) = default;
};

// AzzeraColonne, then the list's eight columns.
void impostaColonne(framework::Colonne& colonne);

// Issue dates as yyyymmdd, both ends included.
struct Periodo {
    std::string dal, al;
};
// The list's range: the two fields when both are valid dates in order, else every date.
Periodo periodoElenco(const std::string& dalla, const std::string& alla, framework::ProgramState& state);
// The range of "S&aldo": the fields' characters taken by position, unchecked; an empty field
// gives an empty bound, so an empty upper bound selects nothing.
Periodo periodoSaldo(std::string_view dalla, std::string_view alla);

struct Selezione {
    int16_t hotel = 1;
    std::string sigla;  // empty: every card
    Periodo periodo;
    Opzione opzione = Opzione::NonPagati;
};
std::string criterioElenco(const Selezione& s);

// A line of the list with the row behind it and the open amount it shows.
struct RigaElenco {
    ChiaveCarta chiave;
    text::Currency importo;
};

struct Elenco {
    framework::ListaRiempita lista;  // header, lines (at most kMaxRighe) and totals
    std::vector<RigaElenco> righe;   // one per line
};

// The rows of the selection in record order. `keepDuplicates`: the option letter "L".
Elenco elenco(db::Database& carte, const Selezione& s, const framework::Colonne& colonne, bool keepDuplicates);

enum class Cambio { Rientrata, Riaperta, Mancante, GiaCambiata };
inline constexpr const char kGiaCambiata[] =
    "La riga è già stata cambiata da un'altra postazione: nulla è stato modificato.";

// The click on a line: an open amount shown credits the row in full today; none shown opens
// it again. The row is found by its key; one no longer there changes nothing, nor one whose
// stored state is no longer the one shown (GiaCambiata).
Cambio alterna(db::Database& carte, const RigaElenco& riga, std::string_view oggi);

struct EsitoSaldo {
    int righe = 0;          // rows changed
    text::Currency avanzo;  // what no open row took
};

// Spreads `importo` over the open rows of `sigla` in the period, in record order, in one
// transaction: all the rows change or, on a failure (raised), none.
EsitoSaldo saldo(db::Database& carte, int16_t hotel, std::string_view sigla, const Periodo& periodo,
                 text::Currency importo, std::string_view oggi);

// The amount typed in "Importo :" through Sistema mode 2; nothing when the text is empty or
// holds no digit, which "S&aldo" refuses.
std::optional<text::Currency> importoDigitato(std::string_view testo, const framework::ProgramState& state);

} // namespace cardsettle

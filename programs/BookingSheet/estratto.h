#pragma once
// The reservation statement: for one client, company, agency or agent and a period, the
// reserved room lines priced by the reservation price engine, the net after the agent's
// commission, the deposits received and the balance, as a table or as an Italian or English
// letter. Everything here works without a window.
#include "programs/BookingSheet/ricerca.h"

#include "archives/reservation_prices.h"
#include "platform/text/currency.h"
#include "platform/text/dates.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bookingsheet {

// A statement that cannot be written; the message is the clerk's, in Italian.
class EstrattoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The desk as it stands when an output runs.
struct DatiEstratto {
    Tipo tipo = Tipo::Ditta;
    std::string nome;          // Text1(0): the name or its beginning
    std::string dal, al;       // Text1(1) and Text1(2), dd/mm/yyyy as typed
    char tipi = '*';           // the type filter letter: '*', 'C', 'O', or ' ' for neither box
    std::string base = "I";    // Combo1: "I" on the taxable amount, "L" on the gross
    std::string commissione;   // Text2(0), the commission percentage
    std::string iva;           // Text2(1), the VAT percentage charged on the commission
    std::string fisso;         // Text2(2), a fixed amount
};

// The type filter letter of the two boxes "Confermate" and "Opzionate".
char letteraTipi(bool confermate, bool opzionate);
// The TipoPrenotazione values a letter selects; neither box gives 'B', which no reservation has.
std::vector<std::string> tipiSelezionati(char lettera);

// ------------------------------------------------------------------ commission
// The desk's commission fields as numbers: a field with no number counts 0.
struct Commissione {
    std::string base;      // "I" or "L"
    float percentuale = 0; // single precision, as the field is read
    std::int16_t iva = 0;  // rounded to a whole number
    text::Currency fisso;
};
Commissione commissioneDi(const DatiEstratto& d);

// The amount left after the agent's commission. With a fixed amount f: (A - f) plus v per
// cent of it. Without: the commission c per cent of A (of A less a 10 % VAT when `base` is
// "I") plus v per cent of that commission, taken from A. Each step divided by 100 or 110 is
// rounded to four decimals, the result to two.
text::Currency NettoCommissione(text::Currency A, std::string_view base, float c, std::int16_t v, text::Currency f);

// ------------------------------------------------------------------ selection
struct Testata {
    std::int32_t NumeroPrenotazione = 0;
    std::string NomeCliente, Calendario, Listino;
};

struct RigaCamera {
    std::int32_t NumeroPrenotazione = 0;
    std::string DataArrivo, DataPartenza;  // yyyymmdd
    std::string TipoCamera, NumeroCamera, Trattamento;
    std::int16_t GiorniTariffa = 0;
    text::Currency Prezzo;
    std::int32_t QuantitaCamere = 0;
};

// The reservation headers whose name field lies between the name and the name followed by
// byte 255 (for Agenzia the upper bound excluded) and which have a room line with a night in
// the period; and the room lines with a night in the period, by arrival and reservation.
struct Selezione {
    std::vector<Testata> testate;  // in table order
    std::vector<RigaCamera> righe;
    // The header of a reservation, or nullptr when the header selection does not have it.
    const Testata* testata(std::int32_t numero) const;

    std::unordered_map<std::int32_t, size_t> indice;  // each number's first header in `testate`
};
Selezione selezionaPrenotazioni(const DatiEstratto& d, const std::filesystem::path& folder = {});

// The deposits received (ImportoRicevuto above 0) of hotel 1, summed by reservation.
std::unordered_map<std::int32_t, text::Currency> caparreRicevute(const std::filesystem::path& folder = {});

// ------------------------------------------------------------------ the walk
struct RigaUsata {
    const RigaCamera& camera;
    const Testata& testata;
    text::Currency costo, forfait, netto, totale;  // one room's
    text::Currency caparre;  // the reservation's deposits on the first line of each run, else 0
};

// Walks the selected room lines in their order, pricing each one whose reservation is among
// the headers: `nuovoGiro` runs when a line of another reservation than the current one
// follows, `riga` for each used line. The price engine is opened once for the walk.
void percorriRighe(const Selezione& s, const Commissione& k,
                   const std::unordered_map<std::int32_t, text::Currency>& caparre,
                   archives::ReservationPrices& prezzi, const std::function<void()>& nuovoGiro,
                   const std::function<void(const RigaUsata&)>& riga);

// ------------------------------------------------------------------ the outputs
// The table's amounts: "#0.00", right-aligned in 10; a wider figure fills its column with "*".
std::string importoTabella(text::Currency c);
// The letters' amounts: "#,##0.00", right-aligned in `larghezza`, the same way.
std::string importoLettera(text::Currency c, size_t larghezza);

// Seven running sums: cost, extras, net, total, total to pay, deposits, balance.
using Accumulatori = std::array<text::Currency, 7>;

// A detail line of the table, 132 characters, and a subtotal's figure line.
std::string rigaTabella(const RigaUsata& r);
std::string rigaSubtotale(const Accumulatori& a);

// The lines of each output; `adesso` dates the table and the letters.
std::vector<std::string> tabellaPrenotazioni(const DatiEstratto& d, text::Date adesso,
                                             const std::filesystem::path& folder = {});
std::vector<std::string> letteraItaliano(const DatiEstratto& d, text::Date adesso,
                                         const std::filesystem::path& folder = {});
std::vector<std::string> letteraInglese(const DatiEstratto& d, text::Date adesso,
                                        const std::filesystem::path& folder = {});

// The outputs of "&Stampa": the lines into the report file "fd" + PCLocal of `folder`. Any
// failure (a missing archive, a date that is not one, no hotel 1 for a letter) leaves the
// previous report file as it was.
void StampaTabellaPrenotazioni(const DatiEstratto& d, text::Date adesso, const std::filesystem::path& folder = {});
void StampaLetteraItaliano(const DatiEstratto& d, text::Date adesso, const std::filesystem::path& folder = {});
void StampaLetteraInglese(const DatiEstratto& d, text::Date adesso, const std::filesystem::path& folder = {});

// The English letter's terms of stay, one line a line, as written (without the margin).
extern const char kCondizioniInglesi[];

} // namespace bookingsheet

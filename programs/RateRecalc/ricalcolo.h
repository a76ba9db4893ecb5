#pragma once
// The repricing of the reservations of hotel 1: each room line's Totale from the reservation
// price engine, as the reservation statement prices the stay, and its Prezzo the night's price
// that goes with it, in one transaction. Works without a window.
#include "archives/reservation_prices.h"
#include "platform/text/currency.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace raterecalc {

namespace fs = std::filesystem;

inline constexpr char kTitolo[] = "Ricalcolo Prenotazioni";
// The lock that keeps to one run per archives folder.
inline constexpr char kNomeBlocco[] = "RateRecalc";

// A run that did not happen or was undone; the message is the clerk's, in Italian.
class RicalcoloError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Testata {
    std::int32_t NumeroPrenotazione = 0;
    std::string Calendario, Listino, TipoPrenotazione, NomeCliente, Ditta;
    text::Currency Prezzo;
};

struct RigaCamera {
    std::string DataArrivo, DataPartenza;  // yyyymmdd
    std::string NumeroCamera, Trattamento;
    std::int16_t GiorniTariffa = 0;
    text::Currency Prezzo;  // a night's
    text::Currency Totale;  // the stay's
};

// The headers of hotel 1 in archive order.
std::vector<Testata> testate(const fs::path& folder);
// Allotments, waiting lists and cancelled reservations keep the prices they have.
bool daRicalcolare(const Testata& t);
// A room line's price for the stay: its lodging plus its extras, each priced from the line's
// stored price as the statement does. Nothing when some night takes the stored price itself
// (an item no rate list prices): that price is the clerk's nightly one, and the line keeps
// both its prices, since a night's price worked out from the stay would price those nights
// differently at the next run.
std::optional<text::Currency> prezzoRiga(archives::ReservationPrices& prezzi, const Testata& t,
                                         const RigaCamera& r);

// The prices a repriced line stores: the stay's in Totale, and in Prezzo the night's, Totale
// over the nights rounded to the cent, so that Prezzo times the nights gives Totale whenever
// every night costs the same. Nothing for a line of no night.
struct PrezziRiga {
    text::Currency Prezzo, Totale;
    friend bool operator==(const PrezziRiga&, const PrezziRiga&) = default;
};
std::optional<PrezziRiga> prezziRiga(text::Currency soggiorno, const RigaCamera& r);

// Told of each reservation once its lines are priced (the header as it stands), while the run
// goes on.
using Progresso = std::function<void(const Testata&)>;

struct Esito {
    long ricalcolate = 0;  // lines given the stay's price
    long mantenute = 0;    // lines that keep their own prices (see prezzoRiga), or have no night
};

// The whole run: every room line of the reservations to reprice gets its new Prezzo and Totale,
// or, on any failure (including one thrown by `progresso`), none does.
Esito RicalcolaPrezzi(const fs::path& folder, const Progresso& progresso = {});

// The closing message of a run.
std::string messaggioFine(const Esito& esito);

} // namespace raterecalc

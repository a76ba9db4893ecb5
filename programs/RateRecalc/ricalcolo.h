#pragma once
// The repricing of the reservations of hotel 1: each room line's Prezzo from the reservation
// price engine, as the reservation statement prices it, in one transaction. Works without a
// window.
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
    text::Currency Prezzo;
};

// The headers of hotel 1 in archive order.
std::vector<Testata> testate(const fs::path& folder);
// Allotments, waiting lists and cancelled reservations keep the prices they have.
bool daRicalcolare(const Testata& t);
// A room line's price for the stay: its lodging plus its extras, each priced from the line's
// stored price as the statement does. Nothing when some night takes the stored price itself
// (an item no rate list prices): that price is the clerk's nightly one, and a stay total in
// its place would be multiplied by the nights again at the next run.
std::optional<text::Currency> prezzoRiga(archives::ReservationPrices& prezzi, const Testata& t,
                                         const RigaCamera& r);

// Told of each reservation once its lines are repriced (the header as it stands).
using Progresso = std::function<void(const Testata&)>;

struct Esito {
    long ricalcolate = 0;  // lines given the stay's price
    long mantenute = 0;    // lines that keep their own price (see prezzoRiga)
};

// The whole run: every room line of the reservations to reprice gets its new Prezzo, or, on
// any failure (including one thrown by `progresso`), none does.
Esito RicalcolaPrezzi(const fs::path& folder, const Progresso& progresso = {});

// The closing message of a run.
std::string messaggioFine(const Esito& esito);

} // namespace raterecalc

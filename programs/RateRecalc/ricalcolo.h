#pragma once
// The repricing of the reservations of hotel 1: each room line's Prezzo from the reservation
// price engine, as the reservation statement prices it, in one transaction. Works without a
// window.
#include "archives/reservation_prices.h"
#include "platform/text/currency.h"

#include <cstdint>
#include <filesystem>
#include <functional>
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
// A room line's price: its lodging plus its extras, each priced from the line's stored price
// as the statement does.
text::Currency prezzoRiga(archives::ReservationPrices& prezzi, const Testata& t, const RigaCamera& r);

// Told of each reservation once its lines are repriced (the header as it stands).
using Progresso = std::function<void(const Testata&)>;

// The whole run: every room line of the reservations to reprice gets its new Prezzo, or, on
// any failure (including one thrown by `progresso`), none does. Returns the lines repriced.
long RicalcolaPrezzi(const fs::path& folder, const Progresso& progresso = {});

// The closing message of a run that repriced `righe` lines.
std::string messaggioFine(long righe);

} // namespace raterecalc

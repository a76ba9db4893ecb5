#pragma once
// The price quoted for a reserved stay, night by night: from the room's own board lines or,
// when a night has none, from the items of the room line's arrangement, through the season
// calendars and the rate lists, with the room line's special offer. It only reads archives.
#include "platform/text/currency.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace archives {

// ---------------------------------------------------------------- the rules of an offer
// A special offer as the engine reads it (OfferteSpeciali).
struct SpecialOffer {
    int AttivaGGSettimana = 0;
    std::string GGSettimana;
    long SoggiornoMinimo = 0;   // above 0: the stay has exactly this many nights
    long SoggiornoMinimo2 = 0;  // above 0: the stay has at least this many nights
    std::string ApplTarif;      // a rate list that replaces the normal one; blank: none
    long DopoTotGiorni = 0;     // D: nights at the full price before the window
    long PerNumeroGiorni = 0;   // P: nights in the window
    int Ripetere = 0;           // 1: the window comes back every D + P nights
    double ScontoApplicato = 0; // per cent off a night in the window
};

// Whether a stay arriving on `arrivalWeekday` (0 = Monday .. 6 = Sunday) and lasting `nights`
// nights may have the offer: the arrival's weekday is not excluded, then the exact stay, then
// the minimum stay. The arrival's weekday decides for every night of the stay.
bool offerEligible(const SpecialOffer& offer, int arrivalWeekday, long nights);

// Whether night `t` (0 = the arrival's night) falls in the offer's discount window.
bool inDiscountWindow(const SpecialOffer& offer, long t);

// `price` less `percent` per cent, rounded to two decimals, half to even as every other
// rounding of an amount.
text::Currency discounted(text::Currency price, double percent);

// Whether a charge made every `every` nights falls on night `t`: on the arrival's night and
// every `every` nights after. A value of 0 (never stored by the front office) counts as 1.
bool chargedOn(long t, long every);

// ---------------------------------------------------------------- the engine
// Dates given to the engine that are not dd/mm/yyyy. The message is the clerk's, in Italian.
class PriceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The item class of the lodging items (VociFattura.Reparto); the outputs pass it or one blank
// for the extras.
inline constexpr const char kClasseAlloggio[] = "ARR";

// The price archives of one output, opened once and read through it; the look-ups are kept for
// the output's length, which gives the amounts of a fresh look-up as long as no archive
// changes meanwhile. Missing archives are db::Error (3024), except OfferteSpeciali.mdb,
// whose absence means no offer.
class ReservationPrices {
public:
    // `folder`: the archives folder (default: the current archives folder).
    explicit ReservationPrices(const std::filesystem::path& folder = {});
    ~ReservationPrices();
    ReservationPrices(const ReservationPrices&) = delete;
    ReservationPrices& operator=(const ReservationPrices&) = delete;

    // The price of the stay from `Arrivo` up to the night before `Partenza` (both dd/mm/yyyy)
    // for the item class `Classe` ("ARR", anything else: the extras): the sum of the nights.
    // `Calendario` and `Listino` are the reservation's, `Trattamento`, `GiorniTariffa`,
    // `NumeroCamera` and `Prezzo` the room line's. `Prezzo` is carried from night to night and
    // may come back changed (a 0 takes the first arrangement item's list price). A departure
    // on or before the arrival gives 0. PriceError when a date is not dd/mm/yyyy.
    // `daPrezzo`, when given, is set when some night took `Prezzo` itself (an arrangement item
    // that no rate list prices): that price is the line's own nightly one, not the stay's.
    text::Currency PrezzoSoggiorno(std::string_view Calendario, std::string_view Listino,
                                   std::string_view Trattamento, std::int32_t NumeroPrenotazione,
                                   std::string_view Arrivo, std::string_view Partenza,
                                   std::int16_t GiorniTariffa, std::string_view NumeroCamera,
                                   text::Currency& Prezzo, std::string_view Classe, bool* daPrezzo = nullptr);

    // The price of the night `Notte` (dd/mm/yyyy) of the same stay.
    text::Currency PrezzoNotte(std::string_view Calendario, std::string_view Listino,
                               std::string_view Trattamento, std::int32_t NumeroPrenotazione,
                               std::string_view Notte, std::string_view Arrivo, std::string_view Partenza,
                               std::int16_t GiorniTariffa, std::string_view NumeroCamera,
                               text::Currency& Prezzo, std::string_view Classe);

private:
    struct Archives;
    struct Stay;
    // Night t of the stay, whose archive date is k (yyyymmdd).
    text::Currency night(const Stay& stay, long t, const std::string& k, text::Currency& Prezzo,
                         bool* daPrezzo = nullptr);
    std::unique_ptr<Archives> archives_;
};

} // namespace archives

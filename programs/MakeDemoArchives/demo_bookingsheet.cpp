#include "programs/MakeDemoArchives/demo_bookingsheet.h"

#include "programs/MakeDemoArchives/demo_hotel.h"

#include "archives/definitions.h"
#include "platform/files/line_file.h"

namespace demo {

namespace {

struct Offer {
    const char* sigla;
    long from, to;  // days after today; 0: not a standard offer
    int weekdays;   // 1: arrivals from Monday to Friday only
    int exact, minimum;
    const char* rateList;
    int after, during, repeat;
    double percent;
};

// Early booking, then the seventh night free; a free seventh night for long stays; weekday
// arrivals; the low-season list for four nights or more; a week at a fifth off.
const Offer kOffers[] = {
    {"PRENOTA", 1, 25, 0, 0, 0, " ", 0, 1, 1, 10},
    {"ESTATE", 26, 400, 0, 0, 7, " ", 6, 1, 1, 100},
    {"7X6", 0, 0, 0, 0, 7, " ", 6, 1, 1, 100},
    {"FERIALE", 0, 0, 1, 0, 0, " ", 0, 1, 1, 15},
    {"LUNGO", 0, 0, 0, 0, 4, "BASSA", 0, 0, 0, 0},
    {"SETTIMANA", 0, 0, 0, 7, 0, " ", 0, 7, 0, 20},
};

} // namespace

std::vector<Row> offerteSpeciali(long today) {
    std::vector<Row> rows;
    for (const Offer& o : kOffers) {
        Row r(archives::OfferteSpeciali::def());
        const bool standard = o.from > 0;
        r.set("NumeroHotel", 1).set("Sigla", o.sigla).set("Standard", standard ? 1 : 0)
            .set("DataInizio", standard ? dayText(today + o.from) : std::string(" "))
            .set("DataFine", standard ? dayText(today + o.to) : std::string(" ")).set("AttivaGGSettimana", o.weekdays)
            .set("GGSettimana", o.weekdays ? "1111100" : "1111111").set("SoggiornoMinimo", o.exact)
            .set("SoggiornoMinimo2", o.minimum).set("ApplTarif", o.rateList).set("DopoTotGiorni", o.after)
            .set("PerNumeroGiorni", o.during).set("Ripetere", o.repeat).set("ScontoApplicato", o.percent);
        rows.push_back(std::move(r));
    }
    return rows;
}

std::string offertaDellaRiga(long booking) {
    switch (booking % 20) {
    case 0:
    case 10: return archives::OfferteSpeciali::kDelGiorno;
    case 3:
    case 13: return "7X6";
    case 6: return "FERIALE";
    case 8: return "LUNGO";
    case 16: return "SETTIMANA";
    default: return " ";
    }
}

void writeBookingSheetTexts(const std::filesystem::path& folder) {
    files::writeLines(folder / "BookingSheetT.txt",
                      {"30", "LA DIREZIONE", "HOTEL BELLAVISTA", "Coordinate bancarie: Banca del Lario, filiale di Como",
                       "IBAN IT60 X054 2811 1010 0000 0123 456 - BIC BLARIT22", "Causale: numero della prenotazione",
                       "", "", "", "25,00"});
}

} // namespace demo

// The demonstration's reserved rooms are priced with the offers their lines name.
#include "programs/MakeDemoArchives/archive_sink.h"
#include "programs/MakeDemoArchives/demo_hotel.h"

#include "archives/definitions.h"
#include "archives/reservation_prices.h"
#include "platform/db/recordset.h"
#include "platform/text/dates.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

using namespace demo;
using text::Currency;
namespace F = archives::file;

namespace {

// Checks that special offers lower the price of reserved rooms. It builds a hotel, reads the room
// lines arriving after its last day, and prices them twice: first with the offers archive in
// place, then with that file removed. Sums are kept by offer name, so each offer is compared with
// the same lines at full price. Lines with a blank offer must cost the same both times.
struct Line {
    std::string calendario, listino, trattamento, arrivo, partenza, camera, offerta;
    std::int32_t prenotazione;
    std::int16_t giorni;
    Currency prezzo;
};

// Joins each room line with its reservation header: calendar and rate list come from the header,
// the rest from the line. A line arriving on the given day itself is left out.
std::vector<Line> linesArrivingAfter(const std::filesystem::path& folder, const std::string& day) {
    db::Database rooms = db::Database::open(F::CamerePrenotazione, folder, true);
    db::Database headers = db::Database::open(F::SchedaPrenotazione, folder, true);
    std::vector<Line> out;
    // Dates are stored as yyyymmdd text, so comparing them as text follows the calendar.
    db::Recordset rs = rooms.openRecordset("Select * From Camere_Prenotazione Where DataArrivo > ?",
                                           db::RecordsetType::Snapshot, {db::Value(day)});
    for (; !rs.eof(); rs.moveNext()) {
        Line l;
        l.prenotazione = rs.value("NumeroPrenotazione").toLong();
        db::Recordset h = headers.openRecordset("Select * From Scheda_Prenotazione Where NumeroPrenotazione = ?",
                                                db::RecordsetType::Snapshot, {db::Value(l.prenotazione)});
        l.calendario = h.value("Calendario").toText();
        l.listino = h.value("Listino").toText();
        l.trattamento = rs.value("Trattamento").toText();
        // Turned to dd/mm/yyyy, the form in which the dates are handed on to the pricing.
        l.arrivo = text::yyyymmddToDdmmyyyy(rs.value("DataArrivo").toText());
        l.partenza = text::yyyymmddToDdmmyyyy(rs.value("DataPartenza").toText());
        l.camera = rs.value("NumeroCamera").toText();
        l.offerta = rs.value("OffertaS").toText();
        l.giorni = rs.value("GiorniTariffa").toInt();
        l.prezzo = rs.value("Prezzo").toCurrency();
        out.push_back(l);
    }
    return out;
}

// The lodging price of every line, summed by the offer the line names.
std::map<std::string, Currency> pricesByOffer(const std::filesystem::path& folder, const std::vector<Line>& lines) {
    // A new pricing object for each call, so the second run starts from the folder as it is after
    // the file's removal.
    archives::ReservationPrices prices(folder);
    std::map<std::string, Currency> out;
    for (const Line& l : lines) {
        // A copy, since the line is const and must keep its price for the second run.
        Currency prezzo = l.prezzo;
        // An offer met for the first time starts from a zero sum.
        out[l.offerta] += prices.PrezzoSoggiorno(l.calendario, l.listino, l.trattamento, l.prenotazione, l.arrivo,
                                                 l.partenza, l.giorni, l.camera, prezzo, archives::kClasseAlloggio);
    }
    return out;
}

TEST(DemoOffers, ReservedRoomsArePricedWithTheOffersTheirLinesName) {
    testing_support::TempFolder folder;
    Options o;
    o.rooms = 20;
    o.days = 60;
    o.seed = 7;
    {
        // The inner block ends the sink's life before the archives are opened for reading.
        ArchiveSink sink(folder.path());
        makeHotel(o, sink);
        sink.finish();
    }
    // Read once and used for both runs, so that a difference can come only from the offers.
    const std::vector<Line> lines = linesArrivingAfter(folder.path(), o.lastDay);
    const std::map<std::string, Currency> with = pricesByOffer(folder.path(), lines);
    // Must come after the first pricing, which needs the file.
    std::filesystem::remove(folder.path() / F::OfferteSpeciali);
    const std::map<std::string, Currency> without = pricesByOffer(folder.path(), lines);

    // at() below throws on a missing name, so the test stops here if an offer has no line.
    ASSERT_TRUE(with.count("<STAND") && with.count("7X6") && with.count("FERIALE") && with.count(" "));
    // Keeps the equality below from holding merely because both sums are zero.
    EXPECT_GT(with.at(" "), Currency());
    EXPECT_EQ(with.at(" "), without.at(" "));
    for (const char* offer : {"<STAND", "7X6", "FERIALE"}) EXPECT_LT(with.at(offer), without.at(offer)) << offer;
}

} // namespace

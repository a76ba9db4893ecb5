/*
 * Fills the meeting-room planner in one transaction: halls, resources, four bookings with their
 * periods and services, and the last booking number. Names, addresses and item prices come from
 * the hotel's own companies and invoice items, so those archives must be written first. Dates are
 * offsets from the demonstration's last day. Bookings 1 to 3 keep their numbers while the fourth
 * gets a computed one; bookings, periods and services use the same mapping and therefore agree.
 */
#include "programs/MakeDemoArchives/demo_hallplanner.h"

#include "archives/definitions.h"
#include "archives/hall_planner.h"
#include "archives/outside_handover.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace demo {

namespace {

namespace H = archives::SaleCongressi;
using db::Value;

struct Periodo {
    int progr, np;
    long giorno;        // days from today
    int dalle, alle;    // hours
    const char* sala;
    int persone;
};

// Bookings 1-3 share their numbers with outside clients of the front office, so their billing
// draws a number of its own; the fourth (kOltre) is numbered past the outside clients.
constexpr int kOltre = 4;
// An offset of -1 is yesterday. Booking 1 therefore runs over two days, yesterday from 9 to 18 and
// today from 9 to 13, as its periods 1 and 2.
const Periodo kPeriodi[] = {
    {1, 1, -1, 9, 18, "BLU", 90},   {1, 2, 0, 9, 13, "BLU", 90},     {2, 1, 0, 14, 18, "VERDE", 40},
    {2, 2, 1, 9, 18, "VERDE1", 20}, {3, 1, 3, 9, 18, "ROSSA", 25},   {kOltre, 1, 5, 9, 13, "VERDE", 30},
};

// The fourth booking's number: a hundred past the outside clients' counter.
std::int32_t numeroOltre(const std::filesystem::path& folder) {
    try {
        return static_cast<std::int32_t>(archives::lastOutsideNumber(folder) + 100);
    } catch (const std::exception&) {
        // Used when the counter cannot be read; otherwise a counter of 14 gives 114.
        return 500;
    }
}

} // namespace

void addHallPlanner(const std::filesystem::path& folder, const Options& options) {
    const std::optional<text::Date> oggi = text::parseYyyymmdd(options.lastDay);
    if (!oggi) throw std::invalid_argument("data della dimostrazione non valida: " + options.lastDay);

    struct Voce {
        std::int32_t codice;
        std::string descrizione;
        Value prezzo;
    };
    // Holds at most three items, in code order; the loops below rely on that limit.
    std::vector<Voce> voci;
    {
        db::Database v = db::Database::open(archives::file::VociFattura, folder, true);
        for (db::Recordset rs = v.openRecordset("SELECT * FROM VociFattura WHERE NumeroHotel = 1 ORDER BY Codice",
                                                db::RecordsetType::Snapshot);
             !rs.eof() && voci.size() < 3; rs.moveNext())
            voci.push_back({rs.value("Codice").toLong(), text::Trim(rs.value("Descrizione").toText()),
                            rs.value("Importo")});
    }
    db::Database ditte = db::Database::open(archives::file::DitteAbituali, folder, true);
    db::Recordset ditta = ditte.openRecordset("SELECT * FROM DitteAbituali WHERE NumeroHotel = 1 ORDER BY Codice",
                                              db::RecordsetType::Snapshot);

    const std::int32_t oltre = numeroOltre(folder);
    // Turns the placeholder 4 into the computed number and leaves 1 to 3 alone. An insert that
    // bypassed it would lose its booking.
    auto numero = [&](int progr) { return Value::longValue(progr == kOltre ? oltre : progr); };

    db::Database db = db::Database::open(H::kFile, folder);
    db.beginTrans();
    for (const auto& [sala, descrizione, rif, posti] :
         {std::tuple{"BLU", "SALA BLU - PIANO TERRA", "", 120}, std::tuple{"VERDE", "SALA VERDE", "", 60},
          std::tuple{"VERDE1", "SALA VERDE - META` NORD", "VERDE", 30}, std::tuple{"ROSSA", "SALA ROSSA", "", 25}})
        db.execute("INSERT INTO Sale VALUES (?, ?, ?, ?)", {Value(sala), Value(descrizione), Value(rif), Value::longValue(posti)});
    // Indexed in step with voci, whose three entries at most fit these three quantities.
    const int unita[] = {2, 4, 10};
    for (size_t i = 0; i < voci.size(); ++i)
        db.execute("INSERT INTO Risorse VALUES (?, ?, ?, '')",
                   {Value::longValue(voci[i].codice), Value(text::Left(voci[i].descrizione, 40)),
                    Value::integer(static_cast<std::int16_t>(unita[i]))});
    // One company per booking, in code order. Four companies are needed for each period below to
    // have its booking; makeHotel writes at least 12.
    for (int progr = 1; progr <= kOltre && !ditta.eof(); ++progr, ditta.moveNext()) {
        auto campo = [&](const char* nome) { return Value(text::Trim(ditta.value(nome).toText())); };
        db.execute("INSERT INTO Prenotazioni VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', False)",
                   {numero(progr), ditta.value("Codice"), campo("RagioneSociale"),
                    Value(text::Left(text::Trim(ditta.value("PartitaIva").toText()), 16)), campo("Localita"),
                    Value(text::Left(text::Trim(ditta.value("Indirizzo").toText()), 40)),
                    Value(text::Left(text::Trim(ditta.value("Provincia").toText()), 2)), campo("Nazione"),
                    Value(text::Left(text::Trim(ditta.value("CAP").toText()), 6)), campo("Interlocutore")});
    }
    for (const Periodo& p : kPeriodi) {
        // Hours are added to this day as seconds, 9 becoming 32400, so start and end of a period
        // share one date.
        const text::Date giorno = oggi->addDays(p.giorno);
        db.execute("INSERT INTO Periodi VALUES (?, ?, ?, ?, ?, ?, False, 0, '')",
                   {numero(p.progr), Value::integer(static_cast<std::int16_t>(p.np)),
                    Value::date(giorno.addSeconds(p.dalle * 3600.0).serial()),
                    Value::date(giorno.addSeconds(p.alle * 3600.0).serial()), Value(p.sala),
                    Value::integer(static_cast<std::int16_t>(p.persone))});
        // The number of services grows with np: period 1 gets two items, period 2 three. The first
        // has quantity 1 and the rest one per person, so period 1 of booking 1 has quantities 1
        // and 90.
        for (size_t i = 0; i < voci.size() && i <= static_cast<size_t>(p.np); ++i)
            db.execute("INSERT INTO Servizi (Progr, NP, Voce, Descrizione, Quantità, Prezzo, Fatturato, Note) "
                       "VALUES (?, ?, ?, ?, ?, ?, False, '')",
                       {numero(p.progr), Value::integer(static_cast<std::int16_t>(p.np)),
                        Value::longValue(voci[i].codice), Value(text::Left(voci[i].descrizione, 40)),
                        Value::integer(static_cast<std::int16_t>(i == 0 ? 1 : p.persone)), voci[i].prezzo});
    }
    db.execute("INSERT INTO UltimaPrenotazione VALUES (?)", {Value::longValue(oltre)});
    db.commitTrans();
}

} // namespace demo

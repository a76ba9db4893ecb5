/*
 * Adds one reservation drawn on an allotment by copying rows that already exist. firstRow reads
 * the allotment's header and one of its room lines as maps from field to value, and addCopy writes
 * each back as a new row with chosen fields changed. Fields not named in the changes thus keep the
 * allotment's values. Both source rows are read before the first write, so a missing one leaves
 * the archives as they were.
 */
#include "programs/MakeDemoArchives/demo_templatelists.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <map>
#include <string>

namespace demo {

namespace {

using Values = std::map<std::string, db::Value>;

// The first row a query gives, field by field; empty when it gives none.
Values firstRow(db::Database& d, const std::string& sql, const std::vector<db::Value>& params) {
    // An empty map means that no row was found; callers must test for it before using at(), which
    // throws on a missing field.
    Values out;
    db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, params);
    if (rs.eof()) return out;
    for (const std::string& f : rs.fieldNames()) out[f] = rs.value(f);
    return out;
}

// Adds `row` to `table` with the values of `changes` in place of its own.
void addCopy(db::Database& d, const char* table, Values row, const Values& changes) {
    // row is a copy of the caller's map, so the changes do not reach the source row. A change
    // naming a field the row lacks is added to it and written as well.
    for (const auto& [field, value] : changes) row[field] = value;
    db::Recordset rs = d.openRecordset(table);
    rs.addNew();
    for (const auto& [field, value] : row) rs[field] = value;
    rs.update();
}

} // namespace

void addAllotmentArrival(const std::filesystem::path& folder, const Options& options) {
    namespace F = archives::file;
    namespace P = archives::Scheda_Prenotazione;
    const std::string today = options.lastDay;
    // Three nights from today, which the price times 3 in the room line has to match.
    const std::string departure = dayText(dayNumber(today) + 3);
    db::Database headers = db::Database::open(F::SchedaPrenotazione, folder);
    db::Database lines = db::Database::open(F::CamerePrenotazione, folder);
    // Takes whichever allotment of hotel 1 the query gives first, as no order is asked for.
    const Values allotment = firstRow(headers, "SELECT * FROM Scheda_Prenotazione WHERE NumeroHotel = 1 AND TipoPrenotazione = ?",
                                      {P::kAllotment});
    if (allotment.empty()) return;
    const db::Value number = allotment.at("NumeroPrenotazione");
    const Values line = firstRow(lines, "SELECT * FROM Camere_Prenotazione WHERE NumeroHotel = 1 AND NumeroPrenotazione = ?",
                                 {number});
    if (line.empty()) return;
    db::Recordset last = headers.openRecordset("SELECT Max(NumeroPrenotazione) AS Ultima FROM Scheda_Prenotazione",
                                               db::RecordsetType::Snapshot);
    // One above the highest number of any hotel, as the query has no hotel filter. It is worked
    // out once, before the header is added, and used for both rows: that shared number ties the
    // line to its header.
    const db::Value booking = db::Value::longValue(last.value("Ultima").toLong() + 1);
    const db::Value registered(dayText(dayNumber(today) - 20));
    const text::Currency price = text::Currency::fromUnits(150);
    // The header takes the new number and a type of its own, while CodiceAllotment keeps the
    // number of the allotment it draws on. It is registered 20 days before today.
    addCopy(headers, "Scheda_Prenotazione", allotment,
            {{"NumeroPrenotazione", booking}, {"TipoPrenotazione", db::Value(P::kSuAllotment)},
             {"NomeCliente", db::Value("GRUPPO LAGHI TOUR")}, {"CodiceAllotment", number},
             {"Operatore", db::Value(P::kOperatoreAgenzia)}, {"DataRegistrazione", registered},
             {"DataModifica", registered}, {"NumeroPersone", db::Value::integer(2)}, {"Prezzo", db::Value(price)},
             {"TimeLimit", db::Value::integer(18)}, {"Commento", db::Value("<TO> ARRIVO IN SERATA")}});
    // Number, type, allotment code and dates of registration repeat the header's and must change
    // together with it. The room is set to kVuoto so that it counts as not yet given, and the
    // total is 150 x 3 = 450.
    addCopy(lines, "Camere_Prenotazione", line,
            {{"NumeroPrenotazione", booking}, {"TipoPrenotazione", db::Value(P::kSuAllotment)},
             {"DataArrivo", db::Value(today)}, {"DataPartenza", db::Value(departure)},
             {"QuantitàCamere", db::Value::integer(1)}, {"NumeroCamera", db::Value(archives::kVuoto)},
             {"NumeroPersone", db::Value::integer(2)}, {"Note", db::Value("CAMERA DA ASSEGNARE")},
             {"Prezzo", db::Value(price)}, {"Totale", db::Value(price * 3)}, {"CodiceAllotment", number},
             {"DataRegistrazione", registered}, {"DataModifica", registered}});
}

} // namespace demo

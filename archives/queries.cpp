/*
 * Read-only look-ups on the shared archives, where the callers' values go in as query parameters
 * and only table and column names are joined into the SQL. The two price look-ups share
 * firstValue, which turns both a missing row and a Null into nothing, and then convert what is
 * left. No result is kept between calls, so a caller pricing many nights does its own remembering,
 * as RememberedPrices does.
 */
#include "archives/queries.h"

#include "archives/definitions.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"

namespace archives {

db::Database openOptional(std::string_view file, const std::filesystem::path& folder) {
    const std::filesystem::path dir = folder.empty() ? files::archivesFolder() : folder;
    // Tested on the resolved path before opening, so only absence gives the unopened Database; a
    // file that is present but cannot be opened still fails in open.
    if (!files::exists(files::resolve(dir, file))) return {};
    return db::Database::open(file, dir, true);
}

text::Currency statisticsValue(db::Database& store, int hotel, std::string_view tipo,
                               std::string_view dettaglio, std::string_view from,
                               std::string_view to) {
    const bool monthly = store.hasTable(Riepiloghi::kTable);
    const std::string table = monthly ? Riepiloghi::kTable : Dettaglio::kTable;
    // The bounds are compared as text, so from and to must be written in the format of the column
    // chosen here.
    const std::string period = monthly ? Riepiloghi::AnnoMese : Dettaglio::DataInserimento;
    db::Recordset rs = store.openRecordset(
        "SELECT Sum(Valore) AS Totale FROM " + table +
            " WHERE NumeroHotel = ? AND Tipo = ? AND Dettaglio = ? AND " + period + " >= ? AND " + period +
            " <= ?",
        db::RecordsetType::Snapshot,
        {db::Value::integer(static_cast<int16_t>(hotel)), db::Value(tipo), db::Value(dettaglio), db::Value(from),
         db::Value(to)});
    if (rs.eof()) return {};
    // Sum without matching rows yields one row holding Null, so a key without rows gets its 0 from
    // the Null test below.
    const db::Value total = rs.value("Totale");
    return total.isNull() ? text::Currency() : total.toCurrency();
}

namespace {

// The first row's value of a one-column select; nothing when there is no row or it is Null.
std::optional<db::Value> firstValue(db::Database& db, const std::string& sql, const std::vector<db::Value>& params) {
    db::Recordset rs = db.openRecordset(sql, db::RecordsetType::Snapshot, params);
    if (rs.eof()) return std::nullopt;
    db::Value v = rs.field(0).value();
    if (v.isNull()) return std::nullopt;
    return v;
}

db::Value hotelValue(int hotel) { return db::Value::integer(static_cast<int16_t>(hotel)); }

} // namespace

std::optional<std::string> ArchivePriceTables::rateListOn(int hotel, std::string_view calendar,
                                                          std::string_view day) {
    auto v = firstValue(calendars_,
                        "SELECT SiglaTariffario FROM Calendari WHERE NumeroHotel = ? AND Sigla = ? AND Data = ?",
                        {hotelValue(hotel), db::Value(calendar), db::Value(day)});
    return v ? std::optional<std::string>(v->toText()) : std::nullopt;
}

// A stored price of 0 is still a price: in ReservationPrices::night it replaces the line's unit
// price, while nothing leaves that price standing.
std::optional<text::Currency> ArchivePriceTables::listPrice(int hotel, std::string_view rateList, int item) {
    auto v = firstValue(rateLists_,
                        "SELECT Importo FROM Tariffari WHERE NumeroHotel = ? AND Sigla = ? AND CodiceVoce = ?",
                        {hotelValue(hotel), db::Value(rateList), db::Value(item)});
    return v ? std::optional<text::Currency>(v->toCurrency()) : std::nullopt;
}

} // namespace archives

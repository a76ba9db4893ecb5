/*
 * Fills the two column archives of the room forecast from the hotel's own tables. The archives are
 * made first, since both are opened right afterwards. One pass then turns the rooms into daily
 * costs, a second one the arrangements into numbered columns; each pass walks a snapshot of its
 * source and adds its rows within one transaction.
 */
#include "programs/MakeDemoArchives/demo_roomforecast.h"

#include "programs/RoomForecast/previsione.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/currency.h"
#include "platform/text/vb.h"

#include <map>
#include <string>

namespace demo {

void addRoomForecast(const std::filesystem::path& folder, const Options&) {
    // Must stay ahead of both passes: they open kColonneGAC and kColonneGA and add rows to tables
    // expected to be there.
    roomforecast::CreaArchiviColonne(folder);
    {
        // What a room costs the hotel a day: a base and a share for each bed.
        db::Database rooms = db::Database::open(archives::file::NumeriCamere, folder, true);
        db::Database costs = db::Database::open(roomforecast::kColonneGAC, folder);
        db::Recordset out = costs.openRecordset("ColonneGAC");
        costs.beginTrans();
        for (db::Recordset rs = rooms.openRecordset("SELECT NumeroCamera, PostiLetto FROM NumeriCamere WHERE "
                                                    "NumeroHotel = 1 ORDER BY NumeroCamera",
                                                    db::RecordsetType::Snapshot);
             !rs.eof(); rs.moveNext()) {
            out.addNew();
            out["NumeroHotel"] = db::Value::integer(1);
            out["Sigla"] = db::Value(text::Trim(rs.value("NumeroCamera").toText()));
            // Whole currency units: a room with 2 beds costs 18 + 7 x 2 = 32, one with no beds
            // entered the base of 18.
            out["Prezzo"] = db::Value(text::Currency::fromUnits(18 + 7 * rs.value("PostiLetto").toLong()));
            out.update();
        }
        costs.commitTrans();
    }
    // One column per board, the other arrangements together in the last.
    const std::map<std::string, std::pair<int, const char*>> colonne{
        {"S", {1, "PERNOTT."}}, {"C", {2, "COLAZIONE"}}, {"M", {3, "MEZZA P."}}, {"1", {3, "MEZZA P."}},
        {"P", {4, "PENSIONE"}}, {"A", {5, "ALL INCL."}}};
    db::Database names = db::Database::open(archives::file::Arrangiamenti, folder, true);
    db::Database columns = db::Database::open(roomforecast::kColonneGA, folder);
    db::Recordset out = columns.openRecordset("ColonneGA");
    columns.beginTrans();
    for (db::Recordset rs = names.openRecordset("SELECT Sigla, Descrizione, Tipo FROM NomiArrangiamenti WHERE "
                                                "NumeroHotel = 1 ORDER BY Sigla",
                                                db::RecordsetType::Snapshot);
         !rs.eof(); rs.moveNext()) {
        // The board type decides the column, not the arrangement's own code. "M" and "1" both lead
        // to column 3, so their arrangements stand together under MEZZA P.; a blank or unlisted
        // type finds nothing and goes to column 6.
        auto it = colonne.find(text::Trim(rs.value("Tipo").toText()));
        const std::pair<int, const char*> dove = it == colonne.end() ? std::pair<int, const char*>{6, "ALTRI"} : it->second;
        out.addNew();
        out["NumeroHotel"] = db::Value::integer(1);
        out["NumeroColonna"] = db::Value::integer(static_cast<int16_t>(dove.first));
        // The heading is repeated on every arrangement of a column, so types sharing a number in
        // the map must share the heading too.
        out["Intestazione"] = db::Value(dove.second);
        out["Sigla"] = db::Value(text::Trim(rs.value("Sigla").toText()));
        out["Descrizione"] = db::Value(rs.value("Descrizione").toText());
        out.update();
    }
    columns.commitTrans();
}

} // namespace demo

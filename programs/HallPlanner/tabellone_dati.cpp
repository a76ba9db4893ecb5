/*
 * Reads what the board draws, the room codes and the periods touching a window of dates, and also
 * creates the board's archive when it is missing and tells whether billing rows are left over. The
 * two readers let a database error reach the caller, whereas CreaArchivi and
 * FatturazioneInterrotta catch standard exceptions and carry on.
 */
#include "programs/HallPlanner/tabellone_dati.h"

#include "archives/create.h"
#include "archives/hall_planner.h"
#include "platform/db/recordset.h"
#include "platform/files/windows_path.h"

#include <exception>

namespace hallplanner {

namespace H = archives::SaleCongressi;

namespace {

bool vero(const db::Value& v) { return !v.isNull() && v.toBool(); }

// Static, so it is built once and the address CreaArchivi passes on stays valid.
const db::TableDef& tabellaPrenotazioni() {
    static const db::TableDef t{"Prenotazioni",
                                {{"Sala", db::FieldType::Text, 6},
                                 {"Da", db::FieldType::Date},
                                 {"A", db::FieldType::Date},
                                 {"Denominazione", db::FieldType::Text},
                                 {"priorità", db::FieldType::Integer},
                                 {"Note", db::FieldType::Memo}}};
    return t;
}

} // namespace

std::vector<std::string> CodiciSale(db::Database& db) {
    std::vector<std::string> out;
    for (db::Recordset rs = db.openRecordset("select sala from sale order by sala", db::RecordsetType::Snapshot);
         !rs.eof(); rs.moveNext())
        out.push_back(rs.value(H::Sale::Sala).toText());
    return out;
}

std::vector<RigaTabellone> PeriodiFinestra(db::Database& db, text::Date DataDal, text::Date DataAl, bool soloAperte) {
    // From the window's first midnight to the midnight after its last day, both included.
    const db::Value S = db::Value::date(DataDal.datePart().serial());
    // A window from 10 to 12 March runs from 10 March 00:00 to 13 March 00:00, so a period
    // starting exactly at that last midnight is still included.
    const db::Value E = db::Value::date(DataAl.datePart().addDays(1).serial());
    std::string sql =
        "SELECT Prenotazioni.Progr, Periodi.NP, Prenotazioni.Denominazione, Periodi.Sala, Periodi.Da, Periodi.A, "
        "Periodi.SelBy, Periodi.Chiuso FROM Prenotazioni LEFT JOIN Periodi ON Periodi.Progr = Prenotazioni.Progr "
        "WHERE ";
    if (soloAperte)
        sql += "(Prenotazioni.Chiusa = False OR Prenotazioni.Chiusa Is Null) AND "
               "(Periodi.Chiuso = False OR Periodi.Chiuso Is Null) AND ";
    // A period is taken when it starts in the window, ends in it, or is under way at its start.
    // The third test catches one from 9 to 15 March over a window from 10 to 12 March, whose ends
    // both lie outside. A booking without periods has NULL dates from the LEFT JOIN, meets none of
    // the tests and drops out.
    sql += "(Periodi.Da Between ? And ? OR Periodi.A Between ? And ? OR (Periodi.Da <= ? AND Periodi.A >= ?))";
    std::vector<RigaTabellone> out;
    // The six values must keep the order of the question marks: S and E for the start, S and E for
    // the end, then S twice.
    for (db::Recordset rs = db.openRecordset(sql, db::RecordsetType::Snapshot, {S, E, S, E, S, S}); !rs.eof();
         rs.moveNext()) {
        RigaTabellone r;
        // Fields are read by position, so a change to the SELECT list must be matched here.
        r.Progr = rs.field(0).value().toLong();
        const db::Value& np = rs.field(1).value();
        r.NP = static_cast<std::int16_t>(np.isNull() ? 0 : np.toLong());
        r.Denominazione = rs.field(2).value().toText();
        r.Sala = rs.field(3).value().toText();
        r.Da = text::Date::fromSerial(rs.field(4).value().toDate());
        r.A = text::Date::fromSerial(rs.field(5).value().toDate());
        const db::Value& sel = rs.field(6).value();
        r.SelBy = static_cast<std::int16_t>(sel.isNull() ? 0 : sel.toLong());
        r.Chiuso = vero(rs.field(7).value());
        out.push_back(std::move(r));
    }
    return out;
}

void CreaArchivi(const Avvio& avvio) {
    const std::string percorso = avvio.CartellaArchivi + "\\" + kArchivioTabellone;
    // An archive that exists is left untouched.
    if (!DatabaseMancante(percorso)) return;
    // A failure, in converting the path or in creating the file, is dropped without a message and
    // the caller gets no sign of it.
    try {
        const std::filesystem::path file = files::filePath(percorso);
        archives::createWhole(kArchivioTabellone, {&tabellaPrenotazioni()}, file.parent_path(), [](db::Database& db) {
            db.createIndex({H::kIndice, "Prenotazioni", {"Sala", "Da", "A"}, false, false});
        }).close();
    } catch (const std::exception&) {
    }
}

bool FatturazioneInterrotta(db::Database& db) {
    try {
        // One row is enough for true, so nothing is counted. A table that cannot be opened, for
        // instance because it does not exist, gives false.
        return !db.openRecordset(H::Addebiti::kTable, db::RecordsetType::Snapshot).eof();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace hallplanner

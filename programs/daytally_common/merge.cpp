/*
 * Adds computed statistics rows into archive tables and records which days each archive has
 * received. Rows go from the in-memory tables through salvaCopie into the work copies; CopiaStats
 * reads them back with leggiRighe and adds them into the stores. Both writers open one database,
 * attach the other and use a single transaction, so rows and recorded days are committed or undone
 * together. ensureRecord must come before that transaction, as it opens the files itself, commits
 * on its own and provides the table recordDays writes to.
 */
#include "programs/daytally_common/merge.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/casefold.h"
#include "platform/text/dates.h"
#include "platform/text/format.h"

#include <unordered_map>

namespace daytally {

namespace {

// An empty archive name means the database itself; otherwise the file must already be attached to
// it. Table Giorni with file X.mdb gives Giorni IN 'X.mdb'.
std::string source(std::string_view table, std::string_view archiveFile) {
    std::string s(table);
    // Bare names of the same folder only, so nothing outside can reach the statement.
    if (!archiveFile.empty()) s += " IN '" + std::string(archiveFile) + "'";
    return s;
}

// Sets isNull for a Null but never clears it, so one flag can gather several fields of a row; the
// caller initialises it.
std::string fieldText(db::Recordset& rs, const char* name, bool& isNull) {
    db::Value v = rs.value(name);
    if (v.isNull()) isNull = true;
    return v.toText();
}

// Undoes an open transaction when the scope is left before `done` is set, which covers a throw
// between its declaration and the commit. Declare it after the database it refers to, so that it
// is destroyed first. Errors of the rollback are swallowed, since an exception leaving a
// destructor would end the program.
struct Rollback {
    db::Database& d;
    bool done = false;
    ~Rollback() {
        if (!done && d.transactionDepth() > 0) {
            try {
                d.rollback();
            } catch (...) {
            }
        }
    }
};

// The record file the first builds kept beside `file`.
std::string_view vecchioRegistro(std::string_view file) {
    for (const char* own : {kRiepiloghiA, kDettaglioA})
        if (text::equalsNoCase(file, own)) return kGiorniStatisticheA;
    return kGiorniStatistiche;
}

// Gives the archive its own record, starting from the old one beside it, in one transaction.
void ensureRecord(const fs::path& folder, std::string_view file) {
    db::Database d = db::Database::open(file, folder);
    if (d.hasTable(kTabellaGiorni)) return;
    // Creating the table and copying the old days must commit together: an empty table left behind
    // would make the check above return next time, and the old days would be ignored. The old file
    // stays, as the other archive of the pair starts from it too.
    d.beginTrans();
    Rollback guard{d};
    d.createTable(giorniDef());
    fs::path old = files::resolve(folder, vecchioRegistro(file));
    if (files::exists(old)) {
        db::Database o = db::Database::open(files::fromPath(old.filename()), folder, true);
        db::Recordset from = o.openRecordset("SELECT * FROM Giorni", db::RecordsetType::Snapshot);
        db::Recordset to = d.openRecordset(kTabellaGiorni);
        for (; !from.eof(); from.moveNext()) {
            to.addNew();
            for (const char* f : {"NumeroHotel", "DataInserimento", "Aggiornamento"}) to[f] = from.value(f);
            to.update();
        }
    }
    d.commitTrans();
    guard.done = true;
}

// Inside the caller's transaction: fails when a day is already there, else records them all.
void recordDays(db::Database& d, std::string_view file, const std::vector<std::string>& giorni, int hotel) {
    // `have` is not extended in the loop, so `giorni` must hold each day once. The throw may come
    // after some days were added; the caller's rollback takes those out along with its statistics
    // rows.
    if (giorni.empty()) return;
    std::set<std::string> have;
    {
        db::Recordset rs = d.openRecordset("SELECT * FROM " + source(kTabellaGiorni, file) + " WHERE NumeroHotel = ?",
                                           db::RecordsetType::Snapshot, {db::Value(hotel)});
        for (; !rs.eof(); rs.moveNext()) have.insert(rs.value("DataInserimento").toText());
    }
    // One stamp serves the whole call. In this format nn is minutes, because mm is the month.
    std::string stamp = text::Format(text::Date::now(), "yyyymmddhhnnss");
    db::Recordset rs = d.openRecordset("SELECT * FROM " + source(kTabellaGiorni, file));
    for (const std::string& g : giorni) {
        if (have.count(g))
            throw std::runtime_error("Il giorno " + text::yyyymmddToDdmmyyyy(g) +
                                     " risulta già aggiornato: le statistiche non sono state modificate.");
        rs.addNew();
        rs["NumeroHotel"] = db::Value::integer(static_cast<int16_t>(hotel));
        rs["DataInserimento"] = g;
        rs["Aggiornamento"] = stamp;
        rs.update();
    }
}

void checkpointAt(const Checkpoint& c, std::string_view where) {
    if (c) c(where);
}

} // namespace

const db::TableDef& giorniDef() {
    using db::FieldType;
    static const db::TableDef def{kTabellaGiorni,
                                  {{"NumeroHotel", FieldType::Integer},
                                   {"DataInserimento", FieldType::Text, 8},
                                   {"Aggiornamento", FieldType::Text, 14}}};
    return def;
}

std::set<std::string> giorniRegistrati(const fs::path& folder, std::string_view file, int hotel) {
    std::set<std::string> out;
    if (!files::exists(files::resolve(folder, file))) return out;
    db::Database d = db::Database::open(file, folder, true);
    // Looks where ensureRecord would copy from, without creating anything, so a run that is still
    // choosing its days sees the same record the merge will later import.
    if (!d.hasTable(kTabellaGiorni)) {
        std::string_view old = vecchioRegistro(file);
        return files::exists(files::resolve(folder, old)) ? giorniRegistrati(folder, old, hotel) : out;
    }
    db::Recordset rs = d.openRecordset("SELECT DataInserimento FROM Giorni WHERE NumeroHotel = ?",
                                       db::RecordsetType::Snapshot, {db::Value(hotel)});
    for (; !rs.eof(); rs.moveNext()) out.insert(rs.value("DataInserimento").toText());
    return out;
}

// Reads the candidate rows once into a map from key to bookmark, then settles each incoming row
// with one lookup. Rows outside the selection are not read, so an incoming row of another period
// is appended even if the table already holds its key.
void addRowsInto(db::Database& d, std::string_view archiveFile, Store store, const std::vector<StatRow>& rows,
                 const std::optional<std::string>& selection) {
    if (rows.empty()) return;
    const char* period = periodField(store);
    std::string sql = "SELECT * FROM " + source(tableName(store), archiveFile);
    std::vector<db::Value> params;
    if (selection) {
        sql += std::string(" WHERE ") + period + " = ?";
        params.emplace_back(*selection);
    }
    db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Dynaset, params);
    // The first row of each key, as a find-first on the adders' criterion reaches it.
    std::unordered_map<std::string, db::Bookmark> first;
    for (; !rs.eof(); rs.moveNext()) {
        db::Value hotel = rs.value("NumeroHotel");
        bool isNull = hotel.isNull();
        std::string tipo = fieldText(rs, "Tipo", isNull);
        std::string dettaglio = fieldText(rs, "Dettaglio", isNull);
        std::string periodo = fieldText(rs, period, isNull);
        if (isNull) continue;
        first.try_emplace(rowKey(hotel.toLong(), tipo, dettaglio, periodo), rs.bookmark());
    }
    for (const StatRow& r : rows) {
        auto it = first.find(rowKey(r.NumeroHotel, r.Tipo, r.Dettaglio, r.Periodo));
        if (it != first.end()) {
            rs.setBookmark(it->second);
            rs.edit();
            db::Value was = rs.value("Valore");
            // A Null amount counts as zero: Null plus 30.00 gives 30.00, while 120.50 plus 30.00
            // gives 150.50.
            rs["Valore"] = db::Value::currency((was.isNull() ? text::Currency() : was.toCurrency()) + r.Valore);
            rs.update();
            continue;
        }
        rs.addNew();
        rs["NumeroHotel"] = db::Value::integer(r.NumeroHotel);
        rs["Tipo"] = r.Tipo;
        rs["Dettaglio"] = r.Dettaglio;
        rs[period] = r.Periodo;
        rs["Valore"] = db::Value::currency(r.Valore);
        rs.update();
        // A row just appended becomes the target for later rows of the same key, but only when its
        // period lies within the selection.
        if (!selection || *selection == r.Periodo) first.try_emplace(rowKey(r.NumeroHotel, r.Tipo, r.Dettaglio, r.Periodo), rs.lastModified());
    }
}

void salvaCopie(const fs::path& folder, const WorkTable& mensile, const WorkTable& giornaliero,
                const GiorniNuovi* registro, int hotel, const Checkpoint& checkpoint) {
    if (registro) {
        ensureRecord(folder, kRiepiloghiA);
        ensureRecord(folder, kDettaglioA);
    }
    db::Database d = db::Database::open(kDettaglioA, folder);
    d.attach(kRiepiloghiA);
    d.beginTrans();
    Rollback guard{d};
    addRowsInto(d, kRiepiloghiA, Store::Mensile, mensile.rows(), std::nullopt);
    addRowsInto(d, "", Store::Giornaliero, giornaliero.rows(), std::nullopt);
    if (registro) {
        recordDays(d, kRiepiloghiA, registro->mensile, hotel);
        recordDays(d, "", registro->giornaliero, hotel);
    }
    checkpointAt(checkpoint, "commit copie");
    d.commitTrans();
    guard.done = true;
}

// Null amounts are returned as zero. periodField picks the period column, so both stores yield the
// same StatRow shape.
std::vector<StatRow> leggiRighe(const fs::path& folder, std::string_view file, Store store, std::optional<int> hotel) {
    std::vector<StatRow> out;
    db::Database d = db::Database::open(file, folder, true);
    std::string sql = std::string("SELECT * FROM ") + tableName(store);
    std::vector<db::Value> params;
    if (hotel) {
        sql += " WHERE NumeroHotel = ?";
        params.emplace_back(*hotel);
    }
    db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, params);
    for (; !rs.eof(); rs.moveNext()) {
        StatRow r;
        r.NumeroHotel = rs.value("NumeroHotel").toInt();
        r.Tipo = rs.value("Tipo").toText();
        r.Dettaglio = rs.value("Dettaglio").toText();
        r.Periodo = rs.value(periodField(store)).toText();
        db::Value v = rs.value("Valore");
        r.Valore = v.isNull() ? text::Currency() : v.toCurrency();
        out.push_back(std::move(r));
    }
    return out;
}

void CopiaStats(const Cartelle& c, std::string_view DataC, const GiorniNuovi& giorni,
                const Checkpoint& checkpoint) {
    // Only hotel 1 is merged: rows of another hotel go with the work copies.
    constexpr int kHotel = 1;
    // The copies are read back from disk, so salvaCopie must have committed them first.
    std::vector<StatRow> mensili = leggiRighe(c.archivi, kRiepiloghiA, Store::Mensile, kHotel);
    std::vector<StatRow> giornalieri = leggiRighe(c.archivi, kDettaglioA, Store::Giornaliero, kHotel);
    ensureRecord(c.statistiche, archives::file::Riepiloghi);
    ensureRecord(c.statistiche, archives::file::Dettaglio);
    db::Database d = db::Database::open(archives::file::Dettaglio, c.statistiche);
    d.attach(archives::file::Riepiloghi);
    d.beginTrans();
    Rollback guard{d};
    std::string day(DataC);
    // DataC 20010315 selects month 200103: a monthly row of 200103 is added into the store row of
    // the same key, while one of 200102 is appended.
    addRowsInto(d, archives::file::Riepiloghi, Store::Mensile, mensili, day.substr(0, 6));
    addRowsInto(d, "", Store::Giornaliero, giornalieri, day);
    // A day found already recorded here undoes the rows added above as well, since nothing in this
    // transaction has been committed yet.
    recordDays(d, archives::file::Riepiloghi, giorni.mensile, kHotel);
    recordDays(d, "", giorni.giornaliero, kHotel);
    checkpointAt(checkpoint, "commit statistiche");
    d.commitTrans();
    guard.done = true;
}

} // namespace daytally

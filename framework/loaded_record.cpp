/*
 * Detects that a record changed between loading and saving by comparing full copies of its rows,
 * with no lock held while the clerk edits. A `LoadedRecord` keeps the rows and the query that
 * reads them; `require` compares them with a fresh reading and throws `ChangedElsewhere` on a
 * difference. The check holds only when that reading and the write share one transaction or one
 * lock, which `writeIfUnchanged` arranges for values in files.
 */
#include "framework/loaded_record.h"

#include "framework/work_database.h"
#include "platform/db/recordset.h"
#include "platform/files/named_lock.h"
#include "platform/text/casefold.h"

#include <stdexcept>
#include <utility>

namespace framework {

namespace {

std::vector<db::Value> riga(db::Recordset& rs) {
    std::vector<db::Value> r;
    const int n = rs.fieldCount();
    r.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) r.push_back(rs.field(i).value());
    return r;
}

} // namespace

std::string changedElsewhereMessage(std::string_view what, bool deleted) {
    return std::string("Un'altra postazione ha ") + (deleted ? "cancellato " : "cambiato ") + std::string(what) +
           " nel frattempo: nulla è stato registrato.";
}

ChangedElsewhere::ChangedElsewhere(std::string_view what, bool deleted)
    : db::Error(kChangedElsewhere, changedElsewhereMessage(what, deleted)), deleted_(deleted) {}

Rows readRows(db::Database& d, const RecordQuery& q) {
    db::Recordset rs = d.openRecordset(q.sql, db::RecordsetType::Snapshot, q.params);
    Rows out;
    for (; !rs.eof(); rs.moveNext()) out.push_back(riga(rs));
    return out;
}

LoadedRecord::LoadedRecord(db::Database& d, RecordQuery q) : loaded_(true), query_(std::move(q)) {
    db::Recordset rs = d.openRecordset(query_.sql, db::RecordsetType::Snapshot, query_.params);
    fields_ = rs.fieldNames();
    for (; !rs.eof(); rs.moveNext()) rows_.push_back(riga(rs));
}

LoadedRecord LoadedRecord::ofRow(db::Recordset& rs, RecordQuery q) {
    LoadedRecord l;
    l.loaded_ = true;
    l.query_ = std::move(q);
    l.fields_ = rs.fieldNames();
    // Only the current row is kept, but the later comparison takes in whatever `query_` returns,
    // so the query must select this one row or an unchanged record is reported as changed.
    if (!rs.eof() && !rs.bof()) l.rows_.push_back(riga(rs));
    return l;
}

db::Value LoadedRecord::value(std::string_view name) const {
    if (rows_.empty()) return {};
    for (size_t i = 0; i < fields_.size() && i < rows_.front().size(); ++i)
        if (text::equalsNoCase(fields_[i], name)) return rows_.front()[i];
    throw db::Error(db::err::kFieldNotFound, "Elemento non trovato: " + std::string(name));
}

LoadedRecord::Now LoadedRecord::compare(const Rows& now) const {
    // Row order counts here, so a query for several rows needs a fixed order. Losing some of them
    // is Changed; Deleted means none is left.
    if (!loaded_ || now == rows_) return Now::Unchanged;
    return now.empty() ? Now::Deleted : Now::Changed;
}

LoadedRecord::Now LoadedRecord::compare(db::Database& d) const {
    if (!loaded_) return Now::Unchanged;
    return compare(readRows(d, query_));
}

void LoadedRecord::require(const Rows& now, std::string_view what) const {
    if (const Now n = compare(now); n != Now::Unchanged) throw ChangedElsewhere(what, n == Now::Deleted);
}

void LoadedRecord::require(db::Database& d, std::string_view what) const {
    // A default-constructed record has an empty query, which must not be run.
    if (!loaded_) return;
    require(readRows(d, query_), what);
}

void writeIfUnchanged(files::NamedLock& lock, const LoadedRecord& loaded, const std::function<Rows()>& now,
                      std::string_view what, const std::function<void()>& write) {
    if (!takeShortLock(lock))
        throw std::runtime_error(std::string(what) + " è in uso da un'altra postazione: riprovare più tardi.");
    // Declared after the lock is taken, so the refusal above unlocks nothing, while an exception
    // from `now`, `require` or `write` still releases it.
    struct Rilascio {
        files::NamedLock& l;
        ~Rilascio() { l.unlock(); }
    } rilascio{lock};
    loaded.require(now(), what);
    write();
}

} // namespace framework

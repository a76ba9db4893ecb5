#pragma once
// A stored record as a form loaded it, for the write that puts it back: inside that write's
// transaction (or under the lock of a settings file) the record is read again and must still
// be the one loaded, or another workstation changed or deleted it while the clerk was editing
// and nothing is saved.
//
//   caricata_ = framework::LoadedRecord(db, {"select * from Prenotazioni where Progr = ?", {n}});
//   ...
//   db::inTransaction(db, [&] { caricata_.require(db, "la prenotazione n. 12"); ...write...; });
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/value.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace db {
class Recordset;
}
namespace files {
class NamedLock;
}

namespace framework {

// The rows (every field, in the query's order) that make one record, and how to read them again.
struct RecordQuery {
    std::string sql;
    std::vector<db::Value> params;
    friend bool operator==(const RecordQuery&, const RecordQuery&) = default;
};

using Rows = std::vector<std::vector<db::Value>>;

// Jet's number for an edit that met another user's change of the same data.
inline constexpr int kChangedElsewhere = 3197;

// The refusal: nothing of the write was saved. A db::Error, so a form's handler shows it.
class ChangedElsewhere : public db::Error {
public:
    ChangedElsewhere(std::string_view what, bool deleted);
    bool deleted() const { return deleted_; }

private:
    bool deleted_;
};

class LoadedRecord {
public:
    enum class Now { Unchanged, Changed, Deleted };

    LoadedRecord() = default;  // nothing loaded: a new record, nothing to compare
    // What `q` reads now (no rows: the record is not there).
    LoadedRecord(db::Database& d, RecordQuery q);
    // The current row of `rs` as the form showed it; `q` reads the same fields in the same order.
    static LoadedRecord ofRow(db::Recordset& rs, RecordQuery q);
    // Rows already read (under the lock `q` is read again under), or values kept elsewhere (a
    // settings file), compared with what is read there again.
    explicit LoadedRecord(Rows rows, RecordQuery q = {}) : loaded_(true), query_(std::move(q)), rows_(std::move(rows)) {}

    bool loaded() const { return loaded_; }
    bool isFor(const RecordQuery& q) const { return loaded_ && query_ == q; }
    const RecordQuery& query() const { return query_; }
    const Rows& rows() const { return rows_; }
    // The field `name` (without regard to case) of the first row, for the form to show; Null
    // when there is no row.
    db::Value value(std::string_view name) const;
    Now compare(const Rows& now) const;
    // Reads the query again: call it inside the write's transaction.
    Now compare(db::Database& d) const;
    // Throws ChangedElsewhere naming `what` ("la prenotazione n. 12") unless nothing changed.
    void require(const Rows& now, std::string_view what) const;
    void require(db::Database& d, std::string_view what) const;

private:
    bool loaded_ = false;
    RecordQuery query_;
    std::vector<std::string> fields_;
    Rows rows_;
};

// Values kept in a file (settings): takes `lock` for a short write, reads the values `now`
// and, when they are still `loaded`, runs `write` under the lock; else ChangedElsewhere naming
// `what`, nothing written. A lock another workstation keeps is an error saying so.
void writeIfUnchanged(files::NamedLock& lock, const LoadedRecord& loaded, const std::function<Rows()>& now,
                      std::string_view what, const std::function<void()>& write);

// Every field of the rows `q` selects, in order.
Rows readRows(db::Database& d, const RecordQuery& q);

// "Un'altra postazione ha cambiato <what> nel frattempo: nulla è stato registrato."
std::string changedElsewhereMessage(std::string_view what, bool deleted);

} // namespace framework

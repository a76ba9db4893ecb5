/*
 * Turns rows of typed cells into parameterised INSERT statements and runs them on archive
 * databases. An archive is created and its transaction begun the first time it is asked for, and
 * the INSERT text is then kept per table. Rows stay uncommitted until finish, which must be called
 * last; a sink destroyed before that rolls back.
 */
#include "programs/MakeDemoArchives/archive_sink.h"

#include "archives/create.h"

#include <stdexcept>

namespace demo {

namespace {

// The cell must hold the alternative its field type reads, or std::get throws; a Single, for
// instance, is carried as a double.
db::Value valueOf(const Cell& c, const db::FieldDef& f) {
    using T = db::FieldType;
    switch (f.type) {
    case T::Text: return db::Value::textValue(std::get<std::string>(c));
    case T::Memo: return db::Value::memo(std::get<std::string>(c));
    case T::Currency: return db::Value::currency(std::get<text::Currency>(c));
    case T::Single: return db::Value::single(static_cast<float>(std::get<double>(c)));
    case T::Double: return db::Value::dbl(std::get<double>(c));
    case T::Integer: {
        const std::int64_t n = std::get<std::int64_t>(c);
        // Without this check the cast would wrap: 40000 would be stored as -25536.
        if (n < -32768 || n > 32767) throw std::out_of_range(f.name + " fuori dai limiti");
        return db::Value::integer(static_cast<int16_t>(n));
    }
    default: return db::Value::longValue(static_cast<int32_t>(std::get<std::int64_t>(c)));
    }
}

} // namespace

ArchiveSink::~ArchiveSink() {
    // Archives closed by finish are skipped here.
    for (auto& [name, a] : open_)
        if (a.db.isOpen() && a.db.transactionDepth() > 0) a.db.rollback();
}

ArchiveSink::Open& ArchiveSink::archive(std::string_view file) {
    auto it = open_.find(std::string(file));
    if (it != open_.end()) return it->second;
    Open a{archives::createArchive(archives::archive(file), folder_), {}};
    a.db.beginTrans();
    // Map nodes do not move, so the returned reference survives later insertions.
    return open_.emplace(std::string(file), std::move(a)).first->second;
}

void ArchiveSink::add(std::string_view file, const Row& row) {
    Open& a = archive(file);
    // Keyed by the definition's address, so rows of one table must share one TableDef object.
    auto sql = a.inserts.find(&row.table());
    if (sql == a.inserts.end()) sql = a.inserts.emplace(&row.table(), insertSql(row.table())).first;
    a.db.execute(sql->second, valuesOf(row));
}

// Table T with fields A and B gives INSERT INTO [T] ([A], [B]) VALUES (?, ?).
std::string insertSql(const db::TableDef& t) {
    std::string names, marks;
    for (const auto& f : t.fields) {
        names += (names.empty() ? "[" : ", [") + f.name + "]";
        marks += marks.empty() ? "?" : ", ?";
    }
    return "INSERT INTO [" + t.name + "] (" + names + ") VALUES (" + marks + ")";
}

std::vector<db::Value> valuesOf(const Row& row) {
    const db::TableDef& t = row.table();
    std::vector<db::Value> values;
    values.reserve(t.fields.size());
    for (size_t i = 0; i < t.fields.size(); ++i) values.push_back(valueOf(row.cells()[i], t.fields[i]));
    return values;
}

void insertRow(db::Database& db, const Row& row) { db.execute(insertSql(row.table()), valuesOf(row)); }

void ArchiveSink::finish() {
    // Creation comes before the first commit, so a failure here still leaves every archive to be
    // rolled back.
    for (const auto& def : archives::allArchives())
        if (!open_.count(def.file)) archive(def.file);
    for (auto& [name, a] : open_) {
        a.db.commitTrans();
        a.db.close();
    }
}

} // namespace demo

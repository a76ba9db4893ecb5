#pragma once
// An archive: an SQLite 3 file named as the Parts name it, opened and queried in Jet's terms.
// Every failure is a db::Error. Texts are Windows-1252.
#include "platform/db/error.h"
#include "platform/db/field_type.h"
#include "platform/db/value.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace db {

class Recordset;
class DatabaseState;

enum class RecordsetType { Table, Dynaset, Snapshot };

class Database {
public:
    Database();  // not open
    ~Database();
    // A handle: copies share one connection, which closes with the last handle and recordset.
    Database(const Database&);
    Database& operator=(const Database&);
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;

    // `name` is matched without regard to case in `folder` (default: the archives folder);
    // a name with folders in it (backslashes or slashes) is resolved component by component.
    // A missing file is error 3024; an old Jet file or any other non-archive 3343.
    static Database open(std::string_view name, const std::filesystem::path& folder = {}, bool readOnly = false);
    // Makes a new, empty archive (error 3204 when it exists). Locale, options and version
    // arguments of the original engine are accepted and have no effect.
    static Database create(std::string_view name, std::string_view locale = {}, int options = 0,
                           const std::filesystem::path& folder = {});
    // The same for a file nobody opens before its maker has synced it whole and moved it in
    // place: its commits, the one marking it an archive among them, do not wait for the disk.
    static Database createAside(std::string_view name, const std::filesystem::path& folder);

    bool isOpen() const;
    void close();  // rolls back an unfinished transaction; recordsets on it become invalid
    const std::filesystem::path& path() const;
    std::string name() const;  // the file name, Windows-1252

    // An action query (Jet SQL; '?' placeholders take `params` in order). Returns the rows
    // affected. SELECT ... INTO creates the table and fills it; DROP TABLE of a missing table
    // is error 3376.
    long execute(std::string_view sql, const std::vector<Value>& params = {});

    // Sets each of `fields` of `table` (names without regard to case), in the rows `criteria`
    // selects (Jet SQL; empty: every row), to what `map` makes of its value, Null included; `map`
    // is told the field's place in `fields`. The result is converted to the field's type, as a
    // recordset's write is. One statement: every row changes, or none when `map` (whose failure
    // is rethrown) or the engine fails. Returns the rows changed.
    using FieldMap = std::function<Value(size_t field, const Value& value)>;
    long updateFields(std::string_view table, const std::vector<std::string>& fields, std::string_view criteria,
                      const FieldMap& map);

    // A table name (any case) or a SELECT in Jet SQL.
    Recordset openRecordset(std::string_view tableOrSql, RecordsetType type = RecordsetType::Dynaset,
                            const std::vector<Value>& params = {});

    // Nest as Jet does; `rollback` undoes back to the matching beginTrans. A transaction holds
    // the archive for writing until it ends, so keep it short.
    void beginTrans();
    void commitTrans();
    void rollback();
    int transactionDepth() const;

    // Another archive (resolved as `open` does, relative to this one's folder) made available to
    // SQL under the returned schema name; attaching the same file again gives the same name.
    // Its tables also answer to their bare names (no IN 'file') where this archive has none of
    // that name, so code written for that archive alone runs unchanged in one transaction
    // over several.
    std::string attach(std::string_view fileName);

    // Table definitions. Names compare without regard to case; SQLite's own tables and MSys*
    // are never listed.
    std::vector<std::string> tableNames() const;
    bool hasTable(std::string_view table) const;
    TableDef tableDef(std::string_view table) const;  // fields in ordinal order; 3078 if missing
    void createTable(const TableDef& def);            // 3010 if it exists
    void addField(std::string_view table, const FieldDef& field);  // 3191 if the field exists
    void dropTable(std::string_view table);           // 3376 if missing
    // A primary index also refuses a Null in its fields (3058).
    void createIndex(const IndexDef& index);
    // The indexes asked for on `table`, in the order they were made.
    std::vector<IndexDef> indexes(std::string_view table) const;
    // Kept in the file itself, so every connection to it obeys the relation, another program's
    // too. The primary fields need a unique index (3173); rows already there must obey it (3201).
    // A table in a relation cannot be dropped (3303).
    void createRelation(const RelationDef& relation);
    std::vector<RelationDef> relations() const;

    // Milliseconds to wait for another workstation's lock before error 3260 (default 10000).
    void setBusyTimeout(int milliseconds);

    // The SQLite connection, for the dialect's functions and for benchmarks.
    sqlite3* connection() const;

private:
    friend class Recordset;
    explicit Database(std::shared_ptr<DatabaseState> state);
    std::shared_ptr<DatabaseState> state_;
};

} // namespace db

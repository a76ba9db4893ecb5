#pragma once
// Shared inside platform/db: the connection state, the statement cache, the storage
// conventions and the shape of a SELECT.
#include "platform/db/database.h"
#include "platform/db/jet/translate.h"
#include "platform/files/turns.h"

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace db {

namespace fs = std::filesystem;

// --- text at the SQLite border -----------------------------------------------------------

// UTF-8 from SQLite into `out` (its capacity reused); ASCII is copied as is.
void utf8ToCp1252Into(std::string& out, const char* p, size_t n);
std::string toCp1252(const char* utf8);
// Windows-1252 to UTF-8; returns `s` itself when it is ASCII, else converts into `scratch`.
std::string_view toUtf8(std::string_view s, std::string& scratch);
std::string toUtf8(std::string_view s);
// A quoted SQL identifier ("a""b"), Windows-1252.
std::string quoteName(std::string_view name);

// --- storage conventions -------------------------------------------------------------------

// Declared column types keep the Jet type and size, with names whose SQLite affinity suits
// the value stored (a Text column also checks its length):
//   Boolean "BOOLEAN INTEGER" (-1/0)      Byte "BYTE INTEGER"        Integer "SHORT INTEGER"
//   Long "LONG INTEGER"                   counter: "INTEGER" PRIMARY KEY AUTOINCREMENT
//   Currency "CURRENCY REAL"              Single "SINGLE REAL"       Double "DOUBLE REAL"
//   Date "DATETIME REAL" (OLE serial)     Text(n) "TEXT(n)"          Memo "MEMO TEXT"
//   Binary "BINARY BLOB(n)"               LongBinary "LONGBINARY BLOB"
// Text and Memo columns collate with JET. Types written by others map by SQLite's affinity.
std::string declaredType(const FieldDef& f);
struct JetType {
    FieldType type = FieldType::Memo;
    int size = 0;
    bool known = false;  // false when the declaration is empty (an expression column)
};
JetType jetTypeOf(const char* declared);

// A stored cell as the Jet value of a field of `type`.
Value valueOf(sqlite3_stmt* st, int col, FieldType type, bool typeKnown);
// The same into `dst`, reusing its text buffer.
void readValue(Value& dst, sqlite3_stmt* st, int col, FieldType type, bool typeKnown);
// Binds `v` (already of the field's type, or any value for an expression); text converted
// into `scratch`, which must live until the statement has run. `kept`: `v` lives until then
// too, so that its text need not be copied (the binding must then be cleared before it goes).
void bindValue(sqlite3_stmt* st, int index, const Value& v, std::string& scratch, bool kept = false);
// A function's argument as the Jet value of a field of `type`, and a function's result.
void readArgument(Value& dst, sqlite3_value* v, FieldType type);
void resultValue(sqlite3_context* ctx, const Value& v, std::string& scratch);
// `v` converted to what a field of `f` holds (13/3421 conversion, 6 overflow, 3163 too long).
Value coerce(const Value& v, const FieldDef& f);

// --- the connection ----------------------------------------------------------------------

class DatabaseState;
struct Plan;

// A prepared statement kept by its connection for the next use of the same text.
struct CachedStmt {
    sqlite3_stmt* st = nullptr;
    bool inUse = false;
    // Per parameter: the caller's value it takes (0-based), kNextParam or kOurParam; made at
    // its first binding.
    std::vector<int> params;
    bool paramsKnown = false;
};
constexpr int kNextParam = -1;        // a plain '?': the caller's next value
constexpr int kOurParam = INT_MIN;   // named by this layer (":jet_..."), or a number out of range

// A cached prepared statement in use; reset when released.
class Stmt {
public:
    Stmt(DatabaseState* db, sqlite3_stmt* st, CachedStmt* cached) : db_(db), st_(st), cached_(cached) {}
    Stmt(Stmt&& o) noexcept : db_(o.db_), st_(o.st_), cached_(o.cached_), keptBound_(o.keptBound_) { o.st_ = nullptr; }
    Stmt& operator=(Stmt&&) = delete;
    ~Stmt();
    sqlite3_stmt* get() const { return st_; }
    operator sqlite3_stmt*() const { return st_; }
    // Steps once: true with a row, false when done; failures become db::Error.
    bool step();
    void bind(int index, const Value& v) { bindValue(st_, index, v, scratch_); }
    // The caller's values; `before`: the first index that is not theirs. Their texts are bound
    // where they are, so `params` must outlive this statement's run.
    void bindParams(const std::vector<Value>& params, size_t skip = 0, int before = INT_MAX);
    void bindParams(std::vector<Value>&&, size_t = 0, int = INT_MAX) = delete;
    void bindInt(const char* name, int64_t n);

private:
    DatabaseState* db_;
    sqlite3_stmt* st_;
    CachedStmt* cached_;  // null when this statement is its own (the cached one was busy)
    bool keptBound_ = false;  // bound to the caller's texts: cleared when released
    std::string scratch_;
};

class DatabaseState : public jet::Resolver {
public:
    ~DatabaseState() override;

    sqlite3* conn = nullptr;
    fs::path path;
    fs::path folder;
    bool readOnly = false;
    uint64_t version = 0;  // changes made through this connection (row caches check it)
    int busyTimeout = 10000;
    int userDepth = 0;
    int editHolders = 0;
    // The outer transaction was begun by the first BeginTrans, so nothing of it lies outside
    // that level's savepoint: rolling the level back may end it with ROLLBACK.
    bool userBeganOuter = false;
    uint64_t txnGeneration = 0;
    // updateFields: its SQL function, made once per connection, and the call it serves.
    bool fieldMapMade = false;
    void* fieldMapCall = nullptr;

    // Waiting for another workstation (see busyWait): given up only when the one that holds
    // the archive makes no progress for busyTimeout; `failFast` gives up at once instead, and
    // notes it in `busyHit`.
    bool failFast = false;
    bool busyHit = false;
    uint64_t busyMark = 0;
    std::chrono::steady_clock::time_point busySince;
    // The archives' files as SQLite holds them (main, then each attached one), whose change
    // counters tell a holder's progress; never opened a second time, which would drop SQLite's locks.
    std::vector<sqlite3_file*> archiveFiles;
    uint64_t changeMark() const;
    void noteArchiveFile(const char* schema);

    void checkOpen() const;
    void closeConnection();
    // The prepared statement of `sql` (Windows-1252 SQLite SQL), from the cache when it can.
    Stmt prepare(std::string_view sql);
    // Prepares without raising; null when SQLite refuses the text.
    sqlite3_stmt* tryPrepare(std::string_view sql);
    void exec(std::string_view sql);
    [[noreturn]] void fail(int rc, std::string_view sql = {}) const;

    const jet::Statement& translate(std::string_view jetSql);
    // `dateColumns`: the Date/Time fields of the rows the criteria are tested on.
    const std::string& translateExpression(std::string_view criteria, const std::vector<std::string>& dateColumns = {});
    // Cached per SQLite SQL text; our own DDL clears it.
    std::unordered_map<std::string, std::shared_ptr<const Plan>> plans;
    // A translation depends on the tables' fields too (append by name, Currency rounding).
    void schemaChanged() { plans.clear(); translations_.clear(); ++version; }
    std::string schemaFor(std::string_view archiveFileName) override;
    std::vector<std::string> fieldNames(std::string_view schema, std::string_view table) override;
    std::vector<std::string> currencyFields(std::string_view schema, std::string_view table) override;
    std::vector<std::string> dateFields(std::string_view schema, std::string_view table) override;
    std::string schemaOfBare(std::string_view table) override;
    // The archives attached by name (Database::attach), whose tables answer to bare names.
    std::vector<std::string> bareSchemas;

    // The archive's write lock, held while any transaction level or edit needs it.
    int holders() const { return userDepth + editHolders; }
    uint64_t acquireEdit();
    void releaseEdit(uint64_t generation);
    // Runs `f` as one unit: nothing of it stays when it fails.
    template <class F> void atomically(F&& f);

    // Runs `f`, a write that takes the archives' write lock (BEGIN IMMEDIATE, or one statement
    // outside a transaction), in turn with the other workstations: it goes straight ahead when
    // nobody waits and the lock is free, else it queues. `f` must do nothing when it fails busy.
    template <class F> void inTurn(F&& f);
    // Gives the turns back once the write lock has ended.
    void leaveTurnsIfDone() noexcept;
    void beginImmediate() { inTurn([this] { exec("BEGIN IMMEDIATE"); }); }

    // Table lookups, case-blind; "" when missing. `kind` gets "table" or "view".
    std::string tableName(std::string_view schema, std::string_view table, std::string* kind = nullptr) const;
    std::vector<FieldDef> fieldsOf(std::string_view schema, std::string_view table) const;
    std::vector<std::string> fieldsOfType(std::string_view schema, std::string_view table, FieldType type) const;
    void requireWritable() const;
    // Relations and primary indexes (relations.cpp).
    void requireNotInRelation(std::string_view table);
    void makePrimaryKeyChecks(const std::string& table, const IndexDef& index);

    // The outer transaction, and what is left when SQLite has ended it itself.
    void beginOuter();
    void endOuter();
    void noteAborted();

private:
    friend class Stmt;
    // Looked up by the text as given, without making a key of it first.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, CachedStmt, TextHash, std::equal_to<>> stmts_;
    std::unordered_map<std::string, jet::Statement, TextHash, std::equal_to<>> translations_;
    std::unordered_map<std::string, std::string> expressions_;
    std::vector<std::pair<fs::path, std::string>> attached_;
    std::string utf8Scratch_;
    // The queues of the archives of this connection, in the order they are taken (by path,
    // so that two sessions never wait for each other's).
    std::vector<std::pair<std::string, std::unique_ptr<files::Turns>>> turns_;  // the archive's name, its queue
    bool turnsHeld_ = false;
    bool queueInUse() const;
    void takeTurns();
    void leaveTurns() noexcept;
    // The archive a failure with code `rc` came from: the attached one, when it is that one.
    std::string failingArchive(int rc) const;

public:
    void addTurns(const fs::path& archive);
};

template <class F> void DatabaseState::inTurn(F&& f) {
    if (holders() > 0 || turnsHeld_ || !sqlite3_get_autocommit(conn)) {
        f();
        return;
    }
    if (!queueInUse()) {
        failFast = true;
        busyHit = false;
        try {
            f();
            failFast = false;
            return;
        } catch (...) {
            failFast = false;
            if (!busyHit) throw;
        }
        // Another holds it: from now on in turn.
    }
    takeTurns();
    try {
        f();
    } catch (...) {
        leaveTurnsIfDone();
        throw;
    }
    leaveTurnsIfDone();
}

template <class F> void DatabaseState::atomically(F&& f) {
    if (holders() == 0) {
        beginOuter();
        try {
            f();
        } catch (...) {
            exec("ROLLBACK");
            ++version;
            leaveTurnsIfDone();
            throw;
        }
        endOuter();
    } else {
        exec("SAVEPOINT jet_unit");
        try {
            f();
        } catch (...) {
            if (!sqlite3_get_autocommit(conn)) {
                exec("ROLLBACK TO jet_unit");
                exec("RELEASE jet_unit");
            } else {
                noteAborted();
            }
            ++version;
            throw;
        }
        exec("RELEASE jet_unit");
    }
}

// Once per process and folder, before its first archive is opened: removes what killed runs
// left there (the work copies of ended processes, super-journals no journal needs).
void sweepLeftovers(const fs::path& folder);

// The open connection of a handle, or error 3420.
DatabaseState& live(const std::shared_ptr<DatabaseState>& s);
// How SQLite names an index of a table (its names are per archive, Jet's per table).
std::string indexName(std::string_view table, std::string_view index);

// --- the shape of a SELECT -----------------------------------------------------------------

// A SELECT split at its top-level clauses. `simple` when it reads one table without
// grouping, DISTINCT, aggregates or compounds, so its rows are that table's rows.
struct SelectShape {
    bool isSelect = false;
    bool simple = false;
    std::string list;      // the select list
    std::string from;      // after FROM, up to WHERE/GROUP/ORDER/LIMIT
    std::string where;     // the condition, without WHERE
    std::string orderBy;   // without ORDER BY
    std::string limit;     // without LIMIT
    std::string schema;    // the table's schema ("" for the default search)
    std::string table;     // the table, unquoted
    std::string qualifier; // how SQL names its rows (alias or quoted table)
    int listParams = 0;    // '?' in the select list
};
SelectShape analyseSelect(std::string_view sql);
// Per item of a select list: the column that Sum, Avg, Min, Max, First or Last is applied to when
// the item is just that call ("T"."Importo"), else "".
std::vector<std::string> keptTypeArguments(std::string_view list);
int countParams(std::string_view sqlPart);

// --- recordsets ----------------------------------------------------------------------------

// A recordset on SQLite SQL (already translated), or on a table when `table` is set.
Recordset openRecordsetOn(const std::shared_ptr<DatabaseState>& db, std::string sql, RecordsetType type,
                          std::vector<Value> params);

} // namespace db

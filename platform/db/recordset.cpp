/*
 * Runs a SELECT on SQLite as a recordset that can be walked, searched and edited. makePlan picks
 * one of three ways to read it, and start collects either the row ids or whole rows. Moves and
 * finds then settle on a row index through setCurrent, and a field read goes through cell, which
 * loads pages of values around that index as needed. Writes go by row id and raise the
 * connection's version, which makes loaded pages and held values stale. An edit keeps a lock from
 * edit until update or discardEdit, and the moves, finds and requery discard a pending edit first.
 */
#include "platform/db/recordset.h"

#include "platform/db/internal.h"
#include "platform/text/casefold.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <memory>
#include <unordered_map>

namespace db {

namespace {

// Rows read at a time: few for a look-up, more and more for a walk through many rows
// (each read is a statement and a read transaction of its own).
constexpr size_t kFirstPage = 64;
constexpr size_t kMaxPage = 2048;
// The most a snapshot keeps of the rows it read at its open; the rows past it are read again
// when they are reached.
constexpr size_t kMaxHeldBytes = size_t{128} << 20;

[[noreturn]] void noCurrent() { throw Error(err::kNoCurrentRecord, "Nessun record corrente"); }

// Rows of `width` values each, in blocks that double in size and are filled in place: growing
// moves nothing, and a block's memory is touched only as its rows come.
class HeldRows {
public:
    HeldRows() = default;
    // The blocks are raw memory freed by clear, so a copied object would free the same blocks a
    // second time.
    HeldRows(const HeldRows&) = delete;
    HeldRows& operator=(const HeldRows&) = delete;
    ~HeldRows() { clear(); }

    bool empty() const { return rows_ == 0; }
    size_t rows() const { return rows_; }
    // A new row of Null values.
    Value* add(size_t width) {
        // at() multiplies by the latest width for every block, so the rows between two calls of
        // clear must share one width. holdRow passes ncols(), which the plan fixes.
        width_ = width;
        if (rows_ == capacity_) {
            // Blocks hold 64, 128, 256... rows, so the capacity goes 64, 192, 448. Earlier blocks
            // stay where they are, and pointers to rows already handed out remain valid.
            const size_t n = kFirstRows << blocks_.size();
            blocks_.push_back(std::allocator<Value>().allocate(n * width_));
            capacity_ += n;
        }
        // The row is counted only after its values exist: if building them throws, clear must not
        // destroy values that were not made.
        Value* r = at(rows_);
        std::uninitialized_value_construct_n(r, width_);
        ++rows_;
        return r;
    }
    const Value* row(size_t i) const { return i < rows_ ? at(i) : nullptr; }
    void clear() {
        // `start` is the index of the block's first row. With 100 rows, block 0 destroys 64 and
        // block 1 the remaining 36; the rest of block 1 was never constructed and is only given
        // back as memory.
        for (size_t b = 0, start = 0; b < blocks_.size(); start += kFirstRows << b, ++b) {
            const size_t n = kFirstRows << b;
            std::destroy_n(blocks_[b], std::min(n, rows_ > start ? rows_ - start : 0) * width_);
            std::allocator<Value>().deallocate(blocks_[b], n * width_);
        }
        // Swapping with an empty vector also frees the list of blocks itself, which a plain
        // clear() would keep allocated.
        std::vector<Value*>().swap(blocks_);
        rows_ = capacity_ = 0;
    }

private:
    static constexpr size_t kFirstRows = 64;
    Value* at(size_t i) const {
        // Block b holds rows kFirstRows * (2^b - 1) onwards.
        const size_t b = static_cast<size_t>(std::bit_width(i / kFirstRows + 1)) - 1;
        // Row 191 gives 191 / 64 + 1 = 3, two bits wide, so block 1 at offset 191 - 64 = 127, its
        // last row. Row 192 gives 4, three bits wide, so block 2 at offset 192 - 192 = 0.
        return blocks_[b] + (i - kFirstRows * ((size_t{1} << b) - 1)) * width_;
    }
    std::vector<Value*> blocks_;
    size_t rows_ = 0, capacity_ = 0, width_ = 0;
};

// The room a text takes beside its value, when it is too long to be kept inside it.
const size_t kTextInPlace = std::string().capacity();

} // namespace

// How a SELECT is read: the plan is shared by every recordset on the same SQL text.
struct Column {
    std::string name;  // as the SELECT names it
    FieldDef def;      // the base column (name, type, size) when writable
    // False for an expression without a declared type. Its def then says Text with size 0, and
    // inferTypes may set the recordset's own type and size from the first row.
    bool typeKnown = false;
    bool writable = false;
    std::string origin;  // the base table's column it reads, if it is one
};

// Immutable once built, since recordsets share it through the cache; whatever varies from one
// recordset to another belongs in RecordsetState. Snapshot is the default mode, and it stays when
// no base table with row ids is found.
struct Plan {
    enum Mode { Keyset, Ordered, Snapshot } mode = Snapshot;
    SelectShape shape;
    std::string schema, table;  // the base table of Keyset and Ordered plans
    std::vector<Column> cols;
    // Keyset: `paged` when the rows are the table's own in row id order, so a page after :after
    // is a seek; otherwise one pass (`allSql`) gives every row id, values of the first page.
    bool paged = false;
    std::string pageSql;   // Keyset, paged: the next rows after :after, values included
    std::string restSql;   // Keyset, paged: every row id after :after
    std::string allSql;    // Keyset, not paged: every row, values included
    std::string keysSql;   // Ordered: every row id in order
    // True when keysSql had to become keysListSql. The parameters of the SELECT list are then part
    // of the statement and must be bound too.
    bool keysWithList = false;
    std::string keysListSql;  // Ordered: every row id in order, values included
    std::string rangeSql;  // row ids :lo..:hi with values, in row id order
    std::string rowSql;    // one row by :key
    std::string findBase;  // SELECT "$rid" FROM (rows) WHERE
    // The three value reads as "SELECT " + rowid and list + tail; when every field is a column of
    // the table, `refs` names them so that a read can leave out the fields nobody reads.
    std::string pageTail, rangeTail, rowTail;
    std::vector<std::string> refs;
};

// A row is known by one index throughout: into keys, deleted and held for Keyset and Ordered
// plans, into snap for Snapshot plans. Rows deleted here keep their index and are stepped over, so
// positions do not shift.
struct RecordsetState {
    std::shared_ptr<DatabaseState> db;
    RecordsetType type = RecordsetType::Dynaset;
    std::string sql;
    std::vector<Value> params;
    std::shared_ptr<const Plan> plan;
    std::vector<FieldType> types;  // per column; inferred for expressions
    // Per column: 0 means not known, so that Field::size falls back on the type's default, and a
    // negative size is reported as 0.
    std::vector<int> sizes;
    bool readOnly = false;

    std::vector<int64_t> keys;       // row ids (Keyset, Ordered)
    std::vector<bool> deleted;       // sized on the first delete
    long deletedCount = 0;
    bool complete = false;
    int64_t lastKey = INT64_MIN;     // Keyset: where population goes on

    std::vector<Value> snap;         // Snapshot: every row
    size_t snapRows = 0;

    // The page is a window on keys: rows pageStart to pageStart + pageRows - 1, with ncols()
    // values for each. pageHave tells which of them were really found in the table.
    size_t pageStart = 0, pageRows = 0;
    std::vector<Value> page;
    std::vector<char> pageHave;
    std::vector<char> pageCols;  // fields the page holds
    // Gathered from the start of the recordset on and cleared only by start, so later pages widen
    // as more fields are read.
    std::vector<char> used;      // fields the caller has read
    int pagesRead = 0;
    size_t pageSize = kFirstPage;
    // Returns 64, then 128, 256, 512, 1024, and 2048 from there on. loadRange sets pageSize back
    // when the walk is broken.
    size_t nextPageSize() {
        size_t n = pageSize;
        pageSize = std::min(pageSize * 2, kMaxPage);
        return n;
    }
    // The connection's version when the page was filled; row loads the page again once the two
    // differ.
    uint64_t pageVersion = 0;
    // A snapshot whose open reads every row keeps their values as that pass read them: its
    // rows are read from memory, not by running the condition again, until this connection writes.
    bool holding = false;
    HeldRows held;
    size_t heldBytes = 0;
    uint64_t heldVersion = 0;
    void holdRow(sqlite3_stmt* st, int offset);
    void dropHeld() {
        holding = false;
        held.clear();
        heldBytes = 0;
    }
    // Row `i` as the open pass read it, while that still stands; else null (a row past those
    // kept, or any after this connection wrote). The values go at the next move, so that one
    // the caller read from the current row stays until then.
    const Value* heldRow(size_t i) {
        if (!holding) return nullptr;
        if (heldVersion != db->version) {
            holding = false;
            return nullptr;
        }
        return held.row(i);
    }

    // Index of the current row; -1 before the first row, rowCount() past the last one, so that a
    // step of one from either end lands on a row.
    long pos = -1;
    bool bof = true, eof = true;
    // The highest position reached plus one; recordCount reports it while the end of the rows is
    // still unknown.
    long visited = 0;

    EditMode mode = EditMode::None;
    std::vector<Value> buffer;
    std::vector<char> dirty;
    int64_t editKey = 0;
    // What acquireEdit returned, handed back to releaseEdit so that it can tell which lock is
    // meant.
    uint64_t lockGeneration = 0;
    bool locked = false;
    bool noMatch = false;
    bool hasLastModified = false;
    int64_t lastModified = 0;
    std::string sort, filter;
    // The last write's statement, for the next one that sets the same fields.
    EditMode writeMode = EditMode::None;
    std::vector<char> writeMask;
    std::string writeSql;

    static Recordset wrap(std::unique_ptr<RecordsetState> s) { return Recordset(std::move(s)); }
    size_t ncols() const { return plan->cols.size(); }
    // The Date/Time fields of the rows, for criteria that take their text.
    std::vector<std::string> dateColumns() const {
        std::vector<std::string> out;
        for (const Column& c : plan->cols)
            if (c.typeKnown && c.def.type == FieldType::Date) out.push_back(c.name);
        return out;
    }
    size_t rowCount() const { return plan->mode == Plan::Snapshot ? snapRows : keys.size(); }
    DatabaseState& live() const {
        if (!db || !plan) throw Error(err::kObjectClosed, "Oggetto non valido o non più impostato: il recordset è chiuso");
        db->checkOpen();
        return *db;
    }
    // `deleted` may be shorter than keys, as rows can be added after it was sized; an index past
    // its end counts as live.
    bool isDeleted(size_t i) const { return deletedCount && i < deleted.size() && deleted[i]; }

    // --- population ---
    void start();
    bool have(size_t i);
    void fetchPage();
    void fetchAll();
    void completeAll();
    void inferTypes(sqlite3_stmt* st, int offset);

    // --- values ---
    const Value* row(size_t i);
    std::string narrowedList;
    std::vector<char> narrowedMask;
    // The read `full`, or the same leaving out the fields the page does not hold.
    const std::string& readSql(const std::string& full, const std::string& tail);
    std::string readSqlText;
    void loadRange(size_t i);
    void readScattered(size_t start, size_t count);
    std::unordered_map<size_t, std::string> scatteredTails;  // by the number of row ids
    void choosePageColumns();
    void fillPage(size_t start, size_t count);
    void readRow(sqlite3_stmt* st, size_t slot, int offset);
    const Value& cell(int c);

    // --- position ---
    void discardEdit();
    void setCurrent(long i);
    long nextLive(long from, int dir);
    void requireCurrent() const {
        if (bof || eof || pos < 0) noCurrent();
    }
    long findPosition(int64_t key);

    void find(std::string_view criteria, int dir, bool fromEnd);
    bool matchesSnapshotRow(sqlite3_stmt* st, size_t i);
};

// --- plans ------------------------------------------------------------------------------------

namespace {

// The names a join gives more than once are read as Jet names them, by their table or alias
// ("P.Note", "pe.Note", "Servizi.note"), so that each can be read; the others keep their own.
void qualifyDuplicateNames(DatabaseState& db, const std::string& sql, std::vector<Column>& cols) {
    std::vector<bool> twice(cols.size(), false);
    bool any = false;
    for (size_t i = 0; i < cols.size(); ++i)
        for (size_t j = i + 1; j < cols.size(); ++j)
            if (text::equalsNoCase(cols[i].name, cols[j].name)) twice[i] = twice[j] = any = true;
    if (!any) return;
    // SQLite names a column by its table only under these connection-wide settings, which
    // hold just for this one preparation.
    db.exec("PRAGMA short_column_names = 0");
    db.exec("PRAGMA full_column_names = 1");
    std::vector<std::string> full;
    if (sqlite3_stmt* st = db.tryPrepare(sql)) {
        for (int i = 0; i < sqlite3_column_count(st); ++i) full.push_back(toCp1252(sqlite3_column_name(st, i)));
        sqlite3_finalize(st);
    }
    db.exec("PRAGMA full_column_names = 0");
    db.exec("PRAGMA short_column_names = 1");
    // A failed preparation leaves `full` empty, and the columns then keep the names they had.
    if (full.size() != cols.size()) return;
    for (size_t i = 0; i < cols.size(); ++i) {
        if (!twice[i]) continue;
        // Only a name that the table tells apart: the same column listed twice stays as it is.
        bool distinct = true;
        for (size_t j = 0; j < cols.size(); ++j)
            if (j != i && twice[j] && text::equalsNoCase(full[i], full[j])) distinct = false;
        if (!distinct) continue;
        cols[i].name = full[i];
        // For a column of the base table def.name must stay the bare field name, because update
        // writes it into the INSERT or UPDATE.
        if (cols[i].origin.empty()) cols[i].def.name = full[i];
    }
}

// Builds the reading plan for one SQL text and caches it under that text. The steps depend on each
// other: the probe gives the columns, the base table decides which of them are writable, and the
// mode and the statements are settled last.
std::shared_ptr<const Plan> makePlan(DatabaseState& db, const std::string& sql) {
    auto cached = db.plans.find(sql);
    if (cached != db.plans.end()) return cached->second;
    auto plan = std::make_shared<Plan>();
    plan->shape = analyseSelect(sql);
    const SelectShape& sh = plan->shape;
    if (!sh.isSelect)
        throw Error(err::kInvalidOperation, "Operazione non valida: non è una query di selezione: '" + sql + "'");
    // Prepared for the names, types and origins of its columns only; it is not stepped, so no row
    // is read here.
    Stmt probe = db.prepare(sql);
    int n = sqlite3_column_count(probe);
    std::string baseSchema, baseTable;
    if (sh.simple) {
        // The table the rows belong to, as SQLite resolved it.
        for (int i = 0; i < n && baseTable.empty(); ++i)
            if (const char* t = sqlite3_column_table_name(probe, i)) {
                baseTable = toCp1252(t);
                baseSchema = sqlite3_column_database_name(probe, i);
            }
        // No column reads a table directly, as with a list of expressions alone; the table named
        // in the FROM is taken instead.
        if (baseTable.empty()) {
            baseSchema = sh.schema.empty() ? "main" : sh.schema;
            baseTable = sh.table;
        }
        std::string kind;
        std::string real = db.tableName(baseSchema, baseTable, &kind);
        // For a column read through a view SQLite reports the table underneath, so the name must
        // also match the one in the FROM. On a mismatch, or for anything that is not a table, the
        // base table is dropped and the plan stays a Snapshot.
        if (real.empty() || kind != "table" || !text::equalsNoCase(real, sh.table)) baseTable.clear();
        else baseTable = real;
    }
    std::vector<FieldDef> baseFields;
    if (!baseTable.empty()) baseFields = db.fieldsOf(baseSchema, baseTable);
    for (int i = 0; i < n; ++i) {
        Column c;
        c.name = toCp1252(sqlite3_column_name(probe, i));
        JetType j = jetTypeOf(sqlite3_column_decltype(probe, i));
        c.typeKnown = j.known;
        c.def.name = c.name;
        c.def.type = j.known ? j.type : FieldType::Text;
        c.def.size = j.known ? j.size : 0;
        const char* origin = sqlite3_column_origin_name(probe, i);
        const char* table = sqlite3_column_table_name(probe, i);
        const char* schema = sqlite3_column_database_name(probe, i);
        // A column is tied to a field of the base table only when schema, table and origin all
        // agree. An expression has no origin and stays read-only.
        if (!baseTable.empty() && origin && table && schema && baseSchema == schema &&
            text::equalsNoCase(toCp1252(table), baseTable)) {
            std::string o = toCp1252(origin);
            for (const FieldDef& f : baseFields)
                if (text::equalsNoCase(f.name, o)) {
                    c.origin = f.name;
                    c.def = f;
                    // Counter fields can be read but not set.
                    c.writable = !f.counter;
                    c.typeKnown = true;
                }
        }
        plan->cols.push_back(std::move(c));
    }
    qualifyDuplicateNames(db, sql, plan->cols);
    // An aggregate has no declared type; over a Currency field its value is Currency too.
    if (sh.listParams == 0 && !sh.from.empty() &&
        std::any_of(plan->cols.begin(), plan->cols.end(), [](const Column& c) { return !c.typeKnown; })) {
        std::vector<std::string> args = keptTypeArguments(sh.list);
        // The arguments are used only when they pair off one to one with the columns; otherwise
        // there is no telling which column an argument belongs to.
        for (size_t i = 0; args.size() == plan->cols.size() && i < args.size(); ++i) {
            Column& c = plan->cols[i];
            if (c.typeKnown || args[i].empty()) continue;
            // Preparing the bare argument is enough to learn its declared type. If it does not
            // prepare, the column simply stays untyped.
            if (sqlite3_stmt* t = db.tryPrepare("SELECT " + args[i] + " FROM " + sh.from)) {
                JetType j = jetTypeOf(sqlite3_column_decltype(t, 0));
                sqlite3_finalize(t);
                if (j.known && j.type == FieldType::Currency) {
                    c.typeKnown = true;
                    c.def.type = FieldType::Currency;
                    c.def.size = j.size;
                }
            }
        }
    }
    if (!baseTable.empty()) {
        plan->schema = baseSchema;
        plan->table = baseTable;
        const std::string& q = sh.qualifier;
        std::string from = " FROM " + sh.from;
        std::string where = sh.where.empty() ? std::string() : " WHERE (" + sh.where + ")";
        // The row id comes first in these lists, so the values start at statement column 1; that
        // is the `offset` of 1 passed to readRow, holdRow and inferTypes.
        std::string list = q + ".rowid, " + sh.list;
        // The reads by row id leave out the WHERE. Whether a row belongs was decided when its id
        // was collected, so a row edited until it no longer meets the condition can still be read
        // at its place.
        plan->rowTail = from + " WHERE " + q + ".rowid = :jet_key";
        plan->rangeTail = from + " WHERE " + q + ".rowid BETWEEN :jet_lo AND :jet_hi ORDER BY " + q + ".rowid";
        plan->rowSql = "SELECT " + list + plan->rowTail;
        plan->rangeSql = "SELECT " + list + plan->rangeTail;
        // Fields can be left out only if each column is a plain field and the list has no
        // parameters; otherwise a rewritten list would lose an expression or a parameter.
        if (sh.listParams == 0 && std::all_of(plan->cols.begin(), plan->cols.end(), [](const Column& c) { return !c.origin.empty(); }))
            for (const Column& c : plan->cols) plan->refs.push_back(q + "." + quoteName(c.origin));
        // The rows are wrapped in an inner SELECT so that the criteria of a find can use the names
        // the list gives its columns. The ORDER BY and LIMIT are not in it; for Ordered plans the
        // walk over keys applies them.
        plan->findBase = "SELECT \"$rid\" FROM (SELECT " + q + ".rowid AS \"$rid\", " + sh.list + from + where + ") WHERE ";
        // Without ORDER BY and LIMIT the rows can be taken in row id order, which lets paging and
        // finds work by comparing ids. Among these, a WHERE or the text SELECT in the list turns
        // paging off. A field called "Selected" does so too, which changes the way of reading but
        // not the rows.
        if (sh.orderBy.empty() && sh.limit.empty()) {
            plan->mode = Plan::Keyset;
            // The condition sits in parentheses, so an OR inside it cannot escape the AND that
            // limits the page to ids past :jet_after.
            std::string after = (where.empty() ? " WHERE " : where + " AND ") + q + ".rowid > :jet_after ORDER BY " + q + ".rowid";
            plan->pageTail = from + after + " LIMIT :jet_count";
            plan->pageSql = "SELECT " + list + plan->pageTail;
            plan->restSql = "SELECT " + q + ".rowid" + from + after;
            // A condition may cost far more than a seek (a subquery built again, an index walk
            // sorted again), so a query with one is run once, not once a page.
            plan->paged = where.empty() && text::upper(sh.list).find("SELECT") == std::string::npos;
            plan->allSql = "SELECT " + list + from + where + " ORDER BY " + q + ".rowid";
        } else {
            // Row ids may come in any order here, so they are collected in one pass and the
            // position in keys is the only record of the order. A LIMIT with no ORDER BY goes by
            // row id.
            plan->mode = Plan::Ordered;
            std::string tail = where + " ORDER BY " + (sh.orderBy.empty() ? q + ".rowid" : sh.orderBy) +
                               (sh.limit.empty() ? "" : " LIMIT " + sh.limit);
            plan->keysSql = "SELECT " + q + ".rowid" + from + tail;
            plan->keysListSql = "SELECT " + list + from + tail;
            if (sqlite3_stmt* t = db.tryPrepare(plan->keysSql)) {
                sqlite3_finalize(t);
            } else {
                // The row id is still column 0 of this statement, so start reads the keys the same
                // way from either text.
                plan->keysSql = plan->keysListSql;  // ORDER BY names the list's aliases
                plan->keysWithList = true;
            }
        }
    }
    db.plans.emplace(sql, plan);
    return plan;
}

} // namespace

// --- population -------------------------------------------------------------------------------

void RecordsetState::inferTypes(sqlite3_stmt* st, int offset) {
    for (size_t c = 0; c < ncols(); ++c) {
        // A size other than 0 means the type is already settled. A Null in the row settles
        // nothing, and the column keeps Text with its default size.
        if (plan->cols[c].typeKnown || sizes[c] != 0) continue;
        switch (sqlite3_column_type(st, static_cast<int>(c) + offset)) {
        case SQLITE_INTEGER: types[c] = FieldType::Long; sizes[c] = 4; break;
        case SQLITE_FLOAT: types[c] = FieldType::Double; sizes[c] = 8; break;
        case SQLITE_TEXT: types[c] = FieldType::Text; sizes[c] = 255; break;
        case SQLITE_BLOB: types[c] = FieldType::LongBinary; sizes[c] = -1; break;
        default: break;
        }
    }
}

// Stores the statement's current row in the given slot of the page. Fields outside pageCols are
// not touched and may still hold a value from an earlier page, so cell checks pageCols before it
// uses one.
void RecordsetState::readRow(sqlite3_stmt* st, size_t slot, int offset) {
    if (page.size() < (slot + 1) * ncols()) page.resize((slot + 1) * ncols());
    Value* out = &page[slot * ncols()];
    for (size_t c = 0; c < ncols(); ++c)
        if (pageCols[c])
            readValue(out[c], st, static_cast<int>(c) + offset, plan->cols[c].def.type, plan->cols[c].typeKnown);
    pageHave[slot] = 1;
}

// Rows are kept from the first one on without gaps, so a held row has the same index as its key.
// The limit is tested before adding: the row that crosses it is still kept whole, and none after
// it, since heldBytes does not go down while rows are held.
void RecordsetState::holdRow(sqlite3_stmt* st, int offset) {
    if (heldBytes > kMaxHeldBytes) return;  // the rest read from the table as any other recordset
    Value* out = held.add(ncols());
    heldBytes += ncols() * sizeof(Value);
    for (size_t c = 0; c < ncols(); ++c) {
        Value& v = out[c];
        readValue(v, st, static_cast<int>(c) + offset, plan->cols[c].def.type, plan->cols[c].typeKnown);
        const std::string& t = v.textRef();
        // Short texts live inside the Value and are already counted by its size; only longer ones
        // add their capacity and the closing zero byte.
        if (t.capacity() > kTextInPlace) heldBytes += t.capacity() + 1;
    }
}

// Resets what was read and runs the query from the beginning; it serves both the opening and
// requery. Edit state, sort, filter, noMatch and lastModified are not touched. The first live row
// becomes current, and with no rows both bof and eof are true.
void RecordsetState::start() {
    DatabaseState& d = live();
    keys.clear();
    deleted.clear();
    deletedCount = 0;
    complete = false;
    lastKey = INT64_MIN;
    snap.clear();
    snapRows = 0;
    pageRows = 0;
    pagesRead = 0;
    pageSize = kFirstPage;
    dropHeld();
    size_t n = ncols();
    // With `used` empty and pagesRead at 0 the first page again reads every field, as nothing is
    // known yet about what the caller wants.
    used.assign(n, 0);
    types.resize(n);
    sizes.resize(n);
    for (size_t c = 0; c < n; ++c) {
        types[c] = plan->cols[c].def.type;
        sizes[c] = plan->cols[c].typeKnown ? plan->cols[c].def.size : 0;
    }
    switch (plan->mode) {
    case Plan::Snapshot: {
        Stmt st = d.prepare(sql);
        st.bindParams(params);
        while (st.step()) {
            if (snapRows == 0) inferTypes(st, 0);
            // The rows lie end to end: with 3 columns the values of row 2 are snap[6] to snap[8].
            snap.resize((snapRows + 1) * n);
            for (size_t c = 0; c < n; ++c)
                readValue(snap[snapRows * n + c], st, static_cast<int>(c), plan->cols[c].def.type,
                          plan->cols[c].typeKnown);
            ++snapRows;
        }
        complete = true;
        break;
    }
    case Plan::Ordered: {
        if (type == RecordsetType::Snapshot) {
            // The values come in the same pass; a row whose values fail to read fails when it
            // is reached, as it would be without them.
            try {
                // Set before the pass because holdRow is called only while holding; the version
                // taken here is what heldRow compares later.
                holding = true;
                heldVersion = d.version;
                Stmt st = d.prepare(plan->keysListSql);
                st.bindParams(params);
                while (st.step()) {
                    keys.push_back(sqlite3_column_int64(st, 0));
                    if (holding) holdRow(st, 1);
                }
                complete = true;
                // Leaves the switch, not just the try: the keys are there, and the pass below
                // would add them a second time.
                break;
            } catch (const Error& e) {
                // A lock would stop the second pass as well, so it goes to the caller. After other
                // errors the partly filled keys and held rows are dropped and the ids alone are
                // read below.
                if (e.number() == err::kLocked) throw;
                keys.clear();
                dropHeld();
            }
        }
        Stmt st = d.prepare(plan->keysSql);
        // This statement normally has no SELECT list, so the leading parameters that belong to the
        // list are skipped; with keysWithList they are needed again.
        st.bindParams(params, plan->keysWithList ? 0 : static_cast<size_t>(plan->shape.listParams));
        while (st.step()) keys.push_back(sqlite3_column_int64(st, 0));
        complete = true;
        break;
    }
    case Plan::Keyset:
        if (plan->paged) fetchPage();
        else fetchAll();
        break;
    }
    pos = -1;
    visited = 0;
    bof = eof = rowCount() == 0;
    // setCurrent clears bof and eof, so it is called only when there is a row to stand on.
    if (!eof) setCurrent(nextLive(0, 1));
}

// Appends the next rows of a paged Keyset plan to keys and makes them the current page. Row ids
// ascend, so starting after lastKey neither repeats a row nor skips one, and keys stays sorted for
// findPosition.
void RecordsetState::fetchPage() {
    DatabaseState& d = live();
    choosePageColumns();
    Stmt st = d.prepare(readSql(plan->pageSql, plan->pageTail));
    st.bindParams(params);
    st.bindInt(":jet_after", lastKey);
    size_t limit = nextPageSize();
    st.bindInt(":jet_count", static_cast<int64_t>(limit));
    pageHave.assign(limit, 0);
    pageStart = keys.size();
    pageRows = 0;
    pageVersion = d.version;
    while (st.step()) {
        if (pageStart == 0 && pageRows == 0) inferTypes(st, 1);
        int64_t k = sqlite3_column_int64(st, 0);
        keys.push_back(k);
        lastKey = k;
        readRow(st, pageRows++, 1);
    }
    // A short page means the table is exhausted. If the rows end exactly on a page limit, such as
    // 64 rows with a first page of 64, the next call reads none and sets `complete`.
    if (pageRows < limit) complete = true;
}

// The single pass of a Keyset plan that is not paged: every row id goes into keys, but only the
// first page of values into page. Later pages are read by row id, without running the condition
// again.
void RecordsetState::fetchAll() {
    DatabaseState& d = live();
    choosePageColumns();
    Stmt st = d.prepare(plan->allSql);
    st.bindParams(params);
    size_t limit = nextPageSize();
    pageHave.assign(limit, 0);
    pageStart = 0;
    pageRows = 0;
    pageVersion = d.version;
    // Only a Snapshot recordset keeps all the values; a Dynaset reads them from the table again
    // and so sees later changes.
    holding = type == RecordsetType::Snapshot;
    heldVersion = d.version;
    while (st.step()) {
        if (keys.empty()) inferTypes(st, 1);
        keys.push_back(sqlite3_column_int64(st, 0));
        if (pageRows < limit) readRow(st, pageRows++, 1);
        if (holding) holdRow(st, 1);
    }
    if (!keys.empty()) lastKey = keys.back();
    complete = true;
}

// Tells whether row `i` exists, reading pages until it is reached or the rows end. For an unpaged
// plan `complete` is already set, so no page is read.
bool RecordsetState::have(size_t i) {
    if (plan->mode == Plan::Snapshot) return i < snapRows;
    while (i >= keys.size() && !complete) fetchPage();
    return i < keys.size();
}

// Collects the remaining row ids without their values, for callers that need the last row or the
// full count. Only a paged Keyset plan gets past the first line, as the others are complete after
// start.
void RecordsetState::completeAll() {
    if (complete) return;
    DatabaseState& d = live();
    Stmt st = d.prepare(plan->restSql);
    st.bindParams(params, static_cast<size_t>(plan->shape.listParams));
    st.bindInt(":jet_after", lastKey);
    while (st.step()) keys.push_back(sqlite3_column_int64(st, 0));
    if (!keys.empty()) lastKey = keys.back();
    complete = true;
}

// --- values -----------------------------------------------------------------------------------

const std::string& RecordsetState::readSql(const std::string& full, const std::string& tail) {
    // With every field wanted, or with no refs to name them by, the full statement serves as it
    // is; readRow then skips the fields that are not wanted.
    if (plan->refs.empty() || std::find(pageCols.begin(), pageCols.end(), 0) == pageCols.end()) return full;
    if (narrowedMask != pageCols) {
        narrowedList = plan->shape.qualifier + ".rowid";
        // A field left out becomes NULL rather than vanishing, so the others keep their column
        // numbers. With fields A, B, C and only B used, the list is rowid, NULL, B, NULL.
        for (size_t c = 0; c < ncols(); ++c) narrowedList += ", " + (pageCols[c] ? plan->refs[c] : std::string("NULL"));
        narrowedMask = pageCols;
    }
    readSqlText = "SELECT " + narrowedList + tail;
    return readSqlText;
}

void RecordsetState::choosePageColumns() {
    // The first page holds every field; later ones only those the caller has read.
    if (pagesRead++ == 0) pageCols.assign(ncols(), 1);
    else pageCols = used;
}

// Loads `count` rows from index `start` by their row ids, choosing among three statements. A row
// no longer in the table leaves its pageHave at 0, which row turns into null and cell into a
// "deleted" error.
void RecordsetState::fillPage(size_t start, size_t count) {
    DatabaseState& d = live();
    pageHave.assign(count, 0);
    pageStart = start;
    pageRows = count;
    pageVersion = d.version;
    size_t end = start + count;
    const auto first = keys.begin() + static_cast<long>(start), last = keys.begin() + static_cast<long>(end);
    const bool ascending = std::adjacent_find(first, last, [](int64_t a, int64_t b) { return a >= b; }) == last;
    // A range read also passes over ids that are not wanted, so it is used only for ascending and
    // fairly dense ids. For 64 rows the limit is a span of 512: ids 1 to 500 are read as a range,
    // ids 1 to 600 through readScattered.
    if (count > 1 && (!ascending || static_cast<uint64_t>(keys[end - 1] - keys[start]) > 8 * count)) {
        readScattered(start, count);
        return;
    }
    if (count == 1) {
        Stmt st = d.prepare(readSql(plan->rowSql, plan->rowTail));
        st.bindParams(params);
        st.bindInt(":jet_key", keys[start]);
        if (st.step()) readRow(st, 0, 1);
        return;
    }
    Stmt st = d.prepare(readSql(plan->rangeSql, plan->rangeTail));
    st.bindParams(params);
    st.bindInt(":jet_lo", keys[start]);
    st.bindInt(":jet_hi", keys[end - 1]);
    size_t at = start;
    // Both sides ascend, so one pass pairs them. Keys with no row in the table are stepped over,
    // and rows whose id is not in keys, such as those outside the condition, are ignored.
    while (at < end && st.step()) {
        int64_t k = sqlite3_column_int64(st, 0);
        while (at < end && keys[at] < k) ++at;
        if (at < end && keys[at] == k) readRow(st, at++ - start, 1);
    }
}

void RecordsetState::readScattered(size_t start, size_t count) {
    // Rows in an order that is not the table's, or far apart: the page's row ids in one
    // statement, its size rounded up so that a few statements serve every page.
    DatabaseState& d = *db;
    // The number of ids is a power of two from 64 up: a page of 100 rows uses the statement with
    // 128. Without this each page size would need its own statement text.
    size_t slots = kFirstPage;
    while (slots < count) slots *= 2;
    std::string& tail = scatteredTails[slots];
    if (tail.empty()) {
        tail = " FROM " + plan->shape.from + " WHERE " + plan->shape.qualifier + ".rowid IN (:jet_k0";
        for (size_t j = 1; j < slots; ++j) tail += ", :jet_k" + std::to_string(j);
        tail += ")";
    }
    // readSql may return its first argument, which is a temporary here, so the result must be used
    // within this one expression.
    Stmt st = d.prepare(readSql("SELECT " + plan->shape.qualifier + ".rowid, " + plan->shape.list + tail, tail));
    // SQLite numbers new parameters in the order they appear, so the ids follow :jet_k0 without
    // gaps and can be bound by adding `j`.
    const int base = sqlite3_bind_parameter_index(st, ":jet_k0");
    st.bindParams(params, 0, base);
    std::vector<std::pair<int64_t, size_t>> wanted;
    wanted.reserve(count);
    for (size_t j = 0; j < slots; ++j) {
        if (j < count) {
            sqlite3_bind_int64(st, base + static_cast<int>(j), keys[start + j]);
            wanted.emplace_back(keys[start + j], j);
        } else {
            // A Null in the IN list matches no row, so the slots left over add nothing.
            sqlite3_bind_null(st, base + static_cast<int>(j));
        }
    }
    // Rows come back in whatever order SQLite finds them. Sorting the pairs of id and slot lets
    // each row be found by binary search, and an id that stands in the page twice fills both
    // slots.
    std::sort(wanted.begin(), wanted.end());
    while (st.step()) {
        const int64_t k = sqlite3_column_int64(st, 0);
        for (auto it = std::lower_bound(wanted.begin(), wanted.end(), std::make_pair(k, size_t{0}));
             it != wanted.end() && it->first == k; ++it)
            readRow(st, it->second, 1);
    }
}

void RecordsetState::loadRange(size_t i) {
    // Pages grow while the rows are walked in order, either way; a jump starts small again.
    bool forward = pageRows && i == pageStart + pageRows, back = pageRows && i + 1 == pageStart;
    if (!forward && !back) pageSize = kFirstPage;
    size_t limit = nextPageSize();
    // Walking back, the page ends at `i`, so the rows about to be visited are already in it. With
    // i = 299 and a limit of 128 it covers rows 172 to 299; near the beginning it starts at row 0.
    size_t start = back ? i + 1 - std::min(limit, i + 1) : i;
    size_t end = std::min(keys.size(), start + limit);
    choosePageColumns();
    fillPage(start, end - start);
}

// Values of row `i`, or null when the row is no longer in the table. The caller must know that `i`
// is within keys, as loadRange reads keys[i] without asking have.
const Value* RecordsetState::row(size_t i) {
    if (plan->mode == Plan::Snapshot) return i < snapRows ? &snap[i * ncols()] : nullptr;
    // A write through this connection changes the version, so even a row inside the page is read
    // again after it.
    if (pageVersion != db->version || i < pageStart || i >= pageStart + pageRows) loadRange(i);
    size_t slot = i - pageStart;
    return pageHave[slot] ? &page[slot * ncols()] : nullptr;
}

// The one way to a field's value: the edit buffer while editing, then the held rows, then the
// snapshot or the page. The reference points into that storage, so a later read that refills the
// page can change what it refers to.
const Value& RecordsetState::cell(int c) {
    if (mode != EditMode::None) return buffer[static_cast<size_t>(c)];
    requireCurrent();
    if (isDeleted(static_cast<size_t>(pos))) throw Error(err::kRecordDeleted, "Il record è stato eliminato");
    size_t k = static_cast<size_t>(c);
    // Marked before the row is loaded, so that a page read just below already includes this field.
    used[k] = 1;
    if (const Value* h = heldRow(static_cast<size_t>(pos))) return h[k];
    const Value* r = row(static_cast<size_t>(pos));
    if (r && plan->mode != Plan::Snapshot && !pageCols[k]) {
        // A field not read so far: the page again, with it.
        pageCols = used;
        // The same rows are loaded again with all the fields used so far. This happens at most
        // once for a field newly read, since the pages after it include it.
        fillPage(pageStart, pageRows);
        r = row(static_cast<size_t>(pos));
    }
    if (!r) throw Error(err::kRecordDeleted, "Il record è stato eliminato");
    return r[k];
}

// --- position ---------------------------------------------------------------------------------

void RecordsetState::discardEdit() {
    if (mode == EditMode::None) return;
    // The mode and the lock flag are cleared before releaseEdit is called, so that if it throws,
    // the recordset is not left in an edit and does not release the same lock twice.
    mode = EditMode::None;
    if (locked) {
        locked = false;
        if (db && db->conn) db->releaseEdit(lockGeneration);
    }
}

// Makes row `i` current; it must be an existing row, as nothing is checked here. Held values that
// heldRow has given up are freed at this point and not earlier.
void RecordsetState::setCurrent(long i) {
    if (!holding && !held.empty()) dropHeld();
    pos = i;
    bof = eof = false;
    visited = std::max(visited, i + 1);
}

// The first live row from `from` going `dir`, or -1 / the row count when there is none.
long RecordsetState::nextLive(long from, int dir) {
    // With rows 0 to 4 and row 2 deleted, going forward from 2 gives 3 and going back from 2 gives
    // 1. Going forward, have loads further pages as the walk reaches them, so rowCount() is final
    // when it is returned.
    long i = from;
    while (i >= 0 && have(static_cast<size_t>(i)) && isDeleted(static_cast<size_t>(i))) i += dir;
    if (i < 0) return -1;
    if (!have(static_cast<size_t>(i))) return static_cast<long>(rowCount());
    return i;
}

// Index of the live row with this key, or -1. In a Snapshot plan the key is the row's index
// itself. In a Keyset plan pages are read until the ids reach the key, then a binary search is
// tried before the full scan.
long RecordsetState::findPosition(int64_t key) {
    if (plan->mode == Plan::Snapshot) return key >= 0 && static_cast<size_t>(key) < snapRows ? static_cast<long>(key) : -1;
    if (plan->mode == Plan::Keyset) {
        while (!complete && (keys.empty() || keys.back() < key)) fetchPage();
        for (auto it = std::lower_bound(keys.begin(), keys.end(), key); it != keys.end() && *it == key; ++it)
            if (!isDeleted(static_cast<size_t>(it - keys.begin()))) return static_cast<long>(it - keys.begin());
    }
    // Rows added here go after the others (and a deleted row's id may come back).
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key && !isDeleted(i)) return static_cast<long>(i);
    return -1;
}

// --- finds ------------------------------------------------------------------------------------

bool RecordsetState::matchesSnapshotRow(sqlite3_stmt* st, size_t i) {
    std::string scratch;
    for (size_t c = 0; c < ncols(); ++c) bindValue(st, static_cast<int>(c) + 1, snap[i * ncols() + c], scratch);
    int rc = sqlite3_step(st);
    // A row matches when the criteria give a value that is neither Null nor zero; Null counts as
    // no match, as in a WHERE.
    bool yes = rc == SQLITE_ROW && sqlite3_column_type(st, 0) != SQLITE_NULL && sqlite3_column_double(st, 0) != 0;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        // Reset before the error is raised, so that the statement is not left in the middle of a
        // run.
        sqlite3_reset(st);
        db->fail(rc, toCp1252(sqlite3_sql(st)));
    }
    sqlite3_reset(st);
    return yes;
}

// Looks for the next live row that meets the criteria, starting at either end or beside the
// current row. Each kind of plan searches its own way, but the outcome is the same: noMatch is
// set, and without a match the position does not change.
void RecordsetState::find(std::string_view criteria, int dir, bool fromEnd) {
    DatabaseState& d = live();
    discardEdit();
    const std::string expr = d.translateExpression(criteria, dateColumns());
    long from;
    if (fromEnd) {
        if (dir > 0) from = 0;
        else {
            // The search from the end needs the true last row, so the remaining ids must be known
            // first.
            if (plan->mode == Plan::Keyset) completeAll();
            from = static_cast<long>(rowCount()) - 1;
        }
    } else {
        requireCurrent();
        from = pos + dir;
    }
    long found = -1;
    if (plan->mode == Plan::Snapshot) {
        // The rows are in memory and not in a table, so each is bound as parameters to a one-row
        // SELECT that gives them the column names. One prepared statement serves for all the rows
        // tried.
        std::string cols;
        for (size_t c = 0; c < ncols(); ++c)
            cols += (c ? ", ?" : "?") + std::to_string(c + 1) + " COLLATE JET AS " + quoteName(plan->cols[c].name);
        Stmt st = d.prepare("SELECT (" + expr + ") FROM (SELECT " + cols + ")");
        for (long i = from; i >= 0 && i < static_cast<long>(snapRows); i += dir)
            if (matchesSnapshotRow(st, static_cast<size_t>(i))) { found = i; break; }
    } else if (plan->mode == Plan::Keyset) {
        // Row ids ascend: ask SQLite for the nearest match in the direction of the search.
        int64_t bound = dir > 0 ? (from <= 0 ? INT64_MIN : keys[static_cast<size_t>(from - 1)])
                                : (from >= static_cast<long>(keys.size()) - 1 && complete ? INT64_MAX
                                                                                          : keys[static_cast<size_t>(from + 1)]);
        // With keys 3, 7, 9 and the current row on 7, a forward search asks for ids above 7 and a
        // backward one for ids below 7. Going back from the first row leaves nothing to ask, and
        // the loop below does not run.
        if (from < 0 && dir < 0) bound = INT64_MIN;
        std::string sql = plan->findBase + "(" + expr + ") AND \"$rid\" " + (dir > 0 ? "> " : "< ") +
                          ":jet_bound ORDER BY \"$rid\"" + (dir > 0 ? "" : " DESC") + " LIMIT 1";
        // SQLite may return a row that is not live in this recordset; the search then goes on from
        // that id, so each round moves further in the same direction.
        while (!(dir < 0 && from < 0)) {
            int64_t key;
            {
                Stmt st = d.prepare(sql);
                st.bindParams(params);
                st.bindInt(":jet_bound", bound);
                if (!st.step()) break;
                key = sqlite3_column_int64(st, 0);
            }
            long i = findPosition(key);
            if (i >= 0 && !isDeleted(static_cast<size_t>(i))) { found = i; break; }
            bound = key;
        }
    } else {
        // The order of keys is not that of the row ids, so "nearest" cannot be asked of SQLite.
        // All matching ids are collected and sorted, and keys is walked in its own order until one
        // of them turns up.
        std::vector<int64_t> matches;
        {
            Stmt st = d.prepare(plan->findBase + "(" + expr + ")");
            st.bindParams(params);
            while (st.step()) matches.push_back(sqlite3_column_int64(st, 0));
        }
        std::sort(matches.begin(), matches.end());
        for (long i = from; i >= 0 && i < static_cast<long>(keys.size()); i += dir)
            if (!isDeleted(static_cast<size_t>(i)) &&
                std::binary_search(matches.begin(), matches.end(), keys[static_cast<size_t>(i)])) {
                found = i;
                break;
            }
    }
    noMatch = found < 0;
    if (found >= 0) setCurrent(found);
}

// --- Field ------------------------------------------------------------------------------------

const std::string& Field::name() const { return rs_->plan->cols[static_cast<size_t>(index_)].name; }
FieldType Field::type() const { return rs_->types[static_cast<size_t>(index_)]; }
int Field::size() const {
    int s = rs_->sizes[static_cast<size_t>(index_)];
    // A negative size, as inferTypes sets for binary data, is shown as 0; a size of 0 means
    // unknown and gives the type's default.
    return s < 0 ? 0 : s == 0 ? defaultSize(type()) : s;
}
const Value& Field::value() const { return rs_->cell(index_); }

// Changes only the edit buffer; update writes it. The value is converted to the field's type here,
// and the dirty mark puts the field into the statement even if the value is the same as before.
void Field::setValue(const Value& v) {
    RecordsetState& r = *rs_;
    if (r.mode == EditMode::None)
        throw Error(err::kUpdateWithoutEdit, "Update o CancelUpdate senza AddNew o Edit");
    const Column& c = r.plan->cols[static_cast<size_t>(index_)];
    if (!c.writable)
        throw Error(err::kFieldNotUpdatable, "Il campo '" + c.name + "' non può essere aggiornato");
    r.buffer[static_cast<size_t>(index_)] = coerce(v, c.def);
    r.dirty[static_cast<size_t>(index_)] = 1;
}

// --- Recordset --------------------------------------------------------------------------------

Recordset openRecordsetOn(const std::shared_ptr<DatabaseState>& db, std::string sql, RecordsetType type,
                          std::vector<Value> params) {
    auto st = std::make_unique<RecordsetState>();
    st->db = db;
    st->type = type;
    st->sql = std::move(sql);
    st->params = std::move(params);
    st->plan = makePlan(*db, st->sql);
    // A plan without a base table has no row ids to write by, so its recordset is read-only
    // whatever type was asked for.
    st->readOnly = db->readOnly || type == RecordsetType::Snapshot || st->plan->mode == Plan::Snapshot;
    st->start();
    return RecordsetState::wrap(std::move(st));
}

Recordset::Recordset() = default;
Recordset::Recordset(std::unique_ptr<RecordsetState> state) : state_(std::move(state)) {}
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&& o) noexcept {
    if (this != &o) {
        // Closing first discards the edit this recordset may have open and releases its lock
        // before the state is replaced.
        close();
        state_ = std::move(o.state_);
    }
    return *this;
}
Recordset::~Recordset() { close(); }

// Entry check of the public methods that use it: throws if the recordset is closed, and through
// live if its connection no longer is open.
RecordsetState& Recordset::state() const {
    if (!state_) throw Error(err::kObjectClosed, "Oggetto non valido o non più impostato: il recordset è chiuso");
    state_->live();
    return *state_;
}

bool Recordset::isOpen() const { return state_ && state_->db && state_->db->conn; }

void Recordset::close() {
    if (!state_) return;
    // The destructor and the noexcept move assignment both end up here, so no error may leave this
    // function.
    try {
        state_->discardEdit();
    } catch (...) {
        // The lock ends with the connection at the latest.
    }
    state_.reset();
}

bool Recordset::bof() const { return state().bof; }
bool Recordset::eof() const { return state().eof; }

void Recordset::moveFirst() {
    RecordsetState& s = state();
    s.discardEdit();
    long i = s.nextLive(0, 1);
    // Nothing moves when there is no live row: the error is thrown before setCurrent.
    if (i >= static_cast<long>(s.rowCount())) noCurrent();
    s.setCurrent(i);
}

void Recordset::moveLast() {
    RecordsetState& s = state();
    s.discardEdit();
    // Until all row ids are known, rowCount() is only the number read so far and its last row is
    // not the last of the table.
    if (s.plan->mode == Plan::Keyset) s.completeAll();
    long i = s.nextLive(static_cast<long>(s.rowCount()) - 1, -1);
    if (i < 0) noCurrent();
    s.setCurrent(i);
}

void Recordset::moveNext() { move(1); }
void Recordset::movePrevious() { move(-1); }

// Steps over live rows one at a time, so deleted rows do not count. Going past an end is not an
// error and leaves the recordset at bof or eof; asking for more from there is. A move of 0 checks
// for a current row, after dropping any edit.
void Recordset::move(long rows) {
    RecordsetState& s = state();
    s.discardEdit();
    if (rows == 0) {
        s.requireCurrent();
        return;
    }
    if (rows > 0 ? s.eof : s.bof) noCurrent();
    int dir = rows > 0 ? 1 : -1;
    long i = s.pos;
    for (long n = rows > 0 ? rows : -rows; n > 0; --n) {
        i = s.nextLive(i + dir, dir);
        if (i < 0) {
            s.pos = -1;
            s.bof = true;
            // Both flags are true only when no live row is left; otherwise just the end that was
            // passed is marked.
            s.eof = s.rowCount() == static_cast<size_t>(s.deletedCount);
            return;
        }
        if (i >= static_cast<long>(s.rowCount())) {
            // With 3 live rows, move(5) from row 0 stops at position 3 with eof set, and move(-1)
            // from there returns to row 2.
            s.pos = static_cast<long>(s.rowCount());
            s.eof = true;
            s.bof = s.rowCount() == static_cast<size_t>(s.deletedCount);
            return;
        }
    }
    s.setCurrent(i);
}

// Exact once all rows are known, and made so at once for a Table recordset. Before that it is the
// furthest row visited: just after opening a Dynaset on a large table it gives 1, though a page of
// rows is already loaded.
long Recordset::recordCount() {
    RecordsetState& s = state();
    if (s.type == RecordsetType::Table && s.plan->mode == Plan::Keyset) s.completeAll();
    if (s.complete) return static_cast<long>(s.rowCount()) - s.deletedCount;
    return std::max(s.visited, 1L);
}

// Counts from 0 over live rows only: at index 5 with rows 1 and 3 deleted the answer is 3. Without
// a current row it is -1.
long Recordset::absolutePosition() {
    RecordsetState& s = state();
    if (s.bof || s.eof || s.pos < 0) return -1;
    long dead = 0;
    for (long i = 0; s.deletedCount && i < s.pos; ++i) dead += s.isDeleted(static_cast<size_t>(i));
    return s.pos - dead;
}

void Recordset::setAbsolutePosition(long p) {
    RecordsetState& s = state();
    s.discardEdit();
    if (p < 0) noCurrent();
    long i = s.nextLive(0, 1);
    // Walks over `p` live rows from the first, loading pages on the way. A position past the end
    // throws and leaves the current row as it was.
    for (long n = 0; n < p && i < static_cast<long>(s.rowCount()); ++n) i = s.nextLive(i + 1, 1);
    if (i >= static_cast<long>(s.rowCount())) noCurrent();
    s.setCurrent(i);
}

int Recordset::fieldCount() const { return static_cast<int>(state().ncols()); }

Field Recordset::field(int index) {
    RecordsetState& s = state();
    if (index < 0 || static_cast<size_t>(index) >= s.ncols())
        throw Error(err::kFieldNotFound, "Elemento " + std::to_string(index) + " non trovato in questo insieme");
    return Field(&s, index);
}

Field Recordset::field(std::string_view name) {
    RecordsetState& s = state();
    // Square brackets around the name are dropped, so "[Data]" and "Data" find the same field.
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
    const auto& cols = s.plan->cols;
    for (size_t i = 0; i < cols.size(); ++i) {
        const std::string& n = cols[i].name;
        if (n.size() != name.size()) continue;
        bool same = true;
        for (size_t k = 0; k < n.size() && same; ++k)
            same = text::upperChar(static_cast<unsigned char>(n[k])) == text::upperChar(static_cast<unsigned char>(name[k]));
        // The first column with the name wins. The Field keeps a pointer to the state, which stays
        // at its address when the Recordset is moved but is gone once it is closed.
        if (same) return Field(&s, static_cast<int>(i));
    }
    throw Error(err::kFieldNotFound, "Elemento '" + std::string(name) + "' non trovato in questo insieme");
}

std::vector<std::string> Recordset::fieldNames() const {
    std::vector<std::string> out;
    for (const Column& c : state().plan->cols) out.push_back(c.name);
    return out;
}

bool Recordset::updatable() const { return !state().readOnly; }

namespace {
void requireUpdatable(const RecordsetState& s) {
    if (s.readOnly)
        throw Error(err::kNotUpdatable, "Impossibile aggiornare: archivio o oggetto di sola lettura");
    s.db->requireWritable();
}
} // namespace

// Starts a new record in the buffer with every field Null; nothing reaches the table before
// update, and no lock is taken here. The current row stays current, also after the update.
void Recordset::addNew() {
    RecordsetState& s = state();
    requireUpdatable(s);
    s.discardEdit();
    s.buffer.assign(s.ncols(), Value());
    s.dirty.assign(s.ncols(), 0);
    s.mode = EditMode::AddNew;
}

// Takes the edit lock and fills the buffer with the current row read from the table, not from the
// page. If any step after the lock fails, the edit is discarded and the lock released.
void Recordset::edit() {
    RecordsetState& s = state();
    requireUpdatable(s);
    s.discardEdit();
    s.requireCurrent();
    if (s.isDeleted(static_cast<size_t>(s.pos))) throw Error(err::kRecordDeleted, "Il record è stato eliminato");
    DatabaseState& d = *s.db;
    s.lockGeneration = d.acquireEdit();
    // Recorded straight after the lock is taken: discardEdit releases it only if both this flag
    // and the mode are set.
    s.locked = true;
    s.mode = EditMode::Edit;
    try {
        // Read the row again under the lock: another workstation may have just changed it.
        s.editKey = s.keys[static_cast<size_t>(s.pos)];
        s.buffer.assign(s.ncols(), Value());
        s.dirty.assign(s.ncols(), 0);
        Stmt st = d.prepare(s.plan->rowSql);
        st.bindParams(s.params);
        st.bindInt(":jet_key", s.editKey);
        if (!st.step()) throw Error(err::kRecordDeleted, "Il record è stato eliminato");
        for (size_t c = 0; c < s.ncols(); ++c)
            readValue(s.buffer[c], st, static_cast<int>(c) + 1, s.plan->cols[c].def.type, s.plan->cols[c].typeKnown);
    } catch (...) {
        s.discardEdit();
        throw;
    }
}

// Writes the dirty fields of the buffer, then ends the edit. A failed write discards the buffer
// and releases the lock, so the caller must start again with edit or addNew.
void Recordset::update() {
    RecordsetState& s = state();
    if (s.mode == EditMode::None) throw Error(err::kUpdateWithoutEdit, "Update o CancelUpdate senza AddNew o Edit");
    DatabaseState& d = *s.db;
    const auto& cols = s.plan->cols;
    // The statement depends only on the mode and on which fields are dirty, so a loop that sets
    // the same fields in each record builds its text once.
    if (s.writeMode != s.mode || s.writeMask != s.dirty) {
        std::string target = quoteName(s.plan->schema) + "." + quoteName(s.plan->table);
        std::string names, marks;
        for (size_t c = 0; c < cols.size(); ++c)
            if (s.dirty[c]) {
                if (s.mode == EditMode::AddNew) {
                    names += (names.empty() ? "" : ", ") + quoteName(cols[c].def.name);
                    marks += marks.empty() ? "?" : ", ?";
                } else {
                    names += (names.empty() ? "" : ", ") + quoteName(cols[c].def.name) + " = ?";
                }
            }
        if (s.mode == EditMode::AddNew)
            s.writeSql = names.empty() ? "INSERT INTO " + target + " DEFAULT VALUES"
                                       : "INSERT INTO " + target + " (" + names + ") VALUES (" + marks + ")";
        else
            s.writeSql = names.empty() ? std::string() : "UPDATE " + target + " SET " + names + " WHERE rowid = :jet_key";
        s.writeMode = s.mode;
        s.writeMask = s.dirty;
    }
    try {
        if (!s.writeSql.empty()) {
            Stmt st = d.prepare(s.writeSql);
            // The unnamed marks are numbered from 1 in column order, the same order in which the
            // names were written above; :jet_key is bound by its name.
            int k = 0;
            for (size_t c = 0; c < cols.size(); ++c)
                if (s.dirty[c]) st.bind(++k, s.buffer[c]);
            if (s.mode == EditMode::Edit) st.bindInt(":jet_key", s.editKey);
            d.inTurn([&] { st.step(); });
            // Makes the pages and held rows of the recordsets on this connection stale, so that
            // their next read sees the change.
            ++d.version;
            if (s.mode == EditMode::Edit && sqlite3_changes(d.conn) == 0)
                throw Error(err::kRecordDeleted, "Il record è stato eliminato");
        }
        if (s.mode == EditMode::AddNew) {
            int64_t key = sqlite3_last_insert_rowid(d.conn);
            s.lastModified = key;
            // A complete recordset will read no more pages, so the new row is appended by hand. In
            // an incomplete one a later page brings it in if its id lies past lastKey; appending
            // it here as well would list it twice.
            if (s.complete && s.plan->mode != Plan::Snapshot) s.keys.push_back(key);
        } else {
            s.lastModified = s.editKey;
        }
        s.hasLastModified = true;
    } catch (...) {
        s.discardEdit();
        throw;
    }
    // The edit is over before the lock is released, so a failing release leaves the recordset with
    // no edit pending.
    s.mode = EditMode::None;
    if (s.locked) {
        s.locked = false;
        d.releaseEdit(s.lockGeneration);  // commits: a failure here rolls the change back
    }
}

void Recordset::cancelUpdate() {
    RecordsetState& s = state();
    if (s.mode == EditMode::None) throw Error(err::kUpdateWithoutEdit, "Update o CancelUpdate senza AddNew o Edit");
    s.discardEdit();
}

// Deletes the current row by its id. The recordset stays on it: reading a field then fails as
// deleted until the caller moves, and moveNext goes to the row that followed.
void Recordset::remove() {
    RecordsetState& s = state();
    requireUpdatable(s);
    s.discardEdit();
    s.requireCurrent();
    size_t i = static_cast<size_t>(s.pos);
    if (s.isDeleted(i)) throw Error(err::kRecordDeleted, "Il record è stato eliminato");
    DatabaseState& d = *s.db;
    Stmt st = d.prepare("DELETE FROM " + quoteName(s.plan->schema) + "." + quoteName(s.plan->table) +
                        " WHERE rowid = :jet_key");
    st.bindInt(":jet_key", s.keys[i]);
    d.inTurn([&] { st.step(); });
    ++d.version;
    if (sqlite3_changes(d.conn) == 0) throw Error(err::kRecordDeleted, "Il record è stato eliminato");
    // Sized with 2048 entries to spare, so that rows added or read later do not force a resize at
    // each delete.
    if (s.deleted.size() < s.keys.size()) s.deleted.resize(s.keys.size() + kMaxPage);
    s.deleted[i] = true;
    ++s.deletedCount;
}

EditMode Recordset::editMode() const { return state().mode; }

Bookmark Recordset::bookmark() const {
    RecordsetState& s = state();
    s.requireCurrent();
    // A Snapshot plan has no row ids, so its bookmark is the position; findPosition reads the key
    // back in the same two ways.
    if (s.plan->mode == Plan::Snapshot) return {s.pos};
    return {s.keys[static_cast<size_t>(s.pos)]};
}

void Recordset::setBookmark(Bookmark b) {
    RecordsetState& s = state();
    s.discardEdit();
    // In a paged recordset this may read pages up to the bookmarked row. An unknown or deleted row
    // throws before the position changes.
    long i = s.findPosition(b.key);
    if (i < 0 || s.isDeleted(static_cast<size_t>(i))) throw Error(err::kRecordDeleted, "Segnalibro non valido");
    s.setCurrent(i);
}

Bookmark Recordset::lastModified() const {
    RecordsetState& s = state();
    if (!s.hasLastModified) noCurrent();
    return {s.lastModified};
}

void Recordset::requery() {
    RecordsetState& s = state();
    s.discardEdit();
    // The same plan and parameters are used again. The sort and filter set on this recordset do
    // not apply here; they take effect in openRecordset.
    s.start();
}

// Stored as given, without a check; a mistake in the text shows only when openRecordset translates
// it.
void Recordset::setSort(std::string orderBy) { state().sort = std::move(orderBy); }
void Recordset::setFilter(std::string criteria) { state().filter = std::move(criteria); }

// Opens a new recordset on the rows of this one with its filter and sort applied, leaving this one
// as it is. The query is built as new SQL and opened with the same parameters.
Recordset Recordset::openRecordset() {
    RecordsetState& s = state();
    DatabaseState& d = *s.db;
    const std::vector<std::string> dates = s.dateColumns();
    std::string where = s.filter.empty() ? std::string() : d.translateExpression(s.filter, dates);
    std::string order;
    if (!s.sort.empty()) {
        // Each key is an expression with an optional direction.
        size_t b = 0;
        int depth = 0;
        // The loop runs one step past the end and pretends a comma there, so that the last key is
        // closed too. Commas inside parentheses do not split: "Nome DESC, Left(Via, 2)" gives two
        // keys.
        for (size_t i = 0; i <= s.sort.size(); ++i) {
            char c = i < s.sort.size() ? s.sort[i] : ',';
            if (c == '(') ++depth;
            else if (c == ')') --depth;
            if (c != ',' || depth != 0) continue;
            std::string key = s.sort.substr(b, i - b);
            b = i + 1;
            std::string dir;
            std::string up = text::upper(key);
            // `key` and its upper-case copy are shortened together, so that a direction found at
            // the end of one can be cut from the other by length. "Nome desc " becomes "Nome" with
            // " DESC".
            while (!up.empty() && up.back() == ' ') { up.pop_back(); key.pop_back(); }
            for (const char* w : {" DESC", " ASC"}) {
                size_t n = std::char_traits<char>::length(w);
                if (up.size() > n && up.compare(up.size() - n, n, w) == 0) {
                    dir = w;
                    key.resize(key.size() - n);
                    break;
                }
            }
            order += (order.empty() ? "" : ", ") + d.translateExpression(key, dates) + dir;
        }
    }
    const SelectShape& sh = s.plan->shape;
    std::string sql;
    if (s.plan->mode != Plan::Snapshot) {
        // The query is put together again from its parts rather than wrapped, so the new one can
        // again have a base table and stay updatable. A new sort replaces the old ORDER BY.
        sql = "SELECT " + sh.list + " FROM " + sh.from;
        // Each condition gets its own parentheses: with "a OR b" and a filter "c" the rows must
        // meet (a OR b) AND (c).
        if (!sh.where.empty() || !where.empty())
            sql += " WHERE " + (sh.where.empty() ? "(" + where + ")"
                                                 : where.empty() ? "(" + sh.where + ")"
                                                                 : "(" + sh.where + ") AND (" + where + ")");
        if (!order.empty() || !sh.orderBy.empty()) sql += " ORDER BY " + (order.empty() ? sh.orderBy : order);
        if (!sh.limit.empty()) sql += " LIMIT " + sh.limit;
    } else {
        // A query that could not be tied to a table is taken whole as an inner SELECT, and the
        // filter and sort work on the columns it gives.
        sql = "SELECT * FROM (" + s.sql + ")";
        if (!where.empty()) sql += " WHERE (" + where + ")";
        if (!order.empty()) sql += " ORDER BY " + order;
    }
    // A recordset of type Table is reopened as a Dynaset, whose recordCount does not force all the
    // row ids to be read.
    return openRecordsetOn(s.db, sql, s.type == RecordsetType::Table ? RecordsetType::Dynaset : s.type, s.params);
}

void Recordset::findFirst(std::string_view c) { state().find(c, 1, true); }
void Recordset::findNext(std::string_view c) { state().find(c, 1, false); }
void Recordset::findPrevious(std::string_view c) { state().find(c, -1, false); }
void Recordset::findLast(std::string_view c) { state().find(c, -1, true); }
bool Recordset::noMatch() const { return state().noMatch; }

} // namespace db

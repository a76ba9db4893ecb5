/*
 * Opens, creates and changes SQLite archives for code written in the Jet dialect. A DatabaseState
 * owns the connection with its caches and counters, and copies of a Database share one such state.
 * To open an archive, its path is resolved, its first bytes are checked and an interrupted change
 * is rolled back before the lasting connection is made. Jet SQL is then translated, prepared
 * through the statement cache, bound and stepped, and a failing step goes to one routine that
 * turns SQLite's code into a numbered Error. Callers' nested transactions and edits share one
 * outer transaction, which ends when its last holder goes. Other stations are waited for in two
 * ways: in turn queues kept per archive and in SQLite's busy handler.
 */
#include "platform/db/database.h"

#include <cstdlib>

#include "platform/db/internal.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/windows_path.h"
#include "platform/files/work_copy.h"
#include "platform/text/casefold.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <thread>

namespace db {

namespace {

std::string quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

Error notFoundTable(std::string_view t) {
    return Error(err::kTableNotFound, "Tabella o query " + quoted(t) + " non trovata");
}

// What an existing file is, from its first bytes.
enum class FileKind { Sqlite, Empty, OldJet, Other };

// A file that cannot be opened gives no bytes and so comes out as Empty, like one of 0 bytes;
// callers that must tell a missing file test for it first.
FileKind kindOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    char head[32] = {};
    in.read(head, sizeof head);
    std::streamsize n = in.gcount();
    if (n == 0) return FileKind::Empty;
    // The 16 bytes compared are the 15 characters of the text and its closing NUL, which belongs
    // to SQLite's signature.
    if (n >= 16 && std::memcmp(head, "SQLite format 3", 16) == 0) return FileKind::Sqlite;
    // The signature is four bytes, 0 1 0 0, and then 15 letters, so at least 4 + 15 = 19 bytes
    // must have been read before it can be compared.
    if (n >= 19 && head[0] == 0 && head[1] == 1 && head[2] == 0 && head[3] == 0 &&
        (std::memcmp(head + 4, "Standard Jet DB", 15) == 0 || std::memcmp(head + 4, "Standard ACE DB", 15) == 0))
        return FileKind::OldJet;
    return FileKind::Other;
}

// Returns for a file with SQLite's signature and throws for the other kinds. Only the header is
// looked at, so damage further in shows up when SQLite reads those pages.
void checkArchive(const fs::path& p) {
    std::string name = files::fromPath(p.filename());
    switch (kindOf(p)) {
    case FileKind::OldJet:
        throw Error(err::kNotAnArchive, "Il file '" + name +
                                            "' è un archivio nel vecchio formato Jet: va convertito con "
                                            "ArchiveUpgrade prima di poterlo usare");
    case FileKind::Empty:
        // Never taken for a new empty archive: only the routines that create archives make them.
        throw Error(err::kNotAnArchive, "Il file '" + name + "' è vuoto (0 byte): non è un archivio");
    case FileKind::Other:
        throw Error(err::kNotAnArchive, "Il file '" + name + "' non è un archivio riconosciuto");
    default: break;
    }
}

// A name, a relative path or a full one ("C:\Hotel\Storico.mdb", "/srv/hotel/Storico.mdb"),
// matched without regard to case. A NUL (where the system would end the name) and a name past
// the system's limits are refused before any file is touched.
fs::path locate(std::string_view name, const fs::path& folder) {
    // Throws, so the code after a call to it does not run. The name is cut to 200 characters and
    // control characters become '?', which keeps a NUL or a line break out of the message.
    auto refuse = [&](const std::string& why) {
        std::string shown(name.substr(0, 200));
        for (char& c : shown)
            if (static_cast<unsigned char>(c) < 32) c = '?';
        throw Error(err::kBadFileName, "Nome di file non valido '" + shown + "': " + why);
    };
    if (name.find('\0') != std::string_view::npos) refuse("contiene il carattere di codice 0");
    // An empty folder stands for the default archives folder; the name is resolved against this
    // base.
    fs::path base = folder.empty() ? files::archivesFolder() : folder;
    files::WindowsPath w;
    try {
        w = files::windowsPath(name, base);
    } catch (const files::Error& e) {
        throw Error(err::kBadFileName, e.what());
    }
    if (w.kind != files::PathKind::File)
        throw Error(err::kFileNotFoundDb, "Impossibile trovare il file '" + std::string(name) + "': non è un archivio");
    // PATH_MAX counts the closing NUL, so a path of exactly that size is already too long, hence
    // >=. NAME_MAX does not count it, so the test on the single parts is a plain >.
    if (w.path.native().size() >= PATH_MAX) refuse("percorso troppo lungo");
    for (const fs::path& part : w.path)
        if (part.native().size() > NAME_MAX) refuse("nome troppo lungo");
    return w.path;
}

Error fileNotFound(const fs::path& p) {
    return Error(err::kFileNotFoundDb, "Impossibile trovare il file '" + files::fromPath(p) + "'");
}

// An archive as the clerk knows it: a work copy made aside is named by the archive it is made for.
std::string shownName(const fs::path& p) {
    const std::string name = files::fromPath(p.filename());
    files::WorkCopyOwner owner;
    return files::workCopyOwner(name, owner) ? owner.name : name;
}

// SQLite says only "unable to open" when the archive or its journal cannot be made; the
// system's reason tells a read-only folder and a full disk from a missing file.
Error cannotOpen(const fs::path& p, int systemErrno) {
    const std::string file = shownName(p);
    const std::string folder = files::fromPath(p.parent_path());
    switch (systemErrno) {
    case EACCES:
    case EPERM:
    case EROFS:
        return Error(err::kNotUpdatable, "Impossibile scrivere l'archivio '" + file + "': la cartella '" + folder +
                                             "' è di sola lettura o non si ha il permesso di scriverci");
    case ENOSPC:
    case EDQUOT:
        return Error(err::kGeneric, "Disco pieno: impossibile scrivere l'archivio '" + file + "' nella cartella '" +
                                        folder + "'");
    // Other reasons, 0 included, are reported as a missing file.
    default: return fileNotFound(p);
    }
}

// SQLite's own wait gives up after a fixed time, and serves the waiters in no order: a writer
// that keeps coming back can pass one that waits until it gives up. Here the wait goes on while
// the archives change, that is while whoever holds them gets on with it; it is given up only
// when they stay as they are for busyTimeout: one holder that really keeps them.
int busyWait(void* p, int count) {
    // SQLite calls this when a lock is refused: 1 makes it try again, 0 makes it give up with
    // SQLITE_BUSY. count is the number of earlier calls for the same wait, so 0 marks a new one.
    auto& s = *static_cast<DatabaseState*>(p);
    // With failFast there is no wait at all, and busyHit stays behind to tell the code that set it
    // that a lock was the reason.
    if (s.failFast) {
        s.busyHit = true;
        return 0;
    }
    if (s.busyTimeout <= 0) return 0;
    const auto now = std::chrono::steady_clock::now();
    const uint64_t mark = s.changeMark();
    // The clock starts with the wait and starts again at each change of the mark. With a
    // busyTimeout of 5000, a change seen after 4000 ms moves the end of the wait from 5000 to
    // about 9000 ms.
    if (count == 0 || mark != s.busyMark) {
        s.busyMark = mark;
        s.busySince = now;
    } else if (now - s.busySince >= std::chrono::milliseconds(s.busyTimeout)) {
        return 0;
    }
    // The first 10 tries sleep 1 ms and the next 40 sleep 2 ms, about 90 ms together, and later
    // ones 5 ms: a short commit is noticed quickly and a long one is not polled hard.
    std::this_thread::sleep_for(std::chrono::milliseconds(count < 10 ? 1 : count < 50 ? 2 : 5));
    return 1;
}

Error diskFull(const std::string& folder, const std::string& file) {
    return Error(err::kGeneric,
                 "Disco pieno nella cartella '" + folder + "': l'archivio '" + file + "' non è stato modificato");
}

// On success st owns the connection and closes it; on failure st is left without one and the
// handle is closed here. SQLITE_OPEN_NOMUTEX drops SQLite's own locking, so two threads must not
// use the connection at the same time.
sqlite3* connect(const fs::path& p, int flags, DatabaseState& st) {
    sqlite3* conn = nullptr;
    int rc = sqlite3_open_v2(p.c_str(), &conn, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually gives a handle even when the open fails. The system's reason is kept in
        // it, so it must be read before the handle is closed.
        const int systemErrno = conn ? sqlite3_system_errno(conn) : 0;
        sqlite3_close_v2(conn);
        // The low byte of a result is its primary code, so the extended forms of SQLITE_CANTOPEN
        // are caught here too.
        if ((rc & 0xFF) == SQLITE_CANTOPEN) throw cannotOpen(p, systemErrno);
        throw Error(err::kGeneric, "Impossibile aprire l'archivio '" + files::fromPath(p) + "'");
    }
    st.conn = conn;
    sqlite3_extended_result_codes(conn, 1);
    // The handler keeps the address of st, so the state must stay where it is while the connection
    // is open; open and createFile hold it in a shared_ptr for that.
    sqlite3_busy_handler(conn, busyWait, &st);
    st.noteArchiveFile("main");
    st.addTurns(p);
    // Names are quoted in double quotes: a field the table lacks must be an error, not its own name as text.
    sqlite3_db_config(conn, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(conn, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    jet::registerDialect(conn);
    return conn;
}

// A writer killed in the middle of a change leaves a hot journal, which only a connection that
// may write can roll back: a reader would stop at it on every run. So the archive is first
// opened for writing, briefly, whenever a journal lies beside it; its first read rolls back.
void recoverHotJournal(const fs::path& p, int busyTimeout) {
    fs::path journal = p;
    // SQLite names the journal by adding to the whole file name, as in Storico.mdb-journal. The +=
    // adds bare text, where / would put a folder separator before it.
    journal += "-journal";
    std::error_code ec;
    uintmax_t size = fs::file_size(journal, ec);
    // A missing journal makes file_size fail, and an empty one holds nothing to roll back; both
    // end here without opening the archive.
    if (ec || size == 0) return;
    sqlite3* conn = nullptr;
    // The journal is most often a writer's at work: its commit is waited for as any other.
    DatabaseState waiting;
    // This state is there to feed busyWait with a timeout and, through its one noted file, with
    // the archive's change counter.
    waiting.busyTimeout = busyTimeout;
    int rc = sqlite3_open_v2(p.c_str(), &conn, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(conn, 1);
        waiting.conn = conn;
        waiting.noteArchiveFile("main");
        sqlite3_busy_handler(conn, busyWait, &waiting);
        // Reading the schema version is a small read that makes SQLite take the shared lock, and
        // it is while taking it that SQLite finds a hot journal and plays it back.
        rc = sqlite3_exec(conn, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    }
    // The destructor of a DatabaseState closes the connection it still holds. Without this line
    // the handle would be closed once below and again when waiting goes out of scope.
    waiting.conn = nullptr;
    // The message text belongs to the connection, so it is copied before the close.
    std::string msg = conn ? toCp1252(sqlite3_errmsg(conn)) : std::string();
    sqlite3_close_v2(conn);
    if (rc == SQLITE_OK) return;
    std::string file = files::fromPath(p.filename());
    switch (rc & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw Error(err::kLocked, "L'archivio '" + file + "' è bloccato da un'altra postazione: riprovare più tardi");
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        break;
    default:
        // SQLITE_IOERR_DELETE says that a file, here the journal, could not be removed. It is
        // therefore told as a folder that cannot be written, like the codes above, and not as a
        // general failure.
        if (rc != SQLITE_IOERR_DELETE)
            throw Error(err::kGeneric, "Impossibile annullare la modifica interrotta nell'archivio '" + file + "' (" +
                                           msg + ")");
    }
    throw Error(err::kNotUpdatable, "Impossibile aprire l'archivio '" + file +
                                        "': una modifica interrotta va annullata, ma il file o la sua cartella "
                                        "è di sola lettura");
}

} // namespace

// --- statements ----------------------------------------------------------------------------

Stmt::~Stmt() {
    if (!st_) return;
    // A statement outside the cache belongs to this Stmt and is finalized. A cached one belongs to
    // its entry in stmts_ and is only handed back, ready for the next prepare of the same text.
    if (!cached_) {
        sqlite3_finalize(st_);
        return;
    }
    // A statement left halfway through its rows would keep its read lock, and SQLite refuses new
    // values for it until it is reset.
    sqlite3_reset(st_);
    if (keptBound_) sqlite3_clear_bindings(st_);  // the texts bound in place go with their caller
    cached_->inUse = false;  // an entry in use stays in the cache
}

// True means a row is ready and false that the statement has finished. Other codes leave through
// fail, which throws on every path, so no return is needed after it.
bool Stmt::step() {
    int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    sqlite3_reset(st_);
    db_->fail(rc, toCp1252(sqlite3_sql(st_)));
}

namespace {
// What each parameter of `st` takes (CachedStmt::params); asking SQLite a parameter's name
// costs a walk over the names before it.
void mapParams(sqlite3_stmt* st, std::vector<int>& out) {
    const int n = sqlite3_bind_parameter_count(st);
    // A plain '?' has no name, so it keeps kNextParam and takes the caller's next value in order.
    out.assign(static_cast<size_t>(n), kNextParam);
    for (int i = 1; i <= n; ++i) {
        const char* name = sqlite3_bind_parameter_name(st, i);
        if (!name) continue;
        int& m = out[static_cast<size_t>(i - 1)];
        m = kOurParam;  // ours are named
        // A caller's value numbered by the translation: the Nth of the whole statement.
        if (name[0] == '?') {
            // SQLite counts from 1 and the vector from 0: '?3' gives 2, the caller's third value.
            const long at = std::atol(name + 1) - 1;
            if (at >= 0 && at < INT_MAX) m = static_cast<int>(at);
        }
    }
}
} // namespace

// Binds the parameters numbered below before. skip moves the starting point of the plain '?'
// alone, while numbered ones count from the first value: with skip 1 and the values (a, b), the
// first '?' takes b and '?1' takes a. A parameter with no value left stays unbound, which SQLite
// reads as NULL.
void Stmt::bindParams(const std::vector<Value>& params, size_t skip, int before) {
    std::vector<int> own;
    // The map depends on the SQL text alone, so a cached statement works it out once and keeps it
    // in its entry; an uncached one builds it for this call.
    if (!cached_) mapParams(st_, own);
    else if (!cached_->paramsKnown) {
        mapParams(st_, cached_->params);
        cached_->paramsKnown = true;
    }
    const std::vector<int>& map = cached_ ? cached_->params : own;
    // Parameters count from 1 and before itself is left out: before = 4 binds 1 to 3, or fewer if
    // the statement has fewer.
    const int n = std::min(static_cast<int>(map.size()), before - 1);
    // Set before the first bind, so that the destructor clears the values even if a later one
    // throws. Texts can be bound in place, so params must outlive the stepping.
    keptBound_ = true;
    size_t k = skip;
    for (int i = 1; i <= n; ++i) {
        const int m = map[static_cast<size_t>(i - 1)];
        if (m == kNextParam) {
            if (k < params.size()) bindValue(st_, i, params[k++], scratch_, true);
        } else if (m >= 0 && static_cast<size_t>(m) < params.size()) {
            bindValue(st_, i, params[static_cast<size_t>(m)], scratch_, true);
        }
    }
}

// The name includes its leading sign, as SQLite expects. One that the statement lacks gives index
// 0 and is passed over, so a caller may offer a value that the SQL does not use.
void Stmt::bindInt(const char* name, int64_t n) {
    int i = sqlite3_bind_parameter_index(st_, name);
    if (i > 0) sqlite3_bind_int64(st_, i, n);
}

// --- the connection --------------------------------------------------------------------------

DatabaseState::~DatabaseState() { closeConnection(); }

void DatabaseState::checkOpen() const {
    if (!conn) throw Error(err::kObjectClosed, "Oggetto non valido o non più impostato: l'archivio è chiuso");
}

void DatabaseState::closeConnection() {
    if (!conn) return;
    // The cached statements go first, because sqlite3_close_v2 would otherwise keep the connection
    // half alive until the last of them is finalized.
    for (auto& [sql, c] : stmts_) sqlite3_finalize(c.st);
    stmts_.clear();
    plans.clear();
    // Autocommit is off while a transaction is open. Work not committed by now is given up, not
    // saved.
    if (!sqlite3_get_autocommit(conn)) sqlite3_exec(conn, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(conn);
    conn = nullptr;
    // These handles belong to the connection just closed; changeMark must not read through them
    // again.
    archiveFiles.clear();
    // The turns are given up after the close has freed the file locks, so the next station in the
    // queue does not find the archive still locked.
    leaveTurns();
    userDepth = editHolders = 0;
    // An edit that outlives the connection still carries the old generation, and releaseEdit then
    // ignores it.
    ++txnGeneration;
}

// Gives null where prepare would throw, and also for a text with no statement in it. The statement
// does not enter the cache, so the caller owns it and must finalize it.
sqlite3_stmt* DatabaseState::tryPrepare(std::string_view sql) {
    checkOpen();
    std::string_view u = toUtf8(sql, utf8Scratch_);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v3(conn, u.data(), static_cast<int>(u.size()), SQLITE_PREPARE_PERSISTENT, &st, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(st);
        return nullptr;
    }
    return st;
}

// Hands out the cached statement for this text if no one is using it, and otherwise compiles a new
// one. An entry counts as in use until its Stmt is destroyed, so the same SQL run inside its own
// loop gets a second statement and does not disturb the first.
Stmt DatabaseState::prepare(std::string_view sql) {
    checkOpen();
    std::string_view u = toUtf8(sql, utf8Scratch_);
    auto it = stmts_.find(u);
    if (it != stmts_.end() && !it->second.inUse) {
        it->second.inUse = true;
        return Stmt(this, it->second.st, &it->second);
    }
    // A copy of its own, since u may lie in utf8Scratch_, which later conversions reuse. It also
    // ends in a NUL, and the look at tail below relies on that.
    std::string key(u);
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v3(conn, key.data(), static_cast<int>(key.size()), SQLITE_PREPARE_PERSISTENT, &st,
                                &tail);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(st);
        fail(rc, sql);
    }
    // A text of blanks or comments compiles without error and gives no statement.
    if (!st) throw Error(err::kSyntaxError, "Istruzione SQL vuota");
    // SQLite compiles the first statement and leaves tail at what follows. Blanks and semicolons
    // may follow, so "DELETE FROM T; " passes, but a second statement is refused where it would
    // otherwise be silently dropped.
    if (tail && *tail) {
        std::string_view rest(tail);
        if (rest.find_first_not_of(" \t\r\n;") != std::string_view::npos) {
            sqlite3_finalize(st);
            throw Error(err::kSyntaxError, "Caratteri dopo la fine dell'istruzione SQL in '" + std::string(sql) + "'");
        }
    }
    if (it != stmts_.end()) return Stmt(this, st, nullptr);  // the cached one is busy
    // Past 400 entries the idle ones are dropped together. Those in use stay, because a live Stmt
    // points at them.
    if (stmts_.size() > 400) {
        for (auto i = stmts_.begin(); i != stmts_.end();)
            if (!i->second.inUse) { sqlite3_finalize(i->second.st); i = stmts_.erase(i); }
            else ++i;
    }
    // The Stmt keeps the address of the entry, so stmts_ has to be a container whose elements stay
    // put when others are added or erased.
    CachedStmt& c = stmts_.emplace(std::move(key), CachedStmt{st, true, {}, false}).first->second;
    return Stmt(this, st, &c);
}

void DatabaseState::exec(std::string_view sql) {
    Stmt st = prepare(sql);
    while (st.step()) {}
}

// SQLite does not say which of the attached archives a damaged page or a read-only file
// belongs to: the one that fails its own check is named, else the connection's own.
std::string DatabaseState::failingArchive(int rc) const {
    if (!conn || attached_.empty()) return shownName(path);
    const int primary = rc & 0xFF;
    for (const auto& [file, schema] : attached_) {
        if (primary == SQLITE_READONLY) {
            if (sqlite3_db_readonly(conn, schema.c_str()) == 1) return shownName(file);
            continue;
        }
        // For other codes, a full disk among them, no attached archive is checked and the
        // connection's own is named.
        if (primary != SQLITE_CORRUPT && primary != SQLITE_NOTADB && primary != SQLITE_IOERR) continue;
        sqlite3_stmt* st = nullptr;
        const std::string check = "PRAGMA " + schema + ".quick_check(1)";
        // quick_check(1) stops at the first problem and gives the single row "ok" if it finds
        // none. The statement is compiled directly because prepare reports its errors through
        // fail, which would come back here.
        bool sound = sqlite3_prepare_v2(conn, check.c_str(), -1, &st, nullptr) == SQLITE_OK &&
                     sqlite3_step(st) == SQLITE_ROW &&
                     std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok") == 0;
        sqlite3_finalize(st);
        if (!sound) return shownName(file);
    }
    return shownName(path);
}

// Turns a result code into a numbered Error and throws on every path. The code is tried first;
// what it leaves undecided, mainly the plain SQLITE_ERROR, is told apart by the words of SQLite's
// message, so those words matter here as much as the codes.
void DatabaseState::fail(int rc, std::string_view sql) const {
    // The message and the system's reason are read before anything else: failingArchive may run
    // statements on this connection, and they would overwrite both.
    std::string msg = conn ? toCp1252(sqlite3_errmsg(conn)) : std::string();
    const int systemErrno = conn ? sqlite3_system_errno(conn) : 0;
    const int primary = rc & 0xFF;
    const bool fromFile = primary == SQLITE_NOTADB || primary == SQLITE_READONLY || primary == SQLITE_IOERR ||
                          primary == SQLITE_CORRUPT || primary == SQLITE_FULL;
    std::string file = fromFile ? failingArchive(rc) : shownName(path);
    const std::string folder = files::fromPath(path.parent_path());
    auto has = [&](const char* s) { return msg.find(s) != std::string::npos; };
    auto after = [&](const char* s) {
        size_t p = msg.find(s);
        return p == std::string::npos ? std::string() : msg.substr(p + std::strlen(s));
    };
    switch (rc & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw Error(err::kLocked, "L'archivio '" + file + "' è bloccato da un'altra postazione: riprovare più tardi");
    case SQLITE_CONSTRAINT:
        // These tests need the extended codes that connect turns on; the primary code is the same
        // SQLITE_CONSTRAINT for a duplicate, a null and a failed check.
        if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY)
            throw Error(err::kDuplicate, "Valore duplicato in un indice univoco (" + msg + "): la modifica non è stata fatta");
        if (rc == SQLITE_CONSTRAINT_CHECK && has("length("))
            throw Error(err::kFieldTooSmall, "Il campo è troppo piccolo per il dato da inserire (" + msg +
                                                 "): la modifica non è stata fatta");
        // The layer's own triggers (relations, primary indexes) say their number before a '|'.
        if (rc == SQLITE_CONSTRAINT_TRIGGER) {
            // A trigger's "3200|In uso" gives the number 3200 and the text "In uso". Without a
            // bar, or without a number before it, number is 0 and the general message further down
            // is used.
            const size_t bar = msg.find('|');
            const int number = bar == std::string::npos ? 0 : std::atoi(msg.c_str());
            if (number > 0) throw Error(number, msg.substr(bar + 1));
        }
        if (rc == SQLITE_CONSTRAINT_NOTNULL)
            throw Error(err::kNullNotAllowed, "Un campo obbligatorio è vuoto (" + msg + "): la modifica non è stata fatta");
        throw Error(err::kGeneric, "Vincolo non rispettato (" + msg + "): la modifica non è stata fatta");
    case SQLITE_NOTADB:
        throw Error(err::kNotAnArchive, "Il file '" + file + "' non è un archivio riconosciuto");
    case SQLITE_CANTOPEN: throw cannotOpen(path, systemErrno);
    case SQLITE_READONLY:
        // Here SQLite cannot make the journal in the archive's folder. EROFS is passed so that
        // cannotOpen blames the folder and not the file.
        if (rc == SQLITE_READONLY_DIRECTORY) throw cannotOpen(path, EROFS);
        throw Error(err::kNotUpdatable, "Impossibile aggiornare: l'archivio '" + file + "' è di sola lettura");
    case SQLITE_FULL: throw diskFull(folder, file);
    case SQLITE_IOERR:
        // The system's reason tells a full disk and a folder that cannot be written from a bad disk.
        if (systemErrno == ENOSPC || systemErrno == EDQUOT) throw diskFull(folder, file);
        if (systemErrno == EACCES || systemErrno == EPERM || systemErrno == EROFS) throw cannotOpen(path, systemErrno);
        throw Error(err::kGeneric, "Errore di lettura o scrittura dell'archivio '" + file + "' (" + msg + ")");
    case SQLITE_CORRUPT:
        throw Error(err::kGeneric, "Il contenuto dell'archivio '" + file + "' è danneggiato (" + msg + ")");
    default: break;
    }
    if (has("parser stack overflow") || has("Expression tree is too large"))
        throw Error(err::kTooComplex, "Query troppo complessa per SQLite (" + msg + ") in '" +
                                          std::string(sql.substr(0, 200)) + (sql.size() > 200 ? "...'" : "'"));
    if (has("no such table: ")) {
        // The schema the layer names attached archives by is no name a program knows.
        std::string table = after("no such table: ");
        // "jet2.Clienti" is shown as "Clienti". A dotted name that begins with neither main. nor
        // jet is left whole.
        if (const size_t dot = table.find('.'); dot != std::string::npos &&
                                                (table.rfind("main.", 0) == 0 || table.rfind("jet", 0) == 0))
            table.erase(0, dot + 1);
        throw Error(err::kTableNotFound, "Tabella o query '" + table + "' non trovata", sql);
    }
    // Jet takes a name it does not know in a query for a parameter without a value, so a misspelt
    // field is reported under the number for too few parameters.
    if (has("no such column: "))
        throw Error(err::kTooFewParameters, "Nome sconosciuto '" + after("no such column: ") + "'", sql);
    if (has("no such function: "))
        throw Error(err::kUnknownFunction, "Funzione '" + after("no such function: ") + "' non definita nell'espressione", sql);
    if (has("already exists")) throw Error(err::kTableExists, "L'oggetto esiste già (" + msg + ")", sql);
    if (has("duplicate column name: "))
        throw Error(err::kFieldExists, "Il campo '" + after("duplicate column name: ") + "' esiste già", sql);
    if (has("syntax error") || has("incomplete input") || has("unrecognized token"))
        throw Error(err::kSyntaxError, "Errore di sintassi (" + msg + ")", sql);
    throw Error(err::kGeneric, msg, sql);
}

// The result refers to an entry of the cache, and a later call may empty the cache, so use it
// before translating something else.
const jet::Statement& DatabaseState::translate(std::string_view jetSql) {
    auto it = translations_.find(jetSql);
    if (it != translations_.end()) return it->second;
    jet::Statement st = jet::translate(jetSql, *this);
    if (translations_.size() > 1000) translations_.clear();
    return translations_.emplace(std::string(jetSql), std::move(st)).first->second;
}

const std::string& DatabaseState::translateExpression(std::string_view criteria,
                                                     const std::vector<std::string>& dateColumns) {
    std::string key(criteria);
    // The date fields are part of the key because the same criteria can translate differently with
    // other ones. The NUL before each name keeps the lists (a, bc) and (ab, c) apart.
    for (const std::string& c : dateColumns) key += '\0' + c;
    auto it = expressions_.find(key);
    if (it != expressions_.end()) return it->second;
    std::string e = jet::translateExpression(criteria, *this, dateColumns);
    if (expressions_.size() > 1000) expressions_.clear();
    return expressions_.emplace(std::move(key), std::move(e)).first->second;
}

// Gives the schema name that SQL can use for an archive, attaching it the first time. Asking again
// for the same file is cheap and works inside a transaction too, since the two searches come
// before the test for one.
std::string DatabaseState::schemaFor(std::string_view fileName) {
    checkOpen();
    fs::path p = locate(fileName, folder);
    std::error_code ec;
    // equivalent compares the files themselves, so a link or another spelling of the path finds
    // the archive already open. A file that does not exist sets ec and counts as different.
    if (fs::equivalent(p, path, ec)) return "main";
    for (auto& [file, schema] : attached_)
        if (fs::equivalent(p, file, ec)) return schema;
    if (!fs::exists(p, ec)) throw fileNotFound(p);
    sweepLeftovers(p.parent_path());
    checkArchive(p);
    if (!sqlite3_get_autocommit(conn))
        throw Error(err::kInvalidOperation, "Impossibile collegare l'archivio '" + std::string(fileName) +
                                                "' durante una transazione");
    recoverHotJournal(p, busyTimeout);
    // The number comes from the length of the list: with one archive attached the next is jet2.
    // fail knows these names by their prefix and strips them from messages.
    std::string schema = "jet" + std::to_string(attached_.size() + 1);
    // Listed already while it is attached, so that a damaged one is named in the error.
    attached_.emplace_back(p, schema);
    try {
        // The path is bound as a value, so a quote in it needs no escaping. The schema name can go
        // straight into the text because it was built just above.
        Stmt st = prepare("ATTACH DATABASE ? AS " + schema);
        sqlite3_bind_text(st, 1, p.c_str(), -1, SQLITE_TRANSIENT);
        st.step();
    } catch (...) {
        attached_.pop_back();
        throw;
    }
    exec("PRAGMA " + schema + ".journal_mode=DELETE");
    // From here on busyWait watches this archive's change counter as well, and takeTurns queues
    // for it too.
    noteArchiveFile(schema.c_str());
    addTurns(p);
    return schema;
}

// A table that is not there gives an empty list, not an error.
std::vector<std::string> DatabaseState::fieldNames(std::string_view schema, std::string_view table) {
    std::vector<std::string> out;
    std::string real = tableName(schema, table);
    if (!real.empty())
        for (FieldDef& f : fieldsOf(schema, real)) out.push_back(std::move(f.name));
    return out;
}

std::vector<std::string> DatabaseState::fieldsOfType(std::string_view schema, std::string_view table, FieldType type) const {
    std::vector<std::string> out;
    std::string real = tableName(schema, table);
    if (!real.empty())
        for (FieldDef& f : fieldsOf(schema, real))
            if (f.type == type) out.push_back(std::move(f.name));
    return out;
}

std::vector<std::string> DatabaseState::currencyFields(std::string_view schema, std::string_view table) {
    return fieldsOfType(schema, table, FieldType::Currency);
}

std::vector<std::string> DatabaseState::dateFields(std::string_view schema, std::string_view table) {
    return fieldsOfType(schema, table, FieldType::Date);
}

void DatabaseState::beginOuter() { beginImmediate(); }

// Commits the outer transaction. A COMMIT that fails, for instance on a lock, can leave the
// transaction open, so it is rolled back here. The version and the generation then move on, so
// that edits begun in it are no longer counted, and the turns are left before the error is thrown.
void DatabaseState::endOuter() {
    int rc = sqlite3_exec(conn, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        if (!sqlite3_get_autocommit(conn)) sqlite3_exec(conn, "ROLLBACK", nullptr, nullptr, nullptr);
        ++version;
        ++txnGeneration;
        leaveTurnsIfDone();
        fail(rc);
    }
    leaveTurnsIfDone();
}

// commitTrans and rollback call this when they find SQLite back in autocommit while userDepth
// still counts open levels.
void DatabaseState::noteAborted() {
    // SQLite rolled the whole transaction back (disk full, I/O): every level is gone.
    userDepth = editHolders = 0;
    ++txnGeneration;
    leaveTurnsIfDone();
}

// The handle remains SQLite's own and is good while its schema is attached. A schema that gives
// none is simply not watched.
void DatabaseState::noteArchiveFile(const char* schema) {
    sqlite3_file* f = nullptr;
    if (sqlite3_file_control(conn, schema, SQLITE_FCNTL_FILE_POINTER, &f) == SQLITE_OK && f) archiveFiles.push_back(f);
}

// The file change counters of the archives (bytes 24-27 of each header), read through SQLite's
// own handles.
uint64_t DatabaseState::changeMark() const {
    uint64_t mark = 0;
    for (sqlite3_file* f : archiveFiles) {
        unsigned char b[4] = {};
        // A handle without methods is not open, and a read can fail on a file too short to have a
        // header; such an archive adds nothing to the mark.
        if (!f->pMethods || f->pMethods->xRead(f, b, 4, 24) != SQLITE_OK) continue;
        // The counter is stored high byte first: the bytes 0 0 1 2 give 258. The multiplication
        // makes the place in the list count, so two archives that swap counters still change the
        // mark. The result is only compared for equality, so it may wrap round.
        mark = mark * 1000003u + (uint64_t(b[0]) << 24 | uint64_t(b[1]) << 16 | uint64_t(b[2]) << 8 | b[3]);
    }
    return mark;
}

void DatabaseState::addTurns(const fs::path& archive) {
    turns_.emplace_back(files::fromPath(archive.filename()), std::make_unique<files::Turns>(archive));
}

bool DatabaseState::queueInUse() const {
    return std::any_of(turns_.begin(), turns_.end(), [](const auto& t) { return t.second->inUse(); });
}

// Takes a turn in the queue of each archive, or in none: the first one not granted within
// busyTimeout gives back the rest and throws.
void DatabaseState::takeTurns() {
    std::vector<const std::pair<std::string, std::unique_ptr<files::Turns>>*> order;
    for (const auto& t : turns_) order.push_back(&t);
    // Every station takes the queues in the order of their queue files, whatever the order of
    // attaching. Otherwise one with A then B and one with B then A could each hold a turn and wait
    // for the other's.
    std::sort(order.begin(), order.end(),
              [](const auto* a, const auto* b) { return a->second->queueFile() < b->second->queueFile(); });
    // Set before the first take, so that a set taken only in part already counts as held.
    turnsHeld_ = true;
    for (const auto* t : order)
        if (!t->second->take(std::chrono::milliseconds(busyTimeout))) {
            leaveTurns();
            throw Error(err::kLocked, "L'archivio '" + t->first + "' è bloccato da un'altra postazione: riprovare più tardi");
        }
}

// leave is called for every queue, including those whose turn was not taken, as when takeTurns
// stops halfway; files::Turns has to accept that.
void DatabaseState::leaveTurns() noexcept {
    for (const auto& t : turns_) t.second->leave();
    turnsHeld_ = false;
}

// The turns last as long as the transaction. Autocommit being on again is the sign that it was
// committed or rolled back.
void DatabaseState::leaveTurnsIfDone() noexcept {
    if (turnsHeld_ && (!conn || sqlite3_get_autocommit(conn))) leaveTurns();
}

// The first holder begins the outer transaction and later ones join it. The number returned must
// be given back to releaseEdit, which uses it to tell whether that transaction is still the
// current one.
uint64_t DatabaseState::acquireEdit() {
    checkOpen();
    // Begun before the count goes up, so that a failure to begin leaves no holder behind.
    if (holders() == 0) beginOuter();
    ++editHolders;
    return txnGeneration;
}

void DatabaseState::releaseEdit(uint64_t generation) {
    // An older generation means that the edit's transaction is already gone, through a failed
    // commit, an abort or a close. Counting its release would take a hold away from a newer
    // transaction.
    if (generation != txnGeneration || editHolders == 0 || !conn) return;
    --editHolders;
    if (holders() == 0) {
        // The last holder is leaving but SQLite has no transaction open: it was rolled back
        // meanwhile, and a COMMIT would fail.
        if (sqlite3_get_autocommit(conn)) {
            ++txnGeneration;
            leaveTurnsIfDone();
            return;
        }
        endOuter();
    }
}

// Finds a table or view without regard to case and returns its stored spelling, or an empty
// string. The names are compared here and not in SQL because SQLite's own case folding covers
// ASCII letters alone.
std::string DatabaseState::tableName(std::string_view schema, std::string_view table, std::string* kind) const {
    auto* self = const_cast<DatabaseState*>(this);
    std::string s = schema.empty() ? "main" : std::string(schema);
    // Escaped with '!', the underscore stands for itself. Unescaped, it would match any character
    // and hide a table called sqlite2.
    Stmt st = self->prepare("SELECT name, type FROM " + quoteName(s) +
                            ".sqlite_master WHERE type IN ('table','view') AND name NOT LIKE 'sqlite!_%' ESCAPE '!'");
    while (st.step()) {
        std::string name = toCp1252(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        if (text::equalsNoCase(name, table)) {
            if (kind) *kind = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
            return name;
        }
    }
    return {};
}

std::vector<FieldDef> DatabaseState::fieldsOf(std::string_view schema, std::string_view table) const {
    auto* self = const_cast<DatabaseState*>(this);
    std::string s = schema.empty() ? "main" : std::string(schema);
    Stmt st = self->prepare("PRAGMA " + quoteName(s) + ".table_info(" + quoteName(table) + ")");
    std::vector<FieldDef> out;
    int pkCount = 0;
    while (st.step()) {
        FieldDef f;
        f.name = toCp1252(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        const char* decl = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        JetType j = jetTypeOf(decl);
        // A missing or unknown declared type, as a view's computed column may have, is read as
        // Memo.
        f.type = j.known ? j.type : FieldType::Memo;
        f.size = j.size;
        f.required = sqlite3_column_int(st, 3) != 0;
        int pk = sqlite3_column_int(st, 5);
        if (pk) ++pkCount;
        // Column 5 is the field's place in the primary key, counted from 1, and 0 outside it. An
        // INTEGER that is the whole key is SQLite's row number and fills itself, which makes it a
        // counter.
        f.counter = pk == 1 && decl && text::equalsNoCase(decl, "INTEGER");
        out.push_back(std::move(f));
    }
    // In a key of several fields no column is the row number. With the key (A INTEGER, B), A was
    // marked in the loop for being first, and the mark is taken back here.
    if (pkCount > 1)
        for (auto& f : out) f.counter = false;
    return out;
}

void DatabaseState::requireWritable() const {
    if (readOnly)
        throw Error(err::kNotUpdatable, "Impossibile aggiornare: l'archivio '" + files::fromPath(path.filename()) +
                                            "' è aperto in sola lettura");
}

// --- Database --------------------------------------------------------------------------------

Database::Database() = default;
Database::~Database() = default;
Database::Database(const Database&) = default;
Database& Database::operator=(const Database&) = default;
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::Database(std::shared_ptr<DatabaseState> state) : state_(std::move(state)) {}

// A Database made without an archive has no state, and a closed one has a state without a
// connection; both raise kObjectClosed. The reference is good for as long as the caller's
// shared_ptr.
DatabaseState& live(const std::shared_ptr<DatabaseState>& s) {
    if (!s) throw Error(err::kObjectClosed, "Oggetto non valido o non più impostato: nessun archivio aperto");
    s->checkOpen();
    return *s;
}

Database Database::open(std::string_view name, const fs::path& folder, bool readOnly) {
    fs::path p = locate(name, folder);
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) throw fileNotFound(p);
    sweepLeftovers(p.parent_path());
    checkArchive(p);
    auto st = std::make_shared<DatabaseState>();
    recoverHotJournal(p, st->busyTimeout);
    st->path = p;
    st->folder = p.parent_path();
    st->readOnly = readOnly;
    connect(p, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, *st);
    // A shared folder cannot carry WAL's shared memory: the rollback journal always.
    if (!readOnly) st->exec("PRAGMA journal_mode=DELETE");
    else st->exec("PRAGMA schema_version");
    return Database(std::move(st));
}

namespace {

std::shared_ptr<DatabaseState> createFile(std::string_view name, const fs::path& folder, bool synced) {
    fs::path p = locate(name, folder);
    std::error_code ec;
    if (fs::exists(p, ec))
        throw Error(err::kDatabaseExists, "L'archivio '" + files::fromPath(p.filename()) + "' esiste già");
    sweepLeftovers(p.parent_path());
    auto st = std::make_shared<DatabaseState>();
    st->path = p;
    st->folder = p.parent_path();
    connect(p, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXCLUSIVE, *st);
    st->exec("PRAGMA journal_mode=DELETE");
    // Without syncing, SQLite leaves it to the system when to write to disk. That is faster, but a
    // power failure can leave the file damaged.
    if (!synced) st->exec("PRAGMA synchronous=OFF");
    // Until something is written the file has 0 bytes, and checkArchive would refuse to open it.
    st->exec("PRAGMA user_version=1");  // writes the header: the file is an archive from now on
    return st;
}

} // namespace

Database Database::create(std::string_view name, std::string_view, int, const fs::path& folder) {
    return Database(createFile(name, folder, true));
}

Database Database::createAside(std::string_view name, const fs::path& folder) {
    return Database(createFile(name, folder, false));
}

bool Database::isOpen() const { return state_ && state_->conn; }

// Copies share the state, so closing one closes the archive for them all. A second close does
// nothing.
void Database::close() {
    if (state_) state_->closeConnection();
}

// The result is a reference, so an empty path that lasts for the whole program is there for a
// Database without an archive.
const fs::path& Database::path() const {
    static const fs::path none;
    return state_ ? state_->path : none;
}

std::string Database::name() const { return state_ ? files::fromPath(state_->path.filename()) : std::string(); }

sqlite3* Database::connection() const { return state_ ? state_->conn : nullptr; }

// busyWait and takeTurns read the value when they need it, so the change holds from the next wait.
// With 0 the busy handler gives up at once.
void Database::setBusyTimeout(int ms) {
    DatabaseState& s = live(state_);
    s.busyTimeout = ms;
}

long Database::execute(std::string_view sql, const std::vector<Value>& params) {
    DatabaseState& s = live(state_);
    s.requireWritable();
    const jet::Statement& st = s.translate(sql);
    long rows = 0;
    switch (st.kind) {
    case jet::StatementKind::Select:
        throw Error(err::kSelectNotAction, "Impossibile eseguire una query di selezione: '" + std::string(sql) + "'");
    case jet::StatementKind::SelectInto: {
        std::string schema = st.intoSchema.empty() ? "main" : st.intoSchema;
        if (!s.tableName(schema, st.intoTable).empty())
            throw Error(err::kTableExists, "La tabella '" + st.intoTable + "' esiste già");
        // The CREATE, the copy and the rounding form one unit, so that a copy that fails does not
        // leave an empty table behind.
        s.atomically([&] {
            TableDef def;
            def.name = st.intoTable;
            {
                // This run serves to learn the columns. The inner block ends it, and with it its
                // read, before the CREATE changes the schema.
                Stmt q = s.prepare(st.sql);
                q.bindParams(params);
                int n = sqlite3_column_count(q);
                bool stepped = false, row = false;
                for (int i = 0; i < n; ++i) {
                    FieldDef f;
                    f.name = toCp1252(sqlite3_column_name(q, i));
                    JetType j = jetTypeOf(sqlite3_column_decltype(q, i));
                    if (j.known) {
                        f.type = j.type;
                        f.size = j.size;
                    } else {
                        // A computed column has no declared type, so the first row decides, and
                        // the query is stepped once for all such columns. A sum of 12.5 makes a
                        // Double; a NULL, or no rows at all, makes a Text.
                        if (!stepped) { row = q.step(); stepped = true; }
                        int storage = row ? sqlite3_column_type(q, i) : SQLITE_NULL;
                        f.type = storage == SQLITE_INTEGER ? FieldType::Long
                               : storage == SQLITE_FLOAT   ? FieldType::Double
                               : storage == SQLITE_BLOB    ? FieldType::LongBinary
                                                           : FieldType::Text;
                        f.size = defaultSize(f.type);
                    }
                    def.fields.push_back(std::move(f));
                }
            }
            std::string cols;
            for (auto& f : def.fields) cols += (cols.empty() ? "" : ", ") + quoteName(f.name) + " " + declaredType(f);
            s.exec("CREATE TABLE " + quoteName(schema) + "." + quoteName(def.name) + " (" + cols + ")");
            // A separate statement from the one that gave the columns, so the caller's values are
            // bound a second time.
            Stmt ins = s.prepare("INSERT INTO " + quoteName(schema) + "." + quoteName(def.name) + " " + st.sql);
            ins.bindParams(params);
            ins.step();
            // Read before the updates below, which would replace it with their own counts.
            rows = sqlite3_changes(s.conn);
            // A Currency copied in is stored rounded, as every Currency write is.
            for (auto& f : def.fields)
                if (f.type == FieldType::Currency)
                    s.exec("UPDATE " + quoteName(schema) + "." + quoteName(def.name) + " SET " + quoteName(f.name) +
                           " = jet_ccur(" + quoteName(f.name) + ") WHERE " + quoteName(f.name) + " IS NOT NULL");
        });
        s.schemaChanged();
        return rows;
    }
    case jet::StatementKind::DropTable: {
        std::string table = st.dropTable;
        std::string schema = "main";
        size_t dot = table.find('.');
        // jet1.Vecchia is split into schema jet1 and table Vecchia. A name with double quotes in
        // it is not split and is looked up whole in main.
        if (dot != std::string::npos && table.find('"') == std::string::npos) {
            schema = table.substr(0, dot);
            table = table.substr(dot + 1);
        }
        if (!table.empty() && s.tableName(schema, table).empty())
            throw Error(err::kTableNotFoundDrop, "La tabella '" + table + "' non esiste");
        if (schema == "main") s.requireNotInRelation(table);
        s.exec(st.sql);
        s.schemaChanged();
        return 0;
    }
    default: break;
    }
    Stmt q = s.prepare(st.sql);
    q.bindParams(params);
    s.inTurn([&] { while (q.step()) {} });
    ++s.version;
    rows = sqlite3_changes(s.conn);
    // A statement of kind Other may have changed tables or indexes, so it is treated as a schema
    // change.
    if (st.kind == jet::StatementKind::Other) s.schemaChanged();
    return rows;
}

namespace {

// One updateFields call, seen by its SQL function.
struct FieldMapCall {
    // Points at the caller's map. The struct lives on the stack of updateFields and must not be
    // reached after it returns.
    const Database::FieldMap* map;
    // In the order of the SET list: the first argument of jet_field_map is an index into this
    // vector.
    std::vector<FieldDef> fields;
    // The first exception raised while a value is worked out. A C++ exception must not pass
    // through SQLite's C code, so it waits here.
    std::exception_ptr failure;
    // Kept between calls together with scratch, so that a fresh buffer is not needed for every
    // row.
    Value in;
    std::string scratch;
};

// SQLite calls this as jet_field_map(index, value) for each field being set in each row. The value
// is read as the field's type, given to the map, coerced to the field and returned as the new
// content.
void fieldMapFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto* call = static_cast<FieldMapCall*>(static_cast<DatabaseState*>(sqlite3_user_data(ctx))->fieldMapCall);
    // The function stays registered after updateFields has ended, so other SQL could name it while
    // no call is under way.
    if (!call) {
        sqlite3_result_error(ctx, "jet_field_map fuori da updateFields", -1);
        return;
    }
    try {
        size_t i = static_cast<size_t>(sqlite3_value_int64(argv[0]));
        const FieldDef& f = call->fields.at(i);
        readArgument(call->in, argv[1], f.type);
        resultValue(ctx, coerce((*call->map)(i, call->in), f), call->scratch);
    } catch (...) {
        // The first failure is kept, since it is the cause. The error result makes SQLite stop the
        // UPDATE.
        if (!call->failure) call->failure = std::current_exception();
        sqlite3_result_error(ctx, "jet_field_map", -1);
    }
}

} // namespace

// Changes the fields through one UPDATE in which SQLite calls map for each value. Every name is
// checked before anything is written, and an empty field list returns 0 without touching the
// table.
long Database::updateFields(std::string_view table, const std::vector<std::string>& fields, std::string_view criteria,
                            const FieldMap& map) {
    DatabaseState& s = live(state_);
    s.requireWritable();
    std::string name = s.tableName("main", table);
    if (name.empty()) throw notFoundTable(table);
    if (fields.empty()) return 0;
    FieldMapCall call{&map, {}, nullptr, {}, {}};
    const std::vector<FieldDef> all = s.fieldsOf("main", name);
    std::string sets;
    for (const std::string& wanted : fields) {
        auto f = std::find_if(all.begin(), all.end(), [&](const FieldDef& d) { return text::equalsNoCase(d.name, wanted); });
        if (f == all.end())
            throw Error(err::kFieldNotFound, "Elemento '" + wanted + "' non trovato in questo insieme");
        // The fields Nome and Note give "Nome" = jet_field_map(0, "Nome"), "Note" =
        // jet_field_map(1, "Note"). The number is the size of call.fields before the push_back
        // below, hence the place this field is about to take.
        sets += (sets.empty() ? "" : ", ") + quoteName(f->name) + " = jet_field_map(" +
                std::to_string(call.fields.size()) + ", " + quoteName(f->name) + ")";
        call.fields.push_back(*f);
    }
    // Registered once, with the state as its user data. Each call is then reached through
    // s.fieldMapCall, so later ones need no new registration.
    if (!s.fieldMapMade) {
        int rc = sqlite3_create_function_v2(s.conn, "jet_field_map", 2, SQLITE_UTF8, &s, fieldMapFunction, nullptr,
                                            nullptr, nullptr);
        if (rc != SQLITE_OK) s.fail(rc);
        s.fieldMapMade = true;
    }
    std::string sql = "UPDATE main." + quoteName(name) + " SET " + sets;
    if (!criteria.empty()) {
        // Taken from all the table's fields and not just those being changed, because the criteria
        // may name others.
        std::vector<std::string> dates;
        for (const FieldDef& d : all)
            if (d.type == FieldType::Date) dates.push_back(d.name);
        sql += " WHERE " + s.translateExpression(criteria, dates);
    }
    long rows = 0;
    // Set for the time of the UPDATE and cleared on both ways out, because call is about to leave
    // the stack.
    s.fieldMapCall = &call;
    try {
        s.atomically([&] {
            Stmt st = s.prepare(sql);
            st.step();
            rows = sqlite3_changes(s.conn);
        });
    } catch (...) {
        s.fieldMapCall = nullptr;
        // SQLite's own error says no more than jet_field_map, so the exception from the map goes
        // on to the caller with its type and text.
        if (call.failure) std::rethrow_exception(call.failure);
        throw;
    }
    s.fieldMapCall = nullptr;
    ++s.version;
    return rows;
}

namespace {

// Skips blanks and opening brackets and takes the letters that follow as a word: "(select 1)"
// gives SELECT. The whole word must match, so Selezione is taken for a table name.
bool isSql(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n' || s[i] == '(')) ++i;
    size_t j = i;
    while (j < s.size() && ((s[j] >= 'A' && s[j] <= 'Z') || (s[j] >= 'a' && s[j] <= 'z'))) ++j;
    std::string w = text::upper(s.substr(i, j - i));
    return w == "SELECT" || w == "TRANSFORM" || w == "PARAMETERS";
}

} // namespace

Recordset Database::openRecordset(std::string_view source, RecordsetType type, const std::vector<Value>& params) {
    DatabaseState& s = live(state_);
    if (isSql(source)) {
        const jet::Statement& st = s.translate(source);
        if (st.kind != jet::StatementKind::Select)
            throw Error(err::kInvalidOperation, "Operazione non valida: non è una query di selezione: '" +
                                                    std::string(source) + "'");
        return openRecordsetOn(state_, st.sql, type, params);
    }
    std::string_view t = source;
    // [Clienti] and Clienti name the same table; one pair of brackets is removed. The size is
    // tested first because front and back need a text that is not empty.
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') t = t.substr(1, t.size() - 2);
    std::string name = s.tableName("main", t);
    if (name.empty()) throw notFoundTable(t);
    return openRecordsetOn(state_, "SELECT * FROM " + quoteName(name), type, params);
}

void Database::beginTrans() {
    DatabaseState& s = live(state_);
    // Read before anything is begun: it records whether this transaction opens the outer one or
    // joins one that an edit opened. rollback needs to know.
    if (s.userDepth == 0) s.userBeganOuter = s.holders() == 0;
    if (s.holders() == 0) s.beginImmediate();
    // The savepoint is named by the depth before the increment: jet_trans0 for the first level,
    // jet_trans1 for the next. Each level can thus be undone without touching the one around it.
    s.exec("SAVEPOINT jet_trans" + std::to_string(s.userDepth));
    ++s.userDepth;
}

void Database::commitTrans() {
    DatabaseState& s = live(state_);
    if (s.userDepth == 0) throw Error(3034, "CommitTrans o Rollback senza BeginTrans");
    // Levels are still counted but SQLite has no transaction open, so it has rolled everything
    // back. The savepoint is gone and releasing it would fail, so the caller is told that nothing
    // was saved.
    if (sqlite3_get_autocommit(s.conn)) {
        s.noteAborted();
        throw Error(err::kGeneric, "La transazione è stata annullata per un errore: nessuna modifica è stata salvata");
    }
    --s.userDepth;
    s.exec("RELEASE jet_trans" + std::to_string(s.userDepth));
    // Releasing an inner level only merges it into the one around it. If an edit still holds the
    // transaction, the commit is left to releaseEdit.
    if (s.holders() == 0) s.endOuter();
}

void Database::rollback() {
    DatabaseState& s = live(state_);
    if (s.userDepth == 0) throw Error(3034, "CommitTrans o Rollback senza BeginTrans");
    --s.userDepth;
    ++s.version;
    if (sqlite3_get_autocommit(s.conn)) {
        s.noteAborted();
        return;
    }
    std::string sp = "jet_trans" + std::to_string(s.userDepth);
    // ROLLBACK TO undoes the changes but leaves the savepoint in place. The RELEASE removes it;
    // otherwise the next beginTrans at this depth would stack a second one of the same name.
    s.exec("ROLLBACK TO " + sp);
    s.exec("RELEASE " + sp);
    // An empty COMMIT would still bump the file's change counter: a rolled-back archive keeps its bytes.
    if (s.holders() == 0) {
        try {
            // When an edit began the outer transaction and has since been released, its changes
            // from before beginTrans are still in there. They were not part of what is being
            // rolled back, so they are committed.
            s.exec(s.userBeganOuter ? "ROLLBACK" : "COMMIT");
        } catch (...) {
            s.leaveTurnsIfDone();
            throw;
        }
        s.leaveTurnsIfDone();
    }
    // A table made or dropped inside the transaction is back to what it was, so knowledge of the
    // schema gained meanwhile no longer holds.
    s.schemaChanged();
}

int Database::transactionDepth() const { return state_ ? state_->userDepth : 0; }

std::string Database::attach(std::string_view fileName) {
    DatabaseState& s = live(state_);
    // The archive's own file comes back as main and is not listed; attaching the same file twice
    // lists it once.
    std::string schema = s.schemaFor(fileName);
    if (schema != "main" && std::find(s.bareSchemas.begin(), s.bareSchemas.end(), schema) == s.bareSchemas.end()) {
        s.bareSchemas.push_back(schema);
        s.schemaChanged();  // a bare name translated before may now be the attached archive's
    }
    return schema;
}

// A bare name is the archive's own table first; a name it lacks is looked for in the archives
// attached by name, in that order, so code written for one archive runs unchanged in a
// transaction over several. An archive a query reaches with IN 'file' never answers to one.
std::string DatabaseState::schemaOfBare(std::string_view table) {
    // A name found nowhere also gives main, so the error about it comes later, when the SQL is
    // prepared.
    if (bareSchemas.empty() || !tableName("main", table).empty()) return "main";
    for (const std::string& schema : bareSchemas)
        if (!tableName(schema, table).empty()) return schema;
    return "main";
}

// --- table definitions -------------------------------------------------------------------------

std::vector<std::string> Database::tableNames() const {
    DatabaseState& s = live(state_);
    // Tables come in the order of their schema entries, not by name. Views are left out here,
    // though tableName finds them.
    Stmt st = s.prepare("SELECT name FROM main.sqlite_master WHERE type = 'table' ORDER BY rowid");
    std::vector<std::string> out;
    while (st.step()) {
        std::string n = toCp1252(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        // rfind from position 0 tests how the name begins. Upper case is used so that any spelling
        // of SQLite's and Jet's system prefixes is skipped.
        if (text::upper(n).rfind("SQLITE_", 0) == 0 || text::upper(n).rfind("MSYS", 0) == 0) continue;
        out.push_back(std::move(n));
    }
    return out;
}

// tableName looks at views as well, so this is true for a view too.
bool Database::hasTable(std::string_view table) const { return !live(state_).tableName("main", table).empty(); }

TableDef Database::tableDef(std::string_view table) const {
    DatabaseState& s = live(state_);
    TableDef def;
    def.name = s.tableName("main", table);
    if (def.name.empty()) throw notFoundTable(table);
    def.fields = s.fieldsOf("main", def.name);
    return def;
}

void Database::createTable(const TableDef& def) {
    DatabaseState& s = live(state_);
    s.requireWritable();
    if (!s.tableName("main", def.name).empty())
        throw Error(err::kTableExists, "La tabella '" + def.name + "' esiste già");
    if (def.fields.empty())
        throw Error(err::kGeneric, "La tabella '" + def.name + "' deve avere almeno un campo");
    std::string cols;
    for (size_t i = 0; i < def.fields.size(); ++i) {
        const FieldDef& f = def.fields[i];
        // Each field is compared with those before it without regard to case, so Città and CITTÀ
        // clash here with the layer's own error, while SQLite folds ASCII letters alone.
        for (size_t j = 0; j < i; ++j)
            if (text::equalsNoCase(def.fields[j].name, f.name))
                throw Error(err::kFieldExists, "Il campo '" + f.name + "' esiste già");
        cols += (cols.empty() ? "" : ", ") + quoteName(f.name) + " " + declaredType(f);
        // A counter is left without NOT NULL: it is the table's row number, and SQLite fills it in
        // when an insert gives no value.
        if (f.required && !f.counter) cols += " NOT NULL";
    }
    s.exec("CREATE TABLE main." + quoteName(def.name) + " (" + cols + ")");
    s.schemaChanged();
}

void Database::addField(std::string_view table, const FieldDef& field) {
    DatabaseState& s = live(state_);
    s.requireWritable();
    std::string name = s.tableName("main", table);
    if (name.empty()) throw notFoundTable(table);
    for (const FieldDef& f : s.fieldsOf("main", name))
        if (text::equalsNoCase(f.name, field.name))
            throw Error(err::kFieldExists, "Il campo '" + field.name + "' esiste già");
    // SQLite cannot add a primary key column to an existing table, and a counter is one.
    if (field.counter)
        throw Error(err::kInvalidOperation, "Un contatore non si aggiunge a una tabella esistente");
    s.exec("ALTER TABLE main." + quoteName(name) + " ADD COLUMN " + quoteName(field.name) + " " + declaredType(field));
    s.schemaChanged();
}

void Database::dropTable(std::string_view table) {
    DatabaseState& s = live(state_);
    s.requireWritable();
    std::string name = s.tableName("main", table);
    if (name.empty()) throw Error(err::kTableNotFoundDrop, "La tabella '" + std::string(table) + "' non esiste");
    // Asked before the DROP, and with the stored spelling, not the caller's.
    s.requireNotInRelation(name);
    s.exec("DROP TABLE main." + quoteName(name));
    s.schemaChanged();
}

void Database::createIndex(const IndexDef& index) {
    DatabaseState& s = live(state_);
    s.requireWritable();
    std::string table = s.tableName("main", index.table);
    if (table.empty()) throw notFoundTable(index.table);
    std::vector<FieldDef> fields = s.fieldsOf("main", table);
    std::string keys;
    for (const std::string& k : index.fields) {
        // A leading '-' means descending: "-Data" looks for the field Data and adds "Data" DESC to
        // the keys.
        bool desc = !k.empty() && k[0] == '-';
        std::string_view n = desc ? std::string_view(k).substr(1) : std::string_view(k);
        std::string real;
        for (const FieldDef& f : fields)
            if (text::equalsNoCase(f.name, n)) real = f.name;
        if (real.empty()) throw Error(err::kFieldNotFound, "Il campo '" + std::string(n) + "' non esiste in '" + table + "'");
        keys += (keys.empty() ? "" : ", ") + quoteName(real) + (desc ? " DESC" : "");
    }
    // The index and the checks of a primary key are made together, so that a failure in the second
    // does not leave a primary index without its checks.
    s.atomically([&] {
        // Index names are per archive in SQLite, per table in Jet.
        s.exec(std::string("CREATE ") + (index.unique || index.primary ? "UNIQUE " : "") + "INDEX main." +
               quoteName(indexName(table, index.name)) + " ON " + quoteName(table) + " (" + keys + ")");
        if (index.primary) s.makePrimaryKeyChecks(table, index);
    });
    s.schemaChanged();
}

} // namespace db

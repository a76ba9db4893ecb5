#include "platform/db/jetfile/jet_file.h"

#include "platform/files/files.h"
#include "platform/text/casefold.h"
#include "platform/text/cp1252.h"
#include "platform/text/currency.h"

#include <mdbtools.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace jetfile {

namespace fs = std::filesystem;

namespace {

// A memo longer than this is refused rather than cut.
constexpr size_t kBindSize = 1 << 20;
constexpr int kOffsetMask = 0x1fff;

std::string shown(const fs::path& p) { return files::fromPath(p.filename()); }

[[noreturn]] void damaged(const fs::path& p, const std::string& what) {
    throw db::Error(db::err::kNotAnArchive,
                    "Il file Jet '" + shown(p) + "' è danneggiato o illeggibile (" + what + ")");
}

// libmdb's texts are in its target character set, UTF-8 unless MDB_ICONV says otherwise.
std::string fromMdb(const char* s, bool utf8) {
    if (!s) return {};
    return utf8 ? text::utf8ToCp1252(s) : std::string(s);
}

bool startsWithMSys(const std::string& name) { return text::upper(name.substr(0, 4)) == "MSYS"; }

struct TableHandle {
    MdbTableDef* t = nullptr;
    ~TableHandle() {
        if (t) mdb_free_tabledef(t);
    }
};

int64_t int64At(const unsigned char* p) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return static_cast<int64_t>(v);
}

size_t uint16At(const unsigned char* p) { return p[0] | (p[1] << 8); }
size_t uint32At(const unsigned char* p) { return uint16At(p) | (uint16At(p + 2) << 16); }

// An object's property list as Jet keeps it: a tag ("MR2", "KKD" for Jet 3), then blocks of
// a 32-bit length (itself included) and a 16-bit kind. The names block (0x80) holds names, each
// after its 16-bit length; a values block (0-2) a header (32-bit length, the field's name after
// its 16-bit length), then records of a 16-bit length, a flag, a type, the name's number and
// the value after its 16-bit length. True when every length stays inside what holds it and
// every record names a name the list has.
bool propertiesWellFormed(const unsigned char* p, size_t n) {
    if (n < 4 || (std::memcmp(p, "MR2", 4) != 0 && std::memcmp(p, "KKD", 4) != 0)) return false;
    size_t names = 0;
    for (size_t at = 4; at < n;) {
        if (n - at < 6) return false;
        const size_t length = uint32At(p + at), kind = uint16At(p + at + 4);
        if (length < 6 || length > n - at) return false;
        const size_t end = at + length;
        if (kind == 0x80) {
            names = 0;
            for (size_t q = at + 6; q < end; ++names) {
                if (end - q < 2 || uint16At(p + q) > end - q - 2) return false;
                q += 2 + uint16At(p + q);
            }
        } else if (kind <= 2) {
            if (length < 12) return false;
            const size_t head = uint32At(p + at + 6);
            if (head < 6 || head > length - 6 || uint16At(p + at + 10) > head - 6) return false;
            for (size_t q = at + 6 + head; q < end;) {
                if (end - q < 8) return false;
                const size_t record = uint16At(p + q);
                if (record < 8 || record > end - q || uint16At(p + q + 6) > record - 8 || uint16At(p + q + 4) >= names)
                    return false;
                q += record;
            }
        }
        at = end;
    }
    return true;
}

// libmdb's catalogue reading walks each object's property list by the lengths inside it, and
// reads the list into a buffer larger than the list: a damaged length sends it on into memory
// never written, where it reads names or goes round for ever depending on what the heap holds.
// So the engine's table of objects is read here first, as libmdb reads it, and every list
// checked before libmdb sees it.
bool catalogPropertiesWellFormed(MdbHandle* mdb) {
    MdbCatalogEntry objects;
    std::memset(&objects, 0, sizeof objects);
    objects.mdb = mdb;
    objects.object_type = MDB_TABLE;
    objects.table_pg = 2;  // the engine's table of objects always starts on page 2
    std::strcpy(objects.object_name, "MSysObjects");
    TableHandle h;
    h.t = mdb_read_table(&objects);
    if (!h.t || !mdb_read_columns(h.t)) return false;
    std::vector<char> bound(mdb->bind_size + 1, 0);
    int length = 0;
    char column[] = "LvProp";
    const int number = mdb_bind_column_by_name(h.t, column, bound.data(), &length);
    if (number < 1 || static_cast<unsigned>(number) > h.t->num_cols) return false;
    auto* lists = static_cast<MdbColumn*>(g_ptr_array_index(h.t->columns, static_cast<unsigned>(number - 1)));
    mdb_rewind_table(h.t);
    while (mdb_fetch_row(h.t)) {
        if (length <= 0) continue;
        size_t size = 0;
        void* list = mdb_ole_read_full(mdb, lists, &size);
        const bool sound = !list || propertiesWellFormed(static_cast<const unsigned char*>(list), size);
        std::free(list);
        if (!sound) return false;
    }
    return true;
}

} // namespace

bool isJetFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    char head[20] = {};
    in.read(head, sizeof head);
    return in.gcount() >= 19 && head[0] == 0 && head[1] == 1 && head[2] == 0 && head[3] == 0 &&
           (std::memcmp(head + 4, "Standard Jet DB", 15) == 0 || std::memcmp(head + 4, "Standard ACE DB", 15) == 0);
}

struct JetFile::State {
    fs::path path;
    MdbHandle* mdb = nullptr;
    bool utf8 = true;
    struct Entry {
        std::string name;
        MdbCatalogEntry* entry;
    };
    std::vector<Entry> tables;
    ~State() {
        if (mdb) mdb_close(mdb);
    }

    const Entry& find(std::string_view table) const {
        for (const Entry& e : tables)
            if (text::equalsNoCase(e.name, table)) return e;
        throw db::Error(db::err::kTableNotFound,
                        "Tabella '" + std::string(table) + "' non trovata nel file Jet '" + shown(path) + "'");
    }

    MdbTableDef* read(const Entry& e, TableHandle& h) const {
        h.t = mdb_read_table(e.entry);
        if (!h.t) damaged(path, "tabella " + e.name);
        if (!mdb_read_columns(h.t) || h.t->num_cols == 0 || !h.t->columns || h.t->columns->len != h.t->num_cols)
            damaged(path, "campi della tabella " + e.name);
        return h.t;
    }

    MdbColumn* column(MdbTableDef* t, unsigned i) const {
        return static_cast<MdbColumn*>(g_ptr_array_index(t->columns, i));
    }

    db::FieldDef field(MdbColumn* c) const {
        db::FieldDef f;
        f.name = fromMdb(c->name, utf8);
        f.type = static_cast<db::FieldType>(c->col_type);
        f.size = c->col_size;
        if (c->col_type == MDB_TEXT && !IS_JET3(mdb)) f.size /= 2;  // Jet 4 holds two bytes a character
        if (c->col_type == MDB_MEMO || c->col_type == MDB_OLE) f.size = 0;
        if (c->col_type != MDB_TEXT && c->col_type != MDB_BINARY && c->col_type >= 1 && c->col_type <= 12)
            f.size = db::defaultSize(f.type);
        f.counter = c->is_long_auto;
        return f;
    }

    std::string textAt(int start, int type, int size) const {
        char* s = mdb_col_to_string(mdb, mdb->pg_buf, start, type, size);
        std::string out = s ? s : "";
        g_free(s);
        if (out.size() + 1 >= kBindSize) damaged(path, "testo più lungo di " + std::to_string(kBindSize) + " byte");
        return fromMdb(out.c_str(), utf8);
    }

    db::Value value(MdbColumn* c, const MdbField& f) const {
        const unsigned char* p = mdb->pg_buf + f.start;
        if (c->col_type == MDB_BOOL) return db::Value::boolean(!f.is_null);  // held in the null mask
        if (f.is_null) return db::Value();
        auto need = [&](int n) {
            if (f.siz < n || f.start < 0 || f.start + n > static_cast<int>(mdb->fmt->pg_size))
                damaged(path, "valore del campo " + fromMdb(c->name, utf8));
        };
        switch (c->col_type) {
        case MDB_BYTE: need(1); return db::Value::byte(p[0]);
        case MDB_INT: need(2); return db::Value::integer(static_cast<int16_t>(mdb_get_int16(mdb->pg_buf, f.start)));
        case MDB_LONGINT:
        case MDB_COMPLEX:
            need(4);
            return db::Value::longValue(static_cast<int32_t>(mdb_get_int32(mdb->pg_buf, f.start)));
        case MDB_MONEY: need(8); return db::Value::currency(text::Currency::fromRaw(int64At(p)));
        case MDB_FLOAT: need(4); return db::Value::single(mdb_get_single(mdb->pg_buf, f.start));
        case MDB_DOUBLE: need(8); return db::Value::dbl(mdb_get_double(mdb->pg_buf, f.start));
        case MDB_DATETIME: need(8); return db::Value::date(mdb_get_double(mdb->pg_buf, f.start));
        case MDB_TEXT: return db::Value::textValue(textAt(f.start, MDB_TEXT, f.siz));
        case MDB_MEMO: return db::Value::memo(textAt(f.start, MDB_MEMO, f.siz));
        case MDB_REPID: {
            need(16);
            char* s = mdb_uuid_to_string(mdb->pg_buf, f.start);
            db::Value v = db::Value::textValue(s ? s : "");
            g_free(s);
            return v;
        }
        case MDB_NUMERIC: {
            need(17);
            char* s = mdb_numeric_to_string(mdb, f.start, c->col_scale, c->col_prec);
            std::string t = s ? s : "";
            g_free(s);
            double d = 0;
            auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), d);
            if (ec != std::errc() || end != t.data() + t.size()) damaged(path, "numero decimale '" + t + "'");
            return db::Value::dbl(d);
        }
        default: return db::Value();  // binary and OLE objects are not carried
        }
    }
};

JetFile::JetFile() = default;
JetFile::~JetFile() = default;
JetFile::JetFile(JetFile&&) noexcept = default;
JetFile& JetFile::operator=(JetFile&&) noexcept = default;

namespace {

// libmdb trusts what it reads: a damaged page can send it past its buffers or round a loop for
// ever. So a child process reads the whole file first, telling the parent of its progress;
// only a file it read to the end, or refused with one of our errors, is read here.
std::chrono::milliseconds silenceLimit = std::chrono::seconds(20);

void readInChild(const fs::path& p, int out) {
    int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) {
        ::dup2(null, 1);
        ::dup2(null, 2);
    }
    int code = 0;
    try {
        JetFile f = JetFile::openUnchecked(p);
        long rows = 0;
        for (const std::string& t : f.tableNames()) {
            f.tableDef(t);
            f.forEachRow(t, [&](const std::vector<db::Value>&) {
                if (++rows % 512 == 0 && ::write(out, "r", 1) < 0) _exit(4);
            });
            if (::write(out, "t", 1) < 0) _exit(4);
        }
    } catch (const db::Error&) {
        code = 3;
    } catch (...) {
        code = 4;
    }
    _exit(code);
}

// True when the child read the file or refused it with a db::Error of ours.
bool readsSafely(const fs::path& p) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return true;  // no child to be had: read it here
    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return true;
    }
    if (pid == 0) {
        ::close(pipeFds[0]);
        readInChild(p, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    bool silent = false;
    for (;;) {
        pollfd pf{pipeFds[0], POLLIN, 0};
        int n = ::poll(&pf, 1, static_cast<int>(silenceLimit.count()));
        if (n == 0) {
            silent = true;
            break;
        }
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        char buffer[256];
        ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0) break;  // the child has ended
    }
    ::close(pipeFds[0]);
    if (silent) ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return !silent && WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 3);
}

} // namespace

void setSilenceLimit(std::chrono::milliseconds limit) { silenceLimit = limit; }

JetFile JetFile::open(const fs::path& p) {
    if (!files::exists(p) || files::isFolder(p))
        throw db::Error(db::err::kFileNotFoundDb, "Impossibile trovare il file '" + files::fromPath(p) + "'");
    if (!isJetFile(p)) throw db::Error(db::err::kNotAnArchive, "Il file '" + shown(p) + "' non è un file Jet");
    if (!readsSafely(p)) damaged(p, "la lettura non arriva alla fine");
    return openUnchecked(p);
}

JetFile JetFile::openUnchecked(const fs::path& p) {
    if (!files::exists(p) || files::isFolder(p))
        throw db::Error(db::err::kFileNotFoundDb, "Impossibile trovare il file '" + files::fromPath(p) + "'");
    if (!isJetFile(p)) throw db::Error(db::err::kNotAnArchive, "Il file '" + shown(p) + "' non è un file Jet");
    auto st = std::make_unique<State>();
    st->path = p;
    // A file cut short is refused before libmdb reads past its end.
    const std::uintmax_t size = files::length(p);
    st->mdb = mdb_open(p.c_str(), MDB_NOFLAGS);
    if (!st->mdb || !st->mdb->fmt) damaged(p, "intestazione");
    const auto page = static_cast<std::uintmax_t>(st->mdb->fmt->pg_size);
    if (page == 0 || size < 2 * page || size % page != 0) damaged(p, "lunghezza di " + std::to_string(size) + " byte");
    mdb_set_bind_size(st->mdb, kBindSize);
    const char* charset = mdb_target_charset(st->mdb);
    st->utf8 = !charset || text::upper(charset).find("UTF") != std::string::npos;
    if (!catalogPropertiesWellFormed(st->mdb)) damaged(p, "proprietà degli oggetti");
    if (!mdb_read_catalog(st->mdb, MDB_TABLE)) damaged(p, "catalogo");
    for (unsigned i = 0; i < st->mdb->num_catalog; ++i) {
        auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(st->mdb->catalog, i));
        if (!e || e->object_type != MDB_TABLE || !mdb_is_user_table(e)) continue;
        std::string name = fromMdb(e->object_name, st->utf8);
        if (name.empty() || startsWithMSys(name)) continue;
        st->tables.push_back({std::move(name), e});
    }
    JetFile f;
    f.state_ = std::move(st);
    return f;
}

const fs::path& JetFile::path() const { return state_->path; }

std::string JetFile::name() const { return shown(state_->path); }

std::vector<std::string> JetFile::tableNames() const {
    std::vector<std::string> out;
    for (const auto& e : state_->tables) out.push_back(e.name);
    return out;
}

db::TableDef JetFile::tableDef(std::string_view table) const {
    const State::Entry& e = state_->find(table);
    TableHandle h;
    MdbTableDef* t = state_->read(e, h);
    db::TableDef def;
    def.name = e.name;
    for (unsigned i = 0; i < t->num_cols; ++i) def.fields.push_back(state_->field(state_->column(t, i)));
    return def;
}

long JetFile::rowCount(std::string_view table) const {
    TableHandle h;
    return static_cast<long>(state_->read(state_->find(table), h)->num_rows);
}

void JetFile::forEachRow(std::string_view table, const std::function<void(const std::vector<db::Value>&)>& row) const {
    const State::Entry& e = state_->find(table);
    TableHandle h;
    MdbTableDef* t = state_->read(e, h);
    MdbHandle* mdb = state_->mdb;
    std::vector<MdbField> fields(t->num_cols);
    std::vector<db::Value> values(t->num_cols);
    mdb_rewind_table(t);
    while (mdb_fetch_row(t)) {
        // The row just read is the one before the cursor, on the page in the buffer.
        int start = 0;
        size_t length = 0;
        if (t->cur_row == 0 || mdb_find_row(mdb, static_cast<int>(t->cur_row - 1), &start, &length) != 0)
            damaged(state_->path, "riga della tabella " + e.name);
        start &= kOffsetMask;
        int n = mdb_crack_row(t, start, length, fields.data());
        if (n < 0) damaged(state_->path, "riga della tabella " + e.name);
        for (auto& v : values) v = db::Value();
        for (unsigned i = 0; i < t->num_cols && i < static_cast<unsigned>(n); ++i) {
            const MdbField& f = fields[i];
            if (f.colnum < 0 || static_cast<unsigned>(f.colnum) >= t->num_cols)
                damaged(state_->path, "riga della tabella " + e.name);
            values[static_cast<size_t>(f.colnum)] = state_->value(state_->column(t, static_cast<unsigned>(f.colnum)), f);
        }
        row(values);
    }
}

} // namespace jetfile

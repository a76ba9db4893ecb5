/*
 * Opens a data source through the ODBC driver manager, reads a table's columns and copies rows
 * into it with a prepared INSERT. Texts are Windows-1252 on the caller's side and UTF-16 on the
 * driver's, so names, statements and messages pass through wide() and narrow(). Connection::State
 * owns the environment and connection handles, and short-lived Statement objects own the statement
 * handles made from them. A copy runs open(), columns(), begin(), prepareInsert(), row() for each
 * record, then commit() or rollback(). Failed calls become db::Error carrying kOdbcError and
 * whatever diagnostics the handle still holds.
 */
#include "platform/db/odbc/odbc.h"

#include "platform/text/casefold.h"
#include "platform/text/cp1252.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cstring>

namespace odbc {

namespace {

using WText = std::basic_string<SQLWCHAR>;

// Windows-1252 to UTF-16, through UTF-8.
WText wide(std::string_view cp1252) {
    const std::string u = text::cp1252ToUtf8(cp1252);
    WText out;
    // UTF-8 never has fewer bytes than UTF-16 has units, so this reserve is enough for the whole
    // result.
    out.reserve(u.size());
    for (size_t i = 0; i < u.size();) {
        unsigned char c = static_cast<unsigned char>(u[i]);
        char32_t cp = c;
        size_t n = 1;
        // Each branch checks that its continuation bytes exist before reading them, so a sequence
        // cut short cannot read past the end. "à" arrives as C3 A0 and takes the two-byte branch:
        // (3 << 6) | 20 hex gives E0.
        if (c >= 0xF0 && i + 3 < u.size()) {
            cp = ((c & 0x07u) << 18) | ((u[i + 1] & 0x3Fu) << 12) | ((u[i + 2] & 0x3Fu) << 6) | (u[i + 3] & 0x3Fu);
            n = 4;
        } else if (c >= 0xE0 && i + 2 < u.size()) {
            cp = ((c & 0x0Fu) << 12) | ((u[i + 1] & 0x3Fu) << 6) | (u[i + 2] & 0x3Fu);
            n = 3;
        } else if (c >= 0xC0 && i + 1 < u.size()) {
            cp = ((c & 0x1Fu) << 6) | (u[i + 1] & 0x3Fu);
            n = 2;
        }
        i += n;
        // Code points above FFFF need two units. 1F600 less 10000 is F600, whose upper bits give
        // D83D and whose low ten bits give DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<SQLWCHAR>(0xD800 + (cp >> 10));
            out += static_cast<SQLWCHAR>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<SQLWCHAR>(cp);
        }
    }
    return out;
}

// UTF-16 to Windows-1252 ("?" for what it lacks).
std::string narrow(const SQLWCHAR* w, size_t n) {
    std::string u;
    u.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        char32_t cp = w[i];
        // Joins the two halves of a pair and steps over the second: D83D DE00 becomes 1F600 again.
        // The i + 1 < n test keeps the read inside the n units given, which need not end in a
        // zero.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < n) cp = 0x10000 + ((cp - 0xD800) << 10) + (w[++i] - 0xDC00);
        if (cp < 0x80) {
            u += static_cast<char>(cp);
        } else if (cp < 0x800) {
            u += static_cast<char>(0xC0 | (cp >> 6));
            u += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            u += static_cast<char>(0xE0 | (cp >> 12));
            u += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            u += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            u += static_cast<char>(0xF0 | (cp >> 18));
            u += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            u += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            u += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return text::utf8ToCp1252(u);
}

// The ODBC calls take non-const pointers even for input. The pointer holds only until w is changed
// or destroyed.
SQLWCHAR* ptr(WText& w) { return w.data(); }

// SQL_SUCCESS_WITH_INFO means the call worked but left a warning, such as a shortened text, so it
// must not be treated as a failure.
bool ok(SQLRETURN rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO; }

// The driver's diagnostics of a handle, "[state] message" joined.
std::string diagnostics(SQLSMALLINT type, SQLHANDLE h) {
    std::string out;
    // Diagnostic records count from 1. Reading stops at the first one that is not there, so a null
    // handle or one without records yields an empty string, and five at most are joined.
    for (SQLSMALLINT i = 1; i <= 5; ++i) {
        SQLWCHAR state[6] = {};
        SQLWCHAR message[1024] = {};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        if (!ok(SQLGetDiagRecW(type, h, i, state, &native, message, 1024, &length))) break;
        if (!out.empty()) out += "; ";
        // The driver reports the full message length even when it had to cut the text, so the
        // count is capped at the 1023 units that fit before the terminator.
        size_t n = static_cast<size_t>(std::min<SQLSMALLINT>(length, 1023));
        out += "[" + narrow(state, 5) + "] " + narrow(message, n);
    }
    return out;
}

// `text` with every occurrence of `secret` hidden.
std::string hide(std::string text, const std::string& secret) {
    // An empty string is found at every position, so without this return the loop below would
    // never end.
    if (secret.empty()) return text;
    for (size_t p = 0; (p = text.find(secret, p)) != std::string::npos;) text.replace(p, secret.size(), "****");
    return text;
}

// A list rather than a map, so that withoutPassword() can give back the items in their order, with
// repeated keys and the spelling of each key kept.
struct Items {
    std::vector<std::pair<std::string, std::string>> items;  // key, value
};

// "a=1;PWD=x;" into its items; a value in braces may hold ";".
Items split(std::string_view t) {
    // For "DSN=x;PWD={a;b};" the first pass yields DSN and "x" and moves to index 6. The second
    // finds the brace at 10 and its close at 14, so the ";" at 12 is passed over and the value is
    // "{a;b}", braces included.
    Items out;
    size_t i = 0;
    while (i < t.size()) {
        size_t eq = t.find('=', i);
        size_t semi = t.find(';', i);
        // The next ";" comes before any "=", so this item is a bare word: it is kept as a key with
        // an empty value. Empty items, as in ";;", are dropped.
        if (eq == std::string_view::npos || (semi != std::string_view::npos && semi < eq)) {
            size_t end = semi == std::string_view::npos ? t.size() : semi;
            if (end > i) out.items.emplace_back(std::string(t.substr(i, end - i)), std::string());
            i = end + 1;
            continue;
        }
        std::string key(t.substr(i, eq - i));
        size_t v = eq + 1, end;
        if (v < t.size() && t[v] == '{') {
            size_t close = t.find('}', v);
            // Without a closing brace the value runs to the end of the text. In both branches
            // std::min turns find's npos into the text's size, so a last item needs no ";".
            end = close == std::string_view::npos ? t.size() : close + 1;
            end = std::min(t.find(';', end), t.size());
        } else {
            end = std::min(t.find(';', v), t.size());
        }
        out.items.emplace_back(key, std::string(t.substr(v, end - v)));
        i = end + 1;
    }
    return out;
}

// Keys match whatever their case, and the first PWD item decides. The result is empty when there
// is none, which hide() accepts.
std::string passwordOf(std::string_view t) {
    for (const auto& [k, v] : split(t).items)
        if (text::upper(text::Trim(k)) == "PWD") return v;
    return {};
}

}  // namespace

// Rebuilds the text from its items, each closed with ";", so "DSN=x" comes back as "DSN=x;". An
// empty password stays "PWD=" without asterisks, which lets a message show that none was given.
std::string withoutPassword(std::string_view t) {
    std::string out;
    for (const auto& [k, v] : split(t).items) {
        out += k;
        if (!v.empty() || t.find(k + "=") != std::string_view::npos) out += "=" + (text::upper(text::Trim(k)) == "PWD" && !v.empty() ? std::string("****") : v);
        out += ";";
    }
    return out;
}

bool Column::isText() const {
    switch (sqlType) {
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_WLONGVARCHAR: return true;
    // Numbers, dates, binary data and any type code particular to a driver all count as not text.
    default: return false;
    }
}

// Lives behind a unique_ptr, so its address stays the same when the Connection is moved.
// Insert::State keeps a plain pointer to it and relies on that.
struct Connection::State {
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    bool connected = false;
    // Stays in force when the driver does not answer open()'s question about its quote character.
    std::string quote = "\"";
    ~State() { close(); }
    // ODBC wants this order: disconnect, free the connection, then the environment it was made
    // from. Flag and handles are reset, so the destructor does nothing more after an explicit
    // close().
    void close() {
        if (connected) SQLDisconnect(dbc);
        connected = false;
        if (dbc != SQL_NULL_HDBC) SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        if (env != SQL_NULL_HENV) SQLFreeHandle(SQL_HANDLE_ENV, env);
        dbc = SQL_NULL_HDBC;
        env = SQL_NULL_HENV;
    }
    // Call it before anything else uses or frees the handle, because the diagnostics belong to the
    // handle and the next call on it replaces them.
    [[noreturn]] void fail(const std::string& what, SQLSMALLINT type, SQLHANDLE h) const {
        std::string d = diagnostics(type, h);
        throw db::Error(kOdbcError, what + (d.empty() ? std::string() : ": " + d));
    }
    // Table and column names cannot be bound as parameters, so they go into the SQL text itself. A
    // name containing the quote character would end its own quoting early and is refused, as is an
    // empty one.
    std::string quoted(std::string_view name) const {
        if (name.empty() || name.find(quote) != std::string_view::npos)
            throw db::Error(kOdbcError, "Nome non valido per la base dati ODBC: '" + std::string(name) + "'");
        return quote + std::string(name) + quote;
    }
};

namespace {

// Frees its handle on every way out, exceptions included; a copy would free it twice. A failed
// allocation is not reported here: the handle stays null, the next ODBC call on it fails, and the
// caller's own check throws.
struct Statement {
    SQLHSTMT h = SQL_NULL_HSTMT;
    explicit Statement(SQLHDBC dbc) {
        if (!ok(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &h))) h = SQL_NULL_HSTMT;
    }
    ~Statement() {
        if (h != SQL_NULL_HSTMT) SQLFreeHandle(SQL_HANDLE_STMT, h);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
};

}  // namespace

// Defaulted here and not in the header, because unique_ptr needs the complete State to destroy it.
// A default-constructed or moved-from Connection has a null state_: isOpen(), close() and
// rollback() allow for that, the other methods do not.
Connection::Connection() = default;
Connection::~Connection() = default;
Connection::Connection(Connection&&) noexcept = default;
Connection& Connection::operator=(Connection&&) noexcept = default;

Connection Connection::open(std::string_view t) {
    std::string_view rest = t;
    if (text::upper(rest.substr(0, 5)) == "ODBC;") rest.remove_prefix(5);
    const std::string secret = passwordOf(rest);
    // From here on any throw releases whatever handles were already allocated, through State's
    // destructor.
    auto st = std::make_unique<State>();
    if (!ok(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &st->env)))
        throw db::Error(kOdbcError, "Il gestore ODBC non è disponibile");
    // The version must be declared before a connection handle can be allocated from the
    // environment. It also settles which type codes and SQLSTATEs the driver manager uses.
    SQLSetEnvAttr(st->env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    if (!ok(SQLAllocHandle(SQL_HANDLE_DBC, st->env, &st->dbc)))
        throw db::Error(kOdbcError, "Il gestore ODBC non è disponibile");
    // A data source that does not answer is a refusal, not a wait without end.
    SQLSetConnectAttr(st->dbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(20), 0);
    // Both limits are in seconds and are set before connecting: 20 for the login, 60 for other
    // requests on the connection.
    SQLSetConnectAttr(st->dbc, SQL_ATTR_CONNECTION_TIMEOUT, reinterpret_cast<SQLPOINTER>(60), 0);
    WText in = wide(rest);
    SQLWCHAR out[1024];
    SQLSMALLINT outLength = 0;
    SQLRETURN rc = SQLDriverConnectW(st->dbc, nullptr, ptr(in), static_cast<SQLSMALLINT>(in.size()), out, 1024,
                                     &outLength, SQL_DRIVER_NOPROMPT);
    // The input carries the password, and the completed text the driver hands back may carry it
    // too, so both are overwritten before the result is looked at.
    std::fill(in.begin(), in.end(), SQLWCHAR(0));
    std::memset(out, 0, sizeof out);
    if (!ok(rc)) {
        // The driver's words may repeat the connection text, so they pass through hide() before
        // they enter the message. They are read while st still owns the handle.
        std::string d = hide(diagnostics(SQL_HANDLE_DBC, st->dbc), secret);
        throw db::Error(kOdbcError, "Connessione ODBC rifiutata (" + withoutPassword(rest) + ")" +
                                        (d.empty() ? std::string() : ": " + d));
    }
    // Set only after success, since close() calls SQLDisconnect on the strength of this flag.
    st->connected = true;
    SQLWCHAR q[8] = {};
    SQLSMALLINT qLength = 0;
    // The buffer size and the returned length are in bytes, not characters: a single quote
    // character comes back as one SQLWCHAR, hence the division.
    if (ok(SQLGetInfoW(st->dbc, SQL_IDENTIFIER_QUOTE_CHAR, q, sizeof q, &qLength)) && qLength > 0)
        st->quote = narrow(q, static_cast<size_t>(qLength) / sizeof(SQLWCHAR));
    if (st->quote == " ") st->quote.clear();
    Connection c;
    c.state_ = std::move(st);
    return c;
}

bool Connection::isOpen() const { return state_ && state_->connected; }

// Keeps state_ but empties it, so isOpen() turns false and a later rollback() returns at once.
void Connection::close() {
    if (state_) state_->close();
}

std::vector<Column> Connection::columns(std::string_view table) {
    Statement s(state_->dbc);
    WText name = wide(table);
    if (!ok(SQLColumnsW(s.h, nullptr, 0, nullptr, 0, ptr(name), static_cast<SQLSMALLINT>(name.size()), nullptr, 0)))
        state_->fail("Impossibile leggere i campi della tabella '" + std::string(table) + "'", SQL_HANDLE_STMT, s.h);
    std::vector<Column> out;
    SQLWCHAR colName[256];
    SQLLEN nameLength = 0, typeInd = 0, sizeInd = 0, decInd = 0;
    SQLSMALLINT type = 0, decimals = 0;
    SQLINTEGER size = 0;
    // 4, 5, 7 and 9 are the positions ODBC fixes in this result for name, data type, column size
    // and decimal digits. Each SQLFetch writes into these variables, so they must outlive the
    // loop.
    SQLBindCol(s.h, 4, SQL_C_WCHAR, colName, sizeof colName, &nameLength);
    SQLBindCol(s.h, 5, SQL_C_SSHORT, &type, 0, &typeInd);
    SQLBindCol(s.h, 7, SQL_C_SLONG, &size, 0, &sizeInd);
    SQLBindCol(s.h, 9, SQL_C_SSHORT, &decimals, 0, &decInd);
    while (ok(SQLFetch(s.h))) {
        Column c;
        // The length is in bytes and counts the whole name even if it was cut. "Località" is 8
        // characters, and anything longer than the buffer is held to 255 plus the terminator.
        size_t n = nameLength > 0 ? static_cast<size_t>(nameLength) / sizeof(SQLWCHAR) : 0;
        c.name = narrow(colName, std::min<size_t>(n, 255));
        c.sqlType = type;
        // A NULL leaves the bound variable as the previous row set it, so the indicator must be
        // checked or a text column could inherit a number's size or decimals.
        c.size = sizeInd == SQL_NULL_DATA ? 0 : size;
        c.decimals = decInd == SQL_NULL_DATA ? 0 : decimals;
        out.push_back(std::move(c));
    }
    return out;
}

// ODBC has no call to start a transaction: with autocommit off, the next statement opens one, and
// it lasts until SQLEndTran.
void Connection::begin() {
    if (!ok(SQLSetConnectAttr(state_->dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0)))
        state_->fail("Impossibile aprire una transazione ODBC", SQL_HANDLE_DBC, state_->dbc);
}

void Connection::commit() {
    // A failed commit throws with autocommit still off; the caller's rollback() then ends the
    // transaction and switches it back on.
    if (!ok(SQLEndTran(SQL_HANDLE_DBC, state_->dbc, SQL_COMMIT)))
        state_->fail("Impossibile confermare le righe copiate", SQL_HANDLE_DBC, state_->dbc);
    SQLSetConnectAttr(state_->dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
}

void Connection::rollback() {
    // Results are ignored and a closed connection is accepted, so this can run while another error
    // is being handled without replacing it.
    if (!isOpen()) return;
    SQLEndTran(SQL_HANDLE_DBC, state_->dbc, SQL_ROLLBACK);
    SQLSetConnectAttr(state_->dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
}

// The statement handle hangs from the connection's handle, and connection is not owned, so an
// Insert must be destroyed before its Connection is closed or destroyed.
struct Connection::Insert::State {
    std::unique_ptr<Statement> st;
    std::vector<Column> columns;
    std::string table;
    // One buffer per parameter, kept until the statement has run.
    struct Buffer {
        SQLBIGINT integer = 0;
        double real = 0;
        SQL_TIMESTAMP_STRUCT stamp{};
        std::string chars;
        WText wchars;
        SQLLEN indicator = 0;
    };
    // Sized once in prepareInsert() and never resized, because the driver keeps the addresses of
    // these elements from binding until execution.
    std::vector<Buffer> buffers;
    Connection::State* connection = nullptr;
};

Connection::Insert::Insert() = default;
Connection::Insert::~Insert() = default;
Connection::Insert::Insert(Insert&&) noexcept = default;
Connection::Insert& Connection::Insert::operator=(Insert&&) noexcept = default;

// With a backtick as quote, columns A and B of table T give INSERT INTO `T` (`A`, `B`) VALUES (?,
// ?). The order of columns here is the order row() expects its values in.
Connection::Insert Connection::prepareInsert(std::string_view table, const std::vector<Column>& columns) {
    std::string names, marks;
    for (const Column& c : columns) {
        names += (names.empty() ? "" : ", ") + state_->quoted(c.name);
        marks += marks.empty() ? "?" : ", ?";
    }
    std::string sql = "INSERT INTO " + state_->quoted(table) + " (" + names + ") VALUES (" + marks + ")";
    Insert ins;
    ins.state_ = std::make_unique<Insert::State>();
    ins.state_->st = std::make_unique<Statement>(state_->dbc);
    ins.state_->columns = columns;
    ins.state_->table = std::string(table);
    ins.state_->buffers.resize(columns.size());
    ins.state_->connection = state_.get();
    WText w = wide(sql);
    if (!ok(SQLPrepareW(ins.state_->st->h, ptr(w), static_cast<SQLINTEGER>(w.size()))))
        state_->fail("Impossibile preparare la copia nella tabella '" + std::string(table) + "'", SQL_HANDLE_STMT,
                     ins.state_->st->h);
    return ins;
}

namespace {

// The whole part of the serial is the day and the fraction the time: 45000.5 is 2023-03-15
// 12:00:00. The fraction field stays zero, so nothing finer than a second is passed on.
SQL_TIMESTAMP_STRUCT timestampOf(double serial) {
    text::Date d = text::Date::fromSerial(serial);
    SQL_TIMESTAMP_STRUCT t{};
    t.year = static_cast<SQLSMALLINT>(d.year());
    t.month = static_cast<SQLUSMALLINT>(d.month());
    t.day = static_cast<SQLUSMALLINT>(d.day());
    t.hour = static_cast<SQLUSMALLINT>(d.hour());
    t.minute = static_cast<SQLUSMALLINT>(d.minute());
    t.second = static_cast<SQLUSMALLINT>(d.second());
    return t;
}

}  // namespace

void Connection::Insert::row(const std::vector<db::Value>& values) {
    State& s = *state_;
    if (values.size() != s.columns.size())
        throw db::Error(kOdbcError, "Copia nella tabella '" + s.table + "': numero di valori errato");
    SQLHSTMT h = s.st->h;
    // Drops the previous row's bindings. A column may hold Null in one row and a text in the next,
    // and an assigned string may move its characters, so every parameter is bound afresh.
    SQLFreeStmt(h, SQL_RESET_PARAMS);
    for (size_t i = 0; i < values.size(); ++i) {
        const db::Value& v = values[i];
        const Column& c = s.columns[i];
        State::Buffer& b = s.buffers[i];
        const auto n = static_cast<SQLUSMALLINT>(i + 1);
        // An unknown or zero column size is declared as 1, so the driver is never given a size of
        // zero.
        SQLULEN size = c.size > 0 ? static_cast<SQLULEN>(c.size) : 1;
        SQLRETURN rc;
        using T = db::ValueType;
        switch (v.type()) {
        case T::Null:
            // The indicator alone marks the value as NULL, which is why no data pointer is needed;
            // the parameter must still be bound.
            b.indicator = SQL_NULL_DATA;
            rc = SQLBindParameter(h, n, SQL_PARAM_INPUT, SQL_C_CHAR, static_cast<SQLSMALLINT>(c.sqlType), size,
                                  static_cast<SQLSMALLINT>(c.decimals), nullptr, 0, &b.indicator);
            break;
        case T::Boolean:
        case T::Byte:
        case T::Integer:
        case T::Long:
            // A Jet True is -1; a column of bits takes 1.
            b.integer = v.type() == T::Boolean && c.sqlType == SQL_BIT ? (v.toBool() ? 1 : 0) : v.rawInt();
            b.indicator = 0;
            rc = SQLBindParameter(h, n, SQL_PARAM_INPUT, SQL_C_SBIGINT, static_cast<SQLSMALLINT>(c.sqlType), size,
                                  static_cast<SQLSMALLINT>(c.decimals), &b.integer, 0, &b.indicator);
            break;
        case T::Currency:
            // Exact: the amount's own digits with a point.
            b.chars = v.toCurrency().toPlainString();
            b.indicator = static_cast<SQLLEN>(b.chars.size());
            rc = SQLBindParameter(h, n, SQL_PARAM_INPUT, SQL_C_CHAR, static_cast<SQLSMALLINT>(c.sqlType), size,
                                  static_cast<SQLSMALLINT>(c.decimals), b.chars.data(),
                                  static_cast<SQLLEN>(b.chars.size()), &b.indicator);
            break;
        case T::Single:
        case T::Double:
            b.real = v.toDouble();
            b.indicator = 0;
            rc = SQLBindParameter(h, n, SQL_PARAM_INPUT, SQL_C_DOUBLE, static_cast<SQLSMALLINT>(c.sqlType), size,
                                  static_cast<SQLSMALLINT>(c.decimals), &b.real, 0, &b.indicator);
            break;
        case T::Date:
            try {
                b.stamp = timestampOf(v.toDate());
            } catch (const std::exception&) {
                throw db::Error(kOdbcError, "Data fuori dall'intervallo per il campo '" + c.name + "'");
            }
            b.indicator = 0;
            rc = SQLBindParameter(h, n, SQL_PARAM_INPUT, SQL_C_TYPE_TIMESTAMP, static_cast<SQLSMALLINT>(c.sqlType),
                                  size, static_cast<SQLSMALLINT>(c.decimals), &b.stamp, 0, &b.indicator);
            break;
        case T::Text:
        case T::Memo:
        default:
            b.wchars = wide(v.textRef());
            // The indicator is in bytes. An empty text gives 0, which sends an empty string and
            // not NULL.
            b.indicator = static_cast<SQLLEN>(b.wchars.size() * sizeof(SQLWCHAR));
            // The declared size grows with the text: 45 characters for a column of 40 are declared
            // as 45, which leaves the verdict on the excess to the data source.
            rc = SQLBindParameter(h, n, SQL_PARAM_INPUT, SQL_C_WCHAR, static_cast<SQLSMALLINT>(c.sqlType),
                                  std::max<SQLULEN>(size, b.wchars.size()), static_cast<SQLSMALLINT>(c.decimals),
                                  b.wchars.data(), b.indicator, &b.indicator);
            break;
        }
        if (!ok(rc)) s.connection->fail("Valore non accettato per il campo '" + c.name + "'", SQL_HANDLE_STMT, h);
    }
    // The driver reads the buffers only now. A refused row throws without ending the transaction,
    // which stays with the caller.
    SQLRETURN rc = SQLExecute(h);
    if (!ok(rc)) s.connection->fail("Riga non accettata dalla tabella '" + s.table + "'", SQL_HANDLE_STMT, h);
}

void Connection::execute(std::string_view sql) {
    Statement s(state_->dbc);
    WText w = wide(sql);
    SQLRETURN rc = SQLExecDirectW(s.h, ptr(w), static_cast<SQLINTEGER>(w.size()));
    // ODBC 3 answers SQL_NO_DATA when an UPDATE or DELETE touches no row, which is not an error.
    if (!ok(rc) && rc != SQL_NO_DATA) state_->fail("Istruzione non eseguita", SQL_HANDLE_STMT, s.h);
}

std::vector<std::vector<db::Value>> Connection::query(std::string_view sql) {
    Statement s(state_->dbc);
    WText w = wide(sql);
    if (!ok(SQLExecDirectW(s.h, ptr(w), static_cast<SQLINTEGER>(w.size()))))
        state_->fail("Interrogazione non eseguita", SQL_HANDLE_STMT, s.h);
    SQLSMALLINT columns = 0;
    SQLNumResultCols(s.h, &columns);
    std::vector<std::vector<db::Value>> rows;
    std::vector<SQLWCHAR> buffer(1 << 16);
    while (ok(SQLFetch(s.h))) {
        std::vector<db::Value> row;
        for (SQLUSMALLINT c = 1; c <= static_cast<SQLUSMALLINT>(columns); ++c) {
            SQLLEN ind = 0;
            // Every column is asked for as wide text whatever its type, so numbers and dates come
            // back in the form the driver gives them. Columns count from 1.
            SQLRETURN rc = SQLGetData(s.h, c, SQL_C_WCHAR, buffer.data(),
                                      static_cast<SQLLEN>(buffer.size() * sizeof(SQLWCHAR)), &ind);
            if (!ok(rc)) state_->fail("Valore non leggibile", SQL_HANDLE_STMT, s.h);
            if (ind == SQL_NULL_DATA) row.emplace_back();
            else row.emplace_back(narrow(buffer.data(), static_cast<size_t>(ind) / sizeof(SQLWCHAR)));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace odbc

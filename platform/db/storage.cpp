/*
 * Carries names, field types and values between the database layer's terms and SQLite's. Text is
 * code page 1252 on this side and UTF-8 in SQLite, and pure ASCII, the same in both, skips the
 * conversion. declaredType writes a field's type into its column declaration and jetTypeOf reads
 * it back, so their words must agree. readCell and writeCell hold the rules for values in one
 * place, and small adapters let them serve columns, function arguments, parameters and function
 * results.
 */
#include "platform/db/internal.h"

#include "platform/text/casefold.h"
#include "platform/text/cp1252.h"

#include <cmath>
#include <cstring>

namespace db {

// --- text at the SQLite border -----------------------------------------------------------

namespace {
bool ascii(const char* p, size_t n) {
    // Eight bytes at a time: every text read and every statement's text passes here.
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        // Copied through memcpy because the text may start at an address not aligned for a 64-bit
        // read.
        uint64_t w;
        std::memcpy(&w, p + i, sizeof w);
        // The mask holds the top bit of each of the eight bytes, so the machine's byte order does
        // not matter.
        if (w & 0x8080808080808080ull) return false;
    }
    // The tail of fewer than eight bytes: 13 bytes are one word and five single ones.
    for (; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80) return false;
    return true;
}
} // namespace

void utf8ToCp1252Into(std::string& out, const char* p, size_t n) {
    if (ascii(p, n)) out.assign(p, n);
    else out = text::utf8ToCp1252(std::string_view(p, n));
}

// Null gives an empty string.
std::string toCp1252(const char* utf8) {
    std::string out;
    if (utf8) utf8ToCp1252Into(out, utf8, std::strlen(utf8));
    return out;
}

// The result points into s when that is ASCII, otherwise into scratch. It lasts only while both
// stay unchanged, so a second call with the same scratch can spoil the first result.
std::string_view toUtf8(std::string_view s, std::string& scratch) {
    if (ascii(s.data(), s.size())) return s;
    scratch = text::cp1252ToUtf8(s);
    return scratch;
}

std::string toUtf8(std::string_view s) {
    if (ascii(s.data(), s.size())) return std::string(s);
    return text::cp1252ToUtf8(s);
}

// Doubles the quotes inside, so a"b becomes "a""b" and a name cannot end its own quoting.
std::string quoteName(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

// --- declared types ----------------------------------------------------------------------

int defaultSize(FieldType type) {
    switch (type) {
    case FieldType::Boolean:
    case FieldType::Byte: return 1;
    case FieldType::Integer: return 2;
    case FieldType::Long:
    case FieldType::Single: return 4;
    case FieldType::Currency:
    case FieldType::Double:
    case FieldType::Date: return 8;
    case FieldType::Text:
    case FieldType::Binary: return 255;
    case FieldType::LongBinary:
    case FieldType::Memo: return 0;
    }
    return 0;
}

// The first word tells jetTypeOf the field type and the rest steers SQLite's affinity: "CURRENCY
// REAL" reads back as Currency and is stored as a real.
std::string declaredType(const FieldDef& f) {
    // SQLite makes a column its row id only when the type is exactly INTEGER, so the counter has
    // no type word of its own; jetTypeOf reads it as a Long through the affinity rules.
    // AUTOINCREMENT keeps the numbers of deleted rows from being given again.
    if (f.counter) return "INTEGER PRIMARY KEY AUTOINCREMENT";
    int size = f.size > 0 ? f.size : defaultSize(f.type);
    switch (f.type) {
    case FieldType::Boolean: return "BOOLEAN INTEGER";
    case FieldType::Byte: return "BYTE INTEGER";
    case FieldType::Integer: return "SHORT INTEGER";
    case FieldType::Long: return "LONG INTEGER";
    case FieldType::Currency: return "CURRENCY REAL";
    case FieldType::Single: return "SINGLE REAL";
    case FieldType::Double: return "DOUBLE REAL";
    case FieldType::Date: return "DATETIME REAL";
    // SQLite keeps any length: the check refuses more than the field holds, for SQL writes too
    // (an append drops such a row, as it drops a duplicate).
    case FieldType::Text:
        // length() counts characters of the UTF-8 text, so an accented letter counts as one here,
        // just as it is one byte in coerce's check.
        return "TEXT(" + std::to_string(size) + ") COLLATE JET CHECK (length(" + quoteName(f.name) +
               ") <= " + std::to_string(size) + ")";
    case FieldType::Memo: return "MEMO TEXT COLLATE JET";
    case FieldType::Binary: return "BINARY BLOB(" + std::to_string(size) + ")";
    case FieldType::LongBinary: return "LONGBINARY BLOB";
    }
    return "BLOB";
}

// Null, which SQLite gives for the column of an expression, or an empty declaration returns before
// known is set; the readers then go by the stored value.
JetType jetTypeOf(const char* declared) {
    JetType j;
    if (!declared || !*declared) return j;
    std::string d = text::upper(declared);
    j.known = true;
    // BLOB(10) gives 10; a missing, zero or unreadable length gives the fallback.
    auto sizeIn = [&](int fallback) {
        size_t p = d.find('(');
        int n = p == std::string::npos ? 0 : std::atoi(d.c_str() + p + 1);
        return n > 0 ? n : fallback;
    };
    auto starts = [&](const char* w) { return d.rfind(w, 0) == 0; };
    struct Named { const char* word; FieldType type; };
    // Compared from the start of the declaration, so BINARY does not match LONGBINARY, and LONG
    // INTEGER is spelled out to keep the two LONG words apart.
    static const Named named[] = {
        {"BOOLEAN ", FieldType::Boolean},  {"BYTE ", FieldType::Byte},       {"SHORT ", FieldType::Integer},
        {"LONG INTEGER", FieldType::Long}, {"CURRENCY ", FieldType::Currency}, {"SINGLE ", FieldType::Single},
        {"DOUBLE", FieldType::Double},     {"DATETIME", FieldType::Date},    {"MEMO", FieldType::Memo},
        {"LONGBINARY", FieldType::LongBinary}, {"BINARY", FieldType::Binary},
    };
    for (const Named& n : named)
        if (starts(n.word)) {
            j.type = n.type;
            j.size = n.type == FieldType::Binary ? sizeIn(255) : defaultSize(n.type);
            return j;
        }
    // Declarations written by others: by SQLite's affinity rules.
    if (d.find("INT") != std::string::npos) j.type = FieldType::Long;
    else if (d.find("CHAR") != std::string::npos || d.find("CLOB") != std::string::npos ||
             d.find("TEXT") != std::string::npos) {
        // A length makes it a Text field, its absence a Memo: VARCHAR(30) is Text of 30, CLOB and
        // a bare TEXT are Memo of size 0.
        j.type = d.find('(') != std::string::npos || starts("TEXT") ? FieldType::Text : FieldType::Memo;
        if (starts("TEXT") && d.find('(') == std::string::npos) j.type = FieldType::Memo;
        j.size = j.type == FieldType::Text ? sizeIn(255) : 0;
        return j;
    } else if (d.find("BLOB") != std::string::npos) j.type = FieldType::LongBinary;
    else if (d.find("REAL") != std::string::npos || d.find("FLOA") != std::string::npos ||
             d.find("DOUB") != std::string::npos) j.type = FieldType::Double;
    else if (starts("DATE") || starts("TIME")) j.type = FieldType::Date;
    else if (starts("BOOL")) j.type = FieldType::Boolean;
    else j.type = FieldType::Double;
    j.size = defaultSize(j.type);
    return j;
}

// --- values in and out -------------------------------------------------------------------

namespace {

// A stored cell as SQLite hands it over: a statement's column, or a function's argument.
struct StoredCell {
    // Borrowed from SQLite, which may drop or change it at the statement's next step or when the
    // function returns.
    sqlite3_value* v;
    int type() const { return sqlite3_value_type(v); }
    int64_t int64() const { return sqlite3_value_int64(v); }
    double real() const { return sqlite3_value_double(v); }
    const char* text() const { return reinterpret_cast<const char*>(sqlite3_value_text(v)); }
    const void* blob() const { return sqlite3_value_blob(v); }
    size_t bytes() const { return static_cast<size_t>(sqlite3_value_bytes(v)); }
};

template <class Cell> void textCell(Value& dst, const Cell& c, bool memo) {
    // The text is fetched before its length: sqlite3_value_bytes measures the form the value has
    // by then, which this call may have just turned into UTF-8.
    const char* p = c.text();
    utf8ToCp1252Into(dst.resetText(memo ? ValueType::Memo : ValueType::Text), p, c.bytes());
}

template <class Cell> void readCell(Value& dst, const Cell& c, FieldType type, bool typeKnown) {
    // Asked once and first, because fetching a value as text can change the type SQLite reports
    // afterwards.
    int storage = c.type();
    if (storage == SQLITE_NULL) { dst.setNull(); return; }
    // A whole number beyond 32 bits becomes a Double instead of wrapping: 3000000000 is read as
    // 3000000000.0.
    auto integral = [&](int64_t n) {
        if (n >= INT32_MIN && n <= INT32_MAX) dst.setIntegral(ValueType::Long, n);
        else dst.setReal(ValueType::Double, static_cast<double>(n));
    };
    // With no declared type the storage class decides; a blob lands in the default and is read as
    // text.
    if (!typeKnown) {
        switch (storage) {
        case SQLITE_INTEGER: integral(c.int64()); return;
        case SQLITE_FLOAT: dst.setReal(ValueType::Double, c.real()); return;
        default: textCell(dst, c, false); return;
        }
    }
    // A text where a number belongs (written so by SQL) is read as the text it is.
    if (storage == SQLITE_TEXT && type != FieldType::Text && type != FieldType::Memo) {
        textCell(dst, c, false);
        return;
    }
    switch (type) {
    // True is -1, and a fraction such as 0.5 is true as well.
    case FieldType::Boolean: dst.setIntegral(ValueType::Boolean, c.real() != 0 ? -1 : 0); return;
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long: {
        // A real in a whole-number field is rounded, halves away from zero: 2.5 gives 3.
        int64_t n = storage == SQLITE_INTEGER ? c.int64() : std::llround(c.real());
        // A number outside the field's own range is widened, not cut: 300 in a Byte field is read
        // as a Long.
        if (type == FieldType::Byte && n >= 0 && n <= 255) dst.setIntegral(ValueType::Byte, n);
        else if (type == FieldType::Integer && n >= INT16_MIN && n <= INT16_MAX) dst.setIntegral(ValueType::Integer, n);
        else integral(n);
        return;
    }
    case FieldType::Currency:
        // A stored integer counts whole units; a real is rounded to four decimals.
        if (storage == SQLITE_INTEGER)
            dst.setIntegral(ValueType::Currency, text::Currency::fromUnits(c.int64()).raw());
        else dst.setIntegral(ValueType::Currency, text::Currency::fromDouble(c.real()).raw());
        return;
    case FieldType::Single:
        dst.setReal(ValueType::Single, static_cast<float>(c.real()));
        return;
    case FieldType::Double: dst.setReal(ValueType::Double, c.real()); return;
    case FieldType::Date: dst.setReal(ValueType::Date, c.real()); return;
    case FieldType::Text: textCell(dst, c, false); return;
    case FieldType::Memo: textCell(dst, c, true); return;
    case FieldType::Binary:
    case FieldType::LongBinary: {
        const char* p = static_cast<const char*>(c.blob());
        // SQLite gives a null pointer for an empty blob, and a std::string must not be assigned
        // from null.
        dst.resetText(ValueType::Memo).assign(p ? p : "", c.bytes());
        return;
    }
    }
}

// How long a text handed to SQLite is: -1 (up to its NUL) when it holds no NUL of its own, so
// that SQLite keeps it NUL-terminated and need not copy it again the first time it is read as
// a text (a Text field's length check reads every one). `u` is always followed by a NUL.
int textLength(std::string_view u) {
    return std::memchr(u.data(), 0, u.size()) ? static_cast<int>(u.size()) : -1;
}

// Where a value goes: a statement's parameter, or a function's result.
struct ParameterSlot {
    sqlite3_stmt* st;
    int index;
    const char* kept;  // a text that outlives the statement's run, bound without a copy
    void null() const { sqlite3_bind_null(st, index); }
    void int64(int64_t n) const { sqlite3_bind_int64(st, index, n); }
    void real(double d) const { sqlite3_bind_double(st, index, d); }
    void text(std::string_view u) const {
        // Pure ASCII comes through toUtf8 at the caller's own address and is bound without a copy.
        // A converted text lies in scratch, which the next parameter may overwrite, so the
        // addresses differ and SQLite copies it.
        sqlite3_bind_text(st, index, u.data(), textLength(u), u.data() == kept ? SQLITE_STATIC : SQLITE_TRANSIENT);
    }
};

struct ResultSlot {
    sqlite3_context* ctx;
    void null() const { sqlite3_result_null(ctx); }
    void int64(int64_t n) const { sqlite3_result_int64(ctx, n); }
    void real(double d) const { sqlite3_result_double(ctx, d); }
    void text(std::string_view u) const {
        // SQLite uses the result after the function has returned, when scratch or the value may be
        // gone, so it takes a copy.
        sqlite3_result_text(ctx, u.data(), textLength(u), SQLITE_TRANSIENT);
    }
};

template <class Slot> void writeCell(const Slot& slot, const Value& v, std::string& scratch) {
    switch (v.type()) {
    case ValueType::Null: slot.null(); break;
    case ValueType::Boolean:
    case ValueType::Byte:
    case ValueType::Integer:
    case ValueType::Long: slot.int64(v.rawInt()); break;
    // Stored as a real, in keeping with the declared CURRENCY REAL.
    case ValueType::Currency: slot.real(v.toCurrency().toDouble()); break;
    case ValueType::Single:
    case ValueType::Double:
    case ValueType::Date: slot.real(v.rawDouble()); break;
    case ValueType::Text:
    case ValueType::Memo: slot.text(toUtf8(v.textRef(), scratch)); break;
    }
}

} // namespace

void readValue(Value& dst, sqlite3_stmt* st, int col, FieldType type, bool typeKnown) {
    // The column's value once, read as its cell is: each sqlite3_column_* call looks it up again.
    readCell(dst, StoredCell{sqlite3_column_value(st, col)}, type, typeKnown);
}

void readArgument(Value& dst, sqlite3_value* v, FieldType type) { readCell(dst, StoredCell{v}, type, true); }

Value valueOf(sqlite3_stmt* st, int col, FieldType type, bool typeKnown) {
    Value v;
    readValue(v, st, col, type, typeKnown);
    return v;
}

void bindValue(sqlite3_stmt* st, int index, const Value& v, std::string& scratch, bool kept) {
    // With kept the caller promises that v's text stays in place and unchanged for as long as the
    // statement may read the parameter.
    writeCell(ParameterSlot{st, index, kept && v.isText() ? v.textRef().data() : nullptr}, v, scratch);
}

void resultValue(sqlite3_context* ctx, const Value& v, std::string& scratch) { writeCell(ResultSlot{ctx}, v, scratch); }

// Null passes for any field type. Another value is converted to the field's type or refused here,
// before SQLite sees it.
Value coerce(const Value& v, const FieldDef& f) {
    if (v.isNull()) return v;
    try {
        switch (f.type) {
        case FieldType::Boolean: return v.convertedTo(ValueType::Boolean);
        case FieldType::Byte: return v.convertedTo(ValueType::Byte);
        case FieldType::Integer: return v.convertedTo(ValueType::Integer);
        case FieldType::Long: return v.convertedTo(ValueType::Long);
        case FieldType::Currency: return v.convertedTo(ValueType::Currency);
        case FieldType::Single: return v.convertedTo(ValueType::Single);
        case FieldType::Double: return v.convertedTo(ValueType::Double);
        case FieldType::Date: return v.convertedTo(ValueType::Date);
        case FieldType::Text: {
            Value t = v.convertedTo(ValueType::Text);
            int size = f.size > 0 ? f.size : defaultSize(FieldType::Text);
            // In code page 1252 one byte is one character, so this is the same limit as the
            // column's CHECK.
            if (static_cast<int>(t.textRef().size()) > size)
                throw Error(err::kFieldTooSmall, "Il campo '" + f.name + "' è troppo piccolo per i dati (massimo " +
                                                     std::to_string(size) + " caratteri)");
            return t;
        }
        case FieldType::Memo:
        case FieldType::Binary:
        case FieldType::LongBinary: return v.convertedTo(ValueType::Memo);
        }
    } catch (const Error& e) {
        // Only a type mismatch is reworded to name the field; other errors, the too-small one
        // above among them, go on unchanged.
        if (e.number() == err::kTypeMismatch)
            throw Error(err::kConversion, "Errore di conversione del tipo di dati nel campo '" + f.name + "'");
        throw;
    }
    return v;
}

} // namespace db

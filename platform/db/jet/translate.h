#pragma once
// The seam between the database layer and the Jet SQL dialect: Jet SQL text in,
// SQLite SQL text out. Both sides work in Windows-1252; the layer converts to UTF-8.
//
// Storage conventions both sides rely on:
//  - Text columns are TEXT (UTF-8) with the default collation JET (case-blind over the
//    Windows-1252 letters, accents included; byte 255 after every letter).
//  - Date/Time is a REAL: the OLE serial day (days since 30/12/1899, time as the fraction).
//  - Boolean is an INTEGER: True -1, False 0.
//  - Currency is a REAL rounded to four decimals.
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace db::jet {

enum class StatementKind { Select, SelectInto, Insert, Update, Delete, DropTable, Other };

struct Statement {
    StatementKind kind = StatementKind::Other;
    std::string sql;            // SQLite SQL; for SelectInto, the SELECT alone
    std::string intoTable;      // SelectInto: the table to create
    std::string intoSchema;     // SelectInto: the schema it goes to ("main" or an attached one)
    std::string dropTable;      // DropTable: the table named
    int parameterCount = 0;     // '?' placeholders, in order
};

// Supplied by the layer: attaches another archive named in `IN 'file'` (resolved without
// regard to case in the archives folder) and answers the schema name to use for it.
class Resolver {
public:
    virtual ~Resolver() = default;
    virtual std::string schemaFor(std::string_view archiveFileName) = 0;
    // The field names of `table` in `schema` ("main" or one schemaFor gave), in order; empty
    // when unknown. Jet appends by field name (INSERT INTO t SELECT ...), so the translator
    // needs both tables' fields for that shape and refuses it without them.
    virtual std::vector<std::string> fieldNames(std::string_view schema, std::string_view table);
    // The Currency fields of `table` in `schema`: a value the SQL writes to one is rounded to
    // four decimals, half to even, as every other write of a Currency is.
    virtual std::vector<std::string> currencyFields(std::string_view schema, std::string_view table);
    // The Date/Time fields of `table` in `schema`: where Jet takes such a field's text (Str,
    // CStr, &, Left...) it gives the regional date text, not the serial day SQLite holds.
    virtual std::vector<std::string> dateFields(std::string_view schema, std::string_view table);
    // The schema a table named without IN 'file' lies in: "main" unless the archive lets an
    // attached one answer to the bare names it lacks itself.
    virtual std::string schemaOfBare(std::string_view table);
};

// Throws db::Error (syntax, unknown function...) quoting the SQL; never guesses.
Statement translate(std::string_view jetSql, Resolver& resolver);

// A criteria text ("NumeroHotel = 1 and Cognome Like 'ROS*'") as a SQLite expression.
// `dateColumns` names the Date/Time fields of the rows it is tested on, whose text Jet takes
// as the regional date.
std::string translateExpression(std::string_view criteria, Resolver& resolver,
                                const std::vector<std::string>& dateColumns = {});

// Registers the collation JET (text::collate) and the functions the translated SQL calls, on
// the layer's connections and, through the loadable extension, on outside programs' ones.
// Returns SQLITE_OK or the first failure.
int registerDialect(sqlite3* connection);

// Typed text as a Jet text literal: in single quotes, every ' doubled ("D'Angelo" -> 'D''Angelo').
std::string quote(std::string_view value);
// A Like pattern that matches `value` only as itself: * ? # and [ each enclosed in brackets.
std::string likeLiteral(std::string_view value);

// A criterion or WHERE text built from typed values: conditions joined by " and ", field
// names checked and bracketed, every text value quoted, so no value can change the statement.
// Throws db::Error for a field name that is not a plain name or an unknown operator.
class Criteria {
public:
    Criteria& compare(std::string_view field, std::string_view op, std::string_view textValue);
    Criteria& compare(std::string_view field, std::string_view op, const char* textValue) {
        return compare(field, op, std::string_view(textValue));
    }
    Criteria& compare(std::string_view field, std::string_view op, long long number);
    Criteria& compare(std::string_view field, std::string_view op, double number);
    Criteria& compare(std::string_view field, std::string_view op, int number) {
        return compare(field, op, static_cast<long long>(number));
    }
    template <class V> Criteria& equals(std::string_view field, V value) { return compare(field, "=", value); }
    // field Like 'pattern': the pattern is the program's (wildcards kept), quoted.
    Criteria& like(std::string_view field, std::string_view pattern);
    // field Like 'typed*': the typed beginning matched literally.
    Criteria& startsWith(std::string_view field, std::string_view typed);
    bool empty() const { return text_.empty(); }
    const std::string& text() const { return text_; }

private:
    Criteria& add(std::string_view field, std::string_view op, const std::string& literal);
    std::string text_;
};

} // namespace db::jet

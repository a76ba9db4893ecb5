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
};

// Throws db::Error (syntax, unknown function...) quoting the SQL; never guesses.
Statement translate(std::string_view jetSql, Resolver& resolver);

// A criteria text ("NumeroHotel = 1 and Cognome Like 'ROS*'") as a SQLite expression.
std::string translateExpression(std::string_view criteria, Resolver& resolver);

// Registers the functions the translated SQL calls (the layer registers the collation JET,
// built on text::collate).
void registerFunctions(sqlite3* connection);

} // namespace db::jet

#pragma once
// A connection to an outside data source through the unixODBC driver manager, opened from a
// connection text, for copying archive rows into tables of the same name. Values go in as
// bound parameters; texts are Windows-1252 on our side. Failures are db::Errors with Italian
// texts and the driver's own words, never the password.
#include "platform/db/error.h"
#include "platform/db/value.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace odbc {

// One column of an outside table.
struct Column {
    std::string name;  // Windows-1252
    int sqlType = 0;   // ODBC's SQL_* data type
    long size = 0;     // its column size
    int decimals = 0;
    // Character columns take a blank where a copy has no value for them; the others take 0.
    bool isText() const;
};

// Error number of every failure of this layer (a connection refused, a statement failed).
inline constexpr int kOdbcError = 3146;  // "ODBC call failed"

class Connection {
public:
    // `text` as the old engine took it: "ODBC;Server=...;DSN=...;Database=...;UID=...;PWD=...;".
    // The leading "ODBC;" is dropped; the rest goes to the driver manager, which asks no one.
    static Connection open(std::string_view text);
    Connection();
    ~Connection();
    Connection(Connection&&) noexcept;
    Connection& operator=(Connection&&) noexcept;

    bool isOpen() const;
    void close();

    // The columns of `table` in their order; empty when the data source has no such table.
    std::vector<Column> columns(std::string_view table);

    // One transaction over the statements that follow, ended by commit() or rollback().
    void begin();
    void commit();
    void rollback();

    // An INSERT of `columns` into `table`, prepared once; row() binds one value per column.
    class Insert {
    public:
        Insert();
        ~Insert();
        Insert(Insert&&) noexcept;
        Insert& operator=(Insert&&) noexcept;
        void row(const std::vector<db::Value>& values);

    private:
        friend class Connection;
        struct State;
        std::unique_ptr<State> state_;
    };
    Insert prepareInsert(std::string_view table, const std::vector<Column>& columns);

    // A statement without rows, and a query whose values come back as texts (Null as Null);
    // for the data source's own set-up and for checks.
    void execute(std::string_view sql);
    std::vector<std::vector<db::Value>> query(std::string_view sql);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The text with the value of every PWD= item replaced by asterisks, for messages.
std::string withoutPassword(std::string_view connectionText);

} // namespace odbc

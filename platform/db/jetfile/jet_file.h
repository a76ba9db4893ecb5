#pragma once
// A Jet file left by an old installation, read through mdbtools' libmdb: its own tables (never
// the engine's MSys ones), their fields with Jet's type codes and sizes, and their rows as
// db::Values. Read only. Failures are db::Errors with Italian texts naming the file.
#include "platform/db/error.h"
#include "platform/db/field_type.h"
#include "platform/db/value.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace jetfile {

// True when the file begins as a Jet (or ACE) database does.
bool isJetFile(const std::filesystem::path& p);

// How long the child that reads a file first may go without progress before the file counts
// as damaged (20 seconds; tests shorten it).
void setSilenceLimit(std::chrono::milliseconds limit);

class JetFile {
public:
    // Error 3024 when the file is missing; 3343 when it is no Jet file or cannot be read to its
    // end (the whole file is read once by a child process, which a damaged page cannot harm).
    static JetFile open(const std::filesystem::path& p);
    JetFile();
    ~JetFile();
    JetFile(JetFile&&) noexcept;
    JetFile& operator=(JetFile&&) noexcept;

    const std::filesystem::path& path() const;
    std::string name() const;  // the file name, Windows-1252

    // The tables of its own, in the file's catalogue order.
    std::vector<std::string> tableNames() const;
    // Fields in their order. A type the suite's layer does not know keeps Jet's code (a
    // replication id is 15, a decimal 16). Text sizes are in characters. 3078 when missing.
    db::TableDef tableDef(std::string_view table) const;
    long rowCount(std::string_view table) const;
    // Each row in the table's order, one value per field of tableDef(). Binary and OLE
    // values are not carried: they come as Null.
    void forEachRow(std::string_view table, const std::function<void(const std::vector<db::Value>&)>& row) const;

    // Without the reading in a child process first: only for a file open() has read whole.
    static JetFile openUnchecked(const std::filesystem::path& p);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace jetfile

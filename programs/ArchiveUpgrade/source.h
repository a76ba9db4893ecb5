#pragma once
// A database the tools read: an archive of the suite or a Jet file of an old installation,
// behind one interface, so that the rebuild, the structure print, the exports and the ODBC
// copy never care which it is.
#include "programs/ArchiveUpgrade/work.h"

#include "platform/db/field_type.h"
#include "platform/db/value.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace archiveupgrade {

using Riga = std::vector<db::Value>;

class Source {
public:
    virtual ~Source() = default;
    virtual std::string fileName() const = 0;
    // Its own tables, in the database's order (never the engine's MSys ones).
    virtual std::vector<std::string> tableNames() const = 0;
    // Fields in their order, with the engine's type codes and sizes.
    virtual db::TableDef tableDef(std::string_view table) const = 0;
    virtual long rowCount(std::string_view table) const = 0;
    // Every row in the table's order, one value per field of tableDef().
    virtual void forEachRow(std::string_view table, const std::function<void(const Riga&)>& row) const = 0;
    // The archive's file when the source is an archive of the suite (a copy can then run as one
    // statement of the database layer), else empty.
    virtual fs::path archivePath() const { return {}; }
};

// The database `name` of `folder`, matched without regard to case: a Jet file is read through
// libmdb, anything else is opened as an archive (read only). An Errore naming the file when it
// is missing, damaged or neither.
std::unique_ptr<Source> openSource(const fs::path& folder, std::string_view name);

// The index of the field named `name` (without regard to case, as a field is found by name),
// -1 when the table has none.
int fieldIndex(const db::TableDef& def, std::string_view name);

// True when a row's NumeroHotel is above 0 (an empty value is not).
bool albergoValido(const db::Value& numeroHotel);

// What a field holds when a copy has nothing for it: one blank in a text, 0 elsewhere.
db::Value vuoto(db::FieldType type);

} // namespace archiveupgrade

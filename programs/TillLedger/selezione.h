#pragma once
// How the summary reads the archives: one selection of one table at a time, read-only, every
// value bound, every field it names checked against the table first, and every failure naming
// the archive it met.
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include "platform/text/currency.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace tillledger {

// A selection of one table: the fields read, and the condition and order with the fields
// they name, so that every field is known to be there before the rows are read.
struct Selezione {
    const char* tabella;
    std::vector<std::string> campi;
    std::string condizione;  // "WHERE ... ORDER BY ..." with "?" for each value
    std::vector<std::string> nominati;
};

// The five fields of the document key, then `altri`.
std::vector<std::string> chiaveE(std::initializer_list<const char*> altri);

// An empty amount or number reads as 0.
inline text::Currency importo(const db::Value& v) { return v.isNull() ? text::Currency() : v.toCurrency(); }
inline std::int32_t numero(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }

// Runs `f`; a db::Error it raises comes back with the archive's name in front.
void nelArchivio(const char* file, const std::function<void()>& f);

// The archive `file` opened read-only in `folder` (empty: the archives folder).
db::Database apri(const char* file, const std::filesystem::path& folder);

// Runs `f` on each row of a selection of an archive, the values bound. A field the table
// lacks is an error naming it, never a constant the engine would read in its place.
void ogniRiga(db::Database& d, const char* file, const Selezione& s, const std::vector<db::Value>& params,
              const std::function<void(db::Recordset&)>& f);

} // namespace tillledger

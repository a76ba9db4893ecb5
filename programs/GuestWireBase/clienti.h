#pragma once
// GuestWireBase.mdb: the guests who arrived within a range of dates, one row a card in the
// table Clienti, for the installation's police card document SchedePS.doc to read.
#include "platform/db/field_type.h"

#include <filesystem>
#include <functional>
#include <string>

namespace guestwirebase {

namespace fs = std::filesystem;

inline constexpr const char kFileClienti[] = "GuestWireBase.mdb";
inline constexpr const char kDocumento[] = "SchedePS.doc";

// Clienti: thirteen fields, no key and no index.
const db::TableDef& clientiDef();

// Makes GuestWireBase.mdb of `folder` with its empty table when the file is missing.
void CreaDatabaseClienti(const fs::path& folder = {});

// How far the run is: `fatti` cards written of `totale` selected.
using Avanzamento = std::function<void(long fatti, long totale)>;

// Rebuilds GuestWireBase.mdb of `folder` with the cards that arrived from `DataDal` to
// `DataAl` (dd/mm/yyyy texts, taken by place and unchecked), of any hotel above 0 and with
// no "*" in Lingua, by arrival. The new database replaces the old one whole: any failure (framework::RunError
// for the clerk) leaves the previous one as it was. Returns the rows written.
long RiempiClienti(const fs::path& folder, const std::string& DataDal, const std::string& DataAl,
                   const Avanzamento& avanzamento = {});

} // namespace guestwirebase

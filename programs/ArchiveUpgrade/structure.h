#pragma once
// The structure print of a database: its tables and their fields with type names and sizes,
// as lines of text to a port or a file.
#include "programs/ArchiveUpgrade/source.h"

#include <string>
#include <string_view>
#include <vector>

namespace archiveupgrade {

// "Database : Fatture.mdb", "   Tabella : DatiFattura", then one line a field: its trimmed
// name padded to 30 characters, the type name, and the size in the next print zone.
std::vector<std::string> righeStruttura(const Source& s);

// The lines of `file` of `cartella` written to `destinazione` ("LPT1", a file name).
void stampaStruttura(const fs::path& cartella, std::string_view file, std::string_view destinazione);

} // namespace archiveupgrade

#pragma once
// The allotments' own store Davurivadu.mdb (Riserva, Scadenze, DatiScadenza,
// CamereAssegnate): made once when missing, then only opened.
#include "platform/db/database.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace archives {

// Makes Davurivadu.mdb in `folder` (default: the archives folder) when no file of that name
// is there. A file already there is never touched, not even to add a table it lacks.
void CreaAllotments(const std::filesystem::path& folder = {});

// Opens Davurivadu.mdb for the reader of `tables`. A missing file or table is a db::Error
// whose text names it in Italian, for the clerk.
db::Database apriAllotments(const std::vector<std::string_view>& tables, const std::filesystem::path& folder = {},
                            bool readOnly = false);

} // namespace archives

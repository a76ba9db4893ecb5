#pragma once
// The availability database Disponibilita.mdb (DisponibilitàTipi, Monitor), made where it is
// missing by the writers, and the chart colours Colori.mdb, which come with the hotel's
// archives and are only read.
#include "platform/db/database.h"

#include <filesystem>

namespace archives {

// Opens Disponibilita.mdb in `folder` (default: the archives folder), making the file whole
// when it is missing and adding a table it lacks; what is there is left as it is.
db::Database apriDisponibilita(const std::filesystem::path& folder = {});

// Opens Colori.mdb read only. A missing file or table is a db::Error whose text names it in
// Italian, for the clerk.
db::Database apriColori(const std::filesystem::path& folder = {});

} // namespace archives

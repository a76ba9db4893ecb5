/*
 * Opens two databases under different rules. The availability one goes through openOrCreate and is
 * completed from its definition, while the colours one must already be there with its table and is
 * never written.
 */
#include "archives/availability.h"

#include "archives/create.h"
#include "archives/definitions.h"
#include "platform/db/error.h"
#include "platform/files/files.h"

#include <string>

namespace archives {

db::Database apriDisponibilita(const std::filesystem::path& folder) {
    return openOrCreate(archive(file::Disponibilita), folder);
}

db::Database apriColori(const std::filesystem::path& folder) {
    const std::filesystem::path dir = folder.empty() ? files::archivesFolder() : folder;
    if (!files::exists(files::resolve(dir, file::Colori)))
        throw db::Error(db::err::kFileNotFoundDb, std::string("Archivio ") + file::Colori + " non trovato.");
    db::Database db = db::Database::open(file::Colori, dir, true);
    // Needs the open database, so a missing file is always reported before a missing table.
    if (!db.hasTable(Colori::kTable))
        throw db::Error(db::err::kTableNotFound, std::string("Nell'archivio ") + file::Colori +
                                                     " manca la tabella " + Colori::kTable + ".");
    return db;
}

} // namespace archives

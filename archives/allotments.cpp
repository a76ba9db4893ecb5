/*
 * Creates the allotment store when it is absent and opens it for readers once the file and the
 * tables they ask for are known to exist. An empty folder resolves the same way in both functions,
 * so they act on the same file. Opening never creates: where the file may be missing,
 * CreaAllotments has to run first.
 */
#include "archives/allotments.h"

#include "archives/create.h"
#include "archives/definitions.h"
#include "platform/db/error.h"
#include "platform/files/files.h"

#include <string>

namespace archives {

namespace {

std::filesystem::path where(const std::filesystem::path& folder) {
    return folder.empty() ? files::archivesFolder() : folder;
}

} // namespace

void CreaAllotments(const std::filesystem::path& folder) {
    const std::filesystem::path dir = where(folder);
    if (files::exists(files::resolve(dir, file::Davurivadu))) return;
    // createArchive returns an open database, closed here because the caller gets none.
    createArchive(archive(file::Davurivadu), dir).close();
}

db::Database apriAllotments(const std::vector<std::string_view>& tables, const std::filesystem::path& folder,
                            bool readOnly) {
    const std::filesystem::path dir = where(folder);
    if (!files::exists(files::resolve(dir, file::Davurivadu)))
        throw db::Error(db::err::kFileNotFoundDb, std::string("Archivio ") + file::Davurivadu + " non trovato.");
    db::Database db = db::Database::open(file::Davurivadu, dir, readOnly);
    // The first missing table ends the check; an empty list checks nothing.
    for (std::string_view t : tables)
        if (!db.hasTable(t))
            throw db::Error(db::err::kTableNotFound, "Nell'archivio " + std::string(file::Davurivadu) +
                                                         " manca la tabella " + std::string(t) + ".");
    return db;
}

} // namespace archives

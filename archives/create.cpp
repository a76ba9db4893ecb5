#include "archives/create.h"

#include "platform/files/files.h"

#include <stdexcept>

namespace archives {

namespace {

std::filesystem::path where(const std::filesystem::path& folder) {
    return folder.empty() ? files::archivesFolder() : folder;
}

void addMissingTables(db::Database& db, const ArchiveDef& def) {
    db.beginTrans();
    try {
        for (const db::TableDef* t : def.tables)
            if (!db.hasTable(t->name)) db.createTable(*t);
        db.commitTrans();
    } catch (...) {
        db.rollback();
        throw;
    }
}

} // namespace

const ArchiveDef& archive(std::string_view file) {
    const ArchiveDef* a = findArchive(file);
    if (!a) throw std::invalid_argument("archivio sconosciuto: " + std::string(file));
    return *a;
}

db::Database createArchive(const ArchiveDef& def, const std::filesystem::path& folder) {
    const std::filesystem::path dir = where(folder);
    db::Database db = db::Database::create(def.file, kLocale, 0, dir);
    try {
        addMissingTables(db, def);
    } catch (...) {
        const std::filesystem::path file = db.path();
        db.close();
        files::removeIfPresent(file);
        throw;
    }
    return db;
}

db::Database openOrCreate(const ArchiveDef& def, const std::filesystem::path& folder) {
    const std::filesystem::path dir = where(folder);
    if (!files::exists(files::resolve(dir, def.file))) return createArchive(def, dir);
    db::Database db = db::Database::open(def.file, dir);
    addMissingTables(db, def);
    return db;
}

} // namespace archives

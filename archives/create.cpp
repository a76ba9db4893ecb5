#include "archives/create.h"

#include "platform/files/files.h"

#include <stdexcept>

#include <unistd.h>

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

db::Database createWhole(std::string_view file, const std::vector<const db::TableDef*>& tables,
                         const std::filesystem::path& folder, const std::function<void(db::Database&)>& fill) {
    const std::filesystem::path dir = where(folder);
    if (files::exists(files::resolve(dir, file)))
        throw db::Error(db::err::kDatabaseExists, "L'archivio '" + std::string(file) + "' esiste già");
    // Hidden and of this process only, so two creators never share one.
    const std::string temp = "." + std::string(file) + "." + std::to_string(::getpid()) + ".nuovo";
    files::removeIfPresent(files::resolve(dir, temp));
    std::filesystem::path made;
    try {
        db::Database db = db::Database::create(temp, kLocale, 0, dir);
        made = db.path();
        db.beginTrans();
        for (const db::TableDef* t : tables) db.createTable(*t);
        if (fill) fill(db);
        db.commitTrans();
        db.close();
        files::rename(made, files::resolve(dir, file));
    } catch (...) {
        if (!made.empty()) files::removeIfPresent(made);
        throw;
    }
    return db::Database::open(file, dir);
}

db::Database createArchive(const ArchiveDef& def, const std::filesystem::path& folder) {
    return createWhole(def.file, def.tables, folder);
}

db::Database openOrCreate(const ArchiveDef& def, const std::filesystem::path& folder) {
    const std::filesystem::path dir = where(folder);
    if (!files::exists(files::resolve(dir, def.file))) return createArchive(def, dir);
    db::Database db = db::Database::open(def.file, dir);
    addMissingTables(db, def);
    return db;
}

} // namespace archives

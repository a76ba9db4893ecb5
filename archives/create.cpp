#include "archives/create.h"

#include "platform/files/files.h"
#include "platform/files/work_copy.h"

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

namespace {

// A failure while the archive is made aside names the archive, never the hidden copy.
std::string namedAfter(std::string message, std::string_view temp, std::string_view file) {
    for (size_t at; (at = message.find(temp)) != std::string::npos;) message.replace(at, temp.size(), file);
    return message;
}

// Makes `file` whole in `dir` under a hidden name of this process, then `putInPlace` moves it
// under its own name; a failure anywhere removes what was made.
db::Database buildAside(std::string_view file, const std::vector<const db::TableDef*>& tables,
                        const std::filesystem::path& dir, const std::function<void(db::Database&)>& fill,
                        const std::function<void(const std::filesystem::path&, const std::filesystem::path&)>& putInPlace) {
    // Hidden and of this process only, so two creators never share one.
    const std::string temp = files::fromPath(files::workCopy(dir, file, "nuovo").filename());
    // A creation that fails half-way (the disk full at its first page) leaves the file as well.
    const std::filesystem::path made = files::resolve(dir, temp);
    files::removeIfPresent(made);
    try {
        // Nobody opens the hidden file before it is in place, and it is synced whole just before:
        // its own commits need not wait for the disk.
        db::Database db = db::Database::createAside(temp, dir);
        db.beginTrans();
        for (const db::TableDef* t : tables) db.createTable(*t);
        if (fill) fill(db);
        db.commitTrans();
        db.close();
        files::syncFile(made);
        putInPlace(made, files::resolve(dir, file));
    } catch (const db::Error& e) {
        files::removeIfPresent(made);
        throw db::Error(e.number(), "Impossibile creare l'archivio '" + std::string(file) + "' nella cartella '" +
                                        files::fromPath(dir) + "': " + namedAfter(e.description(), temp, file));
    } catch (const files::Error& e) {
        files::removeIfPresent(made);
        throw files::Error(e.number(), namedAfter(e.what(), temp, file), files::resolve(dir, file));
    } catch (...) {
        files::removeIfPresent(made);
        throw;
    }
    return db::Database::open(file, dir);
}

} // namespace

db::Database createWhole(std::string_view file, const std::vector<const db::TableDef*>& tables,
                         const std::filesystem::path& folder, const std::function<void(db::Database&)>& fill) {
    const std::filesystem::path dir = where(folder);
    if (files::exists(files::resolve(dir, file)))
        throw db::Error(db::err::kDatabaseExists, "L'archivio '" + std::string(file) + "' esiste già");
    return buildAside(file, tables, dir, fill, [file](const auto& made, const std::filesystem::path& target) {
        try {
            files::rename(made, target);
        } catch (const files::Error&) {
            // Another workstation put its own in place meanwhile: that one stays.
            if (files::exists(target))
                throw db::Error(db::err::kDatabaseExists, "L'archivio '" + std::string(file) + "' esiste già");
            throw;
        }
    });
}

void createWholeIfMissing(std::string_view file, const std::vector<const db::TableDef*>& tables,
                          const std::filesystem::path& folder) {
    if (files::exists(files::resolve(where(folder), file))) return;
    try {
        createWhole(file, tables, folder).close();
    } catch (const db::Error& e) {
        if (e.number() != db::err::kDatabaseExists) throw;
    }
}

db::Database replaceWhole(std::string_view file, const std::vector<const db::TableDef*>& tables,
                          const std::filesystem::path& folder, const std::function<void(db::Database&)>& fill) {
    return buildAside(file, tables, where(folder), fill, [](const auto& made, const std::filesystem::path& target) {
        // A journal the old file left behind would be played back into the new one.
        std::filesystem::path journal = target;
        journal += "-journal";
        files::removeIfPresent(journal);
        files::replace(made, target);
    });
}

db::Database createArchive(const ArchiveDef& def, const std::filesystem::path& folder) {
    return createWhole(def.file, def.tables, folder, [&](db::Database& db) {
        for (const db::IndexDef& i : def.indexes) db.createIndex(i);
        for (const db::RelationDef& r : def.relations) db.createRelation(r);
    });
}

db::Database openOrCreate(const ArchiveDef& def, const std::filesystem::path& folder) {
    const std::filesystem::path dir = where(folder);
    if (!files::exists(files::resolve(dir, def.file))) {
        try {
            return createArchive(def, dir);
        } catch (const db::Error& e) {
            if (e.number() != db::err::kDatabaseExists) throw;  // another workstation made it meanwhile
        }
    }
    db::Database db = db::Database::open(def.file, dir);
    addMissingTables(db, def);
    return db;
}

} // namespace archives

/*
 * Takes the run locks and does the file work under them, turning lower-level errors into RunErrors
 * whose text names the folder or file and adds the cause. Callers pass the RunLock itself, and its
 * folder decides where the files go.
 */
#include "framework/work_database.h"

#include "archives/create.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"

namespace framework {

bool takeShortLock(files::NamedLock& lock, std::chrono::milliseconds wait) { return lock.lock(wait); }

RunLock::RunLock(std::string_view name, std::string busyMessage, const std::filesystem::path& folder,
                 std::chrono::milliseconds wait)
    : name_(name), folder_(folder.empty() ? files::archivesFolder() : folder) {
    try {
        lock_ = std::make_unique<files::NamedLock>(folder_, name_);
        // RunBusy is not a files::Error, so it passes the handler below with its message
        // unchanged.
        if (!takeShortLock(*lock_, wait)) throw RunBusy(busyMessage);
    } catch (const files::Error& e) {
        throw RunError("Impossibile riservare gli archivi di " + files::fromPath(folder_) + ": " + e.what());
    }
}

void rebuildWorkDatabase(const RunLock& run, std::string_view file, const std::vector<const db::TableDef*>& tables,
                         const std::function<void(db::Database&)>& fill) {
    try {
        archives::replaceWhole(file, tables, run.folder(), fill).close();
    } catch (const RunError&) {
        // Passed on as it is; the next handler takes any std::exception and would put a second
        // prefix before the message.
        throw;
    } catch (const std::exception& e) {
        throw RunError("Impossibile preparare l'archivio di lavoro " + std::string(file) + ": " + e.what());
    }
}

void writeWorkFile(const RunLock& run, std::string_view file, const std::vector<std::string>& lines) {
    try {
        files::AtomicFile out(files::resolve(run.folder(), std::string(file)));
        for (const std::string& l : lines) out.writeLine(l);
        // Until this call the old file stays in place, so an error while writing the lines leaves
        // it whole.
        out.commit();
    } catch (const std::exception& e) {
        throw RunError("Impossibile scrivere il file " + std::string(file) + ": " + e.what());
    }
}

void readArchive(const std::filesystem::path& folder, std::string_view file,
                 const std::function<void(db::Database&)>& read) {
    try {
        db::Database d = db::Database::open(file, folder, true);
        read(d);
    } catch (const db::Error& e) {
        // Only a db::Error is reworded; anything else thrown by `read` reaches the caller
        // unchanged.
        throw RunError("Impossibile leggere l'archivio " + std::string(file) + ": " + e.what());
    }
}

} // namespace framework

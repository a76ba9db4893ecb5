#pragma once
// Work databases and hand-off files with fixed names in the archives folder, shared by every
// workstation: a run takes the folder's run lock of that name, rebuilds the database aside
// and puts it in place whole, so two workstations never mix their rows and a reader never
// finds half a database.
#include "platform/db/database.h"
#include "platform/files/named_lock.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

// A failure to show the clerk as it stands (Italian); nothing was changed.
class RunError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Another workstation holds the run lock.
class RunBusy : public RunError {
public:
    using RunError::RunError;
};

// How long a run waits for another workstation's run to end before it gives up.
inline constexpr std::chrono::milliseconds kRunLockWait{5000};

// Takes `lock` for a short write of a desk (a registration, a closing), waiting at most `wait`
// for another workstation's own short write to end; false when it still holds the lock then.
// A lock held for a long run or a program's life is taken with tryLock: the clerk is told at once.
bool takeShortLock(files::NamedLock& lock, std::chrono::milliseconds wait = kRunLockWait);

// The run lock `name` of `folder` (default: the archives folder), held for the object's life.
class RunLock {
public:
    // Waits at most `wait` for the lock; RunBusy with `busyMessage` when another still holds it.
    RunLock(std::string_view name, std::string busyMessage, const std::filesystem::path& folder = {},
            std::chrono::milliseconds wait = kRunLockWait);
    RunLock(RunLock&&) noexcept = default;
    RunLock& operator=(RunLock&&) noexcept = default;
    ~RunLock() = default;

    const std::string& name() const { return name_; }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::string name_;
    std::filesystem::path folder_;
    std::unique_ptr<files::NamedLock> lock_;
};

// Rebuilds the work database `file` in the run's folder from `tables`, with the rows `fill`
// writes, under a temporary name, and puts it in place of the old one in one rename. Any
// failure (of `fill` too) leaves the old database as it was: a RunError naming the file
// with the cause. Every writer of `file` takes the same run lock.
void rebuildWorkDatabase(const RunLock& run, std::string_view file, const std::vector<const db::TableDef*>& tables,
                         const std::function<void(db::Database&)>& fill);

// Writes the fixed-name text file `file` (a trace, a list, a spreadsheet file) in the run's
// folder anew, each line ended by CR LF, through a swap file: the old file stays whole until
// the new one is. A file that cannot be replaced is a RunError naming it with the cause, and
// the run stops there; it is never appended to.
void writeWorkFile(const RunLock& run, std::string_view file, const std::vector<std::string>& lines);

// Opens the archive `file` of `folder` read-only for `read`; a db::Error on the way becomes a
// RunError naming the archive, for the clerk.
void readArchive(const std::filesystem::path& folder, std::string_view file,
                 const std::function<void(db::Database&)>& read);

} // namespace framework

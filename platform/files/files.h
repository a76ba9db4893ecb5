#pragma once
// The archives folder and the names in it, matched without regard to case as on Windows,
// and the everyday file operations of the programs.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace files {

namespace fs = std::filesystem;

// Every failure of this layer. The text is Windows-1252 and names the file; `number()` is
// the number the old runtime gave the same failure (53 file not found, 76 path not found,
// 70 permission denied, 58 file exists, 61 disk full, 62 input past end, 52 bad name,
// 75 any other access error), so callers can keep their tests on it.
class Error : public std::runtime_error {
public:
    Error(int number, const std::string& message, fs::path file = {});
    int number() const { return number_; }
    const fs::path& file() const { return file_; }

private:
    int number_;
    fs::path file_;
};

// Converts a Windows-1252 name to the operating system's path and back.
fs::path toPath(std::string_view cp1252Name);
std::string fromPath(const fs::path& p);

// The existing entry of `folder` whose name matches `name` whatever its case
// (each component of a relative name with backslashes or slashes is matched in turn),
// else `folder / name` as written. Trailing blanks and dots of a component are dropped,
// as Windows drops them; "." is skipped and ".." goes up.
fs::path resolve(const fs::path& folder, std::string_view name);

// The archives folder: the current folder, as the programs are started in it.
fs::path archivesFolder();

// `name` when it is one plain file name (no separator, no drive, not "." or "..", no
// control or wildcard character, not a device name); else an Error. For names built
// from outside input before they reach resolve().
std::string checkedName(std::string_view name);

// --- Whole-file operations. Paths are the operating system's (see resolve(), filePath()).
bool exists(const fs::path& p);                    // a file or a folder
bool isFolder(const fs::path& p);
std::uintmax_t length(const fs::path& p);           // Error when missing
void kill(const fs::path& p);                       // delete; Error when missing or refused
bool removeIfPresent(const fs::path& p) noexcept;   // delete, failure ignored; true when gone by us
// Renames; Error when the source is missing or another file has the target's name.
void rename(const fs::path& from, const fs::path& to);
// Renames over the target, which may exist (a file, not a folder): the swap of a file made
// aside. Error when it cannot; the target then stays as it was.
void replace(const fs::path& from, const fs::path& to);
// Waits until the file's bytes are on the disk (a file written without syncing, before it is moved into place).
void syncFile(const fs::path& p);
// Copies, replacing the target through a swap, so it is never half-copied.
void copy(const fs::path& from, const fs::path& to);
bool makeFolder(const fs::path& p) noexcept;        // failure (even "exists") ignored

// The whole content, byte for byte.
std::string readFile(const fs::path& p);
// Replaces the whole file through a swap (see AtomicFile in line_file.h).
void writeFile(const fs::path& p, std::string_view bytes);

// --- Listings.
struct DirEntry {
    std::string name;  // Windows-1252
    fs::path path;
    std::uintmax_t size = 0;
    std::chrono::system_clock::time_point modified;
    bool folder = false;
};

// True when `name` matches the Windows wildcard `pattern` ("*", "?") without regard to case.
// "*.*" matches every name and "X.*" also matches "X", as Windows does.
bool matchesWildcard(std::string_view pattern, std::string_view name);

// True for the suite's own work files, which no listing shows a clerk: names that begin with "."
// (the hidden lock and swap files) and SQLite's rollback journals ("Conto.mdb-journal").
bool isWorkFile(std::string_view name);

// The entries of `folder` whose names match `pattern` ("CKI*", "*.mdb"), files only unless
// `withFolders`, in case-blind name order, with size and modification time. Work files are
// left out (isWorkFile). A missing folder lists nothing.
std::vector<DirEntry> list(const fs::path& folder, std::string_view pattern, bool withFolders = false);

} // namespace files

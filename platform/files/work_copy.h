#pragma once
// Hidden work copies named after the process that makes them: a file made whole aside before it
// goes in place, a swap file, a folder on its way out. A run that is killed leaves its copy
// behind; the next maker in the same folder removes those whose process has ended. The host's
// name is part of the name, so that a folder shared by several workstations never loses the
// copy of a run still going on another one.
#include <filesystem>
#include <string>
#include <string_view>

namespace files {

namespace fs = std::filesystem;

// ".<name>.<pid>@<host>.<kind>" in `folder` (`name` in Windows-1252), this process's own; `kind` a word such as
// "nuovo" or "swap". Before the first name in a folder, the folder is swept of the dead copies.
fs::path workCopy(const fs::path& folder, std::string_view name, std::string_view kind);

// Removes from `folder` the work copies, files or folders, and their SQLite journals, that
// processes of this host left and that have ended. Copies of other hosts and of live processes
// stay; what cannot be removed stays too, for a later run.
void removeDeadWorkCopies(const fs::path& folder);

// Makes the folder `p` (a work folder, often a copy's); an Error saying why it cannot, a folder
// already there included, that names the folder the clerk knows.
void createFolder(const fs::path& p);

// Whose copy a file or folder name is, when it is one: the process and host.
struct WorkCopyOwner {
    long pid = 0;
    std::string host;
    std::string name;  // the name it was made for ("Fatture.mdb"; a swap file's with its serial)
};
bool workCopyOwner(std::string_view fileName, WorkCopyOwner& owner);

// This host's name as work copies carry it.
const std::string& workCopyHost();

} // namespace files

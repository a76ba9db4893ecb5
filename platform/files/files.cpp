/*
 * Carries out file operations on system paths and maps Windows-style names onto them, matching
 * case-blind where the system itself may not. A name from outside goes through checkedName, then
 * resolve, which walks it component by component to an existing entry; the operations then work on
 * the resulting path. System errors pass through the two detail::fail overloads, which turn errno
 * into a numbered Error with a message for the user. Whole-file writes go through AtomicFile and
 * take effect at its commit, while renames also sync the target's folder.
 */
#include "platform/files/files.h"

#include "platform/files/internal.h"
#include "platform/files/line_file.h"
#include "platform/files/windows_path.h"
#include "platform/files/work_copy.h"
#include "platform/text/casefold.h"
#include "platform/text/cp1252.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

Error::Error(int number, const std::string& message, fs::path file)
    : std::runtime_error(message), number_(number), file_(std::move(file)) {}

fs::path toPath(std::string_view cp1252Name) { return fs::path(text::cp1252ToUtf8(cp1252Name)); }

std::string fromPath(const fs::path& p) { return text::utf8ToCp1252(p.string()); }

namespace detail {

namespace {

// A null text means there is no wording of our own, and fail then uses the system's message for
// the errno.
struct Reason {
    int number;
    const char* text;
};

// Several errno values share a number, so callers that test the number cannot tell a read-only
// disk (EROFS) from a missing permission (EACCES): both are 70.
Reason reasonOf(int err) {
    switch (err) {
    case ENOENT: return {53, "file non trovato"};
    case ENOTDIR: return {76, "percorso non trovato"};
    case EACCES:
    case EPERM:
    case EROFS: return {70, "accesso negato"};
    case EEXIST:
    case ENOTEMPTY: return {58, "esiste già"};
    case ENOSPC:
    case EDQUOT: return {61, "disco pieno"};
    case EIO: return {57, "errore di lettura o scrittura del disco"};
    case EISDIR: return {75, "è una cartella"};
    case ENAMETOOLONG: return {52, "nome troppo lungo"};
    case EBUSY:
    case ETXTBSY: return {70, "file in uso"};
    default: return {75, nullptr};
    }
}

} // namespace

void fail(int number, std::string_view action, const fs::path& file, std::string_view why) {
    std::string message(action);
    message += " \"";
    message += fromPath(file);
    message += "\": ";
    message += why;
    throw Error(number, message, file);
}

namespace {

// The folder a clerk knows for a hidden work file (a lock, a swap file, a process's work copy
// or a file inside one), else empty.
fs::path visibleFolderOf(const fs::path& file) {
    // For "dati/.x" the answer is "dati". Inside a work copy the loop below climbs out of every
    // nested work-copy folder, so the message names a folder the user can see.
    const std::string name = file.filename().string();
    fs::path folder = file.parent_path();
    WorkCopyOwner owner;
    const bool hidden = name.size() > 1 && name[0] == '.' && name != "..";
    const bool inWorkCopy = workCopyOwner(folder.filename().string(), owner);
    if (!hidden && !inWorkCopy) return {};
    while (workCopyOwner(folder.filename().string(), owner)) folder = folder.parent_path();
    // An empty path is this function's answer for "not hidden", so the current folder has to be
    // returned as ".".
    return folder.empty() ? fs::path(".") : folder;
}

} // namespace

// Takes errno as an argument because the checks made here can overwrite the global one. It never
// returns: every path ends in a throw.
void fail(std::string_view action, const fs::path& file, int err) {
    // A folder that cannot be written, or a full disk, is told by the folder, not by a hidden file in it.
    if (err == EACCES || err == EPERM || err == EROFS || err == ENOSPC || err == EDQUOT)
        if (const fs::path folder = visibleFolderOf(file); !folder.empty()) {
            // The numbers stay those of reasonOf (61 and 70); only the wording changes, and the
            // Error still carries the real file.
            const std::string shown = "\"" + fromPath(folder) + "\"";
            if (err == ENOSPC || err == EDQUOT)
                throw Error(61, "Disco pieno: impossibile scrivere nella cartella " + shown, file);
            throw Error(70, "La cartella " + shown + " è di sola lettura o non si ha il permesso di scriverci",
                        file);
        }
    Reason r = reasonOf(err);
    // The system reports ENOENT for a missing file and for a missing folder on the way to it;
    // looking at the parent separates 53 from 76. An empty parent is the current folder and is not
    // tested.
    if (err == ENOENT && !file.parent_path().empty() && !fs::exists(file.parent_path()))
        r = {76, "percorso non trovato"};
    fail(r.number, action, file, r.text ? std::string(r.text) : text::utf8ToCp1252(std::strerror(err)));
}

// Returns a descriptor the caller must close. An open interrupted by a signal is retried, and
// O_CLOEXEC keeps the descriptor from programs started later. The mode 0666, reduced by the umask,
// matters only when flags create the file.
int openFile(const fs::path& p, int flags, std::string_view action) {
    int fd;
    do fd = ::open(p.c_str(), flags | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) fail(action, p, errno);
    return fd;
}

void writeAll(int fd, std::string_view bytes, const fs::path& p) {
    // write may take only part of the bytes; the loop drops what was taken and goes on with the
    // rest.
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("Impossibile scrivere", p, errno);
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

// May return fewer than n bytes; 0 means end of file, which is what stops the loops in copy and
// readFile.
size_t readSome(int fd, char* buffer, size_t n, const fs::path& p) {
    for (;;) {
        ssize_t got = ::read(fd, buffer, n);
        if (got >= 0) return static_cast<size_t>(got);
        if (errno != EINTR) fail("Impossibile leggere", p, errno);
    }
}

// A rename survives a power cut only once its folder is on disk too. Failure is ignored because
// the rename has already happened by then.
void syncFolder(const fs::path& folder) noexcept {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    // Holds because the names are Windows-1252, one byte per character: changing case never
    // changes the length.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (text::upperChar(static_cast<unsigned char>(a[i])) != text::upperChar(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace detail

namespace {

// Windows ignores blanks and dots at the end of a name ("fd1 " is "fd1").
std::string_view windowsComponent(std::string_view c) {
    // These two must come before the trimming, which would turn both into an empty component and
    // lose the step up.
    if (c == "." || c == "..") return c;
    while (!c.empty() && (c.back() == ' ' || c.back() == '.')) c.remove_suffix(1);
    return c;
}

// The entry of `folder` named `component` whatever its case; the exact spelling wins, then
// the first in byte order, so the choice never depends on the order the system lists in.
fs::path findEntry(const fs::path& folder, std::string_view component) {
    fs::path exact = folder / toPath(component);
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is missing still counts as an
    // entry with this name.
    if (fs::exists(fs::symlink_status(exact, ec))) return exact;
    std::string best;
    fs::path bestPath;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string name = fromPath(it->path().filename());
        if (detail::sameNameIgnoringCase(name, component) && (bestPath.empty() || name < best)) {
            best = name;
            bestPath = folder / it->path().filename();
        }
    }
    // With no match, or a folder that cannot be read, the name as written is returned, so a caller
    // can create the file there.
    return bestPath.empty() ? exact : bestPath;
}

} // namespace

// With folder "dati" and name "Sub\FD1. ", "Sub" is looked up in "dati", then "FD1" in the entry
// found, which may be "dati/sub/fd1". A leading separator gives an empty component, so the name
// stays relative to the folder.
fs::path resolve(const fs::path& folder, std::string_view name) {
    // The system would end the name at a NUL and reach another file.
    if (name.find('\0') != std::string_view::npos)
        throw Error(52, "Nome di file non valido: contiene il carattere di codice 0");
    fs::path current = folder;
    // "dati/" has no file name and becomes "dati"; otherwise a following ".." would remove only
    // the slash. The root "/" has no relative part and is left alone.
    if (!current.has_filename() && current.has_relative_path()) current = current.parent_path();
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view component = windowsComponent(name.substr(start, end - start));
        start = end + 1;
        if (component.empty() || component == ".") continue;
        if (component == "..") {
            // Once nothing is left to remove, ".." is appended instead: from "a", "..\..\b" goes
            // through "" and ".." to "../b".
            if (current.has_filename() && current.filename() != "..")
                current = current.parent_path();
            else
                current /= "..";
            continue;
        }
        current = findEntry(current, component);
    }
    return current;
}

// Asked again at each call, so a change of the current folder moves the archives folder with it.
fs::path archivesFolder() { return fs::current_path(); }

std::string checkedName(std::string_view name) {
    auto refuse = [&](const char* why) {
        // The message shows at most 200 characters with control codes replaced by "?", so a long
        // or binary name cannot spoil it.
        std::string shown(name.substr(0, 200));
        for (char& c : shown)
            if (static_cast<unsigned char>(c) < 32) c = '?';
        throw Error(52, "Nome di file non valido \"" + shown + "\": " + why);
    };
    if (name.empty() || windowsComponent(name).empty()) refuse("nome vuoto");
    if (name == "." || name == "..") refuse("non è un nome di file");
    if (name.size() > 255) refuse("nome troppo lungo");
    for (char c : name) {
        auto u = static_cast<unsigned char>(c);
        // The test below 32 must come first: strchr also finds the terminating NUL, and for higher
        // codes the list alone decides.
        if (u < 32 || std::strchr("\\/:*?\"<>|", c)) refuse("contiene caratteri non ammessi");
    }
    if (!deviceName(name).empty()) refuse("è il nome di una periferica");
    // The name comes back unchanged, trailing blanks or dots included; resolve is what drops
    // those.
    return std::string(name);
}

// stat follows links, so a link to a missing target does not exist here, although findEntry
// accepts it.
bool exists(const fs::path& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

bool isFolder(const fs::path& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::uintmax_t length(const fs::path& p) {
    struct stat st;
    if (::stat(p.c_str(), &st) != 0) detail::fail("Impossibile leggere la lunghezza di", p, errno);
    return static_cast<std::uintmax_t>(st.st_size);
}

void kill(const fs::path& p) {
    // Tested first because the error unlink gives for a folder differs between systems; here it is
    // always 75 with a clear text.
    if (isFolder(p)) detail::fail(75, "Impossibile cancellare", p, "è una cartella");
    if (::unlink(p.c_str()) != 0) detail::fail("Impossibile cancellare", p, errno);
}

// False covers a missing file, a folder and a refused deletion alike.
bool removeIfPresent(const fs::path& p) noexcept { return !isFolder(p) && ::unlink(p.c_str()) == 0; }

void rename(const fs::path& from, const fs::path& to) {
    struct stat a, b;
    if (::lstat(from.c_str(), &a) != 0) detail::fail("Impossibile rinominare", from, errno);
    // The same file under another case is a change of case, not a clash.
    const bool stesso = ::lstat(to.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    if (!stesso) {
        // The test and the rename in one step: another process renaming onto the same name at
        // the same moment must be refused, never have its file replaced.
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
            detail::syncFolder(to.parent_path());
            return;
        }
        if (errno == EEXIST) detail::fail(58, "Impossibile rinominare in", to, "esiste già");
        // These three mean the flag is not supported here; any other error is a real failure of
        // the rename.
        if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
            detail::fail("Impossibile rinominare", from, errno);
        // A file system without the no-replace rename: the test, then the rename.
        if (::lstat(to.c_str(), &b) == 0) detail::fail(58, "Impossibile rinominare in", to, "esiste già");
    }
    if (::rename(from.c_str(), to.c_str()) != 0) detail::fail("Impossibile rinominare", from, errno);
    detail::syncFolder(to.parent_path());
}

void syncFile(const fs::path& p) {
    int fd = detail::openFile(p, O_RDONLY, "Impossibile scrivere");
    const int rc = ::fsync(fd);
    // Saved before close, which can overwrite errno.
    const int err = errno;
    ::close(fd);
    if (rc != 0) detail::fail("Impossibile scrivere", p, err);
}

void replace(const fs::path& from, const fs::path& to) {
    if (isFolder(to)) detail::fail(75, "Impossibile sostituire", to, "è una cartella");
    // rename swaps the name in one step but cannot cross file systems, so the file made aside must
    // be on the target's. Otherwise EXDEV ends as number 75.
    if (::rename(from.c_str(), to.c_str()) != 0) detail::fail("Impossibile sostituire", to, errno);
    detail::syncFolder(to.parent_path());
}

void copy(const fs::path& from, const fs::path& to) {
    int in = detail::openFile(from, O_RDONLY, "Impossibile copiare");
    try {
        // Opened inside the try so that a failure to create the output still closes the input.
        AtomicFile out(to);
        char buffer[1 << 16];
        while (size_t n = detail::readSome(in, buffer, sizeof buffer, from)) out.write(std::string_view(buffer, n));
        out.commit();
    } catch (...) {
        ::close(in);
        throw;
    }
    ::close(in);
}

bool makeFolder(const fs::path& p) noexcept { return ::mkdir(p.c_str(), 0777) == 0; }

std::string readFile(const fs::path& p) {
    int fd = detail::openFile(p, O_RDONLY, "Impossibile leggere");
    std::string bytes;
    struct stat st {};
    // A folder opens for reading without error and fails only at the first read, so it is caught
    // here. If fstat fails, st stays zeroed and the size hint is skipped.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        detail::fail(75, "Impossibile leggere", p, "è una cartella");
    }
    // Only a hint to avoid reallocations: the loop reads until end of file, so a file that has
    // grown since is still read whole.
    if (st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
    char buffer[1 << 16];
    try {
        while (size_t n = detail::readSome(fd, buffer, sizeof buffer, p)) bytes.append(buffer, n);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
    return bytes;
}

void writeFile(const fs::path& p, std::string_view bytes) {
    AtomicFile out(p);
    out.write(bytes);
    out.commit();
}

bool matchesWildcard(std::string_view pattern, std::string_view name) {
    if (pattern == "*" || pattern == "*.*") return true;
    // Iterative match with one back-track point for the last "*".
    auto match = [](std::string_view pat, std::string_view s) {
        // star is the last "*" met and mark the place in the name where its run ends. "A*B" on
        // "AXBB": X fails, so the star takes X; B matches but a B is left over, so the star takes
        // "XB" and the last B matches.
        size_t p = 0, i = 0, star = std::string_view::npos, mark = 0;
        while (i < s.size()) {
            if (p < pat.size() && (pat[p] == '?' || detail::sameNameIgnoringCase(pat.substr(p, 1), s.substr(i, 1)))) {
                ++p;
                ++i;
            } else if (p < pat.size() && pat[p] == '*') {
                star = p++;
                mark = i;
            } else if (star != std::string_view::npos) {
                p = star + 1;
                i = ++mark;
            } else {
                return false;
            }
        }
        while (p < pat.size() && pat[p] == '*') ++p;
        // The name is used up; the pattern matches only if nothing but stars was left.
        return p == pat.size();
    };
    if (match(pattern, name)) return true;
    // "CKI.*" matches "CKI" by trying again without the ".*". Names with a dot were already
    // decided by the first match.
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" && name.find('.') == std::string_view::npos)
        return match(pattern.substr(0, pattern.size() - 2), name);
    return false;
}

bool isWorkFile(std::string_view name) {
    static constexpr std::string_view kJournal = "-JOURNAL";
    if (!name.empty() && name[0] == '.') return true;
    // The strict comparison needs something before the suffix, so a file called just "-journal" is
    // not a work file.
    return name.size() > kJournal.size() && text::upper(name.substr(name.size() - kJournal.size())) == kJournal;
}

std::vector<DirEntry> list(const fs::path& folder, std::string_view pattern, bool withFolders) {
    std::vector<DirEntry> out;
    std::error_code ec;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string name = fromPath(it->path().filename());
        if (name.empty() || isWorkFile(name) || !matchesWildcard(pattern, name)) continue;
        struct stat st;
        // An entry deleted since the folder was read, or a link to nothing, is skipped rather than
        // ending the listing.
        if (::stat(it->path().c_str(), &st) != 0) continue;
        bool dir = S_ISDIR(st.st_mode);
        // Besides folders nobody asked for, this drops pipes, sockets and devices. Links count as
        // what they point to.
        if (dir ? !withFolders : !S_ISREG(st.st_mode)) continue;
        DirEntry e;
        e.name = name;
        // Built from the system's own file name, not from the converted one, so the path does not
        // depend on the conversion to Windows-1252.
        e.path = folder / it->path().filename();
        e.size = dir ? 0 : static_cast<std::uintmax_t>(st.st_size);
        e.modified = std::chrono::system_clock::time_point(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec)));
        e.folder = dir;
        out.push_back(std::move(e));
    }
    std::sort(out.begin(), out.end(), [](const DirEntry& a, const DirEntry& b) {
        std::string ua = text::upper(a.name), ub = text::upper(b.name);
        // The byte comparison settles names that differ only in case, such as "Conto" and "conto",
        // so the order never depends on the system's listing.
        return ua != ub ? ua < ub : a.name < b.name;
    });
    return out;
}

} // namespace files

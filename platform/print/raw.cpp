/*
 * Sends bytes unchanged to a port, a network share or a file named the Windows way. rawTarget()
 * turns the line into a local path, and isFile() then decides how RawOutput holds it: as an
 * AtomicFile that close() commits, or as a descriptor written directly. Failures after opening go
 * through fail(), which lets go of the destination before it throws, so a failed output stays
 * closed.
 */
#include "platform/print/raw.h"

#include "platform/files/environment.h"
#include "platform/files/line_file.h"
#include "platform/files/windows_path.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace print {

namespace {

std::string variable(const std::string& name) {
    const char* v = std::getenv(name.c_str());
    return v ? v : "";
}

std::filesystem::path devicePath(const std::string& device) {
    // A variable for the name as written wins over the built-in paths, even for NUL and CON.
    if (std::string set = variable("SUITE_PORT_" + device); !set.empty()) return set;
    std::string name = device == "PRN" ? "LPT1" : device == "AUX" ? "COM1" : device;
    if (name == "NUL") return "/dev/null";
    if (name == "CON") return "/dev/tty";
    // PRN and AUX get a second look under the port they stand for, so SUITE_PORT_LPT1 also
    // redirects PRN.
    if (name != device)
        if (std::string set = variable("SUITE_PORT_" + name); !set.empty()) return set;
    // Windows counts ports from 1 and the device files from 0: LPT1 gives /dev/lp0, COM2 gives
    // /dev/ttyS1.
    int n = name[3] - '0';
    return (name.compare(0, 3, "LPT") == 0 ? "/dev/lp" : "/dev/ttyS") + std::to_string(n - 1);
}

std::filesystem::path sharePath(std::string_view line, const std::string& name) {
    std::string root = variable("SUITE_SHARE_ROOT");
    if (root.empty())
        throw Error("Il percorso di rete '" + std::string(line) + "' non è raggiungibile da questa postazione");
    // Without its leading slashes the name is relative, so it is looked up under the root:
    // "\\srv\q" becomes "srv\q" there.
    std::string rest = name.substr(name.find_first_not_of("\\/"));
    return files::windowsPath(rest, root).path;
}

bool underDev(const std::filesystem::path& p) {
    // Normalised first, so "/tmp/../dev/lp0" counts as under /dev. The slash in the prefix keeps
    // "/devel/x" out.
    const std::string s = p.lexically_normal().string();
    return s == "/dev" || s.rfind("/dev/", 0) == 0;
}

// A file is written aside and put in place; a port, or anything under /dev, only ever goes to
// what is there: a device that is missing is never made a file of that name.
bool isFile(std::string_view line, const std::filesystem::path& p) {
    // The line is asked again because the path alone does not tell: a variable may send LPT1 to
    // any path, and it is still a port.
    if (files::windowsPath(line).kind == files::PathKind::Device || underDev(p)) return false;
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return true;  // not there yet: a new file
    return S_ISREG(st.st_mode);
}

} // namespace

std::string destinationLine(std::string_view destination, std::string_view line) {
    if (!destination.empty())
        if (std::string set = files::env(destination); !set.empty()) return set;
    return std::string(line);
}

std::filesystem::path rawTarget(std::string_view line) {
    files::WindowsPath p = files::windowsPath(line);
    switch (p.kind) {
    case files::PathKind::Device: return devicePath(p.name);
    case files::PathKind::Share: return sharePath(line, p.name);
    case files::PathKind::File: break;
    }
    return p.path;
}

RawOutput::RawOutput(std::string_view line) : line_(line) {
    if (line_.empty()) throw Error("Nessuna destinazione di stampa");
    target_ = rawTarget(line);
    if (isFile(line, target_)) {
        try {
            file_ = std::make_unique<files::AtomicFile>(target_);
        } catch (const files::Error& e) {
            fail("apertura", e.what());
        }
        return;
    }
    // Not blocking on a line without carrier; writes block again once it is open.
    struct stat st {};
    // A port may be redirected to an ordinary file. It is then appended to, so that each print
    // follows the earlier ones as on paper.
    const bool regular = ::stat(target_.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    // Without O_CREAT a missing device is an error and no file appears in its place. O_NOCTTY
    // keeps a serial line from becoming the program's controlling terminal.
    fd_ = ::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC | (regular ? O_APPEND : 0));
    if (fd_ < 0 && (errno == ENOENT || errno == ENOTDIR || errno == ENXIO || errno == ENODEV))
        throw Error("La porta '" + line_ + "' non c'è su questa postazione: il dispositivo " + target_.string() +
                    " non esiste");
    if (fd_ < 0) fail("apertura", std::strerror(errno));
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
}

RawOutput::~RawOutput() {
    if (fd_ >= 0) ::close(fd_);
}

// Dropping file_ without a commit leaves the old file in place. The reason arrives as a finished
// string, so the close() here cannot change the errno it came from.
void RawOutput::fail(const std::string& what, const std::string& why) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    file_.reset();
    throw Error("Stampa su '" + line_ + "' (" + target_.string() + ") non riuscita, " + what + ": " + why);
}

void RawOutput::write(std::string_view bytes) {
    if (file_) {
        try {
            file_->write(bytes);
        } catch (const files::Error& e) {
            fail("scrittura", e.what());
        }
        return;
    }
    // After close() or a failure neither member is set, so a late write to either kind of
    // destination ends here.
    if (fd_ < 0) throw Error("La destinazione '" + line_ + "' è già chiusa");
    // A device may take only part of the bytes, so the rest is offered again; a call interrupted
    // by a signal is simply repeated.
    while (!bytes.empty()) {
        ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail("scrittura", std::strerror(errno));
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

void RawOutput::writeLine(std::string_view line) {
    std::string out(line);
    out += "\r\n";
    write(out);
}

void RawOutput::close() {
    if (file_) {
        try {
            file_->commit();
        } catch (const files::Error& e) {
            fail("chiusura", e.what());
        }
        file_.reset();
        return;
    }
    if (fd_ < 0) return;
    // Cleared before closing, so that neither fail() nor the destructor closes the same number
    // again, which by then could belong to another file.
    int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) fail("chiusura", std::strerror(errno));
}

} // namespace print

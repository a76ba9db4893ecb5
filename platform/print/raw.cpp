#include "platform/print/raw.h"

#include "platform/files/environment.h"
#include "platform/files/windows_path.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace print {

namespace {

std::string variable(const std::string& name) {
    const char* v = std::getenv(name.c_str());
    return v ? v : "";
}

std::filesystem::path devicePath(const std::string& device) {
    if (std::string set = variable("SUITE_PORT_" + device); !set.empty()) return set;
    std::string name = device == "PRN" ? "LPT1" : device == "AUX" ? "COM1" : device;
    if (name == "NUL") return "/dev/null";
    if (name == "CON") return "/dev/tty";
    if (name != device)
        if (std::string set = variable("SUITE_PORT_" + name); !set.empty()) return set;
    int n = name[3] - '0';
    return (name.compare(0, 3, "LPT") == 0 ? "/dev/lp" : "/dev/ttyS") + std::to_string(n - 1);
}

std::filesystem::path sharePath(std::string_view line, const std::string& name) {
    std::string root = variable("SUITE_SHARE_ROOT");
    if (root.empty())
        throw Error("Il percorso di rete '" + std::string(line) + "' non è raggiungibile da questa postazione");
    std::string rest = name.substr(name.find_first_not_of("\\/"));
    return files::windowsPath(rest, root).path;
}

bool isFile(const std::filesystem::path& p) {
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
    if (isFile(target_)) {
        partial_ = target_;
        partial_ += ".part" + std::to_string(::getpid());
        fd_ = ::open(partial_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    } else {
        // Not blocking on a line without carrier; writes block again once it is open.
        fd_ = ::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ >= 0) ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    }
    if (fd_ < 0) {
        int err = errno;
        partial_.clear();
        throw Error("Impossibile aprire la destinazione '" + line_ + "' (" + target_.string() + "): " +
                    std::strerror(err));
    }
}

RawOutput::~RawOutput() {
    if (fd_ >= 0) ::close(fd_);
    if (!partial_.empty()) ::unlink(partial_.c_str());
}

void RawOutput::fail(const std::string& what) {
    int err = errno;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!partial_.empty()) ::unlink(partial_.c_str());
    partial_.clear();
    throw Error("Stampa su '" + line_ + "' non riuscita (" + what + "): " + std::strerror(err));
}

void RawOutput::write(std::string_view bytes) {
    if (fd_ < 0) throw Error("La destinazione '" + line_ + "' è già chiusa");
    while (!bytes.empty()) {
        ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail("scrittura");
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

void RawOutput::writeLine(std::string_view line) {
    std::string out(line);
    out += "\r\n";
    write(out);
}

void RawOutput::close() {
    if (fd_ < 0) return;
    if (!partial_.empty() && ::fsync(fd_) != 0) fail("scrittura");
    if (::close(fd_) != 0) {
        fd_ = -1;
        fail("chiusura");
    }
    fd_ = -1;
    if (partial_.empty()) return;
    if (::rename(partial_.c_str(), target_.c_str()) != 0) fail("chiusura");
    partial_.clear();
}

} // namespace print

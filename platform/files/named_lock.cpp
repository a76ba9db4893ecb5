#include "platform/files/named_lock.h"

#include "platform/files/internal.h"
#include "platform/text/casefold.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace files {

namespace {

// Open-file-description locks: held per NamedLock (not per process, so two in one program
// exclude each other too), dropped by the system when the holder dies, and seen across NFS.
// flock() serves a file system that refuses them.
bool lockFd(int fd, bool wait) {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    for (;;) {
        if (::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &fl) == 0) return true;
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EACCES) return false;
        if (errno != EINVAL) return false;
        break;
    }
    for (;;) {
        if (::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB)) == 0) return true;
        if (errno != EINTR) return false;
    }
}

} // namespace

NamedLock::NamedLock(const fs::path& folder, std::string_view name)
    : file_(folder / toPath("." + text::upper(checkedName(name)) + ".lock")) {}

NamedLock::~NamedLock() {
    unlock();
    if (fd_ >= 0) ::close(fd_);
}

void NamedLock::open() {
    if (fd_ < 0) fd_ = detail::openFile(file_, O_RDWR | O_CREAT, "Impossibile aprire il blocco");
}

bool NamedLock::tryLock() {
    if (held_) return true;
    open();
    held_ = lockFd(fd_, false);
    return held_;
}

bool NamedLock::lock(std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (tryLock()) return true;
        auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return false;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(deadline - now,
                                                                                 std::chrono::milliseconds(20)));
    }
}

void NamedLock::lock() {
    if (held_) return;
    open();
    if (!lockFd(fd_, true)) detail::fail("Impossibile ottenere il blocco", file_, errno);
    held_ = true;
}

void NamedLock::unlock() noexcept {
    if (!held_) return;
    // Closing the descriptor drops either kind of lock.
    ::close(fd_);
    fd_ = -1;
    held_ = false;
}

} // namespace files

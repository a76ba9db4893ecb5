#include "platform/files/turns.h"

#include "platform/text/casefold.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace files {

namespace {

// The next ticket is kept in the first 8 bytes, under the lock of byte 0; ticket t holds the
// byte kFirstSlot + t, far past any data, for as long as it is in the queue.
constexpr off_t kCount = 0;
constexpr off_t kFirstSlot = off_t(1) << 32;

// Open-file-description locks: each Turns is its own holder, even two in one process.
bool setLock(int fd, short type, off_t start, bool wait) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = 1;
    for (;;) {
        if (::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &fl) == 0) return true;
        if (errno != EINTR) return false;
    }
}

// The first ticket byte in [from, to) that another holder has locked, or -1.
off_t firstHeld(int fd, off_t from, off_t to) {
    off_t found = -1;
    // The system names some conflicting lock, not the lowest: narrow down to the lowest.
    while (to > from) {
        struct flock fl {};
        fl.l_type = F_RDLCK;
        fl.l_whence = SEEK_SET;
        fl.l_start = from;
        fl.l_len = to - from;
        if (::fcntl(fd, F_OFD_GETLK, &fl) != 0 || fl.l_type == F_UNLCK) break;
        found = fl.l_start < from ? from : fl.l_start;
        if (found == from) break;
        to = found;
    }
    return found;
}

bool anyHeld(int fd) {
    struct flock fl {};
    fl.l_type = F_RDLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kFirstSlot;
    fl.l_len = 0;  // to the end of every ticket
    return ::fcntl(fd, F_OFD_GETLK, &fl) != 0 || fl.l_type != F_UNLCK;
}

// Still the file that the name gives: the last one out may have removed it meanwhile.
bool stillNamed(int fd, const fs::path& p) {
    struct stat mine {}, named {};
    return ::fstat(fd, &mine) == 0 && mine.st_nlink > 0 && ::stat(p.c_str(), &named) == 0 &&
           mine.st_dev == named.st_dev && mine.st_ino == named.st_ino;
}

} // namespace

Turns::Turns(const fs::path& guarded)
    : file_(guarded.parent_path() / toPath("." + text::upper(fromPath(guarded.filename())) + ".turni")) {}

Turns::~Turns() { leave(); }

bool Turns::inUse() const {
    struct stat st {};
    return ::stat(file_.c_str(), &st) == 0;
}

// Opens the queue file with its count locked; false when no queue can be kept here.
bool Turns::openQueue() {
    for (int attempt = 0; attempt < 20; ++attempt) {
        int fd;
        do fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        while (fd < 0 && errno == EINTR);
        if (fd < 0) return false;
        if (!setLock(fd, F_WRLCK, kCount, true)) {
            ::close(fd);
            return false;
        }
        if (stillNamed(fd, file_)) {
            fd_ = fd;
            return true;
        }
        ::close(fd);
    }
    return false;
}

bool Turns::take(std::chrono::milliseconds patience) {
    if (fd_ >= 0) return true;
    if (!openQueue()) return true;
    unsigned char bytes[8] = {};
    const ssize_t got = ::pread(fd_, bytes, sizeof bytes, kCount);
    uint64_t next = 0;
    if (got == static_cast<ssize_t>(sizeof bytes))
        for (int i = 7; i >= 0; --i) next = next << 8 | bytes[i];
    // A ticket byte still held (a count that went back) is passed over.
    for (int tries = 0; !setLock(fd_, F_WRLCK, kFirstSlot + static_cast<off_t>(next), false); ++tries, ++next)
        if (tries == 64 || next >= (uint64_t(1) << 40)) {
            ::close(fd_);
            fd_ = -1;
            return true;
        }
    ticket_ = next;
    ++next;
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(next >> (8 * i));
    if (::pwrite(fd_, bytes, sizeof bytes, kCount) != static_cast<ssize_t>(sizeof bytes)) {
        // A full disk: no queue, as in a folder that cannot be written.
        ::close(fd_);
        fd_ = -1;
        return true;
    }
    setLock(fd_, F_UNLCK, kCount, false);

    // The head is the lowest ticket still held before this one; the wait is given up only
    // when that one stays there, never because the queue is long.
    off_t head = -1;
    auto since = std::chrono::steady_clock::now();
    for (int round = 0;; ++round) {
        const off_t now = firstHeld(fd_, kFirstSlot, kFirstSlot + static_cast<off_t>(ticket_));
        if (now < 0) return true;
        const auto at = std::chrono::steady_clock::now();
        if (now != head) {
            head = now;
            since = at;
        } else if (at - since >= patience) {
            leave();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(round < 10 ? 1 : round < 50 ? 2 : 5));
    }
}

void Turns::leave() noexcept {
    if (fd_ < 0) return;
    setLock(fd_, F_UNLCK, kFirstSlot + static_cast<off_t>(ticket_), false);
    // The last one out takes the queue away, under the count's lock: whoever opened it meanwhile
    // finds it unnamed once it has the lock, and opens a new one.
    if (setLock(fd_, F_WRLCK, kCount, true) && stillNamed(fd_, file_) && !anyHeld(fd_)) ::unlink(file_.c_str());
    ::close(fd_);
    fd_ = -1;
}

} // namespace files

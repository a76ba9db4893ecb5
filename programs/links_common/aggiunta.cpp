/*
 * Appends bytes under an exclusive lock: open, lock, note the length, write, and cut back to that
 * length if the write fails. The descriptor's owner closes it on every return, which ends the
 * hold. Lines are joined beforehand so that they share one hold.
 */
#include "programs/links_common/aggiunta.h"

#include "platform/files/files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace links {

namespace {

class Descrittore {
public:
    explicit Descrittore(int fd) : fd_(fd) {}
    ~Descrittore() {
        if (fd_ >= 0) ::close(fd_);  // drops the lock too
    }
    Descrittore(const Descrittore&) = delete;
    Descrittore& operator=(const Descrittore&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

bool scriviTutto(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes; the rest goes on the next turn.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

} // namespace

Esito aggiungiEsclusivo(const std::filesystem::path& file, std::string_view bytes) {
    Descrittore fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666));
    if (fd.get() < 0) return Esito::Errore;
    // Zeroed start and length cover the whole file however it grows.
    struct flock fl{};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    if (::fcntl(fd.get(), F_OFD_SETLK, &fl) != 0)
        return (errno == EAGAIN || errno == EACCES) ? Esito::Occupato : Esito::Errore;
    // Read after the lock is held, or the cut could remove bytes another holder has just appended.
    struct stat st{};
    if (::fstat(fd.get(), &st) != 0) return Esito::Errore;
    if (!scriviTutto(fd.get(), bytes)) {
        (void)!::ftruncate(fd.get(), st.st_size);
        return Esito::Errore;
    }
    return Esito::Fatto;
}

Esito aggiungiRighe(const std::filesystem::path& file, const std::vector<std::string>& righe) {
    std::string bytes;
    for (const std::string& r : righe) bytes += r + "\r\n";
    Esito e = aggiungiEsclusivo(file, bytes);
    if (e == Esito::Occupato) e = aggiungiEsclusivo(file, bytes);
    return e;
}

} // namespace links

#pragma once
// Another process holding a named lock, as a second workstation would, for the tests of
// whoever must wait for it or refuse.
#include "platform/files/named_lock.h"

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

// A child process that takes the lock `name` of `folder`, says so on a pipe, then waits for
// SIGKILL; -1 when it could not take it.
inline pid_t holdInChild(const std::filesystem::path& folder, const char* name) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        files::NamedLock lock(folder, name);
        char ok = lock.tryLock() ? 'y' : 'n';
        (void)!::write(ready[1], &ok, 1);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char ok = 0;
    bool held = ::read(ready[0], &ok, 1) == 1 && ok == 'y';
    ::close(ready[0]);
    if (!held) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        return -1;
    }
    return child;
}

// The holder for a scope: killed, and so the lock released, at its end or by release().
class LockHolder {
public:
    LockHolder(const std::filesystem::path& folder, const char* name) : pid_(holdInChild(folder, name)) {}
    ~LockHolder() { release(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    bool holds() const { return pid_ > 0; }
    void release() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_;
};

} // namespace testing_support

#pragma once
// Another process holding a named lock or an archive, as a second workstation would, for the
// tests of whoever must wait for it or refuse.
#include "platform/db/database.h"
#include "platform/files/named_lock.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

// A child process running `hold`, which says on a pipe whether it holds what it takes
// (say(true) or say(false)) and keeps it; the child then waits for SIGKILL. -1 when it could not.
using Say = std::function<void(bool)>;
inline pid_t holdingChild(const std::function<void(const Say& say)>& hold) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        bool said = false;
        const Say say = [&](bool ok) {
            if (said) return;
            said = true;
            const char c = ok ? 'y' : 'n';
            (void)!::write(ready[1], &c, 1);
            ::close(ready[1]);
        };
        hold(say);
        say(false);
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

// A child process that takes the lock `name` of `folder`; -1 when it could not take it.
inline pid_t holdInChild(const std::filesystem::path& folder, const char* name) {
    return holdingChild([&](const Say& say) {
        files::NamedLock lock(folder, name);
        say(lock.tryLock());
        for (;;) ::pause();
    });
}

// How a child keeps an archive, as another workstation's writes would.
enum class ArchiveHold {
    ShortWrites,  // one short write after another, as fast as it can, until killed
    Long,         // one write begun and never ended
};

// A child process that keeps `archive` of `folder` as `how` says, writing `sql` (an action
// query) in each of its writes; it tells once its first write is done (Long: begun). -1 when
// it could not.
inline pid_t holdArchiveInChild(const std::filesystem::path& folder, const std::string& archive, const std::string& sql,
                                ArchiveHold how) {
    return holdingChild([&](const Say& say) {
        try {
            db::Database d = db::Database::open(archive, folder);
            d.setBusyTimeout(600000);
            d.beginTrans();
            d.execute(sql);
            if (how == ArchiveHold::ShortWrites) d.commitTrans();
            say(true);
            for (;;) {
                if (how == ArchiveHold::Long) {
                    ::pause();
                    continue;
                }
                d.beginTrans();
                d.execute(sql);
                d.commitTrans();
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "holder of %s: %s\n", archive.c_str(), e.what());
        }
    });
}

// The holder for a scope: killed, and so the lock released, at its end or by release().
class LockHolder {
public:
    LockHolder(const std::filesystem::path& folder, const char* name) : pid_(holdInChild(folder, name)) {}
    // An archive kept by another workstation (holdArchiveInChild).
    LockHolder(const std::filesystem::path& folder, const std::string& archive, const std::string& sql, ArchiveHold how)
        : pid_(holdArchiveInChild(folder, archive, sql, how)) {}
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

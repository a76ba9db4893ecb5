#pragma once
// A lock named in a folder, for work files with fixed names that two workstations must not
// write at once. It is an operating-system lock on a hidden lock file: the system drops it
// when the holder ends in any way, so a crashed holder never leaves it stuck (the file may stay).
#include "platform/files/files.h"

#include <chrono>
#include <string_view>

namespace files {

class NamedLock {
public:
    // The lock `name` of `folder`; names are compared without regard to case. Takes nothing yet.
    NamedLock(const fs::path& folder, std::string_view name);
    ~NamedLock();  // releases
    NamedLock(const NamedLock&) = delete;
    NamedLock& operator=(const NamedLock&) = delete;

    bool tryLock();                                 // false when another holds it
    bool lock(std::chrono::milliseconds timeout);   // false when still held after `timeout`
    void lock();                                    // waits as long as it takes
    void unlock() noexcept;
    bool held() const { return held_; }
    const fs::path& lockFile() const { return file_; }

private:
    void open();
    fs::path file_;
    int fd_ = -1;
    bool held_ = false;
};

} // namespace files

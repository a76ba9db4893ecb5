#pragma once
// Writers of one file in the order they came. A writer that finds the file taken joins its
// queue: it draws a ticket and waits until every earlier ticket has gone. The queue lives in
// a hidden file beside the one it guards (`.<NAME>.turni`): the next ticket under a short
// lock, and one locked byte per ticket, so a holder that dies gives up its place at once, and
// workstations on a shared folder (fcntl locks) queue together. The last to leave an empty
// queue removes its file.
#include "platform/files/files.h"

#include <chrono>
#include <cstdint>
#include <functional>

namespace files {

class Turns {
public:
    // The queue of `guarded`; takes nothing yet.
    explicit Turns(const fs::path& guarded);
    ~Turns();  // leaves
    Turns(const Turns&) = delete;
    Turns& operator=(const Turns&) = delete;

    // Whether anyone is queued (or a queue was left by one who died): a writer then queues
    // too, rather than passing the ones waiting.
    bool inUse() const;

    // Draws a ticket and waits for its turn. `patience`: how long the same ticket may stay at
    // the head without giving way before the wait is given up (false, no place kept). True
    // also when no queue can be kept here (a folder that cannot be written): the caller then
    // just meets the others at the file's own lock.
    bool take(std::chrono::milliseconds patience);
    void leave() noexcept;
    bool held() const { return fd_ >= 0; }
    const fs::path& queueFile() const { return file_; }

private:
    bool openQueue();
    fs::path file_;
    int fd_ = -1;
    uint64_t ticket_ = 0;
};

} // namespace files

#pragma once
// The starting gate of several workstations started at once (testing/workstations.h). A
// driver program calls atGate() just before its write: it returns when every workstation of
// the run has reached it, so the writes meet. Outside such a run it returns at once.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace testing_support {

inline void atGate() {
    const char* gate = std::getenv("SUITE_GATE");
    int ready = -1, go = -1;
    if (!gate || std::sscanf(gate, "%d,%d", &ready, &go) != 2) return;
    ::unsetenv("SUITE_GATE");
    const char here = 'r';
    while (::write(ready, &here, 1) < 0 && errno == EINTR) {
    }
    ::close(ready);
    // The runner holds the only writing end: its close is the release, seen by all at once.
    char b;
    for (;;) {
        const ssize_t n = ::read(go, &b, 1);
        if (n == 0 || (n < 0 && errno != EINTR)) break;
    }
    ::close(go);
}

} // namespace testing_support

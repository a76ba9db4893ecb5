/* Preloaded into a real program by the crash tests: kills the process at the Nth fsync,
 * fdatasync, unlink or remove it makes (SUITE_CRASH_AT=N), before the call is carried out,
 * and counts those calls into the file SUITE_CRASH_COUNT names, so that a test learns how
 * many points a clean run has. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static long calls;

static void point(void) {
    const char* at = getenv("SUITE_CRASH_AT");
    const char* count = getenv("SUITE_CRASH_COUNT");
    ++calls;
    if (count) {
        char text[32];
        int n = snprintf(text, sizeof text, "%ld\n", calls);
        int fd = open(count, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            if (write(fd, text, (size_t)n) != n) { /* the count is only a hint */ }
            close(fd);
        }
    }
    if (at && atol(at) == calls) kill(getpid(), SIGKILL);
}

#define REAL(name) \
    static __typeof__(&name) real_##name; \
    if (!real_##name) real_##name = (__typeof__(&name))dlsym(RTLD_NEXT, #name)

int fsync(int fd) {
    REAL(fsync);
    point();
    return real_fsync(fd);
}

int fdatasync(int fd) {
    REAL(fdatasync);
    point();
    return real_fdatasync(fd);
}

int unlink(const char* path) {
    REAL(unlink);
    point();
    return real_unlink(path);
}

int unlinkat(int dirfd, const char* path, int flags) {
    REAL(unlinkat);
    point();
    return real_unlinkat(dirfd, path, flags);
}

int remove(const char* path) {
    REAL(remove);
    point();
    return real_remove(path);
}

/* Preloaded into a real program by the crash tests: kills the process at the Nth fsync,
 * fdatasync, unlink or remove it makes (SUITE_CRASH_AT=N), before the call is carried out,
 * and counts those calls into the file SUITE_CRASH_COUNT names, so that a test learns how
 * many points a clean run has. With SUITE_DISK_FULL=N the disk is full once N bytes have been
 * written to files: every later write to a regular file fails with ENOSPC. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/uio.h>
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

/* Whether a write of n bytes to fd finds the disk full. */
static int full(int fd, size_t n) {
    static long long written;
    const char* budget = getenv("SUITE_DISK_FULL");
    struct stat st;
    if (!budget || fd <= 2 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    if (written + (long long)n > atoll(budget)) {
        errno = ENOSPC;
        return 1;
    }
    written += (long long)n;
    return 0;
}

ssize_t write(int fd, const void* buf, size_t n) {
    REAL(write);
    if (full(fd, n)) return -1;
    return real_write(fd, buf, n);
}

ssize_t pwrite(int fd, const void* buf, size_t n, off_t at) {
    REAL(pwrite);
    if (full(fd, n)) return -1;
    return real_pwrite(fd, buf, n, at);
}

ssize_t pwrite64(int fd, const void* buf, size_t n, off64_t at) {
    REAL(pwrite64);
    if (full(fd, n)) return -1;
    return real_pwrite64(fd, buf, n, at);
}

ssize_t writev(int fd, const struct iovec* iov, int count) {
    REAL(writev);
    size_t n = 0;
    for (int i = 0; i < count; ++i) n += iov[i].iov_len;
    if (full(fd, n)) return -1;
    return real_writev(fd, iov, count);
}

/*
 * Tests the lock by name inside one process and across two: a second object refused, a child
 * killed while it holds, and a child refused while the test holds. Children are made with
 * holdInChild or a bare fork, which reports its one try through a pipe.
 */
#include "platform/files/named_lock.h"

#include "platform/files/tests/fixture.h"
#include "testing/lock_holder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Locks = files_test::Folder;
using namespace std::chrono_literals;

using testing_support::holdInChild;

TEST_F(Locks, OneHolderAtATimeWithinAProcess) {
    files::NamedLock a(folder.path(), "Tipora.pss");
    files::NamedLock b(folder.path(), "TIPORA.PSS");  // the same name whatever its case
    files::NamedLock other(folder.path(), "lista");
    EXPECT_TRUE(a.tryLock());
    EXPECT_FALSE(b.tryLock());
    EXPECT_FALSE(b.lock(30ms));
    EXPECT_TRUE(other.tryLock());
    a.unlock();
    EXPECT_TRUE(b.tryLock());
    EXPECT_TRUE(files::list(folder.path(), "*").empty());  // lock files stay out of listings
}

TEST_F(Locks, AKilledHolderLeavesItFree) {
    // The tries below must fail at once, so the child has to hold the lock before holdInChild
    // returns.
    pid_t child = holdInChild(folder.path(), "Raver.txt");
    ASSERT_GT(child, 0);
    files::NamedLock mine(folder.path(), "raver.txt");
    EXPECT_FALSE(mine.tryLock());
    EXPECT_FALSE(mine.lock(30ms));

    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The child is reaped first, so its descriptors are closed before this single try, which does
    // not wait.
    EXPECT_TRUE(mine.tryLock());

    // And now the other process is the one refused.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t second = ::fork();
    if (second == 0) {
        files::NamedLock theirs(folder.path(), "RAVER.TXT");
        char got = theirs.tryLock() ? 'y' : 'n';
        (void)::write(ready[1], &got, 1);
        ::_exit(0);
    }
    char got = 0;
    // Blocks until the child has made its try, while this process still holds the lock.
    ASSERT_EQ(::read(ready[0], &got, 1), 1);
    ::waitpid(second, nullptr, 0);
    EXPECT_EQ(got, 'n');
}

TEST_F(Locks, ReleasedOnDestructionAndWaitedFor) {
    {
        files::NamedLock a(folder.path(), "esterni.txt");
        ASSERT_TRUE(a.tryLock());
    }
    files::NamedLock b(folder.path(), "esterni.txt");
    b.lock();
    EXPECT_TRUE(b.held());
    EXPECT_THROW(files::NamedLock(folder.path(), "..\\x"), files::Error);
}

} // namespace

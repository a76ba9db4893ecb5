/*
 * Walks two queue objects and a forked child through one queue in a single long test, each step
 * starting from the state the last one left.
 */
#include "platform/files/turns.h"

#include "platform/files/tests/fixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Turns = files_test::Folder;
using namespace std::chrono_literals;

TEST_F(Turns, AHolderThatStaysIsWaitedForOneThatDiesGivesWayAndTheLastTakesTheQueueAway) {
    files::Turns first(at("Conto.mdb")), second(at("CONTO.MDB"));
    EXPECT_FALSE(first.inUse());
    ASSERT_TRUE(first.take(1s));
    EXPECT_TRUE(first.held());
    EXPECT_TRUE(second.inUse());
    // The ticket of `first` stays at the head for the whole 30 ms, so `second` gives up and loses
    // its place.
    EXPECT_FALSE(second.take(30ms)) << "the one ahead stayed, yet the wait went on";
    EXPECT_FALSE(second.held());
    first.leave();
    EXPECT_FALSE(first.inUse()) << "the last one out leaves no queue";

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    if (child == 0) {
        files::Turns theirs(at("Conto.mdb"));
        const char ok = theirs.take(1s) ? 'y' : 'n';
        (void)!::write(ready[1], &ok, 1);
        for (;;) ::pause();
    }
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    // With no patience the first look only notes the head; the second, a moment later, finds it
    // unchanged and gives up.
    EXPECT_FALSE(second.take(0ms));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(second.take(0ms)) << "a dead holder kept its place";
    second.leave();
    EXPECT_TRUE(files::list(folder.path(), "*", true).empty());
    EXPECT_FALSE(first.inUse());
}

} // namespace

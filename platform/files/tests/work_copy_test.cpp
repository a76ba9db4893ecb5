#include "platform/files/work_copy.h"

#include "platform/files/line_file.h"
#include "platform/files/tests/fixture.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using WorkCopies = files_test::Folder;
namespace fs = std::filesystem;

// Made without the files layer, whose writes sweep the folder themselves.
void plant(const fs::path& p) { std::ofstream(p) << "x"; }

// The id of a process that has ended, and been reaped.
long deadPid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST(WorkCopyOwner, ReadsProcessAndHostOnlyFromTheWorkCopyShape) {
    const struct {
        const char* name;
        long pid;  // 0: not a work copy
        const char* host;
        const char* of = "";
    } cases[] = {
        {".RiepiloghiA.mdb.4711@front1.nuovo", 4711, "front1", "RiepiloghiA.mdb"},
        {".RiepiloghiA.mdb.4711@front1.nuovo-journal", 4711, "front1", "RiepiloghiA.mdb"},
        {".Passanti.txt.0.12@bar-2.swap", 12, "bar-2", "Passanti.txt.0"},
        {".Nuovi.99@pc.via", 99, "pc", "Nuovi"},
        {".RiepiloghiA.mdb.4711.nuovo", 0, ""},  // no host
        {".Passanti.txt.4711-0.swap", 0, ""},
        {"RiepiloghiA.mdb.4711@front1.nuovo", 0, ""},  // not hidden
        {".a.x1@front1.nuovo", 0, ""},
        {".a.0@front1.nuovo", 0, ""},
        {".a.12@.nuovo", 0, ""},
        {".a.12@front1.", 0, ""},
        {".config", 0, ""},
        {".12@front1.nuovo", 0, ""},
    };
    for (const auto& c : cases) {
        files::WorkCopyOwner o;
        EXPECT_EQ(files::workCopyOwner(c.name, o), c.pid != 0) << c.name;
        if (c.pid == 0) continue;
        EXPECT_EQ(o.pid, c.pid) << c.name;
        EXPECT_EQ(o.host, c.host) << c.name;
        EXPECT_EQ(o.name, c.of) << c.name;
    }
}

// A killed run's copies go with the next maker's first name in the folder; those of a live
// process, of another workstation and what only looks alike stay.
TEST_F(WorkCopies, TheNextMakerRemovesOnlyTheCopiesOfEndedProcessesOfThisHost) {
    const std::string host = files::workCopyHost();
    const std::string dead = std::to_string(deadPid());
    const std::string live = std::to_string(::getppid());
    const std::string gone[] = {".RiepiloghiA.mdb." + dead + "@" + host + ".nuovo",
                                ".RiepiloghiA.mdb." + dead + "@" + host + ".nuovo-journal",
                                ".Passanti.txt.0." + dead + "@" + host + ".swap"};
    const std::string kept[] = {".RiepiloghiA.mdb." + live + "@" + host + ".nuovo",
                                ".RiepiloghiA.mdb." + dead + "@altra" + host + ".nuovo",
                                ".RiepiloghiA.mdb." + dead + ".nuovo", ".config", "Passanti.txt"};
    for (const std::string& n : gone) plant(at(n));
    for (const std::string& n : kept) plant(at(n));
    const fs::path via = at(".Nuovi." + dead + "@" + host + ".via");
    fs::create_directories(via / "Vecchi");
    plant(via / "Vecchi" / "Fatture.mdb");

    files::writeLines(at("Passanti.txt"), {"riga"});  // the first swap in the folder sweeps it

    for (const std::string& n : gone) EXPECT_FALSE(fs::exists(at(n))) << n;
    EXPECT_FALSE(fs::exists(via));
    for (const std::string& n : kept) EXPECT_TRUE(fs::exists(at(n))) << n;
    EXPECT_EQ(get("Passanti.txt"), "riga\r\n");
    // The new name is this process's own.
    files::WorkCopyOwner o;
    ASSERT_TRUE(files::workCopyOwner(files::fromPath(files::workCopy(folder.path(), "Fatture.mdb", "nuovo").filename()), o));
    EXPECT_EQ(o.pid, static_cast<long>(::getpid()));
    EXPECT_EQ(o.host, host);
}

} // namespace

// Several workstations on one folder: numbers drawn in turn while the others keep writing,
// what a clerk is told when the folder, the disk or an archive fails, and what killed runs
// leave for the next start.
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/work_copy.h"
#include "testing/lock_holder.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"
#include "testing/workstations.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

using namespace db;
using testing_support::ArchiveHold;
using testing_support::LockHolder;
using testing_support::ProgramEnd;
using testing_support::TempFolder;
namespace fs = std::filesystem;

namespace {

const fs::path kCounterDriver = DB_COUNTER_DRIVER;
const fs::path kWriteDriver = DB_WRITE_DRIVER;
const fs::path kCommitDriver = DB_COMMIT_DRIVER;
const fs::path kShim = CRASH_SHIM;
const fs::path kNextStart = NEXT_START;

// It writes another row than 'Fattura', so that counter shows the draws alone, while the whole
// file is still contended because SQLite locks a database and not a row.
const char kOtherWrite[] = "UPDATE Contatori SET Valore = Valore + 1 WHERE Nome = 'Altro'";
const char kLocked[] = "L'archivio 'Contatori.mdb' è bloccato da un'altra postazione: riprovare più tardi";

class Counter : public testing_support::InTempFolder {
protected:
    void SetUp() override {
        Database d = Database::create("Contatori.mdb");
        d.createTable({"Contatori", {{"Nome", FieldType::Text, 20}, {"Valore", FieldType::Long}}});
        d.execute("INSERT INTO Contatori VALUES ('Fattura', 0)");
        d.execute("INSERT INTO Contatori VALUES ('Altro', 0)");
    }
    // Gathers the numbers of numeri1.txt up to numeri<workstations>.txt, one file after the other.
    // A file that is not there adds nothing, so an empty result means that no workstation wrote
    // down a number.
    std::vector<long> drawn(int workstations) const {
        std::vector<long> out;
        for (int i = 1; i <= workstations; ++i) {
            std::ifstream in(folder.path() / ("numeri" + std::to_string(i) + ".txt"));
            for (long n; in >> n;) out.push_back(n);
        }
        return out;
    }
    static testing_support::Workstation draws(std::vector<std::string> args) { return {kCounterDriver, std::move(args), {}}; }
};

TEST_F(Counter, ADrawWhileOthersKeepWritingTheArchiveIsGivenInTurn) {
    std::vector<std::unique_ptr<LockHolder>> others;
    for (int i = 0; i < 3; ++i) {
        others.push_back(std::make_unique<LockHolder>(folder.path(), "Contatori.mdb", kOtherWrite, ArchiveHold::ShortWrites));
        // Without the writers at work the draws would meet no contention and the test would prove
        // nothing.
        ASSERT_TRUE(others.back()->holds());
    }
    // Four workstations draw 30 numbers each, 120 in all: the list must be 1 to 120 with none
    // missing or given twice, and the counter must end at 120.
    const auto ends = testing_support::runTogether(folder.path(), testing_support::workstations(4, draws({"30"})),
                                                   {.gateInProgram = true});
    others.clear();
    ASSERT_TRUE(testing_support::allEnded(ends));
    EXPECT_EQ(testing_support::saying(ends, "bloccato"), 0);
    EXPECT_EQ(testing_support::endedWith(ends, 0), 4);
    EXPECT_TRUE(testing_support::distinctAndGapless(drawn(4), 1));
    Database d = Database::open("Contatori.mdb");
    EXPECT_EQ(d.openRecordset("SELECT Valore FROM Contatori WHERE Nome = 'Fattura'")["Valore"].value(), Value(120));
}

TEST_F(Counter, AWriteBegunAndNeverEndedIsStillRefusedWithTheMessage) {
    LockHolder other(folder.path(), "Contatori.mdb", kOtherWrite, ArchiveHold::Long);
    ASSERT_TRUE(other.holds());
    const auto ends = testing_support::runTogether(folder.path(), testing_support::workstations(2, draws({"1", "300"})),
                                                   {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    // A refusal has to be complete: exit code 1, the full text with the archive's name, and no
    // number written for either workstation.
    EXPECT_EQ(testing_support::endedWith(ends, 1), 2);
    EXPECT_EQ(testing_support::saying(ends, kLocked), 2);
    EXPECT_TRUE(drawn(2).empty());
}

// What the folder or the disk refuses is told by the folder (or the archive), never by a hidden
// work file in it.
TEST(FolderRefusal, SaysWhatHappenedAndNamesTheFolder) {
    const struct {
        const char* name;
        const char* what;      // the driver's write
        bool readOnly;         // else a full disk
        const char* said;
    } cases[] = {
        {"a lock, read-only folder", "lock", true, "di sola lettura"},
        {"a work folder, read-only folder", "folder", true, "di sola lettura"},
        {"a file in a work folder, full disk", "workfile", false, "Disco pieno"},
        {"an archive, full disk", "archive", false, "Disco pieno nella cartella"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder f;
        {
            Database d = Database::create("Conti.mdb");
            d.createTable({"Conti", {{"N", FieldType::Long}}});
        }
        // The archive is compared byte for byte after the refusal, so a write that fails halfway
        // must leave no trace in it.
        const std::string before = files::readFile(f.path() / "Conti.mdb");
        std::vector<std::pair<std::string, std::string>> env;
        if (c.readOnly) {
            // Everyone may read and enter, no one may create or remove a file: the lock and the
            // work folder are refused by the folder itself.
            fs::permissions(f.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
            env = {{"SUITE_AS_NOBODY", "1"}};
        } else {
            env = {{"LD_PRELOAD", kShim.string()}, {"SUITE_DISK_FULL", "0"}};
        }
        const ProgramEnd end = testing_support::runProgram(kWriteDriver, f.path(), env, std::chrono::seconds(60), {c.what});
        // Write permission returns before the first way out of this loop, the skip below included,
        // because files in a folder without it cannot be removed.
        fs::permissions(f.path(), fs::perms::owner_all);
        // Code 2 is the driver's own for not being able to run, as when it cannot become nobody;
        // it says nothing of the message under test. GTEST_SKIP leaves the whole test, later cases
        // included.
        if (end.exited && end.code == 2) GTEST_SKIP() << "no user that the permissions stop";
        EXPECT_TRUE(end.exited && end.code == 1) << end.errors;
        EXPECT_NE(end.errors.find(c.said), std::string::npos) << end.errors;
        EXPECT_NE(end.errors.find(files::fromPath(f.path())), std::string::npos) << end.errors;
        EXPECT_EQ(end.errors.find("/."), std::string::npos) << "a hidden file named: " << end.errors;
        EXPECT_EQ(files::readFile(f.path() / "Conti.mdb"), before);
        for (const auto& e : fs::directory_iterator(f.path()))
            EXPECT_TRUE(e.path().filename() == "Conti.mdb") << "left: " << e.path();
    }
}

// A damaged archive attached to a session is the one named, not the session's own.
TEST(DamagedArchive, TheAttachedOneIsNamed) {
    // From 4096 on, the start of the file keeps its table list, so the damage is met in the rows.
    // From 100 on, just SQLite's file header is left and the table list itself is unreadable.
    const struct {
        const char* name;
        size_t from;  // bytes overwritten from here on
    } cases[] = {{"its table pages", 4096}, {"its table list", 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder f;
        {
            Database::create("PassaRicevute.mdb").createTable({"Ricevute", {{"N", FieldType::Long}}});
            Database conto = Database::create("Conto_Cliente.mdb");
            conto.createTable({"Conto", {{"N", FieldType::Long}, {"Testo", FieldType::Text, 200}}});
            conto.beginTrans();
            // 200 rows of 150 characters make 30000 bytes of text, well past byte 4096, so the
            // first case has pages to damage.
            for (int i = 0; i < 200; ++i) conto.execute("INSERT INTO Conto VALUES (?, ?)", {Value(i), Value(std::string(150, 'x'))});
            conto.commitTrans();
        }
        std::string bytes = files::readFile(f.path() / "Conto_Cliente.mdb");
        for (size_t i = c.from; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + 3);
        files::writeFile(f.path() / "Conto_Cliente.mdb", bytes);
        try {
            Database d = Database::open("PassaRicevute.mdb");
            d.attach("Conto_Cliente.mdb");
            // Sum has to read every row, so damage that the attach did not notice is met here. The
            // try holds both calls because the error may come from either.
            Recordset rs = d.openRecordset("SELECT Sum(N) AS S FROM Conto");
            (void)rs["S"].value();
            ADD_FAILURE() << "read";
        } catch (const Error& e) {
            EXPECT_NE(e.description().find("'Conto_Cliente.mdb'"), std::string::npos) << e.description();
            EXPECT_EQ(e.description().find("PassaRicevute"), std::string::npos) << e.description();
        }
    }
}

long valueOf(const char* archive, const char* table) {
    Database d = Database::open(archive, {}, true);
    return d.openRecordset(std::string("SELECT N FROM ") + table)["N"].value().toLong();
}

// Killed at each fsync and unlink of a commit across two archives, the run leaves nothing that
// the next start of any program there does not take away, and both archives as one.
TEST(KilledRuns, LeaveNoSuperJournalNorWorkCopyAfterTheNextStart) {
    // The folder parameter is not used: the archives are created by relative name and land in the
    // TempFolder the caller has just made, so that must come first. Each gets one table with one
    // row, 0.
    auto hotel = [](const TempFolder&) {
        for (const char* a : {"Uno.mdb", "Due.mdb", "Conti.mdb"}) {
            Database d = Database::create(a);
            const std::string table = std::string(a) == "Uno.mdb" ? "A" : std::string(a) == "Due.mdb" ? "B" : "Conti";
            d.createTable({table, {{"N", FieldType::Long}}});
            d.execute("INSERT INTO " + table + " VALUES (0)");
        }
    };
    long points = 0;
    {
        TempFolder clean;
        hotel(clean);
        // The count goes beside the folder and not in it, so this run finds the same files as the
        // killed ones.
        const fs::path count = clean.path().parent_path() / (clean.path().filename().string() + ".punti");
        const ProgramEnd run = testing_support::runProgram(
            kCommitDriver, clean.path(), {{"LD_PRELOAD", kShim.string()}, {"SUITE_CRASH_COUNT", count.string()}});
        ASSERT_TRUE(run.exited && run.code == 0) << run.errors;
        std::ifstream(count) >> points;
        fs::remove(count);
        // One run without a kill counts the points at which the later runs are stopped. A shim
        // that was not loaded would leave zero, and the loop below would pass without a single
        // kill.
        ASSERT_GT(points, 6);
    }
    int leftBehind = 0;
    for (long k = 1; k <= points; ++k) {
        SCOPED_TRACE("killed at " + std::to_string(k));
        TempFolder f;
        hotel(f);
        const ProgramEnd killed = testing_support::runProgram(
            kCommitDriver, f.path(), {{"LD_PRELOAD", kShim.string()}, {"SUITE_CRASH_AT", std::to_string(k)}});
        ASSERT_FALSE(killed.timedOut);
        if (!testing_support::leftovers(f.path()).empty()) ++leftBehind;
        // And a dead process's work folder, as ArchiveUpgrade killed in its last clean-up leaves it.
        pid_t gone = ::fork();
        // The child ends at once, by _exit so as not to run the exit handlers it inherited from
        // the test. Once waitpid has reaped it, its number is that of a process that is gone.
        if (gone == 0) ::_exit(0);
        ::waitpid(gone, nullptr, 0);
        // The name carries process number and host together, .Nuovi.<pid>@<host>.via, since a
        // number tells which process is dead only on its own machine.
        const fs::path dead = f.path() / (".Nuovi." + std::to_string(gone) + "@" + files::workCopyHost() + ".via");
        fs::create_directories(dead / "Vecchi");
        files::writeFile(dead / "Vecchi" / "Uno.mdb", "vecchio");
        // The next start of another program in the folder.
        const ProgramEnd next = testing_support::runProgram(kNextStart, f.path(), {}, std::chrono::seconds(60), {"Conti.mdb"});
        EXPECT_TRUE(next.exited && next.code == 0) << next.errors;
        EXPECT_EQ(testing_support::leftovers(f.path()), std::vector<std::string>{});
        // Which value they hold depends on where the kill fell, before or after the commit took
        // effect; the rule is that both hold the same one.
        EXPECT_EQ(valueOf("Uno.mdb", "A"), valueOf("Due.mdb", "B"));
    }
    EXPECT_GT(leftBehind, 0) << "no kill left a super-journal: the test shows nothing";
}

} // namespace

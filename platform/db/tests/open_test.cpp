// Opening archives that a killed writer or a careless name left behind.
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace db;
using testing_support::InTempFolder;
namespace fs = std::filesystem;

namespace {

// Runs `f` in a child process, which ends with what `f` returns; `f` may write to the pipe
// whose read end lands in `out`.
pid_t spawn(const std::function<int(int)>& f, int& out) {
    // Returns -1 with `out` untouched when no pipe can be made. A failed fork also returns -1, so
    // callers check the result before reading from `out`.
    int p[2];
    if (pipe(p) != 0) return -1;
    pid_t child = fork();
    if (child == 0) {
        close(p[0]);
        int rc = 1;
        try {
            // An exception must not unwind into the test runner's copy in the child, so it is
            // swallowed and the child ends with 1.
            rc = f(p[1]);
        } catch (...) {
        }
        // `_exit` skips exit handlers, static destructors and stdio flushing, which belong to the
        // parent process.
        _exit(rc);
    }
    // With the parent's copy of the write end closed, a read from `out` meets end of file once the
    // child is gone, instead of blocking forever.
    close(p[1]);
    out = p[0];
    return child;
}

std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

long rowsOf(Database& db) {
    long n = 0;
    for (Recordset rs = db.openRecordset("SELECT Numero FROM Righe ORDER BY Numero"); !rs.eof(); rs.moveNext()) {
        // The counter is also the expected value: rows must read 1, 2, 3 and so on, so a gap or a
        // duplicate fails here even if the count is right.
        EXPECT_EQ(rs["Numero"].value().toLong(), ++n);
    }
    return n;
}

// Hot.mdb with three committed rows, then a child that is killed in the middle of adding many
// more, after SQLite has written some of them into the file itself: a hot journal is left.
class HotJournal : public InTempFolder {
protected:
    void SetUp() override {
        {
            // The inner block ends this connection before the snapshot is taken and before the
            // fork, as an SQLite connection must not be carried into a child process.
            Database db = Database::create("Hot.mdb");
            db.createTable({"Righe", {{"Numero", FieldType::Long}, {"Testo", FieldType::Text, 200}}});
            for (int i = 1; i <= 3; ++i) db.execute("INSERT INTO Righe VALUES (?, 'x')", {Value(i)});
        }
        committed = bytesOf("Hot.mdb");
        int ready = -1;
        pid_t child = spawn(
            [](int out) {
                Database db = Database::open("Hot.mdb");
                // A cache of a few pages makes SQLite spill the change into the file long before the commit.
                sqlite3_exec(db.connection(), "PRAGMA cache_size=2", nullptr, nullptr, nullptr);
                db.beginTrans();
                std::string filler(190, 'r');
                // These are 2997 rows with 190 characters of text each, about 569 KB, far more
                // than a two-page cache holds.
                for (int i = 4; i <= 3000; ++i) db.execute("INSERT INTO Righe VALUES (?, ?)", {Value(i), Value(filler)});
                (void)!write(out, "k", 1);
                // Keeps the transaction open until the signal arrives; returning would run the
                // destructor of `db` in the child.
                pause();
                return 1;
            },
            ready);
        ASSERT_GE(child, 0);
        char c = 0;
        // Blocks until all the inserts are done. If the child fails earlier, its end of the pipe
        // closes, the read gives 0 and the setup stops.
        ASSERT_EQ(read(ready, &c, 1), 1);
        close(ready);
        // SIGKILL cannot be caught, so no destructor or rollback gets to tidy up the journal.
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_GT(fs::file_size("Hot.mdb-journal"), 0u);
        ASSERT_NE(bytesOf("Hot.mdb"), committed) << "the killed writer never wrote into the file";
    }

    std::string committed;
};

} // namespace

TEST_F(HotJournal, AReaderOpensTheLastCommittedRows) {
    Database db = Database::open("Hot.mdb", {}, true);
    EXPECT_EQ(rowsOf(db), 3);
    EXPECT_FALSE(fs::exists("Hot.mdb-journal"));
    // Comparing whole files also shows that the pages added by the killed writer were cut off
    // again.
    EXPECT_EQ(bytesOf("Hot.mdb"), committed);
}

TEST_F(HotJournal, AReaderAttachingItFindsTheLastCommittedRows) {
    Database::create("Altro.mdb");
    Database reader = Database::open("Altro.mdb", {}, true);
    Recordset rs = reader.openRecordset("SELECT Count(*) AS N FROM Righe IN 'Hot.mdb'");
    EXPECT_EQ(rs["N"].value().toLong(), 3);
    EXPECT_FALSE(fs::exists("Hot.mdb-journal"));
}

TEST_F(HotJournal, AnArchiveThatCannotBeWrittenIsAnErrorNamingIt) {
    // Root writes through any permission: the reader runs as nobody then.
    fs::permissions("Hot.mdb", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions("Hot.mdb-journal", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Without write permission on the folder the journal cannot be deleted, which ends a rollback
    // in this journal mode.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    int out = -1;
    // Exit codes: 0 when the expected error was caught and sent, 1 for another exception, 2 when
    // permissions cannot be tested, 3 when the open succeeded.
    pid_t child = spawn(
        [&](int to) {
            // The group goes first: once the user is no longer root, the process may not change
            // its group.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 2;
            if (access(folder.path().c_str(), R_OK | X_OK) != 0 || access("Hot.mdb", W_OK) == 0) return 2;
            try {
                Database::open("Hot.mdb", {}, true);
            } catch (const Error& e) {
                std::string what = std::to_string(e.number()) + " " + e.description();
                (void)!write(to, what.data(), what.size());
                return 0;
            }
            return 3;
        },
        out);
    ASSERT_GE(child, 0);
    std::string what;
    char buf[512];
    // Reads to end of file before waiting, so a child blocked on a full pipe could not hang the
    // test.
    for (ssize_t n; (n = read(out, buf, sizeof buf)) > 0;) what.append(buf, static_cast<size_t>(n));
    close(out);
    int status = 0;
    waitpid(child, &status, 0);
    // Permissions come back before the first assertion that can leave the test, so the folder
    // stays removable and the last open can write.
    fs::permissions(folder.path(), fs::perms::owner_all);
    fs::permissions("Hot.mdb", fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions("Hot.mdb-journal", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "no user that the permissions stop";
    ASSERT_EQ(WEXITSTATUS(status), 0) << "opened without an error";
    // `rfind` from position 0 tests for a prefix; the space stops a longer number that begins with
    // the same digits from matching.
    EXPECT_EQ(what.rfind(std::to_string(err::kNotUpdatable) + " ", 0), 0u) << what;
    EXPECT_NE(what.find("'Hot.mdb'"), std::string::npos) << what;
    EXPECT_NE(what.find("modifica interrotta"), std::string::npos) << what;
    // Nothing lost: the next run that may write recovers it.
    EXPECT_TRUE(fs::exists("Hot.mdb-journal"));
    Database db = Database::open("Hot.mdb", {}, true);
    EXPECT_EQ(rowsOf(db), 3);
}

TEST_F(InTempFolder, ANameTheSystemCannotTakeIsTheLayersOwnError) {
    Database::create("Arrivi.mdb").createTable({"T", {{"N", FieldType::Long}}});
    const std::string longName = std::string(300, 'a') + ".mdb";
    // 25 folders of 201 characters plus the file name make 5030, over Linux's 4096 limit for a
    // path, while each part stays below the 255 allowed for one name.
    const std::string longPath = [] {
        std::string p;
        while (p.size() < 5000) p += std::string(200, 'c') + "\\";
        return p + "x.mdb";
    }();
    // The explicit length 11 keeps the embedded NUL, where a plain literal would end at "Arr". The
    // third name puts the overlong part in the folder rather than the file.
    const std::string names[] = {std::string("Arr\0ivi.mdb", 11), longName, std::string(300, 'b') + "\\x.mdb", longPath};
    for (const std::string& name : names) {
        SCOPED_TRACE(name.substr(0, 40));
        auto expectRefused = [&](const std::function<void()>& f) {
            try {
                f();
                ADD_FAILURE() << "accepted";
            } catch (const Error& e) {
                EXPECT_EQ(e.number(), err::kBadFileName) << e.description();
                EXPECT_NE(e.description().find("Nome di file non valido"), std::string::npos) << e.description();
            }
        };
        expectRefused([&] { Database::open(name); });
        expectRefused([&] { Database::open(name, {}, true); });
        expectRefused([&] { Database::create(name); });
        // This archive is valid, so the refusals below can only come from the name given in the IN
        // clause or to `attach`.
        Database db = Database::open("Arrivi.mdb");
        expectRefused([&] { db.openRecordset("SELECT * FROM T IN '" + name + "'"); });
        expectRefused([&] { db.execute("INSERT INTO T IN '" + name + "' SELECT N FROM T"); });
        expectRefused([&] { db.attach(name); });
    }
}

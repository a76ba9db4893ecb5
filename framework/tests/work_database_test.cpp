/*
 * Checks that rebuildWorkDatabase and writeWorkFile replace a file whole or leave what was there,
 * and that RunLock keeps two runs apart. Most tests take a lock, write once to have something old,
 * write again with success or failure, and then compare the rows and the folder's entries. The
 * folder listing matters as much as the rows, since it shows a copy left aside or a second file
 * whose name differs only in case. The last test does the same with three processes at once.
 */
#include "framework/work_database.h"

#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "testing/archives/archive_folder.h"
#include "testing/workstations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace framework {
namespace {

using namespace std::chrono_literals;

const db::TableDef kLista{"Lista", {{"Numero", db::FieldType::Long}, {"Nome", db::FieldType::Text, 20}}};
// A layout with nothing in common with kLista, so a table surviving a rebuild is noticed.
const db::TableDef kAltra{"Altra", {{"Codice", db::FieldType::Integer}}};

std::function<void(db::Database&)> rows(std::vector<int> numbers) {
    // The numbers are copied into the function, which is called later, inside the rebuild. It only
    // adds rows, so it relies on the table "Lista" having been made already.
    return [numbers](db::Database& d) {
        db::Recordset rs = d.openRecordset("Lista");
        for (int n : numbers) {
            rs.addNew();
            rs["Numero"] = n;
            rs["Nome"] = "RIGA " + std::to_string(n);
            rs.update();
        }
    };
}

std::vector<int> numbersIn(const std::filesystem::path& folder) {
    db::Database d = db::Database::open("Lavoro.mdb", folder, true);
    std::vector<int> out;
    // No sorting: the rows come back as the recordset gives them, so {3, 1, 2} is expected in the
    // order of writing.
    for (db::Recordset rs = d.openRecordset("Lista"); !rs.eof(); rs.moveNext()) out.push_back(rs.value("Numero").toLong());
    return out;
}

// Every entry of the folder but the locks, hidden ones included: what a run leaves behind.
std::vector<std::string> entries(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        std::string name = e.path().filename().string();
        // The lock files are left out because a test may hold its RunLock while it lists the
        // folder.
        if (!name.ends_with(".lock")) out.push_back(name);
    }
    // A directory iterator promises no order; sorting makes the comparison with a fixed list
    // possible.
    std::sort(out.begin(), out.end());
    return out;
}

using WorkDatabase = testing_support::InArchivesFolder;

TEST_F(WorkDatabase, ARebuildReplacesTheOldDatabaseWholeWhateverItsCase) {
    RunLock run("Lavoro", "occupato");
    rebuildWorkDatabase(run, "lavoro.MDB", {&kAltra}, {});
    rebuildWorkDatabase(run, "Lavoro.mdb", {&kLista}, rows({3, 1, 2}));
    // The file keeps the spelling it already had on disk, although the second call asks for
    // "Lavoro.mdb".
    EXPECT_EQ(entries(folder.path()), std::vector<std::string>{"lavoro.MDB"});
    EXPECT_EQ(numbersIn(folder.path()), (std::vector<int>{3, 1, 2}));
    db::Database d = db::Database::open("Lavoro.mdb", folder.path());
    EXPECT_EQ(d.tableNames(), std::vector<std::string>{"Lista"}) << "the old layout is gone";
}

TEST_F(WorkDatabase, AFailureLeavesTheOldDatabaseAsItWas) {
    RunLock run("Lavoro", "occupato");
    rebuildWorkDatabase(run, "Lavoro.mdb", {&kLista}, rows({7}));
    auto failing = [](db::Database& d) {
        // The error comes after two rows have been written, so there is a partly filled copy to
        // throw away.
        rows({8, 9})(d);
        throw std::runtime_error("archivio illeggibile");
    };
    try {
        rebuildWorkDatabase(run, "Lavoro.mdb", {&kLista}, failing);
        // FAIL records the failure and returns from the test; it throws nothing that the handler
        // below could catch.
        FAIL() << "no error";
    } catch (const RunError& e) {
        EXPECT_EQ(std::string(e.what()), "Impossibile preparare l'archivio di lavoro Lavoro.mdb: archivio illeggibile");
    }
    EXPECT_EQ(numbersIn(folder.path()), std::vector<int>{7});
    EXPECT_EQ(entries(folder.path()), std::vector<std::string>{"Lavoro.mdb"}) << "no half-made copy is left";
}

TEST_F(WorkDatabase, AWorkDatabaseThatCannotBeReplacedIsAClearError) {
    // A folder under the database's name stands in for a file that can't be replaced: the rows are
    // written aside, and the last step fails.
    std::filesystem::create_directory(folder.path() / "Lavoro.mdb");
    RunLock run("Lavoro", "occupato");
    try {
        rebuildWorkDatabase(run, "Lavoro.mdb", {&kLista}, rows({1}));
        FAIL() << "no error";
    } catch (const RunError& e) {
        const std::string why = e.what();
        // Only the start and the end of the message are compared, which leaves the wording between
        // them free.
        EXPECT_TRUE(why.starts_with("Impossibile preparare l'archivio di lavoro Lavoro.mdb: Impossibile sostituire"))
            << why;
        EXPECT_TRUE(why.ends_with("è una cartella")) << why;
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "Lavoro.mdb"));
    EXPECT_EQ(entries(folder.path()), std::vector<std::string>{"Lavoro.mdb"});
}

TEST_F(WorkDatabase, AWorkFileIsWrittenAnewOrNotAtAll) {
    RunLock run("Lavoro", "occupato");
    folder.write("LISTA.TXT", "vecchia riga\r\nche resta\r\n");
    writeWorkFile(run, "lista.txt", {"prima", "seconda"});
    EXPECT_EQ(folder.read("LISTA.TXT"), "prima\r\nseconda\r\n") << "replaced whatever its case, never appended to";
    EXPECT_EQ(entries(folder.path()), std::vector<std::string>{"LISTA.TXT"});

    // The same obstacle for a text file: the folder must survive, and the swap file must go.
    std::filesystem::create_directory(folder.path() / "Traccia.txt");
    try {
        writeWorkFile(run, "Traccia.txt", {"riga"});
        FAIL() << "no error";
    } catch (const RunError& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("Impossibile scrivere il file Traccia.txt: ")) << e.what();
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "Traccia.txt"));
    EXPECT_EQ(entries(folder.path()), (std::vector<std::string>{"LISTA.TXT", "Traccia.txt"})) << "no swap file is left";
}

TEST_F(WorkDatabase, TheRunLockWaitsThenSaysWhyAndIsFreeAgainAfterwards) {
    {
        // The inner block ends this lock's life before the last check, which takes the same name
        // without waiting.
        RunLock first("Lavoro", "occupato", folder.path());
        try {
            // The name differs only in case and is still the same lock. The wait of 50 ms replaces
            // the default of five seconds, which would only slow the test.
            RunLock second("LAVORO", "Un'altra postazione sta lavorando.", folder.path(), 50ms);
            FAIL() << "taken twice";
        } catch (const RunBusy& e) {
            EXPECT_EQ(std::string(e.what()), "Un'altra postazione sta lavorando.");
        }
        RunLock other("Altro", "occupato", folder.path(), 0ms);  // another name is another lock
    }
    EXPECT_NO_THROW(RunLock("Lavoro", "occupato", folder.path(), 0ms));
}

// Work databases rebuilt from several workstations at once: the last one whole, never rows of
// two runs mixed, and no file made aside left behind.
TEST_F(WorkDatabase, ThreeRebuildsOfThreeWorkstationsAtOnceLeaveOneRunsRowsWhole) {
    const std::filesystem::path& f = folder.path();
    const auto ends = testing_support::runTogether(
        f, testing_support::workstations(3, {REBUILD_DRIVER, {}, {}}), {.gateInProgram = true});
    // Checked first, as the exit codes below mean something only for processes that have ended.
    ASSERT_TRUE(testing_support::allEnded(ends));
    EXPECT_EQ(testing_support::endedWith(ends, 0), 3) << ends[0].errors << ends[1].errors << ends[2].errors;
    const std::vector<std::string> nomi =
        archives.rowsAsText("Lavoro.mdb", "SELECT DISTINCT Nome FROM Lista", {"Nome"});
    ASSERT_EQ(nomi.size(), 1u);
    EXPECT_EQ(numbersIn(f).size(), 300u);
    EXPECT_EQ(entries(f), std::vector<std::string>{"Lavoro.mdb"});
    EXPECT_EQ(testing_support::damagedArchives(f), "");
}

} // namespace
} // namespace framework

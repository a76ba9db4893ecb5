/*
 * Runs the basic file operations on real files in a test folder: case-blind name resolution,
 * plain-name checks, copy, rename and delete, error numbers, wildcards and listings. Most tests
 * are tables of cases run in one loop, with the failing case printed beside the result. The
 * wildcard and work-file tests touch no files and so do without the folder fixture.
 */
#include "platform/files/files.h"

#include "platform/files/tests/fixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>

namespace {

using files::fs::path;

using Files = files_test::Folder;

TEST_F(Files, ResolveFindsEntriesWhateverTheirCase) {
    // The folders must exist before put() writes into them, and their mixed case is what the
    // lookups below have to find.
    std::filesystem::create_directories(at("Dati/Storico"));
    put("FD1", "x");
    put("Dati/Storico/Riepiloghi.mdb", "x");
    put("Località.txt", "x");
    struct Case {
        const char* name;
        const char* expected;
    } cases[] = {
        {"fd1", "FD1"},
        {"FD1", "FD1"},
        {"fd1 ", "FD1"}, // trailing blanks and dots are dropped, as Windows does
        {"fd1.", "FD1"},
        {"dati\\storico\\RIEPILOGHI.MDB", "Dati/Storico/Riepiloghi.mdb"},
        {"DATI/./Storico/../Storico/riepiloghi.mdb", "Dati/Storico/Riepiloghi.mdb"},
        {"LOCALITÀ.TXT", "Località.txt"}, // accented letters fold too
        {"nuovo.txt", "nuovo.txt"},       // missing: as written
        {"dati\\Nuova\\x.TXT", "Dati/Nuova/x.TXT"},
    };
    for (const auto& c : cases) EXPECT_EQ(files::resolve(folder.path(), c.name), at(c.expected)) << c.name;
    // An empty name stands for the folder itself, with no error.
    EXPECT_EQ(files::resolve(folder.path(), ""), folder.path());
}

// Both spellings must exist side by side, so this needs a file system that tells case apart.
// "Conto1" matches neither exactly, and "CONTO1" wins because "C" (0x43) sorts before "c" (0x63).
TEST_F(Files, ResolvePrefersTheExactSpelling) {
    put("conto1", "a");
    put("CONTO1", "b");
    EXPECT_EQ(files::resolve(folder.path(), "CONTO1"), at("CONTO1"));
    EXPECT_EQ(files::resolve(folder.path(), "Conto1"), at("CONTO1")); // byte order decides the rest
}

TEST_F(Files, CheckedNameRefusesWhatIsNotOnePlainName) {
    EXPECT_EQ(files::checkedName("Conto01"), "Conto01");
    // Covers empty and blank names, dot names, separators, drive letters, wildcards, a control
    // character and device names. Device names are refused in either case and also with an
    // extension, as in "prn.txt".
    for (const char* bad : {"", "..", ".", "a\\b", "a/b", "c:x", "*.mdb", "a?b", "LPT1", "prn.txt", "con", "a\tb", " "})
        EXPECT_THROW(files::checkedName(bad), files::Error) << bad;
}

TEST_F(Files, EverydayOperations) {
    put("a.txt", "12345");
    EXPECT_TRUE(files::exists(at("a.txt")));
    EXPECT_EQ(files::length(at("a.txt")), 5u);

    files::copy(at("a.txt"), at("b.txt"));
    EXPECT_EQ(get("b.txt"), "12345");
    put("c.txt", "old");
    files::copy(at("a.txt"), at("c.txt")); // a copy replaces
    EXPECT_EQ(get("c.txt"), "12345");

    files::rename(at("b.txt"), at("d.txt"));
    EXPECT_FALSE(files::exists(at("b.txt")));
    EXPECT_EQ(get("d.txt"), "12345");
    // Although names resolve without regard to case, the new name must not count as an existing
    // target here; a real one is refused with 58 in the failure test.
    files::rename(at("d.txt"), at("D.TXT")); // a change of case only
    EXPECT_TRUE(files::exists(at("D.TXT")));

    files::kill(at("D.TXT"));
    EXPECT_FALSE(files::exists(at("D.TXT")));
    // Unlike kill(), which throws for a missing file, this reports it by returning false.
    EXPECT_FALSE(files::removeIfPresent(at("D.TXT")));

    EXPECT_TRUE(files::makeFolder(at("doc")));
    EXPECT_FALSE(files::makeFolder(at("doc"))); // exists: ignored
    EXPECT_TRUE(files::isFolder(at("doc")));
}

TEST_F(Files, FailuresNameTheFileAndCarryTheOldNumber) {
    put("a.txt", "1");
    put("b.txt", "2");
    struct Case {
        // Wrapped in a function so that the call runs inside the loop's try block and not while
        // the table is being built.
        std::function<void()> run;
        // In these cases a missing file gives 53, a missing folder on the way 76, and a rename
        // onto an existing file 58.
        int number;
        // Text the message must contain: the target for a refused rename, and the folder when
        // writing into one that does not exist.
        const char* file;
    } cases[] = {
        {[&] { files::readFile(at("manca.txt")); }, 53, "manca.txt"},
        {[&] { files::readFile(at("nessuna/x.txt")); }, 76, "x.txt"},
        {[&] { files::length(at("manca.txt")); }, 53, "manca.txt"},
        {[&] { files::kill(at("manca.txt")); }, 53, "manca.txt"},
        {[&] { files::rename(at("manca.txt"), at("z.txt")); }, 53, "manca.txt"},
        {[&] { files::rename(at("a.txt"), at("b.txt")); }, 58, "b.txt"},
        {[&] { files::copy(at("manca.txt"), at("z.txt")); }, 53, "manca.txt"},
        {[&] { files::writeFile(at("nessuna/x.txt"), "1"); }, 76, "nessuna"},
    };
    for (const auto& c : cases) {
        try {
            c.run();
            // Reached when the call did not throw; without it such a case would pass unnoticed.
            ADD_FAILURE() << "no error for " << c.file;
        } catch (const files::Error& e) {
            EXPECT_EQ(e.number(), c.number) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(get("b.txt"), "2"); // a refused rename loses nothing
    // Neither the failed rename nor the failed copy may leave an empty target behind.
    EXPECT_FALSE(files::exists(at("z.txt")));
}

// "*.*" also takes a name without a dot, and "GWSheetFiles.*" takes the bare name. "*a*b" must
// still reach the end of the name, so "xxaYYbc" fails on its last letter.
TEST(Wildcard, MatchesAsWindowsDoes) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"CKI*", "cki101", true},
        {"CKI*", "CKI", true},
        {"CKI*", "xCKI1", false},
        {"*.mdb", "Conto.MDB", true},
        {"*.mdb", "conto.mdb.bak", false},
        {"*.*", "senzapunto", true},
        {"GWSheetFiles.*", "gwsheetfiles", true},
        {"GWSheetFiles.*", "GWSheetFiles.txt", true},
        {"fd?", "FD1", true},
        {"fd?", "fd12", false},
        {"*a*b", "xxaYYb", true},
        {"*a*b", "xxaYYbc", false},
        {"à*", "Àrea", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(files::matchesWildcard(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST_F(Files, DatedListingByPattern) {
    put("CKI101", "ab");
    put("cki7", "");
    put("CKO101", "");
    put("Conto.mdb", "");
    put(".CKI.lock", ""); // the layer's own files are hidden
    put("CKI101-journal", "");
    std::filesystem::create_directory(at("CKIdir"));
    // Sets the modification time alone; UTIME_OMIT leaves the access time as it is.
    timespec times[2] = {{0, UTIME_OMIT}, {1700000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, at("CKI101").c_str(), times, 0), 0);

    auto found = files::list(folder.path(), "cki*");
    // ASSERT stops the test here if the count is wrong, since found[0] and found[1] are read next.
    // The two left are CKI101 and cki7, in that order.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].name, "CKI101");
    EXPECT_EQ(found[0].size, 2u);
    EXPECT_EQ(std::chrono::system_clock::to_time_t(found[0].modified), 1700000000);
    EXPECT_EQ(found[1].name, "cki7");
    // The third argument lets folders in, which adds CKIdir to the two files.
    EXPECT_EQ(files::list(folder.path(), "CKI*", true).size(), 3u);
    EXPECT_EQ(files::list(folder.path(), "*.MDB").size(), 1u);
    // A missing folder lists as empty and does not throw.
    EXPECT_TRUE(files::list(at("manca"), "*").empty());
}

// A work file has a leading dot or ends in "-journal" in either case. "Conto.lock" lacks the dot,
// and "-journal" alone has no file name before it, so both count as ordinary files.
TEST(WorkFiles, LocksSwapsAndJournalsAreTheSuitesOwn) {
    const struct {
        const char* name;
        bool work;
    } cases[] = {
        {".SCHEDA_CLIENTE.MDB.lock", true},
        {".Conto.mdb.4711-2.swap", true},
        {".Nuovi.4711", true},
        {"Conto.mdb-journal", true},
        {"CONTO.MDB-JOURNAL", true},
        {"Conto.mdb", false},
        {"journal.txt", false},
        {"-journal", false},
        {"Conto.lock", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(files::isWorkFile(c.name), c.work) << c.name;
}

} // namespace

// The installation as `cmake --install` makes it (and as the Debian package holds it), under a
// temporary DESTDIR: what it holds, and an installed program finding what the programs ship.
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

class Installed : public ::testing::Test {
protected:
    // The build's programs carry their debug information, over a gigabyte: the installation
    // links to the build's files instead of copying them, by the same rules.
    static void SetUpTestSuite() {
        root_ = std::make_unique<TempFolder>();
        end_ = testing_support::runProgram(CMAKE_COMMAND, root_->path(),
                                           {{"DESTDIR", (root_->path() / "dest").string()},
                                            {"CMAKE_INSTALL_MODE", "ABS_SYMLINK"}},
                                           std::chrono::minutes(2), {"--install", SUITE_BUILD_DIR, "--prefix", "/usr"});
    }
    static void TearDownTestSuite() { root_.reset(); }
    void SetUp() override { ASSERT_TRUE(end_.exited && end_.code == 0) << end_.errors; }

    static fs::path prefix() { return root_->path() / "dest" / "usr"; }

    static std::unique_ptr<TempFolder> root_;
    static testing_support::ProgramEnd end_;
};

std::unique_ptr<TempFolder> Installed::root_;
testing_support::ProgramEnd Installed::end_;

// Every program in bin/, the SQLite extension in the suite's own folder under the multiarch
// library folder (no library of the system's), each program's shipped files in its own folder
// of share/, the changelog and the copyright file: no test, no benchmark, no build leftover.
TEST_F(Installed, HoldsTheProgramsTheExtensionAndTheShippedFilesAndNothingElse) {
    std::set<std::string> expected;
    for (const std::string& line : files::readLines(INSTALLED_FILES))
        if (!line.empty()) expected.insert(line);
    std::set<std::string> found;
    for (const auto& e : fs::recursive_directory_iterator(prefix()))
        if (!e.is_directory()) found.insert(e.path().lexically_relative(prefix()).generic_string());
    EXPECT_EQ(found, expected);
    for (const char* program : {"DayTally1", "ComingsGoings", "MakeDemoArchives"})
        EXPECT_TRUE(expected.count(std::string(INSTALL_BINDIR) + "/" + program)) << program;
    EXPECT_TRUE(std::regex_match(INSTALL_MODULEDIR, std::regex("lib/[a-z0-9_]+-linux-[a-z0-9_]+/hotel-suite")))
        << INSTALL_MODULEDIR;
    for (const char* file : {INSTALL_MODULEDIR "/jetsql.so", "share/doc/hotel-suite/changelog.gz",
                             "share/doc/hotel-suite/copyright"})
        EXPECT_TRUE(expected.count(file)) << file;
    for (const auto& e : fs::directory_iterator(prefix() / INSTALL_BINDIR))
        EXPECT_NE(fs::status(e.path()).permissions() & fs::perms::owner_exec, fs::perms::none) << e.path();
}

// The sqlite3 shell loads the installed extension by its path, and finds its entry point from
// the file's name.
TEST_F(Installed, TheSqliteShellLoadsTheInstalledExtension) {
    const fs::path module = prefix() / INSTALL_MODULEDIR / "jetsql";
    const fs::path out = root_->path() / "shell.txt";
    const testing_support::ProgramEnd end = testing_support::runProgram(
        SQLITE3_SHELL, root_->path(), {}, std::chrono::minutes(1),
        {":memory:", ".load " + module.string(), ".output " + out.string(), "SELECT jet_ucase('archivi');"});
    ASSERT_TRUE(end.exited && end.code == 0) << end.errors;
    EXPECT_EQ(files::readFile(out), "ARCHIVI\n");
}

// Started from the installed path, the demonstration builder copies what the programs ship from
// the installed share folder into the hotel's folder, as it does from the build folder.
TEST_F(Installed, TheDemonstrationBuilderFindsTheShippedFilesUnderItsPrefix) {
    // A file of its own in bin/, so that the program sees itself there and not in the build.
    const fs::path exe = prefix() / INSTALL_BINDIR / "MakeDemoArchives";
    const fs::path built = fs::read_symlink(exe);
    fs::remove(exe);
    fs::copy_file(built, exe);
    fs::permissions(exe, fs::perms::owner_all);

    const testing_support::ProgramEnd end =
        testing_support::runProgram(exe, root_->path(), {}, std::chrono::minutes(2), {"--rooms", "3", "--days", "2", "demo"});
    ASSERT_TRUE(end.exited && end.code == 0) << end.errors;
    for (const auto& program : fs::directory_iterator(prefix() / INSTALL_DATADIR))
        for (const auto& f : fs::directory_iterator(program.path())) {
            const fs::path copied = root_->path() / "demo" / f.path().filename();
            ASSERT_TRUE(fs::is_regular_file(copied)) << copied;
            EXPECT_EQ(files::readFile(copied), files::readFile(f.path())) << copied;
        }
}

} // namespace

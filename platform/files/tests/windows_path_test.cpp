/*
 * Checks how Windows path texts become local paths, devices or shares. The fixture points the
 * drive roots into the temporary folder and makes an archives folder there the current one, so
 * nothing touches the user's real drives.
 */
#include "platform/files/windows_path.h"

#include "platform/files/tests/fixture.h"

#include <gtest/gtest.h>

#include "testing/temp_folder.h"

#include <cstdlib>

namespace {

namespace fs = std::filesystem;

// Drive roots under a folder of the test, archives in the test's current folder.
class WindowsPaths : public files_test::Folder {
protected:
    void SetUp() override {
        drives = folder.path() / "drives";
        // Set before any path is mapped, since the drive root is read from the environment at each
        // call.
        driveRoot.emplace("SUITE_DRIVE_ROOT", drives.c_str());
        fs::create_directories(folder.path() / "archivi");
        fs::current_path(folder.path() / "archivi");
    }
    void TearDown() override { driveRoot.reset(); }
    fs::path drives;
    // Optional because its value depends on the temporary folder, which is put together only in
    // SetUp.
    std::optional<testing_support::ScopedEnv> driveRoot;
};

TEST_F(WindowsPaths, DriveRootsAndRelativeTextsMapCaseBlind) {
    fs::create_directories(drives / "c" / "Windows");
    fs::create_directories(drives / "c" / "IslandStats");
    files::writeFile(drives / "c" / "Windows" / "Mail.txt", "x");
    files::writeFile(drives / "c" / "TextKas.txt", "x");
    files::writeFile(folder.path() / "archivi" / "Conto.MDB", "x");
    const fs::path archivi = folder.path() / "archivi";
    // Starts with "/", so it is looked up from the system root, not from a drive; the wrong case
    // of "ARCHIVI" and "conto.mdb" must still find the real names. The string has to outlive
    // `cases`, which keeps only its pointer.
    const std::string absolute = (folder.path() / "ARCHIVI" / "conto.mdb").string();
    struct Case {
        const char* text;
        fs::path expected;
    } cases[] = {
        {"c:\\cont.txt", drives / "c" / "cont.txt"},
        {"C:\\TEXTKAS.TXT", drives / "c" / "TextKas.txt"},
        {"C:\\islandstats\\", drives / "c" / "IslandStats"},
        {"c:\\windows\\mail.txt", drives / "c" / "Windows" / "Mail.txt"},
        {"C:\\dati\\dati", drives / "c" / "dati" / "dati"},
        {"c:cont.txt", drives / "c" / "cont.txt"},
        {"D:\\x", drives / "d" / "x"},
        {"c:\\..\\..\\cont.txt", drives / "c" / "cont.txt"},  // never above the drive
        {"\\Riepiloghi.mdb", drives / "c" / "Riepiloghi.mdb"},  // an empty DIROV before "\name"
        {"conto.mdb", archivi / "Conto.MDB"},
        {"doc\\fd1.doc", archivi / "doc" / "fd1.doc"},
        {"..\\archivi\\CONTO.mdb", archivi / "Conto.MDB"},
        {absolute.c_str(), archivi / "Conto.MDB"},
    };
    // The comparison is exact: parts that exist come back in their case on disk, as "TEXTKAS.TXT"
    // gives "TextKas.txt", while missing ones, such as "dati", keep the case of the text.
    for (const auto& c : cases) {
        auto p = files::windowsPath(c.text);
        EXPECT_EQ(p.kind, files::PathKind::File) << c.text;
        EXPECT_EQ(p.path, c.expected) << c.text;
    }
    // Mapping "D:\x" above was enough to create the folder of the drive, though not "x".
    EXPECT_TRUE(fs::is_directory(drives / "d"));  // a drive root always exists
}

TEST_F(WindowsPaths, DevicesAndSharesAreReportedNotOpened) {
    struct Case {
        const char* text;
        files::PathKind kind;
        const char* name;
    } cases[] = {
        {"LPT1", files::PathKind::Device, "LPT1"},   {"lpt2:", files::PathKind::Device, "LPT2"},
        {"PRN", files::PathKind::Device, "PRN"},     {"com3", files::PathKind::Device, "COM3"},
        {"COM4:", files::PathKind::Device, "COM4"},  {"c:\\nul.txt", files::PathKind::Device, "NUL"},
        {"\\\\server\\stampa", files::PathKind::Share, "\\\\server\\stampa"},
        {"LPT10", files::PathKind::File, ""},         {"COM0", files::PathKind::File, ""},
        {"printer.txt", files::PathKind::File, ""},
    };
    // The near misses matter as much as the hits: "LPT10" has five characters and "COM0" a digit
    // outside 1 to 9, so both stay plain files. A device name comes back in capitals without colon
    // or extension, a share as it was written.
    for (const auto& c : cases) {
        auto p = files::windowsPath(c.text);
        EXPECT_EQ(p.kind, c.kind) << c.text;
        EXPECT_EQ(p.name, c.name) << c.text;
        if (c.kind != files::PathKind::File) {
            EXPECT_THROW(p.file(), files::Error) << c.text;
        }
    }
}

TEST_F(WindowsPaths, DefaultDriveFolderIsPerUser) {
    // SetUp has set this variable and it wins over XDG_DATA_HOME, so it must be out of the way for
    // the default to show.
    testing_support::ScopedEnv noRoot("SUITE_DRIVE_ROOT", nullptr);
    testing_support::ScopedEnv data("XDG_DATA_HOME", (folder.path() / "data").c_str());
    EXPECT_EQ(files::driveFolder('C'), folder.path() / "data" / "ostrivo" / "drives" / "c");
}

} // namespace

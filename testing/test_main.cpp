// One main for every test executable: a Qt application on the offscreen platform, so that
// form and printer tests run without a display, and private drive and settings folders, so
// that no test touches the user's own.
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("LC_ALL", "C.UTF-8", 0);
    namespace fs = std::filesystem;
    fs::path home = fs::temp_directory_path() / ("suite-home-" + std::to_string(::getpid()));
    fs::create_directories(home);
    // Whatever the machine sets: no test reaches its drive roots, settings or network shares.
    ::setenv("SUITE_DRIVE_ROOT", (home / "drives").c_str(), 1);
    ::setenv("SUITE_SETTINGS_DIR", (home / "settings").c_str(), 1);
    ::unsetenv("SUITE_SHARE_ROOT");
    int rc;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        rc = RUN_ALL_TESTS();
    }
    std::error_code ec;
    fs::remove_all(home, ec);
    return rc;
}

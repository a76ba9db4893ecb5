#pragma once
// A fresh archives folder for one test: made the current folder, removed afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace testing_support {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes `bytes` to `name` in the folder, exactly as given.
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// A GoogleTest fixture whose test body runs in a TempFolder.
class InTempFolder : public ::testing::Test {
protected:
    TempFolder folder;
};

// Sets an environment variable for its lifetime (nullptr unsets it), then puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_, old_;
    bool had_;
};

// The source tree, for tests that read checked-in fixtures.
std::filesystem::path sourceDir();

// A sample Jet file the repository does not carry (kept outside it as its owners publish it),
// from the folder the CMake cache entry SUITE_JET_TESTDATA names. A test that needs it skips
// without it: `if (f.path.empty()) GTEST_SKIP() << f.missing;`.
struct OutsideFile {
    std::filesystem::path path;  // empty when the file is not there
    std::string missing;         // why not, naming the file and the setting
};
OutsideFile jetTestFile(const std::string& name);

} // namespace testing_support

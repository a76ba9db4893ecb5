/*
 * Gives tests a folder and environment that are put back by destructors. TempFolder and ScopedEnv
 * change state of the whole process (current folder, variables), so overlapping instances must end
 * in reverse order of creation. The two free functions find test data through the environment or
 * build-time settings.
 */
#include "testing/temp_folder.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace testing_support {

TempFolder::TempFolder() {
    static std::atomic<int> serial{0};
    auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0;; ++attempt) {
        auto candidate = base / ("suite-test-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        // False means the name already exists, so the next serial is tried; other failures throw.
        // The 102nd collision gives up.
        if (std::filesystem::create_directory(candidate)) { path_ = candidate; break; }
        if (attempt > 100) throw std::runtime_error("cannot create a temporary folder");
    }
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // Step out first, so the process is not left in a deleted folder; `ec` keeps the destructor
    // from throwing.
    std::filesystem::current_path(previous_, ec);
    std::filesystem::remove_all(path_, ec);
}

void TempFolder::write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as an empty string.
std::string TempFolder::read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    // Kept apart from the text, so a variable set to "" is restored as empty and not unset.
    had_ = old != nullptr;
    if (had_) old_ = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
    if (had_) ::setenv(name_.c_str(), old_.c_str(), 1);
    else ::unsetenv(name_.c_str());
}

std::filesystem::path sourceDir() {
    if (const char* dir = std::getenv("SUITE_SOURCE_DIR")) return dir;
    return SUITE_SOURCE_DIR_DEFAULT;
}

OutsideFile jetTestFile(const std::string& name) {
    const std::filesystem::path folder = SUITE_JET_TESTDATA;
    std::error_code ec;
    // With an empty setting, `folder / name` would be looked up in the current folder, hence the
    // first check.
    if (!folder.empty() && std::filesystem::is_regular_file(folder / name, ec)) return {folder / name, {}};
    const std::string where = folder.empty() ? std::string("names no folder")
                                             : "names '" + folder.string() + "', which does not hold it";
    return {{},
            "needs the sample Jet file " + name + ", which the repository does not carry: the CMake cache entry "
            "SUITE_JET_TESTDATA " + where + "; set it to the folder that holds the file"};
}

} // namespace testing_support

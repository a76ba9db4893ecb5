/*
 * Feeds arbitrary bytes to the path, name and line parsers and checks that they return or throw
 * files::Error, and that drive paths stay under the test's own folder. A second test covers names
 * with a NUL inside.
 */
#include "platform/files/line_file.h"
#include "platform/files/windows_path.h"

#include "platform/files/tests/fixture.h"

#include <gtest/gtest.h>

#include "testing/temp_folder.h"

#include <cctype>
#include <cstdlib>
#include <random>

namespace {

using BadInput = files_test::Folder;

// Any byte string gives a result or a files::Error, never a crash; paths stay inside the test.
TEST_F(BadInput, AnyBytesAreHandled) {
    testing_support::ScopedEnv driveRoot("SUITE_DRIVE_ROOT", (folder.path() / "drives").c_str());
    // A fixed seed repeats the same strings on every run, so a failure can be reproduced.
    std::mt19937 random(20240601);
    // The NUL is added separately because a literal converted to std::string stops at its first
    // one.
    const std::string alphabet = std::string("\\/:.*?\" aAcC\r\n,;|\t\x80\xE0\xFF") + '\0';
    for (int round = 0; round < 3000; ++round) {
        std::string bytes;
        size_t size = random() % 24;
        for (size_t i = 0; i < size; ++i)
            bytes += random() % 3 ? alphabet[random() % alphabet.size()] : static_cast<char>(random() % 256);
        try {
            auto p = files::windowsPath(bytes);
            if (p.kind == files::PathKind::File && bytes.size() >= 2 && bytes[1] == ':' &&
                std::isalpha(static_cast<unsigned char>(bytes[0]))) {
                EXPECT_EQ(p.path.string().rfind((folder.path() / "drives").string(), 0), 0u)
                    << testing::PrintToString(bytes);
            }
        } catch (const files::Error&) {
        }
        try {
            files::checkedName(bytes);
        } catch (const files::Error&) {
        }
        // From here on the calls stand outside any try block: an exception from them fails the
        // test.
        files::splitLines(bytes);
        files::splitItems(bytes);
        files::splitFields(bytes, ';');
        files::matchesWildcard(bytes, "CKI101.txt");
        files::deviceName(bytes);
    }
}

TEST_F(BadInput, NulNeverShortensAName) {
    // This file is what a name cut at the NUL would reach. The explicit lengths 3 and 6 below keep
    // the bytes after the NUL in the string.
    put("a", "keep");
    EXPECT_THROW(files::resolve(folder.path(), std::string("a\0b", 3)), files::Error);
    EXPECT_THROW(files::windowsPath(std::string("c:\\a\0b", 6)), files::Error);
    EXPECT_EQ(get("a"), "keep");
}

} // namespace

/*
 * Checks the Word copy from its name to its opening. A fixed clock makes the name predictable,
 * makeWordCopy works in a temporary folder, and openWordCopy runs against a shell recorder and
 * scripted dialogs, which are created before the call so that they catch what it does.
 */
#include "framework/print/word_copy.h"
#include "platform/files/files.h"
#include "testing/temp_folder.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/shell_recorder.h"

#include <gtest/gtest.h>

#include "framework/print/tests/fixture.h"

using namespace framework::print;
using print_tests::Workstation;

namespace {

// The 42 seconds must never show up in a name, which stops at the minutes.
Clock fixed(int y, int m, int d, int h, int n) {
    return [=] { return *text::Date::fromParts(y, m, d, h, n, 42); };
}

using WordCopyTest = testing_support::InTempFolder;

} // namespace

TEST(WordCopyName, FromTheClockZeroPadded24Hour) {
    // Single digits are padded, so 7 March 9:05 gives 03070905, and the 59 seconds are dropped.
    // The workstation text goes in as it stands: "1" stays "1" and "01" keeps its zero.
    EXPECT_EQ(wordCopyName("1", *text::Date::fromParts(2024, 3, 7, 9, 5, 59)), "doc\\fd1202403070905.doc");
    EXPECT_EQ(wordCopyName("01", *text::Date::fromParts(1999, 12, 31, 23, 59)), "doc\\fd01199912312359.doc");
}

TEST_F(WordCopyTest, CopiesTheReportNamedByTheWorkstationText) {
    Workstation w("01");
    // The name in capitals must be found although the code asks for "fd01".
    folder.write("FD01", "\xDA\xC4\xBF\r\n");
    WordCopy c = makeWordCopy(folder.path(), fixed(2024, 3, 7, 14, 30));
    EXPECT_TRUE(c.made);
    EXPECT_EQ(c.name, "doc\\fd01202403071430.doc");
    EXPECT_EQ(folder.read("doc/fd01202403071430.doc"), "\xDA\xC4\xBF\r\n");

    testing_ui::ShellRecorder shell;
    openWordCopy(c, folder.path());
    ASSERT_EQ(shell.started().size(), 1u);
    EXPECT_EQ(shell.started()[0].kind, testing_ui::Started::Kind::Open);
    EXPECT_EQ(shell.started()[0].command.folder, files::fromPath(folder.path())) << "the current folder";
}

TEST_F(WordCopyTest, NoReportNoCopyAndTheClerkIsTold) {
    Workstation w("3");
    std::filesystem::create_directory(folder.path() / "doc");  // already there is fine
    // No fd3 was written, so there is nothing to copy, and opening must lead to one message and no
    // started program.
    WordCopy c = makeWordCopy(folder.path(), fixed(2024, 1, 1, 0, 0));
    EXPECT_FALSE(c.made);
    testing_ui::ShellRecorder shell;
    testing_ui::ScriptedDialogs dialogs;
    openWordCopy(c, folder.path());
    EXPECT_TRUE(shell.started().empty());
    ASSERT_EQ(dialogs.asked().size(), 1u);
}

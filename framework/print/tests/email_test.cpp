/*
 * Checks how a message reaches the mail program: sendEmail writes it to a text file named after
 * the workstation number and then starts Mailov.exe without arguments. A whole text gets a subject
 * line ahead of it, while a list of lines gets placeholders for subject and recipient. A recorder
 * stands in for the shell, so no program runs.
 */
#include "framework/print/email.h"
#include "testing/temp_folder.h"
#include "testing/ui/shell_recorder.h"

#include <gtest/gtest.h>

#include "framework/print/tests/fixture.h"

using namespace framework::print;
using print_tests::Workstation;

namespace {

using Email = testing_support::InTempFolder;

} // namespace

TEST_F(Email, ReadOnlyPreviewFileAndTheStartOfMailov) {
    Workstation w("04");
    testing_ui::ShellRecorder shell;
    sendEmail(emailFromText("riga 1\r\nLocalità\r\n"), folder.path());
    EXPECT_EQ(folder.read("e-mail04.txt"), "OGGETTO\r\nriga 1\r\nLocalità\r\n\r\n");
    ASSERT_EQ(shell.started().size(), 1u);
    const auto& s = shell.started()[0];
    EXPECT_EQ(s.kind, testing_ui::Started::Kind::Start);
    EXPECT_EQ(s.command.program, "Mailov.exe");
    EXPECT_TRUE(s.command.arguments.empty());
    EXPECT_EQ(s.command.style, shell::WindowStyle::Normal);
}

TEST_F(Email, EditablePreviewFileOverwritesTheLastOne) {
    Workstation w("2");
    // Leftover text shows that the file is replaced, not appended to.
    folder.write("e-mail2.txt", "vecchio messaggio molto più lungo\r\n");
    testing_ui::ShellRecorder shell;
    sendEmail(emailFromLines({"riga 1", " ", "\xB3 fine"}), folder.path());
    EXPECT_EQ(folder.read("e-mail2.txt"), "<oggetto>\r\n<destinatario>\r\nriga 1\r\n \r\n\xB3 fine\r\n");
    EXPECT_EQ(shell.lines(), (std::vector<std::string>{"start Mailov.exe"}));
}

TEST_F(Email, AMissingMailProgramIsAClearErrorAndTheFileIsWritten) {
    Workstation w("1");
    testing_ui::ShellRecorder shell;
    shell.missing("Mailov.exe");
    try {
        sendEmail(emailFromLines({"x"}), folder.path());
        // Reached only when sendEmail returns without throwing, which would otherwise let the test
        // pass.
        ADD_FAILURE() << "no error";
    } catch (const shell::Error& e) {
        EXPECT_NE(std::string(e.what()).find("Mailov.exe"), std::string::npos);
    }
    EXPECT_EQ(folder.read("e-mail1.txt"), "<oggetto>\r\n<destinatario>\r\nx\r\n");
}

/*
 * Checks the hand-off from both ends: the bytes of the parameter file in the folder, and the start
 * command caught by a ShellRecorder in place of a real launch. The recorder is made before handOff
 * in each test that calls it, so the command is there to be examined afterwards.
 */
#include "framework/tipora/handoff.h"

#include "platform/files/files.h"
#include "testing/temp_folder.h"
#include "testing/ui/shell_recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace framework::tipora {
namespace {

using HandOff = testing_support::InTempFolder;

TEST_F(HandOff, TheParameterFileThenOneStartWithoutArguments) {
    testing_ui::ShellRecorder shell;
    folder.write("tipora.PSS", "modello_vecchio.st2\r\n");
    {
        RunLock turn = takeTurn();
        handOff(turn, "arrivals_list.st2", {1L, std::string("15/06/2009"), -12L, std::string(" ")},
                shell::WindowStyle::Minimised);
    }
    // The long 1 becomes " 1 " and -12 becomes "-12 ", while the texts, the single blank included,
    // stay as given.
    EXPECT_EQ(folder.read("tipora.PSS"), "arrivals_list.st2\r\n 1 \r\n15/06/2009\r\n-12 \r\n \r\n")
        << "the file of any case is rewritten whole";
    // No second file may appear beside the one spelled "tipora.PSS".
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Tipora.pss"));
    ASSERT_EQ(shell.started().size(), 1u);
    const shell::Command& c = shell.started()[0].command;
    EXPECT_EQ(shell.lines(), std::vector<std::string>{"start Tipora.exe"});
    EXPECT_TRUE(c.arguments.empty());
    EXPECT_EQ(c.style, shell::WindowStyle::Minimised);
}

TEST_F(HandOff, AnotherFolderIsTheProgramsWorkingFolder) {
    testing_ui::ShellRecorder shell;
    std::filesystem::create_directory(folder.path() / "altro");
    // The turn is a temporary: it lasts until handOff has returned and is then released.
    handOff(takeTurn(folder.path() / "altro"), "in_house_list.st2", {1L});
    EXPECT_EQ(folder.read("altro/Tipora.pss"), "in_house_list.st2\r\n 1 \r\n");
    ASSERT_EQ(shell.started().size(), 1u);
    EXPECT_EQ(std::filesystem::path(shell.started()[0].command.folder), folder.path() / "altro");
}

TEST_F(HandOff, AProgramThatCannotStartIsTheShellsError) {
    testing_ui::ShellRecorder shell;
    shell.missing(kProgram);
    try {
        handOff(takeTurn(), "arrivals_list.st2", {1L});
        FAIL() << "started";
    } catch (const shell::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Impossibile avviare il programma 'Tipora.exe': non trovato");
    }
}

TEST_F(HandOff, OnlyWithTheTiporaTurn) {
    testing_ui::ShellRecorder shell;
    // A real lock that is held, but under another name: handOff must refuse it before it writes or
    // starts anything.
    RunLock other("Stampa", "occupato");
    EXPECT_THROW(handOff(other, "x.st2", {}), std::logic_error);
    EXPECT_TRUE(shell.started().empty());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / kParameterFile));
}

TEST_F(HandOff, TheTurnIsOnePerFolder) {
    RunLock first = takeTurn();
    // The second turn is refused even within the same process; the short wait keeps the test
    // quick.
    EXPECT_THROW(takeTurn({}, std::chrono::milliseconds(20)), RunBusy);
    std::filesystem::create_directory(folder.path() / "altro");
    EXPECT_NO_THROW(takeTurn(folder.path() / "altro", std::chrono::milliseconds(0)));
}

} // namespace
} // namespace framework::tipora

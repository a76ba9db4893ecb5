/*
 * Exercises the shell library through its public calls: the settings store, program folders,
 * command line splitting, the launcher, the single instance guard and serial port settings. The
 * fixture points SUITE_SETTINGS_DIR at a config folder inside the test's own temporary folder, so
 * saveSetting and getSetting work on a store of that test. The launcher tests build on that store:
 * they save a command under PROGRAMMI, then let SystemLauncher resolve or run it. Small shell
 * scripts stand in for real programs and leave a file behind, which shows what was started, where
 * and with which arguments.
 */
#include "platform/shell/program_folder.h"
#include "platform/shell/serial.h"
#include "platform/shell/settings.h"
#include "platform/shell/shell.h"
#include "testing/temp_folder.h"
#include "testing/ui/shell_recorder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Settings of one test in its own folder.
struct InSettings : testing_support::InTempFolder {
    // The base class is built before this member, so folder.path() can already be used here. The
    // config folder is only named at this point: a test that writes the ini file by hand has to
    // create it.
    InSettings() : settings("SUITE_SETTINGS_DIR", (folder.path() / "config").c_str()) {}
    testing_support::ScopedEnv settings;
};

using Settings = InSettings;

TEST_F(Settings, SaveGetDeleteWithDefaults) {
    using shell::getSetting;
    // Nothing has been saved yet, so the caller's default comes back.
    EXPECT_EQ(getSetting("OSTRIVO", "SALE_CONGRESSI", "SINGLE PAGE", "FALSE"), "FALSE");
    shell::saveSetting("OSTRIVO", "SALE_CONGRESSI", "SINGLE PAGE", "TRUE");
    shell::saveSetting("OSTRIVO", "SALE_CONGRESSI", "STAMPANTE", "Epson LX-300 Località");
    shell::saveSetting("OSTRIVO", "GESTIONE_BAR", "ARCHIVI", "C:\\Dati\\Bar");
    EXPECT_EQ(getSetting("OSTRIVO", "sale_congressi", "single page"), "TRUE") << "names are case-blind";
    EXPECT_EQ(getSetting("OSTRIVO", "SALE_CONGRESSI", "STAMPANTE"), "Epson LX-300 Località");
    EXPECT_EQ(getSetting("OSTRIVO", "GESTIONE_BAR", "ARCHIVI"), "C:\\Dati\\Bar");
    shell::saveSetting("OSTRIVO", "", "VERSIONE", "7");
    shell::saveSetting("OSTRIVO", "GESTIONE_BAR", "TARIFFARIO", " \"B\" ");
    // Blanks and quotes at the ends are part of the value and must survive the trip through the
    // ini file.
    EXPECT_EQ(getSetting("OSTRIVO", "GESTIONE_BAR", "TARIFFARIO"), " \"B\" ");
    EXPECT_EQ(getSetting("OSTRIVO", "", "VERSIONE"), "7");
    // Other capitals reach the same section, and the value keeps its own spelling: "False" is
    // neither turned into "FALSE" nor replaced by the default.
    shell::saveSetting("OSTRIVO", "Sale_Congressi", "fasciaora", "False");
    EXPECT_EQ(getSetting("OSTRIVO", "SALE_CONGRESSI", "FASCIAORA", "TRUE"), "False");
    // With a key, deleteSetting removes that one entry; without one, as below, the whole section
    // goes while the other sections stay.
    shell::deleteSetting("OSTRIVO", "SALE_CONGRESSI", "STAMPANTE");
    EXPECT_EQ(getSetting("OSTRIVO", "SALE_CONGRESSI", "STAMPANTE", "-"), "-");
    shell::deleteSetting("OSTRIVO", "SALE_CONGRESSI");
    EXPECT_EQ(getSetting("OSTRIVO", "SALE_CONGRESSI", "SINGLE PAGE", "FALSE"), "FALSE");
    EXPECT_EQ(getSetting("OSTRIVO", "GESTIONE_BAR", "ARCHIVI"), "C:\\Dati\\Bar");
    // The first argument of saveSetting gives the ini file its name.
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "config" / "OSTRIVO.ini"));
}

// A comma inside a value is plain text: reading must give "9600,N,8,1" and not stop at "9600".
TEST_F(Settings, HandWrittenCommasReadBackWhole) {
    // No saveSetting has run in this test, and an ofstream creates no folders by itself.
    std::filesystem::create_directories(folder.path() / "config");
    std::ofstream(folder.path() / "config" / "OSTRIVO.ini")
        << "[CENTRALINO]\nSETTINGS=9600,N,8,1\n[GESTIONE_BAR]\nARCHIVI=C:\\Dati\\Bar\nSTAMPANTE=Epson LX-300\n";
    EXPECT_EQ(shell::getSetting("OSTRIVO", "CENTRALINO", "SETTINGS"), "9600,N,8,1");
    EXPECT_EQ(shell::getSetting("OSTRIVO", "GESTIONE_BAR", "ARCHIVI"), "C:\\Dati\\Bar");
    EXPECT_EQ(shell::getSetting("OSTRIVO", "GESTIONE_BAR", "STAMPANTE"), "Epson LX-300");
}

// A program's own folder is the archives folder until its section names another.
TEST_F(Settings, AProgramsOwnFolder) {
    // Both sides of each comparison go through canonical, so a symbolic link or a relative
    // spelling of the path can't make equal folders look different.
    const auto here = std::filesystem::canonical(folder.path());
    EXPECT_EQ(std::filesystem::canonical(shell::programFolder("GESTIONE_BAR")), here);
    // These folders must exist before the check below, since canonical throws on a missing path.
    std::filesystem::create_directories(folder.path() / "Bar" / "Archivi");
    // The setting is relative, uses a backslash and differs in case from the disk: "bar\ARCHIVI"
    // must still lead to Bar/Archivi.
    shell::saveSetting("OSTRIVO", "GESTIONE_BAR", "CARTELLA_PROGRAMMA", "bar\\ARCHIVI");
    EXPECT_EQ(std::filesystem::canonical(shell::programFolder("gestione_bar")), here / "Bar" / "Archivi");
    EXPECT_EQ(std::filesystem::canonical(shell::programFolder("SALE_CONGRESSI")), here) << "each program its own";
}

TEST(SettingIsTrue, ReadsBothSpellings) {
    for (const char* t : {"TRUE", "True", "true"}) EXPECT_TRUE(shell::settingIsTrue(t));
    // The second argument is a default, and an explicit FALSE must win over a default of true.
    for (const char* f : {"FALSE", "False"}) EXPECT_FALSE(shell::settingIsTrue(f, true));
    EXPECT_TRUE(shell::settingIsTrue("", true));
}

TEST(SplitCommandLine, BlanksAndQuotes) {
    using V = std::vector<std::string>;
    EXPECT_EQ(shell::splitCommandLine("notepad errori.txt"), (V{"notepad", "errori.txt"}));
    // Quotes hold a path with a blank together and are then dropped, backslashes stay as they are,
    // and a run of blanks makes no words of its own.
    EXPECT_EQ(shell::splitCommandLine("  \"c:\\Programmi\\Mail Ov\\mail.exe\"  /a \"\" "),
              (V{"c:\\Programmi\\Mail Ov\\mail.exe", "/a", ""}));
    EXPECT_EQ(shell::splitCommandLine(""), V{});
}

TEST(ShellRecorder, CapturesEveryStart) {
    testing_ui::ShellRecorder rec;
    // Starting this name will throw, yet the attempt is still recorded: it is the last line
    // expected below.
    rec.missing("Mailov.exe");
    shell::start("Tipora.exe");
    shell::startCommandLine("notepad breakfastslips.txt");
    shell::openDocument("doc\\fd0120240301.doc", "dat");
    EXPECT_THROW(shell::start("Mailov.exe"), shell::Error);
    EXPECT_EQ(rec.lines(), (std::vector<std::string>{"start Tipora.exe", "start notepad breakfastslips.txt",
                                                      "open doc\\fd0120240301.doc in dat", "start Mailov.exe"}));
}

using SystemLauncher = InSettings;

TEST_F(SystemLauncher, NamesMapThroughSettingsThenThePath) {
    using shell::SystemLauncher;
    EXPECT_EQ(SystemLauncher::resolve("notepad").front(), "xdg-open");
    // Neither the Windows folder nor the capitals of the name and extension keep a known program
    // from being recognised.
    EXPECT_EQ(SystemLauncher::resolve("C:\\Office\\EXCEL.EXE").front(), "xdg-open");
    // "true" stands for a program on the search path, named the Windows way.
    EXPECT_EQ(std::filesystem::path(SystemLauncher::resolve("True.exe").front()).filename(), "true");
    shell::saveSetting("OSTRIVO", "PROGRAMMI", "Tipora", "true --modelli \"Modelli Stampa\"");
    // The mapped value is itself a command line. It splits into "true", "--modelli" and "Modelli
    // Stampa", the quotes keeping the last as one word. The key has no extension, but "tipora.exe"
    // finds it.
    auto line = SystemLauncher::resolve("tipora.exe");
    // ASSERT ends the test on a wrong size, so line[2] below is not read past the end.
    ASSERT_EQ(line.size(), 3u);
    EXPECT_EQ(line[2], "Modelli Stampa");
}

TEST_F(SystemLauncher, ABlankSettingCountsAsNone) {
    // A value of blanks only must act as if no mapping had been saved: Tipora is then not found,
    // while notepad, further down, falls back to xdg-open.
    shell::saveSetting("OSTRIVO", "PROGRAMMI", "Tipora", "   ");
    try {
        shell::SystemLauncher::resolve("Tipora.exe");
        // FAIL records the failure and returns from the test, so it can't be mistaken for the
        // shell::Error caught below.
        FAIL() << "resolved";
    } catch (const shell::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Impossibile avviare il programma 'Tipora.exe': non trovato");
    }
    shell::saveSetting("OSTRIVO", "PROGRAMMI", "notepad", " ");
    EXPECT_EQ(shell::SystemLauncher::resolve("notepad").front(), "xdg-open");
}

TEST_F(SystemLauncher, NotepadFindsItsFileWhateverTheCase) {
    // The editor stands for a script that writes down the file it was given.
    std::ofstream(folder.path() / "editor") << "#!/bin/sh\ncat \"$1\" > aperto.txt\n";
    // The script needs the execute bit to be started. The unnamed stream above closed at the end
    // of its statement, which matters because Linux refuses to execute a file still open for
    // writing.
    std::filesystem::permissions(folder.path() / "editor", std::filesystem::perms::owner_all);
    shell::saveSetting("OSTRIVO", "PROGRAMMI", "notepad", (folder.path() / "editor").string());
    std::ofstream(folder.path() / "Errori.txt") << "ELENCO ERRORI";
    // The disk holds "Errori.txt" while "errori.txt" is asked for. On a case-sensitive disk cat
    // succeeds only if the launcher passes the real name, and its exit code is what run returns.
    EXPECT_EQ(shell::SystemLauncher().run({"notepad", {"errori.txt"}, "", shell::WindowStyle::Normal}), 0);
    EXPECT_EQ(folder.read("aperto.txt"), "ELENCO ERRORI");
}

TEST_F(SystemLauncher, NotepadOnAFileNotYetWrittenStartsItEmpty) {
    // The script writes "trovato" only if its argument is already a file, so the test passes only
    // when the launcher creates the missing file before the editor starts.
    std::ofstream(folder.path() / "editor") << "#!/bin/sh\ntest -f \"$1\" && echo trovato > aperto.txt\n";
    std::filesystem::permissions(folder.path() / "editor", std::filesystem::perms::owner_all);
    shell::saveSetting("OSTRIVO", "PROGRAMMI", "notepad", (folder.path() / "editor").string());
    EXPECT_EQ(shell::SystemLauncher().run({"notepad", {"breakfastslips.txt"}, "", shell::WindowStyle::Normal}), 0);
    EXPECT_EQ(folder.read("aperto.txt"), "trovato\n");
    EXPECT_EQ(std::filesystem::file_size(folder.path() / "breakfastslips.txt"), 0u);
}

TEST_F(SystemLauncher, AMissingProgramIsAClearError) {
    shell::SystemLauncher system;
    try {
        system.start({"Corvano.exe", {}, "", shell::WindowStyle::Normal});
        FAIL() << "started";
    } catch (const shell::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Impossibile avviare il programma 'Corvano.exe': non trovato");
    }
    // A document that doesn't exist is reported by an exception as well.
    EXPECT_THROW(system.open("manca.doc", ""), shell::Error);
}

TEST_F(SystemLauncher, RunWaitsAndPassesArgumentsAsTheyAre) {
    // A script named by the settings, run in the command's folder; the argument holds shell characters.
    std::filesystem::create_directories(folder.path() / "dat");
    // The script writes into its current folder, which reveals where it ran, and exits with 3 so
    // that its own code can't be confused with plain success.
    std::ofstream(folder.path() / "copia") << "#!/bin/sh\nprintf '%s' \"$1\" > copiato.txt\nexit 3\n";
    std::filesystem::permissions(folder.path() / "copia", std::filesystem::perms::owner_all);
    shell::saveSetting("OSTRIVO", "PROGRAMMI", "copia", (folder.path() / "copia").string());
    shell::SystemLauncher system;
    // The argument must arrive as one word, with no shell reading it: the semicolon doesn't split
    // it and $HOME isn't expanded.
    int code = system.run({"copia.exe", {"a b; rm -rf $HOME"}, "dat", shell::WindowStyle::Hidden});
    EXPECT_EQ(code, 3);
    EXPECT_EQ(folder.read("dat/copiato.txt"), "a b; rm -rf $HOME");
    // A full path as the command's folder.
    EXPECT_EQ(system.run({"copia", {"x"}, (folder.path() / "dat").string(), shell::WindowStyle::Hidden}), 3);
    // The script's redirection truncates the file, so "x" alone proves that the second run reached
    // the same folder.
    EXPECT_EQ(folder.read("dat/copiato.txt"), "x");
}

TEST_F(SystemLauncher, AProgramLeftInTheArchivesFolderNeverRuns) {
    // Whoever can write the shared folder must not get a workstation to run their program.
    std::filesystem::create_directories(folder.path() / "bin");
    for (const char* planted : {"Tipora", "tipora.exe", "bin/Tipora"}) {
        std::ofstream(folder.path() / planted) << "#!/bin/sh\ntouch eseguito\n";
        // With the execute bit set, a refusal below can't be put down to a missing permission.
        std::filesystem::permissions(folder.path() / planted, std::filesystem::perms::owner_all);
    }
    // Not even when the search path names the working folder by an empty or relative entry.
    const std::string path = std::string(std::getenv("PATH")) + "::.:bin";
    // With a PATH of "/usr/bin" the new value is "/usr/bin::.:bin", whose entries are /usr/bin, an
    // empty one, "." and "bin". The last three all depend on the working folder.
    testing_support::ScopedEnv searchPath("PATH", path.c_str());
    shell::SystemLauncher system;
    // The names cover a bare name with and without extension, and relative paths in both the
    // Windows and the Unix spelling.
    for (const char* name : {"Tipora.exe", "tipora", "bin\\Tipora", "./Tipora"})
        EXPECT_THROW(system.start({name, {}, "", shell::WindowStyle::Normal}), shell::Error) << name;
    // A mapping with a relative path is refused too, because it would again lead into the working
    // folder.
    shell::saveSetting("OSTRIVO", "PROGRAMMI", "Tipora", "bin/Tipora");
    EXPECT_THROW(system.start({"Tipora.exe", {}, "", shell::WindowStyle::Normal}), shell::Error);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "eseguito"));
    // Mapped by its full path, the same program is the site's choice and starts.
    shell::saveSetting("OSTRIVO", "PROGRAMMI", "Tipora", (folder.path() / "bin" / "Tipora").string());
    // run waits for the script to end, so its file can be looked for straight away.
    EXPECT_EQ(system.run({"Tipora.exe", {}, "", shell::WindowStyle::Normal}), 0);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "eseguito"));
}

TEST(SingleInstance, ASecondHolderIsRefusedUntilTheFirstEnds) {
    {
        shell::SingleInstance first("HallPlannerTest");
        EXPECT_TRUE(first.first());
        // The names differ only in case and must count as the same instance, even though both
        // holders live in this one process.
        shell::SingleInstance second("hallplannertest");
        EXPECT_FALSE(second.first());
    }
    // The block above has destroyed both holders, so the name is free again.
    shell::SingleInstance again("HallPlannerTest");
    EXPECT_TRUE(again.first());
}

TEST(SerialSettings, ParsesTheControlsText) {
    auto s = shell::parseSerialSettings("9600,N,8,1");
    EXPECT_EQ(s.baud, 9600);
    EXPECT_EQ(s.parity, 'N');
    EXPECT_EQ(s.dataBits, 8);
    EXPECT_EQ(s.stopBits, 1);
    // A lower case parity letter is read as its capital, and 1.5 stop bits are accepted.
    EXPECT_EQ(shell::parseSerialSettings("1200,e,7,1.5").parity, 'E');
    // Among these are texts with too few or too many fields, and others with a single field out of
    // range: baud 9601, parity X, 9 data bits, 3 stop bits.
    for (const char* bad : {"", "9600,N,8", "9601,N,8,1", "9600,X,8,1", "9600,N,9,1", "9600,N,8,3", "9600,N,8,1,0"})
        EXPECT_THROW(shell::parseSerialSettings(bad), shell::Error) << bad;
}

TEST(SerialLine, PortNamesAndAPortThatCannotOpen) {
    ::unsetenv("SUITE_PORT_COM2");
    // COM ports count from 1 and the ttyS devices from 0, so COM2 is ttyS1. The variable cleared
    // above could otherwise bring in a value from the environment.
    EXPECT_EQ(shell::serialDevice("COM2"), "/dev/ttyS1");
    // Case and a trailing colon don't matter in a port name.
    EXPECT_EQ(shell::serialDevice("com1:"), "/dev/ttyS0");
    EXPECT_THROW(shell::serialDevice("LPT1"), shell::Error);
    ::setenv("SUITE_PORT_COM4", "/nonexistent/tty", 1);
    shell::SerialLine line;
    // The settings text is one the parser accepts, so the exception comes from opening the device.
    EXPECT_THROW(line.open("COM4", shell::parseSerialSettings("9600,N,8,1")), shell::Error);
    EXPECT_FALSE(line.isOpen());
    ::unsetenv("SUITE_PORT_COM4");
}

} // namespace

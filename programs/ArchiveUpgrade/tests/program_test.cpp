// The real executable: how it ends after an unattended upgrade, and what a kill at any fsync or
// unlink of one leaves for the next start.
#include "programs/ArchiveUpgrade/tests/fixture.h"

#include "platform/files/files.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

using namespace archiveupgrade_test;
using testing_support::ProgramEnd;
using testing_support::runProgram;
using testing_support::TempFolder;
using T = db::FieldType;

namespace {

// The build supplies the three paths as macros: the program under test, the library preloaded to
// count or kill, and a small program standing for the next start.
const fs::path kExe = ARCHIVEUPGRADE_EXE;
const fs::path kShim = CRASH_SHIM;
const fs::path kNextStart = NEXT_START;
// bytesOf and contentOf go through this list, so a further archive in hotel() must be added here
// to be compared.
const std::vector<std::string> kArchivi = {"Prova.mdb", "Seconda.mdb"};

// Two archives described: the swap puts more than one file in place.
void hotel(const TempFolder& f, const std::string& description) {
    prova(f.path());
    makeArchive(f.path(), "Seconda.mdb",
                {{{"Righe", {field("NumeroHotel", T::Integer), field("Testo", T::Text, 10)}},
                  {{db::Value::integer(1), "uno"}, {db::Value::integer(0), "zero"}, {db::Value::integer(1), "tre"}}}});
    f.write("OVMYSQL.DBT", description);
}

// Seconda.mdb gains Extra ahead of NumeroHotel and loses Testo; of its three rows the one with
// hotel 0 is left out. The array joined here is constant data, so it is ready when this string is
// built at start-up, although it lives in another source file.
const std::string kDescrizione = std::string(kDescrizioneProva) + "[Seconda.mdb]\r\nRighe,Extra,4,4,\r\nRighe,NumeroHotel,3,2,\r\n";

std::map<std::string, std::string> bytesOf(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const std::string& a : kArchivi) out[a] = files::readFile(folder / a);
    return out;
}

std::map<std::string, std::string> contentOf(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const std::string& a : kArchivi) out[a] = content(folder, a);
    return out;
}

// Looks only at the folder itself, not below it, for names that begin with a dot.
std::vector<std::string> hidden(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string()[0] == '.') out.push_back(e.path().filename().string());
    return out;
}

TEST(RealProgram, EndsByItselfAfterAnUnattendedUpgrade) {
    {
        TempFolder f;
        hotel(f, kDescrizione);
        // The messages are read from the program's error output, where the expectations below look
        // for their title and text.
        ProgramEnd end = runProgram(kExe, f.path(), {{"SUITE_DIALOGS", "invio"}}, std::chrono::seconds(60));
        EXPECT_TRUE(end.exited && end.code == 0) << end.errors;
        EXPECT_NE(end.errors.find("Aggiornamento database: Aggiornamento terminato!"), std::string::npos) << end.errors;
        EXPECT_NE(end.errors.find("Prova.mdb, Clienti: 2"), std::string::npos) << end.errors;
        EXPECT_EQ(content(f.path(), "Prova.mdb"), kProvaRicostruita);
        EXPECT_FALSE(files::exists(f.path() / "OVMYSQL.DBT"));
        EXPECT_FALSE(files::exists(f.path() / "Nuovi"));
    }
    {
        TempFolder f;
        // The third line is empty, so the description is refused and the program ends with code 2.
        hotel(f, "[Prova.mdb]\r\nClienti,NumeroHotel,3,2,\r\n\r\n");
        const auto before = filesIn(f.path());
        ProgramEnd end = runProgram(kExe, f.path(), {{"SUITE_DIALOGS", "invio"}}, std::chrono::seconds(60));
        EXPECT_TRUE(end.exited && end.code == 2) << end.errors;
        EXPECT_EQ(end.errors.find("terminato"), std::string::npos) << end.errors;
        EXPECT_NE(end.errors.find("Aggiornamento non eseguito: Descrizione OVMYSQL.DBT, riga 3: riga vuota"),
                  std::string::npos)
            << end.errors;
        // Compares the whole tree, hidden files included: a refused run may neither change a file
        // nor add one.
        EXPECT_EQ(filesIn(f.path()), before);
    }
}

// Killed at each fsync and unlink of an upgrade, the program leaves every live archive as it
// was, byte for byte, or as one clean run makes it; the next start completes the upgrade.
TEST(RealProgram, AKillAtAnyPointOfAnUpgradeLeavesWhatTheNextStartCompletes) {
    // An undisturbed run gives the two permitted states of each archive, its bytes before and its
    // content after, and the number of points at which to kill.
    TempFolder clean;
    hotel(clean, kDescrizione);
    const auto before = bytesOf(clean.path());
    // Kept beside the folder, not in it, so the upgrade runs among its own files only. The
    // folder's name in front keeps it apart from other runs.
    const fs::path count = clean.path().parent_path() / (clean.path().filename().string() + ".punti");
    ProgramEnd run = runProgram(kExe, clean.path(),
                                {{"SUITE_DIALOGS", "invio"}, {"LD_PRELOAD", kShim.string()},
                                 {"SUITE_CRASH_COUNT", count.string()}});
    ASSERT_TRUE(run.exited && run.code == 0) << run.errors;
    const auto after = contentOf(clean.path());
    ASSERT_EQ(after.at("Prova.mdb"), kProvaRicostruita);
    // Stays 0 if the count cannot be read, and the ASSERT below then fails instead of the loop
    // passing with nothing tried.
    long points = 0;
    std::ifstream(count) >> points;
    fs::remove(count);
    ASSERT_GT(points, 10);

    // Points are numbered from 1, and each gets a fresh folder, so no run inherits the remains of
    // the one before.
    for (long k = 1; k <= points; ++k) {
        TempFolder f;
        hotel(f, kDescrizione);
        ProgramEnd killed = runProgram(kExe, f.path(),
                                       {{"SUITE_DIALOGS", "invio"}, {"LD_PRELOAD", kShim.string()},
                                        {"SUITE_CRASH_AT", std::to_string(k)}});
        ASSERT_FALSE(killed.timedOut) << k;
        // A normal end is accepted too, for a run that finishes without reaching point k.
        EXPECT_TRUE(killed.signal == SIGKILL || (killed.exited && killed.code == 0)) << k << ": " << killed.errors;
        for (const std::string& a : kArchivi) {
            // Each archive is judged alone, since a kill between two replacements leaves one new
            // and the other old. The old state must match in bytes, the new one in content.
            const bool asBefore = files::readFile(f.path() / a) == before.at(a);
            EXPECT_TRUE(asBefore || content(f.path(), a) == after.at(a)) << a << ", killed at " << k;
        }
        // Done but for the clean-up: nothing to start again for, and what the clean-up left is
        // taken away by the next start of any program there.
        if (!files::exists(f.path() / "OVMYSQL.DBT")) {
            // The description goes only after the databases are in place, so without it both
            // archives must already be the new ones.
            EXPECT_EQ(contentOf(f.path()), after) << "killed at " << k;
            const ProgramEnd next = runProgram(kNextStart, f.path(), {}, std::chrono::seconds(60), {"Seconda.mdb"});
            EXPECT_TRUE(next.exited && next.code == 0) << next.errors;
            EXPECT_EQ(hidden(f.path()), std::vector<std::string>{}) << "killed at " << k;
            continue;
        }
        // Runs without the preloaded library, so this start is not killed and has to finish the
        // work from whatever state it finds.
        ProgramEnd again = runProgram(kExe, f.path(), {{"SUITE_DIALOGS", "invio"}});
        EXPECT_TRUE(again.exited && again.code == 0) << "killed at " << k << ": " << again.errors;
        EXPECT_NE(again.errors.find("Aggiornamento terminato!"), std::string::npos) << "killed at " << k << ": "
                                                                                     << again.errors;
        // The end must equal that of the undisturbed run, with no description, no Nuovi and no
        // hidden file left over.
        EXPECT_EQ(contentOf(f.path()), after) << "killed at " << k;
        EXPECT_FALSE(files::exists(f.path() / "OVMYSQL.DBT")) << "killed at " << k;
        EXPECT_FALSE(files::exists(f.path() / "Nuovi")) << "killed at " << k;
        EXPECT_EQ(hidden(f.path()), std::vector<std::string>{}) << "killed at " << k;
    }
}

} // namespace

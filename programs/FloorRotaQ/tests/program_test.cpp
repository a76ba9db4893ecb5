// The real program: a registry without hotels ends it at once, without a word, making no work
// database and leaving the front office's semaphore, which only "&Esci" deletes.
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "testing/archives/archive_folder.h"
#include "testing/program_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using ProgramTest = testing_support::InArchivesFolder;

TEST_F(ProgramTest, AStartWithoutHotelsEndsAndLeavesTheFolderAsItWas) {
    archives.add("AnagraficaHotels.mdb", "AnagraficaHotels", {"Numero", "RagioneSociale"}, {{0, "MODELLO"}});
    files::writeLines(folder.path() / "waitcg3", {"1"});
    testing_support::ProgramEnd end = testing_support::runProgram(FLOORROTAQ_EXE, folder.path(),
                                                                  {{"SUITE_DIALOGS", "invio"}, {"PCLocal", "3"}});
    EXPECT_TRUE(end.exited && end.code == 0) << end.errors;
    std::vector<std::string> nomi;
    for (const auto& e : std::filesystem::directory_iterator(folder.path())) nomi.push_back(e.path().filename().string());
    std::sort(nomi.begin(), nomi.end());
    EXPECT_EQ(nomi, (std::vector<std::string>{"AnagraficaHotels.mdb", "waitcg3"}));
}

} // namespace

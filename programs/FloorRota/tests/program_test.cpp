// The real program: a start that ends for lack of hotels still leaves the work databases, and
// the front office's semaphore goes however the program ends.
#include "programs/FloorRota/archivi_lavoro.h"

#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "testing/archives/archive_folder.h"
#include "testing/program_run.h"

#include <gtest/gtest.h>

namespace {

using ProgramTest = testing_support::InArchivesFolder;

TEST_F(ProgramTest, AStartWithoutHotelsLeavesTheWorkDatabasesAndNoSemaphore) {
    archives.add("AnagraficaHotels.mdb", "AnagraficaHotels", {"Numero", "RagioneSociale"}, {{0, "MODELLO"}});
    files::writeLines(folder.path() / "waitcg3", {"1"});
    testing_support::ProgramEnd end = testing_support::runProgram(FLOORROTA_EXE, folder.path(),
                                                                  {{"SUITE_DIALOGS", "invio"}, {"PCLocal", "3"}});
    EXPECT_TRUE(end.exited && end.code == 0) << end.errors;
    for (const char* f : {floorrota::kColonneGC, floorrota::kServiziCamere, floorrota::kCameriere})
        EXPECT_TRUE(files::exists(folder.path() / f)) << f;
    EXPECT_FALSE(files::exists(folder.path() / "waitcg3"));
}

} // namespace

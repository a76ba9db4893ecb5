// The real program: it ends by itself when there is no hotel to close.
#include "testing/archives/archive_folder.h"
#include "testing/program_run.h"

#include <gtest/gtest.h>

namespace {

using ProgramTest = testing_support::InArchivesFolder;

TEST_F(ProgramTest, WithoutAHotelToCloseTheProgramEnds) {
    archives.add("AnagraficaHotels.mdb", "AnagraficaHotels", {"Numero", "RagioneSociale"}, {{0, "MODELLO"}});
    testing_support::ProgramEnd end = testing_support::runProgram(VUVA_EXE, folder.path(), {{"SUITE_DIALOGS", "invio"}});
    EXPECT_TRUE(end.exited && end.code == 0) << end.errors;
    EXPECT_EQ(end.errors.find("Riepilogo Passanti"), std::string::npos) << end.errors;

    // A registry that cannot be read is said, then the program ends.
    std::filesystem::remove(folder.path() / "AnagraficaHotels.mdb");
    end = testing_support::runProgram(VUVA_EXE, folder.path(), {{"SUITE_DIALOGS", "invio"}});
    EXPECT_TRUE(end.exited && end.code == 0) << end.errors;
    EXPECT_NE(end.errors.find("Archivio degli alberghi non leggibile"), std::string::npos) << end.errors;
}

} // namespace

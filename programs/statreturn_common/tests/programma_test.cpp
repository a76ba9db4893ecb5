// The real programs of the per-guest daily form and of the C/59's other builds: without archives
// each says so and ends by itself.
#include "testing/program_run.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgrammiOspiti, WithoutArchivesEachSaysSoAndEnds) {
    for (const char* exe : {STATDAILY_EXE, STATDAILYCARD_EXE, STATFORMC_EXE, STATFORMCCARD_EXE, STATRETURNALT_EXE,
                            STATREGIONAL_EXE, STATRETURN1_EXE, STATRETURN2_EXE}) {
        SCOPED_TRACE(exe);
        testing_support::TempFolder folder;
        const testing_support::ProgramEnd end =
            testing_support::runProgram(exe, folder.path(), {{"SUITE_DIALOGS", "invio"}});
        EXPECT_TRUE(end.exited && end.code == 0) << end.errors;
        EXPECT_NE(end.errors.find("Impossibile avviare il modello Raver"), std::string::npos) << end.errors;
    }
}

} // namespace

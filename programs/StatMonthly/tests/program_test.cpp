// The real program: without archives it says so and ends by itself.
#include "testing/program_run.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(StatMonthlyProgram, WithoutArchivesItSaysSoAndEnds) {
    testing_support::TempFolder folder;
    const testing_support::ProgramEnd end =
        testing_support::runProgram(STATMONTHLY_EXE, folder.path(), {{"SUITE_DIALOGS", "invio"}});
    EXPECT_TRUE(end.exited && end.code == 0) << end.errors;
    EXPECT_NE(end.errors.find("Impossibile avviare il modello Raver mensile"), std::string::npos) << end.errors;
}

} // namespace

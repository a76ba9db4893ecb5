// The real program: one station per archives folder.
#include "programs/BarCharges/postazione.h"

#include "platform/files/files.h"
#include "testing/archives/archive_folder.h"
#include "testing/program_run.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <chrono>
#include <thread>

namespace {

using ProgramTest = testing_support::InArchivesFolder;

TEST_F(ProgramTest, TheFirstStartMakesTheWorkingDatabasesASecondStationIsRefused) {
    archives.create("VociFattura.mdb");
    QProcess first;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SUITE_DIALOGS", "invio");
    first.setProcessEnvironment(env);
    first.setWorkingDirectory(QString::fromStdString(folder.path().string()));
    first.start(BARCHARGES_EXE, {});
    ASSERT_TRUE(first.waitForStarted());
    // The station takes the folder before it makes its databases.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!files::exists(folder.path() / barcharges::kAppoggio) && std::chrono::steady_clock::now() < deadline &&
           first.state() == QProcess::Running)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(files::exists(folder.path() / barcharges::kContoBar));
    ASSERT_TRUE(files::exists(folder.path() / barcharges::kAppoggio));

    const testing_support::ProgramEnd second =
        testing_support::runProgram(BARCHARGES_EXE, folder.path(), {{"SUITE_DIALOGS", "invio"}});
    EXPECT_TRUE(second.exited && second.code == 1) << second.errors;
    EXPECT_NE(second.errors.find("Chiudere l'altra postazione"), std::string::npos) << second.errors;
    EXPECT_EQ(first.state(), QProcess::Running) << "the first station goes on";
    first.kill();
    first.waitForFinished();
}

} // namespace

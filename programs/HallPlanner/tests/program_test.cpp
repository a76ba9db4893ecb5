// The real program: one instance a workstation, and a start that cannot reach its database.
#include "programs/HallPlanner/avvio.h"

#include "archives/hall_planner.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/shell/settings.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <algorithm>
#include <chrono>
#include <future>
#include <numeric>
#include <sstream>
#include <filesystem>
#include <thread>

namespace {

namespace H = archives::SaleCongressi;

// The archives folder named by ARCHIVI, apart from the folder the program starts in, and a
// runtime folder of the test's own for the instance lock.
class RealPlanner : public ::testing::Test {
protected:
    testing_support::TempFolder start;
    testing_support::TempFolder archivi;
    // Both initialisers read start.path(), so start must stay declared above them: members are
    // built in declaration order. They are also all built before the constructor body runs, so
    // both variables are set by the time the first setting is saved.
    testing_support::ScopedEnv settings{"SUITE_SETTINGS_DIR", (start.path() / "config").c_str()};
    testing_support::ScopedEnv runtime{"XDG_RUNTIME_DIR", (start.path() / "run").c_str()};

    RealPlanner() {
        // The XDG rules ask for a runtime folder that only its owner can use. The permissions call
        // replaces the whole mode, so whatever the umask left to group and others is taken away.
        std::filesystem::create_directory(start.path() / "run");
        std::filesystem::permissions(start.path() / "run", std::filesystem::perms::owner_all);
        setArchivi(files::fromPath(archivi.path()));
    }
    void setArchivi(const std::string& folder) {
        shell::saveSetting(shell::kApplication, "SALE_CONGRESSI", "ARCHIVI", folder);
    }
    // The program starts in a folder other than the one ARCHIVI names, so a file written by
    // mistake to the working folder turns up in start, where startFolderUntouched finds it.
    testing_support::ProgramEnd run() {
        return testing_support::runProgram(HALLPLANNER_EXE, start.path(), {{"SUITE_DIALOGS", "invio"}});
    }
    // Nothing but the settings and the lock's folder in the start folder.
    bool startFolderUntouched() {
        // Looks at the top level only: a new file inside config or run does not count as a change.
        for (const auto& e : std::filesystem::directory_iterator(start.path()))
            if (e.path().filename() != "config" && e.path().filename() != "run") return false;
        return true;
    }
};

TEST_F(RealPlanner, ASecondStartOnTheWorkstationIsRefusedAndTheFirstStaysOpen) {
    // Held as a QProcess and not started through run(), because it has to stay open while run()
    // carries the second start through to its end.
    QProcess first;
    // The copy is taken after the fixture has set its variables, so this start shares its settings
    // and runtime folder with the one made by run(). Without that the two would not meet at the
    // same lock.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SUITE_DIALOGS", "invio");
    first.setProcessEnvironment(env);
    first.setWorkingDirectory(QString::fromStdString(start.path().string()));
    first.start(HALLPLANNER_EXE, {});
    ASSERT_TRUE(first.waitForStarted());
    // waitForStarted only says that the process exists. The archive file appearing shows that the
    // program has got as far as its data, so that is what is waited for, looking every 20 ms for
    // at most 60 seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!files::exists(archivi.path() / H::kFile) && std::chrono::steady_clock::now() < deadline &&
           first.state() == QProcess::Running)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(files::exists(archivi.path() / H::kFile)) << first.readAllStandardError().toStdString();

    const testing_support::ProgramEnd second = run();
    // Checking exited as well as the code keeps a crash or a timeout from passing for a refusal.
    EXPECT_TRUE(second.exited && second.code == 1) << second.errors;
    EXPECT_NE(second.errors.find("Il programma "), std::string::npos) << second.errors;
    EXPECT_NE(second.errors.find(" aperto e ridotto a icona"), std::string::npos) << second.errors;
    EXPECT_EQ(first.state(), QProcess::Running) << "the first start goes on";
    // The first program is ended and waited for before the folder is looked at, so it can write
    // nothing there after the check.
    first.kill();
    first.waitForFinished();
    EXPECT_TRUE(startFolderUntouched());
}

TEST_F(RealPlanner, AFolderThatIsMissingOrADamagedFileEndsTheProgramWithTheEnginesText) {
    // The archives folder exists but its subfolder "Manca" is never made. The later check on it
    // proves that the program reports the missing folder and does not create it.
    setArchivi(files::fromPath(archivi.path() / "Manca"));
    testing_support::ProgramEnd end = run();
    EXPECT_TRUE(end.exited && end.code == 1) << end.errors;
    EXPECT_NE(end.errors.find("Impossibile trovare il file"), std::string::npos) << end.errors;
    EXPECT_FALSE(files::exists(archivi.path() / "Manca"));
    EXPECT_TRUE(startFolderUntouched());

    setArchivi(files::fromPath(archivi.path()));
    // The file is present but holds plain text. It must read back the same after the run, so a
    // start that replaced or rebuilt a file it could not open would fail here.
    archivi.write(H::kFile, "danneggiato");
    end = run();
    EXPECT_TRUE(end.exited && end.code == 1) << end.errors;
    EXPECT_NE(end.errors.find("HallPlanner.mdb"), std::string::npos) << end.errors;
    EXPECT_EQ(archivi.read(H::kFile), "danneggiato");
    EXPECT_TRUE(startFolderUntouched());
}

} // namespace

namespace {

// Two stations storing new bookings at the same moment never share a number.
TEST(RealStations, TwoStoringNewBookingsAtOnceGetDifferentNumbers) {
    testing_support::TempFolder archivi;
    hallplanner::Avvio avvio;
    avvio.CartellaArchivi = files::fromPath(archivi.path());
    // The database and its counter are made ready once, before either station starts, so the
    // stations compete only over the numbers.
    hallplanner::PreparaDatabase(avvio);
    hallplanner::RiparaContatore(avvio);
    constexpr int kOgnuna = 40;
    // Each station is a process of its own with its own connection, as on two workstations. It
    // gets the folder and how many bookings to store, and has 120 seconds to finish.
    auto stazione = [&] {
        return testing_support::runProgram(HALLPLANNER_NUMERI, archivi.path(), {}, std::chrono::seconds(120),
                                           {files::fromPath(archivi.path()), std::to_string(kOgnuna)});
    };
    // launch::async matters: a deferred call would run only inside get(), one station after the
    // other, with no contest at all. The lambda refers to archivi, which outlives both futures;
    // their destructors wait for the runs even if an ASSERT leaves the test early.
    auto prima = std::async(std::launch::async, stazione), seconda = std::async(std::launch::async, stazione);
    std::vector<int> numeri;
    for (auto* s : {&prima, &seconda}) {
        const testing_support::ProgramEnd end = s->get();
        ASSERT_TRUE(end.exited && end.code == 0) << end.errors;
        // The numbers come back on the error stream, split by white space. Reading stops at the
        // first thing that is not a number, so stray text leaves the list short and the comparison
        // fails.
        std::istringstream righe(end.errors);
        for (int n; righe >> n;) numeri.push_back(n);
    }
    // How the numbers fall between the stations changes from run to run, so only the sorted whole
    // is compared. With 40 each it must be exactly 1 to 80: a number given twice or skipped breaks
    // the equality.
    std::sort(numeri.begin(), numeri.end());
    std::vector<int> attesi(2 * kOgnuna);
    std::iota(attesi.begin(), attesi.end(), 1);
    EXPECT_EQ(numeri, attesi);
    db::Database db = avvio.apriDatabase();
    // The counter and the table must agree with the list: the last number given is 80, and 80
    // bookings are really stored.
    EXPECT_EQ(db.openRecordset("UltimaPrenotazione").value("UltimaPr").toLong(), 2 * kOgnuna);
    db::Recordset rs = db.openRecordset("select Count(*) as N from Prenotazioni", db::RecordsetType::Snapshot);
    EXPECT_EQ(rs.value("N").toLong(), 2 * kOgnuna);
}

} // namespace

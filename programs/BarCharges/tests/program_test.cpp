// The real program: one station per archives folder; a closing killed at any write.
#include "programs/BarCharges/chiusura.h"
#include "programs/BarCharges/postazione.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "testing/archives/archive_folder.h"
#include "testing/program_run.h"
#include "testing/workstations.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

namespace {

using ProgramTest = testing_support::InArchivesFolder;

// The first station has to stay alive while the second one starts, so it is driven directly as a
// QProcess. The second goes through runProgram, which waits for its end.
TEST_F(ProgramTest, TheFirstStartMakesTheWorkingDatabasesASecondStationIsRefused) {
    archives.create("VociFattura.mdb");
    QProcess first;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the Qt program open its windows on a machine with no display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SUITE_DIALOGS", "invio");
    first.setProcessEnvironment(env);
    first.setWorkingDirectory(QString::fromStdString(folder.path().string()));
    first.start(BARCHARGES_EXE, {});
    ASSERT_TRUE(first.waitForStarted());
    // The station takes the folder before it makes its databases.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The holding database is the sign that the folder is already taken. Starting the second
    // station earlier would let the two race for it. The loop also leaves after 60 seconds or when
    // the process ends, so the asserts below decide whether the wait succeeded.
    while (!files::exists(folder.path() / barcharges::kAppoggio) && std::chrono::steady_clock::now() < deadline &&
           first.state() == QProcess::Running)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(files::exists(folder.path() / barcharges::kContoBar));
    ASSERT_TRUE(files::exists(folder.path() / barcharges::kAppoggio));

    const testing_support::ProgramEnd second =
        testing_support::runProgram(BARCHARGES_EXE, folder.path(), {{"SUITE_DIALOGS", "invio"}});
    // A refusal is an orderly exit with code 1. A crash would also stop the second station, but
    // must not pass for a refusal.
    EXPECT_TRUE(second.exited && second.code == 1) << second.errors;
    EXPECT_NE(second.errors.find("Chiudere l'altra postazione"), std::string::npos) << second.errors;
    EXPECT_EQ(first.state(), QProcess::Running) << "the first station goes on";
    // Nothing closes the first station's window, so it is killed. Waiting for its end keeps it
    // from still using the folder when the fixture goes away.
    first.kill();
    first.waitForFinished();
}

// The rows of the working table, the guests' accounts and the holding table. Opened for
// writing, so that a journal a kill left behind is rolled back first, as the next user does.
struct Stato {
    // The order matters: statoDi fills the three counts by position.
    long lavoro = 0, conto = 0, appoggio = 0;
};

// Count(*) gives one row even for an empty table, so the value is read without testing for the
// end. The table name goes into the query as it stands, so callers pass fixed names.
long righe(const std::filesystem::path& f, const char* file, const char* tabella) {
    db::Database db = db::Database::open(file, f);
    db::Recordset rs = db.openRecordset(std::string("SELECT Count(*) AS N FROM ") + tabella,
                                        db::RecordsetType::Snapshot);
    return rs.value("N").toLong();
}

// Each count opens and closes its own database. The tests call this once the programs have ended,
// and before they look for damaged archives, so that any rollback has already taken place.
Stato statoDi(const std::filesystem::path& f) {
    return {righe(f, barcharges::kContoBar, barcharges::kAddebiti),
            righe(f, archives::file::ContoCliente, "Conto_Cliente"),
            righe(f, barcharges::kAppoggio, barcharges::kAddebiti)};
}

// An open account of two lines and the archives it may go to.
void preparaConto(const std::filesystem::path& f) {
    // Crea makes the two working databases but not the guests' accounts, which are created
    // separately as the target of the posting.
    barcharges::Crea(f);
    testing_support::ArchivesFolder(f).create(archives::file::ContoCliente);
    db::Database db = db::Database::open(barcharges::kContoBar, f);
    // The values go in by position, so they must follow the thirteen fields of Addebiti. Each
    // total agrees with its line: 2 at 2.5 makes 5, and 1 at 1.2 makes 1.2. Both lines belong to
    // room 102, client 40, account 3, so one closing takes them together.
    for (const char* riga : {"(1, 40, '102', '20251015', 3, 10, 12, 'CAPPUCCINO', 5, 2.5, 2, 'N', ' ')",
                             "(1, 40, '102', '20251015', 3, 10, 11, 'CAFFE', 1.2, 1.2, 1, 'N', ' ')"})
        db.execute(std::string("INSERT INTO Addebiti VALUES ") + riga);
}

// Killed at each fsync and unlink of a closing, the station leaves the account posted once and
// the working table empty, or both as they were; a receipt on disk is always a whole one.
TEST_F(ProgramTest, AClosingKilledAtAnyWritePostsTheAccountOnceOrNotAtAll) {
    for (const bool appoggio : {false, true}) {
        SCOPED_TRACE(appoggio ? "holding table" : "guest's account");
        const std::vector<std::string> args = appoggio ? std::vector<std::string>{"--appoggio"}
                                                       : std::vector<std::string>{};
        // A first run with no kill counts the points where a closing can be stopped, and leaves
        // the receipt that the killed runs are compared with.
        testing_support::TempFolder pulita;
        preparaConto(pulita.path());
        const std::filesystem::path count = pulita.path() / "punti.txt";
        const testing_support::ProgramEnd clean =
            testing_support::runProgram(CHIUSURA_RUN, pulita.path(),
                                        {{"LD_PRELOAD", CRASH_SHIM}, {"SUITE_CRASH_COUNT", count.string()}},
                                        std::chrono::seconds(60), args);
        ASSERT_TRUE(clean.exited && clean.code == 0) << clean.errors;
        const Stato chiuso = statoDi(pulita.path());
        EXPECT_EQ(chiuso.lavoro, 0);
        EXPECT_EQ(appoggio ? chiuso.appoggio : chiuso.conto, 2);
        const std::string ricevuta = files::readFile(pulita.path() / barcharges::kFileScontrino);
        long points = 0;
        std::ifstream(count) >> points;
        // If the count file is missing or unreadable, points stays 0 and the loop below would pass
        // without killing anything.
        ASSERT_GT(points, 2);

        // Each point gets a fresh folder with the same account, so one kill cannot influence the
        // next.
        for (long k = 1; k <= points; ++k) {
            testing_support::TempFolder f;
            preparaConto(f.path());
            const testing_support::ProgramEnd killed = testing_support::runProgram(
                CHIUSURA_RUN, f.path(), {{"LD_PRELOAD", CRASH_SHIM}, {"SUITE_CRASH_AT", std::to_string(k)}},
                std::chrono::seconds(60), args);
            ASSERT_FALSE(killed.timedOut) << k;
            // A run that finishes without reaching its point exits with 0, and this is accepted
            // too. Other ends are failures of the closing itself.
            EXPECT_TRUE(killed.signal == SIGKILL || (killed.exited && killed.code == 0)) << k << killed.errors;
            const Stato s = statoDi(f.path());
            EXPECT_EQ(testing_support::damagedArchives(f.path()), "") << "killed at " << k;
            // With the guest's account as target, posted means counts of 0, 2, 0 and untouched
            // means 2, 0, 0. A copy whose source was not emptied (2, 2, 0) or lost lines (0, 0, 0)
            // match neither and fail.
            const bool postato = s.lavoro == 0 && (appoggio ? s.appoggio : s.conto) == 2 &&
                                 (appoggio ? s.conto : s.appoggio) == 0;
            const bool comePrima = s.lavoro == 2 && s.conto == 0 && s.appoggio == 0;
            EXPECT_TRUE(postato || comePrima) << "killed at " << k << ": " << s.lavoro << " " << s.conto << " "
                                              << s.appoggio;
            const std::filesystem::path disco = f.path() / barcharges::kFileScontrino;
            // A missing receipt is accepted in both states, but one that exists requires a posted
            // account. The closing must therefore commit the posting before the receipt appears
            // under its final name.
            if (files::exists(disco)) {
                EXPECT_TRUE(postato) << "a receipt of an account not posted, killed at " << k;
                EXPECT_EQ(files::readFile(disco), ricevuta) << "killed at " << k;
            }
        }
    }
}

// Two stations closing the one working table at once: its lines are posted once, by one of
// them; the other finds nothing left to close.
TEST_F(ProgramTest, TwoStationsClosingOneAccountAtOncePostItOnce) {
    preparaConto(folder.path());
    const auto ends = testing_support::runTogether(folder.path(), testing_support::workstations(2, {CHIUSURA_RUN, {}, {}}),
                                                   {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    // Only the station that posted the lines ends with 0. The late one must report that there are
    // no rows, not post an empty account as a success.
    EXPECT_EQ(testing_support::endedWith(ends, 0), 1) << ends[0].errors << ends[1].errors;
    EXPECT_EQ(testing_support::saying(ends, "nessuna riga"), 1);
    const Stato s = statoDi(folder.path());
    EXPECT_EQ(s.lavoro, 0);
    EXPECT_EQ(s.conto, 2);
    // The count of 2 could also come from one line posted twice and the other lost. The two lines
    // differ in item, so a repeated room, item and quantity would reveal that.
    EXPECT_TRUE(testing_support::noneDoubled(testing_support::ArchivesFolder(folder.path())
                                                 .rowsAsText(archives::file::ContoCliente, "SELECT * FROM Conto_Cliente",
                                                             {"NumeroCamera", "VoceAddebito", "Quantità"})));
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

// The held rows of one room and item posted from two check forms at once go to the account once.
TEST_F(ProgramTest, TwoCheckFormsPostingOneHeldRowAtOnceChargeItOnce) {
    preparaConto(folder.path());
    // A plain closing to the holding table, run alone, gives the two forms their held rows.
    const testing_support::ProgramEnd tenuto =
        testing_support::runProgram(CHIUSURA_RUN, folder.path(), {}, std::chrono::seconds(60), {"--appoggio"});
    ASSERT_TRUE(tenuto.exited && tenuto.code == 0) << tenuto.errors;
    ASSERT_EQ(statoDi(folder.path()).appoggio, 2);
    // Both forms ask for room 102 and item 12, which matches the CAPPUCCINO row and not the CAFFE
    // one.
    const auto ends = testing_support::runTogether(
        folder.path(), testing_support::workstations(2, {CHIUSURA_RUN, {"--addebita", "102", "12"}, {}}),
        {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    // The form that comes second finds the row gone and reports zero charged, which is a normal
    // answer. Of the two held rows, one ends in the account and one stays.
    EXPECT_EQ(testing_support::saying(ends, "addebitati 1"), 1) << ends[0].errors << ends[1].errors;
    EXPECT_EQ(testing_support::saying(ends, "addebitati 0"), 1);
    const Stato s = statoDi(folder.path());
    EXPECT_EQ(s.conto, 1);
    EXPECT_EQ(s.appoggio, 1) << "the other item stays held";
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

} // namespace

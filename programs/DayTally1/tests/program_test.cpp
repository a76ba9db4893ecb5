// The real executables on a small demonstration hotel: how they end, and what a kill at any
// write of a run leaves for the next run.
#include "programs/MakeDemoArchives/demo_folder.h"
#include "programs/daytally_common/merge.h"
#include "programs/daytally_common/tests/fixture.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/files/files.h"
#include "testing/archives/archive_folder.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>

using namespace daytally;
using testing_support::ProgramEnd;
using testing_support::runProgram;
using testing_support::TempFolder;
namespace F = archives::file;

namespace {

const fs::path kDayTally1 = DAYTALLY1_EXE;
const fs::path kDayTally = DAYTALLY_EXE;
const fs::path kShim = CRASH_SHIM;
const char kOggi[] = "31/12/2025\r\n31/12/2025\r\n";

// What the stores hold, as their readers see it, and the days they record.
struct Stores {
    std::map<std::string, text::Currency> mensile, giornaliero;
    std::set<std::string> giorniM, giorniG;
    bool operator==(const Stores&) const = default;
};

Stores storesOf(const fs::path& folder) {
    return {daytally_test::storeTotals(folder, Store::Mensile), daytally_test::storeTotals(folder, Store::Giornaliero),
            giorniRegistrati(folder, F::Riepiloghi, 1), giorniRegistrati(folder, F::Dettaglio, 1)};
}

class RealProgram : public ::testing::Test {
protected:
    // Six days of a small hotel, "today" (31/12/2025) not yet booked; made once.
    static void SetUpTestSuite() {
        hotel_ = std::make_unique<TempFolder>();
        demo::Options o;
        o.rooms = 6;
        o.days = 6;
        o.seed = 3;
        demo::makeDemo(hotel_->path(), o);
    }
    static void TearDownTestSuite() { hotel_.reset(); }

    // The files of the hotel's folder (or of its older build's folder) in `to`.
    static void copyHotel(const fs::path& to, bool older = false) {
        fs::path from = older ? hotel_->path() / demo::kCartellaPrecedente : hotel_->path();
        for (const auto& e : fs::directory_iterator(from))
            if (e.is_regular_file()) fs::copy_file(e.path(), to / e.path().filename());
    }
    static bool handedOff(const fs::path& folder) { return files::exists(folder / "DayTally.txt"); }

    static inline std::unique_ptr<TempFolder> hotel_;
};

TEST_F(RealProgram, EndsByItselfAfterAnUnattendedRun) {
    struct Case {
        const char* name;
        fs::path exe;
        bool older;
        const char* handOff;
        bool books;
        int status;
    };
    const Case cases[] = {
        {"dates that are no dates", kDayTally1, false, "1/12/2025\r\n31/12/2025\r\n", false, 2},
        {"today, with the closing message", kDayTally1, false, kOggi, true, 0},
        {"the older build", kDayTally, true, kOggi, false, 0},
    };
    for (const Case& c : cases) {
        TempFolder f;
        copyHotel(f.path(), c.older);
        f.write("DayTally.txt", c.handOff);
        const Stores before = storesOf(f.path());
        ProgramEnd end = runProgram(c.exe, f.path(), {{"SUITE_DIALOGS", "invio"}}, std::chrono::seconds(30));
        EXPECT_TRUE(end.exited && end.code == c.status) << c.name << ": " << end.errors;
        EXPECT_FALSE(handedOff(f.path())) << c.name;
        EXPECT_EQ(storesOf(f.path()) == before, !c.books) << c.name;
        EXPECT_EQ(end.errors.find("Aggiornamento terminato!") != std::string::npos, c.books) << end.errors;
    }
}

// Killed at each fsync and unlink of its run, DayTally1 leaves whole archives holding the
// state before or one clean run; the next start completes the run and consumes the hand-off.
TEST_F(RealProgram, AKillAtAnyWriteLeavesWhatTheNextRunCompletes) {
    TempFolder cleanFolder;
    copyHotel(cleanFolder.path());
    const Stores before = storesOf(cleanFolder.path());
    cleanFolder.write("DayTally.txt", kOggi);
    const fs::path count = cleanFolder.path().parent_path() / (cleanFolder.path().filename().string() + ".punti");
    ProgramEnd clean = runProgram(kDayTally1, cleanFolder.path(),
                                  {{"SUITE_DIALOGS", "invio"}, {"LD_PRELOAD", kShim.string()},
                                   {"SUITE_CRASH_COUNT", count.string()}});
    ASSERT_TRUE(clean.exited && clean.code == 0) << clean.errors;
    const Stores after = storesOf(cleanFolder.path());
    ASSERT_NE(after, before);
    long points = 0;
    std::ifstream(count) >> points;
    fs::remove(count);
    ASSERT_GT(points, 5);

    for (long k = 1; k <= points; ++k) {
        TempFolder f;
        copyHotel(f.path());
        f.write("DayTally.txt", kOggi);
        ProgramEnd killed = runProgram(kDayTally1, f.path(),
                                       {{"SUITE_DIALOGS", "invio"}, {"LD_PRELOAD", kShim.string()},
                                        {"SUITE_CRASH_AT", std::to_string(k)}});
        ASSERT_FALSE(killed.timedOut) << k;
        EXPECT_TRUE(killed.signal == SIGKILL || (killed.exited && killed.code == 0)) << k << ": " << killed.errors;
        EXPECT_EQ(testing_support::damagedArchives(f.path()), "") << "killed at " << k;
        const Stores left = storesOf(f.path());
        EXPECT_TRUE(left == before || left == after) << "killed at " << k;

        ProgramEnd again = runProgram(kDayTally1, f.path(), {{"SUITE_DIALOGS", "invio"}});
        EXPECT_TRUE(again.exited && again.code == 0) << "killed at " << k << ": " << again.errors;
        EXPECT_FALSE(handedOff(f.path())) << "killed at " << k << ": " << again.errors;
        EXPECT_EQ(testing_support::damagedArchives(f.path()), "") << "killed at " << k;
        EXPECT_TRUE(storesOf(f.path()) == after) << "killed at " << k << ": " << again.errors;
    }
}

// The disk full after a number of bytes: the stores are left as before or as one clean run,
// the end is said as done only when it is, and a failure is said of an archive or file of
// the folder, never of a hidden work copy.
TEST_F(RealProgram, AFullDiskIsSaidAndLeavesTheStoresWhole) {
    TempFolder cleanFolder;
    copyHotel(cleanFolder.path());
    const Stores before = storesOf(cleanFolder.path());
    cleanFolder.write("DayTally.txt", kOggi);
    ASSERT_TRUE(runProgram(kDayTally1, cleanFolder.path(), {{"SUITE_DIALOGS", "invio"}}).exited);
    const Stores after = storesOf(cleanFolder.path());
    ASSERT_NE(after, before);
    bool stopped = false;
    for (const char* budget : {"0", "20000", "100000", "400000", "1500000"}) {
        TempFolder f;
        copyHotel(f.path());
        f.write("DayTally.txt", kOggi);
        ProgramEnd end = runProgram(kDayTally1, f.path(),
                                    {{"SUITE_DIALOGS", "invio"}, {"LD_PRELOAD", kShim.string()}, {"SUITE_DISK_FULL", budget}});
        EXPECT_EQ(testing_support::damagedArchives(f.path()), "") << budget;
        const Stores left = storesOf(f.path());
        EXPECT_TRUE(left == before || left == after) << budget;
        const bool done = left == after;
        EXPECT_TRUE(end.exited && end.code == (done ? 0 : 1)) << budget << ": " << end.errors;
        stopped = stopped || !done;
        EXPECT_EQ(end.errors.find("Aggiornamento terminato!") != std::string::npos, done) << budget << ": " << end.errors;
        EXPECT_TRUE(done || end.errors.find("isco pieno") != std::string::npos) << budget << ": " << end.errors;
        EXPECT_EQ(end.errors.find("/."), std::string::npos) << budget << ": " << end.errors;
        EXPECT_EQ(end.errors.find(".nuovo"), std::string::npos) << budget << ": " << end.errors;
        EXPECT_EQ(end.errors.find(".swap"), std::string::npos) << budget << ": " << end.errors;
    }
    EXPECT_TRUE(stopped);
}

} // namespace

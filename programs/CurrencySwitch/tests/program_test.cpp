// The real executable: an unattended run, and a kill at each fsync and unlink of a run. Each
// archive is left whole, in lire or converted, recorded exactly when converted; the next run
// converts what is left, each archive once.
#include "programs/CurrencySwitch/conversione.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "testing/archives/archive_folder.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <map>
#include <memory>
#include <set>

#include <unistd.h>

using namespace currencyswitch;
using namespace testing_support;
namespace F = archives::file;

namespace {

const fs::path kExe = CURRENCYSWITCH_EXE;
const fs::path kShim = CRASH_SHIM;
const std::vector<std::string> kArgs{"--gruppi", "012", "--passo", "0,05", "--opzione", "2", "--converti"};
const char* const kArchivi[] = {F::Tariffari, F::RegistroAcconti, F::ContoCliente, F::Fatture, F::Riepiloghi};

// The text uses a point for decimals and must parse, because the result is dereferenced unchecked.
// The amounts are picked for the fixed rate of 1936.27 lire to the euro: 1936.27 is one euro,
// 5808.81 is three and 24590.629 is 12.70.
db::Value L(const char* s) { return db::Value::currency(*text::Currency::parse(s)); }

// Every value of every table of each archive, as its readers see it.
using Stato = std::map<std::string, std::string>;

// Stato here is the map declared above, which hides the enumeration of the same name in
// currencyswitch. The fields of a row are joined with "|" and the row closed with a line break, so
// two folders compare equal for an archive when its rows hold the same texts in the same order. An
// archive with no rows gives an empty string, still under its own key.
Stato statoDi(const fs::path& folder) {
    Stato out;
    for (const char* file : kArchivi) {
        // Opened anew at each call, so what is read is what the program left on the disk.
        db::Database d = db::Database::open(file, folder, true);
        std::string& s = out[file];
        for (const std::string& t : d.tableNames())
            for (db::Recordset rs = d.openRecordset(t); !rs.eof(); rs.moveNext()) {
                for (int i = 0; i < rs.fieldCount(); ++i) s += rs[i].value().toText() + "|";
                s += "\n";
            }
    }
    return out;
}

// A multiset, so that an archive recorded twice counts 2 and fails the checks that expect exactly
// 1.
std::multiset<std::string> registrati(const fs::path& folder) {
    std::multiset<std::string> out;
    for (const Conversione& c : archiviConvertiti(folder)) out.insert(c.Archivio);
    return out;
}

// The records hold the archive names in upper case, so names from kArchivi pass through here
// before being looked up. The cast to unsigned char is needed because toupper is undefined for
// negative values other than EOF.
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The tests share one hotel and work on copies of it. A test that ran the program in hotel_ itself
// would hand converted archives to the tests after it.
class RealProgram : public ::testing::Test {
protected:
    // A small hotel in lire, made once.
    static void SetUpTestSuite() {
        hotel_ = std::make_unique<TempFolder>();
        ArchivesFolder a(hotel_->path());
        a.add(F::Tariffari, "Tariffari", {"Sigla", "Importo"}, {{"A", L("100000")}, {"B", L("5808.81")}});
        a.add(F::RegistroAcconti, "Registro_Acconti", {"Totale"}, {{L("100000")}});
        a.add(F::ContoCliente, "Conto_Cliente", {"Importo", "Unitario"}, {{L("24590.629"), L("-100000")}});
        a.add(F::Fatture, "DatiFattura", {"Totale"}, {{L("100000")}});
        a.add(F::Fatture, "Incassi", {"Importo"}, {{L("1936.27")}});
        a.add(F::Riepiloghi, "Riepiloghi", {"Tipo", "Valore"}, {{"Cassa", L("100000")}, {"Presenze", L("7")}});
    }
    // Released here, after the last test of the suite, and not left to the destruction of statics
    // at exit.
    static void TearDownTestSuite() { hotel_.reset(); }
    // The destination must exist and hold no file of the same name: copy_file throws instead of
    // overwriting. Subfolders are not copied.
    static void copyHotel(const fs::path& to) {
        for (const auto& e : fs::directory_iterator(hotel_->path()))
            if (e.is_regular_file()) fs::copy_file(e.path(), to / e.path().filename());
    }
    static inline std::unique_ptr<TempFolder> hotel_;
};

TEST_F(RealProgram, ConvertsUnattendedAndEndsAfterItsMessage) {
    TempFolder f;
    copyHotel(f.path());
    // Must be read before the run, which converts the same archives in place.
    const Stato before = statoDi(f.path());
    ProgramEnd end = runProgram(kExe, f.path(), {{"SUITE_DIALOGS", "invio"}}, std::chrono::seconds(30), kArgs);
    EXPECT_TRUE(end.exited && end.code == 0) << end.errors;
    EXPECT_NE(end.errors.find("Conversione LIRE-->EURO: Conversione terminata."), std::string::npos) << end.errors;
    const Stato after = statoDi(f.path());
    for (const char* file : kArchivi) EXPECT_NE(after.at(file), before.at(file)) << file;
    // With the five archives of kArchivi, five records: one too many or too few would mean a
    // double or a missing entry.
    EXPECT_EQ(registrati(f.path()).size(), std::size(kArchivi));

    // An option out of range is refused with code 2, distinct from the 1 that a run stopped by the
    // disk or the folder gives.
    ProgramEnd bad = runProgram(kExe, f.path(), {}, std::chrono::seconds(30), {"--opzione", "7"});
    EXPECT_TRUE(bad.exited && bad.code == 2) << bad.errors;
}

// Killed at each fsync and unlink of its run, the program leaves every archive whole, either
// as it was or converted, and recorded exactly when converted; the next run finishes the work.
TEST_F(RealProgram, AKillAtAnyWriteLeavesEachArchiveInLireOrConvertedOnce) {
    TempFolder cleanFolder;
    copyHotel(cleanFolder.path());
    const Stato before = statoDi(cleanFolder.path());
    // The counter lies beside the folder, named after it with ".punti" added, so the folder of the
    // archives holds no foreign file. Being outside, it has to be removed by hand once read.
    const fs::path count = cleanFolder.path().parent_path() / (cleanFolder.path().filename().string() + ".punti");
    // A whole run with the shim only counting. It gives both the number of kill points and, in
    // after, the state that every later run is measured against.
    ProgramEnd clean = runProgram(kExe, cleanFolder.path(),
                                  {{"SUITE_DIALOGS", "invio"}, {"LD_PRELOAD", kShim.string()},
                                   {"SUITE_CRASH_COUNT", count.string()}},
                                  std::chrono::seconds(30), kArgs);
    ASSERT_TRUE(clean.exited && clean.code == 0) << clean.errors;
    const Stato after = statoDi(cleanFolder.path());
    // Starts at zero so that a counter file that was not written leaves 0 and the check below
    // fails, instead of the loop silently running no kill at all.
    long points = 0;
    std::ifstream(count) >> points;
    fs::remove(count);
    // More points than archives are expected; fewer would suggest that the shim was not counting.
    ASSERT_GT(points, static_cast<long>(std::size(kArchivi)));

    // Points are numbered from 1, and each gets a fresh copy in lire, so one kill does not build
    // on the leftovers of another.
    for (long k = 1; k <= points; ++k) {
        TempFolder f;
        copyHotel(f.path());
        ProgramEnd killed = runProgram(kExe, f.path(),
                                       {{"SUITE_DIALOGS", "invio"}, {"LD_PRELOAD", kShim.string()},
                                        {"SUITE_CRASH_AT", std::to_string(k)}},
                                       std::chrono::seconds(30), kArgs);
        ASSERT_FALSE(killed.timedOut) << k;
        // A normal end is accepted too: a run that reaches fewer points than the counted one
        // finishes before its kill.
        EXPECT_TRUE(killed.signal == SIGKILL || (killed.exited && killed.code == 0)) << k << ": " << killed.errors;
        EXPECT_EQ(damagedArchives(f.path()), "") << "killed at " << k;
        const Stato left = statoDi(f.path());
        const std::multiset<std::string> recorded = registrati(f.path());
        for (const char* file : kArchivi) {
            // The whole text of the archive is compared, so one with only some rows converted
            // equals neither after nor before and fails the next check.
            const bool converted = left.at(file) == after.at(file);
            EXPECT_TRUE(converted || left.at(file) == before.at(file)) << file << " killed at " << k;
            // Both mismatches would do harm at the next run. Converted but not recorded, 100000
            // lire would go to about 51.65 and then be divided again to a few cents; recorded but
            // still in lire, the archive would be passed over.
            EXPECT_EQ(recorded.count(upper(file)), converted ? 1u : 0u) << file << " killed at " << k;
        }

        // Run without the shim, so nothing interrupts it and it has to cope with whatever the
        // killed run left in the folder.
        ProgramEnd again = runProgram(kExe, f.path(), {{"SUITE_DIALOGS", "invio"}}, std::chrono::seconds(30), kArgs);
        EXPECT_TRUE(again.exited && again.code == 0) << "killed at " << k << ": " << again.errors;
        EXPECT_EQ(damagedArchives(f.path()), "") << "killed at " << k;
        // Equal to the uninterrupted run, which also rules out a second conversion of the archives
        // finished before the kill.
        EXPECT_TRUE(statoDi(f.path()) == after) << "killed at " << k << ": " << again.errors;
        for (const char* file : kArchivi) EXPECT_EQ(registrati(f.path()).count(upper(file)), 1u) << file << " at " << k;
    }
}

// What a run that could not write says names the folder or the archive, never a hidden work
// copy of the suite, and never that the conversion ended.
void expectNoHiddenName(const std::string& said) {
    // "/." matches any path component that begins with a dot. The path of the test folder, which
    // the message may quote, must therefore have none.
    EXPECT_EQ(said.find("/."), std::string::npos) << said;
    EXPECT_EQ(said.find(".nuovo"), std::string::npos) << said;
    EXPECT_EQ(said.find(".swap"), std::string::npos) << said;
}

// A folder nothing can be written into: said once, naming it; nothing converted or recorded.
TEST_F(RealProgram, AReadOnlyFolderIsSaidAndChangesNothing) {
    TempFolder f;
    copyHotel(f.path());
    const Stato before = statoDi(f.path());
    // Write permission goes for everybody. Execute has to stay along with read, or the archives
    // inside could not be opened even for reading.
    fs::permissions(f.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Root writes through any permission: the program runs as nobody then.
    fs::path exe = kExe;
    // A copy, because the arguments may get a prefix below.
    std::vector<std::string> args = kArgs;
    if (::geteuid() == 0) {
        exe = "/usr/bin/setpriv";
        // setpriv takes its own options first and then the command, so the program's path becomes
        // an argument followed by its usual ones.
        args.insert(args.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups", kExe.string()});
    }
    ProgramEnd end = runProgram(exe, f.path(), {{"SUITE_DIALOGS", "invio"}}, std::chrono::seconds(30), args);
    // Given back before any check or skip, so that no way out of the test leaves a folder that
    // cannot be cleaned up.
    fs::permissions(f.path(), fs::perms::owner_all);
    // Without setpriv the run above started nothing, so its result says nothing and is not
    // checked.
    if (::geteuid() == 0 && !fs::exists(exe)) GTEST_SKIP() << "no setpriv to run as another user";
    EXPECT_TRUE(end.exited && end.code == 1) << end.errors;
    EXPECT_EQ(end.errors.find("Conversione terminata."), std::string::npos) << end.errors;
    EXPECT_NE(end.errors.find("Conversione non eseguita"), std::string::npos) << end.errors;
    EXPECT_NE(end.errors.find(files::fromPath(f.path())), std::string::npos) << end.errors;
    expectNoHiddenName(end.errors);
    EXPECT_TRUE(statoDi(f.path()) == before);
    EXPECT_TRUE(registrati(f.path()).empty());
}

// The disk full after a number of bytes: each archive is left in lire or converted and
// recorded, and the message says which; it says the conversion ended only when it did.
TEST_F(RealProgram, AFullDiskIsSaidOfTheArchivesItStopped) {
    TempFolder cleanFolder;
    copyHotel(cleanFolder.path());
    const Stato before = statoDi(cleanFolder.path());
    ASSERT_TRUE(runProgram(kExe, cleanFolder.path(), {{"SUITE_DIALOGS", "invio"}}, std::chrono::seconds(30), kArgs).exited);
    const Stato after = statoDi(cleanFolder.path());
    bool someConverted = false;
    // Bytes the shim lets through before the disk counts as full, from none at all upwards, so the
    // run stops at different moments.
    for (const char* budget : {"0", "12000", "40000", "100000", "200000", "400000"}) {
        TempFolder f;
        copyHotel(f.path());
        ProgramEnd end = runProgram(kExe, f.path(),
                                    {{"SUITE_DIALOGS", "invio"}, {"LD_PRELOAD", kShim.string()}, {"SUITE_DISK_FULL", budget}},
                                    std::chrono::seconds(30), kArgs);
        EXPECT_TRUE(end.exited) << budget << ": " << end.errors;
        EXPECT_EQ(damagedArchives(f.path()), "") << budget;
        const Stato left = statoDi(f.path());
        const std::multiset<std::string> recorded = registrati(f.path());
        // Stays true only if all five archives match the clean run; the exit code and the closing
        // message are then held to it.
        bool all = true;
        for (const char* file : kArchivi) {
            const bool converted = left.at(file) == after.at(file);
            all = all && converted;
            EXPECT_TRUE(converted || left.at(file) == before.at(file)) << file << " with " << budget;
            EXPECT_EQ(recorded.count(upper(file)), converted ? 1u : 0u) << file << " with " << budget;
        }
        EXPECT_EQ(end.code, all ? 0 : 1) << budget << ": " << end.errors;
        EXPECT_EQ(end.errors.find("Conversione terminata.") != std::string::npos, all) << budget << ": " << end.errors;
        // The first letter is left out so that the words match with a capital or a small one.
        EXPECT_EQ(end.errors.find("isco pieno") != std::string::npos, !all) << budget << ": " << end.errors;
        // Notes a budget that ran out with some archives recorded and others not, the case this
        // test is mostly after.
        someConverted = someConverted || (!all && !recorded.empty());
        expectNoHiddenName(end.errors);
    }
    // If the archives grow or shrink, the budgets may all fall before the first or after the last
    // conversion; this fails then, and the list of budgets needs new values.
    EXPECT_TRUE(someConverted) << "no budget stopped the run between two archives";
}

} // namespace

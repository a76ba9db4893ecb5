/*
 * Runs the statistics update in process through run() and checks what the monthly and daily stores
 * hold afterwards. A run books its days through the procedures passed to it, gathers the rows in
 * the work copies RiepiloghiA.mdb and DettaglioA.mdb, and merges them into the two stores. The
 * stores record the merged days inside themselves, and that record decides which days a later run
 * computes or skips. The tests read the result back as totals keyed "hotel|FAMILY|detail|period",
 * as single rows, or as the set of recorded days. They cover plain merging, refusals that must
 * leave the stores untouched, and recovery after a failure, a restored store or a kill.
 */
#include "programs/daytally_common/merge.h"
#include "programs/daytally_common/run.h"
#include "programs/daytally_common/tests/fixture.h"

#include "archives/definitions.h"
#include "platform/files/files.h"
#include "platform/files/named_lock.h"
#include "platform/db/database.h"

#include <functional>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

using namespace daytally;
using namespace daytally_test;

namespace {

// The base class supplies a temporary folder and the archives helper that writes into it, so a
// test can change or delete its archives without touching another test's.
class RunTest : public testing_support::InArchivesFolder {
protected:
    // The stores have to exist before run() is called, because a missing one is an error; see
    // AStoreMissingOrNoStoreStopsBeforeAnything. They start without rows.
    void SetUp() override { makeStores(archives); }
    // Returns a fresh value on each call, so a test may alter its copy (folder, unattended flag,
    // checkpoint) without affecting later calls.
    RunSettings settings() const {
        RunSettings s;
        s.cartella = folder.path();
        return s;
    }
    // Looks in the fixture's own folder; tests that build a second folder have to call
    // files::exists themselves.
    bool has(const char* name) const { return files::exists(files::resolve(folder.path(), name)); }
};

// Both ends belong to the range, so 30/12/2009 to 02/01/2010 gives four days, crossing month and
// year.
TEST(DayRange, DaysOfARange) {
    EXPECT_EQ(giorniDelPeriodo("30/12/2009", "02/01/2010"),
              (std::vector<std::string>{"30/12/2009", "31/12/2009", "01/01/2010", "02/01/2010"}));
    // 2004 is a leap year, so 29 February has to appear between the two ends.
    EXPECT_EQ(giorniDelPeriodo("28/02/2004", "01/03/2004"),
              (std::vector<std::string>{"28/02/2004", "29/02/2004", "01/03/2004"}));
    EXPECT_EQ(giorniDelPeriodo("15/03/2004", "15/03/2004"), (std::vector<std::string>{"15/03/2004"}));
    // Reversed dates give an empty list here; run() reports them as DateInvertite instead.
    EXPECT_TRUE(giorniDelPeriodo("16/03/2004", "15/03/2004").empty());
    EXPECT_EQ(didascaliaGiorno("15/03/2004"), "15/03/2004 Attendere, aggiornamento dati...");
}

// The booking procedure gives 10 of Produzione for detail 3 per day. Two days fall in December and
// two in January, which makes 20 in either month of the monthly store and 10 on a single day of
// the daily store.
TEST_F(RunTest, FourDaysAcrossTheYearMergeWithTheDayAfter) {
    std::vector<std::string> seen;
    RunResult r = run(settings(), "30/12/2009", "02/01/2010", {bookingProcedure(&seen)});
    ASSERT_TRUE(r.ok()) << r.errore;
    EXPECT_EQ(seen, (std::vector<std::string>{"30/12/2009", "31/12/2009", "01/01/2010", "02/01/2010"}));
    // DataC is the day after the last day of the range, written yyyymmdd: 02/01/2010 gives
    // 20100103. The merge depends on its month, as the next test shows.
    EXPECT_EQ(r.DataC, "20100103");
    // The work copies are gone once the merge has succeeded, so a copy found at the start of a run
    // points to an interrupted one.
    EXPECT_FALSE(has(kRiepiloghiA));
    EXPECT_FALSE(has(kDettaglioA));
    auto monthly = storeTotals(folder.path(), Store::Mensile);
    EXPECT_EQ(monthly["1|PRODUZIONE|3|200912"], eur("20"));
    EXPECT_EQ(monthly["1|PRODUZIONE|3|201001"], eur("20"));
    EXPECT_EQ(monthly["1|CASSA|CON|201001"], eur("10"));
    auto daily = storeTotals(folder.path(), Store::Giornaliero);
    EXPECT_EQ(daily.size(), 8u);  // two families on four days, hotel 1 only
    EXPECT_EQ(daily["1|PRODUZIONE|3|20100102"], eur("10"));
    // Only hotel 1 is merged.
    for (auto& [key, value] : daily) EXPECT_EQ(key.substr(0, 2), "1|") << key;
    // Each store records the days it received, inside itself.
    EXPECT_EQ(giorniRegistrati(folder.path(), archives::file::Riepiloghi, 1).size(), 4u);
    EXPECT_EQ(giorniRegistrati(folder.path(), archives::file::Dettaglio, 1).size(), 4u);
    // The days are recorded in the stores, and a run must not create the separate record file that
    // older builds kept.
    EXPECT_FALSE(has(kGiorniStatistiche));
}

// The month of DataC decides how monthly rows are merged: rows of that month are added to in
// place, rows of another month are appended. Totals by key come out the same either way, so the
// test also counts rows.
TEST_F(RunTest, MergeAddsIntoRowsOfTheDayAfterOnly) {
    archives.add(archives::file::Riepiloghi, "Riepiloghi", {"Tipo", "Dettaglio", "AnnoMese", "Valore"},
                 {{"Produzione", "3", "200403", eur("100")}, {"Presenze", "Generale", "200403", 7}});
    archives.add(archives::file::Dettaglio, "Dettaglio", {"Tipo", "Dettaglio", "DataInserimento", "Valore"},
                 {{"Produzione", "3", "20040315", eur("100")}});
    // 15/03/2004: DataC is 16/03, so March rows receive the addition, the day's rows are appended.
    ASSERT_TRUE(run(settings(), "15/03/2004", "15/03/2004", {bookingProcedure()}).ok());
    auto monthly = rowsOf(folder.path(), archives::file::Riepiloghi, Store::Mensile);
    // Three rows: Produzione raised in place from 100 to 110, Presenze left as it was, and one new
    // row for the second family that the procedure books.
    ASSERT_EQ(monthly.size(), 3u);
    EXPECT_EQ(monthly[0].Valore, eur("110"));
    auto daily = rowsOf(folder.path(), archives::file::Dettaglio, Store::Giornaliero);
    // The daily store keeps its row of 100 and receives two more for the same day. The total of
    // 110 for Produzione is therefore the sum of two rows, 100 and 10.
    EXPECT_EQ(daily.size(), 3u);
    EXPECT_EQ(totalsOf(daily)["1|PRODUZIONE|3|20040315"], eur("110"));
    // 31/03/2004: DataC falls in April, so the March rows are appended beside the others.
    ASSERT_TRUE(run(settings(), "31/03/2004", "31/03/2004", {bookingProcedure()}).ok());
    monthly = rowsOf(folder.path(), archives::file::Riepiloghi, Store::Mensile);
    // The three rows from before plus two appended. Production for March is now spread over two
    // rows, 110 and 10, which add up to 120.
    EXPECT_EQ(monthly.size(), 5u);
    EXPECT_EQ(totalsOf(monthly)["1|PRODUZIONE|3|200403"], eur("120"));
}

// Overlapping ranges must not count a day twice: the recorded days are skipped and reported, and
// the rest are computed.
TEST_F(RunTest, ASecondRunOverMergedDaysLeavesTheStoresAsTheyWere) {
    ASSERT_TRUE(run(settings(), "30/12/2009", "31/12/2009", {bookingProcedure()}).ok());
    auto monthly = storeTotals(folder.path(), Store::Mensile);
    auto daily = storeTotals(folder.path(), Store::Giornaliero);
    std::vector<std::string> seen;
    // 31/12/2009 was merged by the first run, so the procedure is called for 01/01/2010 alone.
    RunResult r = run(settings(), "31/12/2009", "01/01/2010", {bookingProcedure(&seen)});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(seen, std::vector<std::string>{"01/01/2010"});
    EXPECT_EQ(r.saltati, std::vector<std::string>{"31/12/2009"});
    EXPECT_EQ(r.avvisi, std::vector<std::string>{"Giorni già aggiornati, non calcolati di nuovo: 31/12/2009."});
    // December keeps the total of the first run; had 31/12 been booked again it would have grown
    // by 10.
    EXPECT_EQ(storeTotals(folder.path(), Store::Mensile)["1|PRODUZIONE|3|200912"], monthly["1|PRODUZIONE|3|200912"]);
    // A run over merged days only changes nothing at all; unattended, it says nothing.
    auto before = storeTotals(folder.path(), Store::Giornaliero);
    RunSettings quiet = settings();
    // With automatico set the notice about skipped days is withheld, but saltati still lists them:
    // 30/12 and 31/12 from the first run, 01/01 from the second.
    quiet.automatico = true;
    r = run(quiet, "30/12/2009", "01/01/2010", {bookingProcedure()});
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r.avvisi.empty());
    EXPECT_EQ(r.saltati.size(), 3u);
    EXPECT_EQ(storeTotals(folder.path(), Store::Giornaliero), before);
}

TEST_F(RunTest, DatesThatAreNoRange) {
    // Dates need two digits for day and month: "3/1/2010" is refused even though it names a real
    // day. This is a different outcome from a well-formed pair in the wrong order.
    EXPECT_EQ(run(settings(), "3/1/2010", "04/01/2010", {}).esito, RunResult::Esito::DateNonValide);
    EXPECT_EQ(run(settings(), "05/01/2010", "04/01/2010", {}).esito, RunResult::Esito::DateInvertite);
    EXPECT_FALSE(has(kRiepiloghiA));
}

// Imitates an interrupted run: CreaStats makes copies carrying the program's mark and salvaCopie
// fills them with rows of 1000. The next run may delete such copies, but has to tell the user.
TEST_F(RunTest, StaleWorkCopiesAreRemovedAndNeverMerged) {
    CreaStats(folder.path());
    WorkTable m(Store::Mensile), g(Store::Giornaliero);
    AggStats(m, 1, "Produzione", "3", "201001", eur("1000"));
    AggStats1(g, 1, "Produzione", "3", "20100101", eur("1000"));
    salvaCopie(folder.path(), m, g);
    RunResult r = run(settings(), "01/01/2010", "01/01/2010", {bookingProcedure()});
    ASSERT_TRUE(r.ok()) << r.errore;
    ASSERT_EQ(r.avvisi.size(), 1u);
    EXPECT_EQ(r.avvisi[0], "Sono state eliminate le copie di lavoro RiepiloghiA.mdb e DettaglioA.mdb lasciate da "
                           "un aggiornamento interrotto: i loro dati non sono stati usati.");
    // 10 comes from the new run alone; 1010 would mean that the leftover rows had been merged too.
    EXPECT_EQ(storeTotals(folder.path(), Store::Mensile)["1|PRODUZIONE|3|201001"], eur("10"));
}

// Work copies that this program did not mark hold somebody else's rows: named and kept.
TEST_F(RunTest, WorkCopiesOfAnotherProgramAreKeptAndNamed) {
    // `leave` puts the work copies into a folder that already has its stores; `message` is the
    // full error text, which is worded differently for one foreign copy and for two.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> leave;
        std::string message;
    };
    const std::string both = "Gli archivi di lavoro RiepiloghiA.mdb e DettaglioA.mdb non sono stati creati da questo "
                             "programma e non vengono eliminati: contengono i dati di un altro programma o di un'altra "
                             "installazione. Spostarli dalla cartella degli archivi prima di aggiornare le statistiche.";
    const std::vector<Case> cases{
        {"the older build's", [](const fs::path& f) { CreaStats(f, false); }, both},
        {"one of ours, one not",
         [](const fs::path& f) {
             // Passing false makes the copies without the mark that lets a run recognise and
             // delete them.
             CreaStats(f, false);
             // CreaStats makes only the copies that are missing. Deleting the monthly one and
             // calling it again gives a marked RiepiloghiA.mdb beside an unmarked DettaglioA.mdb,
             // so the message names just the latter.
             files::kill(files::resolve(f, kRiepiloghiA));
             CreaStats(f);
         },
         "L'archivio di lavoro DettaglioA.mdb non è stato creato da questo programma e non viene eliminato: contiene "
         "i dati di un altro programma o di un'altra installazione. Spostarlo dalla cartella degli archivi prima di "
         "aggiornare le statistiche."},
        {"an empty file", [](const fs::path& f) {
             CreaStats(f, false);
             // An empty file can carry no mark, so it counts as foreign and is kept like the
             // unmarked daily copy beside it.
             files::writeFile(files::resolve(f, kRiepiloghiA), "");
         }, both},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder f;
        testing_support::ArchivesFolder a(f.path());
        makeStores(a);
        c.leave(f.path());
        // The bytes are taken before the run and compared afterwards, which shows that the foreign
        // copy was neither deleted nor written to.
        const std::string before = files::readFile(files::resolve(f.path(), kDettaglioA));
        RunSettings s = settings();
        s.cartella = f.path();
        RunResult r = run(s, "01/01/2010", "01/01/2010", {bookingProcedure()});
        EXPECT_EQ(r.esito, RunResult::Esito::Errore) << c.name;
        EXPECT_EQ(r.errore, c.message) << c.name;
        EXPECT_EQ(files::readFile(files::resolve(f.path(), kDettaglioA)), before) << c.name;
        // Holds for the mixed case as well: our own marked copy stays in place when the other one
        // stops the run.
        EXPECT_TRUE(files::exists(files::resolve(f.path(), kRiepiloghiA))) << c.name;
        EXPECT_TRUE(storeTotals(f.path(), Store::Mensile).empty()) << c.name;
    }
}

// A store copied back from before a run is merged again by the next run, and only once.
TEST_F(RunTest, AStoreRestoredFromABackupIsMergedAgainOnce) {
    // The two stores may disagree about which days they hold. A day counts as done only when both
    // have it, and when it is computed again it goes just into the store that lacks it.
    ASSERT_TRUE(run(settings(), "30/12/2009", "30/12/2009", {bookingProcedure()}).ok());
    const fs::path daily = files::resolve(folder.path(), archives::file::Dettaglio);
    const fs::path backup = folder.path() / "copia.mdb";
    // The backup is taken after 30/12 was merged, so the restored daily store knows that day but
    // not the two that follow.
    files::copy(daily, backup);
    ASSERT_TRUE(run(settings(), "31/12/2009", "01/01/2010", {bookingProcedure()}).ok());
    auto monthly = storeTotals(folder.path(), Store::Mensile);
    auto dailyTotals = storeTotals(folder.path(), Store::Giornaliero);
    files::kill(daily);
    files::rename(backup, daily);
    // The first pass computes 31/12 and 01/01 again for the daily store, while the monthly totals
    // must not move because that store already records both days. The second pass finds the stores
    // in agreement and calls the procedure for no day.
    for (int again = 0; again < 2; ++again) {
        std::vector<std::string> seen;
        RunResult r = run(settings(), "30/12/2009", "01/01/2010", {bookingProcedure(&seen)});
        ASSERT_TRUE(r.ok()) << r.errore;
        const std::vector<std::string> expected =
            again ? std::vector<std::string>{} : std::vector<std::string>{"31/12/2009", "01/01/2010"};
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(storeTotals(folder.path(), Store::Mensile), monthly) << again;
        EXPECT_EQ(storeTotals(folder.path(), Store::Giornaliero), dailyTotals) << again;
    }
}

// The first builds kept the record beside the stores: its days stay merged.
TEST_F(RunTest, TheOldRecordBesideTheStoresIsTakenIn) {
    {
        // The inner block closes this database before run() has to read it.
        db::Database old = db::Database::create(kGiorniStatistiche, {}, 0, folder.path());
        old.createTable(giorniDef());
        old.execute("INSERT INTO Giorni (NumeroHotel, DataInserimento, Aggiornamento) VALUES (1, '20091231', '')");
    }
    std::vector<std::string> seen;
    RunResult r = run(settings(), "31/12/2009", "01/01/2010", {bookingProcedure(&seen)});
    ASSERT_TRUE(r.ok()) << r.errore;
    EXPECT_EQ(seen, std::vector<std::string>{"01/01/2010"});
    // The old day is carried into the record of both stores, next to the day just merged.
    for (const char* store : {archives::file::Riepiloghi, archives::file::Dettaglio})
        EXPECT_EQ(giorniRegistrati(folder.path(), store, 1), (std::set<std::string>{"20091231", "20100101"})) << store;
}

// The second procedure throws on the third of four days, when earlier days have already been
// booked. Nothing may reach the stores before the whole range has succeeded, so neither rows nor
// recorded days remain.
TEST_F(RunTest, AFailingRunChangesNothing) {
    auto failing = NamedProcedure{"guasto", [](DayContext&, const std::string& DL) {
                                      if (DL == "01/01/2010") throw std::runtime_error("lettura non riuscita");
                                  }};
    RunResult r = run(settings(), "30/12/2009", "02/01/2010", {bookingProcedure(), failing});
    EXPECT_EQ(r.esito, RunResult::Esito::Errore);
    // The text of the exception reaches the caller unchanged as the error message.
    EXPECT_EQ(r.errore, "lettura non riuscita");
    EXPECT_TRUE(storeTotals(folder.path(), Store::Mensile).empty());
    EXPECT_TRUE(storeTotals(folder.path(), Store::Giornaliero).empty());
    EXPECT_FALSE(has(kRiepiloghiA));
    EXPECT_FALSE(has(kDettaglioA));
    EXPECT_TRUE(giorniRegistrati(folder.path(), archives::file::Riepiloghi, 1).empty());
    EXPECT_TRUE(giorniRegistrati(folder.path(), archives::file::Dettaglio, 1).empty());
}

TEST_F(RunTest, AStoreMissingOrNoStoreStopsBeforeAnything) {
    // `make` spoils the daily store, and `says` is a part of the expected message, which must also
    // name Dettaglio.mdb.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::string says;
    };
    const Case cases[] = {
        {"missing", [](const fs::path& p) { files::kill(p); }, "Manca l'archivio "},
        {"an empty file", [](const fs::path& p) { files::writeFile(p, ""); }, "' è vuoto (0 byte): non è un archivio"},
        {"an archive without the table",
         [](const fs::path& p) {
             files::kill(p);
             // Creates a valid database without tables, so the file opens but the check for the
             // table fails.
             db::Database::create(files::fromPath(p.filename()), {}, 0, p.parent_path());
         },
         " non contiene la tabella Dettaglio"},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder f;
        testing_support::ArchivesFolder a(f.path());
        makeStores(a);
        c.make(files::resolve(f.path(), archives::file::Dettaglio));
        RunSettings s = settings();
        s.cartella = f.path();
        RunResult r = run(s, "01/01/2010", "01/01/2010", {bookingProcedure()});
        EXPECT_EQ(r.esito, RunResult::Esito::Errore) << c.name;
        EXPECT_NE(r.errore.find(c.says), std::string::npos) << c.name << ": " << r.errore;
        EXPECT_NE(r.errore.find("Dettaglio.mdb"), std::string::npos) << c.name << ": " << r.errore;
        EXPECT_FALSE(files::exists(files::resolve(f.path(), kRiepiloghiA))) << c.name;
        // The monthly store is intact in these cases, yet it must stay empty: both stores are
        // checked before either receives rows.
        EXPECT_TRUE(storeTotals(f.path(), Store::Mensile).empty()) << c.name;
    }
}

// The lock is tied to the archives folder and a fixed name. Holding it here makes the run see
// another update in progress and give up at once with Occupato.
TEST_F(RunTest, OneRunPerArchivesFolder) {
    files::NamedLock other(folder.path(), kNomeBlocco);
    ASSERT_TRUE(other.tryLock());
    RunResult r = run(settings(), "01/01/2010", "01/01/2010", {bookingProcedure()});
    EXPECT_EQ(r.esito, RunResult::Esito::Occupato);
    EXPECT_EQ(r.errore, "Un altro aggiornamento delle statistiche è in corso su questi archivi.\r\n"
                        "Riprovare quando sarà terminato.");
    EXPECT_TRUE(storeTotals(folder.path(), Store::Mensile).empty());
    // The refused run leaves nothing behind that blocks the next one, which succeeds as soon as
    // the lock is released.
    other.unlock();
    EXPECT_TRUE(run(settings(), "01/01/2010", "01/01/2010", {bookingProcedure()}).ok());
}

// An ampersand in CodiceAssistenza redirects the merge to the stores in the folder named by DIROV,
// here relative to the archives folder. Rows and recorded days must both go there.
TEST_F(RunTest, WithAmpersandTheStoresUnderDirovReceiveTheRows) {
    fs::path dirov = folder.path() / "storico";
    fs::create_directory(dirov);
    testing_support::ArchivesFolder stores(dirov);
    makeStores(stores);
    setenv("DIROV", "storico", 1);
    RunSettings s = settings();
    s.CodiceAssistenza = "P&";
    RunResult r = run(s, "01/01/2010", "01/01/2010", {bookingProcedure()});
    // The variable belongs to the whole process. It is cleared before the first ASSERT, which
    // could leave the test early and pass the redirection on to later tests.
    unsetenv("DIROV");
    ASSERT_TRUE(r.ok()) << r.errore;
    EXPECT_EQ(storeTotals(dirov, Store::Mensile)["1|PRODUZIONE|3|201001"], eur("10"));
    EXPECT_TRUE(storeTotals(folder.path(), Store::Mensile).empty());
    EXPECT_EQ(giorniRegistrati(dirov, archives::file::Dettaglio, 1).size(), 1u);
    EXPECT_FALSE(has(kRiepiloghiA));
}

// A run killed at each point of its way, then run again, leaves the stores as one clean run.
TEST_F(RunTest, AKilledRunRunAgainGivesTheStoresOfOneCleanRun) {
    // A run without interruption in its own folder supplies the totals that the repeated runs are
    // compared with.
    fs::path clean = folder.path() / "pulito";
    fs::create_directory(clean);
    testing_support::ArchivesFolder cleanArchives(clean);
    makeStores(cleanArchives);
    RunSettings cs = settings();
    cs.cartella = clean;
    ASSERT_TRUE(run(cs, "30/12/2009", "02/01/2010", {bookingProcedure()}).ok());
    auto monthly = storeTotals(clean, Store::Mensile);
    auto daily = storeTotals(clean, Store::Giornaliero);

    // Names of the checkpoints that run() reports: during the days, around the commits of the
    // copies and of the statistics, and after the merge. They must match the names run() uses, or
    // the child is not killed.
    for (const char* where : {"giorno 31/12/2009", "commit copie", "commit statistiche", "copie unite"}) {
        // The checkpoint names contain blanks and slashes, so a number derived from the hash
        // serves as the folder name.
        fs::path f = folder.path() / (std::string("k") + std::to_string(std::hash<std::string>{}(where) % 10000));
        fs::create_directory(f);
        testing_support::ArchivesFolder fa(f);
        makeStores(fa);
        RunSettings s = settings();
        s.cartella = f;
        // SIGKILL cannot be caught, so no destructor or cleanup runs, as in a real kill.
        s.checkpoint = [where](std::string_view at) {
            if (at == where) raise(SIGKILL);
        };
        // The run takes place in a child process so that the signal ends the child and not the
        // test program.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            run(s, "30/12/2009", "02/01/2010", {bookingProcedure()});
            // Reached only if the checkpoint was not met. _exit skips the exit handlers inherited
            // from the test program, and the normal end makes the WIFSIGNALED check below fail.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << where;
        // Without clearing the checkpoint the repeated run would kill the test process itself.
        s.checkpoint = {};
        RunResult again = run(s, "30/12/2009", "02/01/2010", {bookingProcedure()});
        ASSERT_TRUE(again.ok()) << where << ": " << again.errore;
        // The same totals are expected wherever the kill fell: days not yet merged are computed
        // now, and days already merged are not added a second time.
        EXPECT_EQ(storeTotals(f, Store::Mensile), monthly) << where;
        EXPECT_EQ(storeTotals(f, Store::Giornaliero), daily) << where;
        EXPECT_FALSE(files::exists(files::resolve(f, kRiepiloghiA))) << where;
    }
}

} // namespace

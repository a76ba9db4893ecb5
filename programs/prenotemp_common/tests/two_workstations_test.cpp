// Two workstations printing their lists at once on one archives folder: each one's template
// program must find the work database and the parameter file that workstation wrote.
#include "programs/prenotemp_common/liste.h"

#include "framework/tipora/handoff.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/shell/shell.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace prenotemp {
namespace {

// Stands in for Tipora.exe: at its start it reads what it was handed and counts what is not
// this workstation's list.
class CheckingLauncher : public shell::Launcher {
public:
    // The launcher is given the list it should find and its expected row count, so each start can
    // be judged inside the child process that printed.
    CheckingLauncher(Lista l, size_t rows) : lista_(l), rows_(rows) {}
    // Start does its checking before it returns, so everything is read while stampa is still
    // running, at the moment a real program would begin to read.
    void start(const shell::Command&) override {
        try {
            db::Database d = db::Database::open(kPrenoTemp, {}, true);
            db::Recordset rs = d.openRecordset("Preno_Temp");
            size_t n = 0;
            for (; !rs.eof(); rs.moveNext()) ++n;
            // The number of fields tells the two lists apart by layout, and the row count by
            // content, so a database left by the other process shows up in at least one of them.
            const bool layout = rs.fieldNames().size() == prenoTempDef(lista_).fields.size();
            const bool pss = files::readLines(files::resolve(files::archivesFolder(), "Tipora.pss")).at(0) == modello(lista_);
            if (!layout || n != rows_ || !pss) ++wrong;
            // The turn is still this workstation's while the program starts.
            try {
                // With no time to wait, taking the turn has to fail with RunBusy. If it succeeds,
                // the other workstation could overwrite the files now being read, and that counts
                // as wrong.
                framework::tipora::takeTurn({}, std::chrono::milliseconds(0));
                ++wrong;
            } catch (const framework::RunBusy&) {
            }
        } catch (const std::exception&) {
            // A file that cannot be opened or an empty Tipora.pss (at(0) throws) is counted here
            // and does not escape into stampa, where it would pass for a failed print.
            ++wrong;
        }
    }
    int run(const shell::Command&) override { return 0; }
    void open(const std::string&, const std::string&) override {}
    int wrong = 0;

private:
    Lista lista_;
    size_t rows_;
};

using TwoWorkstations = testing_support::InArchivesFolder;

TEST_F(TwoWorkstations, PrintingAtOnceNeverMixesTheListsTheyHandOver) {
    // On 10/06/2009 bookings 1, 2 and 3 arrive, which gives the 3 rows expected of the arrivals
    // list. Booking 4 came on the 9th and is still staying.
    archives.add("Scheda_Prenotazione.mdb", "Scheda_Prenotazione", {"NumeroPrenotazione", "TipoPrenotazione"},
                 {{1, "C"}, {2, "C"}, {3, "D"}, {4, "C"}});
    archives.add("Camere_Prenotazione.mdb", "Camere_Prenotazione",
                 {"NumeroPrenotazione", "NumeroCamera", "DataArrivo", "DataPartenza"},
                 {{1, "101", "20090610", "20090612"},
                  {2, "102", "20090610", "20090611"},
                  {3, "103", "20090610", "20090615"},
                  {4, "104", "20090609", "20090612"}});
    // Both guest cards cover the day as well, so the in-house list is expected to hold 6 rows: the
    // four bookings and these two.
    archives.add("Scheda_Cliente.mdb", "Scheda_Cliente",
                 {"NumeroProgressivo", "NumeroCamera", "DataArrivo", "DataPartenza", "Partito"},
                 {{1, "201", "20090609", "20090612", "N"}, {2, "202", "20090608", "20090613", "N"}});
    for (const char* a : {"Arrangiamento.mdb", "NumeriCamere.mdb", "Ditta_Intestataria.mdb"}) archives.create(a);

    constexpr int kPrints = 25;
    auto workstation = [&](Lista l, size_t rows) -> pid_t {
        // The parent leaves the lambda here, also with -1 when fork fails, which the ASSERT_GT
        // lines catch. The child never returns from it: it ends in _exit, so it does not run the
        // rest of the test or the parent's exit handlers.
        pid_t pid = ::fork();
        if (pid != 0) return pid;
        CheckingLauncher tipora(l, rows);
        shell::setLauncher(&tipora);
        // An exit status holds one byte, so the sum is capped at 100. Two mismatches and one
        // failed print give 21.
        int failed = 0;
        for (int i = 0; i < kPrints; ++i) {
            try {
                stampa(l, "10/06/2009", {}, std::chrono::seconds(60));
            } catch (const std::exception&) {
                ++failed;
            }
        }
        ::_exit(std::min(100, tipora.wrong * 10 + failed));
    };
    // Both children are started before either is waited for; otherwise the prints would run one
    // after the other and prove nothing.
    const pid_t arrivals = workstation(Lista::Arrivi, 3);
    const pid_t inHouse = workstation(Lista::Presenti, 6);
    ASSERT_GT(arrivals, 0);
    ASSERT_GT(inHouse, 0);
    for (pid_t p : {arrivals, inHouse}) {
        int status = 0;
        ASSERT_EQ(::waitpid(p, &status, 0), p);
        // The exit status has a meaning only after a normal exit, so a child killed by a signal
        // fails here.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << (p == arrivals ? "arrivals" : "in house")
                                          << ": ten for each list found mixed, one for each failed print";
    }
}

} // namespace
} // namespace prenotemp

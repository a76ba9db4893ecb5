/*
 * Checks the lookups of hotels, printers and page lengths in the archives, and the counters that
 * hand out numbers. The lookup tests fill a small table and compare what comes back, including the
 * answers for a missing row or archive. Drawing a number writes: it adds the hotel's row when
 * there is none and advances one field, so the counter tests also look at the table afterwards.
 * The last ones draw from several processes at once and inside a transaction held by the caller.
 */
#include "framework/registry.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <set>
#include <utility>

namespace framework {
namespace {

class Registry : public testing_support::InArchivesFolder {};

TEST_F(Registry, EveryLookupStyleFindsTheSameHotel) {
    // Hotel 2 stands first, so a lookup that merely took the first row would fail for hotel 1. The
    // row numbered 0 must stay out of the pick lists.
    archives.add(archives::file::AnagraficaHotels, "AnagraficaHotels",
                 {"Numero", "NumeroHotel", "RagioneSociale", "CodiceAssistenza"},
                 {{2, 2, "HOTEL DUE", "L"}, {1, 1, "HOTEL UNO", "KU^"}, {0, 0, "MODELLO", ""}});
    EXPECT_EQ(findHotel(1)->RagioneSociale, "HOTEL UNO");
    EXPECT_EQ(findHotel(1, HotelKey::NumeroHotel)->RagioneSociale, "HOTEL UNO");
    EXPECT_FALSE(findHotel(7).has_value());
    const auto byNumber = hotelsToPick(HotelKey::Numero);
    ASSERT_EQ(byNumber.size(), 2u);  // table order, Numero > 0
    // The number is padded to three places. A blank follows it by default when picking by Numero,
    // and a dash when picking by NumeroHotel, as below.
    EXPECT_EQ(hotelPickerLine(byNumber[0]), "  2 HOTEL DUE");
    EXPECT_EQ(hotelPickerLine(byNumber[0], HotelKey::Numero, " - "), "  2 - HOTEL DUE");
    // This key also sorts the list, so hotel 1 comes first although its row is the second in the
    // table.
    const auto ordered = hotelsToPick(HotelKey::NumeroHotel);
    ASSERT_EQ(ordered.size(), 2u);
    EXPECT_EQ(hotelPickerLine(ordered[0], HotelKey::NumeroHotel), "  1 - HOTEL UNO");
    // The start-up reads the first row in table order; the print menu the row of hotel 1.
    EXPECT_EQ(startupOptionLetters(), std::optional<std::string>("L"));
    EXPECT_EQ(optionLettersOfHotel1(), "KU^");
}

TEST_F(Registry, EmptyOrMissingRegistry) {
    // A missing archive is an error at start-up but gives the print menu empty letters. Once the
    // archive exists without rows, the start-up gets no value instead of an exception.
    EXPECT_THROW(startupOptionLetters(), db::Error);
    EXPECT_EQ(optionLettersOfHotel1(), "");
    archives.create(archives::file::AnagraficaHotels);
    EXPECT_FALSE(startupOptionLetters().has_value());
    EXPECT_EQ(optionLettersOfHotel1(), "");
}

TEST(PrinterCodes, ThreeCharacterGroups) {
    struct Case { const char* field; PrinterCodeSet expected; };
    // Each three characters make one code, padded with blanks or zeros; a blank group or one
    // without digits gives 0. In the first case 027, " 27" and three blanks become 27, 27 and 0. A
    // short last group still counts, as 12 does in abc12, and codes beyond the end of the field
    // are 0.
    const Case cases[] = {
        {"027 27   001002003004005006007008009", {27, 27, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"015018000000000001", {15, 18, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
        {"015018000000000", {15, 18, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 15 characters: code 6 on are 0
        {"", {}},
        {"abc12", {0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(decodePrinterCodes(c.field), c.expected) << c.field;
}

class PrinterTables : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        archives.add(archives::file::Stampanti, "Stampanti", {"NumeroHotel", "Numero", "Destinazione", "Linea", "TipoStampa"},
                     {{1, 1, "LASER", "HP", 2},
                      {2, 1, "AGHI", "LPT1", 1},
                      {1, 0, "D'ANGELO", "x", 9},
                      {1, 2, "FILE", "out.txt", 1}});
        // Read in groups of three, Compresso begins with 8, and Grassetto has 2, 66 and 72 as its
        // sixth to eighth codes. The next test expects these figures back.
        archives.add(archives::file::Stampanti, "SetStampa", {"TipoStampa", "Compresso", "Grassetto"},
                     {{2, "008000000000000001010", "000000000000000002066072"}});
    }
};

TEST_F(PrinterTables, DestinationsAndTypes) {
    // The names are those of one hotel, in table order, with the row numbered 0 included. The
    // numbered list instead spans the hotels and drops that row, which leaves LASER, AGHI and
    // FILE.
    EXPECT_EQ(destinationNames(1), (std::vector<std::string>{"LASER", "D'ANGELO", "FILE"}));
    const auto numbered = numberedDestinations();
    ASSERT_EQ(numbered.size(), 3u);
    EXPECT_EQ(numbered[1].Destinazione, "AGHI");
    const auto quoted = findDestination("D'ANGELO");  // an apostrophe cannot end the criterion
    ASSERT_TRUE(quoted.has_value());
    EXPECT_EQ(quoted->TipoStampa, 9);
    EXPECT_FALSE(findDestination("' or 1=1 or Destinazione='").has_value());

    const auto laser = findDestination("LASER");
    const PrinterType t = findPrinterType(laser->TipoStampa);
    EXPECT_TRUE(t.found && t.windowsPrinter());
    // Codes are counted from 1, so this is the first group of the field, 008.
    EXPECT_EQ(PrinterType::code(t.Compresso, 1), 8);
    EXPECT_EQ(t.topMargin(), 2);
    EXPECT_EQ(t.physicalPageLength(true), 66);
    EXPECT_EQ(t.physicalPageLength(false), 72);

    const PrinterType none = findPrinterType(1);  // no SetStampa row: a port, no margin, 66 lines
    EXPECT_FALSE(none.found || none.windowsPrinter());
    EXPECT_EQ(none.topMargin(), 0);
    EXPECT_EQ(none.physicalPageLength(false), 66);
    EXPECT_EQ(none.Compresso, PrinterCodeSet{});
}

TEST_F(PrinterTables, EnvironmentVariableOfTheSameNameReplacesTheLine) {
    ::setenv("FILE", "/tmp/elsewhere.txt", 1);
    EXPECT_EQ(findDestination("FILE")->Linea, "/tmp/elsewhere.txt");
    ::setenv("FILE", "", 1);
    // A variable set to an empty text counts as not set, and the line of the table applies again.
    // It is removed at the end because the environment is shared by all tests of the process.
    EXPECT_EQ(findDestination("FILE")->Linea, "out.txt");
    ::unsetenv("FILE");
}

class Counters : public testing_support::InArchivesFolder {
protected:
    long rowsOfHotel(int hotel) {
        db::Database d = archives.open(archives::file::Contatori);
        db::Recordset rs = d.openRecordset("SELECT * FROM Contatori WHERE NumeroHotel = " + std::to_string(hotel));
        // An empty result has no last row to move to, so it is answered before moveLast. The count
        // is read only after the last row has been reached.
        if (rs.eof()) return 0;
        rs.moveLast();
        return rs.recordCount();
    }
};

TEST_F(Counters, MissingRowIsAddedWithItsDefaultsThenAdvanced) {
    archives.add(archives::file::Contatori, "Contatori", {"NumeroHotel", "Clienti", "LungPagComp", "LungPagNoComp"},
                 {{1, 41, 0, 70}});
    // A stored 0 is returned as it is; the 60 lines are for a hotel without a row.
    EXPECT_EQ(pageLength(true, 1), 0);
    EXPECT_EQ(pageLength(false, 1), 70);
    EXPECT_EQ(pageLength(false, 3), 60);   // no row: 60 lines a page
    // The number handed out is the stored one plus one, and it is saved: 41 gives 42, then 43.
    EXPECT_EQ(nextCounter("Clienti", 1), 42);
    EXPECT_EQ(nextCounter("Clienti", 1), 43);

    EXPECT_EQ(nextCounter("PrenotazioniHotel", 3), 1);  // the first number of a new row is 1
    EXPECT_EQ(rowsOfHotel(3), 1);
    db::Database d = archives.open(archives::file::Contatori);
    db::Recordset rs = d.openRecordset("Contatori");
    rs.findFirst("NumeroHotel = 3");
    ASSERT_FALSE(rs.noMatch());
    // Walks all fields of the table definition, so a field added there is expected to start at 0
    // unless it is named here. VarBook starts at 1 by default, while PrenotazioniHotel is 1
    // because it has just been drawn.
    for (const auto& f : archives::Contatori::def().fields) {
        const std::string n = f.name;
        const int expected = n == "NumeroHotel" ? 3 : n == "LungPagComp" || n == "LungPagNoComp" ? 60
                             : n == "VarBook" ? 1 : n == "PrenotazioniHotel" ? 1 : 0;
        EXPECT_EQ(rs.value(n).toLong(), expected) << n;
    }
    EXPECT_EQ(nextCounter("PrenotazioniHotel", 3), 2);
    EXPECT_EQ(rowsOfHotel(3), 1);
    EXPECT_EQ(pageLength(true, 3), 60);
}

TEST_F(Counters, OnlyCounterFieldsAreHandedOut) {
    archives.create(archives::file::Contatori);
    EXPECT_THROW(nextCounter("LungPagComp", 1), db::Error);
    EXPECT_THROW(nextCounter("NumeroHotel; DROP TABLE Contatori", 1), db::Error);
    // The refusal comes before the missing row is added, so a wrong field name leaves no trace in
    // the table.
    EXPECT_EQ(rowsOfHotel(1), 0);
}

// Several workstations hand out numbers from one hotel with no row yet: every number once,
// one row only.
TEST_F(Counters, TwoProcessesNeverGetTheSameNumber) {
    // Created before the fork, so the processes compete for the row and the numbers, not for
    // making the file.
    archives.create(archives::file::Contatori);
    constexpr int kProcesses = 3, kEach = 20;
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            // The child reports through its exit status: 1 for an exception, 2 for a failed write.
            // It leaves with _exit, which skips the destructors and exit handlers inherited from
            // the parent, among them the fixture's.
            int status = 0;
            try {
                for (int i = 0; i < kEach; ++i) {
                    const int32_t n = nextCounter("Clienti", 5, folder.path());
                    // Writes this small to a pipe are atomic, so numbers from different children
                    // cannot mix their bytes.
                    if (::write(fds[1], &n, sizeof n) != sizeof n) status = 2;
                }
            } catch (...) {
                status = 1;
            }
            ::_exit(status);
        }
        children.push_back(pid);
    }
    ::close(fds[1]);
    // Keeps duplicates, which a set would hide. The parent has closed its own write end by now;
    // otherwise the reading loop would never see the end of the pipe.
    std::multiset<int32_t> got;
    int32_t n = 0;
    while (::read(fds[0], &n, sizeof n) == sizeof n) got.insert(n);
    ::close(fds[0]);
    for (pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Three processes with 20 draws each make 60 numbers. If all differ, the lowest is 1 and the
    // highest 60, then none was skipped either.
    ASSERT_EQ(got.size(), static_cast<size_t>(kProcesses * kEach));
    EXPECT_EQ(std::set<int32_t>(got.begin(), got.end()).size(), got.size()) << "a number was handed out twice";
    EXPECT_EQ(*got.begin(), 1);
    EXPECT_EQ(*got.rbegin(), kProcesses * kEach);
    EXPECT_EQ(rowsOfHotel(5), 1);
}

// Drawn on the caller's connection, with Contatori.mdb attached to another archive: the number
// and a missing row stand or fall with the caller's transaction.
TEST_F(Counters, ANumberDrawnInTheCallersTransactionGoesWithIt) {
    archives.add(archives::file::Contatori, "Contatori", {"NumeroHotel", "ClientiCasa"}, {{1, 99}});
    archives.create(archives::file::SchedaCliente);
    db::Database d = archives.open(archives::file::SchedaCliente);
    d.attach(archives::file::Contatori);
    d.beginTrans();
    EXPECT_EQ(nextCounter(d, "ClientiCasa", 1, archives::file::Contatori), 100);
    EXPECT_EQ(nextCounter(d, "Ditte", 2, archives::file::Contatori), 1);
    // VarBook is a field of the table but not a counter to draw from. The exception does not end
    // the caller's transaction, which is still rolled back below.
    EXPECT_THROW(nextCounter(d, "VarBook", 1, archives::file::Contatori), db::Error);
    d.rollback();
    // The row for hotel 2 was added inside the transaction and went with it.
    EXPECT_EQ(rowsOfHotel(2), 0);
    d.beginTrans();
    // The rollback put the counter back to 99, so 100 is handed out again. After the commit it is
    // used up, and a draw on a separate connection gives 101.
    EXPECT_EQ(nextCounter(d, "ClientiCasa", 1, archives::file::Contatori), 100);
    d.commitTrans();
    d.close();
    EXPECT_EQ(nextCounter("ClientiCasa", 1, folder.path()), 101);
}

} // namespace
} // namespace framework

// The key-card link's cycle: every kind of signal file, one of each kind a cycle, the hold of
// FILE.INP and the files that stay.
#include "programs/KeyCardLink/perseo.h"
#include "programs/links_common/tests/file_holder.h"

#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

namespace keycardlink {
namespace {

namespace fs = std::filesystem;

// The archive holds the cases that the guest look-up must tell apart. Room 105 has two present
// guests and one who has left, and component 1, "ALFA BETA", is the one expected in the commands.
// Room 12 has only a departed guest, marked "S", so it counts as empty. Room 106 has a guest with
// a one-word name.
class Cycle : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        archives.add("Scheda_Cliente.mdb", "Scheda_Cliente",
                     {"NumeroHotel", "NumeroProgressivo", "NumeroCamera", "NumeroComponente", "Partito", "NomeCliente",
                      "DataArrivo", "DataPartenza"},
                     {{1, 7, "105", 1, "N", "ALFA BETA", "20030301", "20030305"},
                      {1, 9, "105", 2, "N", "ALFA GAMMA", "20030301", "20030305"},
                      {1, 3, "105", 1, "S", "PARTITO", "20030201", "20030205"},
                      {1, 8, "106", 1, "N", "UNICO", "20030310", "20030312"},
                      {1, 2, "12", 1, "S", "GIA PARTITO", "20030201", "20030205"}});
    }
    // Each call gives a new object with no memory of failed files or of failures already told,
    // while the monitor lines of all of them gather in the fixture. A test about what is
    // remembered between cycles has to keep one object.
    Perseo perseo(int pc = 1) {
        links::Contesto c;
        c.archivi = folder.path();
        c.cartella = ".\\";
        c.postazione = pc;
        return Perseo(c, [this](const std::string& r) { monitor.push_back(r); });
    }
    bool exists(const char* name) const { return fs::exists(folder.path() / name); }
    // A missing command file reads as empty, so "nothing written" holds whether or not the file
    // was created.
    std::string inp() const { return exists("FILE.INP") ? folder.read("FILE.INP") : std::string(); }

    std::vector<std::string> monitor;
};

TEST_F(Cycle, EachKindBecomesItsCommandAndItsFileGoes) {
    struct Case {
        const char* file;
        const char* content;
        int pc;
        const char* line;
    };
    // In the check-out case the content says 0204 but the command says 204, since the room comes
    // from the file's name. The stay change takes its dates from the third and fourth lines. With
    // PCLocal at 0 the station is 1, and at 3 it is 4.
    for (const Case& c : {
             Case{"CKO204", "CHECKOUT?\r\n0204\r\n'U'\r\n", 3, "4,3,2,204"},
             Case{"CKI105", " \r\n", 1, "2,2,1,105,BETA,ALFA,01/03/2003 12:00,05/03/2003 12:00"},
             Case{"CKI106", "", 0, "1,2,1,106,UNICO,,10/03/2003 12:00,12/03/2003 12:00"},  // one word, no PCLocal
             Case{"CKC105", "x\r\ny\r\n10/03/2003\r\n12/03/2003\r\n", 1, "2,4,1,105,10/03/2003 12:00,12/03/2003 12:00"},
             Case{"CKS105", "X123\r\n", 1, "2,5,1,105,X,X123"},
             Case{"CKD105", " \r\n", 1, "2,6,1,105"},
         }) {
        // Commands are appended, so the line of the case before would otherwise still be there.
        fs::remove(folder.path() / "FILE.INP");
        monitor.clear();
        folder.write(c.file, c.content);
        perseo(c.pc).Ciclo();
        EXPECT_EQ(inp(), std::string(c.line) + "\r\n") << c.file;
        EXPECT_EQ(monitor, std::vector<std::string>{c.line}) << c.file;
        EXPECT_FALSE(exists(c.file)) << c.file;
    }
}

TEST_F(Cycle, OneFileOfEachKindACycle) {
    for (const char* f : {"CKI105", "CKI106", "CKO1", "CKO2", "CKD106"}) folder.write(f, " \r\n");
    Perseo p = perseo();
    p.Ciclo();
    // The commands follow the order of the kinds, not that in which the files were written:
    // check-in, duplicate, check-out.
    EXPECT_EQ(monitor, (std::vector<std::string>{"2,2,1,105,BETA,ALFA,01/03/2003 12:00,05/03/2003 12:00", "2,6,1,106",
                                                 "2,3,1,1"}));
    EXPECT_TRUE(exists("CKI106"));
    EXPECT_TRUE(exists("CKO2"));
    p.Ciclo();
    // Three lines from the first cycle and two from the second, which finds no duplicate left to
    // handle.
    EXPECT_EQ(monitor.size(), 5u);
    EXPECT_EQ(monitor[3], "2,2,1,106,UNICO,,10/03/2003 12:00,12/03/2003 12:00");
    EXPECT_EQ(monitor[4], "2,3,2,2");
    EXPECT_FALSE(exists("CKI106"));
    EXPECT_FALSE(exists("CKO2"));
}

TEST_F(Cycle, ATriggerGivesItsKeysWhenTheRoomHasNoGuest) {
    folder.write("CKI12", " \r\n");
    // The number of keys, then the arrival and the departure. The blank after each date is what
    // separates it from "12:00" in the command.
    folder.write("KCL12", "2\r\n01/03/2003 \r\n05/03/2003 \r\n");
    perseo().Ciclo();
    EXPECT_EQ(inp(), "2,2,1,12,CLIENTE1,CAMERA N. 12,01/03/2003 12:00,05/03/2003 12:00\r\n"
                     "2,2,1,12,CLIENTE2,CAMERA N. 12,01/03/2003 12:00,05/03/2003 12:00\r\n");
    EXPECT_FALSE(exists("KCL12"));
    EXPECT_FALSE(exists("CKI12"));

    // No guest, no trigger: no command, the check-in goes.
    folder.write("CKI13", " \r\n");
    perseo().Ciclo();
    EXPECT_FALSE(exists("CKI13"));
    // Still the two keys of room 12: the check-in of room 13 added no line.
    EXPECT_EQ(monitor.size(), 2u);
}

// Two ways for a trigger to be left alone. For room 12 it asks for no keys, so the check-in goes
// and the trigger stays. For room 105 there is a guest, and the command is built from the archive
// without reading the trigger.
TEST_F(Cycle, ATriggerOfNoKeysOrForARoomWithAGuestWaits) {
    folder.write("CKI12", " \r\n");
    folder.write("KCL12", "0\r\n01/03/2003\r\n05/03/2003\r\n");
    folder.write("KCL105", "1\r\n01/03/2003\r\n05/03/2003\r\n");
    perseo().Ciclo();
    EXPECT_EQ(inp(), "");
    EXPECT_TRUE(exists("KCL12"));
    EXPECT_FALSE(exists("CKI12"));
    folder.write("CKI105", " \r\n");
    perseo().Ciclo();
    EXPECT_EQ(inp(), "2,2,1,105,BETA,ALFA,01/03/2003 12:00,05/03/2003 12:00\r\n");
    EXPECT_TRUE(exists("KCL105"));
}

TEST_F(Cycle, ADuplicateForARoomWithNoGuestIsOnlyReported) {
    folder.write("CKD12", " \r\n");
    perseo().Ciclo();
    // The report takes the place of a command. An empty room is not a failure, so the signal file
    // goes as well.
    EXPECT_EQ(monitor, std::vector<std::string>{"Camera 12 non occupata!"});
    EXPECT_EQ(inp(), "");
    EXPECT_FALSE(exists("CKD12"));
}

TEST_F(Cycle, WhileTheCommandFileIsHeldNothingIsWrittenAndEveryFileStays) {
    // The file has to exist before the holder can take it.
    folder.write("FILE.INP", "");
    folder.write("CKO204", " \r\n");
    folder.write("CKI12", " \r\n");
    folder.write("KCL12", "2\r\n01/03/2003\r\n05/03/2003\r\n");
    {
        links::testing::FileHolder holder(folder.path() / "FILE.INP");
        ASSERT_TRUE(holder.held());
        perseo().Ciclo();
        EXPECT_EQ(inp(), "");
        // A held command file is not reported: the step answers Resta without throwing, and
        // commands are shown only once they are written.
        EXPECT_TRUE(monitor.empty());
        for (const char* f : {"CKO204", "CKI12", "KCL12"}) EXPECT_TRUE(exists(f)) << f;
    }
    perseo().Ciclo();
    // Two keys for room 12 and one check-out, all written by the first cycle after the holder is
    // gone.
    EXPECT_EQ(monitor.size(), 3u);
    for (const char* f : {"CKO204", "CKI12", "KCL12"}) EXPECT_FALSE(exists(f)) << f;

    // A transit folder that is not there: "ERR", and the file waits for the folder.
    links::Contesto c;
    c.archivi = folder.path();
    c.cartella = "manca\\";
    Perseo p(c, [](const std::string&) {});
    EXPECT_EQ(p.ScriviFileINP("1,3,1,1"), kErr);
    folder.write("CKO1", " \r\n");
    p.Ciclo();
    EXPECT_TRUE(exists("CKO1"));
}

TEST_F(Cycle, ABadFileIsReportedOnceStaysAndLetsTheNextOfItsKindThrough) {
    struct Case {
        const char* bad;
        const char* content;
        const char* next;
        const char* command;
    };
    // The stay change is one line short of the four needed, and the "S" file has no line at all.
    for (const Case& c : {
             Case{"CKC1", "a\r\nb\r\n10/03/2003\r\n", "CKC2", "2,4,2,2,1 12:00,2 12:00"},
             Case{"CKS1", "", "CKS2", "2,5,2,2,S,S"},
         }) {
        monitor.clear();
        folder.write(c.bad, c.content);
        // The third and fourth lines are copied as they are, not checked as dates, so "1" and "2"
        // become "1 12:00" and "2 12:00".
        folder.write(c.next, std::string(c.next).substr(0, 3) == "CKC" ? "a\r\nb\r\n1\r\n2\r\n" : "S\r\n");
        // One object for all three cycles. The first reports the bad file, the second takes the
        // one after it, and the third comes back to the bad file and fails without a new line.
        Perseo p = perseo();
        p.Ciclo();
        ASSERT_EQ(monitor.size(), 1u) << c.bad;
        EXPECT_EQ(monitor[0].substr(0, 6), std::string(c.bad) + ": ");
        p.Ciclo();
        p.Ciclo();
        EXPECT_EQ(monitor, (std::vector<std::string>{monitor[0], c.command})) << c.bad;
        EXPECT_TRUE(exists(c.bad));
        EXPECT_FALSE(exists(c.next));
        // Left in place, the bad file would be reported again by the next case's new object and
        // upset its count of lines.
        fs::remove(folder.path() / c.bad);
    }
    // The trigger's faults keep the check-in and the trigger.
    for (const char* kcl : {"2\r\n01/03/2003\r\n", "due\r\n01/03/2003\r\n05/03/2003\r\n", "1000\r\na\r\nb\r\n"}) {
        // The triggers fail in three ways: a missing departure line, a number of keys that is not
        // a number, and 1000 keys, above the limit of 99. The report names the check-in, since
        // that is the signal the step was working on.
        monitor.clear();
        folder.write("CKI12", " \r\n");
        folder.write("KCL12", kcl);
        perseo().Ciclo();
        ASSERT_EQ(monitor.size(), 1u) << kcl;
        EXPECT_EQ(monitor[0].substr(0, 7), "CKI12: ");
        EXPECT_TRUE(exists("CKI12"));
        EXPECT_TRUE(exists("KCL12"));
    }
}

TEST_F(Cycle, AnUnreadableGuestArchiveKeepsTheFiles) {
    // Replaces the archive with text, so every guest look-up throws instead of finding no guest.
    // The difference matters: with no guest found, both signals would be deleted.
    folder.write("Scheda_Cliente.mdb", "not a database");
    folder.write("CKI105", " \r\n");
    folder.write("CKD105", " \r\n");
    folder.write("CKO105", " \r\n");
    perseo().Ciclo();
    EXPECT_TRUE(exists("CKI105"));
    EXPECT_TRUE(exists("CKD105"));
    EXPECT_FALSE(exists("CKO105"));  // no look-up
    // Two failures and then the check-out's command, which shows that a kind that fails does not
    // end the cycle for those after it.
    ASSERT_EQ(monitor.size(), 3u);
    EXPECT_EQ(monitor[0].substr(0, 8), "CKI105: ");
    EXPECT_EQ(monitor[1].substr(0, 8), "CKD105: ");
}

TEST_F(Cycle, ARoomFromAFileNameIsAValueNeverPartOfTheStatement) {
    // Were the quotes read as part of the query, its condition would hold for every record and
    // some guest would be found. As a plain value it matches no room and has no trigger, so the
    // check-in goes without a command.
    folder.write("CKI1' Or '1'='1", " \r\n");
    perseo().Ciclo();
    EXPECT_EQ(inp(), "");
    EXPECT_FALSE(exists("CKI1' Or '1'='1"));
}

TEST(Station, ThePCLocalNumberPlusOne) {
    EXPECT_EQ(stazione(0), 1);
    EXPECT_EQ(stazione(3), 4);
    // The first character is copied whatever it is, so a room may start with a letter.
    EXPECT_EQ(testata(2, CheckOut, "A12"), "2,3,A,A12");
}

} // namespace
} // namespace keycardlink

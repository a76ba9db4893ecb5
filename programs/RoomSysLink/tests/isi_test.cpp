// The room-system link: the records, every file of a kind a cycle, the buttons and the folder.
#include "programs/RoomSysLink/isi_dt.h"

#include "testing/archives/archive_folder.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/screenshot.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace roomsyslink {
namespace {

namespace fs = std::filesystem;

// The result is dereferenced unchecked, so pass real dates only. The fixed time of 10:30 shows
// that records carry the day alone.
text::Date day(int y, int m, int d) { return *text::Date::fromParts(y, m, d, 10, 30); }

// Gives each test an archive in which room 105 has several cards and room 107 has just a departed
// guest, so that a wrong choice of card shows in the record.
class Link : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        // For room 105 the card expected is component 1 of hotel 1, number 7. Number 5 is
        // component 2, and the third row belongs to hotel 2. Room 107 has only a card with Partito
        // "S", which counts as no guest.
        archives.add("Scheda_Cliente.mdb", "Scheda_Cliente",
                     {"NumeroHotel", "NumeroProgressivo", "NumeroCamera", "NumeroComponente", "Partito", "NomeCliente",
                      "DataArrivo", "DataPartenza"},
                     {{1, 7, "105", 1, "N", "ALFA BETA", "20030301", "20030305"},
                      {1, 5, "105", 2, "N", "ACCOMPAGNATORE", "20030301", "20030305"},
                      {2, 4, "105", 1, "N", "ALTRO HOTEL", "20030301", "20030305"},
                      {1, 8, "106", 1, "N", "ANNA;MARIA COGNOMELUNGHISSIMODIPIUDI25", "20030310",
                       "20030312"},
                      {1, 9, "107", 1, "S", "PARTITO", "20030201", "20030205"}});
        // The rooms the buttons accept: 999 is not among them and brings up the error box.
        archives.add("NumeriCamere.mdb", "NumeriCamere", {"NumeroCamera"}, {{"105"}, {"106"}, {"107"}});
    }
    std::vector<std::string> lines(ISIDeskTop& d) {
        std::vector<std::string> out;
        for (int i = 0; i < d.List1->count(); ++i) out.push_back(d.List1->item(i));
        return out;
    }
    // The last day of a year, so that a check-in without a card must leave on 01/01/2004.
    links::Orologio clock = [] { return day(2003, 12, 31); };
};

// The name is split at its last blank: the word after it goes in the first field, the rest in the
// second.
TEST(Records, TheFieldsOfEachRecord) {
    archives::RoomCard g;
    g.NomeCliente = "ALFA, BETA";
    g.DataArrivo = "20030301";
    g.DataPartenza = "20030305";
    EXPECT_EQ(recordIngresso("105", g, day(2003, 3, 1)), "IN;BETA;ALFA,;105;01/03/2003;05/03/2003;1;;");
    // The split comes before the semicolons turn to blanks: "AB;C" and "D;E" become "AB C" and "D
    // E". A semicolon left in would shift the fields after it.
    g.NomeCliente = "AB;C D;E";
    EXPECT_EQ(recordIngresso("105", g, day(2003, 3, 1)), "IN;D E;AB C;105;01/03/2003;05/03/2003;1;;");
    // The part before the last word is cut to 25 characters, which end at the "D" of "DEL".
    g.NomeCliente = "PRIMA PARTE MOLTO LUNGA DEL NOME ROSSI";
    EXPECT_EQ(recordIngresso("105", g, day(2003, 3, 1)), "IN;ROSSI;PRIMA PARTE MOLTO LUNGA D;105;01/03/2003;05/03/2003;1;;");
    // Without a card the name is CLIENTE, and the stay runs from the day passed to the day after.
    EXPECT_EQ(recordIngresso("12", std::nullopt, day(2003, 12, 31)), "IN;CLIENTE;;12;31/12/2003;01/01/2004;1;;");
    EXPECT_EQ(recordUscita("105"), "OUT;;;105;;;");
}

TEST_F(Link, EveryCheckInThenEveryCheckOutInOneCycle) {
    for (const char* f : {"CKI105", "CKI106", "CKI107", "CKO105", "CKO107"}) folder.write(f, " \r\n");
    testing_ui::ScriptedDialogs d;
    ISIDeskTop desk(folder.path(), clock);
    EXPECT_TRUE(desk.tick());
    // Check-ins come first, then check-outs. Room 106's last word is cut to 25 characters, which
    // drops its closing "25"; room 107 gets the record of a room without a card.
    EXPECT_EQ(folder.read("ISIFile.txt"),
              "IN;BETA;ALFA;105;01/03/2003;05/03/2003;1;;\r\n"
              "IN;COGNOMELUNGHISSIMODIPIUDI;ANNA MARIA;106;10/03/2003;12/03/2003;1;;\r\n"
              "IN;CLIENTE;;107;31/12/2003;01/01/2004;1;;\r\n"
              "OUT;;;105;;;\r\n"
              "OUT;;;107;;;\r\n");
    // A signal is removed once its record is written, or the next cycle would write it again.
    for (const char* f : {"CKI105", "CKI106", "CKI107", "CKO105", "CKO107"}) EXPECT_FALSE(fs::exists(folder.path() / f)) << f;
    ASSERT_EQ(lines(desk).size(), 5u);
    EXPECT_EQ(lines(desk)[0].substr(0, 9), "CHECK-IN ");
    EXPECT_EQ(lines(desk)[4].substr(0, 10), "CHECK-OUT ");
    EXPECT_TRUE(d.asked().empty());
}

TEST_F(Link, AnUnreadableArchiveKeepsTheCheckInsAndTheCheckOutsGoOn) {
    // Replaces the archive that SetUp made. A check-out record needs nothing but the room number,
    // so it can still be written.
    folder.write("Scheda_Cliente.mdb", "not a database");
    for (const char* f : {"CKI105", "CKI106", "CKO105"}) folder.write(f, " \r\n");
    ISIDeskTop desk(folder.path(), clock);
    desk.tick();
    // The second tick finds both check-ins still waiting and must not list their failures again.
    desk.tick();
    EXPECT_EQ(folder.read("ISIFile.txt"), "OUT;;;105;;;\r\n");
    EXPECT_TRUE(fs::exists(folder.path() / "CKI105"));
    EXPECT_TRUE(fs::exists(folder.path() / "CKI106"));
    EXPECT_EQ(lines(desk).size(), 3u);  // each failure once, then the check-out
}

TEST_F(Link, TheWorkingFolderFromItsFileAndFromPercorso) {
    fs::create_directory(folder.path() / "isi");
    // Written before the desk is built, which is when this test expects the folder to be taken up.
    folder.write("ISIPath.txt", "isi\\\r\n");
    testing_ui::ScriptedDialogs d;
    ISIDeskTop desk(folder.path(), clock);
    // The signal stays in the archives folder; just ISIFile.txt goes to the working folder.
    folder.write("CKO105", " \r\n");
    desk.tick();
    EXPECT_EQ(folder.read("isi/ISIFile.txt"), "OUT;;;105;;;\r\n");
    // The replies are used in order: the first box is cancelled, the second gets the new folder.
    d.cancelInput().type(".\\");
    desk.menu1(1).trigger();
    EXPECT_EQ(folder.read("ISIPath.txt"), "isi\\\r\n");  // Cancel keeps it
    desk.menu1(1).trigger();
    ASSERT_EQ(d.asked().size(), 2u);
    EXPECT_EQ(d.asked()[1].title, "Percorso");
    EXPECT_EQ(d.asked()[1].defaultText, "isi\\");
    EXPECT_EQ(d.asked()[1].text.substr(0, 32), "Inserire la cartella di lavoro\r\n");
    EXPECT_EQ(folder.read("ISIPath.txt"), ".\\\r\n");
}

TEST_F(Link, TheButtonsRaiseTheSignalOfAKnownRoom) {
    testing_ui::ScriptedDialogs d;
    ISIDeskTop desk(folder.path(), clock);
    desk.show();
    QApplication::processEvents();
    EXPECT_EQ(desk.caption(), kCaption);
    // One reply per input box: 999 is refused, " 105 " is trimmed to 105, and 106 goes to the
    // check-out button.
    d.type("999").type(" 105 ").type("106");
    desk.T(2).click();
    QApplication::processEvents();  // the box comes once the button's work has ended
    desk.T(2).click();
    desk.T(3).click();
    // Three input boxes and the error box that follows 999.
    ASSERT_EQ(d.asked().size(), 4u);
    EXPECT_EQ(d.asked()[0].text, kDomandaCamera);
    EXPECT_EQ(d.asked()[0].title, "Check-In");
    EXPECT_EQ(d.asked()[1].text, kCameraInesistente);
    EXPECT_EQ(d.asked()[1].title, "Errore");
    EXPECT_EQ(d.asked()[3].title, "Check-Out");
    EXPECT_FALSE(fs::exists(folder.path() / "CKI999"));
    EXPECT_EQ(folder.read("CKI105"), " \r\n");
    EXPECT_EQ(folder.read("CKO106"), " \r\n");
    desk.tick();
    // One line for the check-in of 105 and one for the check-out of 106.
    EXPECT_EQ(lines(desk).size(), 2u);
    testing_ui::saveScreenshot(desk, "RoomSysLink");
    // This window closes as any other.
    desk.close();
    EXPECT_FALSE(desk.isVisible());
    EXPECT_EQ(d.asked().size(), 4u);
}

// The input box of either button, its "Camera inesistente!" and the folder's box leave the
// link running: a check-out under each goes out at the tick.
TEST_F(Link, TheCycleRunsUnderEveryBoxTheClerkOpens) {
    struct Caso {
        const char* box;
        const char* risposta;  // typed in the input boxes
        int tasto;             // 0: "&Percorso"
    } casi[] = {
        {kDomandaCamera, "105", 2},
        {kDomandaCamera, "105", 3},
        {kCameraInesistente, "999", 2},
        {kDomandaPercorso, ".\\", 0},
    };
    int cicli = 0;
    for (const Caso& c : casi) {
        testing_ui::ScriptedDialogs d;
        ISIDeskTop desk(folder.path(), clock);
        desk.show();
        QApplication::processEvents();
        // The callback runs while a box is open, so the tick inside it stands for the timer firing
        // under that box.
        d.type(c.risposta).whileShown([&](const testing_ui::Asked& a) {
            // With 999 the input box comes first and is passed over; the tick waits for the error
            // box.
            if (a.text != c.box) return;
            folder.write("CKO106", " \r\n");
            EXPECT_TRUE(desk.tick()) << c.box;
            EXPECT_FALSE(fs::exists(folder.path() / "CKO106")) << c.box;
            // Counted because the checks in here would pass unnoticed if the box never came.
            ++cicli;
        });
        if (c.tasto == 0) desk.menu1(1).trigger();
        else desk.T(c.tasto).click();
        QApplication::processEvents();
        EXPECT_EQ(d.texts().back(), c.box);
        // What the box asked for is done after it.
        if (c.tasto != 0) {
            const fs::path segnale = folder.path() / ((c.tasto == 2 ? "CKI" : "CKO") + std::string(c.risposta));
            // Room 105 gets its signal once the box closes; 999 never gets one.
            EXPECT_EQ(fs::exists(segnale), c.box == std::string(kDomandaCamera)) << c.box;
            // A signal left here would be taken by the next case's tick and add a record to
            // ISIFile.txt. Removing a file that does not exist is no error.
            fs::remove(segnale);
        }
    }
    EXPECT_EQ(cicli, 4);
    // One check-out per case: records are appended across the four desks.
    EXPECT_EQ(folder.read("ISIFile.txt"), "OUT;;;106;;;\r\nOUT;;;106;;;\r\nOUT;;;106;;;\r\nOUT;;;106;;;\r\n");
    EXPECT_EQ(folder.read("ISIPath.txt"), ".\\\r\n");
}

} // namespace
} // namespace roomsyslink

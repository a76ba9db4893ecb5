// The in-room link's cycle on a folder: the event files and their numbers, the account, the
// messages from the rooms, the pay-TV purchases, and the window's folders and wake-up calls.
#include "programs/InRoomLink/idea_dt.h"
#include "programs/InRoomLink/tracciati.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "framework/loaded_record.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/shell/settings.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/screenshot.h"

#include <QApplication>
#include <gtest/gtest.h>


namespace inroomlink {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnv;

std::string blanks(size_t n) { return std::string(n, ' '); }

// One guest, number 7, is in room 12 on account 2; room 14 exists without a guest. The tests read
// expected records off these rows, so a changed value here changes the expected files below.
class Link : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        archives.add("Scheda_Cliente.mdb", "Scheda_Cliente",
                     {"NumeroHotel", "NumeroProgressivo", "NumeroCamera", "NumeroComponente", "Partito", "NomeCliente",
                      "DataArrivo", "DataPartenza", "DataPartenzaReale", "Sesso", "Nazione", "ContoExtra"},
                     {{1, 7, "12", 1, "N", "ALFA BETA", "20030301", "20030305", "20030305", "M", "ITA", 2}});
        // The rows test selection and order. The third belongs to account 1 while the guest's
        // ContoExtra is 2, so it must stay out of the account file. The BAR charge comes first
        // here but is a day later than the night's charge. The raw 35000 is 3.50, as Currency
        // counts ten-thousandths.
        archives.add("Conto_Cliente.mdb", "Conto_Cliente",
                     {"NumeroHotel", "CodiceCliente", "DataAddebito", "NumeroConto", "VoceFattura", "VoceAddebito",
                      "Descrizione", "Importo"},
                     {{1, 7, "20030302", 2, 2, 30, "BAR", text::Currency::fromRaw(35000)},
                      {1, 7, "20030301", 2, 1, 10, "PERNOTTAMENTO CAMERA DOPPIA VISTA MARE", text::Currency::fromUnits(120)},
                      {1, 7, "20030301", 1, 1, 10, "ALTRO CONTO", text::Currency::fromUnits(9)}});
        archives.add("NumeriCamere.mdb", "NumeriCamere", {"NumeroHotel", "NumeroCamera", "Agibile"},
                     {{1, "12", "I"}, {1, "14", "I"}});
        // Room 12 is the one room with an extension, which is what makes room "99" a refused
        // wake-up call later.
        archives.add("InterniTelefono.mdb", "Interni", {"Camera", "Interno"}, {{"12", "212"}});
        fs::create_directories(folder.path() / "out");
        fs::create_directories(folder.path() / "in");
        fs::create_directories(folder.path() / "hotel");
        folder.write("IdeaSetup.txt", "out\\\r\n0\r\nin\\\r\n0\r\n");
    }
    std::vector<std::string> lines(IdeaDT& d) {
        std::vector<std::string> out;
        for (int i = 0; i < d.List1->count(); ++i) out.push_back(d.List1->item(i));
        return out;
    }
    // at(1) throws when the file has fewer than two lines, so a truncated settings file fails the
    // test instead of reading out of range.
    std::string riga2() { return files::readLines(folder.path() / "IdeaSetup.txt").at(1); }
    // A fixed time, so that records stamped with the present moment can be compared whole:
    // 2003/03/02 09:05:07.
    links::Orologio clock = [] { return *text::Date::fromParts(2003, 3, 2, 9, 5, 7); };
    testing_ui::ScriptedDialogs d;
    testing_support::ScopedEnv settings{"SUITE_SETTINGS_DIR", folder.path().c_str()};
    testing_support::ScopedEnv hotel{"HOTEL", (folder.path() / "hotel").c_str()};
};

// The folder menus write back only the folder shown: the number the link raised meanwhile
// stays, and a folder another workstation set meanwhile is not written over.
TEST_F(Link, AFolderSavedKeepsTheNumberRaisedMeanwhileAndRefusesAnotherWorkstationsFolder) {
    IdeaDT desk(folder.path(), clock);
    // The callback runs while the folder box is open, after Directory has read "out\" and before
    // it saves. The number 41 written there must survive the save of "nuovo\".
    d.type("nuovo\\", [&] {
        Impostazioni alzata = leggiImpostazioni(folder.path());
        alzata.numero = 41;  // the cycle's events while the box is open
        scriviImpostazioni(folder.path(), alzata);
    });
    desk.Directory(1);
    EXPECT_EQ(files::readLines(folder.path() / "IdeaSetup.txt"),
              (std::vector<std::string>{"nuovo\\", "41", "in\\", "0"}));

    // Here the folder itself changes under the box: Directory showed "in\", the file now holds
    // "altra\", so "mio\" must be refused and not written.
    d.type("mio\\", [&] {
        Impostazioni altra = leggiImpostazioni(folder.path());
        altra.entrata = "altra\\";
        scriviImpostazioni(folder.path(), altra);
    });
    desk.Directory(2);
    QApplication::processEvents();  // the refusal comes once the button's work has ended
    ASSERT_FALSE(d.asked().empty());
    EXPECT_EQ(d.asked().back().title, std::to_string(framework::kChangedElsewhere));
    EXPECT_NE(d.asked().back().text.find("Un'altra postazione ha cambiato"), std::string::npos);
    EXPECT_EQ(leggiImpostazioni(folder.path()).entrata, "altra\\");
}

TEST_F(Link, SignalFilesBecomeNumberedEventFiles) {
    fs::remove(folder.path() / "IdeaSetup.txt");
    folder.write("IdeaSetup.txt", "out\\\r\n0\r\nin\\\r\n7\r\n");
    folder.write("CKI12", " \r\n");
    folder.write("TMSG12", "BENVENUTI\r\n");
    IdeaDT desk(folder.path(), clock);
    // PAYTVInfo is there before the first tick, so it comes from the window's constructor.
    EXPECT_EQ(folder.read("PAYTVInfo"), "1,100,5,0,0,0,\r\n");
    EXPECT_TRUE(desk.tick());
    // The check-in record: "01", the room in 12 characters, the guest's arrival date with a fixed
    // 18:00:00, then the name split at its blank into two fields of 20, the sex and the nation.
    // "ALFA" and "BETA" thus take 16 blanks each.
    EXPECT_EQ(folder.read("out/pendral-in-1.txt"),
              "0112" + blanks(10) + "2003/03/0118:00:00ALFA" + blanks(16) + "BETA" + blanks(16) + "MITA\r\n");
    // A message carries the clock's date and time, unlike the check-in above.
    EXPECT_EQ(folder.read("out/pendral-in-2.txt"), "0412" + blanks(10) + "2003/03/0209:05:07BENVENUTI\r\n");
    EXPECT_EQ(folder.read("IdeaSetup.txt"), "out\\\r\n2\r\nin\\\r\n7\r\n");
    EXPECT_FALSE(fs::exists(folder.path() / "CKI12"));
    EXPECT_FALSE(fs::exists(folder.path() / "TMSG12"));
    ASSERT_EQ(lines(desk).size(), 2u);
    EXPECT_EQ(lines(desk)[0].substr(0, 9), "CHECK-IN ");
    EXPECT_EQ(lines(desk)[1].substr(0, 10), "MESSAGGIO ");
    folder.write("CKO12", " \r\n");
    folder.write("CKO20", " \r\n");
    desk.tick();
    // The two check-outs differ by the guest. Room 12 has one, so the record takes the departure
    // date 2003/03/05 with 11:00:00; room 20 has none, so it falls back on the clock's 2003/03/02
    // 09:05:07.
    EXPECT_EQ(folder.read("out/pendral-in-3.txt"), "0212" + blanks(10) + "2003/03/0511:00:00\r\n");
    EXPECT_EQ(folder.read("out/pendral-in-4.txt"), "0220" + blanks(10) + "2003/03/0209:05:07\r\n");
    EXPECT_EQ(riga2(), "4");
}

TEST_F(Link, LineTwoHoldsTheNewNumberBeforeTheFileIsWritten) {
    IdeaDT desk(folder.path(), clock);
    const fs::path p1 = desk.idea().prossimoFile(false);
    EXPECT_EQ(riga2(), "1");
    EXPECT_FALSE(fs::exists(p1));
    EXPECT_EQ(p1.filename(), "pendral-in-1.txt");
    EXPECT_EQ(desk.idea().scriviUscita({"X"}), 2);
    EXPECT_EQ(riga2(), "2");
    // Replies have another name but share the counter, so the reply after event 2 is number 3.
    EXPECT_EQ(desk.idea().prossimoFile(true).filename(), "Pendral-in3.txt");
    folder.write("IdeaSetup.txt", "out\\\r\nNOVE\r\n");
    folder.write("CKO12", " \r\n");
    desk.tick();
    EXPECT_TRUE(fs::exists(folder.path() / "CKO12"));  // no number: nothing is written
    ASSERT_FALSE(lines(desk).empty());
    for (const std::string& l : lines(desk)) EXPECT_NE(l.find("IdeaSetup.txt: la riga 2 non"), std::string::npos) << l;
}

TEST_F(Link, AnAccountRequestWritesOneAccountFile) {
    fs::remove(folder.path() / "PAYTVInfo");
    // 30 is the VoceAddebito of the BAR row, so the first account file must hold the night's
    // charge alone.
    shell::saveSetting(shell::kApplication, kSezione, kVoceEsclusa, "30");
    IdeaDT desk(folder.path(), clock);
    // The constructor has just created PAYTVInfo again. Removing it a second time shows that an
    // account request restores it during the cycle too.
    fs::remove(folder.path() / "PAYTVInfo");
    folder.write("in/pendral-in-9.txt", "06" + campo(kCamera, "12") + "0000000001\r\n");
    desk.tick();
    EXPECT_EQ(folder.read("PAYTVInfo"), "1,100,5,0,0,0,\r\n");
    // The start of an account line: "03", the room in 12 characters, guest 7 in 10, then the
    // charge's own date with the clock's hour and minute, the seconds set to 00.
    const std::string inizio = "0312" + blanks(10) + "7" + blanks(9) + "2003/03/0109:05:00";
    // The description is cut at 30 characters, ending in "VI", and the amount fills seven: 120
    // becomes "0120.00".
    EXPECT_EQ(folder.read("out/pendral-in-1.txt"), inizio + "PERNOTTAMENTO CAMERA DOPPIA VI0120.00\r\n");
    EXPECT_FALSE(fs::exists(folder.path() / "in/pendral-in-9.txt"));
    shell::saveSetting(shell::kApplication, kSezione, kVoceEsclusa, "");
    folder.write("in/pendral-in-10.txt", "06" + campo(kCamera, "12") + "0000000001\r\n");
    desk.tick();
    // Both charges of account 2 now go into one file, under one number and in date order: 1 March,
    // then 2 March, against the order of the rows. The account 1 charge is still absent.
    EXPECT_EQ(folder.read("out/pendral-in-2.txt"),
              inizio + "PERNOTTAMENTO CAMERA DOPPIA VI0120.00\r\n" + "0312" + blanks(10) + "7" + blanks(9) +
                  "2003/03/0209:05:00BAR" + blanks(27) + "0003.50\r\n");
    EXPECT_EQ(lines(desk)[0].substr(0, 20), "VISUALIZZA CONTO n. ");
}

// A room's message: type 2, room 12, filler 18 and text 255 characters make 287; a three-character
// code brings it to 290 and the flag follows. The closing "XYZ" is surplus that the reply must
// drop.
std::string messaggio(const std::string& camera, const std::string& codiceFlag) {
    return "04" + campo(kCamera, camera) + campo({18}, "") + campo({255}, "SVEGLIA ALLE SETTE") + codiceFlag + "XYZ";
}

TEST_F(Link, MessagesFromTheRooms) {
    // The highest workstation number: the ready-room case below expects files T0 to T2 and no T3.
    ScopedEnv nterm{"NTerm", "2"};
    IdeaDT desk(folder.path(), clock);
    // Code and flag together choose the box. "002" with flag 1 is the battery alarm, but with flag
    // 0 it is reported as not coded. "000" and "004" show the room's own text, and the unknown
    // "999" is not coded.
    struct Caso {
        const char* codiceFlag;
        const char* titolo;
        const char* inizio;
    } casi[] = {
        {"0021", "ALLARME", "ATTENZIONE! BATTERIE A BASSO LIVELLO DI CARICA\r\nNEL DISPOSITIVO DELLA CAMERA 12"},
        {"0011", "ALLARME", "ATTENZIONE! VERIFICARE CONNESSIONE ALLA RETE\r\nNEL DISPOSITIVO DELLA CAMERA 12"},
        {"0020", "MESSAGGIO", "ATTENZIONE! MESSAGGIO NON CODIFICATO\r\nNEL DISPOSITIVO DELLA CAMERA 12"},
        {"0000", "MESSAGGIO", "SVEGLIA ALLE SETTE\r\n\r\nDALLA CAMERA 12"},
        {"0041", "MESSAGGIO", "SVEGLIA ALLE SETTE\r\n\r\nDALLA CAMERA 12"},
        {"9991", "MESSAGGIO", "ATTENZIONE! MESSAGGIO NON CODIFICATO\r\nNEL DISPOSITIVO DELLA CAMERA 12"},
    };
    long n = 0;
    for (const Caso& c : casi) {
        const std::string r = messaggio("12", c.codiceFlag);
        // The same input name serves for each case, which works because the cycle removes the file
        // once it is answered.
        folder.write("in/pendral-in-1.txt", r + "\r\n");
        const size_t prima = d.asked().size();
        desk.tick();
        ASSERT_EQ(d.asked().size(), prima + 1) << c.codiceFlag;
        EXPECT_EQ(d.asked().back().title, c.titolo);
        EXPECT_EQ(d.asked().back().text, c.inizio);
        EXPECT_EQ(d.asked().back().icon, ui::Icon::Warning);
        ++n;
        // The reply is the received record up to its code, with the flag put to 0: 290 characters
        // and then "0". Its number follows the counter, one reply per case.
        EXPECT_EQ(folder.read("out/Pendral-in" + std::to_string(n) + ".txt"), r.substr(0, 290) + "0\r\n");
        EXPECT_EQ(lines(desk).back(), "RISPOSTA : " + r.substr(0, 290) + "0");
        EXPECT_FALSE(fs::exists(folder.path() / "in/pendral-in-1.txt"));
    }
    // "003" with flag "1": the room ready and the workstation files.
    folder.write("in/pendral-in-1.txt", messaggio("12", "0031") + "\r\n");
    const size_t prima = d.asked().size();
    desk.tick();
    EXPECT_EQ(d.asked().size(), prima);
    for (const char* t : {"T0", "T1", "T2"}) EXPECT_EQ(folder.read(t), " \r\n") << t;
    EXPECT_FALSE(fs::exists(folder.path() / "T3"));
    db::Database db = db::Database::open("NumeriCamere.mdb", folder.path(), true);
    // Ordered by room, so the first row is room 12, turned from "I" to "A", and the second is room
    // 14, which must stay as it was.
    db::Recordset rs = db.openRecordset("SELECT Agibile FROM NumeriCamere ORDER BY NumeroCamera");
    EXPECT_EQ(rs.value("Agibile").toText(), "A");
    rs.moveNext();
    EXPECT_EQ(rs.value("Agibile").toText(), "I");
}

TEST_F(Link, PurchasesGoToThePayTvFileOnce) {
    IdeaDT desk(folder.path(), clock);
    // The expected line shows the conversions: 2003/03/02 becomes 030302, " 21:30:0" becomes 2130,
    // and the comma in the title becomes a blank, since commas separate the fields of the charge
    // file. "FILM  UNO" is 9 characters, padded with 21 blanks to 30.
    const std::string r = "03" + campo(kCamera, "12") + "0000000001" + "2003/03/02" + " 21:30:0" +
                          campo({30}, "FILM, UNO") + campo({7}, "7.50");
    folder.write("in/pendral-in-1.txt", r + "\r\n");
    desk.tick();
    // With no semaphore file at the start, the link creates it with "A" and writes to PAYTV1.DAT.
    EXPECT_EQ(folder.read("hotel/PAYTVsem"), "A\r\n");
    EXPECT_EQ(folder.read("hotel/PAYTV1.DAT"), "1,12,030302,2130,FILM  UNO" + blanks(21) + ",7.50\r\n");
    EXPECT_FALSE(fs::exists(folder.path() / "in/pendral-in-1.txt"));
    // "B" turns the link to PAYTV2.DAT. The second of the two ticks must not add the purchase
    // again, and PAYTV1.DAT must keep its single line.
    folder.write("hotel/PAYTVsem", "B\r\n");
    folder.write("in/pendral-in-2.txt", r + "\r\n");
    desk.tick();
    desk.tick();
    EXPECT_EQ(folder.read("hotel/PAYTV2.DAT"), "1,12,030302,2130,FILM  UNO" + blanks(21) + ",7.50\r\n");
    EXPECT_EQ(folder.read("hotel/PAYTV1.DAT"), "1,12,030302,2130,FILM  UNO" + blanks(21) + ",7.50\r\n");
}

// A purchase that cannot be delivered is a matter of waiting, not a bad file: it keeps its name in
// the input folder, and two ticks leave one monitor line, not two.
TEST_F(Link, WithoutHotelAPurchaseWaits) {
    ScopedEnv senza{"HOTEL", nullptr};
    IdeaDT desk(folder.path(), clock);
    const std::string r = "03" + campo(kCamera, "12") + "0000000001" + "2003/03/02" + " 21:30:0" +
                          campo({30}, "FILM") + campo({7}, "7.50");
    folder.write("in/pendral-in-1.txt", r + "\r\n");
    desk.tick();
    desk.tick();
    EXPECT_TRUE(fs::exists(folder.path() / "in/pendral-in-1.txt"));
    EXPECT_EQ(lines(desk).size(), 1u);
    // HOTEL now names a folder that does not exist. The link must neither create it nor lose the
    // purchase.
    ScopedEnv altrove{"HOTEL", (folder.path() / "manca").c_str()};
    desk.tick();
    EXPECT_TRUE(fs::exists(folder.path() / "in/pendral-in-1.txt"));
    EXPECT_FALSE(fs::exists(folder.path() / "manca"));
}

TEST_F(Link, BadReceivedFilesAreKeptAsideAndThePollingGoesOn) {
    IdeaDT desk(folder.path(), clock);
    // Five ways to be unreadable: an empty file, a type without its fields, an unknown type, a
    // message cut short, and a purchase with blank fields and a comma in the amount.
    const std::string cattivi[] = {"", "03", "99" + campo(kCamera, "12"), "04" + campo(kCamera, "12") + "CORTO",
                                   "03" + campo(kCamera, "12") + blanks(60) + "7,50"};
    int i = 0;
    // The names run from b0 to b4, and i is left at 5, the count the loops and checks below rely
    // on.
    for (const std::string& c : cattivi) folder.write("in/pendral-in-b" + std::to_string(i++) + ".txt", c);
    folder.write("CKO12", " \r\n");
    desk.tick();
    desk.tick();
    for (int k = 0; k < i; ++k) {
        EXPECT_FALSE(fs::exists(folder.path() / ("in/pendral-in-b" + std::to_string(k) + ".txt"))) << k;
        EXPECT_TRUE(fs::exists(folder.path() / ("in/pendral-in-b" + std::to_string(k) + ".txt" + kScartato))) << k;
    }
    int errori = 0;
    // The comparison adds 1 for an error line and 0 otherwise. Five errors after two ticks mean
    // that a file set aside is not taken up again: with the suffix added, its name no longer ends
    // in ".txt".
    for (const std::string& l : lines(desk)) errori += l.rfind("Errore dopo messaggio : ", 0) == 0;
    EXPECT_EQ(errori, i);
    EXPECT_FALSE(fs::exists(folder.path() / "hotel/PAYTV1.DAT"));
    EXPECT_TRUE(fs::exists(folder.path() / "out/pendral-in-1.txt"));
}

TEST_F(Link, AMissingInputFolderIsSaidOnceAndTheSignalsGoOn) {
    // The input folder "manca\" is not created. The check-out must go out all the same, and the
    // second tick must not repeat the complaint.
    folder.write("IdeaSetup.txt", "out\\\r\n0\r\nmanca\\\r\n0\r\n");
    IdeaDT desk(folder.path(), clock);
    folder.write("CKO12", " \r\n");
    desk.tick();
    desk.tick();
    EXPECT_TRUE(fs::exists(folder.path() / "out/pendral-in-1.txt"));
    EXPECT_EQ(lines(desk).size(), 2u);
}

TEST_F(Link, TheSameFolderForBothSidesReadsNothingBack) {
    // Event files have names that fit the pattern of received files, so with one folder for both
    // the link could take its own output for input. The event must therefore still be there,
    // unchanged and not set aside, after a second tick.
    folder.write("IdeaSetup.txt", "out\\\r\n0\r\nout\\\r\n0\r\n");
    IdeaDT desk(folder.path(), clock);
    folder.write("in/pendral-in-1.txt", "06" + campo(kCamera, "12") + "0000000001\r\n");
    folder.write("CKO12", " \r\n");
    desk.tick();
    desk.tick();
    EXPECT_EQ(folder.read("out/pendral-in-1.txt"), "0212" + blanks(10) + "2003/03/0511:00:00\r\n");
    EXPECT_FALSE(fs::exists(folder.path() / ("out/pendral-in-1.txt" + std::string(kScartato))));
    EXPECT_EQ(lines(desk).size(), 2u);
}

TEST_F(Link, WakeUpCallsAndFolders) {
    IdeaDT desk(folder.path(), clock);
    desk.show();
    QApplication::processEvents();
    EXPECT_EQ(desk.caption(), kCaption);
    EXPECT_TRUE(desk.windowFlags() & Qt::Tool);
    struct Caso {
        const char *camera, *data, *ora, *titolo;
    } casi[] = {
        {"99", "04/03/2003", "07:30", "Numero interno per sveglia"},
        {"12", "4/3/2003", "07:30", "Data sveglia"},
        {"12", "31/02/2003", "07:30", "Data sveglia"},
        {"12", "04/03/2003", "7.30", "Ora sveglia"},
        {"12", "04/03/2003", "25:00", "Ora sveglia"},
    };
    for (const Caso& c : casi) {
        desk.Text1(0).setValue(c.camera);
        desk.Text1(1).setValue(c.data);
        desk.Text1(2).setValue(c.ora);
        desk.T(0).click();
        QApplication::processEvents();  // the box comes once the button's work has ended
        EXPECT_EQ(d.asked().back().title, c.titolo) << c.camera << c.data << c.ora;
    }
    EXPECT_EQ(riga2(), "0");
    // The blanks around the room are trimmed before the extension is looked up.
    desk.Text1(0).setValue(" 12 ");
    desk.Text1(1).setValue("04/03/2003");
    desk.Text1(2).setValue("07:30");
    desk.T(0).click();
    desk.T(1).click();
    // The record names the extension, 212, and not room 12, again in 12 characters, and turns the
    // date round to 2003/03/04. Both buttons write the same record; the monitor line tells them
    // apart.
    const std::string sveglia = "05212" + blanks(9) + blanks(18) + "2003/03/0407:30:00\r\n";
    EXPECT_EQ(folder.read("out/pendral-in-1.txt"), sveglia);
    EXPECT_EQ(folder.read("out/pendral-in-2.txt"), sveglia);
    EXPECT_EQ(lines(desk)[0].substr(0, 15), "ATTIVA SVEGLIA ");
    EXPECT_EQ(lines(desk)[1].substr(0, 17), "CANCELLA SVEGLIA ");
    testing_ui::saveScreenshot(desk, "InRoomLink");

    d.type("").type("uscita\\");
    desk.menu1(1).trigger();
    d.type("entrata\\");
    desk.menu1(2).trigger();
    const size_t n = d.asked().size();
    EXPECT_EQ(d.asked()[n - 3].title, kTitoloCartella);
    EXPECT_EQ(d.asked()[n - 3].text, kDomandaUscita);
    EXPECT_EQ(d.asked()[n - 3].defaultText, "out\\");
    EXPECT_EQ(d.asked()[n - 2].defaultText, ".\\");
    EXPECT_EQ(d.asked()[n - 1].text, kDomandaEntrata);
    EXPECT_EQ(folder.read("IdeaSetup.txt"), "uscita\\\r\n2\r\nentrata\\\r\n0\r\n");
    // The window refuses to close and says so, because the link has to go on polling.
    desk.close();
    EXPECT_EQ(d.asked().back().text, framework::kNonChiudibile);
}

// The wake-up's error and the folder's box leave the link running: a check-out under each is
// sent at the tick, and the folder typed afterwards keeps the event number the cycle took.
TEST_F(Link, TheCycleRunsUnderEveryBoxTheClerkOpens) {
    IdeaDT desk(folder.path(), clock);
    desk.show();
    QApplication::processEvents();
    int cicli = 0;
    // The callback stands in for the timer firing while a box is open. It filters by title or text
    // so that other boxes do not start a cycle and upset the count of 2.
    d.whileShown([&](const testing_ui::Asked& a) {
        if (a.title != "Numero interno per sveglia" && a.text != kDomandaUscita) return;
        folder.write("CKO12", " \r\n");
        EXPECT_TRUE(desk.tick()) << a.text;
        EXPECT_FALSE(fs::exists(folder.path() / "CKO12")) << a.text;
        ++cicli;
    });
    desk.Text1(0).setValue("99");
    desk.T(0).click();
    // The warning is put off until the button's work has ended, so it appears, and the callback
    // runs, while the events are processed here.
    QApplication::processEvents();
    EXPECT_EQ(d.asked().back().text, kInternoNonValido);
    d.type("uscita\\");
    desk.menu1(1).trigger();
    QApplication::processEvents();
    EXPECT_EQ(cicli, 2);
    EXPECT_TRUE(fs::exists(folder.path() / "out/pendral-in-2.txt"));
    // Check-out 1 went out under the warning and check-out 2 under the folder box. The save that
    // follows must write the new folder and keep the 2, not the 1 that stood there when the box
    // opened.
    EXPECT_EQ(folder.read("IdeaSetup.txt"), "uscita\\\r\n2\r\nin\\\r\n0\r\n");
}

} // namespace
} // namespace inroomlink

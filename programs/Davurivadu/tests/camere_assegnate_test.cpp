/*
 * Drives the assigned-rooms form through its lists, fields and buttons, with scripted answers to
 * its message boxes. The upper list, List2, comes from the workstation's book1.pss; the lower one,
 * List1, comes from the CamereAssegnate rows of the current hotel and allotment. A click above
 * stores an assignment, while a click below just fills the fields; T(0) stores and T(1) deletes by
 * what the fields hold. The tests compare what is on the form with the table as read back by
 * stored().
 */
#include "programs/Davurivadu/camere_assegnate.h"

#include "archives/allotments.h"
#include "platform/files/line_file.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace davurivadu {
namespace {

// Covers the cases of the upper list in four lines: a good line, one with too few commas, an exact
// repeat of the first, and a last line ended by a bare newline. Two rooms should be listed and one
// line reported as skipped.
constexpr const char kLista[] = "ROSSI MARIO,DBL,101,08/01/2024,12/01/2024\r\n"
                                "riga rotta,102\r\n"
                                "ROSSI MARIO,DBL,101,08/01/2024,12/01/2024\r\n"
                                "BIANCHI ANNA,SGL,103,10/01/2024,11/01/2024\n";

class AssignedRooms : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        // Room 104 belongs to hotel 2, so the form must treat it as unknown while working for
        // hotel 1.
        archives.add("NumeriCamere.mdb", "NumeriCamere", {"NumeroHotel", "NumeroCamera", "TipoCamera", "Agibile"},
                     {{1, "101", "DBL", "A"}, {1, "102", "DBL", "A"}, {1, "103", "SGL", "A"}, {2, "104", "DBL", "A"}});
        // This guest holds room 102 until 10 January, which is what makes the form ask before
        // accepting it for the 5th.
        archives.add("Scheda_Cliente.mdb", "Scheda_Cliente",
                     {"NumeroHotel", "NumeroProgressivo", "NumeroCamera", "Partito", "DataArrivo", "DataPartenza"},
                     {{1, 1, "102", "N", "20240101", "20240110"}});
        // Both archives are left empty: no room is out of order or reserved until a test adds a
        // row.
        archives.create("Generico.mdb").close();
        archives.create("Camere_Prenotazione.mdb").close();
        archives::CreaAllotments(folder.path());
        // Just the first row belongs to hotel 1 and allotment 40. The other two share one key each
        // and must not reach the lower list.
        archives.add("Davurivadu.mdb", "CamereAssegnate",
                     {"NumeroHotel", "NumeroPrenotazione", "NumeroCamera", "DataArrivo", "DataPartenza"},
                     {{1, 40, "101", "20240101", "20240105"}, {2, 40, "901", "20240101", "20240105"},
                      {1, 41, "103", "20240101", "20240105"}});
        files::appendBytes(folder.path() / "book1.pss", kLista);
        stato.NumeroHotel = 1;
        stato.NumeroAllotment = 40;
        stato.CodiceDittaAllotment = 7;
    }
    // The lists are filled when the form is activated, so pending events are run before a test
    // looks at them. `chi` decides the type stored with each room: D for a firm, A for an agency.
    CamereAssegnate& start(Intestatario chi = Intestatario::Ditta) {
        form = std::make_unique<CamereAssegnate>(stato, chi, folder.path());
        testing_ui::showActive(*form);
        QApplication::processEvents();
        return *form;
    }
    std::vector<std::string> lines(ui::ListBox& l) {
        std::vector<std::string> out;
        for (int r = 0; r < l.count(); ++r) out.push_back(l.item(r));
        return out;
    }
    // Reads the table itself and not the list, so a test sees what was really written. The row
    // from SetUp has no type or code and reads "1   0 101 ...", a blank type and a 0. Tests using
    // back() expect a new row to come last.
    std::vector<std::string> stored() {
        return archives.rowsAsText("Davurivadu.mdb", "SELECT * FROM CamereAssegnate WHERE NumeroHotel = 1 AND NumeroPrenotazione = 40",
                                   {"NumeroHotel", "TipoDitta", "CodiceDitta", "NumeroCamera", "DataArrivo",
                                    "DataPartenza"});
    }
    std::string field(int i) { return form->Text1(i).value(); }
    // Goes through the checks made on Enter. Tests that call setValue() instead put text in a
    // field without those checks.
    void enter(int i, const std::string& typed) { testing_ui::enter(*form, form->Text1(i), typed); }

    testing_support::ScopedEnv workstation{"PCLocal", "1"};
    testing_ui::ScriptedDialogs dialogs;
    StatoDavurivadu stato;
    std::unique_ptr<CamereAssegnate> form;
};

TEST_F(AssignedRooms, EachActivateListsTheRoomListOnceAndTheAllotmentsRoomsOfTheHotel) {
    start();
    EXPECT_EQ(form->caption(), "Lista Camere Assegnate");
    EXPECT_EQ(ui::cp(form->Label1(5).text()), "Camera Arrivo     Partenza");
    EXPECT_EQ(lines(*form->List2), (std::vector<std::string>{"   101 08/01/2024 12/01/2024 DBL ROSSI MARIO",
                                                             "   103 10/01/2024 11/01/2024 SGL BIANCHI ANNA"}));
    EXPECT_EQ(ui::cp(form->Label1(4).text()), "Elenco Camere dell'Allotment");
    EXPECT_EQ(lines(*form->List1), std::vector<std::string>{"   101 01/01/2024  05/01/2024"});
    // One message for the one skipped line. The repeated line is dropped without a word.
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Nel file book1.pss una riga non valida è stata saltata."});

    // The front office takes its file away: the upper list stays as it was; the lower is read again.
    std::filesystem::remove(folder.path() / "book1.pss");
    archives.add("Davurivadu.mdb", "CamereAssegnate",
                 {"NumeroHotel", "NumeroPrenotazione", "NumeroCamera", "DataArrivo", "DataPartenza"},
                 {{1, 40, "103", "20240201", "20240203"}});
    // Activating again must add 103 below without listing 101 twice, and must neither empty the
    // upper list nor repeat the message.
    form->activate();
    EXPECT_EQ(form->List2->count(), 2);
    EXPECT_EQ(lines(*form->List1), (std::vector<std::string>{"   101 01/01/2024  05/01/2024",
                                                             "   103 01/02/2024  03/02/2024"}));
    EXPECT_EQ(dialogs.texts().size(), 1u);
}

TEST_F(AssignedRooms, WithoutTheFileTheUpperListKeepsItsHeading) {
    // A missing file is a normal state: no message appears, and the heading stays the one that is
    // otherwise replaced by the column titles.
    std::filesystem::remove(folder.path() / "book1.pss");
    start();
    EXPECT_EQ(ui::cp(form->Label1(5).text()), "Elenco Camere dell'Allotment");
    EXPECT_EQ(form->List2->count(), 0);
    EXPECT_TRUE(dialogs.texts().empty());
}

TEST_F(AssignedRooms, AClickOnTheLowerListFillsTheFieldsAndChecksTheRoom) {
    start();
    form->List1Click(0);
    EXPECT_EQ(field(0), "01/01/2024");
    EXPECT_EQ(field(1), "05/01/2024");  // the departure from character 20
    EXPECT_EQ(field(2), "101");
    EXPECT_EQ(ui::cp(form->Label1(3).text()), "DBL");
    EXPECT_TRUE(form->T(0).hasFocus());
    EXPECT_EQ(stored().size(), 1u);  // a click here stores nothing
}

// Room 101 already has a row for 1 to 5 January, but the clicked period is 8 to 12, so it is
// assigned again. What counts as a repeat is the room together with its period, as the second
// click shows.
TEST_F(AssignedRooms, AClickOnTheUpperListAssignsTheRoomOnceForItsPeriod) {
    start();
    form->List2Click(0);
    EXPECT_EQ(field(0), "08/01/2024");
    EXPECT_EQ(field(1), "12/01/2024");  // the departure from character 19
    EXPECT_EQ(field(2), "");            // emptied for the next room
    EXPECT_EQ(ui::cp(form->Label1(3).text()), "");
    EXPECT_EQ(stored(), (std::vector<std::string>{"1   0 101 20240101 20240105", "1 D 7 101 20240108 20240112"}));
    EXPECT_EQ(lines(*form->List1).back(), "   101 08/01/2024  12/01/2024");
    EXPECT_TRUE(form->Text1(2).hasFocus());

    form->List2Click(0);
    EXPECT_EQ(dialogs.texts().back(), "La camera è già stata assegnata!");
    EXPECT_EQ(dialogs.asked().back().title, "Camere Davurivadu");
    EXPECT_EQ(stored().size(), 2u);
}

TEST_F(AssignedRooms, RegistraAndCancellaByTheFieldsAsTheyStand) {
    start(Intestatario::Agenzia);
    // Opening the form has already produced the message about the skipped line; later comparisons
    // start after it.
    const size_t prima = dialogs.texts().size();
    // A date may be typed without slashes, and a two-digit year is completed on Enter.
    enter(0, "15012024");
    enter(1, "18/01/24");
    EXPECT_EQ(field(1), "18/01/2024");
    enter(2, "103");
    EXPECT_TRUE(form->T(0).hasFocus());
    form->T(0).click();
    // Storing empties the room field, so it must be filled again to try the repeat. The refused
    // repeat empties it too, which is why the third click finds no room.
    form->Text1(2).setValue("103");
    form->T(0).click();
    // An empty room stores nothing and says so.
    form->T(0).click();
    const std::vector<std::string> testi = dialogs.texts();
    EXPECT_EQ(std::vector<std::string>(testi.begin() + static_cast<long>(prima), testi.end()),
              (std::vector<std::string>{"La camera è già stata assegnata!", "Indicare il numero della camera!"}));
    EXPECT_EQ(stored().back(), "1 A 7 103 20240115 20240118");
    EXPECT_EQ(stored().size(), 2u);

    // "&Cancella": No does nothing; Yes on a room not assigned for the period says so; Yes on
    // an assigned one takes it back.
    form->Text1(2).setValue("103");
    dialogs.answer(ui::Answer::No);
    form->T(1).click();
    EXPECT_EQ(dialogs.texts().back(), "Sei sicuro?");
    EXPECT_EQ(dialogs.asked().back().title, "Cancella Camere");
    EXPECT_EQ(dialogs.asked().back().defaultButton, 2);
    EXPECT_EQ(field(2), "103");
    // The stored row runs from the 15th to the 18th, and the 18th is its departure day. A period
    // from 18 to 20 shares no night with it, so there is nothing to delete.
    form->Text1(0).setValue("18/01/2024");
    form->Text1(1).setValue("20/01/2024");
    dialogs.answer(ui::Answer::Yes);
    form->T(1).click();
    EXPECT_EQ(dialogs.texts().back(), "La camera non è stata assegnata!");
    EXPECT_EQ(stored().size(), 2u);
    // Starting on the 17th, the period shares that night with the stored row. This is enough: the
    // row for 15 to 18 is removed whole, though its dates differ from those in the fields.
    form->Text1(0).setValue("17/01/2024");
    form->Text1(2).setValue("103");
    dialogs.answer(ui::Answer::Yes);
    form->T(1).click();
    EXPECT_EQ(dialogs.texts().back(), "Sei sicuro?");
    EXPECT_EQ(stored(), std::vector<std::string>{"1   0 101 20240101 20240105"});
    EXPECT_EQ(form->List1->count(), 1);
}

TEST_F(AssignedRooms, EnterChecksTheDatesAndTheRoom) {
    start();
    // Both answers are meant for the two questions about room 102. The notice for room 999 comes
    // first and must not use up the No.
    dialogs.answer(ui::Answer::No).answer(ui::Answer::Yes);
    const size_t prima = dialogs.texts().size();
    // Wrong dates, here a 32nd and then a departure before the arrival, empty the field without a
    // message; the four dialogs counted below are all about rooms.
    enter(0, "32012024");
    EXPECT_EQ(field(0), "");
    enter(0, "05/01/2024");
    enter(1, "04/01/2024");
    EXPECT_EQ(field(1), "");
    enter(1, "06/01/2024");
    EXPECT_TRUE(form->Text1(2).hasFocus());
    enter(2, "999");
    EXPECT_EQ(field(2), "");
    enter(2, "102");  // a guest in house: the clerk says No
    EXPECT_EQ(field(2), "");
    enter(2, "102");  // and then Yes
    EXPECT_EQ(field(2), "102");
    EXPECT_TRUE(form->T(0).hasFocus());
    enter(2, "104");  // a room of another hotel
    EXPECT_EQ(field(2), "");
    const std::vector<testing_ui::Asked> chiesti(dialogs.asked().begin() + static_cast<long>(prima),
                                                 dialogs.asked().end());
    // Stops the test here if the count differs, since the lines below index up to chiesti[3].
    ASSERT_EQ(chiesti.size(), 4u);
    EXPECT_EQ(chiesti[0].text, "Camera Non Valida!");
    EXPECT_EQ(chiesti[0].title, "Inserimento Allotment");
    EXPECT_EQ(chiesti[0].icon, ui::Icon::Warning);
    EXPECT_EQ(chiesti[1].text, "Camera Non Disponibile!\r\nContinuo?");
    EXPECT_EQ(chiesti[1].title, "Inserimento Davurivadu");
    EXPECT_EQ(chiesti[1].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(chiesti[1].defaultButton, 2);
    EXPECT_EQ(chiesti[3].text, "Camera Non Valida!");

    // A room typed without Enter is stored, but never with dates that are not valid.
    form->Text1(0).setValue("31/02/2024");
    form->Text1(2).setValue("101");
    form->T(0).click();
    EXPECT_EQ(dialogs.texts().back(), "Date del periodo non valide!");
    EXPECT_EQ(stored().size(), 1u);
}

// Between the clerk's Enter and "&Registra" another workstation books the room.
TEST_F(AssignedRooms, RegistraReadsAgainWhetherTheRoomIsFreeUnlessTheClerkTookItAnyway) {
    start();
    enter(0, "15/01/2024");
    enter(1, "18/01/2024");
    enter(2, "101");
    ASSERT_TRUE(form->T(0).hasFocus());  // free when typed
    // The new reservation holds one night, the 16th, in the middle of 15 to 18. That is enough to
    // refuse the whole period, and the message names the night.
    archives.add("Camere_Prenotazione.mdb", "Camere_Prenotazione",
                 {"NumeroHotel", "NumeroPrenotazione", "NumeroCamera", "NumeroPersone", "TipoPrenotazione", "DataArrivo",
                  "DataPartenza"},
                 {{1, 77, "101", 2, "C", "20240116", "20240117"}});
    const auto prima = stored();
    form->T(0).click();
    EXPECT_EQ(dialogs.asked().back().text, "Camera Non Disponibile!\r\nLa camera 101 non è libera la notte del "
                                           "16/01/2024.\r\nLa camera non è stata assegnata.");
    EXPECT_EQ(dialogs.asked().back().title, "Inserimento Allotment");
    EXPECT_EQ(stored(), prima);

    // Told it is not free, the clerk assigns it all the same.
    dialogs.answer(ui::Answer::Yes);
    enter(2, "101");
    EXPECT_EQ(dialogs.asked().back().text, "Camera Non Disponibile!\r\nContinuo?");
    form->T(0).click();
    EXPECT_EQ(stored().back(), "1 D 7 101 20240115 20240118");
}

TEST_F(AssignedRooms, AnyByteOfTheFileShowsWithoutACrashAndScreenshot) {
    std::filesystem::remove(folder.path() / "book1.pss");
    // A hex escape takes in every hex digit after it, so each one here is followed by a blank, a
    // comma or another escape. The bytes must come back unchanged in the list line.
    files::appendBytes(folder.path() / "book1.pss", "CAF\xC8 \x80\x81\xFF,\x9D,101,08/01/2024,12/01/2024\r\n"
                                                    "ROSSI MARIO,DBL,103,10/01/2024,11/01/2024\r\n");
    start();
    ASSERT_EQ(form->List2->count(), 2);
    EXPECT_EQ(form->List2->item(0), "   101 08/01/2024 12/01/2024 \x9D CAF\xC8 \x80\x81\xFF");
    form->List1Click(0);
    testing_ui::saveScreenshot(*form, "davurivadu_camereassegnate");
}

} // namespace
} // namespace davurivadu

/*
 * Drives the allotment desk through its real form: the tests fill fields, press Enter, click
 * buttons and list lines, then read back the fields, the lists, the shared state and the archives.
 * A fixture seeds the archives folder before each test, and the desk is created only when a test
 * calls start(), so a test can change archives or state first. Message boxes go through a scripted
 * object that records what was shown and gives the answers queued beforehand. Two further forms,
 * the sold rooms and the assigned rooms, are checked on the same state and folder.
 */
#include "programs/Davurivadu/adesktop.h"

#include "archives/allotments.h"
#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/text.h"
#include "programs/Davurivadu/camere_assegnate.h"
#include "programs/Davurivadu/vendite.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace davurivadu {
namespace {

// Holds one desk with its own state and archives for each test. Most of the seed belongs to hotel
// 2; the few rows of hotel 1 are there to show up if a query forgets to filter by hotel.
class AllotmentDesk : public testing_support::InArchivesFolder {
protected:
    // The seed hangs together by its numbers: company 7 of hotel 2 owns reservation 40, and the
    // lines, the release, the assigned room and the sold rooms below all carry 2 and 40. Changing
    // one of them breaks the tests that pick ROSSI VIAGGI.
    void SetUp() override {
        // Hotel 2 is the one the desk lists first and therefore selects; hotel 1 is also the
        // number the state ends with when there are no hotels, so the two cases stay
        // distinguishable.
        archives.add("AnagraficaHotels.mdb", "AnagraficaHotels", {"Numero", "NumeroHotel", "RagioneSociale", "CodiceAssistenza"},
                     {{2, 2, "HOTEL DUE", "XY"}, {1, 1, "HOTEL UNO", "L"}});
        archives.add("DitteAbituali.mdb", "DitteAbituali", {"NumeroHotel", "Codice", "RagioneSociale", "Localita"},
                     {{2, 7, "ROSSI VIAGGI", "ROMA"}, {2, 8, "BIANCHI SRL", "MILANO"}, {1, 9, "VERDI SPA", "TORINO"}});
        archives.add("AgenzieAbituali.mdb", "AgenzieAbituali", {"NumeroHotel", "Codice", "RagioneSociale"},
                     {{2, 3, "SOLE TOUR"}});
        archives.add("TipiCamere.mdb", "TipiCamere", {"NumeroHotel", "Sigla", "Quantita", "Tipologia"},
                     {{2, "DBL", 10, "C"}, {2, "SUPDBL", 4, "C"}});
        archives.add("Scheda_Prenotazione.mdb", "Scheda_Prenotazione",
                     {"NumeroHotel", "NumeroPrenotazione", "TipoPrenotazione", "CodiceDitta", "CodiceAgenzia"},
                     {{2, 40, "R", 7, 0}});
        // The two rows are equal on purpose: an allotment may hold the same line twice, and
        // loading must keep both.
        archives.add("Camere_Prenotazione.mdb", "Camere_Prenotazione",
                     {"NumeroHotel", "NumeroPrenotazione", "DataArrivo", "DataPartenza", "TipoCamera",
                      "QuantitàCamere", "NumeroCamera", "TipoPrenotazione"},
                     {{2, 40, "20240106", "20240108", "SUPDBL", 1, "1012A", "R"},
                      {2, 40, "20240106", "20240108", "SUPDBL", 1, "1012A", "R"}});
        archives::CreaAllotments(folder.path());
        archives.add("Davurivadu.mdb", "DatiScadenza",
                     {"NumeroHotel", "NumeroPrenotazione", "DataArrivo", "DataPartenza", "Giorni"},
                     {{2, 40, "20240101", "20240131", 3}});
        // One row for each case of the clean-up made by a pick: 101 has number 0 in hotel 2 and
        // goes, 102 belongs to allotment 40 and stays, 201 has number 0 but in hotel 1 and stays.
        archives.add("Davurivadu.mdb", "CamereAssegnate", {"NumeroHotel", "NumeroPrenotazione", "NumeroCamera"},
                     {{2, 0, "101"}, {2, 40, "102"}, {1, 0, "201"}});
        // Three rows that make two lines in the sold rooms form: the equal pair of the 6th shows
        // once, the row of the 7th by itself.
        archives.add("Davurivadu.mdb", "Riserva",
                     {"NumeroHotel", "NumeroPrenotazione", "TipoCamere", "DataAllotments", "TotaleCamere",
                      "CamereUtilizzate", "CamereNonUtilizzate", "NumeroCamera", "Scaduto"},
                     {{2, 40, "SUPDBL", "20240106", 1, 1, 0, "1012A", "*"},
                      {2, 40, "SUPDBL", "20240106", 1, 1, 0, "1012A", "*"},
                      {2, 40, "SUPDBL", "20240107", 1, 0, 1, "1012A", "N"}});
    }
    // Anything the first activation reads, such as the hotel list, has to be in place before this
    // call. The pending events are run so that the activation is finished when the desk is
    // returned.
    ADeskTop& start() {
        desk = std::make_unique<ADeskTop>(stato, folder.path());
        testing_ui::showActive(*desk);
        QApplication::processEvents();
        return *desk;
    }
    // Types and confirms with Enter, which runs the field's checks. Tests that call setValue
    // instead put a text in the field without them.
    void enter(int i, const std::string& typed) { testing_ui::enter(*desk, desk->Text1(i), typed); }
    std::string field(int i) { return desk->Text1(i).value(); }
    std::vector<std::string> lines(int i) {
        std::vector<std::string> out;
        for (int r = 0; r < desk->List1(i).count(); ++r) out.push_back(desk->List1(i).item(r));
        return out;
    }
    // The period fields as the clerk fills them, Enter after each.
    void periodo(const std::string& dal, const std::string& al, const std::string& tipo, const std::string& qnt) {
        // Dal goes in before Al because Al is checked against it on Enter and emptied when it is
        // earlier.
        enter(1, dal);
        enter(2, al);
        enter(6, tipo);
        enter(7, qnt);
    }
    // Reads the table from the archive itself, for all hotels and numbers, so that a test sees
    // exactly which rows a pick deleted. The ordering makes the result independent of how the rows
    // are stored.
    std::vector<std::string> camereAssegnate() {
        db::Database d = archives.open("Davurivadu.mdb");
        db::Recordset rs = d.openRecordset("SELECT NumeroCamera FROM CamereAssegnate ORDER BY NumeroCamera");
        std::vector<std::string> out;
        for (; !rs.eof(); rs.moveNext()) out.push_back(rs.value("NumeroCamera").toText());
        return out;
    }

    testing_ui::ScriptedDialogs dialogs;
    // Declared before the desk, which works on this same object: members are destroyed in reverse
    // order, so the state outlives the form.
    StatoDavurivadu stato;
    std::unique_ptr<ADeskTop> desk;
};

TEST_F(AllotmentDesk, TheFirstActivationListsTheHotelsAndTheFirstHotelsCompanies) {
    start();
    ASSERT_EQ(desk->Combo1->count(), 2);
    EXPECT_EQ(ui::cp(desk->Combo1->itemText(0)), "   2 HOTEL DUE");
    EXPECT_EQ(stato.NumeroHotel, 2);
    EXPECT_EQ(stato.CodiceAssistenza, "XY");
    EXPECT_TRUE(desk->Opt.value(0));
    const auto ditte = lines(0);
    ASSERT_EQ(ditte.size(), 2u);
    EXPECT_EQ(ditte[0].substr(0, 28), "ROSSI VIAGGI              7 ");  // the code in 22-27
    EXPECT_EQ(ui::cp(desk->Label1(1).text()).substr(0, 28), "Nome                 Codice ");
    EXPECT_FALSE(desk->Tasto(8).isVisible());
    EXPECT_TRUE(dialogs.texts().empty());
}

TEST_F(AllotmentDesk, AnEmptyHotelListLeavesHotelOne) {
    // The archive is replaced by a new one with no hotel added, so the list is empty but the file
    // is still there to open.
    std::filesystem::remove(folder.path() / "AnagraficaHotels.mdb");
    archives.create("AnagraficaHotels.mdb").close();
    start();
    EXPECT_EQ(desk->Combo1->count(), 0);
    EXPECT_EQ(stato.NumeroHotel, 1);
    EXPECT_EQ(lines(0).size(), 1u);  // VERDI SPA of hotel 1
}

TEST_F(AllotmentDesk, TheNameSearchAndTheAgencyOptionListByPrefix) {
    start();
    desk->Text1(0).setFocus();
    desk->Text1(0).setValue("bia");
    desk->Tasto(0).setFocus();  // the name is normalised as the focus leaves it
    QApplication::processEvents();
    EXPECT_EQ(field(0), "BIA");
    desk->Tasto(0).click();
    ASSERT_EQ(lines(0).size(), 1u);
    EXPECT_EQ(lines(0)[0].substr(0, 11), "BIANCHI SRL");
    // A lone space in the name field does not narrow the search: the agency is still listed.
    desk->Text1(0).setValue(" ");
    desk->Opt(1).click();
    ASSERT_EQ(lines(0).size(), 1u);
    EXPECT_EQ(lines(0)[0].substr(0, 9), "SOLE TOUR");
}

TEST_F(AllotmentDesk, RegistraTurnsTheTickedWeekdaysIntoLinesAndEmptiesTheFields) {
    start();
    periodo("01012024", "15/01/2024", "dbl", "2");
    EXPECT_EQ(field(3), "01/01/2024");  // the room dates are offered for the release
    EXPECT_EQ(field(4), "15/01/2024");
    // Boxes 5 and 6 are Saturday and Sunday. From 1 to 15 January 2024 the ticked nights are 6-7
    // and 13-14; consecutive nights join into one line whose departure is the morning after the
    // last, giving 6 to 8 and 13 to 15.
    desk->Chk(5).setChecked(true);
    desk->Chk(6).setChecked(true);
    desk->Tasto(1).click();
    EXPECT_EQ(lines(1), (std::vector<std::string>{"06/01/2024 08/01/2024 DBL      2",
                                                  "13/01/2024 15/01/2024 DBL      2"}));
    EXPECT_EQ(desk->periodi().righe()[1], (RigaPeriodo{"13/01/2024", "15/01/2024", "DBL", 2, ""}));
    for (int i : {1, 2, 6, 7, 8}) EXPECT_EQ(field(i), "") << i;
    EXPECT_TRUE(desk->Text1(3).hasFocus());

    desk->Chk(5).setChecked(false);
    desk->Chk(6).setChecked(false);
    // With no weekday ticked a valid period yields no line; the fields are emptied all the same
    // and nothing is said.
    periodo("01/02/2024", "10/02/2024", "DBL", "1");
    desk->Tasto(1).click();
    EXPECT_EQ(lines(1).size(), 2u);
    for (int i : {1, 2, 6, 7, 8}) EXPECT_EQ(field(i), "") << i;
    EXPECT_TRUE(dialogs.texts().empty());
}

TEST_F(AllotmentDesk, EnterEmptiesABadDateAnUnknownTypeAndAnAlBeforeDalWithoutAMessage) {
    start();
    // 31 February has the right shape but is no real day, so the field is emptied instead of being
    // formatted.
    enter(1, "31022024");
    EXPECT_EQ(field(1), "");
    enter(1, "10/01/2024");
    enter(2, "09/01/2024");
    EXPECT_EQ(field(2), "");
    enter(6, "XXX");
    EXPECT_EQ(field(6), "");
    // Quantities are corrected, not refused: 0 becomes 1, and below the letter is dropped from
    // "3a".
    enter(7, "0");
    EXPECT_EQ(field(7), "1");
    enter(5, "3a");
    EXPECT_EQ(field(5), "3");
    EXPECT_TRUE(dialogs.texts().empty());
}

TEST_F(AllotmentDesk, BothRegistraButtonsRefuseDatesNeverAccepted) {
    start();
    // A weekday is ticked so that the missing dates are what stops the period button, not an empty
    // choice of days.
    desk->Chk(0).setChecked(true);
    desk->Tasto(1).click();
    // Set without Enter, so the impossible date is still in the field when the button is clicked:
    // the button has to check for itself.
    desk->Text1(3).setValue("32/01/2024");
    desk->Text1(4).setValue("01/02/2024");
    desk->Tasto(2).click();
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"Date del periodo non valide!", "Date del rilascio non valide!"}));
    EXPECT_EQ(desk->List1(1).count(), 0);
    EXPECT_EQ(desk->List1(2).count(), 0);

    enter(3, "01/02/2024");
    enter(4, "05/02/2024");
    enter(5, "2");
    desk->Tasto(2).click();
    EXPECT_EQ(lines(2), std::vector<std::string>{"01/02/2024 05/02/2024 2"});
}

TEST_F(AllotmentDesk, PickingACompanyLoadsItsAllotmentWholeAndDeletesOnlyThisHotelsRoomsOfNumberZero) {
    start();
    desk->List1Click(0, 0);  // ROSSI VIAGGI, code 7
    EXPECT_EQ(field(0), "ROSSI VIAGGI");
    EXPECT_EQ(stato.CodiceDittaAllotment, 7);
    EXPECT_EQ(stato.NumeroAllotment, 40);
    EXPECT_EQ(camereAssegnate(), (std::vector<std::string>{"102", "201"}));
    EXPECT_EQ(lines(1), (std::vector<std::string>{"06/01/2024 08/01/2024 SUPDBL 1    1012A ",
                                                  "06/01/2024 08/01/2024 SUPDBL 1    1012A "}));
    // Both equal rows must come back; merging them would lose one of the rooms stored.
    const RigaPeriodo sup{"06/01/2024", "08/01/2024", "SUPDBL", 1, "1012A"};
    EXPECT_EQ(desk->periodi().righe(), (std::vector<RigaPeriodo>{sup, sup}));
    EXPECT_EQ(lines(2), std::vector<std::string>{"01/01/2024 31/01/2024       3 "});
    EXPECT_EQ(ui::cp(desk->Label1(2).text()), "Data Iniz. Data Fine  Tipo   Qnt  Cam.  ");

    // A click copies the line into the fields whole; a double-click takes it out.
    desk->List1Click(1, 1);
    EXPECT_EQ(field(6), "SUPDBL");
    EXPECT_EQ(field(8), "1012A");
    EXPECT_EQ(field(1), "06/01/2024");
    // Removal goes by line index, not by value: of two equal lines only the clicked one leaves,
    // from the list and from the rows behind it.
    desk->List1DblClick(1, 1);
    EXPECT_EQ(desk->periodi().righe().size(), 1u);
    EXPECT_EQ(lines(1).size(), 1u);

    // A company without an allotment empties both lists.
    desk->List1Click(0, 1);
    // Company 8 has no reservation, so the number returns to 0 and nothing of allotment 40 may
    // remain on the desk.
    EXPECT_EQ(stato.NumeroAllotment, 0);
    EXPECT_EQ(desk->List1(1).count(), 0);
    EXPECT_EQ(desk->List1(2).count(), 0);
    EXPECT_TRUE(dialogs.texts().empty());
}

TEST_F(AllotmentDesk, AStoreLackingATableIsNamedWhenThePickReadsIt) {
    std::filesystem::remove(folder.path() / "Davurivadu.mdb");
    {
        // The store keeps CamereAssegnate, from which the pick deletes, and lacks the tables of
        // the release and the sold rooms; the single message names DatiScadenza.
        db::Database d = db::Database::create("Davurivadu.mdb", {}, 0, folder.path());
        d.createTable(archives::CamereAssegnate::def());
    }
    start();
    desk->List1Click(0, 0);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Nell'archivio Davurivadu.mdb manca la tabella DatiScadenza."});
    EXPECT_EQ(desk->periodi().righe().size(), 0u);
}

TEST_F(AllotmentDesk, TheSoldRoomsReloadAtEveryActivateAndAreEmptyWithoutAnAllotment) {
    // No desk is started here, so the hotel it would have selected is set by hand.
    stato.NumeroHotel = 2;
    Vendite v(stato, folder.path());
    testing_ui::showActive(v);
    EXPECT_EQ(v.List1->count(), 0);
    stato.NumeroAllotment = 40;
    v.activate();
    EXPECT_EQ(v.List1->count(), 2);
    std::filesystem::remove(folder.path() / "Davurivadu.mdb");
    archives.add("Davurivadu.mdb", "DatiScadenza", {"NumeroHotel"}, {});
    db::Database d = archives.open("Davurivadu.mdb");
    d.dropTable("Riserva");
    // Closed before the form reads the archive again. The lines of the earlier activation must
    // then disappear, not stay beside the message.
    d.close();
    v.activate();
    EXPECT_EQ(v.List1->count(), 0);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Nell'archivio Davurivadu.mdb manca la tabella Riserva."});
}

TEST_F(AllotmentDesk, ScreenshotsOfTheDeskAndOfTheSoldRooms) {
    start();
    // The pick puts number 40 into the shared state, which is all the sold rooms form below needs
    // to find its rows.
    desk->List1Click(0, 0);
    desk->Chk(5).setChecked(true);
    testing_ui::saveScreenshot(*desk, "davurivadu_adesktop");

    Vendite v(stato, folder.path());
    testing_ui::showActive(v);
    QApplication::processEvents();
    EXPECT_EQ(ui::cp(v.Label1->text()), "Tipo  Data        Tot  Vend  Rim  N.Cam.  ");
    ASSERT_EQ(v.List1->count(), 2);  // two equal rows show as one line
    // The type is cut to four characters in this column, so SUPDBL shows as SUPD.
    EXPECT_EQ(v.List1->item(0).substr(0, 6), "SUPD  ");
    EXPECT_EQ(v.caption(), "Scheda Camere Vendute");
    testing_ui::saveScreenshot(v, "davurivadu_vendite");
}

// Rooms of hotel 2: 201 free, 202 with a guest in house up to the 10th, 203 out of service.
void camereHotelDue(const testing_support::ArchivesFolder& archives) {
    archives.add("NumeriCamere.mdb", "NumeriCamere", {"NumeroHotel", "NumeroCamera", "TipoCamera", "Agibile"},
                 {{2, "202", "DBL", "A"}, {2, "203", "DBL", "I"}, {2, "201", "DBL", "A"}});
    archives.add("Scheda_Cliente.mdb", "Scheda_Cliente",
                 {"NumeroHotel", "NumeroProgressivo", "NumeroCamera", "Partito", "DataArrivo", "DataPartenza"},
                 {{2, 1, "202", "N", "20240101", "20240110"}});
    archives.create("Generico.mdb").close();
}

TEST_F(AllotmentDesk, ARoomTypedOnTheDeskIsTestedFree) {
    camereHotelDue(archives);
    start();
    // No weekday is ticked, yet the room is tested: the guest of 202 stays until the 10th, inside
    // the period from the 1st to the 14th.
    periodo("01/01/2024", "14/01/2024", "DBL", "1");
    enter(8, "202");
    EXPECT_EQ(field(8), "");
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Camera Non Disponibile!");
    EXPECT_EQ(dialogs.asked()[0].title, "Inserimento Allotment");
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Warning);
    // An accepted room stays in the field and moves the focus on to "Registra" without a further
    // message.
    enter(8, "201");
    EXPECT_EQ(field(8), "201");
    EXPECT_TRUE(desk->Tasto(1).hasFocus());
    EXPECT_EQ(dialogs.asked().size(), 1u);
}

TEST_F(AllotmentDesk, WithATypeAndNoRoomEnterOffersTheAutomaticAssignment) {
    camereHotelDue(archives);
    start();
    for (int i = 0; i < 5; ++i) desk->Chk(i).setChecked(true);
    periodo("01/01/2024", "14/01/2024", "DBL", "3");
    // Queued before Enter, because the question is asked and answered while the key is being
    // handled.
    dialogs.answer(ui::Answer::Yes);
    enter(8, "");
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Assegnazione Camere Automatico?");
    EXPECT_EQ(dialogs.asked()[0].title, "Davurivadu");
    EXPECT_EQ(dialogs.asked()[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(dialogs.asked()[0].defaultButton, 2);
    // Only 201 is free and in service: two rooms are left for a line of the type.
    EXPECT_EQ(lines(1), (std::vector<std::string>{"01/01/2024 06/01/2024 DBL      1 201",
                                                  "08/01/2024 13/01/2024 DBL      1 201"}));
    // The quantity falls by rooms placed, not by lines added: 201 fills two lines, one for each
    // week, and 3 becomes 2.
    EXPECT_EQ(field(7), "2");
    EXPECT_TRUE(desk->Tasto(1).hasFocus());

    // No: nothing is assigned and the focus goes to "Registra".
    desk->Text1(7).setValue("1");
    // Takes the focus off "Registra", so that finding it there afterwards is the effect of the
    // answer and not left over from the step before.
    desk->Text1(1).setFocus();
    dialogs.answer(ui::Answer::No);
    enter(8, "");
    EXPECT_EQ(lines(1).size(), 2u);
    EXPECT_EQ(field(7), "1");
    EXPECT_TRUE(desk->Tasto(1).hasFocus());

    // All placed: the focus stays where it is. The guest of 202 has left by then.
    desk->Text1(1).setValue("15/01/2024");
    // The 15th is a Monday, a ticked day, so the period is one night; the quantity of 1 left by
    // the refused assignment drops to 0.
    desk->Text1(2).setValue("16/01/2024");
    dialogs.answer(ui::Answer::Yes);
    enter(8, "");
    EXPECT_EQ(field(7), "0");
    EXPECT_EQ(lines(1).back(), "15/01/2024 16/01/2024 DBL      1 202");
    EXPECT_TRUE(desk->Text1(8).hasFocus());

    // Without a valid period nothing is counted as placed.
    desk->Text1(1).setValue("");
    // The period is checked only after the Yes, and the quantity of 2 must survive the refusal.
    desk->Text1(7).setValue("2");
    dialogs.answer(ui::Answer::Yes);
    enter(8, "");
    EXPECT_EQ(dialogs.texts().back(), "Date del periodo non valide!");
    EXPECT_EQ(field(7), "2");
    EXPECT_EQ(lines(1).size(), 3u);
}

TEST_F(AllotmentDesk, CamereAssegnateOpensOnTheDesksAllotment) {
    start();
    desk->List1Click(0, 0);  // ROSSI VIAGGI, allotment 40
    // The expectations on the opened form sit inside a callback; without this flag the test would
    // pass even if the form never appeared.
    bool aperta = false;
    // Queued behind the form's own Activate, which its showing queues.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            // The desk creates the form itself, so the test has no pointer to it and looks it up
            // by type among the visible windows.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<CamereAssegnate*>(w); f && f->isVisible()) {
                    aperta = true;
                    EXPECT_EQ(f->List1->count(), 1);  // room 102 of hotel 2, allotment 40
                    f->T(2).click();
                }
        });
    });
    // The callbacks are queued before this click because events run inside it: by the time it
    // returns, the form has been opened and checked.
    desk->Tasto(9).click();
    EXPECT_TRUE(aperta);
}

} // namespace
} // namespace davurivadu

/*
 * Checks the consent list at three levels: the threshold and the text comparison alone, the
 * printed lines from filled archives, and the desk with its focus and key handling. Today is fixed
 * at 15/06/2025 for the lists and the desk, so the threshold there is "20240615" whenever the
 * tests run. Lists are read back from the report file after the print routine has run, not taken
 * from the function that builds them.
 */
#include "programs/ConsentCheck/consenso.h"
#include "programs/ConsentCheck/desk_layout.h"
#include "programs/daylists_common/tests/fixture.h"

#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The result is dereferenced unchecked, so the parts must form a real date.
text::Date day(int y, int m, int d) { return *text::Date::fromParts(y, m, d); }
text::Date oggi() { return day(2025, 6, 15); }

class ConsentCheck : public testing_support::InArchivesFolder {
protected:
    std::vector<std::string> stampa(const std::string& date = daylists::kGiorno) {
        // Reset before each print, so that a true value afterwards belongs to this run.
        menu = false;
        consentcheck::StampaVerificaConsenso(folder.path(), date, oggi(), [this] { menu = true; });
        return daylists::reportLines();
    }
    bool menu = false;
};

TEST_F(ConsentCheck, TheGoldenList) {
    daylists::fillHotel(archives);
    const auto list = stampa();
    EXPECT_EQ(list, daylists::golden("programs/ConsentCheck/tests/golden_report.txt"));
    EXPECT_TRUE(menu);
}

// A year to the day is still valid; the comparison is of texts, rearranged by position,
// whatever the note holds.
TEST(ConsentThreshold, AYearBackComparedAsText) {
    EXPECT_EQ(consentcheck::sogliaConsenso(day(2025, 6, 15)), "20240615");
    EXPECT_EQ(consentcheck::sogliaConsenso(day(2024, 2, 29)), "20230229");
    struct Case { const char* nota; const char* soglia; bool scaduto; };
    const Case cases[] = {
        {"15/06/2024", "20240615", false},
        {"14/06/2024", "20240615", true},
        {"16/06/2024 FIRMATO", "20240615", false},
        {"31/12/2023", "20240615", true},
        {"28/02/2023", "20230229", true},   // before a day that does not exist
        {"01/03/2023", "20230229", false},
        {"FIRMATO", "20240615", false},     // "OMAFI": letters come after digits
        {"  /  /    ", "20240615", true},
        {"01/01", "20240615", true},        // a short note, as it stands: "0101"
        {"", "20240615", true},
        {"15-06-2024", "20240615", false},  // the separators are never looked at
    };
    // The first differing character decides: "0101" is below "2024..." because 0 sorts before 2,
    // and blanks sort before digits, so an empty date counts as expired. The note is added to the
    // message to show which case failed.
    for (const Case& c : cases) EXPECT_EQ(consentcheck::consensoScaduto(c.nota, c.soglia), c.scaduto) << c.nota;
}

TEST_F(ConsentCheck, TheMarkAndTheKindsListed) {
    // Reservations 1 to 7 have one room each, 101 to 107, so a room number in the result tells
    // which reservation was listed.
    archives.add("Camere_Prenotazione.mdb", "Camere_Prenotazione", {"NumeroPrenotazione", "DataArrivo", "NumeroCamera", "NumeroPersone"},
                 {{1, "20250615", "101", 2}, {2, "20250615", "102", 1}, {3, "20250615", "103", 3},
                  {4, "20250615", "104", 1}, {5, "20250615", "105", 1}, {6, "20250615", "106", 1},
                  {7, "20250615", "107", 1}});
    // C, D and O are listed, while R, W and A drop out although client 11 has a valid consent. The
    // small "c" is listed too: the query's comparison ignores case.
    archives.add("Scheda_Prenotazione.mdb", "Scheda_Prenotazione", {"NumeroPrenotazione", "TipoPrenotazione", "NomeCliente", "CodiceCliente"},
                 {{1, "C", "UN ANNO ESATTO", 11}, {2, "D", "UN GIORNO IN PIU", 12}, {3, "O", "SENZA CODICE", 0},
                  {4, "R", "ALLOTMENT", 11}, {5, "W", "ATTESA", 11}, {6, "A", "ANNULLATA", 11},
                  {7, "c", "SENZA NOTA", 13}});
    // Client 13's note has a recent date but another number than the other two, so the query
    // passes it over and room 107 is marked.
    archives.add("Note_Abituali.mdb", "Note_Abituali", {"CodiceCliente", "Tipo", "NumeroNota", "Nota"},
                 {{11, 1, 8999, "15/06/2024"}, {12, 1, 8999, "14/06/2024"}, {13, 1, 8998, "15/06/2025"}});
    const auto list = stampa();
    // The first four lines are the title, a blank, the column heads and another blank.
    const std::vector<std::string> rows(list.begin() + 4, list.end());
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "101    UN ANNO ESATTO                   2 15/06/2024 ",
                        "102    UN GIORNO IN PIU                 1 14/06/2024 RICHIEDERE FIRMA",
                        "103    SENZA CODICE                     3            RICHIEDERE FIRMA",
                        "107    SENZA NOTA                       1            RICHIEDERE FIRMA"}));
    // 7+30+1+3+1 for the room, name and guests plus 10+1 for the date gives 53, and the row
    // without a date must start its mark there as well.
    EXPECT_EQ(rows[1].find("RICHIEDERE"), 53u);
    EXPECT_EQ(rows[2].find("RICHIEDERE"), 53u);
}

class ConsentCheckDesk : public testing_support::InArchivesFolder {
protected:
    // A fixture member, so it outlives the desk that each test builds over it.
    framework::ProgramState state;
    int menus = 0;
    framework::desk::DeskLayout layout() { return consentcheck::deskLayout([this] { ++menus; }, oggi); }
};

TEST_F(ConsentCheckDesk, TodayAtEveryFocusAndThePrintUnchecked) {
    daylists::fillHotel(archives);
    framework::desk::Desk desk(layout(), state);
    EXPECT_EQ(desk.Text1().value(), "");
    EXPECT_EQ(desk.caption(), "Elenco Arrivi per verifica consenso all'utilizzo dati personali");
    EXPECT_EQ(desk.Text1().maxLength(), 10);
    testing_ui::showActive(desk);
    desk.Text1().setFocus();
    // Lets pending focus events reach the desk before the field is read.
    QApplication::processEvents();
    EXPECT_EQ(desk.Text1().value(), "15/06/2025");
    // Return completes the six digits to a full date and moves on to the button.
    desk.Text1().setValue("150625");
    testing_ui::press(desk, Qt::Key_Return);
    EXPECT_EQ(desk.Text1().value(), "15/06/2025");
    EXPECT_EQ(QApplication::focusWidget(), &desk.T(0));
    // The focus is on the button at this point, so going back to the field is a new focus event
    // and today's date replaces the typed one.
    desk.Text1().setValue("01/01/2001");
    desk.Text1().setFocus();
    QApplication::processEvents();
    EXPECT_EQ(desk.Text1().value(), "15/06/2025");
    // An impossible date gives way to today's, and the focus stays in the field instead of moving
    // to the button.
    desk.Text1().setValue("31/02/2025");
    testing_ui::press(desk, Qt::Key_Return);
    EXPECT_EQ(desk.Text1().value(), "15/06/2025");
    EXPECT_EQ(QApplication::focusWidget(), &desk.Text1());
    // The field as it stands: six characters read by position give no arrival date.
    desk.Text1().setValue("150625");
    // A click does not pass through the Return key's handling, so the raw text reaches the report.
    // No room matches it, which leaves the four heading lines, and the menu is still shown.
    desk.T(0).click();
    EXPECT_EQ(menus, 1);
    const auto list = daylists::reportLines();
    EXPECT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], "ELENCO ARRIVI PER RICHIESTA CONSENSO AL TRATTAMENTO DEI DATI PERSONALI DEL 150625");
}

TEST_F(ConsentCheckDesk, AMissingArchiveIsToldAndTheOldReportStays) {
    daylists::fillHotel(archives);
    framework::desk::Desk desk(layout(), state);
    desk.Text1().setValue(daylists::kGiorno);
    // The rooms' archive is opened after the notes and before anything is written, so the failure
    // comes while the old report is untouched, and the menu is not reached.
    daylists::expectMissingArchiveStopsTheList(folder.path(), "Camere_Prenotazione.mdb", [&] { desk.T(0).click(); });
    EXPECT_EQ(menus, 0);
}

TEST_F(ConsentCheckDesk, Screenshot) {
    framework::desk::Desk desk(layout(), state);
    // A fixed date keeps the picture the same from day to day.
    desk.Text1().setValue(daylists::kGiorno);
    auto png = testing_ui::saveScreenshot(desk, "ConsentCheck_CCkDT");
    EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
}

} // namespace

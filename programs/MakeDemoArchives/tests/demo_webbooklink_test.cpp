// On the demonstration the web link's first reading books the family waiting in the transit
// file, in the coming weeks and with the hotel's own codes, and "&Invia" then writes the free
// rooms of the counted types.
#include "programs/MakeDemoArchives/demo_webbooklink.h"
#include "programs/MakeDemoArchives/tests/small_hotel.h"

#include "programs/WebBookLink/webbook_dt.h"

#include "archives/definitions.h"
#include "platform/files/files.h"
#include "platform/text/dates.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The steps build on each other: the first tick books the family from the transit file, the
// archives are then checked for what it wrote, and the export runs last over the same stay.
TEST(DemoWebBookLink, TheFamilyIsBookedThenTheFreeRoomsGoOut) {
    testing_support::TempFolder folder;
    const demo::Options o = demo_tests::bookedDemo(folder.path());
    const demo::WebStay stay = demo::webBookStay(o);
    const std::string arrivo = text::ddmmyyyyToYyyymmdd(stay.arrivo);
    // Dates as yyyymmdd text sort like the days they name, so a plain text comparison shows the
    // arrival is after the last day.
    EXPECT_GT(arrivo, o.lastDay);
    EXPECT_LE(text::daysBetween(*text::parseYyyymmdd(o.lastDay), *text::parseYyyymmdd(arrivo)), 31);
    testing_ui::ScriptedDialogs d;
    webbooklink::WebBookDT desk(folder.path());
    desk.tick();
    // One line per booking: the family's two names arrive as two reservations, and the assertion
    // guards the reads of items 0 and 1.
    ASSERT_EQ(desk.List1->count(), 2);
    EXPECT_NE(desk.List1->item(0).find("BIANCHI LUCA arrivo " + stay.arrivo + ": prenotazione "), std::string::npos);
    EXPECT_NE(desk.List1->item(1).find("BIANCHI GIULIA arrivo " + stay.arrivo + ": prenotazione "), std::string::npos);
    const testing_support::ArchivesFolder archives(folder.path());
    // rowsAsText joins the fields of a row with blanks, so "BIANCHI LUCA 2 IND FB" is name,
    // persons, client type and board. Bookings made by the link are recognised by the user 'AUT'.
    EXPECT_EQ(archives.rowsAsText(archives::file::SchedaPrenotazione,
                                  "SELECT * FROM Scheda_Prenotazione WHERE IdUser = 'AUT' ORDER BY NomeCliente",
                                  {"NomeCliente", "NumeroPersone", "TipoCliente", "Trattamento"}),
              (std::vector<std::string>{"BIANCHI GIULIA 1 IND HB", "BIANCHI LUCA 2 IND FB"}));
    // Each room line asks for a room type the hotel counts, and a board plan it sells.
    const std::vector<std::string> tipi = archives.rowsAsText(
        archives::file::TipiCamere, "SELECT Sigla FROM TipiCamere WHERE Tipologia = 'C'", {"Sigla"});
    // The room lines and the reservation headers lie in different archives, so the inner SELECT
    // names the other file with its own In clause.
    const std::vector<std::string> righe = archives.rowsAsText(
        archives::file::CamerePrenotazione,
        "SELECT * FROM Camere_Prenotazione WHERE NumeroPrenotazione In (SELECT NumeroPrenotazione FROM "
        "Scheda_Prenotazione In 'Scheda_Prenotazione.mdb' WHERE IdUser = 'AUT') ORDER BY TipoCamera",
        {"TipoCamera", "DataArrivo"});
    ASSERT_EQ(righe, (std::vector<std::string>{"DBL " + arrivo, "SGL " + arrivo}));
    for (const std::string& r : righe) {
        // The type is the text before the first blank: "DBL 20251020" gives "DBL".
        const std::string t = r.substr(0, r.find(' '));
        EXPECT_NE(std::find(tipi.begin(), tipi.end(), t), tipi.end()) << t;
    }
    // The board booked for BIANCHI LUCA must be one the hotel has on its list, exactly once.
    EXPECT_EQ(archives.rowsAsText(archives::file::Arrangiamenti,
                                  "SELECT Sigla FROM NomiArrangiamenti WHERE Sigla = 'FB'", {"Sigla"}).size(), 1u);
    // The window does not export by itself: it hands its two dates to this function, which calls
    // the desk. The desk is captured by reference and must outlive the window.
    webbooklink::AggiornaW f([&](text::Date dal, text::Date al) { desk.esporta(dal, al); });
    f.Text1(0).setValue(stay.arrivo);
    f.Text1(1).setValue(stay.partenza);
    EXPECT_TRUE(f.invia());
    const std::string out = files::readFile(folder.path() / "WebBook.txt");
    // Two dates of 10 characters and two bars make 22. Both dates are the arrival, so the first
    // entry covers a single day.
    EXPECT_EQ(out.substr(0, 22), stay.arrivo + "|" + stay.arrivo + "|");
    // The export carries free rooms, and no guest name may go out with them.
    EXPECT_EQ(out.find("BIANCHI"), std::string::npos);
    // Neither the reading nor the export may have asked the user anything.
    EXPECT_TRUE(d.asked().empty());
}

} // namespace

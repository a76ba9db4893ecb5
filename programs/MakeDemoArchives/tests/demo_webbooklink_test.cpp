// On the demonstration the web link's first reading books the family waiting in the transit
// file, and "&Invia" then writes the free rooms of the counted types.
#include "programs/MakeDemoArchives/tests/small_hotel.h"

#include "programs/WebBookLink/webbook_dt.h"

#include "archives/definitions.h"
#include "platform/files/files.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(DemoWebBookLink, TheFamilyIsBookedThenTheFreeRoomsGoOut) {
    testing_support::TempFolder folder;
    demo_tests::bookedDemo(folder.path());
    testing_ui::ScriptedDialogs d;
    webbooklink::WebBookDT desk(folder.path());
    desk.tick();
    ASSERT_EQ(desk.List1->count(), 2);
    EXPECT_NE(desk.List1->item(0).find("BIANCHI LUCA arrivo 10/01/2026: prenotazione "), std::string::npos);
    EXPECT_NE(desk.List1->item(1).find("BIANCHI GIULIA arrivo 10/01/2026: prenotazione "), std::string::npos);
    const testing_support::ArchivesFolder archives(folder.path());
    EXPECT_EQ(archives.rowsAsText(archives::file::SchedaPrenotazione,
                                  "SELECT * FROM Scheda_Prenotazione WHERE IdUser = 'AUT' ORDER BY NomeCliente",
                                  {"NomeCliente", "NumeroPersone"}),
              (std::vector<std::string>{"BIANCHI GIULIA 1", "BIANCHI LUCA 2"}));
    webbooklink::AggiornaW f([&](text::Date dal, text::Date al) { desk.esporta(dal, al); });
    f.Text1(0).setValue("01/12/2025");
    f.Text1(1).setValue("02/12/2025");
    EXPECT_TRUE(f.invia());
    const std::string out = files::readFile(folder.path() / "WebBook.txt");
    EXPECT_EQ(out.substr(0, 22), "01/12/2025|01/12/2025|");
    EXPECT_EQ(out.find("BIANCHI"), std::string::npos);
    EXPECT_TRUE(d.asked().empty());
}

} // namespace

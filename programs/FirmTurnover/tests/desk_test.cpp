/*
 * Drives the turnover desk as a clerk would and reads back what it shows and writes. The fixture
 * fills a temporary archives folder with hotels, items, one company and one agency. A test then
 * builds a desk with a scripted password answer, shows it, and checks field values, focus, the
 * report file and how often the menu callback ran.
 */
#include "programs/FirmTurnover/desk.h"

#include "archives/definitions.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/management_desk.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace F = archives::file;

class Desk : public testing_ui::ManagementDesk {
protected:
    void SetUp() override {
        ManagementDesk::SetUp();
        // Row 0, MODELLO, must not reach the hotel list, which the first test expects to hold 1, 2
        // and 12.
        archives.add(F::AnagraficaHotels, "AnagraficaHotels", {"Numero", "NumeroHotel", "RagioneSociale"},
                     {{0, 0, "MODELLO"}, {2, 2, "HOTEL DUE"}, {12, 12, "HOTEL DODICI"}});
        // Code 1 exists for both hotels under different names and code 5 just for hotel 2, so a
        // lookup that ignored the current hotel would show the wrong text.
        archives.add(F::VociFattura, "VociFattura", {"NumeroHotel", "Codice", "Descrizione"},
                     {{1, 1, "PERNOTTAMENTO"}, {2, 1, "CAMERA"}, {2, 5, "SOLO DEL DUE"}});
        // Accounts, holders and cards stay empty: the printed report then has a block with a name
        // but no turnover behind it.
        for (const char* f : {F::ContoCliente, F::ContoStoricoClienti, F::DittaIntestataria, F::DittaStoricoClienti,
                              F::SchedaCliente, F::SchedaStoricoClienti, F::DitteAbituali, F::AgenzieAbituali})
            archives.create(f);
        // Company and agency share code 1, so the name at the head of the report tells which list
        // was printed.
        archives.add(F::DitteAbituali, "DitteAbituali", {"Codice", "RagioneSociale"}, {{1, "ROSSI SPA"}});
        archives.add(F::AgenzieAbituali, "AgenzieAbituali", {"Codice", "RagioneSociale"}, {{1, "ALFA VIAGGI"}});
    }
};

TEST_F(Desk, TheFormTheHotelListAndTheEnterChain) {
    firmturnover::FTDeskTop desk(state, [this] { ++menus; }, folder.path(), answer("S"));
    testing_ui::showActive(desk);
    testing_ui::settle();
    ASSERT_TRUE(desk.isVisible());
    EXPECT_EQ(desk.objectName(), "FTDeskTop");
    EXPECT_EQ(desk.caption(), "Riepilogo Fatturato");
    EXPECT_EQ(ui::cp(desk.Tasto(0).text()), "&Stampa");
    EXPECT_EQ(ui::cp(desk.Tasto(1).text()), "&Esci");
    EXPECT_TRUE(desk.Tasto(1).font().bold());
    EXPECT_EQ(ui::cp(desk.Chk->text()), "Agenzie");
    EXPECT_FALSE(desk.Chk->isChecked());
    const int lunghezze[] = {40, 40, 4, 4, 10, 10, 2, 6};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(desk.Text1(i).maxLength(), lunghezze[i]) << i;

    ASSERT_EQ(desk.Combo1->count(), 3);
    // Hotel numbers are right-aligned to three characters, hence two blanks before 1 and one
    // before 12.
    EXPECT_EQ(ui::cp(desk.Combo1->itemText(0)), "  1 -  ");
    EXPECT_EQ(ui::cp(desk.Combo1->itemText(1)), "  2 - HOTEL DUE");
    EXPECT_EQ(ui::cp(desk.Combo1->itemText(2)), " 12 - HOTEL DODICI");
    EXPECT_EQ(state.NumeroHotel, 1) << "the entry shown is the current hotel";

    auto enter = [&](int i, const std::string& typed) { testing_ui::enter(desk, desk.Text1(i), typed); };
    // An empty from name turns into one blank, and the to name is filled with that blank plus byte
    // 0xFF, the highest value a byte can have.
    enter(0, "");
    EXPECT_EQ(desk.Text1(0).value(), " ");
    EXPECT_EQ(desk.Text1(1).value(), " \xFF");
    EXPECT_TRUE(desk.Text1(1).hasFocus());
    enter(1, "d'arco");
    EXPECT_EQ(desk.Text1(1).value(), "DARCO") << "the older normaliser drops apostrophes";
    EXPECT_TRUE(desk.Text1(2).hasFocus());

    enter(2, "");
    EXPECT_EQ(desk.Text1(2).value(), "") << "0 is no item: emptied again";
    EXPECT_TRUE(desk.Text1(2).hasFocus());
    // The text stays as typed while the item lookup uses its whole part: 1,5 finds item 1 of hotel
    // 1.
    enter(2, "1,5");
    EXPECT_EQ(desk.Text1(2).value(), "1,5");
    EXPECT_EQ(ui::cp(desk.Label1(5).text()), "PERNOTTAMENTO");
    EXPECT_TRUE(desk.Text1(3).hasFocus());
    enter(3, "x5");
    EXPECT_EQ(desk.Text1(3).value(), "") << "item 5 is hotel 2's";
    EXPECT_EQ(ui::cp(desk.Label1(6).text()), "");
    EXPECT_TRUE(desk.Text1(2).hasFocus()) << "an empty to item is below the from item";

    // The index is set by code here and the handler called by hand; the item lookups below then
    // run against hotel 2.
    desk.Combo1->setCurrentIndex(1);
    desk.hotelScelto();
    EXPECT_EQ(state.NumeroHotel, 2);
    // The from item still holds 1,5 from above, so 5 is in order and the focus goes on to the
    // dates.
    enter(3, "5");
    EXPECT_EQ(ui::cp(desk.Label1(6).text()), "SOLO DEL DUE");
    EXPECT_TRUE(desk.Text1(4).hasFocus());
    enter(2, "5");
    EXPECT_TRUE(desk.Text1(3).hasFocus());
    enter(3, "1");
    EXPECT_EQ(ui::cp(desk.Label1(6).text()), "CAMERA");
    EXPECT_TRUE(desk.Text1(2).hasFocus()) << "a to item below the from item";
    // Unlike an unknown item, a known one that is merely out of order is not emptied: both fields
    // keep their text.
    EXPECT_EQ(desk.Text1(2).value(), "5");
    EXPECT_EQ(desk.Text1(3).value(), "1");

    // Six digits are read as day, month and two-digit year: 01 03 25 becomes 01/03/2025.
    enter(4, "010325");
    EXPECT_EQ(desk.Text1(4).value(), "01/03/2025");
    EXPECT_TRUE(desk.Text1(5).hasFocus());
    // 31 February is no date, so the field is emptied and keeps the focus.
    enter(5, "31022025");
    EXPECT_EQ(desk.Text1(5).value(), "");
    EXPECT_TRUE(desk.Text1(5).hasFocus());
    enter(5, "28022025");
    EXPECT_EQ(desk.Text1(5).value(), "") << "before the from date";
    enter(5, "31032025");
    EXPECT_EQ(desk.Text1(5).value(), "31/03/2025");
    EXPECT_TRUE(desk.Text1(6).hasFocus());
    enter(6, "co");
    EXPECT_EQ(desk.Text1(6).value(), "CO");
    EXPECT_TRUE(desk.Text1(7).hasFocus());
    enter(7, "i");
    EXPECT_TRUE(desk.Tasto(0).hasFocus());
    testing_ui::saveScreenshot(desk, "FirmTurnover_FTDeskTop");
    // Walking the whole chain with Enter neither prints nor raises a message.
    EXPECT_EQ(menus, 0);
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Desk, PrintChecksTheDatesAsTheFieldsHoldThem) {
    firmturnover::FTDeskTop desk(state, [this] { ++menus; }, folder.path(), answer("S"));
    testing_ui::showActive(desk);
    // setValue fills the fields without running their Enter rules, so the print button has to
    // judge the raw text itself.
    desk.Text1(0).setValue(" ");
    desk.Text1(1).setValue("\xFF");
    desk.Text1(2).setValue("0");
    desk.Text1(3).setValue("9999");
    desk.Text1(4).setValue("010105");  // typed, never confirmed with Enter
    desk.Text1(5).setValue("31/12/2025");
    desk.stampa();
    // One message, the focus on the faulty date and no fd1 file: the check comes before anything
    // is written.
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_TRUE(desk.Text1(4).hasFocus());
    EXPECT_EQ(desk.Text1(4).value(), "010105") << "the field keeps what was typed";
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "fd1"));
    EXPECT_EQ(menus, 0);

    desk.Text1(4).setValue("01/01/2025");
    desk.stampa();
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(folder.read("fd1").substr(0, 11), "ROSSI SPA\r\n");
    // The box switches the same button to the agencies, and fd1 is replaced, not appended to: it
    // now begins with the agency's name.
    desk.Chk->setChecked(true);
    desk.stampa();
    EXPECT_EQ(menus, 2);
    EXPECT_EQ(folder.read("fd1").substr(0, 13), "ALFA VIAGGI\r\n");
    EXPECT_NE(folder.read("fd1").find("Fatturato dal 01/01/2025 al 31/12/2025\r\n"), std::string::npos);
    // The count is still the one message of the refused print, so neither good print asked
    // anything.
    EXPECT_EQ(dialogs.asked().size(), 1u);

    desk.Tasto(1).click();
    testing_ui::settle();
    EXPECT_FALSE(desk.isVisible());
}

TEST_F(Desk, ARefusedPasswordEndsTheProgram) {
    firmturnover::FTDeskTop desk(state, [this] { ++menus; }, folder.path(), answer("N"));
    testing_ui::showActive(desk);
    testing_ui::settle();
    EXPECT_FALSE(desk.isVisible());
    // With the password refused the hotel list is not filled either.
    EXPECT_EQ(desk.Combo1->count(), 0);
}

} // namespace

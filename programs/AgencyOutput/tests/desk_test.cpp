/*
 * Drives the agency turnover form as a clerk would: one test walks the Enter key through the
 * fields, one calls the print action on values typed but never confirmed, and one opens the form
 * with a refused password. The fixture fills small archives before each test, and every form is
 * opened on that same folder. Scripted dialogs supply the replies, a counter in the callback shows
 * when the form hands control back, and printed output is read from the text file left in the
 * folder.
 */
#include "programs/AgencyOutput/desk.h"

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
        for (const char* f : {F::ContoCliente, F::ContoStoricoClienti, F::SchedaCliente, F::SchedaStoricoClienti})
            archives.create(f);
        archives.add(F::AgenzieAbituali, "AgenzieAbituali", {"Codice", "RagioneSociale"}, {{1, "ALFA VIAGGI"}});
        archives.add(F::SchedaCliente, "Scheda_Cliente",
                     {"NumeroProgressivo", "CodiceAgenzia", "DataArrivo", "DataPartenza"},
                     {{7, 1, "20250301", "20250305"}});
        // Both lines fall on item 5 within the guest's stay, so a summary must give one row:
        // lowest 100, highest 300, average (100 + 300) / 2 = 200 and quantity 1 + 3 = 4.
        archives.add(F::ContoCliente, "Conto_Cliente",
                     {"CodiceCliente", "DataAddebito", "VoceAddebito", "Descrizione", "Importo", "Quantità"},
                     {{7, "20250302", 5, "CAMERA", 100, 1}, {7, "20250303", 5, "CAMERA", 300, 3}});
    }
};

TEST_F(Desk, TheFormAndTheEnterChain) {
    agencyoutput::AgencyOutputDT desk(state, [this] { ++menus; }, folder.path(), answer("S"));
    testing_ui::showActive(desk);
    testing_ui::settle();
    ASSERT_TRUE(desk.isVisible());
    EXPECT_EQ(desk.objectName(), "AgencyOutputDT");
    EXPECT_EQ(desk.caption(), "Stampa produzione per Agenzia");
    EXPECT_EQ(ui::cp(desk.SSFrame1().title()), "Selezione dati ");
    EXPECT_EQ(ui::cp(desk.T(0).text()), "&Stampa");
    EXPECT_EQ(ui::cp(desk.T(1).text()), "&Esci");
    EXPECT_TRUE(desk.T(1).font().bold());
    EXPECT_EQ(desk.T(0).font().family(), "Book Antiqua");
    const char* etichette[] = {"Dall'Agenzia :",    "All'Agenzia ...:",  "Dal Codice ...:",
                               "Al Codice ......:", "Dalla Data .....:", "Alla Data .......:"};
    const int lunghezze[] = {30, 30, 4, 4, 10, 10};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ui::cp(desk.Label1(i).text()), etichette[i]) << i;
        EXPECT_EQ(desk.Text1(i).maxLength(), lunghezze[i]) << i;
        EXPECT_EQ(desk.Text1(i).font().family(), "Arial") << i;
    }
    EXPECT_EQ(state.NumeroHotel, 1);
    EXPECT_TRUE(desk.Text1(0).hasFocus()) << "the form opens on the first field";

    auto enter = [&](int i, const std::string& typed) { testing_ui::enter(desk, desk.Text1(i), typed); };
    enter(0, "");
    EXPECT_EQ(desk.Text1(0).value(), " ") << "an empty agency field leaves one blank";
    EXPECT_TRUE(desk.Text1(1).hasFocus());
    enter(1, " d'arco ");
    // The value comes back trimmed and in capitals, with the apostrophe turned into byte B4. The
    // literal is split because the A of ARCO is itself a hex digit and would otherwise be read as
    // part of the escape.
    EXPECT_EQ(desk.Text1(1).value(), "D\xB4"
                                     "ARCO");
    EXPECT_TRUE(desk.Text1(2).hasFocus());
    enter(0, "zeta");
    enter(1, "alfa");
    EXPECT_TRUE(desk.Text1(0).hasFocus()) << "the last name below the first";
    enter(0, "alfa");
    enter(1, "alfa");
    EXPECT_TRUE(desk.Text1(2).hasFocus());

    enter(2, "");
    EXPECT_EQ(desk.Text1(2).value(), "0") << "an empty code field leaves 0";
    EXPECT_TRUE(desk.Text1(3).hasFocus());
    enter(2, "5");
    enter(3, "10");
    EXPECT_TRUE(desk.Text1(4).hasFocus()) << "5 is not above 10 as numbers";
    enter(3, "4");
    EXPECT_TRUE(desk.Text1(2).hasFocus());
    enter(3, "10");

    enter(4, "310299");
    EXPECT_EQ(desk.Text1(4).value(), "") << "31/02/1999 is no date";
    EXPECT_TRUE(desk.Text1(4).hasFocus());
    // Two-digit years get their century on Enter: 00 becomes 2000, while 99 below becomes 1999,
    // which is why the second date then comes out earlier than the first.
    enter(4, "010100");
    EXPECT_EQ(desk.Text1(4).value(), "01/01/2000");
    EXPECT_TRUE(desk.Text1(5).hasFocus());
    enter(5, "311299");
    EXPECT_EQ(desk.Text1(5).value(), "31/12/1999");
    EXPECT_TRUE(desk.Text1(4).hasFocus()) << "a last date before the first";
    // A day of 32 clears the field and keeps the focus there, unlike the valid but too early date
    // above, which keeps its text and sends the focus to the first date.
    enter(5, "32012000");
    EXPECT_EQ(desk.Text1(5).value(), "");
    EXPECT_TRUE(desk.Text1(5).hasFocus());
    enter(5, "31012000");
    EXPECT_TRUE(desk.T(0).hasFocus());
    testing_ui::saveScreenshot(desk, "AgencyOutput_AgencyOutputDT");
    EXPECT_EQ(menus, 0);
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Desk, PrintTakesTheFieldsAsTypedOnceThePeriodAndTheLastCodeHold) {
    agencyoutput::AgencyOutputDT desk(state, [this] { ++menus; }, folder.path(), answer("S"));
    testing_ui::showActive(desk);
    desk.Text1(0).setValue("a");  // never normalised: compared as typed
    // The stored ALFA VIAGGI lies between a and b only when letter case is ignored; the rows
    // expected further down depend on that.
    desk.Text1(1).setValue("b");
    desk.Text1(2).setValue("5x");
    desk.Text1(3).setValue("");
    desk.Text1(4).setValue("010325");  // typed, never confirmed with Enter
    desk.Text1(5).setValue("31/03/2025");
    // The first date and the last code are both unusable here. The date is reported first, and the
    // code is reached only by the next call, once the date is corrected.
    desk.stampa();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_TRUE(desk.Text1(4).hasFocus());
    EXPECT_EQ(desk.Text1(4).value(), "010325") << "the field keeps what was typed";
    desk.Text1(4).setValue("01/03/2025");
    desk.stampa();
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].text, "Il codice finale deve essere un numero intero.");
    EXPECT_TRUE(desk.Text1(3).hasFocus());
    desk.Text1(3).setValue("x9");
    desk.stampa();
    EXPECT_EQ(dialogs.asked().size(), 3u) << "letters make no last code";
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "fd1"));
    EXPECT_EQ(menus, 0);

    desk.Text1(3).setValue(" 9 ");
    dialogs.answer(ui::Answer::Yes);
    desk.stampa();
    ASSERT_EQ(dialogs.asked().size(), 4u);
    EXPECT_EQ(dialogs.asked()[3].text, "Stampa riepilogata?");
    EXPECT_EQ(dialogs.asked()[3].title, "Tipo Stampa");
    EXPECT_EQ(dialogs.asked()[3].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(dialogs.asked()[3].icon, ui::Icon::Question);
    EXPECT_EQ(menus, 1);
    EXPECT_TRUE(desk.Text1(0).hasFocus());
    std::string fd = folder.read("fd1");
    // The codes limit the charged item, not the agency: item 5 lies within 5 to 9, while agency 1
    // does not and is still printed.
    EXPECT_NE(fd.find(" Dal Codice 5x al Codice 9    dalla Data 01/03/2025 alla Data 31/03/2025\r\n"), std::string::npos)
        << fd;
    EXPECT_NE(fd.find("    100,00     200,00     300,00          4\r\n"), std::string::npos) << "one summary row";

    dialogs.answer(ui::Answer::No);
    desk.stampa();
    EXPECT_EQ(menus, 2);
    fd = folder.read("fd1");
    // In the detailed print the lowest, average and highest columns all repeat the line's own
    // amount, here 300, beside its own quantity 3.
    EXPECT_NE(fd.find("    300,00     300,00     300,00          3\r\n"), std::string::npos) << "one row a line";
    EXPECT_EQ(dialogs.pending(), 0u);

    desk.T(1).click();
    testing_ui::settle();
    EXPECT_FALSE(desk.isVisible());
}

// The first test answers S and finds the form visible; with N it must have closed itself once the
// pending events are handled.
TEST_F(Desk, ARefusedPasswordEndsTheProgram) {
    agencyoutput::AgencyOutputDT desk(state, [this] { ++menus; }, folder.path(), answer("N"));
    testing_ui::showActive(desk);
    testing_ui::settle();
    EXPECT_FALSE(desk.isVisible());
}

} // namespace

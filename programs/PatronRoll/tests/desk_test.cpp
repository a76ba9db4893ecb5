/*
 * Drives the patronroll desk and its notice through a real window, with scripted keys and answers
 * in place of a user, and judges the outcome by the focus, the label, the files left in the folder
 * and the count of returns to the menu. The fixture leaves one invoice in the archives, so the
 * list a run writes is known to the last field. The notice decides whether stampa() goes on:
 * refused, the desk closes with nothing written; accepted or just closed, the list runs on
 * whatever the two date fields hold. The last tests cover a run that fails and a refused start.
 */
#include "programs/PatronRoll/desk.h"

#include "programs/PatronRoll/elenco.h"

#include "archives/definitions.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/management_desk.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace A = archives;
using patronroll::Avviso;
using patronroll::GRDeskTop;

class Desk : public testing_ui::ManagementDesk {
protected:
    // The base is set up first, as the lines after it fill the archives. DitteAbituali stays empty
    // but has to exist, because a run fails when that archive is missing.
    void SetUp() override {
        ManagementDesk::SetUp();
        archives.create(A::file::DitteAbituali);
        // No address or tax code is given here, which is why these fields come out as blanks in
        // the list line checked further down. The ScorporoFattura row below carries the same date,
        // type and number, the three values that tie a VAT line to its invoice.
        archives.add(A::file::Fatture, "DatiFattura",
                     {"NomeDitta", "PIva", "Provincia", "Stato", "TipoDocumento", "NDocumento", "DataEmissione",
                      "Annullato", "Totale"},
                     {{"ROSSI SPA", "01234567890", "CO", "I", "FATTURA", 7, "20250310", "N", "110"}});
        archives.add(A::file::Fatture, "ScorporoFattura",
                     {"DataEmissione", "TipoDocumento", "NDocumento", "CodiceIva", "Imponibile", "Imposta"},
                     {{"20250310", "FATTURA", 7, 10, "100", "10"}});
    }
    bool written(const char* file) const { return std::filesystem::exists(folder.path() / file); }
};

// Beside the captions this fixes the starting state: both dates empty and limited to the ten
// characters of dd/mm/yyyy, the detail box off, and hotel 1 in the shared state.
TEST_F(Desk, TheDeskAndTheNoticeAsLaidOut) {
    GRDeskTop desk(state, [this] { ++menus; }, folder.path(), answer("S"));
    testing_ui::showActive(desk);
    testing_ui::settle();
    ASSERT_TRUE(desk.isVisible());
    EXPECT_EQ(desk.objectName(), "GRDeskTop");
    EXPECT_EQ(desk.caption(), "PatronRoll su Fatture");
    EXPECT_EQ(ui::cp(desk.SSFrame1().title()), "Periodo ");
    EXPECT_EQ(ui::cp(desk.Label1(0).text()), "Dalla data .........:");
    EXPECT_EQ(ui::cp(desk.Label1(1).text()), "Alla data ............:");
    EXPECT_EQ(ui::cp(desk.Chk->text()), "Dettaglio doc.");
    EXPECT_FALSE(desk.Chk->isChecked());
    EXPECT_EQ(ui::cp(desk.T(0).text()), "&Stampa");
    EXPECT_EQ(ui::cp(desk.T(1).text()), "&Esci");
    EXPECT_TRUE(desk.T(1).font().bold());
    EXPECT_EQ(ui::cp(desk.Label2->text()), "");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(desk.Text1(i).value(), "");
        EXPECT_EQ(desk.Text1(i).maxLength(), 10);
    }
    EXPECT_EQ(state.NumeroHotel, 1);
    desk.Text1(0).setValue("01/03/2025");
    desk.Text1(1).setValue("31/03/2025");
    testing_ui::saveScreenshot(desk, "PatronRoll_GRDeskTop");

    // The notice answers through this variable, so it must outlive the dialog. It starts at 1 and
    // closing leaves it alone, which makes the close box an acceptance; button 1 sets it to 0 and
    // button 0 puts it back to 1.
    int letto = 1;
    Avviso a(letto, &desk);
    a.show();
    testing_ui::settle();
    EXPECT_EQ(a.caption(), "Avviso agli utenti");
    EXPECT_EQ(ui::cp(a.Label1->text()), patronroll::kTestoAvviso);
    EXPECT_TRUE(a.Label1->font().italic());
    EXPECT_EQ(ui::cp(a.Command1(1).text()), "Esco");
    EXPECT_EQ(ui::cp(a.Command1(0).text()), "Ho letto e proseguo");
    EXPECT_LT(a.Command1(1).x(), a.Command1(0).x()) << "\"Esco\" on the left";
    testing_ui::saveScreenshot(a, "PatronRoll_Avviso");
    a.close();  // the close box accepts
    EXPECT_EQ(letto, 1);
    a.click(1);
    EXPECT_EQ(letto, 0);
    a.click(0);
    EXPECT_EQ(letto, 1);
}

// The dates are valid and cover the invoice, so the notice alone stops this run. The menu count
// stays 0: the desk closes without going back to the menu.
TEST_F(Desk, EscoEndsTheProgramAndWritesNothing) {
    GRDeskTop desk(state, [this] { ++menus; }, folder.path(), answer("S"));
    testing_ui::showActive(desk);
    desk.Text1(0).setValue("01/03/2025");
    desk.Text1(1).setValue("31/03/2025");
    // stampa() hands the notice to this hook, where the test presses a button as the user would.
    desk.onAvviso = [](Avviso& a) { a.click(1); };
    desk.stampa();
    EXPECT_FALSE(desk.isVisible());
    EXPECT_EQ(menus, 0);
    for (const char* f : {patronroll::kPatronRoll, patronroll::kListaTxt, patronroll::kListaCsv, "fd1"})
        EXPECT_FALSE(written(f)) << f;
}

// Three runs on one desk. Each shows the notice again and adds one to the menu count, and each
// replaces the list files of the run before.
TEST_F(Desk, AcceptedOrClosedTheNoticeRunsTheListOnTheFieldsAsTheyStand) {
    GRDeskTop desk(state, [this] { ++menus; }, folder.path(), answer("S"));
    testing_ui::showActive(desk);
    auto enter = [&](int box, const std::string& typed) { testing_ui::enter(desk, desk.Text1(box), typed); };
    // Dates may be typed without slashes and with a two-digit year: 010325 has to count as
    // 01/03/2025, or the invoice of 10/03/2025 would not be in the list below. Enter then moves on
    // to the next control.
    enter(0, "010325");
    EXPECT_TRUE(desk.Text1(1).hasFocus());
    enter(1, "31032025");
    EXPECT_TRUE(desk.T(0).hasFocus());

    int avvisi = 0;
    desk.onAvviso = [&](Avviso& a) {
        ++avvisi;
        a.click(0);
    };
    desk.Chk->setChecked(true);
    desk.stampa();
    EXPECT_EQ(menus, 1);
    // The label keeps the last progress message of the run. \x80 is the euro sign in the Windows
    // code page.
    EXPECT_EQ(ui::cp(desk.Label2->text()), "FATTURA 7 del 10/03/2025 per \x80 110,00");
    // Three blank address fields, then CO and I, the VAT number, a blank tax code, and 100, 10 and
    // 0 for the taxable amount, the 10 % VAT and the 20 % VAT. The detail box adds nothing to this
    // line; the document's number and date show in the report only.
    EXPECT_EQ(folder.read(patronroll::kListaTxt), "ROSSI SPA; ; ; ;CO;I;01234567890; ;100;10;0\r\n");
    EXPECT_NE(folder.read("fd1").find(" FAT    7 del 10/03/2025"), std::string::npos);

    // Closed with its close box, the notice counts as read; an end date before the start
    // date, sent back on Enter, still runs: an empty list.
    enter(1, "01022025");
    EXPECT_TRUE(desk.Text1(0).hasFocus());
    desk.onAvviso = [&](Avviso& a) {
        ++avvisi;
        a.close();
    };
    desk.stampa();
    EXPECT_EQ(avvisi, 2);
    EXPECT_EQ(menus, 2);
    EXPECT_TRUE(desk.isVisible());
    // The row of the first run is gone: an empty result still replaces the file.
    EXPECT_EQ(folder.read(patronroll::kListaTxt), "");

    // Both fields empty: the list of an empty period.
    desk.Text1(0).setValue("");
    desk.Text1(1).setValue("");
    desk.stampa();
    EXPECT_EQ(menus, 3);
    EXPECT_EQ(folder.read(patronroll::kListaCsv), "");
}

TEST_F(Desk, AFailedRunSaysWhyAndShowsNoMenu) {
    // The archive goes before the desk is built, so the failure comes from the run itself, after
    // the notice has been accepted. One dialog names the archive, the desk stays open for another
    // try and the menu is not called.
    std::filesystem::remove(folder.path() / A::file::Fatture);
    GRDeskTop desk(state, [this] { ++menus; }, folder.path(), answer("S"));
    testing_ui::showActive(desk);
    desk.onAvviso = [](Avviso& a) { a.click(0); };
    desk.stampa();
    EXPECT_EQ(menus, 0);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_NE(dialogs.asked()[0].text.find("Fatture.mdb"), std::string::npos) << dialogs.asked()[0].text;
    EXPECT_TRUE(desk.isVisible());
}

// The answer "N" takes the place of the "S" given in the other tests; the desk closes by itself
// once shown, with no button pressed.
TEST_F(Desk, ARefusedPasswordClosesTheDesk) {
    GRDeskTop desk(state, [this] { ++menus; }, folder.path(), answer("N"));
    testing_ui::showActive(desk);
    testing_ui::settle();
    EXPECT_FALSE(desk.isVisible());
}

} // namespace

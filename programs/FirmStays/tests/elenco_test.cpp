/*
 * Checks the CreaElenco form, which builds ElencoDitte.txt from the companies of
 * DitteAbituali.mdb. The right list shows the companies found, a click there copies a row to the
 * left list, and a click on the left takes one away. The file changes only when registra() is
 * called. The last test opens the form from the desk to see that the chosen hotel reaches it.
 */
#include "programs/FirmStays/desk.h"
#include "programs/FirmStays/elenco_form.h"
#include "programs/FirmStays/tests/fixture.h"

#include "platform/ui/text.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/screenshot.h"

#include <QImage>

#include <gtest/gtest.h>

namespace firmstays::testing {
namespace {

class ListForm : public Stays {
protected:
    void company(int code, int hotel, const char* name) {
        archives.add("DitteAbituali.mdb", "DitteAbituali", {"Codice", "NumeroHotel", "RagioneSociale"},
                     {{code, hotel, name}});
    }
    // The positions in this result are the ones clicDestra() takes.
    std::vector<std::string> right(const CreaElenco& f) {
        std::vector<std::string> out;
        for (int i = 0; i < f.List1[1]->count(); ++i) out.push_back(ui::cp(f.List1[1]->item(i)->text()));
        return out;
    }
    testing_ui::ScriptedDialogs dialogs;
};

TEST_F(ListForm, TheListStartsFromTheFileAndTheCompaniesFromTheArchive) {
    company(12, 1, "ALFA VIAGGI");
    company(0, 1, "SENZA CODICE");
    company(7, 2, "D'ANGELO");
    scriviElenco(folder.path(), {"     3 BETA"});
    CreaElenco f(folder.path(), std::nullopt);
    EXPECT_EQ(f.caption(), "Elenco Ditte Particolari");
    EXPECT_EQ(f.elenco(), (std::vector<std::string>{"     3 BETA"}));
    // Without a single hotel only codes above 0; with one, only that hotel's companies.
    EXPECT_EQ(right(f), (std::vector<std::string>{"    12 ALFA VIAGGI", "     7 D'ANGELO"}));
    // With hotel 1 given, code 0 is shown too, and D'ANGELO of hotel 2 drops out.
    CreaElenco h(folder.path(), 1);
    EXPECT_EQ(right(h), (std::vector<std::string>{"    12 ALFA VIAGGI", "     0 SENZA CODICE"}));

    f.Text1->setValue("  d'an");  // typed text is normalised: the apostrophe becomes an accent
    f.cerca();
    // The literal is split because A is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(f.Text1->value(), "D\xB4" "AN");
    // The archive holds a plain apostrophe, so the accent matches no name. The next search starts
    // again from the archive and not from this empty list.
    EXPECT_TRUE(right(f).empty());
    f.Text1->setValue("d");
    f.cerca();
    EXPECT_EQ(right(f), (std::vector<std::string>{"     7 D'ANGELO"}));
    f.clicDestra(0);
    f.clicDestra(0);  // twice: written twice
    // Position 0 on the left is still BETA, the line read from the file; the two added rows follow
    // it and remain.
    f.clicSinistra(0);
    EXPECT_EQ(f.elenco(), (std::vector<std::string>{"     7 D'ANGELO", "     7 D'ANGELO"}));
    f.registra();
    EXPECT_EQ(leggiElenco(folder.path()), (std::vector<std::string>{"     7 D'ANGELO", "     7 D'ANGELO"}));
    auto png = testing_ui::saveScreenshot(f, "FirmStays_CreaElenco");
    EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
}

TEST_F(ListForm, FiftyCompaniesAtMostAndEsciWritesNothing) {
    // Adding 100 gives every name three digits, so the order by name is also the order by code.
    for (int i = 1; i <= 60; ++i) company(i, 1, ("DITTA " + std::to_string(100 + i)).c_str());
    scriviElenco(folder.path(), {"     1 DITTA 101"});
    CreaElenco f(folder.path(), std::nullopt);
    EXPECT_EQ(right(f).size(), 50u);
    // Changes the list in the form first, so that leaving by Tasto[1] has something to discard.
    f.clicDestra(5);
    f.Tasto[1]->click();
    EXPECT_EQ(leggiElenco(folder.path()), (std::vector<std::string>{"     1 DITTA 101"}));
}

TEST_F(ListForm, TheDeskOpensItForItsHotel) {
    hotel(2, "HOTEL BELVEDERE", 30);
    company(5, 2, "GAMMA");
    company(6, 1, "DELTA");
    framework::ProgramState state;
    PADeskTop desk(state, {}, folder.path());
    desk.Chk(0).setChecked(true);
    std::vector<std::string> seen;
    // The hook gets the form while the desk has it open; the rows are copied out there because the
    // test has no other hold on that form.
    desk.onElenco = [&](CreaElenco& f) { seen = right(f); };
    desk.Elenco->click();
    EXPECT_EQ(seen, (std::vector<std::string>{"     5 GAMMA"}));
}

} // namespace
} // namespace firmstays::testing

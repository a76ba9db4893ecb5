/*
 * Drives the column editor against small seeded archives and checks both what its lists show and
 * what the column table holds afterwards. The fixture seeds the codes and creates the column
 * tables before each test, and its helpers choose a column and type a heading through the editor's
 * own handlers. A click on an item therefore acts on the column and heading set just before it, so
 * the order of the calls matters. Messages are recorded by the scripted dialogs, and tests count
 * them in the order they came.
 */
#include "framework/column_settings/editor.h"

#include "framework/filtered/stampa_form.h"
#include "platform/db/recordset.h"
#include "platform/text/vb.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>
#include <QTimer>


#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace framework::column_settings;

class Editing : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        // The seeded arrangement of hotel 2 must stay out of the lists; the expected count of 4
        // depends on this number.
        state.NumeroHotel = 1;
        // Two 6-character codes that the list shows alike (their first 5 characters).
        archives.add("Arrangiamenti.mdb", "NomiArrangiamenti", {"NumeroHotel", "Sigla", "Descrizione"},
                     {{1, "BB", "Pernottamento e colazione"},
                      {1, "WEEKN1", "Fine settimana"},
                      {1, "WEEKN2", "Fine settimana lungo"},
                      {1, "HB", "Mezza pensione"},
                      {2, "XX", "Altro albergo"}});
        // Heads are the items whose code is their billing group.
        archives.add("VociFattura.mdb", "VociFattura", {"NumeroHotel", "Codice", "GruppoFatturazione", "Descrizione"},
                     {{1, 1, 1, "Pernottamento"}, {1, 2, 1, "Supplemento"}, {1, 10, 10, "Bar"}, {1, 11, 10, "Caffè"}});
        // Both column stores are needed, because the tests open editors on ImpCGA as well as on
        // ImpCHF.
        creaDatabaseColonne(folder.path(), ImpCGA());
        CreaColonneHF(folder.path());
    }
    // The line of `list` that begins with `inizio` (after blanks).
    int riga(Editor& e, int lista, const std::string& inizio) {
        // Returns the first match. "WEEKN" would find WEEKN1 and never WEEKN2, which is why the
        // first test clicks that row by its number.
        for (int i = 0; i < e.List1(lista).count(); ++i)
            if (text::Trim(e.List1(lista).item(i)).starts_with(inizio)) return i;
        // The failure is recorded but the test runs on, so the caller still receives -1.
        ADD_FAILURE() << "no line " << inizio;
        return -1;
    }
    // Reads the table itself, not the editor's lists. Sorting by column and then by code makes the
    // result independent of the order of the clicks: BB comes before WEEKN2 although it is added
    // second.
    std::vector<std::string> colonne(const Istanza& istanza) {
        return archives.rowsAsText(istanza.archivioColonne,
                                   "SELECT * FROM " + istanza.tabellaColonne + " ORDER BY NumeroColonna, " +
                                       istanza.chiaveColonne,
                                   {"NumeroColonna", "Intestazione", istanza.chiaveColonne, "Descrizione"});
    }
    // Columns count from 1 and combo entries from 0, so column 2 is entry 1. The handler is called
    // directly because choosing the entry that is already current would not count as a change in
    // Qt, and the tests do choose the same column twice.
    void scegli(Editor& e, int colonna) {
        e.Combo1->setCurrentIndex(colonna - 1);
        e.sceltaColonna();
    }
    void intesta(Editor& e, const std::string& testo) {
        e.Text1->setValue(testo);
        e.invioIntestazione();
    }

    // GoogleTest builds a new fixture for each test, so the recorded messages start empty every
    // time.
    testing_ui::ScriptedDialogs dialogs;
    framework::ProgramState state;
};

TEST_F(Editing, AClickAddsTheWholeCodeOfTheRowAndAnotherRemovesIt) {
    Editor e(ImpCGA(), state, folder.path());
    EXPECT_EQ(e.caption(), "Impostazione Colonne Arrangiamenti");
    EXPECT_EQ(e.Combo1->count(), 9);
    EXPECT_EQ(text::RTrim(ui::cp(e.Label1(3).text())), "Sigla  Descrizione");
    ASSERT_EQ(e.List1(1).count(), 4) << "hotel 1's arrangements";
    // HB was seeded last, yet the two WEEKN rows stand at 2 and 3: the list is ordered by code.
    // Only the description tells these two rows apart.
    EXPECT_EQ(text::RTrim(e.List1(1).item(2)), "WEEKN  Fine settimana");
    EXPECT_EQ(text::RTrim(e.List1(1).item(3)), "WEEKN  Fine settimana lungo");
    scegli(e, 2);
    intesta(e, "week'end");
    // Enter turns the heading into capitals and the apostrophe into an acute accent; the stored
    // rows below carry the same form.
    EXPECT_EQ(e.Text1->value(), "WEEK´END");
    e.clickVoce(3);  // WEEKN2, shown as WEEKN
    e.clickVoce(riga(e, 1, "BB"));
    EXPECT_EQ(colonne(ImpCGA()), (std::vector<std::string>{"2 WEEK´END BB Pernottamento e colazione",
                                                           "2 WEEK´END WEEKN2 Fine settimana lungo"}));
    ASSERT_EQ(e.List1(0).count(), 2);
    // The line shows only five characters of the code, but the row removed must be that of WEEKN2.
    e.clickColonna(riga(e, 0, "WEEKN"));
    EXPECT_EQ(colonne(ImpCGA()), (std::vector<std::string>{"2 WEEK´END BB Pernottamento e colazione"}));
    e.clickColonna(0);
    EXPECT_TRUE(colonne(ImpCGA()).empty());
    // The column is gone with its last row: no heading when chosen again.
    scegli(e, 2);
    EXPECT_EQ(e.Text1->value(), "");
    EXPECT_EQ(e.List1(0).count(), 0);
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Editing, AnItemInAnotherColumnIsRefusedNamingItAndAClickWithoutHeadingIsIncomplete) {
    Editor e(ImpCHF(), state, folder.path());
    EXPECT_EQ(e.Combo1->count(), 10);
    // Items 2 and 11 belong to groups 1 and 10, so they are left out.
    ASSERT_EQ(e.List1(1).count(), 2) << "billing-group heads only";
    // Codes are right-aligned in six characters: five blanks before 1, four before 10.
    EXPECT_EQ(text::RTrim(e.List1(1).item(0)), "     1 Pernottamento");
    EXPECT_EQ(text::RTrim(e.List1(1).item(1)), "    10 Bar");

    // Column 5 has no heading yet, so the click must warn and add nothing.
    scegli(e, 5);
    e.clickVoce(0);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].title, "Dati Incompleti");
    EXPECT_EQ(dialogs.asked()[0].text, "E' Necessario intestare prima la colonna!");
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Warning);

    scegli(e, 3);
    intesta(e, "camere");
    e.clickVoce(0);
    scegli(e, 5);
    intesta(e, "extra");
    // Item 1 already belongs to column 3. The refusal names that column with its heading, and
    // column 5 stays empty.
    e.clickVoce(0);
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].title, "Codice Errato");
    EXPECT_EQ(dialogs.asked()[1].text, "Gruppo Fatturazione già utilizzato!\r\nColonna : 3 (CAMERE)");
    EXPECT_EQ(dialogs.asked()[1].icon, ui::Icon::None);
    EXPECT_EQ(colonne(ImpCHF()), (std::vector<std::string>{"3 CAMERE 1 Pernottamento"}));
    EXPECT_EQ(e.List1(0).count(), 0);

    // A new heading goes only into the rows added after it.
    scegli(e, 3);
    EXPECT_EQ(e.Text1->value(), "CAMERE");
    intesta(e, "stanze");
    e.clickVoce(1);
    scegli(e, 3);
    // The heading comes back from the stored rows, where item 1 still carries CAMERE, not from the
    // text typed last.
    EXPECT_EQ(e.Text1->value(), "CAMERE");
    EXPECT_EQ(colonne(ImpCHF()), (std::vector<std::string>{"3 CAMERE 1 Pernottamento", "3 STANZE 10 Bar"}));
}

TEST_F(Editing, TheHiddenWordOpensTheCreditsOnlyInRoomForecast) {
    // The word empties the heading box in both editors, but the two passes together may raise only
    // one message.
    for (const Istanza* i : {&ImpCGA(), &ImpCHF()}) {
        Editor e(*i, state, folder.path());
        intesta(e, "kelp");
        EXPECT_EQ(e.Text1->value(), "");
    }
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_NE(dialogs.asked()[0].text.find("RoomForecast"), std::string::npos);
}

TEST_F(Editing, PrintOpensTheFilteredPrintOfTheReportName) {
    std::filesystem::copy_file(testing_support::sourceDir() /
                                   "programs/RoomForecast/install/ColonneGA.stp",
                               folder.path() / "ColonneGA.stp");
    Editor e(ImpCGA(), state, folder.path());
    testing_ui::showActive(e);
    // Pending events must run first, since the focus arrives only once the window is active.
    testing_ui::settle();
    EXPECT_TRUE(e.Combo1->hasFocus());
    testing_ui::saveScreenshot(e, "RoomForecast_ImpCGA");
    std::string caption;
    // The print form is modal, so the click on print does not return until the form is closed. The
    // timer keeps firing inside the form's event loop and closes it from there.
    QTimer clerk;
    clerk.setInterval(10);
    QObject::connect(&clerk, &QTimer::timeout, [&] {
        auto* form = dynamic_cast<framework::filtered::Stampa*>(QApplication::activeModalWidget());
        if (!form) return;
        // Stopped before the click, so that no later tick acts on a form that is already closing.
        clerk.stop();
        // Copied while the form is open, because it is compared after the form has closed.
        caption = form->caption();
        form->Tasto_Click(1);  // "&Esci"
    });
    clerk.start();
    e.Tasto_Click(0);
    EXPECT_EQ(state.NomeStampa, "ColonneGA");
    EXPECT_EQ(caption.substr(0, 8), "Stampa -");
}

} // namespace

/*
 * Checks the contract search, from the four boxes to the filter they make, the rows it finds and
 * the number handed back. The form writes its answer into a variable of the caller: a single match
 * is confirmed at once, several wait for a click on a row, and leaving without a choice gives 0.
 * The last tests cover the keys that move between the boxes and the contract desk that opens the
 * search and loads its answer.
 */
#include "programs/ZARUZODOR/trova_cont.h"

#include "programs/ZARUZODOR/contr_dt.h"
#include "programs/ZARUZODOR/tests/prova.h"

#include "platform/files/files.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace zaruzodor;

namespace {

// The boxes are number, name, company and arrival. A usable number makes the others drop out, and
// "N12" is read as 12; "0" and "-3" are no number, so the others count. Blank boxes add nothing,
// wildcards are bracketed and quotes doubled, so that A* becomes 'A[*]*'.
TEST(CriterioRicerca, TheNumberAloneOrTheBoxesAsLiteralValues) {
    struct Caso {
        CaselleRicerca caselle;
        const char* atteso;
    };
    for (const Caso& c : std::initializer_list<Caso>{
             {{"", "", "", ""}, "[NumeroHotel] = 1"},
             {{"12", "ROSSI", "ACME", "01/03/2026"}, "[NumeroHotel] = 1 and [NumeroProgressivo] = 12"},
             {{"N12", "", "", ""}, "[NumeroHotel] = 1 and [NumeroProgressivo] = 12"},
             {{"0", "A*", " ", ""}, "[NumeroHotel] = 1 and [NomeCliente] Like 'A[*]*'"},
             {{"-3", "D'A", "[X]?#", "01/03/2026"},
              "[NumeroHotel] = 1 and [NomeCliente] Like 'D''A*' and [RagioneSociale] Like '[[]X][?][#]*' and "
              "[DataArrivo] = '20260301'"}}) {
        EXPECT_EQ(criterioRicerca(c.caselle), c.atteso) << c.caselle[0] << "|" << c.caselle[1];
    }
}

class Ricerca : public testing_support::InArchivesFolder {
protected:
    testing_ui::ScriptedDialogs dialogs;
    // Neither a contract nor the 0 of a search given up, so a test can see that nothing has been
    // answered yet. Forms opened in the same test share it.
    long scelto = -1;
    void SetUp() override {
        // Table order differs from number order on purpose.
        prova::aggiungiContratti(folder.path(), {{3, "ROSSI BRUNO", " ", "20260401"},
                                                 {1, "ROSSI ANNA", "ACME SRL", "20260301"},
                                                 {4, "A*STERISCO"},
                                                 {5, "ALFA"},
                                                 {6, "ROSSI ALTRO HOTEL", " ", " ", 2},
                                                 {123456, "VERDI CARLO", "LUNGA DITTA DI NOME SRL", "20261231"}});
    }
    std::unique_ptr<TrovaCont> form() {
        auto f = std::make_unique<TrovaCont>(scelto, "", folder.path());
        testing_ui::showActive(*f);
        return f;
    }
    static std::vector<std::string> righe(TrovaCont& f) {
        std::vector<std::string> out;
        for (int i = 0; i < f.List1().count(); ++i) out.push_back(f.List1().item(i));
        return out;
    }
};

// ROSSI ALTRO HOTEL is left out because it belongs to hotel 2. The other two come in table order,
// 3 before 1, and a click on row 1 therefore gives contract 1.
TEST_F(Ricerca, TwoMatchesWaitForAClickAndTheRowsShowTheColumns) {
    auto f = form();
    f->Text1(1).setValue("rossi");
    f->T_Click(2);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Label1(4).text().toStdString(), "Contr  Arrivo      Cliente              Ditta                ");
    EXPECT_EQ(righe(*f), (std::vector<std::string>{"     3 01/04/2026  ROSSI BRUNO                               ",
                                                   "     1 01/03/2026  ROSSI ANNA           ACME SRL             "}));
    EXPECT_EQ(f->numeri(), (std::vector<long>{3, 1}));
    EXPECT_EQ(scelto, -1);
    f->List1_Click(1);
    EXPECT_EQ(scelto, 1);
    EXPECT_FALSE(f->isVisible());
}

// As a wildcard A* would also find ALFA and the form would wait; taken literally it finds just
// contract 4.
TEST_F(Ricerca, TheNameIsALiteralBeginningAndTheNumberWinsOverTheName) {
    auto f = form();
    f->Text1(1).setValue("A*");
    f->T_Click(2);
    EXPECT_EQ(scelto, 4);  // one match: confirmed at once
    EXPECT_FALSE(f->isVisible());

    auto g = form();
    g->Text1(0).setValue("N5");  // read through the number filter, Enter or not
    g->Text1(1).setValue("ROSSI");
    g->T_Click(2);
    // Contract 5 is ALFA: the name ROSSI had no say.
    EXPECT_EQ(scelto, 5);

    // No match keeps the form open with an empty list, so the clerk can try again or leave.
    auto h = form();
    h->Text1(0).setValue("77");
    h->T_Click(2);
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(h->List1().count(), 0);
    h->T_Click(0);
    EXPECT_EQ(scelto, 0);

    auto tutti = form();
    tutti->T_Click(2);
    // Empty boxes find the whole hotel, which is why 6, of hotel 2, is missing.
    EXPECT_EQ(tutti->numeri(), (std::vector<long>{3, 1, 4, 5, 123456}));
    tutti->T_Click(1);
    EXPECT_EQ(scelto, 0);
}

// Numbers 1000 to 1304 are 305 rows; the first 300 end at 1299.
TEST_F(Ricerca, AtMostThreeHundredRowsInTableOrder) {
    std::vector<prova::Riga> molte;
    for (long n = 1000; n < 1305; ++n) molte.push_back({n, "BIANCHI"});
    prova::aggiungiContratti(folder.path(), molte);
    auto f = form();
    f->Text1(1).setValue("BIANCHI");
    f->T_Click(2);
    ASSERT_EQ(f->numeri().size(), 300u);
    EXPECT_EQ(f->numeri().front(), 1000);
    EXPECT_EQ(f->numeri().back(), 1299);
}

TEST_F(Ricerca, EnterAndEscMoveAsTheBoxesSay) {
    auto f = form();
    // A usable number goes straight to the search button, while 0 and ".12" go on to the name. The
    // apostrophe becomes an acute accent, and its literal is split because the A after \xB4 would
    // be read as another hex digit. An impossible date is cleared and keeps the focus; a blank one
    // passes.
    prova::invii(*f, {{0, "0", "0", &f->Text1(1)},
                      {0, "n.12", ".12", &f->Text1(1)},
                      {0, "12", "12", &f->T(2)},
                      {1, "d'angelo", "D\xB4" "ANGELO", &f->Text1(2)},
                      {2, "acme", "ACME", &f->Text1(3)},
                      {3, "310226", "", &f->Text1(3)},
                      {3, "010326", "01/03/2026", &f->T(2)},
                      {3, " ", " ", &f->T(2)}});
    for (auto [da, a] : {std::pair{3, 2}, std::pair{2, 1}, std::pair{1, 0}}) {
        f->Text1(da).setFocus();
        testing_ui::press(*f, Qt::Key_Escape);
        EXPECT_TRUE(f->Text1(a).hasFocus()) << da;
    }
    testing_ui::press(*f, Qt::Key_Escape);
    EXPECT_TRUE(f->T(1).hasFocus());
}

TEST_F(Ricerca, ADateFindsThatStart) {
    auto f = form();
    f->Text1(3).setValue("01/04/2026");
    f->T_Click(2);
    EXPECT_EQ(scelto, 3);
}

TEST_F(Ricerca, ALongNumberFoundByNameIsLoadedWholeByTheDesk) {
    archives.create("Scheda_Cliente.mdb");
    framework::ProgramState state;
    ContrDT desk(state, Seams{.trova = apriRicerca}, folder.path());
    testing_ui::showActive(desk);
    std::string riga;
    // Set up before T_Click(6), which opens the search as a modal form and returns only once it is
    // closed.
    testing_ui::whenModal([&](QWidget& w) {
        auto& f = dynamic_cast<TrovaCont&>(w);
        f.Text1(1).setValue("VERDI");
        f.Text1(2).setValue("LUNGA");
        f.T_Click(2);
        // The single match has already closed the form, but its row can still be read.
        if (f.List1().count() > 0) riga = f.List1().item(0);
    });
    desk.T_Click(6);
    EXPECT_EQ(riga.substr(0, 6), " 12345");  // the list shows five digits
    EXPECT_EQ(desk.contratto().ContrattoCorrente, 123456);
    EXPECT_EQ(desk.frame().title().toStdString(), "Dati Contratto n. 123456");
    EXPECT_EQ(desk.Text1(0).value(), "VERDI CARLO");
    EXPECT_EQ(desk.Text1(12).value(), "LUNGA DITTA DI NOME SRL");
    EXPECT_EQ(desk.Text1(19).value(), "31/12/2026");
    // The number to load is back at 0 once the desk has loaded it.
    EXPECT_EQ(desk.ContrattoDaCaricare, 0);
}

TEST_F(Ricerca, Screenshot) {
    auto f = form();
    f->Text1(1).setValue("ROSSI");
    f->T_Click(2);
    EXPECT_TRUE(files::exists(testing_ui::saveScreenshot(*f, "ZARUZODOR_TrovaCont")));
}

} // namespace

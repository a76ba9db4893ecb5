/*
 * Checks the form for a contract's monthly amount, deposit and invoice item, from the parsing of
 * its boxes to the row in the Zaruzodor table. The parsers are tried alone first; then the form is
 * opened on contract 1, driven through Enter, the list and the save button, and the stored terms
 * are read back as one line of text. The last cases open it on a contract of another hotel, on a
 * number with no row, and from the desk. A refused save must leave the form open, the offending
 * box focused and the row untouched.
 */
#include "programs/ZARUZODOR/cond_contr.h"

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

// An empty or blank box counts as zero, while text that is no number gives nullopt, so a caller
// can tell a cleared box from a mistyped one. In 1.234,50 the points group thousands and the comma
// starts the decimals, giving 1234.5; a second comma, or a minus sign after a digit, spoils the
// number.
TEST(CaselleCondizioni, AmountsAreReadInTheItalianFormAndAnythingElseIsNoNumber) {
    struct Caso {
        const char* box;
        std::optional<double> atteso;
    };
    for (const Caso& c : std::initializer_list<Caso>{{"", 0},
                                                     {"   ", 0},
                                                     {"1234,5", 1234.5},
                                                     {"1.234,50", 1234.5},
                                                     {" 1.234.567,89 ", 1234567.89},
                                                     {"1234.50", 1234.5},  // the point before two decimals, as Enter shows it
                                                     {"0,00", 0},
                                                     {"-12", -12},
                                                     {"abc", std::nullopt},
                                                     {"12a", std::nullopt},
                                                     {"1,2,3", std::nullopt},
                                                     {"-", std::nullopt},
                                                     {"1-2", std::nullopt},
                                                     {"E5", std::nullopt}}) {
        std::optional<text::Currency> v = importoCasella(c.box);
        // Presence is compared before the value, and the box text is printed on failure because
        // all the cases share this loop.
        ASSERT_EQ(v.has_value(), c.atteso.has_value()) << c.box;
        if (v) {
            EXPECT_EQ(*v, text::Currency::fromDouble(*c.atteso)) << c.box;
        }
    }
    EXPECT_EQ(codiceCasella(""), 0);
    EXPECT_EQ(codiceCasella(" 12 "), 12);
    // Codes are whole and not negative. The ten-digit 1234567890 is refused as well, although it
    // is made of digits only.
    for (const char* no : {"1,5", "x", "-3", "1234567890"}) EXPECT_EQ(codiceCasella(no), std::nullopt) << no;
}

class Condizioni : public testing_support::InArchivesFolder {
protected:
    testing_ui::ScriptedDialogs dialogs;
    void SetUp() override {
        // The items are stored out of order, with a code 0 and one of department BAR, so that the
        // sorting and both exclusions of the list show in the tests.
        archives.add("VociFattura.mdb", "VociFattura", {"Codice", "Descrizione", "Reparto"},
                     {{12, "Affitto box", "ARR"}, {0, "Nessuna", "ARR"}, {7, "Bar", "BAR"}, {3, "Affitto", "ARR"}});
        prova::aggiungiContratti(folder.path(), {{1, "ROSSI ANNA"}});
    }
    // The form is shown and made active because the tests ask which box has the focus.
    std::unique_ptr<CondContr> form(long numero = 1) {
        auto f = std::make_unique<CondContr>(numero, folder.path());
        testing_ui::showActive(*f);
        return f;
    }
    // Gives one line per row: monthly amount, deposit and item code with a blank between them, so
    // 1234.5 0 7 is 1234.5 a month, no deposit, item 7.
    std::vector<std::string> condizioni(long numero = 1) {
        return archives.rowsAsText(kArchivio,
                                   "SELECT * FROM Zaruzodor WHERE NumeroProgressivo = " + std::to_string(numero),
                                   {"ImportoMensile", "Cauzione", "CodiceVoce"});
    }
    std::vector<std::string> boxes(CondContr& f) { return {f.Text1(0).value(), f.Text1(1).value(), f.Text1(2).value()}; }
};

// Of the four items only 3 and 12 are offered, in code order with the code right-aligned to five
// places. Nothing is selected at first, and a pick moves on to the save button.
TEST_F(Condizioni, TheListOffersTheLodgingItemsAboveZeroAndAPickSetsTheCode) {
    auto f = form();
    ASSERT_EQ(f->Combo1().count(), 2);
    EXPECT_EQ(f->Combo1().itemText(0).toStdString(), "    3 Affitto");
    EXPECT_EQ(f->Combo1().itemText(1).toStdString(), "   12 Affitto box");
    EXPECT_EQ(f->Combo1().currentIndex(), -1);
    f->Combo1_Click(1);
    EXPECT_EQ(f->Text1(2).value(), "12");
    EXPECT_TRUE(f->T(0).hasFocus());
}

TEST_F(Condizioni, EnterFormatsTheAmountsAndChecksTheItemOfAnyDepartment) {
    auto f = form();
    EXPECT_EQ(boxes(*f), (std::vector<std::string>{"0,00", "0,00", "0"}));
    // Each row holds the box, what is typed, what the box shows after Enter and where the focus
    // goes. The unknown code 999 becomes 0 and keeps the focus in its box; 7 is accepted although
    // the list does not offer it.
    prova::invii(*f, {{0, "1234,5", "1.234,50", &f->Text1(1)},
                      {1, " ", "0,00", &f->Text1(2)},
                      {2, "999", "0", &f->Text1(2)},
                      {2, "7", "7", &f->T(0)}});  // a bar item: typed, it stands
    f->T_Click(0);
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(condizioni(), std::vector<std::string>{"1234.5 0 7"});
}

// The item is compulsory only when there is a monthly amount: 850 with item 0 is refused, whereas
// 0 with a deposit of 1700 is stored with item 0.
TEST_F(Condizioni, AMonthlyAmountNeedsAnItemAndADepositDoesNot) {
    auto f = form();
    // Set without pressing Enter, so the save has to read and check the box by itself.
    f->Text1(0).setValue("850");
    f->T_Click(0);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Codice Voce Errata!");
    EXPECT_EQ(dialogs.asked()[0].title, "Controllo Codice");
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Warning);
    EXPECT_TRUE(f->Text1(2).hasFocus());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(condizioni(), std::vector<std::string>{"0 0 0"});

    f->Text1(0).setValue("0");
    f->Text1(1).setValue("1.700,00");
    f->T_Click(0);
    // The count is still one: the second save asked nothing.
    EXPECT_EQ(dialogs.asked().size(), 1u);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(condizioni(), std::vector<std::string>{"0 1700 0"});
}

// Terms another workstation set while the form was open are not written over.
TEST_F(Condizioni, TermsChangedByAnotherWorkstationSinceTheFormOpenedAreNotWrittenOver) {
    auto f = form();
    // The form has already read a deposit of 0, so the row no longer matches what it was opened
    // on. The save must notice this and leave the 500 in place.
    archives.open(kArchivio).execute("UPDATE Zaruzodor SET Cauzione = 500");
    f->Text1(1).setValue("1.700,00");
    f->T_Click(0);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Errore: Un'altra postazione ha cambiato le condizioni del contratto n. 1 nel "
                                       "frattempo: nulla è stato registrato.");
    EXPECT_EQ(condizioni(), std::vector<std::string>{"0 500 0"});
}

TEST_F(Condizioni, ABoxOfNoNumberIsRefusedAndAnEmptyOneStoresZero) {
    prova::aggiungiContratti(folder.path(), {{2, "BIANCHI"}});
    {
        auto f = form(2);
        f->Text1(0).setValue("");
        f->Text1(1).setValue("");
        f->Text1(2).setValue("");
        f->T_Click(0);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(condizioni(2), std::vector<std::string>{"0 0 0"});
    }
    // One form serves all three cases, which works because a refused save leaves it open.
    auto f = form();
    for (auto [box, testo, messaggio] : {std::tuple{0, "mille", "Importo Mensile non valido"},
                                         std::tuple{1, "1,2,3", "Cauzione Infruttifera non valida"},
                                         std::tuple{2, "1,5", "Codice Voce non valido"}}) {
        // All three boxes are first given good values, then one is spoilt, so the message can only
        // concern that box.
        f->Text1(0).setValue("100");
        f->Text1(1).setValue("0");
        f->Text1(2).setValue("3");
        f->Text1(box).setValue(testo);
        f->T_Click(0);
        ASSERT_FALSE(dialogs.asked().empty());
        // Only the start of the message is compared; whatever follows it is free to change.
        EXPECT_EQ(dialogs.asked().back().text.rfind(messaggio, 0), 0u) << dialogs.asked().back().text;
        EXPECT_TRUE(f->Text1(box).hasFocus()) << box;
        EXPECT_TRUE(f->isVisible());
    }
    EXPECT_EQ(condizioni(), std::vector<std::string>{"0 0 0"});
}

TEST_F(Condizioni, TheContractIsFoundByItsNumberAloneAndWithNoRowNothingIsStored) {
    // This contract is given hotel 2, unlike contract 1, and the form must still find it.
    prova::aggiungiContratti(folder.path(), {{5, "ALTRO HOTEL", " ", " ", 2}});
    {
        db::Database d = archives.open(kArchivio);
        d.execute("UPDATE Zaruzodor SET ImportoMensile = 99.5, CodiceVoce = 3 WHERE NumeroProgressivo = 5");
    }
    auto f = form(5);
    EXPECT_EQ(boxes(*f), (std::vector<std::string>{"99,50", "0,00", "3"}));

    // Contract 8 has no row. Its boxes are empty rather than 0,00, and saving closes the form as
    // accepted without adding a row: the table still holds contracts 1 and 5.
    auto nessuno = form(8);
    EXPECT_EQ(boxes(*nessuno), (std::vector<std::string>{"", "", ""}));
    nessuno->T_Click(0);
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(nessuno->result(), QDialog::Accepted);
    EXPECT_EQ(archives.rowsAsText(kArchivio, "SELECT * FROM Zaruzodor", {"NumeroProgressivo"}).size(), 2u);
}

TEST_F(Condizioni, TheDeskOpensItAfterItsSaveOnTheNewContract) {
    archives.create("Scheda_Cliente.mdb");
    framework::ProgramState state;
    ContrDT desk(state, Seams{.condizioni = apriCondizioni}, folder.path());
    testing_ui::showActive(desk);
    desk.T_Click(7);
    ASSERT_EQ(desk.contratto().ContrattoCorrente, 2);
    desk.Text1(0).setValue("VERDI");
    std::vector<std::string> visto;
    // Set up before the click, since T_Click(5) does not return until the modal form closes. The
    // boxes are copied out here because they can't be read afterwards.
    testing_ui::whenModal([&](QWidget& w) {
        auto& f = dynamic_cast<CondContr&>(w);
        visto = boxes(f);
        f.T_Click(1);
    });
    desk.T_Click(5);
    EXPECT_EQ(visto, (std::vector<std::string>{"0,00", "0,00", "0"}));
    // Contract 2 has a row although the test never pressed save: the desk stored it before opening
    // the form. Leaving by button 1 kept the terms at zero.
    EXPECT_EQ(condizioni(2), std::vector<std::string>{"0 0 0"});
}

TEST_F(Condizioni, Screenshot) {
    auto f = form();
    f->Text1(0).setValue("1.234,50");
    f->Text1(1).setValue("2.469,00");
    // The first line of the list is item 3, so the picture shows all three boxes filled.
    f->Combo1_Click(0);
    EXPECT_TRUE(files::exists(testing_ui::saveScreenshot(*f, "ZARUZODOR_CondContr")));
}

} // namespace

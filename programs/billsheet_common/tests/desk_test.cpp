/*
 * Drives the statement desk through its own fields, boxes and buttons, with dialogs answered by
 * script and the print replaced by a recorder. The Desk fixture adds a hotel registry and guest
 * cards; open() shows the window, enter() looks a room up, and the tests then read the fields, the
 * shared program state, the recorded arguments and the files in the folder. A print goes through
 * the check for a guest, then the check-out question if the settings ask for it, then the
 * statement itself. The guest-type rules are tested first, without a window.
 */
#include "programs/billsheet_common/desk.h"
#include "programs/billsheet_common/statement_data.h"
#include "programs/billsheet_common/tests/fixture.h"

#include "platform/files/files.h"
#include "platform/ui/text.h"
#include "testing/ui/keys.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

using namespace billsheet_test;
using billsheet::Bill3DeskTop;

TEST(GuestType, TheRulesInTheirOrderTheLastThatHoldsWins) {
    // The first five fields are passed to tipoCliente() in this order; a null tipo means that no
    // rule may fit. For example "U" with family 5 and component 1 is first a family member, then
    // is overwritten as head of the room.
    struct Case { db::Value capoFamiglia, codiceFamiglia, codiceGruppo, componente, capoGruppo; const char* tipo; };
    const db::Value null;
    const Case cases[] = {
        {"S", 0, 0, 1, "N", "Capo famiglia"},
        {"S", 0, 7, 1, "N", "Componente gruppo"},            // rule 3 overwrites rule 1
        {"N", 5, 0, 2, "N", "Componente nucleo famigliare"},
        {"N", 5, 7, 2, "N", "Componente gruppo"},
        {"U", 0, 0, 1, "N", "Individuale - capo camera"},
        {"U", 5, 0, 1, "N", "Individuale - capo camera"},    // rule 4 after rule 2
        {"U", 0, 7, 3, "N", "Individuale - non capo camera"},
        {" ", 0, 0, 2, " ", " Individuale"},
        {"N", 0, 0, 1, "N", " Individuale"},
        {"N", 0, 0, 1, "S", nullptr},                        // a group leader in no family: none fits
        {null, 0, 0, 1, "N", nullptr},                       // a rule on a Null field does not hold
        {"U", 0, 0, null, "N", nullptr},
    };
    for (const Case& c : cases) {
        auto got = billsheet::tipoCliente({c.capoFamiglia, c.codiceFamiglia, c.codiceGruppo, c.componente, c.capoGruppo});
        // The Google Test macros are made for use without braces, so the else below belongs to
        // this if. The expected text is turned into a string so that contents are compared, not
        // pointers.
        if (c.tipo) EXPECT_EQ(got, std::optional<std::string>(c.tipo)) << c.capoFamiglia.toText();
        else EXPECT_EQ(got, std::nullopt) << c.capoFamiglia.toText();
    }
}

class Desk : public StatementHotel {
protected:
    // The override replaces the base's SetUp(), so it has to call it before adding to the
    // archives. Card 503 is marked as departed by the "S" before its last two fields, and room 1'2
    // has a quote in its number.
    void SetUp() override {
        StatementHotel::SetUp();
        archives.add("AnagraficaHotels.mdb", "AnagraficaHotels", {"Numero", "NumeroHotel", "RagioneSociale", "CodiceAssistenza"},
                     {{small(1), small(1), "HOTEL UNO", "K"}, {small(2), small(2), "HOTEL DUE", "KT"},
                      {small(0), small(0), "NON IN ELENCO", " "}, {small(3), small(3), "HOTEL TRE", "U"}});
        cards({{1, 501, "101", "PRIMO OSPITE", " ", " ", " ", " ", " ", "20240301", "20240307", "I", " ", "N", "S", 1},
               {1, 502, "101", "SECONDO OSPITE", " ", " ", " ", " ", " ", "20240301", "20240307", "I", " ", "N", "N", 2},
               {1, 503, "102", "PARTITO", " ", " ", " ", " ", " ", "20240301", "20240304", "I", " ", "S", "U", 1},
               {1, 504, "1'2", "CON APOSTROFO", " ", " ", " ", " ", " ", "20240301", "20240307", "I", " ", "N", "U", 1}});
    }
    billsheet::Bill3Layout layout() {
        billsheet::Bill3Layout s;
        s.today = oggi;
        // Stands in for the real print. The arguments are stored before the failure is thrown, so
        // a failing print is recorded too.
        s.print = [this](const billsheet::ArgomentiConto& a, const billsheet::ContestoConto& c) {
            printed.push_back(a);
            contexts.push_back(c);
            if (fail) throw billsheet::StatementError("archivio rotto");
        };
        return s;
    }
    // The pending events are handled before the desk is returned, so a test sees it as it is once
    // shown and activated.
    std::unique_ptr<Bill3DeskTop> open() {
        auto d = std::make_unique<Bill3DeskTop>(layout(), state);
        testing_ui::showActive(*d);
        QApplication::processEvents();
        return d;
    }
    // Setting the value is not enough: the search is started by Return, which has to reach the
    // field, hence the focus first.
    void enter(Bill3DeskTop& d, const std::string& room) {
        d.Text1(0).setFocus();
        d.Text1(0).setValue(room);
        testing_ui::press(d, Qt::Key_Return);
    }
    std::string label(Bill3DeskTop& d) { return ui::text(d.Label1(5)); }
    // Names only: comparing two results shows files created or deleted, not files whose contents
    // changed.
    std::vector<std::string> files() {
        std::vector<std::string> names;
        for (const auto& e : ::files::list(folder.path(), "*")) names.push_back(e.name);
        return names;
    }

    framework::ProgramState state;
    // printed and contexts grow together, so the same index in both belongs to one print.
    std::vector<billsheet::ArgomentiConto> printed;
    std::vector<billsheet::ContestoConto> contexts;
    bool fail = false;
};

TEST_F(Desk, WithoutHandOverTheFirstHotelNoGuestAndAccountOne) {
    auto d = open();
    EXPECT_EQ(d->caption(), "Stampa Estratto Conto");
    // The registry has four rows; the one numbered 0 is kept out of the list.
    EXPECT_EQ(d->Combo1->count(), 3);
    EXPECT_EQ(ui::cp(d->Combo1->itemText(0)), "  1 - HOTEL UNO");
    EXPECT_EQ(d->Combo1->currentIndex(), 0);
    EXPECT_EQ(state.NumeroHotel, 1);
    EXPECT_EQ(state.CodiceAssistenza, "K");
    EXPECT_EQ(d->Text1(0).value(), "");
    EXPECT_EQ(d->Text1(1).value(), "");
    EXPECT_EQ(d->Text1(2).value(), "1");
    EXPECT_TRUE(d->Chk(4).isChecked());
    EXPECT_EQ(QApplication::focusWidget(), &d->Text1(0));
    EXPECT_EQ(d->Opt.chosen(), 0);
    EXPECT_TRUE(d->Chk(0).isChecked() && d->Chk(3).isChecked() && d->Chk(6).isChecked());
    EXPECT_FALSE(d->Chk(1).isChecked() || d->Chk(2).isChecked() || d->Chk(5).isChecked());
}

TEST_F(Desk, ARoomOfTwoGuestsEnterThenNext) {
    auto d = open();
    enter(*d, "101");
    EXPECT_EQ(d->Text1(1).value(), "PRIMO OSPITE");
    EXPECT_EQ(d->codiceCliente(), 501);
    EXPECT_EQ(label(*d), "Capo famiglia");
    EXPECT_EQ(QApplication::focusWidget(), &d->Tasto(0));
    // Button 2 steps to the next guest of the room. Past the last one it empties the fields
    // instead of going round to the first.
    d->Tasto(2).click();
    EXPECT_EQ(d->Text1(1).value(), "SECONDO OSPITE");
    EXPECT_EQ(label(*d), " Individuale");
    EXPECT_EQ(d->Text1(2).value(), "1");
    d->Tasto(2).click();
    EXPECT_EQ(d->Text1(0).value(), "");
    EXPECT_EQ(d->Text1(1).value(), "");
    EXPECT_EQ(d->Text1(2).value(), "");  // empty, not "1"
    EXPECT_EQ(label(*d), "");
    EXPECT_EQ(d->codiceCliente(), 502);  // the code stays; the desk will not print it
    d->Tasto(2).click();                 // nothing to step from
    EXPECT_EQ(d->Text1(1).value(), "");
}

TEST_F(Desk, DepartedGuestsOnlyWithTheInvoiceHolderBox) {
    auto d = open();
    enter(*d, "102");
    EXPECT_EQ(d->Text1(1).value(), "");
    EXPECT_EQ(d->Text1(2).value(), "1");
    d->Chk(1).setChecked(true);
    // Blanks around the room number are ignored, and with the box ticked the departed guest of
    // card 503 is found.
    enter(*d, " 102 ");
    EXPECT_EQ(d->Text1(1).value(), "PARTITO");
    // A quote typed in the field is part of the room number.
    enter(*d, "1'2");
    EXPECT_EQ(d->Text1(1).value(), "CON APOSTROFO");
    // The whole text is compared as a room number, and no card has such a room.
    enter(*d, "1' OR '1'='1");
    EXPECT_EQ(d->Text1(1).value(), "");
}

TEST_F(Desk, TheAccountSelectorAndTheBoardBox) {
    auto d = open();
    enter(*d, "101");
    // The board box follows the account selector: ticked for account 1, cleared for 0 here and for
    // 3 in the hand-over test.
    d->NC->setValue(0);
    EXPECT_EQ(d->Text1(2).value(), "0");
    EXPECT_FALSE(d->Chk(4).isChecked());
    d->NC->setValue(1);
    EXPECT_TRUE(d->Chk(4).isChecked());
    // Back to 0, so the recorded print must have account 0 and the board switched off, although
    // the box was ticked a moment before.
    d->NC->setValue(0);
    d->Opt.setValue(2, true);
    d->Chk(5).setChecked(true);
    d->Tasto(0).click();
    ASSERT_EQ(printed.size(), 1u);
    const auto& a = printed[0];
    EXPECT_EQ(a.NumeroHotel, 1);
    EXPECT_EQ(a.CodiceCliente, 501);
    EXPECT_EQ(a.NumeroConto, 0);
    EXPECT_EQ(a.Layout, 2);
    EXPECT_EQ(a.Fatturato, "S");
    EXPECT_TRUE(a.ImportoUnitario && a.Commento && !a.Arrangiamento && !a.ComplGrpFam && !a.IntestazioneDitta);
    EXPECT_EQ(a.Accoda, 0);
    EXPECT_EQ(contexts[0].CodiceAssistenza, "K");
    EXPECT_TRUE(contexts[0].TotaliReparto);
    EXPECT_EQ(contexts[0].oggi, oggi());
}

TEST_F(Desk, EachActivationGoesBackToTheHandOverAndShowsTheLastGuest) {
    // The hand-over file holds hotel, guest and account, one to a line: hotel 2, guest 345,
    // account 3.
    folder.write("Conto1", "2\r\n345\r\n3\r\n");
    auto d = open();
    EXPECT_EQ(d->Combo1->currentIndex(), 1);
    EXPECT_EQ(state.NumeroHotel, 2);
    EXPECT_EQ(state.CodiceAssistenza, "KT");
    EXPECT_EQ(d->Text1(0).value(), "12");
    EXPECT_EQ(d->Text1(1).value(), "ROSSI MARIO");
    EXPECT_EQ(d->Text1(2).value(), "3");
    EXPECT_FALSE(d->Chk(4).isChecked());
    // A hotel and an account chosen by hand come back to the hand-over's at the next activation.
    d->Combo1->setCurrentIndex(0);
    d->Combo1Click();
    d->NC->setValue(5);
    // Activating again reads the hand-over once more, so it wins over the choices just made by
    // hand.
    d->Activate();
    EXPECT_EQ(state.NumeroHotel, 2);
    EXPECT_EQ(d->Text1(2).value(), "3");
    EXPECT_EQ(d->Text1(1).value(), "ROSSI MARIO");
    EXPECT_EQ(QApplication::focusWidget(), &d->Text1(0));
}

TEST_F(Desk, AHandOverHotelWithoutRegistryRow) {
    // Hotel 7 has no registry row, so the list falls back to its first entry and takes that
    // entry's letters, while the state keeps the number 7 until a hotel is chosen by hand.
    folder.write("Conto1", "7\r\n0\r\n0\r\n");
    auto d = open();
    EXPECT_EQ(state.NumeroHotel, 7);
    EXPECT_EQ(d->Combo1->currentIndex(), 0);
    EXPECT_EQ(state.CodiceAssistenza, "K");  // the first entry's
    d->Combo1->setCurrentIndex(2);
    d->Combo1Click();
    EXPECT_EQ(state.NumeroHotel, 3);
    std::filesystem::remove(folder.path() / "AnagraficaHotels.mdb");
    // With the registry gone the letters fall back to a blank instead of keeping those of the last
    // hotel.
    d->Combo1Click();
    EXPECT_EQ(state.CodiceAssistenza, " ");
}

TEST_F(Desk, PrintWithoutAGuestSaysSoAndWritesNothing) {
    // With this setting a print asks about check-out. The test expects only boxes with a single Ok
    // button, so the check for a guest must come before that question.
    folder.write("Parametri.txt", "S\r\n");
    testing_ui::ScriptedDialogs dialogs;
    auto d = open();
    const auto before = files();
    d->Tasto(0).click();
    enter(*d, "999");  // not found: the fields are emptied
    d->Tasto(0).click();
    // A found guest followed by a failed search: the desk must go by what it shows, not by the
    // code it still holds.
    enter(*d, "101");
    enter(*d, "999");  // the guest code of 101 stays, but no guest is shown
    d->Tasto(0).click();
    EXPECT_TRUE(printed.empty());
    ASSERT_EQ(dialogs.asked().size(), 3u);
    for (const auto& a : dialogs.asked()) {
        EXPECT_EQ(a.title, "Stampa Estratto Conto");
        EXPECT_EQ(a.buttons, ui::Buttons::Ok);
    }
    EXPECT_EQ(files(), before);
}

TEST_F(Desk, TheCheckOutOrderNamesTheFoundCardsRoom) {
    cards({{1, 601, "12B", "CAMERA CON LETTERA", " ", " ", " ", " ", " ", "20240301", "20240307", "I", " ", "N", "U", 1}});
    // Blanks around the S are ignored. The room is also typed in small letters with blanks, so the
    // 12B in the order can only come from the card.
    folder.write("Parametri.txt", " S \r\n");
    folder.write("MSG12B", "x");
    testing_ui::ScriptedDialogs dialogs;
    dialogs.answer(ui::Answer::Yes);
    auto d = open();
    enter(*d, " 12b ");
    d->Tasto(0).click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].title, "Check-Out");
    EXPECT_EQ(dialogs.asked()[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Question);
    EXPECT_EQ(dialogs.asked()[0].text,
              "Vuoi disabilitare gli addebiti automatici?\r\n\r\n(Rispondendo 'Si' sar\xE0 inviato l'ordine di check-out\r\n"
              "ai dispositivi di addebito esterni quali PayTV, Internet, Ristorante, Bar)");
    // The room is filled with zeros on the left to four characters inside the file, 12B becoming
    // 012B, while the file's name keeps it as it is.
    EXPECT_EQ(folder.read("CKO12B"), "CHECKOUT?\r\n012B\r\n'U'\r\n");
    EXPECT_EQ(folder.read("ONO12B"), "CHECKOUT?\r\n012B\r\n");
    // The order also clears the room's waiting message file.
    EXPECT_FALSE(::files::exists(folder.path() / "MSG12B"));
    EXPECT_EQ(printed.size(), 1u);
}

// No, or a room that makes no file name: nothing is written or deleted, and the statement follows.
TEST_F(Desk, WithoutTheOrderTheStatementStillFollows) {
    cards({{1, 602, "1/2", "BARRA", " ", " ", " ", " ", " ", "20240301", "20240307", "I", " ", "N", "U", 1}});
    folder.write("Parametri.txt", "S\r\n");
    // A message file for room 101 that must survive the answer No; the comparison of the file
    // names covers it.
    folder.write("TMSG101", "x");
    struct Case { const char* room; ui::Answer answer; size_t boxes; };
    // Room 101 gets the question alone. A slash separates folders in a path, so 1/2 cannot be part
    // of a file name: after Yes a second box says that the order was not sent.
    for (const Case& c : {Case{"101", ui::Answer::No, 1}, Case{"1/2", ui::Answer::Yes, 2}}) {
        testing_ui::ScriptedDialogs dialogs;
        dialogs.answer(c.answer);
        // The recorder belongs to the fixture and outlives each round, so it is emptied for the
        // count to hold one print.
        printed.clear();
        auto d = open();
        enter(*d, c.room);
        const auto before = files();
        d->Tasto(0).click();
        EXPECT_EQ(files(), before) << c.room;
        EXPECT_EQ(printed.size(), 1u) << c.room;
        ASSERT_EQ(dialogs.asked().size(), c.boxes) << c.room;
        if (c.boxes == 2) {
            EXPECT_EQ(dialogs.asked()[1].text.substr(0, 32), "Ordine di check-out non inviato:");
        }
    }
}

TEST_F(Desk, NoQuestionUnlessTheFirstLineIsS) {
    testing_ui::ScriptedDialogs dialogs;
    auto d = open();
    enter(*d, "101");
    // Only a capital S by itself asks the question. These three contents and the missing file
    // below make the four prints counted at the end.
    for (const char* first : {"s\r\n", "SI\r\n", "N\r\n"}) {
        folder.write("Parametri.txt", first);
        d->Tasto(0).click();
    }
    std::filesystem::remove(folder.path() / "Parametri.txt");
    d->Tasto(0).click();
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(printed.size(), 4u);
}

TEST_F(Desk, AFailingStatementIsToldAndTheDeskStays) {
    testing_ui::ScriptedDialogs dialogs;
    auto d = open();
    enter(*d, "101");
    // Set after the guest is found, so the failure comes from the print alone. The box gives the
    // error's own text on its second line, and the desk stays open until button 1 closes it.
    fail = true;
    d->Tasto(0).click();
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_EQ(dialogs.texts()[0], "Stampa non eseguita:\r\narchivio rotto");
    EXPECT_TRUE(d->isVisible());
    d->Tasto(1).click();
    EXPECT_FALSE(d->isVisible());
}

} // namespace

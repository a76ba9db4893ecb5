/*
 * Drives the desk and the letter-text form as a clerk would, with typed keys, clicks and scripted
 * answers to the dialogs, and checks fields, list, focus and printed report. The Desk fixture
 * builds a new desk for each test on top of Hotel, with a menu callback that only counts its calls
 * and copies the report. Within a test the steps build on each other: fields, list and the
 * dialogs' record carry over, so their order matters.
 */
#include "programs/BookingSheet/bks_desk_top.h"
#include "programs/BookingSheet/testo_estratto.h"
#include "programs/BookingSheet/tests/fixture.h"

#include "platform/ui/text.h"
#include "testing/ui/keys.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/screenshot.h"

#include <QApplication>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bookingsheet::testing {
namespace {

using testing_ui::press;
using testing_ui::type;
using ui::Answer;

class Desk : public Hotel {
protected:
    // The menu callback reads the report file at the moment it is called, so a comparison with
    // reportAtMenu also shows that the report was complete before the menu opened.
    void SetUp() override {
        Hotel::SetUp();
        desk = std::make_unique<BKSDeskTop>(state, [this] {
            ++menus;
            reportAtMenu = files::readLines(reportFile());
        }, [] { return adesso(); });
        testing_ui::showActive(*desk);
    }
    // The desk is destroyed here, while the members of the Hotel fixture still exist.
    void TearDown() override { desk.reset(); }

    // Types over a box's content and presses Enter. The events are processed after the focus
    // change so that whatever the box does on receiving focus is over before the selection; with
    // everything selected, the typed text replaces the old value.
    void enter(ui::TextBox& box, const std::string& typed) {
        box.setFocus();
        QApplication::processEvents();
        box.selectAll();
        type(*desk, typed);
        press(*desk, Qt::Key_Return);
    }
    // The list's lines as shown, padding included, so comparisons also fix the column layout.
    std::vector<std::string> lista() const {
        std::vector<std::string> out;
        for (int i = 0; i < desk->List1->count(); ++i) out.push_back(desk->List1->item(i));
        return out;
    }
    // A click on a line, as the list reports it.
    void clickLine(int i) {
        desk->List1->setListIndex(i);
        desk->List1->setSelected(i, true);
        QApplication::processEvents();
    }
    QWidget* focus() const { return QApplication::focusWidget(); }

    framework::ProgramState state;
    std::unique_ptr<BKSDeskTop> desk;
    // Counts the desk's returns to the menu: it must grow by one for each successful print and
    // stay put after a failure.
    int menus = 0;
    std::vector<std::string> reportAtMenu;
};

// The state before any input: companies chosen, fields empty, only confirmed reservations ticked.
// The field lengths matter to the other tests, since they limit what can be typed.
TEST_F(Desk, AsLoaded) {
    EXPECT_EQ(desk->caption(), "Estratto Conto su Prenotazioni");
    EXPECT_EQ(ui::cp(desk->SSFrame1->title()), "Selezione Dati ");
    const char* opzioni[] = {"Cliente", "Ditta", "Agenzia", "Agente"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ui::text(desk->Opt(i)), opzioni[i]);
        EXPECT_EQ(desk->Opt.value(i), i == 1);
    }
    EXPECT_EQ(desk->tipo(), Tipo::Ditta);
    const std::vector<std::pair<int, int>> text1 = {{0, 40}, {1, 10}, {2, 10}};
    for (const auto& [i, n] : text1) {
        EXPECT_EQ(desk->Text1(i).value(), "");
        EXPECT_EQ(desk->Text1(i).maxLength(), n);
    }
    const std::vector<std::pair<int, int>> text2 = {{0, 5}, {1, 2}, {2, 8}};
    for (const auto& [i, n] : text2) {
        EXPECT_EQ(desk->Text2(i).value(), "");
        EXPECT_EQ(desk->Text2(i).maxLength(), n);
    }
    const char* etichette[] = {"Nominativo .....:", "Imp/Lordo :", "% Commiss. ..:", "IVA appl. :", "Importo Fisso :",
                               "Dal :", "Al :"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(ui::text(desk->Label1(i)), etichette[i]);
    ASSERT_EQ(desk->Combo1->count(), 2);
    EXPECT_EQ(ui::text(*desk->Combo1), "I");
    EXPECT_EQ(ui::cp(desk->Combo1->itemText(1)), "L");
    EXPECT_FALSE(desk->Combo1->isEditable());
    EXPECT_EQ(ui::text(desk->Chk(0)), "Confermate");
    EXPECT_TRUE(desk->Chk(0).isChecked());
    EXPECT_EQ(ui::text(desk->Chk(1)), "Opzionate");
    EXPECT_FALSE(desk->Chk(1).isChecked());
    EXPECT_EQ(ui::text(desk->T(0)), "&Stampa");
    EXPECT_EQ(ui::text(desk->T(1)), "&Esci");
    EXPECT_EQ(ui::caption(desk->menu(1)), "&Dati Generali");
    EXPECT_EQ(desk->List1->count(), 0);
    EXPECT_EQ(state.NumeroHotel, 1);
    // Index 1 holds 31 days, as January does when months are counted from 1.
    EXPECT_EQ(state.GiorniMese[1], 31);
}

TEST_F(Desk, TypingSearchesAndAPickFillsTheCommission) {
    desk->Text1(0).setFocus();
    QApplication::processEvents();
    // The apostrophe has to reach the search as a plain character. The two rows come in name
    // order, ALBA before ANGELO, although their codes, 10 and 7, run the other way.
    type(*desk, "D'A");
    EXPECT_EQ(lista(), (std::vector<std::string>{"D'ALBA SNC                        10 BERGAMO",
                                                 "D'ANGELO SRL                       7 MILANO"}));
    // The pick writes the full name in the box, which searches again and leaves one line. Base,
    // commission and VAT come from the company's row, the fixed amount is "0,00" for any kind, and
    // the focus moves on to the first date.
    clickLine(1);
    EXPECT_EQ(desk->Text1(0).value(), "D'ANGELO SRL");
    EXPECT_EQ(lista(), (std::vector<std::string>{"D'ANGELO SRL                       7 MILANO"})) << "narrowed";
    EXPECT_EQ(ui::text(*desk->Combo1), "I");
    EXPECT_EQ(desk->Text2(0).value(), "10");
    EXPECT_EQ(desk->Text2(1).value(), "22");
    EXPECT_EQ(desk->Text2(2).value(), "0,00");
    EXPECT_EQ(focus(), &desk->Text1(1));

    // Setting the value from code searches just as typing does. This company's row gives "L",
    // where the one before gave "I".
    desk->Text1(0).setValue("DAN");
    clickLine(0);
    EXPECT_EQ(ui::text(*desk->Combo1), "L");
    EXPECT_EQ(desk->Text2(0).value(), "5");
    EXPECT_EQ(desk->Text2(1).value(), "20");

    // A typed "*" matches only itself.
    desk->Text1(0).setValue("*");
    EXPECT_EQ(lista(), (std::vector<std::string>{"*STELLA SNC                        9 LECCO"}));
    // A blank line does nothing.
    desk->Text1(2).setFocus();
    // codiceDellaRiga() finds no code in a blank line, so the pick stops before touching the name
    // or the focus.
    desk->pick("   ");
    EXPECT_EQ(desk->Text1(0).value(), "*");
    EXPECT_EQ(focus(), &desk->Text1(2));
}

// The list, the chosen kind and the rows of the last search can disagree after a change of kind;
// this test fixes what a pick does in each such case.
TEST_F(Desk, AChangeOfKindPicksFromTheNewKindsTable) {
    desk->Text1(0).setValue("V");  // no company begins so
    EXPECT_TRUE(lista().empty());
    desk->Opt(3).click();
    EXPECT_EQ(desk->tipo(), Tipo::Agente);
    EXPECT_EQ(focus(), &desk->Text1(0));
    // The list keeps its lines; a pick then finds its code in the agencies.
    desk->Opt(1).click();
    desk->Text1(0).setValue("D'ANG");
    // Changing from companies to agencies does not search, so the company's line is still there.
    desk->Opt(2).click();
    EXPECT_EQ(lista(), (std::vector<std::string>{"D'ANGELO SRL                       7 MILANO"}));
    // No agency search has been made yet, so code 3 is looked up in the agencies' table itself.
    // Writing the name then runs a search, whose only row is VIAGGI SOLE.
    desk->pick("VIAGGI SOLE                        3 COMO");
    EXPECT_EQ(desk->Text1(0).value(), "VIAGGI SOLE");
    EXPECT_EQ(desk->Text2(0).value(), "0,00");
    EXPECT_EQ(desk->Text2(1).value(), "0");
    // A code the search recordset does not hold leaves the fields.
    desk->Text2(0).setValue("4");
    // Code 7 is a company's and is not among the agencies just found. Name and commission stay as
    // they were, yet the focus still moves to the first date.
    desk->pick("D'ANGELO SRL                       7 MILANO");
    EXPECT_EQ(desk->Text1(0).value(), "VIAGGI SOLE");
    EXPECT_EQ(desk->Text2(0).value(), "4");
    EXPECT_EQ(focus(), &desk->Text1(1));
    // Choosing the chosen kind again changes nothing.
    desk->Opt(2).click();
    EXPECT_EQ(lista(), (std::vector<std::string>{"VIAGGI SOLE                        3 COMO"}));
}

TEST_F(Desk, AHundredLinesAtMost) {
    testing_support::Rows rows;
    // The rows go in from 150 down to 1, against name order, so a list starting at 001 shows that
    // sorting comes before the cut at 100. The three-digit padding makes text order equal to
    // number order.
    for (int i = 150; i >= 1; --i) {
        char name[32];
        std::snprintf(name, sizeof name, "ROSSI %03d", i);
        rows.push_back({1, i + 100, name});
    }
    archives.add(archives::file::ClientiAbituali, "ClientiAbituali", {"NumeroHotel", "Codice", "CognomeNome"}, rows);
    desk->Opt(0).click();
    desk->Text1(0).setValue("ROSSI");
    const std::vector<std::string> l = lista();
    ASSERT_EQ(l.size(), 100u);
    EXPECT_EQ(l[0].substr(0, 9), "ROSSI 001");
    EXPECT_EQ(l[99].substr(0, 9), "ROSSI 100");  // ROSSI MARIO sorts after the numbers
    clickLine(0);
    EXPECT_EQ(desk->Text1(0).value(), "ROSSI 001");
    // The client kind gives "0,00" for VAT, where an agency gives "0".
    EXPECT_EQ(desk->Text2(1).value(), "0,00");
}

// Enter checks and rewrites a field, then moves the focus: onward when the value is accepted, back
// to the same box when a date is wrong.
TEST_F(Desk, TheFieldsOnEnter) {
    struct Step {
        ui::TextBox* box;
        std::string typed;
        std::string after;
        QWidget* next;
    };
    // Typed text, text after Enter and the box that gets the focus. The name is put in capitals,
    // with its apostrophe turned into the byte B4; its literal is split because the A after it
    // would be read as part of the hex escape. The letter in "a2" is dropped, "1234,5" becomes
    // "1.234,50", which just fills the eight places of its box, and "010724" becomes 01/07/2024.
    // An impossible date such as 31/02/2024 is cleared and holds the focus.
    const std::vector<Step> steps = {
        {&desk->Text1(0), "d'angelo", "D\xB4" "ANGELO", &desk->Text1(1)},
        {&desk->Text2(0), "7,5", "7,50", &desk->Text2(1)},
        {&desk->Text2(1), "a2", "2", &desk->Text2(2)},
        {&desk->Text2(2), "1234,5", "1.234,50", &desk->Text1(1)},
        {&desk->Text1(1), "31/02/2024", "", &desk->Text1(1)},
        {&desk->Text1(1), "010724", "01/07/2024", &desk->Text1(2)},
        {&desk->Text1(2), "32/07/2024", "", &desk->Text1(2)},
        {&desk->Text1(2), "31072024", "31/07/2024", &desk->T(0)},
    };
    for (const Step& s : steps) {
        enter(*s.box, s.typed);
        EXPECT_EQ(s.box->value(), s.after) << s.typed;
        EXPECT_EQ(focus(), s.next) << s.typed;
    }
    // From after to: both stay, the focus goes back to the first date.
    enter(desk->Text1(1), "01/08/2024");
    enter(desk->Text1(2), "31/07/2024");
    EXPECT_EQ(desk->Text1(1).value(), "01/08/2024");
    EXPECT_EQ(desk->Text1(2).value(), "31/07/2024");
    EXPECT_EQ(focus(), &desk->Text1(1));
    // A wrong first date is cleared when the second is entered.
    desk->Text1(1).setValue("99/99/2024");
    enter(desk->Text1(2), "31/07/2024");
    EXPECT_EQ(desk->Text1(1).value(), "");
    EXPECT_EQ(focus(), &desk->Text1(1));
}

// Yes to the first question prints the table; No leads to a second question, the letter's
// language. Each print starts from the same fields, so the three reports differ only by the
// answers given.
TEST_F(Desk, ThePrintChoiceAsksTwiceAndEndsInTheMenu) {
    desk->Text1(0).setValue("D'ANGELO SRL");
    desk->Text2(0).setValue("10");
    desk->Text2(1).setValue("22");
    desk->Text1(1).setValue("01/07/2024");
    desk->Text1(2).setValue("31/07/2024");
    desk->Chk(1).setChecked(true);
    const DatiEstratto d = desk->dati();
    // Chk(0) is ticked from the start, so ticking Chk(1) as well asks for both kinds of
    // reservation, which the desk passes on as '*'.
    EXPECT_EQ(d.tipi, '*');
    EXPECT_EQ(d.base, "I");
    testiLettera();

    testing_ui::ScriptedDialogs dialogs;
    dialogs.answer(Answer::Yes);
    desk->T(0).click();
    ASSERT_EQ(menus, 1);
    EXPECT_EQ(reportAtMenu, golden("tabella.txt"));
    // The table needs one question only; the language is not asked.
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Tabella (Si) o Lettera (No)?");
    EXPECT_EQ(dialogs.asked()[0].title, "Stampa Estratto");
    EXPECT_EQ(dialogs.asked()[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Question);

    dialogs.answer(Answer::No).answer(Answer::Yes);
    desk->T(0).click();
    ASSERT_EQ(menus, 2);
    EXPECT_EQ(reportAtMenu, golden("lettera_italiano.txt"));
    // asked() keeps growing over the test: entry 0 is the table's question, entries 1 and 2 are
    // the two of this letter.
    EXPECT_EQ(dialogs.asked()[2].text, "Italiano (Si) o Inglese (No)?");
    EXPECT_EQ(dialogs.asked()[2].title, "Stampa Estratto");

    dialogs.answer(Answer::No).answer(Answer::No);
    desk->T(0).click();
    ASSERT_EQ(menus, 3);
    EXPECT_EQ(reportAtMenu, golden("lettera_inglese.txt"));

    // Neither box: the empty statement.
    desk->Chk(0).setChecked(false);
    desk->Chk(1).setChecked(false);
    dialogs.answer(Answer::Yes);
    desk->T(0).click();
    ASSERT_EQ(menus, 4);
    EXPECT_EQ(reportAtMenu.size(), 13u);

    // A failure: the clerk is told, no menu, the report stays.
    archives.open(archives::file::AnagraficaHotels).execute("DELETE FROM AnagraficaHotels");
    dialogs.answer(Answer::No).answer(Answer::Yes);
    desk->T(0).click();
    EXPECT_EQ(menus, 4);
    // Only the start of the message is compared; rfind() with position 0 matches nowhere but at
    // the beginning.
    EXPECT_EQ(dialogs.asked().back().text.rfind("Stampa non eseguita:\r\nL'anagrafica degli alberghi", 0), 0u);
    EXPECT_EQ(dialogs.asked().back().icon, ui::Icon::Critical);
    // Still the 13 lines of the empty statement printed before, so the failed letter did not
    // overwrite them.
    EXPECT_EQ(report().size(), 13u);
    // No scripted answer is left over: the desk asked exactly as many questions as expected.
    EXPECT_EQ(dialogs.pending(), 0u);
    EXPECT_TRUE(desk->isVisible());
}

TEST_F(Desk, TheLetterTextsReloadAtEveryActivation) {
    testiLettera();
    desk->menu(1).trigger();
    TestoEstratto* t = desk->testoEstratto();
    ASSERT_NE(t, nullptr);
    testing_ui::showActive(*t);
    EXPECT_EQ(t->caption(), "Inserimento Testo per Estratto");
    EXPECT_FALSE(t->isModal());
    EXPECT_EQ(ui::cp(t->SSFrame1->title()), "Testo ");
    EXPECT_EQ(ui::text(t->Label1(0)), "% Caparra .....................:");
    EXPECT_EQ(ui::text(t->Label1(9)), "Importo Consumi .........:");
    EXPECT_EQ(ui::text(t->Command1(0)), "&Registra");
    EXPECT_EQ(ui::text(t->Command1(1)), "&Esci");
    EXPECT_EQ(t->Text1(0).maxLength(), 2);
    EXPECT_EQ(t->Text1(0).value(), "30");
    EXPECT_EQ(t->Text1(3).value(), "Banca del Lago - Filiale di Como");
    EXPECT_EQ(t->Text1(9).value(), "25,00");
    EXPECT_EQ(QApplication::focusWidget(), &t->Text1(0));

    // Enter walks the boxes and ends on "&Registra".
    for (int i = 0; i < 10; ++i) press(*t, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &t->Command1(0));

    // Edits not registered give way to the file when the form becomes active again.
    t->Text1(1).setValue("NON REGISTRATO");
    // Going to the desk and back makes the form active again, which runs carica() and brings back
    // the file's line.
    testing_ui::showActive(*desk);
    testing_ui::showActive(*t);
    EXPECT_EQ(t->Text1(1).value(), "LA DIREZIONE");

    // Registered, they stay.
    t->Text1(1).setValue("IL DIRETTORE");
    t->Command1(0).click();
    EXPECT_TRUE(t->isVisible());
    testing_ui::showActive(*desk);
    testing_ui::showActive(*t);
    EXPECT_EQ(t->Text1(1).value(), "IL DIRETTORE");
    // The letters read the file under a differently cased name, so this also shows that both sides
    // reach the same one.
    EXPECT_EQ(leggiTestiLettera().righe[1], "IL DIRETTORE");

    // A file of three lines: the other boxes keep their text; no file: every box empty.
    folder.write("BookingSheetT.txt", "10\r\nA\r\nB\r\n");
    // activate() runs the handler directly, with no need to switch windows.
    t->activate();
    EXPECT_EQ(t->Text1(0).value(), "10");
    EXPECT_EQ(t->Text1(2).value(), "B");
    EXPECT_EQ(t->Text1(3).value(), "Banca del Lago - Filiale di Como");
    std::filesystem::remove(folder.path() / "BookingSheetT.txt");
    t->activate();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(t->Text1(i).value(), "") << i;

    // "&Esci" hides this form alone; the desk stays open.
    t->Command1(1).click();
    EXPECT_FALSE(t->isVisible());
    EXPECT_TRUE(desk->isVisible());
}

// A write that fails must not cost the clerk the lines typed, even though closing the message
// activates the form again.
TEST_F(Desk, AFailedRegistrationKeepsTheBoxes) {
    desk->apriTesto();
    TestoEstratto* t = desk->testoEstratto();
    testing_ui::showActive(*t);
    t->Text1(2).setValue("DA TENERE");
    std::filesystem::create_directory(folder.path() / "BOOKINGSHEETT.TXT");  // a folder in the file's place
    testing_ui::ScriptedDialogs dialogs;
    t->Command1(0).click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text.rfind("Testo non registrato:\r\n", 0), 0u);
    // The scripted dialog gives no activation of its own, so the test makes it. The handler clears
    // the flag and returns without calling carica(), which keeps "DA TENERE" in the box.
    t->activate();  // the box's closing gives the form back
    EXPECT_EQ(t->Text1(2).value(), "DA TENERE");
}

// Saves a picture of each form with sample data; only the existence of the files is checked, not
// what they show.
TEST_F(Desk, Screenshots) {
    desk->Text1(0).setValue("D'A");
    desk->Text1(1).setValue("01/07/2024");
    desk->Text1(2).setValue("31/07/2024");
    EXPECT_TRUE(std::filesystem::exists(testing_ui::saveScreenshot(*desk, "BookingSheet_BKSDeskTop")));
    testiLettera();
    desk->apriTesto();
    testing_ui::showActive(*desk->testoEstratto());
    EXPECT_TRUE(std::filesystem::exists(testing_ui::saveScreenshot(*desk->testoEstratto(), "BookingSheet_TestoEstratto")));
}

} // namespace
} // namespace bookingsheet::testing

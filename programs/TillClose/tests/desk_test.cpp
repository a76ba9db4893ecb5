/*
 * Checks the conversions of the withdrawal by themselves, then drives the desk as a clerk would,
 * with keys, clicks and direct calls of its handlers. The clock is fixed at 16/06/2025 15:05 and
 * the menu is a callback that counts its calls. What a print did is seen from three things: the
 * dialogs asked, that counter and the report fd1 in the test folder. ScriptedDialogs must exist
 * before the action that may raise a message, since it is what records the message.
 */
#include "programs/TillClose/desk.h"
#include "programs/TillClose/prelievo.h"
#include "programs/TillClose/tests/hotel.h"

#include "framework/print/menu_stampa.h"
#include "framework/print/tests/fixture.h"
#include "platform/ui/text.h"
#include "testing/ui/pdf_pages.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace tillclose_test;

// The two readers expect normalised text. valoreImporto drops the point as a grouping mark, so
// "12.5" is worth 125, whereas normalizzaImporto takes a typed "12.50" as twelve and a half. An
// amount that cannot be read counts as 0, but a count that cannot be read gives none, so that the
// desk can refuse it.
TEST(Prelievo, CountsAndAmountsAsTheFieldsHoldThem) {
    struct Count { const char* text; std::optional<long> n; };
    for (const Count& c : {Count{"0", 0}, {"12", 12}, {"05", 5}, {"-5", -5}, {"99", 99}, {"-99", -99}, {"", {}},
                           {"-", {}}, {"123", {}}, {"1.5", {}}, {"1,", {}}, {"5-", {}}, {"--", {}}, {"+1", {}}})
        EXPECT_EQ(tillclose::pezzi(c.text), c.n) << c.text;
    struct Amount { const char* text; const char* value; };
    for (const Amount& a : {Amount{"1.234,50", "1234.5"}, {"0,00", "0"}, {"-2.500,00", "-2500"}, {"12.5", "125"},
                            {"abc", "0"}, {"", "0"}, {" ", "0"}, {"1,2,3", "0"}})
        EXPECT_EQ(tillclose::valoreImporto(a.text), euro(a.value)) << a.text;
    framework::ProgramState state;
    EXPECT_EQ(tillclose::importoPezzi(state, 12, 500), "6.000,00");
    EXPECT_EQ(tillclose::importoPezzi(state, -3, 5), "-15,00");
    EXPECT_EQ(tillclose::normalizzaImporto(state, " 1500 "), "1.500,00");
    EXPECT_EQ(tillclose::normalizzaImporto(state, "12.50"), "12,50");
    EXPECT_EQ(tillclose::normalizzaImporto(state, ""), "0,00");
    EXPECT_EQ(tillclose::normalizzaPezzi(state, " 1a2 "), "12");
    EXPECT_EQ(tillclose::normalizzaPezzi(state, "x"), "0");
}

// Builds a new desk for each test, with today fixed and the print menu replaced by a counter.
class Desk : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        // The callback looks up onMenu when it runs, so a test can set it after the desk is built.
        desk = std::make_unique<tillclose::TillCloseDT>(state, [this] {
            ++menus;
            if (onMenu) onMenu();
        }, adesso);
    }
    // Types into a field and presses Enter there, as the clerk does.
    void enter(ui::TextBox& field, const std::string& typed) {
        testing_ui::showActive(*desk);
        // The events are processed before typing so that the focus has really moved, and selecting
        // everything makes the typed text replace the old value instead of joining it.
        field.setFocus();
        QApplication::processEvents();
        field.selectAll();
        testing_ui::type(*desk, typed);
        testing_ui::press(*desk, Qt::Key_Return);
    }
    std::string totale() { return ui::text(desk->Label2(7)); }
    QWidget* focus() { return QApplication::focusWidget(); }
    bool stampato() { return std::filesystem::exists(folder.path() / "fd1"); }
    // The golden report's breakdown, typed without a single Enter.
    void scriviScomposizione() {
        desk->Text1(1).setValue("166.50");
        // One note of 100, two of 20, two of 5, coins 1,50 and cheques 15 make 100 + 40 + 10 +
        // 1,50 + 15 = 166,50, equal to the withdrawal. Index 16 is the number of cheques and adds
        // nothing.
        for (auto [i, typed] : {std::pair{2, "1"}, {4, "2"}, {6, "2"}, {14, "1.50"}, {16, "1"}, {15, "15"}})
            desk->Text2(i).setValue(typed);
    }

    // Declared before the desk, which keeps a reference to it: members are destroyed in reverse
    // order, so the desk goes first.
    framework::ProgramState state;
    int menus = 0;
    std::function<void()> onMenu;
    std::unique_ptr<tillclose::TillCloseDT> desk;
};

// The starting values already agree, a withdrawal of 0,00 against a total of 0,00.
TEST_F(Desk, LoadShowsTodayAndTheEmptyBreakdown) {
    EXPECT_EQ(desk->caption(), "Chiusura Cassa");
    EXPECT_EQ(totale(), "0,00");
    EXPECT_EQ(desk->SSFrame1().title(), "Selezione dati ");
    EXPECT_EQ(desk->Text1(0).value(), "16/06/2025");
    EXPECT_EQ(desk->Text1(0).objectName(), "Text1(0)");
    EXPECT_EQ(desk->Text1(1).value(), "0,00");
    EXPECT_EQ(desk->Text1(0).maxLength(), 10);
    EXPECT_EQ(desk->Text1(1).maxLength(), 10);
    for (int i = 0; i <= 16; ++i) {
        // The seven note counts and the cheque count are whole numbers of two characters; the
        // other fields hold amounts. Fields 7 to 13 are disabled because the desk works them out
        // from the counts.
        const bool conta = i <= 6 || i == 16;
        EXPECT_EQ(desk->Text2(i).value(), conta ? "0" : "0,00") << i;
        EXPECT_EQ(desk->Text2(i).maxLength(), conta ? 2 : 8) << i;
        EXPECT_EQ(desk->Text2(i).isEnabled(), i < 7 || i > 13) << i;
    }
    EXPECT_EQ(ui::text(desk->Label2(0)), "x \x80 500,00 =");
    EXPECT_EQ(ui::text(desk->Label2(6)), "x \x80     5,00 =");
    EXPECT_EQ(ui::text(desk->T(0)), "&Stampa");
    EXPECT_EQ(ui::text(desk->T(1)), "&Esci");
    EXPECT_TRUE(desk->T(1).font().bold());
    EXPECT_TRUE(desk->Label2(7).font().bold());
    EXPECT_EQ(state.NumeroHotel, 1);
}

// Each Enter renews the amount of its row and the total: 99 x 500 + 3 x 5 = 49.515. From the last
// count the focus jumps to the coins, past the computed amounts.
TEST_F(Desk, TwelveNotesOf500Give6000) {
    enter(desk->Text2(0), "12");
    EXPECT_EQ(desk->Text2(7).value(), "6.000,00");
    EXPECT_EQ(totale(), "6.000,00");
    EXPECT_EQ(focus(), &desk->Text2(1));
    // The largest counts are shown whole, wider than what can be typed.
    enter(desk->Text2(0), "99");
    EXPECT_EQ(desk->Text2(7).value(), "49.500,00");
    enter(desk->Text2(6), "3");
    EXPECT_EQ(desk->Text2(13).value(), "15,00");
    EXPECT_EQ(totale(), "49.515,00");
    EXPECT_EQ(focus(), &desk->Text2(14));
}

// The steps share one desk, so the values add up: one note of 50, coins 1,50 and cheques 15 give
// 66,50. The withdrawal takes no part in that total. The number of cheques comes before their
// amount although its index is higher.
TEST_F(Desk, EnterMovesThroughTheFieldsInTheirOrder) {
    struct Step { std::function<ui::TextBox&()> field; const char* typed; std::function<QWidget*()> next; };
    tillclose::TillCloseDT& d = *desk;
    const Step steps[] = {
        {[&]() -> ui::TextBox& { return d.Text1(0); }, "150625", [&] { return &d.Text1(1); }},
        {[&]() -> ui::TextBox& { return d.Text1(1); }, "166.50", [&] { return &d.T(0); }},
        {[&]() -> ui::TextBox& { return d.Text2(3); }, "1", [&] { return &d.Text2(4); }},
        {[&]() -> ui::TextBox& { return d.Text2(14); }, "1,5", [&] { return &d.T(0); }},
        {[&]() -> ui::TextBox& { return d.Text2(16); }, "2", [&] { return &d.Text2(15); }},
        {[&]() -> ui::TextBox& { return d.Text2(15); }, "15", [&] { return &d.T(0); }},
    };
    for (const Step& s : steps) {
        enter(s.field(), s.typed);
        EXPECT_EQ(focus(), s.next()) << s.typed;
    }
    EXPECT_EQ(d.Text1(0).value(), "15/06/2025");
    EXPECT_EQ(d.Text1(1).value(), "166,50");
    EXPECT_EQ(d.Text2(14).value(), "1,50");
    EXPECT_EQ(d.Text2(15).value(), "15,00");
    EXPECT_EQ(totale(), "66,50");
}

// June has 30 days. The focus stays on the date, so the clerk sees that it was changed before
// going on.
TEST_F(Desk, AnInvalidDateConfirmedWithEnterBecomesToday) {
    enter(desk->Text1(0), "31/06/2025");
    EXPECT_EQ(desk->Text1(0).value(), "16/06/2025");
    EXPECT_EQ(focus(), &desk->Text1(0));
}

TEST_F(Desk, TheChequeCountTakesNoPartInTheTotalItsAmountDoes) {
    enter(desk->Text2(16), "7");
    EXPECT_EQ(totale(), "0,00");
    enter(desk->Text2(15), "120");
    EXPECT_EQ(totale(), "120,00");
    EXPECT_EQ(desk->scomposizione().assegni, 7);
}

// The breakdown first agrees with the withdrawal at 100 and is then raised to 200, so the
// comparison has to be made at the moment of printing. The refusal leads back to the first count.
TEST_F(Desk, AWithdrawalUnequalToTheBreakdownIsRefused) {
    testing_ui::ScriptedDialogs dialogs;
    riempiHotel(archives);
    enter(desk->Text1(1), "100");
    enter(desk->Text2(2), "1");
    enter(desk->Text2(2), "2");  // changed: 200 against 100
    desk->T(0).click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Impostare il formato del prelievo!");
    EXPECT_EQ(dialogs.asked()[0].title, "Prelievo");
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Warning);
    EXPECT_EQ(focus(), &desk->Text2(0));
    EXPECT_FALSE(stampato());
    EXPECT_EQ(menus, 0);
}

// Zero against zero counts as agreement, so a day without a withdrawal needs no input but the
// date.
TEST_F(Desk, AZeroWithdrawalWithAnUntouchedBreakdownPrints) {
    testing_ui::ScriptedDialogs dialogs;
    riempiHotel(archives);
    desk->Text1(0).setValue(kGiorno);
    desk->T(0).click();
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(menus, 1);
    const auto lines = righeReport();
    EXPECT_EQ(lines[0], "HOTEL BELLAVISTA                                            16/06/2025 15:05");
    EXPECT_EQ(lines[1], "                        CHIUSURA CASSA DEL 15/06/2025");
    EXPECT_EQ(lines[lines.size() - 9], "  N.PEZZI DA : \x80 500,00 :  0 per \x80     0,00");
    EXPECT_EQ(lines.back(), "            : Monete   :         \x80     0,00");
}

// No Enter is pressed before the click, so Stampa itself has to normalise the date, fill in the
// computed amounts and renew the total before it compares.
TEST_F(Desk, PrintTakesEveryFieldAsItsEnterWouldLeaveIt) {
    testing_ui::ScriptedDialogs dialogs;
    riempiHotel(archives);
    desk->Text1(0).setValue("150625");
    scriviScomposizione();
    desk->T(0).click();
    // The text after << is evaluated only when the check fails, so [0] is not reached while the
    // list is empty.
    EXPECT_TRUE(dialogs.asked().empty()) << dialogs.texts()[0];
    EXPECT_EQ(desk->Text1(0).value(), kGiorno);
    EXPECT_EQ(desk->Text2(11).value(), "40,00");
    EXPECT_EQ(totale(), "166,50");
    EXPECT_EQ(menus, 1);
    // The same stored report as in the test of the closing itself, so the desk must hand over
    // exactly the day, withdrawal and breakdown used there.
    EXPECT_EQ(righeReport(), golden("golden_report.txt"));
}

// Unlike Enter, which puts today in place of a wrong date, Print expands the digits to 31/06/2025,
// refuses them and leaves them to be corrected. Replacing them silently would print the closing of
// another day.
TEST_F(Desk, PrintRefusesADateThatIsStillNotValidAndKeepsIt) {
    testing_ui::ScriptedDialogs dialogs;
    riempiHotel(archives);
    desk->Text1(0).setValue("310625");
    desk->T(0).click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].title, "Data errata!");
    EXPECT_EQ(desk->Text1(0).value(), "31/06/2025");
    EXPECT_FALSE(stampato());
}

TEST_F(Desk, ACountThatIsNoWholeNumberOfTwoDigitsIsRefused) {
    for (const char* bad : {"1.5", "1,", "5-", "--", "123", "-"}) {
        testing_ui::ScriptedDialogs dialogs;
        // The field normally takes two characters; with three, texts such as "1.5" and "123" can
        // be typed and reach the check.
        desk->Text2(1).setMaxChars(3);
        enter(desk->Text2(1), bad);
        ASSERT_EQ(dialogs.asked().size(), 1u) << bad;
        EXPECT_EQ(dialogs.asked()[0].text, tillclose::kPezziNonValidi);
        EXPECT_EQ(dialogs.asked()[0].title, "Prelievo");
        EXPECT_EQ(focus(), &desk->Text2(1)) << bad;
        EXPECT_EQ(desk->Text2(8).value(), "0,00") << bad;
        // Print refuses it too, and prints nothing.
        desk->T(0).click();
        // One message from Enter and one from Print: the refused text is still in the field, so
        // the click meets it again.
        EXPECT_EQ(dialogs.asked().size(), 2u) << bad;
        EXPECT_FALSE(stampato());
    }
    testing_ui::ScriptedDialogs dialogs;
    enter(desk->Text2(1), "-2");
    EXPECT_TRUE(dialogs.asked().empty());
    // A negative count is accepted and keeps its sign: -2 x 200 = -400.
    EXPECT_EQ(desk->Text2(8).value(), "-400,00");
    enter(desk->Text2(1), "ab");  // letters dropped: none
    EXPECT_EQ(desk->Text2(1).value(), "0");
    EXPECT_EQ(desk->Text2(8).value(), "0,00");
}

// Sets each text directly, without the length limit of typing, and calls the handlers one after
// another on the same desk, so every round starts from what the last one left. The dialogs are
// scripted because many of these texts are refused and a real message would wait for an answer.
// The test asks only that all calls return and a total is still shown.
TEST_F(Desk, NothingTypedStopsTheBreakdown) {
    const char* const typed[] = {"", " ", "abc", "-", ",", ".", "'", "1.2.3", "9,9,9", "--1", "€", "\xFF\xFF",
                                 "99999999", "-9999999", "1e300", "0,001", ".5", "5.", "12345678"};
    for (const char* t : typed) {
        testing_ui::ScriptedDialogs dialogs;
        for (int i : {0, 1, 2, 3, 4, 5, 6, 14, 15, 16}) {
            desk->Text2(i).setValue(t);
            desk->enterText2(i);
        }
        desk->Text1(1).setValue(t);
        desk->enterText1(1);
        desk->Text1(0).setValue(t);
        desk->enterText1(0);
        desk->T(0).click();
        EXPECT_FALSE(totale().empty()) << t;
    }
}

// Eight digits are all the coin field accepts, but the normalised text has thirteen characters.
// The withdrawal is set to the same value so that the print is let through and reaches the report
// cell of eight characters.
TEST_F(Desk, AnAmountBeyondItsFieldIsShownWholeAndPrintedAsStars) {
    testing_ui::ScriptedDialogs dialogs;
    riempiHotel(archives);
    desk->Text1(0).setValue(kGiorno);
    enter(desk->Text2(14), "12345678");
    EXPECT_EQ(desk->Text2(14).value(), "12.345.678,00");
    enter(desk->Text1(1), "12345678");
    desk->T(0).click();
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(righeReport().back(), "            : Monete   :         \x80 ********");
    // The field takes no more typing than before.
    enter(desk->Text2(14), "7");
    // Showing the long amount must not leave the field with a wider limit.
    EXPECT_EQ(desk->Text2(14).maxLength(), 8);
}

// The error of the closing ends here as a message that names the archive, and the menu is not
// called, since it would offer the old report for printing.
TEST_F(Desk, AMissingArchiveIsToldAndTheOldReportStays) {
    riempiHotel(archives);
    std::filesystem::remove(folder.path() / "Fatture.mdb");
    folder.write("fd1", "ULTIMA STAMPA\r\n");
    testing_ui::ScriptedDialogs dialogs;
    desk->Text1(0).setValue(kGiorno);
    desk->T(0).click();
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_EQ(dialogs.texts()[0].rfind("Stampa non eseguita:\r\n", 0), 0u) << dialogs.texts()[0];
    EXPECT_NE(dialogs.texts()[0].find("Fatture.mdb"), std::string::npos) << dialogs.texts()[0];
    EXPECT_EQ(folder.read("fd1"), "ULTIMA STAMPA\r\n");
    EXPECT_EQ(menus, 0);
}

TEST_F(Desk, EsciClosesTheWindow) {
    // Shown first, because a desk that was never shown is invisible anyway and the check would
    // prove nothing.
    testing_ui::showActive(*desk);
    desk->T(1).click();
    EXPECT_FALSE(desk->isVisible());
}

// The closing through the print menu on a Windows printer, box codes as they are (letter K).
TEST_F(Desk, TheClosingPrintedOnAPdfPrinter) {
    // Goes the whole way from the fields to paper: the click writes the report and calls the menu,
    // and the menu prints it to a PDF whose text is read back.
    testing_ui::ScriptedDialogs dialogs;
    riempiHotel(archives);
    archives.open("AnagraficaHotels.mdb").execute("UPDATE AnagraficaHotels SET CodiceAssistenza = 'K'");
    archives.add("Stampanti.mdb", "Stampanti", {"NumeroHotel", "Numero", "Destinazione", "Linea", "TipoStampa"},
                 {{1, 1, "Laser", "Laser", 1}});
    archives.add("Stampanti.mdb", "SetStampa", {"TipoStampa", "Compresso", "Grassetto"},
                 {{1, print_tests::codes({8, 0, 0, 0, 0, 1, 10, 0, 0, 0, 0, 0}),
                   print_tests::codes({0, 0, 0, 0, 0, 0, 66, 66, 0, 0, 0, 0})}});
    archives.add("Contatori.mdb", "Contatori", {"NumeroHotel", "LungPagComp", "LungPagNoComp"}, {{1, 60, 60}});
    const auto pdf = folder.path() / "chiusura.pdf";
    {
        // The block ends the life of the PDF printers before the file is read below.
        testing_ui::PdfPrinters printers(pdf);
        // Runs inside the click on Print, when the report has just been written, so the menu finds
        // it in the folder.
        onMenu = [&] {
            framework::print::MenuStampa menu(state, framework::print::menuFormOf("TillClose"), folder.path(), adesso);
            menu.show();
            print_tests::settle();
            menu.Tasto(0).click();
        };
        desk->Text1(0).setValue(kGiorno);
        scriviScomposizione();
        desk->T(0).click();
    }
    EXPECT_TRUE(dialogs.asked().empty()) << dialogs.texts()[0];
    const std::string printed = testing_ui::pdfText(pdf);
    EXPECT_NE(printed.find("CHIUSURA CASSA DEL 15/06/2025"), std::string::npos) << printed;
    EXPECT_NE(printed.find("PRELIEVO FINALE"), std::string::npos) << printed;
    // In the PDF text the euro sign is UTF-8 and takes three bytes, whereas the report file holds
    // the single byte \x80.
    EXPECT_NE(printed.find("N.PEZZI DA : \xE2\x82\xAC 500,00"), std::string::npos) << printed;
    EXPECT_EQ(testing_ui::savePdfPages(pdf, "TillClose-closing").size(), 1u);
}

TEST_F(Desk, Screenshot) {
    scriviScomposizione();
    desk->enterText1(1);
    // The handlers are called directly because the values were set without Enter; each one brings
    // its field into its final form and the total up to date. The cheque count precedes the
    // amount, as it does for the clerk.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 14, 16, 15}) desk->enterText2(i);
    EXPECT_EQ(totale(), "166,50");
    auto png = testing_ui::saveScreenshot(*desk, "TillClose_TillCloseDT");
    // Loading the picture again proves that a readable image was saved, not merely that a path
    // came back.
    EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
}

} // namespace

/*
 * Drives the print menu through its controls: a window opens over tables in a temporary folder, a
 * destination and options are set, a numbered button is clicked, and the outcome is read from
 * files, recorded printer calls, PDF text or dialogs. Tables, and a report that is to be copied
 * for Word, must be in place before open(), because the menu uses them while loading. ProgramState
 * is shared by the windows of one test, so a hotel number set by one carries over to the next.
 */
#include "framework/print/menu_stampa.h"
#include "framework/print/tests/fixture.h"
#include "framework/program_state.h"
#include "platform/files/files.h"
#include "platform/ui/text.h"
#include "testing/ui/pdf_pages.h"
#include "testing/ui/recording_printer.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/shell_recorder.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <algorithm>
#include <memory>

using namespace framework::print;
using print_tests::settle;
using print_tests::Workstation;

namespace {

// Workstation 1 makes fd1 the report file of these tests. Dialogs and started programs are only
// recorded, so a click that raises a message or opens a document returns at once and can be
// checked afterwards.
class Menu : public testing_support::InArchivesFolder {
protected:
    Workstation ws{"1"};
    framework::ProgramState state;
    testing_ui::ScriptedDialogs dialogs;
    testing_ui::ShellRecorder shell;

    std::unique_ptr<MenuStampa> open(const MenuForm& form = MenuForm::current()) {
        // The clock is fixed at 7 March 2024, 09:05, since the Word copy carries the time in its
        // name.
        auto m = std::make_unique<MenuStampa>(state, form, folder.path(),
                                              [] { return *text::Date::fromParts(2024, 3, 7, 9, 5); });
        m->show();
        settle();
        return m;
    }
};

// The captions of the visible buttons from top to bottom.
std::vector<std::string> buttonsTopDown(MenuStampa& m) {
    // Sorting pairs orders the captions by vertical position, with the caption itself deciding
    // between buttons at the same height. Hidden buttons are left out, so the window has to be
    // shown first.
    std::vector<std::pair<int, std::string>> found;
    m.Tasto.each([&](int, QPushButton& b) {
        if (b.isVisible()) found.emplace_back(b.y(), ui::text(b));
    });
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    for (auto& f : found) out.push_back(f.second);
    return out;
}

// The length of 5 is given because the strings hold zero bytes, at which a plain literal would
// end: without it each would keep only two bytes.
const std::string kCompressed("\x1B\x0F\0\x12\0", 5), kNormal("\x1B\x12\0\0\0", 5);

} // namespace

TEST_F(Menu, ButtonsOfEachFormFromTopToBottom) {
    print_tests::printTables(archives, "");
    struct Case {
        MenuForm form;
        std::vector<std::string> buttons;
        bool landscapeBox;
    };
    const std::vector<Case> cases = {
        {MenuForm::current(),
         {"&Stampa", "&Anteprima (senza modifica)", "&Anteprima (con modifica)", "&Anteprima (Word)", "&Esci"}, true},
        {MenuForm::older(), {"&Stampa", "&Anteprima (senza modifica)", "&Esci", "&Anteprima (con modifica)"}, false},
        {MenuForm::reduced(), {"&Stampa", "&Anteprima (senza modifica)", "&Esci", "&Anteprima (con modifica)"}, false},
        {menuFormOf("FloorRotaQ"), {"&Stampa", "&Anteprima di stampa", "&Esci"}, false},
    };
    for (const Case& c : cases) {
        auto m = open(c.form);
        EXPECT_EQ(m->caption(), "Stampe non modificabili");
        EXPECT_EQ(buttonsTopDown(*m), c.buttons);
        EXPECT_EQ(ui::text(*m->Label1_1), "Stampante ......:");
        EXPECT_EQ(ui::text(*m->Chk), "Stampa Compressa");
        EXPECT_TRUE(m->Chk->isChecked());
        EXPECT_EQ(m->Chk2->isVisible(), c.landscapeBox);
        EXPECT_FALSE(m->Chk2->isChecked());
        ASSERT_EQ(m->Combo1->count(), 2) << "the destinations of hotel 1 only";
        EXPECT_EQ(ui::text(*m->Combo1), "Laser");
        m->Tasto(2).click();
        EXPECT_FALSE(m->isVisible()) << "&Esci closes";
    }
}

TEST_F(Menu, NoDestinationClosesAtOnce) {
    // The table exists but has no rows, so the destination list stays empty.
    archives.create(archives::file::Stampanti);
    auto m = open();
    EXPECT_FALSE(m->isVisible());
}

TEST_F(Menu, TheDeskThatPrintedIsActivatedAgainWhenTheMenuCloses) {
    archives.create(archives::file::Stampanti);
    ui::Form desk;
    int activations = 0;
    desk.setOnActivate([&] { ++activations; });
    desk.show();
    settle();
    // Showing the desk already activates it, so only the increase counts. Without destinations the
    // menu closes by itself and showMenuStampa returns with no click.
    const int before = activations;
    showMenuStampa(state, MenuForm::current(), &desk);
    EXPECT_EQ(activations, before + 1);
}

TEST_F(Menu, AfterAPreviewTheFirstDestinationIsChosenAgain) {
    print_tests::printTables(archives, "");
    auto m = open();
    // Moved off the first entry before each preview, or the return to index 0 would prove nothing.
    m->Combo1->setCurrentIndex(1);
    m->Tasto(1).click();  // no report file: the preview closes as soon as it is active
    EXPECT_EQ(m->Combo1->currentIndex(), 0);
    m->Combo1->setCurrentIndex(1);
    m->Tasto(3).click();
    EXPECT_EQ(m->Combo1->currentIndex(), 0);
    EXPECT_TRUE(m->isVisible());
}

TEST_F(Menu, HotelNumberOnLoad) {
    print_tests::printTables(archives, "");
    state.NumeroHotel = 0;
    // Each window is destroyed at once; what it did to the hotel number stays in state. By default
    // 0 becomes 1 and 2 is kept, while TakingsRegister turns even 2 into 1.
    open();
    EXPECT_EQ(state.NumeroHotel, 1);
    state.NumeroHotel = 2;
    open();
    EXPECT_EQ(state.NumeroHotel, 2);
    open(menuFormOf("TakingsRegister"));
    EXPECT_EQ(state.NumeroHotel, 1);
    state.NumeroHotel = 0;
    open(menuFormOf("ZARUZODOR"));  // not centred, no copy, but hotel 0 still becomes 1
    EXPECT_EQ(state.NumeroHotel, 1);
    state.NumeroHotel = 0;
    open(menuFormOf("FloorRotaQ"));  // no load step at all
    EXPECT_EQ(state.NumeroHotel, 0);
}

TEST_F(Menu, PrintOnAPortOrFileWithTheLettersAndLengths) {
    struct Case {
        const char* letters;
        bool compressed;
        std::string bytes;
    };
    // The tables give 2 lines a page compressed and 3 normal, and the margin line counts.
    // Compressed, each page is the margin line and one report line, then a form feed; the third
    // page is full too, so a page with only the margin line follows it. With U, blank lines
    // replace the form feed and bring each page to the 8 lines of the normal F value: 3 lines and
    // 5 blanks, then 2 and 6.
    const std::vector<Case> cases = {
        {"", true, kCompressed + " \r\n---\r\n\x0C \r\nriga 2\r\n\x0C \r\nriga 3\r\n\x0C \r\n\x0C"},
        {"K", true, kCompressed + " \r\n\xDA\xC4\xBF\r\n\x0C \r\nriga 2\r\n\x0C \r\nriga 3\r\n\x0C \r\n\x0C"},
        {"U", false, kNormal + " \r\n---\r\nriga 2\r\n\r\n\r\n\r\n\r\n\r\n \r\nriga 3\r\n\r\n\r\n\r\n\r\n\r\n\r\n"},
    };
    const std::string report = "\xDA\xC4\xBF\r\nriga 2\r\nriga 3\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letters);
        // printTables adds rows, so the previous case's tables have to go first or its letters and
        // destinations would remain.
        std::filesystem::remove_all(folder.path() / "AnagraficaHotels.mdb");
        std::filesystem::remove_all(folder.path() / "Stampanti.mdb");
        std::filesystem::remove_all(folder.path() / "Contatori.mdb");
        print_tests::printTables(archives, c.letters, 2, 3);
        print_tests::writeDrawnReport(folder.path(), "fd1", report);
        state.NumeroHotel = 1;
        auto m = open();
        m->Combo1->setCurrentIndex(1);  // Matrice
        m->Chk->setChecked(c.compressed);
        m->Tasto(0).click();
        EXPECT_EQ(folder.read("uscita.prn"), c.bytes);
        EXPECT_EQ(folder.read("fd1"), report);
    }
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Menu, APortThatCannotOpenIsToldAndTheReportStays) {
    print_tests::printTables(archives, "");
    archives.add(archives::file::Stampanti, "Stampanti", {"NumeroHotel", "Numero", "Destinazione", "Linea", "TipoStampa"},
                 {{1, 4, "Rete", "manca\\cartella\\out.prn", 2}});
    folder.write("fd1", "riga\r\n");
    auto m = open();
    m->Combo1->setCurrentIndex(2);
    m->Tasto(0).click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].title, "") << "under this program's name";
    EXPECT_NE(dialogs.asked()[0].text.find("Stampa non eseguita"), std::string::npos);
    EXPECT_EQ(folder.read("fd1"), "riga\r\n");
}

TEST_F(Menu, WindowsPrinterGetsEachPageAsAJobInTheChosenOrientation) {
    print_tests::printTables(archives, "K", 2, 60);
    print_tests::writeDrawnReport(folder.path(), "fd1", "\xDA\xC4\xBF\r\nriga 2\r\n\x0C\r\nriga 3\r\n");
    testing_ui::RecordingPrinters printers({"Altra", "Laser"});
    auto m = open();
    m->Chk2->setChecked(true);
    m->Tasto(0).click();
    EXPECT_EQ(printers.currentName(), "Laser");
    auto& calls = printers.printer("Laser").calls();
    auto jobs = printers.printer("Laser").jobs();
    // a = 2: the count reaches it after two lines, then the form-feed line ends the page again
    ASSERT_EQ(jobs.size(), 3u);
    // With K the printer is given the pieces drawn, which it draws as frame lines.
    EXPECT_EQ(jobs[0][0], (std::vector<std::string>{" ", testing_support::drawn("\xDA\xC4\xBF"), "riga 2"}));
    // The head line is not counted here, unlike on a port: under a limit of 2, job 0 holds it and
    // two report lines. The form-feed line then finds a page with nothing but the head.
    EXPECT_EQ(jobs[1][0], (std::vector<std::string>{" "}));
    EXPECT_EQ(jobs[2][0], (std::vector<std::string>{" ", "riga 3"}));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "orientation 2"), 3);
    EXPECT_EQ(calls.back(), "orientation 1");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "size 8"), 6) << "head and compressed body: code 1";
}

TEST_F(Menu, APrinterThatIsGoneIsToldAndNothingPrints) {
    print_tests::printTables(archives, "");
    folder.write("fd1", "riga\r\n");
    testing_ui::RecordingPrinters printers({"Altra"});
    auto m = open();
    m->Tasto(0).click();
    EXPECT_TRUE(printers.printer("Altra").calls().empty());
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_NE(dialogs.asked()[0].text.find("Laser"), std::string::npos);
}

TEST_F(Menu, ATwoPageReportOnThePdfPrinterReadsBack) {
    print_tests::printTables(archives, "", 3, 60);
    print_tests::writeDrawnReport(folder.path(), "fd1", "\xDA\xC4\xC4\xBF\r\n\xB3 Prima pagina\r\nriga 2\r\n\xB3 Seconda pagina\r\nfine\r\n");
    {
        // The limit of 3 puts the frame line, Prima pagina and riga 2 on the first page and the
        // rest on the second. The printer and the menu are destroyed before the PDF files are
        // read.
        testing_ui::PdfPrinters pdf(folder.path() / "stampa.pdf");
        auto m = open();
        m->Tasto(0).click();
    }
    ASSERT_TRUE(std::filesystem::exists(folder.path() / "stampa.pdf"));
    ASSERT_TRUE(std::filesystem::exists(folder.path() / "stampa-2.pdf")) << "each page a job of its own";
    const std::string first = testing_ui::pdfText(folder.path() / "stampa.pdf");
    const std::string second = testing_ui::pdfText(folder.path() / "stampa-2.pdf");
    testing_ui::savePdfPages(folder.path() / "stampa.pdf", "MenuStampa-report-job1");
    testing_ui::savePdfPages(folder.path() / "stampa-2.pdf", "MenuStampa-report-job2");
    EXPECT_NE(first.find("----"), std::string::npos) << first;
    EXPECT_NE(first.find("| Prima pagina"), std::string::npos) << first;
    EXPECT_NE(first.find("riga 2"), std::string::npos) << first;
    EXPECT_EQ(first.find("Seconda"), std::string::npos) << first;
    EXPECT_NE(second.find("| Seconda pagina"), std::string::npos) << second;
    EXPECT_NE(second.find("fine"), std::string::npos) << second;
}

TEST_F(Menu, WordCopyOnLoadAndTheWordButton) {
    // Replaces the fixture's 1 for this test: the number is used as text, leading zero included,
    // in fd01 and in the copy's name.
    Workstation w("01");
    print_tests::printTables(archives, "");
    folder.write("fd01", "riga\r\n");
    auto m = open();
    EXPECT_TRUE(m->wordCopy().made);
    EXPECT_EQ(folder.read("doc/fd01202403070905.doc"), "riga\r\n");
    m->Tasto(4).click();
    ASSERT_EQ(shell.started().size(), 1u);
    EXPECT_EQ(shell.started()[0].kind, testing_ui::Started::Kind::Open);
    EXPECT_EQ(shell.started()[0].command.folder, files::fromPath(folder.path()));
    auto older = open(MenuForm::older());
    EXPECT_FALSE(older->wordCopy().made);
}

TEST_F(Menu, Screenshot) {
    print_tests::printTables(archives, "");
    auto m = open();
    auto file = testing_ui::saveScreenshot(*m, "MenuStampa");
    EXPECT_TRUE(std::filesystem::exists(file));
}

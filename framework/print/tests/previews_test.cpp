/*
 * Exercises the two report previews of a workstation. The read-only one shows the report in blocks
 * of whole lines and can page, change its font size, mail the shown block and write an edited
 * block back; the editable one loads all lines into a list, changes them through an edit box and
 * prints or mails them itself. Both need their report when they are activated, so the tests write
 * the files first, and the helpers show the window and let queued events run before its contents
 * are checked. The editable preview also needs a destination for the hotel in state, or it closes.
 */
#include "framework/print/anteprima.h"
#include "framework/print/anteprima1.h"
#include "framework/print/tests/fixture.h"
#include "framework/program_state.h"
#include "platform/ui/text.h"
#include "testing/ui/recording_printer.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/shell_recorder.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QResizeEvent>

#include <algorithm>
#include <memory>

using namespace framework::print;
using print_tests::settle;
using print_tests::Workstation;

namespace {

std::string report(int lines, int width) {
    std::string s;
    for (int i = 1; i <= lines; ++i) {
        std::string n = std::to_string(i);
        s += n + std::string(static_cast<size_t>(width) - n.size(), 'x') + "\r\n";
    }
    return s;
}

size_t lineCount(const std::string& crlf) {
    size_t n = 0;
    for (size_t p = crlf.find("\r\n"); p != std::string::npos; p = crlf.find("\r\n", p + 2)) ++n;
    return n;
}

class Preview : public testing_support::InArchivesFolder {
protected:
    Preview() { state.NumeroHotel = 1; }
    Workstation ws{"1"};
    framework::ProgramState state;
    testing_ui::ScriptedDialogs dialogs;
    testing_ui::ShellRecorder shell;

    // Shows the window and lets its queued activation run; a preview whose report is missing is
    // already closed when this returns.
    std::unique_ptr<Anteprima> readOnly(const AnteprimaForm& form = {}) {
        auto a = std::make_unique<Anteprima>(form, Conversione::Riga, folder.path());
        a->show();
        settle();
        return a;
    }
    std::unique_ptr<Anteprima1> editable(const Anteprima1Form& form = {}) {
        auto a = std::make_unique<Anteprima1>(state, form, Conversione::Riga, folder.path());
        a->show();
        settle();
        return a;
    }
};

void enter(QWidget& w) {
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and the widget needs no focus.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
}

} // namespace

TEST_F(Preview, BlocksOfTheReadOnlyPreview) {
    folder.write("fd1", report(300, 80));
    auto a = readOnly();
    EXPECT_EQ(a->caption(), "Anteprima di Stampa");
    // Line ends are not counted: 249 lines of 80 make 19920, the 250th makes 20000 and closes the
    // block. The other 50 lines wait for button 3.
    EXPECT_EQ(lineCount(a->shownText()), 250u) << "the 250th line takes the count past 19999";
    EXPECT_TRUE(a->more());
    a->Tasto(3).click();
    EXPECT_EQ(lineCount(a->shownText()), 50u);
    EXPECT_EQ(a->shownText().substr(0, 3), "251");
    EXPECT_FALSE(a->more());
    const std::string last = a->shownText();
    a->Tasto(3).click();
    EXPECT_EQ(a->shownText(), last);
    a->Tasto(4).click();
    EXPECT_EQ(lineCount(a->shownText()), 300u) << "&Inizio fetches with the larger limit";
}

TEST_F(Preview, ConvertsFontSizesAndEmailsTheShownBlock) {
    folder.write("fd1", "\xDA\xC4\xBF\r\n\xB3 \xC0 \xB3\r\n" + report(300, 80));
    auto a = readOnly();
    EXPECT_EQ(a->shownText().substr(0, 14), "---\r\n| à |\r\n1x");
    EXPECT_DOUBLE_EQ(a->fontSize(), 10.2);
    a->Tasto(2).click();
    EXPECT_DOUBLE_EQ(a->fontSize(), 11.2);
    for (int i = 0; i < 15; ++i) a->Tasto(1).click();
    EXPECT_DOUBLE_EQ(a->fontSize(), 1.0) << "never below 1 point";
    a->Tasto(3).click();
    a->Tasto(5).click();
    const std::string mail = folder.read("e-mail1.txt");
    EXPECT_EQ(mail, "OGGETTO\r\n" + a->shownText() + "\r\n");
    // OGGETTO and its CR LF take 9 bytes, so the mailed text starts at offset 9.
    EXPECT_EQ(mail.substr(9, 3), "251") << "the second block only";
    EXPECT_EQ(shell.lines(), (std::vector<std::string>{"start Mailov.exe"}));
}

TEST_F(Preview, SaveKeepsTheWholeReportWithTheEditedBlock) {
    const std::string whole = report(700, 80);  // three blocks
    folder.write("fd1", whole);
    auto a = readOnly();
    a->Tasto(6).click();  // unchanged: the file stays as it was
    EXPECT_TRUE(folder.read("fd1") == whole);
    a->Text1->setPlainText(QStringLiteral("nuova riga\n"));
    a->Tasto(6).click();
    // The one typed line replaces all 250 lines of the first block, and its line feed is saved as
    // CR LF. The rest of the report starts at byte 250 times 82 and has to follow unchanged,
    // although it was never shown.
    EXPECT_TRUE(folder.read("fd1") == "nuova riga\r\n" + whole.substr(250 * 82));
    EXPECT_TRUE(a->more());
    a->Tasto(3).click();
    EXPECT_EQ(a->shownText().substr(0, 3), "251") << "paging goes on after the saved block";
}

TEST_F(Preview, MissingEmptyAndOddReportFiles) {
    print_tests::printTables(archives, "");
    auto missing = readOnly();
    EXPECT_FALSE(missing->isVisible());
    folder.write("fd1", "");
    auto empty = readOnly();
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(empty->shownText(), "");
    EXPECT_FALSE(empty->more());
    // Every byte value but CR and LF, zero included, in one line. The second line is far longer
    // than a block's limit and is still shown whole, which leaves only the last line for more().
    std::string odd;
    for (int c = 0; c < 256; ++c)
        if (c != '\r' && c != '\n') odd.push_back(static_cast<char>(c));
    folder.write("fd1", odd + "\r\n" + std::string(100000, '\xC4') + "\r\nfine\r\n");
    auto a = readOnly();
    EXPECT_EQ(lineCount(a->shownText()), 2u) << "a block holds whole lines";
    EXPECT_TRUE(a->more());
    auto e = editable();
    ASSERT_TRUE(e->isVisible());
    EXPECT_EQ(e->List1->count(), 3);
}

TEST_F(Preview, OlderFormsOfTheReadOnlyPreview) {
    Workstation w("01");
    folder.write("fd01", "riga\r\n");
    AnteprimaForm older;
    older.look = AnteprimaForm::Look::Plain;
    older.email = older.save = false;
    // With Text the workstation number is used as written, 01, which finds fd01. The default
    // naming in the designed form below turns it into 1.
    older.naming = ReportName::Text;
    auto a = readOnly(older);
    ASSERT_TRUE(a->isVisible());
    EXPECT_FALSE(a->Tasto.has(5));
    EXPECT_FALSE(a->Tasto.has(6));
    EXPECT_EQ(a->shownText(), "riga\r\n");
    AnteprimaForm designed;
    designed.look = AnteprimaForm::Look::Designed;
    auto d = readOnly(designed);
    EXPECT_FALSE(d->isVisible()) << "named by the number: FD1 does not exist";
}

// The laid-out preview fills its window whatever size it has: the text box across it and down
// to the row of buttons at the bottom, "&Esci" reaching towards the right edge.
void expectLaidOut(const Anteprima& a, const char* when) {
    SCOPED_TRACE(when);
    const QRect text = a.Text1->geometry(), esci = a.Tasto(0).geometry(), riduci = a.Tasto(1).geometry();
    EXPECT_EQ(text.width(), a.width() - ui::Form::twips(200));
    EXPECT_GT(text.height(), a.height() - 2 * esci.height() - ui::Form::twips(200));
    EXPECT_GT(riduci.top(), text.bottom());
    EXPECT_EQ(riduci.top(), esci.top());
    EXPECT_LE(esci.bottom(), a.height());
    EXPECT_GT(esci.bottom(), a.height() - ui::Form::twips(100));
    EXPECT_EQ(esci.right(), a.width() - ui::Form::twips(150) - 1);
}

// The maximised editable preview: the list across the window and down to the edit box, the
// rows under it at their distance from the bottom edge, "&Esci" reaching the list's right edge.
int listHeight = 0;
void expectEditableLaidOut(const Anteprima1& e, const char* when) {
    SCOPED_TRACE(when);
    const QRect list = e.List1->geometry(), text = e.Text1->geometry(), esci = e.Tasto(0).geometry();
    EXPECT_EQ(list.left(), ui::Form::twips(120));
    EXPECT_EQ(list.width(), e.width() - ui::Form::twips(11445) + ui::Form::twips(11205));
    EXPECT_EQ(text.width(), list.width());
    EXPECT_GT(text.top(), list.bottom());
    // In the design the button ends at 6870 + 375 = 7245 twips of 7425, and that gap of 180 must
    // survive any window height. QRect::bottom() is the last row inside, hence the 1.
    EXPECT_EQ(e.height() - esci.bottom() - 1, ui::Form::twips(7425) - ui::Form::twips(6870) - ui::Form::twips(375));
    EXPECT_EQ(esci.right(), list.right());
    EXPECT_GT(e.Combo1->geometry().top(), text.bottom());
    EXPECT_GT(esci.top(), e.Combo1->geometry().bottom());
    listHeight = list.height();
}

TEST_F(Preview, MaximisedPreviewsFollowTheirWindow) {
    folder.write("fd1", report(10, 80));
    auto a = readOnly();
    ASSERT_TRUE(a->isVisible());
    EXPECT_TRUE(a->isMaximized());
    expectLaidOut(*a, "maximised");
    a->resize(900, 700);
    settle();
    expectLaidOut(*a, "resized");
    // The event claims 100 by 30 while the window stays as it is: the layout must go by the
    // window's own size, not the event's.
    QResizeEvent stale(QSize(100, 30), a->size());
    QApplication::sendEvent(a.get(), &stale);
    expectLaidOut(*a, "after a resize event with a stale size");

    // The older form, maximised too, fills its window as well; the designed one keeps its size.
    Workstation w("01");
    folder.write("fd01", "riga\r\n");
    AnteprimaForm older;
    older.look = AnteprimaForm::Look::Plain;
    older.naming = ReportName::Text;
    auto plain = readOnly(older);
    EXPECT_TRUE(plain->isMaximized());
    EXPECT_GT(plain->width(), ui::Form::twips(9516));
    expectLaidOut(*plain, "older form, maximised");
    AnteprimaForm designed;
    designed.look = AnteprimaForm::Look::Designed;
    designed.naming = ReportName::Text;
    auto fixed = readOnly(designed);
    EXPECT_FALSE(fixed->isMaximized());
    EXPECT_EQ(fixed->size(), QSize(ui::Form::twips(9516), ui::Form::twips(6864)));
    print_tests::printTables(archives, "");  // a destination, so that the editable one stays open
    Anteprima1Form editableOlder;
    editableOlder.maximised = true;
    // Built here and not by editable(), because the size has to be read before show() maximises
    // the window.
    auto e = std::make_unique<Anteprima1>(state, editableOlder, Conversione::Riga, folder.path());
    EXPECT_EQ(e->size(), QSize(ui::Form::twips(11445), ui::Form::twips(7425))) << "its designed size first";
    e->show();
    settle();
    EXPECT_TRUE(e->isMaximized());
    ASSERT_TRUE(e->isVisible());
    expectEditableLaidOut(*e, "maximised");
    e->resize(1000, 760);
    settle();
    expectEditableLaidOut(*e, "resized");
    e->Tasto(2).click();
    EXPECT_EQ(e->List1->height(), listHeight) << "a change of font keeps the list's laid-out height";
}

TEST_F(Preview, EditablePreviewLoadsConvertedLinesAndEdits) {
    print_tests::printTables(archives, "K");
    folder.write("fd1", "\xDA\xC4\xBF\r\nriga 2\r\n");
    auto a = editable();
    ASSERT_TRUE(a->isVisible());
    EXPECT_EQ(a->lines(), (std::vector<std::string>{"---", "riga 2"})) << "converted whatever K says";
    EXPECT_EQ(ui::text(*a->Combo1), "Laser");
    EXPECT_EQ(a->optionLetters(), "K");
    EXPECT_TRUE(a->Chk->isChecked());
    a->Text1->setValue("nulla");
    enter(*a->Text1);
    EXPECT_EQ(a->lines(), (std::vector<std::string>{"---", "riga 2"})) << "no line chosen: Enter changes nothing";
    a->List1->setListIndex(1);
    EXPECT_EQ(a->Text1->value(), "riga 2");
    a->Text1->setValue("cambiata");
    // Enter stores the box in the chosen line. On the last line it also adds a line holding one
    // space and moves there, so typing can go on.
    enter(*a->Text1);
    EXPECT_EQ(a->lines(), (std::vector<std::string>{"---", "cambiata", " "})) << "Enter on the last line appends";
    EXPECT_EQ(a->List1->listIndex(), 2);
    a->Tasto(3).click();
    EXPECT_EQ(a->lines().size(), 4u);
    a->Tasto(2).click();
    EXPECT_DOUBLE_EQ(a->fontSize(), 8.8);
    // At its designed size the window keeps the list at the designed height after a font change.
    EXPECT_EQ(a->List1->height(), ui::Form::twips(Anteprima1::kListHeight));
}

TEST_F(Preview, EditablePrintUsesTheWindowsChoicesAndNoMargins) {
    print_tests::printTables(archives, "U", 2, 3);
    folder.write("fd1", "a\r\nb\r\nc\r\n");
    auto a = editable();
    a->Combo1->setCurrentIndex(1);  // Matrice: margin 1 and F 6/8, unused here but F
    // With U, blank lines fill each page to the F value, with no margin line before it.
    // Compressed, the limit is 2 and F is 6: a, b and 4 blanks, then c and 5. Normal, they are 3
    // and 8: all three lines and 5 blanks.
    a->Tasto(5).click();
    EXPECT_EQ(folder.read("uscita.prn"),
              std::string("\x1B\x0F\0\x12\0", 5) + "a\r\nb\r\n\r\n\r\n\r\n\r\nc\r\n\r\n\r\n\r\n\r\n\r\n");
    a->Chk->setChecked(false);
    a->Tasto(5).click();
    EXPECT_EQ(folder.read("uscita.prn"), std::string("\x1B\x12\0\0\0", 5) + "a\r\nb\r\nc\r\n\r\n\r\n\r\n\r\n\r\n");
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Preview, EditablePrintOnAWindowsPrinterIsOneJob) {
    print_tests::printTables(archives, "", 2, 60);
    // The first literal is split because a is a hex digit and would otherwise belong to the
    // escape. The limit of 2 ends page one after b, and the form-feed line then ends page two with
    // only its head line.
    folder.write("fd1", "\xB3" "a\r\nb\r\n\x0C\r\nc\r\n");
    testing_ui::RecordingPrinters printers({"Laser"});
    auto a = editable();
    a->Chk2->setChecked(true);
    a->Tasto(5).click();
    const auto& calls = printers.printer("Laser").calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "orientation 2");
    EXPECT_EQ(calls.back(), "orientation 1");
    auto jobs = printers.printer("Laser").jobs();
    // Pages share one job here, where the menu starts a job for each page on a Windows printer.
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].size(), 3u);
    EXPECT_EQ(jobs[0][0], (std::vector<std::string>{" ", "|a", "b"}));
    EXPECT_EQ(jobs[0][1], (std::vector<std::string>{" "}));
    EXPECT_EQ(jobs[0][2], (std::vector<std::string>{" ", "c"}));
}

TEST_F(Preview, EditableEmailInsteadOfPrinting) {
    print_tests::printTables(archives, "");
    folder.write("fd1", "a\r\n\xDA\r\n");
    auto a = editable();
    // A real destination is chosen so that the missing uscita.prn proves the mail box took
    // precedence.
    a->Combo1->setCurrentIndex(1);
    a->Chk1->setChecked(true);
    a->Tasto(5).click();
    EXPECT_EQ(folder.read("e-mail1.txt"), "<oggetto>\r\n<destinatario>\r\na\r\n-\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "uscita.prn")) << "the destination is not touched";
    EXPECT_EQ(shell.lines(), (std::vector<std::string>{"start Mailov.exe"}));
}

TEST_F(Preview, EditablePrintErrorIsToldAsThisProgramsOwn) {
    print_tests::printTables(archives, "");
    archives.add(archives::file::Stampanti, "Stampanti", {"NumeroHotel", "Numero", "Destinazione", "Linea", "TipoStampa"},
                 {{1, 4, "Rete", "\\\\server\\coda", 2}});
    folder.write("fd1", "a\r\n");
    ::unsetenv("SUITE_SHARE_ROOT");
    auto a = editable();
    a->Combo1->setCurrentIndex(2);
    a->Tasto(5).click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].title, "");
    EXPECT_EQ(dialogs.asked()[0].text.find("Riporto Clienti"), std::string::npos);
    EXPECT_EQ(folder.read("fd1"), "a\r\n");
}

TEST_F(Preview, EditableClosesWithoutDestinationsOrReport) {
    folder.write("fd1", "a\r\n");
    // Each half lacks exactly one of the two things the window needs: first the destinations, then
    // the report.
    auto none = editable();
    EXPECT_FALSE(none->isVisible());
    print_tests::printTables(archives, "");
    std::filesystem::remove(folder.path() / "fd1");
    auto noReport = editable();
    EXPECT_FALSE(noReport->isVisible());
}

TEST_F(Preview, Screenshots) {
    print_tests::printTables(archives, "");
    std::string r = "\xDA" + std::string(40, '\xC4') + "\xBF\r\n\xB3 Camera  Cliente              Località  \xB3\r\n";
    for (int i = 101; i < 160; ++i)
        r += "\xB3 " + std::to_string(i) + "     ROSSI MARIO          Città     \xB3\r\n";
    r += "\xC0" + std::string(40, '\xC4') + "\xD9\r\n";
    folder.write("fd1", r);
    auto a = readOnly();
    EXPECT_TRUE(std::filesystem::exists(testing_ui::saveScreenshot(*a, "Anteprima")));
    auto e = editable();
    EXPECT_TRUE(std::filesystem::exists(testing_ui::saveScreenshot(*e, "Anteprima1")));
}

namespace {

// The topmost row of `img` between rows `from` and `to` with ink (a dark pixel), -1 for none.
int topInk(const QImage& img, int from, int to) {
    // The upper bound is exclusive and both bounds are kept inside the image, so a row partly out
    // of view can be asked for.
    for (int y = std::max(0, from); y < std::min(to, img.height()); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 150) return y;
    return -1;
}

} // namespace

// Accented capitals show whole at the previews' default sizes: each line of the editable
// preview is as tall as its letters, and an accented line's ink rises above a plain line's.
TEST_F(Preview, AccentedCapitalsShowWholeAtTheDefaultSize) {
    print_tests::printTables(archives, "");
    folder.write("fd1", "CITT\xC0 PI\xD9\r\nCITTA PIU\r\n");
    auto e = std::make_unique<Anteprima1>(state, Anteprima1Form{}, Conversione::Bordi, folder.path());
    e->show();
    settle();
    ASSERT_EQ(e->lines(), (std::vector<std::string>{"CITT\xC0 PI\xD9", "CITTA PIU"}));
    QListWidget& l = e->List1->lines();
    l.setCurrentItem(nullptr);  // no frame of the current line over the letters
    l.clearSelection();
    settle();
    const QFontMetrics fm(l.font());
    const QImage img = l.viewport()->grab().toImage();
    const QRect accenti = l.visualItemRect(l.item(0)), piane = l.visualItemRect(l.item(1));
    EXPECT_GE(accenti.height(), fm.boundingRect(QString::fromUtf8("CITTÀ PIÙ")).height());
    // Distance from the line's top to its first ink; bottom() is the last row inside, so 1 is
    // added for the exclusive bound. A line without ink gives a negative distance and fails the
    // check below. An image row is taken to be one widget pixel.
    const int suAccenti = topInk(img, accenti.top(), accenti.bottom() + 1) - accenti.top();
    const int suPiane = topInk(img, piane.top(), piane.bottom() + 1) - piane.top();
    EXPECT_GT(suAccenti, 0) << "the accents reach the line's edge: cut";
    // At least two rows must separate them, so a one-pixel difference does not pass as an accent.
    EXPECT_LT(suAccenti, suPiane - 1) << "no accent above the capitals";
    testing_ui::saveScreenshot(*e, "Anteprima1_Accenti");
}

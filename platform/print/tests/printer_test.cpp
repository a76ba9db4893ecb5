#include "platform/print/printer.h"
#include "platform/text/box_codes.h"
#include "testing/temp_folder.h"
#include "testing/ui/recording_printer.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>

#include <filesystem>

namespace {

// pdftotext writes UTF-8; narrow literals here are Windows-1252.
std::string utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// The text of pages first..last of a PDF, as pdftotext reads it (UTF-8).
std::string pdfText(const std::filesystem::path& file, int first, int last) {
    // The final "-" sends the text to standard output, and -layout keeps the words of a line
    // together as they stand on the page. Waiting has no time limit.
    QProcess p;
    p.start("pdftotext", {"-layout", "-f", QString::number(first), "-l", QString::number(last),
                          QString::fromStdString(file.string()), "-"});
    p.waitForFinished(-1);
    return p.readAllStandardOutput().toStdString();
}

std::string pdfInfo(const std::filesystem::path& file) {
    QProcess p;
    // With a page range pdfinfo gives a size for each page, which is how a change of orientation
    // shows.
    p.start("pdfinfo", {"-f", "1", "-l", "9", QString::fromStdString(file.string())});
    p.waitForFinished(-1);
    return p.readAllStandardOutput().toStdString();
}

using PdfPrinter = testing_support::InTempFolder;

TEST_F(PdfPrinter, LinesLandOnTheirPages) {
    auto file = folder.path() / "job.pdf";
    auto printer = print::openPdfPrinter(file.string());
    printer->setFontName("Courier New");
    printer->setFontSize(10);
    printer->printLine("Prima riga del rapporto");
    printer->printLine("Seconda riga: Località");
    // Set while page one is open, so it must leave that page upright and turn only the next.
    printer->setOrientation(print::Orientation::Landscape);
    printer->newPage();
    printer->setBold(true);
    printer->printLine("Terza riga, pagina due");
    printer->endJob();

    std::string page1 = pdfText(file, 1, 1);
    std::string page2 = pdfText(file, 2, 2);
    EXPECT_NE(page1.find("Prima riga del rapporto"), std::string::npos) << page1;
    // The literal printed is Windows-1252 and the text read back is UTF-8, so the accented letter
    // also tests the conversion.
    EXPECT_NE(page1.find(utf8(u8"Seconda riga: Località")), std::string::npos) << page1;
    EXPECT_EQ(page1.find("Terza"), std::string::npos);
    EXPECT_NE(page2.find("Terza riga, pagina due"), std::string::npos) << page2;
    std::string info = pdfInfo(file);
    // The run of spaces is pdfinfo's own column padding and has to match exactly.
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    // A4 in points, upright here and with the sides exchanged on page two.
    EXPECT_NE(info.find("Page    1 size:  595 x 842"), std::string::npos) << info;
    EXPECT_NE(info.find("Page    2 size:  842 x 595"), std::string::npos) << "page 2 landscape: " << info;
}

// The pieces a report drew are drawn as lines; the bytes 179-218 of the text beside them are
// the Windows-1252 letters they are.
TEST_F(PdfPrinter, DrawnPiecesAsLinesTheLettersAsLetters) {
    namespace D = text::drawn;
    auto file = folder.path() / "box.pdf";
    auto printer = print::openPdfPrinter(file.string());
    // The literal is split after \xB4 because a hex escape takes in every hex digit that follows,
    // and the A of ANGELO is one.
    printer->printLine(std::string{D::TopLeft, D::H, D::Down, D::TopRight} + " " + D::V +
                       " IVA \xC8 INCLUSA J\xC4\xC4SKEL\xC4INEN D\xB4" "ANGELO " + D::V + std::string{D::BottomLeft, D::BottomRight});
    printer->printLine("\xDA\xC4\xC2\xBF \xB3 Localit\xE0 \xBA\xCD\xC0\xD9");
    printer->endJob();
    const std::string text = pdfText(file, 1, 1);
    EXPECT_NE(text.find(utf8(u8"\u250C\u2500\u252C\u2510 \u2502 IVA \u00C8 INCLUSA J\u00C4\u00C4SKEL\u00C4INEN "
                             u8"D\u00B4ANGELO \u2502\u2514\u2518")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(utf8(u8"\u00DA\u00C4\u00C2\u00BF \u00B3 Localit\u00E0 \u00BA\u00CD\u00C0\u00D9")), std::string::npos)
        << text;
}

TEST_F(PdfPrinter, AWideLineIsNarrowedToThePageNotCut) {
    // 136 columns of compressed print at 8 points do not fit a portrait sheet as they stand.
    auto file = folder.path() / "wide.pdf";
    auto printer = print::openPdfPrinter(file.string());
    printer->setFontName("Courier New");
    printer->setFontSize(8);
    printer->printLine("Hotel : BELVEDERE");
    std::string wide = "|INIZIO";
    // 7 characters, 124 dots and 5 characters make 136. At 8 points a Courier letter is 4.8 points
    // wide, so the line needs about 653 points and an A4 sheet has 595, margins included.
    wide += std::string(136 - wide.size() - 5, '.') + "FINE|";
    printer->printLine(wide);
    // Printed a second time to go through the narrowing already in force from the line before.
    printer->printLine(wide);
    printer->endJob();
    const std::string text = pdfText(file, 1, 1);
    EXPECT_NE(text.find("Hotel : BELVEDERE"), std::string::npos) << text;
    // The closing mark is the last thing on the line, so it is what a cut at the edge would lose.
    EXPECT_NE(text.find("FINE|"), std::string::npos) << text;
}

TEST_F(PdfPrinter, EachJobIsAFileOfItsOwn) {
    auto file = folder.path() / "fd1.pdf";
    auto printer = print::openPdfPrinter(file.string());
    printer->printLine("uno");
    printer->endJob();
    printer->printLine("due");
    printer->endJob();
    printer->endJob();  // nothing printed: no job
    EXPECT_NE(pdfText(file, 1, 1).find("uno"), std::string::npos);
    // The second job goes beside the first under a number, and the first file must still hold its
    // own text.
    EXPECT_NE(pdfText(folder.path() / "fd1-2.pdf", 1, 1).find("due"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "fd1-3.pdf"));
}

TEST_F(PdfPrinter, AFullPageStartsTheNextOne) {
    auto file = folder.path() / "long.pdf";
    auto printer = print::openPdfPrinter(file.string());
    printer->setFontSize(20);
    // 80 lines of 20 points need some 1600 points, and an A4 page is 842 high, so one page cannot
    // hold them.
    for (int i = 1; i <= 80; ++i) printer->printLine("riga " + std::to_string(i));
    printer->endJob();
    std::string info = pdfInfo(file);
    // The line end is part of the search, so that a count such as 10 or 12 is not taken for 1.
    EXPECT_EQ(info.find("Pages:           1\n"), std::string::npos) << info;
    EXPECT_NE(pdfText(file, 1, 9).find("riga 80"), std::string::npos);
}

TEST_F(PdfPrinter, AnUnreadablePictureIsAClearError) {
    auto printer = print::openPdfPrinter((folder.path() / "v.pdf").string());
    printer->setUserScale(115, 80);
    printer->setLineWidth(2);
    // Opens the job, so the picture below fails in the middle of one; endJob() must still be able
    // to finish it.
    printer->rectangle(5, 5, 110, 75);
    EXPECT_THROW(printer->picture("manca.jpg", 10, 10, 20, 20), print::Error);
    printer->endJob();
}

TEST(Printers, ChosenByExactName) {
    testing_ui::RecordingPrinters installed({"Epson LX", "Ufficio"});
    // Creating the recording set is enough to install it, so printers() must return this very
    // object.
    EXPECT_EQ(&print::printers(), &installed);
    print::printers().makeCurrent("Ufficio");
    // Only the letter case differs. The refusal must also leave the earlier choice in force, which
    // the next check confirms.
    EXPECT_THROW(print::printers().makeCurrent("ufficio"), print::Error);
    EXPECT_EQ(installed.currentName(), "Ufficio");
    print::printers().current().printLine("x");
    print::printers().current().endJob();
    EXPECT_EQ(installed.printer("Ufficio").calls(), (std::vector<std::string>{"line x", "end"}));
}

TEST(Printers, NoneInstalledFailsAtOnce) {
    testing_ui::RecordingPrinters none(std::vector<std::string>{});
    EXPECT_TRUE(print::printers().names().empty());
    // The error may come from current() or from printLine(); either way no output is accepted.
    EXPECT_THROW(print::printers().current().printLine("x"), print::Error);
}

TEST(Printers, QtListsWithoutHanging) {
    // Whatever this machine has installed, the list comes back and unknown names are refused.
    print::QtPrinters qt;
    auto names = qt.names();
    EXPECT_THROW(qt.makeCurrent("Nessuna stampante con questo nome"), print::Error);
    // Printing is tried only on a machine without printers, where it has to fail; elsewhere the
    // line could come out on paper.
    if (names.empty()) {
        EXPECT_THROW(qt.current().printLine("x"), print::Error);
    }
}

TEST(RecordingPrinter, GroupsLinesByJobAndPage) {
    testing_ui::RecordingPrinter p;
    p.printLine("a");
    p.newPage();
    p.printLine("b");
    p.endJob();
    // This job is never ended, yet jobs() has to report it as well.
    p.printLine("c");
    auto jobs = p.jobs();
    ASSERT_EQ(jobs.size(), 2u);
    // The nesting is jobs, then pages, then lines: the first job has two pages of one line each.
    EXPECT_EQ(jobs[0], (std::vector<std::vector<std::string>>{{"a"}, {"b"}}));
    EXPECT_EQ(jobs[1], (std::vector<std::vector<std::string>>{{"c"}}));
}

} // namespace

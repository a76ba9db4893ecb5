/*
 * Checks the two ways a report is printed: the exact bytes printOnPort sends, and the calls
 * printOnPrinter makes on a recording printer. Each test sets up a PrintJob with job(), then
 * compares the outcome with expected text, part of it built by lines(), empty() and margin(). A
 * page ends when its line count reaches the page length or when the report holds a form-feed line.
 * The PortFile tests read a real report file from a temporary folder instead of a vector.
 */
#include "framework/print/print_paths.h"
#include "framework/print/tests/fixture.h"
#include "platform/files/line_file.h"
#include "platform/text/box_codes.h"
#include "testing/temp_folder.h"
#include "testing/ui/recording_printer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace framework::print;

namespace {

// Hands out one string per call, then returns false at the end. The position sits behind a shared
// pointer, so copies of the returned function go on from the same place. The vector is held by
// reference and must outlive the reading; a temporary lasts only to the end of the full
// expression.
LineSource from(const std::vector<std::string>& lines) {
    auto i = std::make_shared<size_t>(0);
    return [&lines, i](std::string& l) {
        if (*i >= lines.size()) return false;
        l = lines[(*i)++];
        return true;
    };
}

std::vector<std::string> numbered(int n) {
    std::vector<std::string> v;
    for (int i = 1; i <= n; ++i) v.push_back("riga " + std::to_string(i));
    return v;
}

std::string lines(int from, int to) {
    std::string s;
    for (int i = from; i <= to; ++i) s += "riga " + std::to_string(i) + "\r\n";
    return s;
}

std::string empty(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "\r\n";
    return s;
}

// A margin line holds one space, while a fill line from empty() is a bare line end, so the
// expected bytes tell the two apart.
std::string margin(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += " \r\n";
    return s;
}

std::string port(const PrintJob& job, const std::vector<std::string>& report) {
    std::string out;
    LineSource src = from(report);
    printOnPort([&](std::string_view b) { out.append(b); }, job, &src);
    return out;
}

// The page length a includes the top margin m: a 4 with m 2 leaves two report lines per page. With
// u set, pages are filled up to a multiple of the sheet length f.
PrintJob job(int a, int f, int m, bool u) {
    PrintJob j;
    j.pageLength = a;
    j.physicalLength = f;
    j.topMargin = m;
    j.fillPages = u;
    // The length is given because the bytes contain zeros; without it the string would end after
    // the first two.
    j.controlBytes = std::string("\x1B\x0F\0\x12\0", 5);
    return j;
}

const std::string kControl("\x1B\x0F\0\x12\0", 5);

} // namespace

TEST(PortPath, PagesAsTheLettersAndLengthsSay) {
    struct Case {
        const char* what;
        PrintJob job;
        std::vector<std::string> report;
        std::string bytes;
    };
    const std::vector<std::string> ff{"riga 1", "\x0C", "riga 2"};
    // Filling worked out: 130 lines at a 60, F 66 give 60+6, 60+6 and 10+56, three sheets of 66.
    // With a 5 and F 3 the first page takes two sheets, 5+1, and the second one sheet, 2+1. A
    // report that ends exactly at a page end starts another page only when there is a margin to
    // print.
    const std::vector<Case> cases = {
        {"U, a 60, F 66: every page filled to 66", job(60, 66, 0, true), numbered(130),
         kControl + lines(1, 60) + empty(6) + lines(61, 120) + empty(6) + lines(121, 130) + empty(56)},
        {"no U: one form feed after the last line end", job(3, 66, 0, false), numbered(5),
         kControl + lines(1, 3) + "\x0C" + lines(4, 5) + "\x0C"},
        {"no U, report ends at a page end, M 0: no second form feed", job(3, 66, 0, false), numbered(6),
         kControl + lines(1, 3) + "\x0C" + lines(4, 6) + "\x0C"},
        {"no U, ends at a page end, M 2: a last page of margin lines", job(4, 66, 2, false), numbered(4),
         kControl + margin(2) + lines(1, 2) + "\x0C" + margin(2) + lines(3, 4) + "\x0C" + margin(2) + "\x0C"},
        {"a 0: pages end only at form-feed lines", job(0, 66, 0, false), ff,
         kControl + lines(1, 1) + "\x0C" + lines(2, 2) + "\x0C"},
        {"a 0 with U: the form-feed line fills the page", job(0, 4, 1, true), ff,
         kControl + margin(1) + lines(1, 1) + empty(2) + margin(1) + lines(2, 2) + empty(2)},
        {"U, page length above F: the page is filled to the next whole sheet", job(5, 3, 0, true), numbered(7),
         kControl + lines(1, 5) + empty(1) + lines(6, 7) + empty(1)},
        {"U, page length equal to F: nothing to fill", job(3, 3, 0, true), numbered(3), kControl + lines(1, 3)},
        {"U, F 0: a form feed still ends the page", job(2, 0, 0, true), numbered(3),
         kControl + lines(1, 2) + "\x0C" + lines(3, 3) + "\x0C"},
        {"empty report file: the control bytes only", job(60, 66, 0, false), {}, kControl},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(port(c.job, c.report), c.bytes) << c.what;
    }
}

TEST(PortPath, NoReportFileWritesTheControlBytesOnly) {
    std::string out;
    // A null source prints no page at all: neither the margin of 3 nor the filling adds anything
    // after the control bytes.
    printOnPort([&](std::string_view b) { out.append(b); }, job(60, 66, 3, true), nullptr);
    EXPECT_EQ(out, kControl);
}

using PortFile = testing_support::InTempFolder;

// The old content must be gone, and the name in capitals must reach the existing file. With a 0,
// only the report's own form-feed line changes the page, and the margin line is printed again
// after it.
TEST_F(PortFile, AFileDestinationHoldsExactlyTheBytes) {
    folder.write("uscita.prn", "vecchio");
    print_tests::writeDrawnReport(folder.path(), "fd1", "\xDA\xC4\xBF\r\n\xB3 Località \xB3\r\n\x0C\r\n\xC0\xC4\xD9\r\n");
    files::LineReader reader(folder.path() / "fd1");
    LineSource src = linesOf(reader);
    PrintJob j = job(0, 66, 1, false);
    j.line = "USCITA.PRN";  // the existing file, whatever its case
    printOnPort(j, &src);
    // The bottom corners 192 and 217 the report drew print as frame, not as "à-ù".
    EXPECT_EQ(folder.read("uscita.prn"), kControl + " \r\n---\r\n| Località |\r\n\x0C \r\n---\r\n\x0C");
}

TEST_F(PortFile, APortThatCannotOpenIsAClearErrorAndTheReportStays) {
    const std::string report = "riga 1\r\nriga 2\r\n";
    folder.write("fd1", report);
    files::LineReader reader(folder.path() / "fd1");
    LineSource src = linesOf(reader);
    PrintJob j = job(0, 66, 0, false);
    // The folders in this path do not exist under the temporary folder, so the destination cannot
    // be opened.
    j.line = "manca\\cartella\\out.prn";
    EXPECT_THROW(printOnPort(j, &src), ::print::Error);
    EXPECT_EQ(folder.read("fd1"), report);
}

TEST(PrinterPath, OneJobPerPageWithHeadLineMarginAndOrientation) {
    testing_ui::RecordingPrinter p;
    PrintJob j = job(3, 66, 1, false);
    j.fontName = "Courier New";
    j.headSize = 8;
    j.bodySize = 10;
    j.orientation = ::print::Orientation::Landscape;
    j.portraitAtEnd = true;
    const std::vector<std::string> report{testing_support::drawn("\xDA\xC4\xBF"), "riga 2", "\x0C", "riga 3"};
    printOnPrinter(p, j, from(report));
    // The head line is not counted in the page length: one margin line and two report lines make
    // the 3 that ends page one. The form-feed line then closes a page holding only its head and
    // margin, so "riga 3" lands on the third. The first margin line comes before the change to
    // size 10, the later ones after it. Orientation 1 follows the last job because portraitAtEnd
    // is set.
    const std::vector<std::string> expected = {
        "orientation 2", "font Times New Roman", "size 8", "line  ", "font Courier New", "line  ", "size 10",
                "line ---", "line riga 2",
                // count 3 = a: page change
                "end", "orientation 2", "font Times New Roman", "size 8", "line  ", "font Courier New", "size 10",
                "line  ",
                // the form-feed line: page change
                "end", "orientation 2", "font Times New Roman", "size 8", "line  ", "font Courier New", "size 10",
                "line  ", "line riga 3", "end", "orientation 1"};
    EXPECT_EQ(p.calls(), expected);
}

TEST(PrinterPath, OneJobWithPagesWithinNoOrientationAndKKeepsBoxCodes) {
    testing_ui::RecordingPrinter p;
    PrintJob j = job(2, 66, 0, false);
    j.jobPerPage = false;
    j.convert = false;
    j.headSize = 8;
    j.bodySize = 8;
    const std::string drawn = std::string(1, text::drawn::V) + " \xC0";
    // With a 2 and no margin, the first two lines fill page one and "c" goes to page two of the
    // same job. The temporary vector lives until this call returns, which is as long as the source
    // needs it.
    printOnPrinter(p, j, from({drawn, "b", "c"}));
    auto jobs = p.jobs();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].size(), 2u);
    // The drawn piece reaches the printer as drawn, the letter beside it as the letter.
    EXPECT_EQ(jobs[0][0], (std::vector<std::string>{" ", drawn, "b"}));
    EXPECT_EQ(jobs[0][1], (std::vector<std::string>{" ", "c"}));
    // rfind from position 0 gives 0 only when the call begins with "orientation", so this proves
    // that none was set.
    for (const auto& c : p.calls()) EXPECT_NE(c.rfind("orientation", 0), 0u) << c;
}

TEST(PrinterPath, AnEmptyListCanPrintNothing) {
    testing_ui::RecordingPrinter p;
    PrintJob j = job(60, 66, 0, false);
    j.emptyPrintsNothing = true;
    printOnPrinter(p, j, from({}));
    EXPECT_TRUE(p.calls().empty());
    j.emptyPrintsNothing = false;
    printOnPrinter(p, j, from({}));
    // The first run left no calls on this printer, so the single job counted here comes from the
    // second run.
    EXPECT_EQ(p.jobs().size(), 1u);
}

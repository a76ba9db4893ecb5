/*
 * Checks the report file from its name to its lines, and the helpers that build those lines. A
 * Workstation is made first in each file test because the file names are derived from its text.
 * ReportWriter then writes the lines as code page 437 bytes, and a LineReader wrapped by linesOf
 * gives them back. The cell tests need no file: they compare rules, rows, figures and amounts
 * directly, using text::fileForm where drawn pieces must be seen as bytes.
 */
#include "framework/print/report_cells.h"
#include "framework/print/report_file.h"
#include "platform/files/line_file.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include "framework/print/tests/fixture.h"

using namespace framework::print;
using print_tests::Workstation;

namespace {

using ReportFile = testing_support::InTempFolder;

} // namespace

// The number form drops the leading zero, so "01" gives FD1, while the text form keeps it and
// gives fd01. The path takes the name of the file on disk when one matches apart from case.
TEST_F(ReportFile, NamesByNumberOrByText) {
    Workstation w("01");
    EXPECT_EQ(reportFileName(ReportName::Number), "FD1");
    EXPECT_EQ(reportFileName(ReportName::Text), "fd01");
    folder.write("fd1", "x\r\n");
    EXPECT_EQ(reportFilePath(ReportName::Number).filename(), "fd1") << "found whatever its case";
}

// The text must be a number to give a number-form name; anything else throws instead of ending up
// in a file name.
TEST_F(ReportFile, ABadWorkstationNumberIsAClearError) {
    Workstation w("1;rm");
    EXPECT_THROW(reportFileName(ReportName::Number), files::Error);
}

TEST_F(ReportFile, WriterReplacesOrAppendsWithCrLfAndFormFeedLines) {
    Workstation w("2");
    folder.write("fd2", "vecchio\r\n");
    {
        // The default mode replaces the file, but only at close(), so a reader sees the complete
        // old report until then.
        ReportWriter out;
        out.line("\xDA\xC4\xBF");
        // A form feed is written as a line of its own, with its own CR LF, which is how
        // isFormFeedLine recognises it on reading.
        out.formFeed();
        EXPECT_EQ(folder.read("fd2"), "vecchio\r\n") << "the old report stays until close";
        out.close();
    }
    EXPECT_EQ(folder.read("fd2"), "\xDA\xC4\xBF\r\n\x0C\r\n");
    ReportWriter more(ReportWriter::Mode::Append);
    more.line("secondo");
    more.close();
    EXPECT_EQ(folder.read("fd2"), "\xDA\xC4\xBF\r\n\x0C\r\nsecondo\r\n");

    files::LineReader reader(folder.path() / "fd2");
    LineSource src = linesOf(reader);
    std::string line;
    std::vector<bool> ff;
    while (src(line)) ff.push_back(isFormFeedLine(line));
    EXPECT_EQ(ff, (std::vector<bool>{false, true, false}));
    // The match is exact: one trailing space makes it an ordinary line.
    EXPECT_FALSE(isFormFeedLine("\x0C "));
}

// The file holds code page 437 bytes; a reader of this run gets the pieces drawn back in the
// lines still as written, and the letters of the same bytes stay letters.
TEST_F(ReportFile, TheFramesDrawnComeBackToTheLinesWritten) {
    Workstation w("3");
    const std::string top = rule(box::TopLeft, {4}, box::Down, box::TopRight);
    // These letters share their byte values with frame pieces. In the file the last letter and the
    // closing side are both B3, so the bytes alone cannot tell them apart.
    const std::string name = row({"\xC0\xC8\xC4\xB3"});
    {
        ReportWriter out;
        out.line(top);
        out.line(name);
        out.close();
    }
    ReportWriter more(ReportWriter::Mode::Append);
    // A second writer appends the bottom rule; the lines of the first writer must still come back
    // as drawn.
    more.line(rule(box::BottomLeft, {4}, box::Up, box::BottomRight));
    more.close();
    EXPECT_EQ(folder.read("fd3"), "\xDA\xC4\xC4\xC4\xC4\xBF\r\n\xB3\xC0\xC8\xC4\xB3\xB3\r\n\xC0\xC4\xC4\xC4\xC4\xD9\r\n");
    // Opens a new reader on each call, so it starts at the first line and sees the file as it is
    // at that moment.
    auto read = [&] {
        files::LineReader reader(folder.path() / "fd3");
        LineSource src = linesOf(reader);
        std::vector<std::string> lines;
        for (std::string l; src(l);) lines.push_back(l);
        return lines;
    };
    EXPECT_EQ(read(), (std::vector<std::string>{top, name, rule(box::BottomLeft, {4}, box::Up, box::BottomRight)}));

    // Another writer changed the second line since: it reads back as the letters it holds.
    folder.write("fd3", "\xDA\xC4\xC4\xC4\xC4\xBF\r\n\xB3\xC0\xC8\xC4\xB3!\r\n");
    EXPECT_EQ(read(), (std::vector<std::string>{top, "\xB3\xC0\xC8\xC4\xB3!"}));
}

TEST_F(ReportFile, WorkFilesAndTheWholeReportByTheWorkstationsText) {
    Workstation w("01");
    folder.write("fa01", "x\r\n");
    EXPECT_EQ(workFilePath("FA").filename(), "fa01") << "found whatever its case";
    // Takes the text form of the name, fd01, and ends each string with CR LF.
    writeReport({"uno", "due"});
    EXPECT_EQ(folder.read("fd01"), "uno\r\ndue\r\n");
}

// A rule puts one join between neighbouring widths: {2, 1, 3} gives a corner, two dashes, a join,
// one dash, a join, three dashes and a corner, ten bytes in all. A row sets a side before, between
// and after its cells and leaves the letters in them alone.
TEST(ReportCells, RulesAndRows) {
    // Drawn pieces, which the report file holds as these CP437 bytes.
    EXPECT_EQ(text::fileForm(rule(box::TopLeft, {2, 1, 3}, box::Down, box::TopRight)),
              "\xDA\xC4\xC4\xC2\xC4\xC2\xC4\xC4\xC4\xBF");
    // A pair without its join is crossed.
    EXPECT_EQ(text::fileForm(rule(box::Right, {1, 1, 1}, std::string_view(&box::Up, 1), box::Left)),
              "\xC3\xC4\xC1\xC4\xC5\xC4\xB4");
    EXPECT_EQ(row({"ab", " "}), std::string(1, box::V) + "ab" + box::V + " " + box::V);
    EXPECT_EQ(text::fileForm(row({"\xC0\xB3", "\xC8"})), "\xB3\xC0\xB3\xB3\xC8\xB3");
}

TEST(ReportCells, FiguresNeverShrinkAndAmountsInTheRegionalForm) {
    struct Case { const char* text; size_t width; const char* expected; };
    // Figures are set to the right, and one that cannot fit becomes a full width of stars, never a
    // cut number. Grouping dots go only when space demands it: "1.234" keeps its dot in width 6
    // and loses it in width 4.
    for (const Case& c : {Case{"7", 3, "  7"}, Case{"123", 3, "123"}, Case{"1234", 3, "***"}, Case{"", 2, "  "},
                          // A grouped figure whose digits fit prints them; one whose digits do not is starred.
                          Case{"1.234", 4, "1234"}, Case{"1.234", 6, " 1.234"}, Case{"-1.234", 5, "-1234"},
                          Case{"12.345,50", 8, "12345,50"}, Case{"1.234.567", 7, "1234567"},
                          Case{"12.345", 4, "****"}, Case{"1.234.567", 6, "******"},
                          // Not grouped: a decimal point, a group of two, a word.
                          Case{"4013.01", 6, "******"}, Case{"1.23", 3, "***"}, Case{"A.BCD", 4, "****"},
                          Case{"1.2345", 5, "*****"}, Case{".123", 3, "***"}})
        EXPECT_EQ(figure(std::string_view(c.text), c.width), c.expected) << c.text;
    // The minus sign takes up a place of the width, so -12 just fills 3.
    EXPECT_EQ(figure(-12L, 3), "-12");
    EXPECT_EQ(figure(1000L, 3), "***");
    struct Amount { const char* amount; const char* expected; };
    // The decimal point becomes a comma, with no grouping dots and no padding of the decimals:
    // 150.5 gives "150,5", not "150,50".
    for (const Amount& a : {Amount{"150.5", "150,5"}, Amount{"0.25", "0,25"}, Amount{"-0.25", "-0,25"},
                            Amount{"-3", "-3"}, Amount{"1351", "1351"}, Amount{"1234567.8901", "1234567,8901"}})
        EXPECT_EQ(amountText(*text::Currency::parse(a.amount)), a.expected) << a.amount;
}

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

TEST_F(ReportFile, NamesByNumberOrByText) {
    Workstation w("01");
    EXPECT_EQ(reportFileName(ReportName::Number), "FD1");
    EXPECT_EQ(reportFileName(ReportName::Text), "fd01");
    folder.write("fd1", "x\r\n");
    EXPECT_EQ(reportFilePath(ReportName::Number).filename(), "fd1") << "found whatever its case";
}

TEST_F(ReportFile, ABadWorkstationNumberIsAClearError) {
    Workstation w("1;rm");
    EXPECT_THROW(reportFileName(ReportName::Number), files::Error);
}

TEST_F(ReportFile, WriterReplacesOrAppendsWithCrLfAndFormFeedLines) {
    Workstation w("2");
    folder.write("fd2", "vecchio\r\n");
    {
        ReportWriter out;
        out.line("\xDA\xC4\xBF");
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
    EXPECT_FALSE(isFormFeedLine("\x0C "));
}

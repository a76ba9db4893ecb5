/*
 * Checks the readers of the small text files that set up a print: the hand-over of an account, the
 * site parameters, the page set-up and the lire rate. Each test writes a file into the fixture's
 * temporary folder and then calls the reader without naming that folder. Missing, empty, short and
 * malformed files are tried as well as good ones, because the readers answer these with a default.
 */
#include "programs/billsheet_common/settings_files.h"

#include "testing/temp_folder.h"

#include <gtest/gtest.h>

namespace {

using namespace billsheet;
using testing_support::InTempFolder;
using testing_support::ScopedEnv;

using SettingsFiles = InTempFolder;

TEST_F(SettingsFiles, TheHandOverFileLineByLine) {
    // PCLocal gives the ending of the file name, so the rows below have to be written to "Conto1".
    ScopedEnv pc("PCLocal", "1");
    struct Case { const char* content; int hotel; long cliente; int conto; };
    // In the fifth row "abc" reads as 0 and the 3 after it is still taken. In the last row all
    // three values come back as 0, the 12 included.
    const Case cases[] = {
        {"2\r\n345\r\n3\r\n", 2, 345, 3},
        {"2\n345\n3", 2, 345, 3},                // LF lines, no last line end
        {"2\r\n345\r\n", 2, 345, 0},             // short: the account is missing
        {"", 0, 0, 0},
        {"H 2\r\nabc\r\n3x\r\n", 2, 0, 3},       // letters are dropped by the normaliser
        {" 1,5 \r\n12.7\r\n-1\r\n", 1, 12, 0},   // the leading whole number; no negative account
        {"99999\r\n2147483648\r\n12\r\n", 0, 0, 0},  // out of range: as missing
    };
    for (const Case& c : cases) {
        folder.write("Conto1", c.content);
        const Consegna got = LeggiConto();
        EXPECT_EQ(got.hotel, c.hotel) << c.content;
        EXPECT_EQ(got.cliente, c.cliente) << c.content;
        EXPECT_EQ(got.conto, c.conto) << c.content;
    }
}

TEST_F(SettingsFiles, TheHandOverFileIsNamedByTheWorkstationAsGiven) {
    ScopedEnv pc("PCLocal", "07");
    EXPECT_EQ(contoFileName(), "Conto07");
    folder.write("Conto7", "2\r\n345\r\n3\r\n");
    EXPECT_EQ(LeggiConto().cliente, 0);
    // Upper and lower case do not matter in the name, but the leading zero does: "conto07" is
    // found for "Conto07", "Conto7" is not.
    folder.write("conto07", "2\r\n345\r\n3\r\n");
    EXPECT_EQ(LeggiConto().cliente, 345);
}

TEST_F(SettingsFiles, SiteParameters) {
    // Has to come before the first write: a missing file answers "N", an empty one an empty
    // string.
    EXPECT_EQ(LeggiParametro(1), "N");
    EXPECT_FALSE(offreCheckOut());
    folder.write("parametri.TXT", "");
    EXPECT_EQ(LeggiParametro(1), "");
    folder.write("parametri.TXT", "  S  \r\nX\r\n");
    EXPECT_EQ(LeggiParametro(1), "S");
    EXPECT_EQ(LeggiParametro(2), "X");
    EXPECT_EQ(LeggiParametro(5), "X");  // past the end: the last line read
    EXPECT_TRUE(offreCheckOut());
    // Only a first line that is exactly "S" once trimmed turns the offer on; a small letter, a
    // longer word or an S on the second line does not.
    for (const char* first : {"s\r\n", "SI\r\n", "N\r\n", "\r\nS\r\n"}) {
        folder.write("parametri.TXT", first);
        EXPECT_FALSE(offreCheckOut()) << first;
    }
}

TEST_F(SettingsFiles, ThePageSetUp) {
    struct Case { const char* content; int lines; int F, P, W, M; };
    const Case cases[] = {
        {"0\r\n30\r\n100\r\n5\r\n", 4, 0, 30, 100, 5},
        {"2\r\n60\r\n", 4, 2, 60, 80, 0},                     // short: defaults for the rest
        {"abc\r\n 40 righe\r\n-3\r\nx\r\n", 4, 1, 40, 80, 0},  // no number, negative: defaults
        {"1\r\n30\r\n90\r\n5\r\n", 3, 1, 30, 90, 0},          // the summaries read three lines
        {"1\r\n40000\r\n80\r\n0\r\n", 4, 1, 66, 80, 0},
    };
    for (const Case& c : cases) {
        folder.write("estratto.txt", c.content);
        // The second argument limits the lines read: with 3, the margin 5 in the fourth row is
        // ignored and M stays 0. A page length of 40000 is refused and becomes 66.
        const Impostazione s = LeggiEstratto({}, c.lines);
        EXPECT_EQ(s.F, c.F) << c.content;
        EXPECT_EQ(s.P, c.P) << c.content;
        EXPECT_EQ(s.W, c.W) << c.content;
        EXPECT_EQ(s.M, c.M) << c.content;
    }
}

TEST_F(SettingsFiles, WithoutPageSetUpNoPageBreaks) {
    const Impostazione s = LeggiEstratto();
    EXPECT_EQ(s.F, 1);
    EXPECT_EQ(s.P, 66);
    EXPECT_EQ(s.W, 80);
    EXPECT_EQ(s.M, 0);
    // The default length of 66 is also the one that switches page breaks off.
    EXPECT_FALSE(s.saltiPagina());
}

TEST_F(SettingsFiles, TheLireRate) {
    // No file gives nullopt, while a file without a usable number gives a rate of 0, so a caller
    // can tell the two apart.
    EXPECT_EQ(LeggiEuro(), std::nullopt);
    struct Case { const char* content; const char* rate; };
    // The point groups thousands and the comma starts the decimals, so "L. 1.936,27" is 1936.27;
    // two commas make the number unusable.
    for (const Case& c : {Case{"1936,27\r\n2\r\n", "1936.27"}, Case{"L. 1.936,27", "1936.27"},
                          Case{"nessuno\r\n", "0"}, Case{"", "0"}, Case{"1,2,3\r\n", "0"}}) {
        folder.write("euro.TXT", c.content);
        EXPECT_EQ(LeggiEuro(), text::Currency::parse(c.rate)) << c.content;
    }
}

} // namespace

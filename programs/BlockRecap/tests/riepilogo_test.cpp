/*
 * Seeds small archives, runs the recap for a start date, and compares the report read back from
 * disk and the rows left in the work table with hand-computed figures. Expected reports are put
 * together from a heading, hotel blocks and closing totals, so a comparison covers blanks, widths
 * and line order as well as the numbers. The period is 31 slots long and slot 1 is the start date,
 * which lets the tests name a cell by its slot. One test calls the label functions directly, and
 * the last two check what a run that cannot finish leaves behind.
 */
#include "programs/BlockRecap/tests/fixture.h"

#include "platform/db/recordset.h"
#include "testing/lock_holder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace blockrecap::testing {
namespace {

// Binary mode keeps line ends and control bytes as stored, so two results are equal only when the
// files match byte for byte.
std::string bytes(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The lines that open every report for 15/03/2025, printed on 10/03/2025 at 09:05.
std::vector<std::string> headingOfMarch() {
    // The rule has the shape of a table line: 8 label characters, a joint, then 31 times three
    // dashes and a joint, 8 + 1 + 31 * 4 = 133 characters.
    std::string top(8, '\xC4');
    top += '\xC2';
    for (int i = 0; i < 31; ++i) top += std::string(3, '\xC4') + '\xC2';
    std::vector<std::pair<int, std::string>> days, weekdays;
    const char* names[] = {"Sab", "Dom", "Lun", "Mar", "Mer", "Gio", "Ven"};  // 15/03/2025 is a Saturday
    for (int s = 1; s <= 31; ++s) {
        // March has 31 days, so slots 1 to 17 are 15 to 31 March and slot 18 starts April: 18 - 17
        // = 1, up to slot 31, which is 14 April.
        const int d = s <= 17 ? 14 + s : s - 17;
        // Cells are three characters wide, so day 1 becomes " 01" and day 15 becomes " 15".
        days.push_back({s, (d < 10 ? " 0" : " ") + std::to_string(d)});
        weekdays.push_back({s, names[(s - 1) % 7]});
    }
    // The title line is 10 + 36 + 45 + 36 + 5 = 132 characters, one less than the table lines
    // below it. The month name is padded to nine characters inside its brackets.
    return {"10/03/2025" + std::string(36, ' ') + "Stampa Allotment per Agenzia      (Marzo    )" + std::string(36, ' ') +
                "09:05",
            top, tableLine(" Hotel  ", days), tableLine("        ", weekdays)};
}

// The first list is taken by value, so the caller's copy stays as it was while the second is
// appended.
std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The closing lines of a report without a counted line: empty totals, empty grand totals.
std::vector<std::string> emptyTotals() {
    // Without data the hotel's free line still prints 0 in its 31 cells, while the allotment, sold
    // and grand total lines stay blank.
    return {kSep,
            tableLine("TOT  Alt"),
            tableLine("TOT  Ven"),
            tableLine("TOT  Lib", {}, "  0"),
            kSep,
            tableLine("Totali  "),
            tableLine("     Alt"),
            tableLine("     Ven"),
            tableLine("     Lib"),
            kSep};
}

// Reads the work table sorted by hotel and counter, so the expected lists do not depend on the
// order in which the run inserted the rows. TipoCamera is left out of the comparison.
std::vector<RigaBRc> rows(const testing_support::ArchivesFolder& a) {
    std::vector<RigaBRc> out;
    db::Database d = a.open(kBRc);
    for (db::Recordset rs = d.openRecordset("SELECT * FROM BRc ORDER BY NumeroHotel, Contatore"); !rs.eof(); rs.moveNext())
        out.push_back({rs.value("NumeroHotel").toInt(), rs.value("NomeDitta").toText(), rs.value("Contatore").toInt(),
                       rs.value("Allotment").toLong(), rs.value("Vendute").toLong(), rs.value("Libere").toLong()});
    return out;
}

// The line after the one labelled `name`, `n` lines on.
std::string after(const std::vector<std::string>& report, const std::string& name, int n, int occurrence = 0) {
    // The occurrence is counted down only on lines whose label matches, because && stops at the
    // first false part. With occurrence 1 the first match is passed over and the second is used.
    // Names must be padded to eight characters, the length label() returns.
    for (size_t i = 0; i < report.size(); ++i)
        if (label(report[i]) == name && occurrence-- == 0) return report.at(i + static_cast<size_t>(n));
    // ADD_FAILURE does not stop the test, so a blank line of full table width is returned. cell()
    // can then still cut slot 31, which starts at position 129.
    ADD_FAILURE() << "no line " << name;
    return std::string(133, ' ');
}

// No reservations are seeded, so the report is the four heading lines followed directly by the ten
// closing ones. The run must still create the work table with its columns, show the waiting and
// the final caption in that order, and call the menu once.
TEST_F(Recap, WithoutACountedLineTheHeadingTheEmptyTotalsAndTheWorkTableEmpty) {
    const std::vector<std::string> r = print("15/03/2025");
    EXPECT_EQ(r, plus(headingOfMarch(), emptyTotals()));
    EXPECT_EQ(r[0].size(), 132u);
    for (size_t i = 1; i < r.size(); ++i) EXPECT_EQ(r[i].size(), 133u) << i;
    EXPECT_EQ(archives.open(kBRc).openRecordset("BRc").fieldNames(),
              (std::vector<std::string>{"NumeroHotel", "NomeDitta", "Contatore", "TipoCamera", "Allotment", "Vendute",
                                        "Libere"}));
    EXPECT_TRUE(rows(archives).empty());
    EXPECT_EQ(captions, (std::vector<std::string>{kDidascaliaAttesa, kDidascaliaFine}));
    EXPECT_EQ(menus, 1);
}

TEST_F(Recap, LinesCountFromSlotOneUpToSlotThirtyOneAndNotOnTheirLastDay) {
    hotel(1, "HOTEL MIRAMARE");
    booking(1, 1, "R", "ALFA VIAGGI", "20250310", "20250317", 3);  // before F: nights 15 and 16
    booking(1, 2, "D", "ALFA VIAGGI", "20250414", "20250420", 1);  // past E: night 14/04 only
    booking(1, 3, "R", "ALFA VIAGGI", "20250415", "20250418", 5);  // arrives on E: no night
    const std::vector<std::string> r = print("15/03/2025");
    // A night gives two rows: one for the company with the slot as counter, and one for the hotel
    // with the slot plus 40, so slot 31 comes back as 71. The last figure is allotment minus sold,
    // hence 0 - 1 = -1 on the night with a sale only.
    EXPECT_EQ(rows(archives), (std::vector<RigaBRc>{{1, "ALFA VIAGGI", 1, 3, 0, 3},
                                                   {1, "ALFA VIAGGI", 2, 3, 0, 3},
                                                   {1, "ALFA VIAGGI", 31, 0, 1, -1},
                                                   {1, "ALFA VIAGGI", 41, 3, 0, 3},
                                                   {1, "ALFA VIAGGI", 42, 3, 0, 3},
                                                   {1, "ALFA VIAGGI", 71, 0, 1, -1}}));
    // A slot that has a work row prints its zeros, and a slot without one stays blank. The hotel's
    // free line is the exception, with 0 in the slots that have no row.
    const std::vector<std::string> block = {
        kSep,
        tableLine("MIRAMARE"),
        tableLine("ALFA VIA"),
        tableLine("     Alt", {{1, "  3"}, {2, "  3"}, {31, "  0"}}),
        tableLine("     Ven", {{1, "  0"}, {2, "  0"}, {31, "  1"}}),
        tableLine("     Lib", {{1, "  3"}, {2, "  3"}, {31, " -1"}}),
        kSep,
        tableLine("TOT  Alt", {{1, "  3"}, {2, "  3"}, {31, "  0"}}),
        tableLine("TOT  Ven", {{1, "  0"}, {2, "  0"}, {31, "  1"}}),
        tableLine("TOT  Lib", {{1, "  3"}, {2, "  3"}, {31, " -1"}}, "  0"),
        kSep,
        tableLine("Totali  "),
        tableLine("     Alt", {{1, "  3"}, {2, "  3"}}),  // totals of 0 or less stay blank
        tableLine("     Ven", {{31, "  1"}}),
        tableLine("     Lib", {{1, "  3"}, {2, "  3"}}),
        kSep};
    EXPECT_EQ(r, plus(headingOfMarch(), block));
}

TEST_F(Recap, APeriodAcrossTheYearEndCarriesOnWhileTheTitleNamesTheFirstMonth) {
    // From 20 December, slot 11 is the 30th and slot 14 is 2 January. The guest leaves on 3
    // January, so slots 11 to 14 are the four nights counted.
    booking(1, 1, "R", "BETA", "20251230", "20260103", 2);
    const std::vector<std::string> r = print("20/12/2025");
    EXPECT_EQ(r[0].substr(46, 45), "Stampa Allotment per Agenzia      (Dicembre )");
    EXPECT_EQ(cell(r[2], 11), " 30");
    EXPECT_EQ(cell(r[2], 12), " 31");
    EXPECT_EQ(cell(r[2], 13), " 01");
    EXPECT_EQ(cell(r[2], 14), " 02");
    EXPECT_EQ(cell(r[2], 31), " 19");
    EXPECT_EQ(cell(r[3], 12), "Mer");
    EXPECT_EQ(cell(r[3], 13), "Gio");
    const std::string alt = after(r, "BETA    ", 1);
    for (int s = 1; s <= 31; ++s) EXPECT_EQ(cell(alt, s), s >= 11 && s <= 14 ? "  2" : "   ") << s;
}

TEST(RecapLabels, HotelAndCompany) {
    // The hotel label is the eight characters that follow "HOTEL ". A name with nothing after it
    // and a null pointer both give eight blanks, so the column keeps its width.
    const std::string miramare = "HOTEL MIRAMARE", palace = "HOTEL GRAND PALACE", shortName = "HOTEL";
    EXPECT_EQ(etichettaHotel(&miramare), "MIRAMARE");
    EXPECT_EQ(etichettaHotel(&palace), "GRAND PA");
    EXPECT_EQ(etichettaHotel(&shortName), "        ");
    EXPECT_EQ(etichettaHotel(nullptr), "        ");
    // Company labels lose their leading blanks, then are cut or padded to eight characters.
    const std::pair<const char*, const char*> ditte[] = {
        {"  ROSSI SPA", "ROSSI   "}, {"VIAGGI E TURISMO", "VIAGGI E"}, {" ", "        "}, {"", "        "}, {"AB", "AB      "}};
    for (const auto& [name, label] : ditte) EXPECT_EQ(etichettaDitta(name), label) << name;
}

TEST_F(Recap, EachHotelItsLabelAndTotalsWithTwoSeparatorsBetween) {
    hotel(1, "HOTEL MIRAMARE");
    booking(1, 1, "R", "ALFA", "20250315", "20250316", 1);
    booking(2, 1, "R", "ALFA", "20250316", "20250317", 4);  // hotel 2 has no registry row
    const std::vector<std::string> r = print("15/03/2025");
    // Four heading lines; per hotel six lines of separator, hotel, company and three figures, then
    // five of totals with their separators; last, five of grand totals. That makes 31, and the
    // closing separator of hotel 1 at index 14 meets the opening one of hotel 2 at index 15.
    ASSERT_EQ(r.size(), 4u + 6 + 5 + 6 + 5 + 5);
    EXPECT_EQ(label(r[5]), "MIRAMARE");
    EXPECT_EQ(r[14], kSep);
    EXPECT_EQ(r[15], kSep);
    EXPECT_EQ(r[16], tableLine("        "));
    // Totals restart with the hotel: the second TOT block is blank in slot 1, where only hotel 1
    // has a row, while the grand totals below gather both.
    EXPECT_EQ(cell(after(r, "TOT  Alt", 0, 0), 1), "  1");
    EXPECT_EQ(cell(after(r, "TOT  Alt", 0, 1), 1), "   ");
    EXPECT_EQ(cell(after(r, "TOT  Alt", 0, 1), 2), "  4");
    EXPECT_EQ(cell(after(r, "Totali  ", 1), 1), "  1");
    EXPECT_EQ(cell(after(r, "Totali  ", 1), 2), "  4");
}

TEST_F(Recap, LinesThatCountNothing) {
    headers({{1, 1, "C", "GAMMA"}});
    lines({{1, 1, "R", "20250315", "20250320", 2, 1}});     // a header of neither kind
    lines({{1, 2, "R", "20250315", "20250320", 2, 1}});     // no header
    booking(1, 3, "D", "GAMMA", "20250315", "20250320", 1);
    // This line belongs to the counted booking 3 but has zero persons. Were it counted, its 7
    // rooms would show up in slots 6 and 7.
    lines({{1, 3, "D", "20250320", "20250322", 0, 7}});     // nobody lodged
    booking(1, 4, "A", "GAMMA", "20250315", "20250320", 1); // neither kind on the line
    booking(1, 5, "R", "GAMMA", "20250301", "20250315", 1); // leaves on F
    const std::vector<std::string> r = print("15/03/2025");
    // Five nights from 15 to 19 March, with one company row and one hotel row for each, make 10.
    // Any of the other lines counted by mistake would raise this number or change the sold cells
    // below.
    EXPECT_EQ(rows(archives).size(), 10u);  // booking 3's five nights, company and hotel rows
    const std::string ven = after(r, "GAMMA   ", 2);
    for (int s = 1; s <= 31; ++s) EXPECT_EQ(cell(ven, s), s <= 5 ? "  1" : "   ") << s;
    EXPECT_EQ(cell(after(r, "GAMMA   ", 1), 1), "  0");  // no allotment that night: Alt 0, Lib -1
    EXPECT_EQ(cell(after(r, "GAMMA   ", 3), 1), " -1");
}

// Both "VIAGGI E..." companies shorten to the same printed label, so blocks merged by label would
// show 7 rooms in one place. The test expects 2 and 5 apart, while names that differ only in case
// share a block: 5 - 1 = 4 free.
TEST_F(Recap, CompanyBlocksFollowTheWholeNameAgencyAllotmentsShareTheBlankOne) {
    booking(1, 1, "R", "VIAGGI ESTATE", "20250315", "20250316", 2);
    booking(1, 2, "R", "VIAGGI EUROPA", "20250315", "20250316", 5);
    booking(1, 3, "R", " ", "20250316", "20250317", 3);  // an agency allotment
    booking(1, 4, "D", " ", "20250316", "20250317", 1);  // drawn on it
    booking(1, 5, "D", "viaggi europa", "20250315", "20250316", 1);  // the same company, case aside
    const std::vector<std::string> r = print("15/03/2025");
    // Hotel line, then the blank block, then the two "VIAGGI E" blocks with their own figures.
    EXPECT_EQ(r[5], tableLine("        "));
    EXPECT_EQ(r[6], tableLine("        "));
    EXPECT_EQ(r[7], tableLine("     Alt", {{2, "  3"}}));
    EXPECT_EQ(r[8], tableLine("     Ven", {{2, "  1"}}));
    EXPECT_EQ(r[9], tableLine("     Lib", {{2, "  2"}}));
    EXPECT_EQ(r[10], tableLine("VIAGGI E"));
    EXPECT_EQ(r[11], tableLine("     Alt", {{1, "  2"}}));
    EXPECT_EQ(r[12], tableLine("     Ven", {{1, "  0"}}));
    EXPECT_EQ(r[14], tableLine("viaggi e"));  // the name of the company's last line
    EXPECT_EQ(r[15], tableLine("     Alt", {{1, "  5"}}));
    EXPECT_EQ(r[16], tableLine("     Ven", {{1, "  1"}}));
    EXPECT_EQ(r[17], tableLine("     Lib", {{1, "  4"}}));
    EXPECT_EQ(r[18], kSep);  // hotel rows opened no block of their own
    // The hotel total joins the blocks again: 2 + 5 = 7 in slot 1, and 3 from the blank company in
    // slot 2.
    EXPECT_EQ(r[19], tableLine("TOT  Alt", {{1, "  7"}, {2, "  3"}}));
}

// A cell holds three characters and the minus sign takes one of them, so 999 and -99 still fit
// while 1000 and -100 turn into stars.
TEST_F(Recap, FiguresTooWideForTheirCellFillItWithStars) {
    booking(1, 1, "R", "GRANDE", "20250315", "20250316", 1000);
    booking(1, 2, "D", "PICCOLA", "20250315", "20250316", 100);
    booking(1, 3, "D", "MEDIA", "20250315", "20250316", 99);
    booking(2, 1, "R", "GRANDE", "20250316", "20250317", 999);
    booking(3, 1, "R", "GRANDE", "20250316", "20250317", 235);
    const std::vector<std::string> r = print("15/03/2025");
    EXPECT_EQ(cell(after(r, "GRANDE  ", 1), 1), "***");
    EXPECT_EQ(cell(after(r, "PICCOLA ", 3), 1), "***");  // -100
    EXPECT_EQ(cell(after(r, "MEDIA   ", 3), 1), "-99");
    EXPECT_EQ(cell(after(r, "TOT  Alt", 0), 1), "***");
    // Stars are only a matter of printing. The sums go on with the real figures, 1000 - 100 - 99 =
    // 801, although two of the terms are too wide to show.
    EXPECT_EQ(cell(after(r, "TOT  Lib", 0), 1), "801");
    EXPECT_EQ(cell(after(r, "TOT  Alt", 0, 1), 2), "999");
    const std::string grand = after(r, "Totali  ", 1);
    EXPECT_EQ(cell(grand, 1), "***");  // 1000
    // 999 from hotel 2 and 235 from hotel 3 each fit, but their sum does not.
    EXPECT_EQ(cell(grand, 2), "***");  // 1234
    EXPECT_EQ(cell(after(r, "Totali  ", 3), 1), "801");
}

TEST_F(Recap, WhileAnotherWorkstationRunsTheWorkDatabaseAndTheReportStayAlone) {
    booking(1, 1, "R", "ALFA", "20250315", "20250316", 1);
    print("15/03/2025");
    const std::filesystem::path report =
        framework::print::reportFilePath(framework::print::ReportName::Text, folder.path());
    // The contents are taken before another booking is added, so a run that got through would
    // produce different files and be noticed.
    const std::string brc = bytes(folder.path() / kBRc), fd = bytes(report);
    booking(1, 2, "R", "BETA", "20250315", "20250316", 1);
    // Cleared so that the check below sees only captions of the refused run, which must stop
    // before it shows the first one.
    captions.clear();
    testing_support::LockHolder other(folder.path(), kBRc);
    ASSERT_TRUE(other.holds());
    try {
        print("15/03/2025");
        ADD_FAILURE() << "printed";
    } catch (const framework::RunBusy& e) {
        EXPECT_EQ(std::string(e.what()), kOccupato);
    }
    other.release();
    EXPECT_EQ(bytes(folder.path() / kBRc), brc);
    EXPECT_EQ(bytes(report), fd);
    EXPECT_TRUE(captions.empty());
    // The single call comes from the first run; the refused one must not reach the menu.
    EXPECT_EQ(menus, 1);
    // Once the other run has ended, the next one goes through.
    EXPECT_EQ(label(after(print("15/03/2025"), "BETA    ", 0)), "BETA    ");
}

// The first run leaves a good report and an empty work table. The second must end in a RunError
// that names the archive it could not read, and must end before the menu callback, so the count
// stays at 1.
TEST_F(Recap, AMissingArchiveIsToldAndLeavesTheLastRunsFiles) {
    print("15/03/2025");
    std::filesystem::remove(folder.path() / "Camere_Prenotazione.mdb");
    try {
        print("15/03/2025");
        ADD_FAILURE() << "printed";
    } catch (const framework::RunError& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("Impossibile leggere l'archivio Camere_Prenotazione.mdb")) << e.what();
    }
    EXPECT_TRUE(rows(archives).empty());
    EXPECT_EQ(menus, 1);
}

} // namespace
} // namespace blockrecap::testing

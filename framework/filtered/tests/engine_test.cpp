/*
 * Lays out reports from small layout files and a fixture database, and checks the text at each
 * place it can end up: the returned rows and totals, the preview file, the raw printer file, and
 * recorded or PDF printers. Tests that call layOutReport look at cells, totals and warnings
 * without output, while those that call StampaReport also cover paging, frames and file names. A
 * test sets the options of older builds on its own ReportContext before the call, so one case does
 * not affect the next. Long outputs are compared with golden files, and printer tests must first
 * add the printer archives.
 */
#include "framework/filtered/engine.h"

#include "framework/filtered/tests/fixture.h"
#include "framework/print/conversion.h"
#include "framework/print/report_file.h"
#include "platform/db/recordset.h"
#include "platform/files/line_file.h"
#include "platform/text/box_codes.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"
#include "testing/ui/pdf_pages.h"
#include "testing/ui/recording_printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

namespace framework::filtered {
namespace {

namespace fs = std::filesystem;
using db::FieldType;

// Compares with a checked-in file; SUITE_UPDATE_GOLDEN=1 writes it instead.
void expectGolden(const std::string& actual, const std::string& name) {
    const fs::path golden = testing_support::sourceDir() / "framework/filtered/tests/golden" / name;
    // Any value of the variable counts, even "0". The file in the source tree is then rewritten
    // and nothing is compared, so a run in this mode proves nothing about the output.
    if (std::getenv("SUITE_UPDATE_GOLDEN")) {
        std::ofstream(golden, std::ios::binary) << actual;
        return;
    }
    // A fatal assertion here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(fs::exists(golden)) << golden;
    EXPECT_EQ(actual, files::readFile(golden)) << "differs from " << golden;
}

class Engine : public testing::ReportFolder {
protected:
    // Sets up a raw destination FILE, written to stampa.prn, and a Windows printer destination
    // LASER. The compressed page length is only 8 lines, so the few fixture rows already spread
    // over several pages or jobs; normal print has 60.
    void addPrinters() {
        archives.add(archives::file::Stampanti, "Stampanti", {"NumeroHotel", "Numero", "Destinazione", "Linea", "TipoStampa"},
                     {{1, 1, "FILE", "stampa.prn", "3"}, {2, 2, "LASER", "HP LaserJet", "4"}});
        archives.add(archives::file::Stampanti, "SetStampa", {"TipoStampa", "Compresso", "Grassetto"},
                     {{3, "027015000000000000027018000000000000", "000000000000000001012020"},
                      {4, "008000000000000001010", "000000000000000001"}});
        archives.add(archives::file::Contatori, "Contatori", {"NumeroHotel", "LungPagComp", "LungPagNoComp"}, {{1, 8, 60}});
    }
    std::string previewFile() const { return folder.read("FD1"); }
};

TEST_F(Engine, PreviewFileGolden) {
    StampaReport("Prova.stp", "---", "", "Cognome", true, context());
    expectGolden(previewFile(), "preview.txt");
}

TEST_F(Engine, OlderBuildsNameThePreviewFileByPCLocalAsItStands) {
    // The same station value gives two names: taken as a number, "01" becomes FD1, and taken as
    // text it stays fd01.
    testing_support::ScopedEnv station("PCLocal", "01");
    struct Case {
        print::ReportName naming;
        const char *written, *other;
    };
    for (const Case& c : {Case{print::ReportName::Number, "FD1", "fd01"}, Case{print::ReportName::Text, "fd01", "FD1"}}) {
        // Removes what the previous case wrote under the other name; otherwise the check that this
        // name is absent would fail on a leftover.
        fs::remove(folder.path() / c.other);
        ReportContext ctx = context();
        ctx.previewName = c.naming;
        StampaReport("Prova.stp", "---", "", "Cognome", true, ctx);
        EXPECT_NE(folder.read(c.written).find("MOVIMENTI DI PROVA"), std::string::npos) << c.written;
        EXPECT_FALSE(fs::exists(folder.path() / c.other)) << c.written;
    }
}

TEST_F(Engine, TheOldestBuildPreviewGolden) {
    // K is not read; every hotel's rows in the order's sort; look-ups of any hotel; amounts as
    // stored, numbers by their leading figures, whole totals; every date rearranged.
    folder.write("euro.txt", "1936,27\r\n");
    ReportContext c = context("K");
    c.engine = EngineOptions::oldest();
    StampaReport("Prova.stp", "---", "", "Cognome", true, c);
    expectGolden(previewFile(), "preview_oldest.txt");
}

TEST_F(Engine, EachOlderBehaviourIsASwitchOfItsOwn) {
    struct Case {
        EngineOptions options;
        size_t rows;
        const char* rossi;  // ROSSI's row
    } cases[] = {
        {{}, 4, "|ROSSI       |  A1|      |05/01/2024|    3|    150,50|"},
        {{.sortedWalk = true}, 5, "|ROSSI       |  A1|ALTRO |05/01/2024|    3|    150,50|"},
        {{.currencyAsStored = true}, 4, "|ROSSI       |  A1|      |05/01/2024|    3|     150,5|"},
        {{.plainByLeadingNumber = true}, 4, "|ROSSI       |A1  |      |05/01/2024|    3|    150,50|"},
    };
    for (const Case& k : cases) {
        ReportContext c = context();
        c.engine = k.options;
        const ReportText r = layOutReport("Prova.stp", "", "Cognome", c);
        ASSERT_EQ(r.rows.size(), k.rows);
        EXPECT_EQ(r.header.size(), 5u);
        EXPECT_NE(std::find(r.rows.begin(), r.rows.end(), k.rossi), r.rows.end()) << r.rows[k.rows - 1];
    }
}

TEST_F(Engine, TheOldestBuildPrintsEveryDestinationOnAWindowsPrinterInCourierPastThePageLength) {
    addPrinters();
    // Only one printer exists and it is not the one named in the archive, so output can reach it
    // only by way of the current printer.
    testing_ui::RecordingPrinters printers({"Altra"});
    ReportContext c = context();
    c.printers = &printers;
    c.engine = EngineOptions::oldest();
    // FILE is a raw destination for the current build: here it is the current printer.
    StampaReport("Prova.stp", "FILE", "", "Cognome", true, c);
    EXPECT_FALSE(fs::exists(folder.path() / "stampa.prn"));
    const auto jobs = printers.printer("Altra").jobs();
    // No margin, four header lines: the fifth row brings the count past 8.
    ASSERT_EQ(jobs.size(), 2u);
    // One opening entry, four header lines, five rows and the bottom frame make 11. The date in
    // the second entry shows that the hotel line is left out here.
    ASSERT_EQ(jobs[0][0].size(), 1u + 4 + 5 + 1);
    EXPECT_EQ(jobs[0][0][1].substr(0, 10), "15/03/2024");
    // No rows remain for the second job: it repeats the header and carries the separator, the
    // totals and the bottom frame.
    EXPECT_EQ(jobs[1][0].size(), 1u + 4 + 3);
    const auto& calls = printers.printer("Altra").calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "font Courier"), calls.end());
}

TEST_F(Engine, RawOutputPagesAtTheLengthWithBoxFrames) {
    addPrinters();
    StampaReport("Prova.stp", "FILE", "", "Cognome", true, context("K"));
    expectGolden(folder.read("stampa.prn"), "raw_paged.prn");
}

TEST_F(Engine, RawOutputFillsPagesWithU) {
    addPrinters();
    StampaReport("Prova.stp", "FILE", "", "Cognome", true, context("U"));
    const auto lines = files::splitLines(folder.read("stampa.prn"));
    // Each page ends at the form length less 3 (code 7: 12 lines) with empty lines, never a form feed.
    EXPECT_EQ(folder.read("stampa.prn").find('\x0C'), std::string::npos);
    ASSERT_GT(lines.size(), 11u);
    EXPECT_EQ(lines[9], lines[3]);  // the bottom frame after three rows
    EXPECT_EQ(lines[10], "");
    EXPECT_EQ(lines[11].rfind("\x1B\x0F", 0), 0u);
}

TEST_F(Engine, WindowsPrinterEndsAJobAtThePageLength) {
    addPrinters();
    testing_ui::RecordingPrinters printers({"Altra", "HP LaserJet"});
    ReportContext c = context();
    c.printers = &printers;
    StampaReport("Prova.stp", "LASER", "", "Cognome", true, c);
    EXPECT_EQ(printers.currentName(), "HP LaserJet");
    const auto jobs = printers.printer("HP LaserJet").jobs();
    // Margin 1 + five header lines = 6; a job ends when two rows bring the count to 8.
    ASSERT_EQ(jobs.size(), 3u);
    // Indexed by job, then page, then line. The first 1 in the expected size is the single blank
    // that opens the job, and the second is the top margin.
    const auto& first = jobs[0][0];
    ASSERT_EQ(first.size(), 1u + 1 + 5 + 2 + 1);
    EXPECT_EQ(first[0], " ");
    EXPECT_EQ(first[2], "Hotel : HOTEL BELVEDERE");
    EXPECT_EQ(first.back(), first[4]);  // the bottom frame
    EXPECT_EQ(jobs[1][0].size(), first.size());
    EXPECT_EQ(jobs[2][0].size(), 1u + 1 + 5 + 3);  // separator, totals, bottom frame
    const auto& calls = printers.printer("HP LaserJet").calls();
    // Font and size must be set before any text is sent, so they are expected as the very first
    // calls.
    EXPECT_EQ(calls[0], "font Times New Roman");
    EXPECT_EQ(calls[1], "size 8");
}

TEST_F(Engine, WithKTheWindowsPrinterDrawsTheFrames) {
    addPrinters();
    // The run without K is the control: it shows that the drawn pieces come from the letter and
    // not from the printer.
    for (const char* letters : {"", "K"}) {
        testing_ui::RecordingPrinters printers({"HP LaserJet"});
        ReportContext c = context(letters);
        c.printers = &printers;
        StampaReport("Prova.stp", "LASER", "", "Cognome", true, c);
        const auto jobs = printers.printer("HP LaserJet").jobs();
        ASSERT_FALSE(jobs.empty());
        const std::vector<std::string>& page = jobs[0][0];
        const bool k = *letters != 0;
        // With K the frame reaches the printer as drawn pieces, which it draws as lines.
        size_t drawn = 0;
        for (const auto& l : page) drawn += text::hasDrawn(l);
        EXPECT_EQ(drawn > 0, k) << letters;
        // The frame's byte must not reach the printer as a character in either run, since there it
        // would print as a letter or sign instead of a line.
        for (const auto& l : page) EXPECT_EQ(l.find('\xB3'), std::string::npos) << l;
    }
}

// Names whose letters share their bytes with the box frame of K, one filling its column
// between the verticals: the preview file holds both as code page 437 bytes, and every reader
// and printer of this run tells the frame drawn from the letters.
TEST_F(Engine, WithKTheNamesStayLettersBesideTheFrame) {
    addPrinters();
    // Exactly twelve characters, the width of the column, so a letter stands directly against the
    // vertical on both sides.
    addStay(1, "J\xC4\xC4SKEL\xC4INEN", "\xC8", "20240301", 1, "1");
    addStay(1, "\xC0 LA CARTE", "\xC9\xC9", "20240302", 1, "1");
    // Fourteen characters in a column of twelve: the cell keeps eleven and ends with the mark.
    addStay(1, "D\xB4" "ANGELO CITT\xC0", "\xD6\xDC", "20240303", 1, "1");
    StampaReport("Prova.stp", "---", "[DataArrivo] >= '20240301'", "DataArrivo", true, context("K"));
    const std::vector<std::string> file = files::splitLines(previewFile());
    ASSERT_GE(file.size(), 8u);
    EXPECT_EQ(file[5], "\xB3J\xC4\xC4SKEL\xC4INEN\xB3\xC8   \xB3      \xB3" "01/03/2024\xB3    1\xB3      1,00\xB3");

    files::LineReader reader(folder.path() / "FD1");
    print::LineSource src = print::linesOf(reader);
    std::vector<std::string> shown;
    // The conversion must replace the frame with plain signs and leave accented letters alone,
    // although both use the same byte values. It also shows the accent in D´ANGELO as an
    // apostrophe.
    for (std::string l; src(l);) shown.push_back(print::converti(l, print::Conversione::Bordi));
    ASSERT_GE(shown.size(), 8u);
    // Column widths 12, 4, 6, 10, 5 and 10 add up to 47, and seven verticals make 54.
    EXPECT_EQ(shown[2], std::string(54, '-'));
    EXPECT_EQ(shown[5], "|J\xC4\xC4SKEL\xC4INEN|\xC8   |      |01/03/2024|    1|      1,00|");
    EXPECT_EQ(shown[6], "|\xC0 LA CARTE  |\xC9\xC9  |      |02/03/2024|    1|      1,00|");
    EXPECT_EQ(shown[7], "|D'ANGELO CI~|\xD6\xDC  |      |03/03/2024|    1|      1,00|");

    {
        // The extra scope ends the PDF printers before the file is read back.
        testing_ui::PdfPrinters pdf(folder.path() / "stampa.pdf", "HP LaserJet");
        // Normal print uses the 60-line page, so the header and all three rows stay together in
        // the one file read below.
        StampaReport("Prova.stp", "LASER", "[DataArrivo] >= '20240301'", "DataArrivo", false, context("K"));
    }
    const std::string printed = testing_ui::pdfText(folder.path() / "stampa.pdf");
    // The expected text is UTF-8, as extracted from the PDF. On paper the accent stays an accent,
    // unlike in the converted preview, and the frame appears as real line characters.
    for (const char8_t* l : {u8"\u2502J\u00C4\u00C4SKEL\u00C4INEN\u2502\u00C8   \u2502",
                             u8"\u2502\u00C0 LA CARTE", u8"\u2502\u00C9\u00C9", u8"\u2502D\u00B4ANGELO CI~\u2502\u00D6\u00DC",
                             u8"\u250C\u2500\u2500", u8"\u2500\u252C\u2500", u8"\u2500\u2500\u2510"})
        EXPECT_NE(printed.find(reinterpret_cast<const char*>(l)), std::string::npos) << reinterpret_cast<const char*>(l) << "\n" << printed;
    testing_ui::savePdfPages(folder.path() / "stampa.pdf", "StampaReport-K-names");
}

TEST_F(Engine, AFramedReportOnThePdfPrinterReadsBack) {
    addPrinters();
    {
        testing_ui::PdfPrinters pdf(folder.path() / "stampa.pdf", "HP LaserJet");
        StampaReport("Prova.stp", "LASER", "", "Cognome", true, context());
    }
    // Every job becomes a PDF of its own: the first has the plain name, later ones a number. The
    // compressed length of 8 gives three jobs, and the last one holds the totals.
    const auto pages = testing_ui::savePdfPages(folder.path() / "stampa.pdf", "StampaReport-laser-1");
    testing_ui::savePdfPages(folder.path() / "stampa-3.pdf", "StampaReport-laser-3");
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_FALSE(fs::exists(folder.path() / "stampa-4.pdf")) << "three pages, each a job";
    const std::string first = testing_ui::pdfText(folder.path() / "stampa.pdf");
    EXPECT_NE(first.find("Hotel : HOTEL BELVEDERE"), std::string::npos) << first;
    EXPECT_NE(first.find("|Cognome     |Cod.|"), std::string::npos) << first;
    const std::string last = testing_ui::pdfText(folder.path() / "stampa-3.pdf");
    EXPECT_NE(last.find("1234697,25|"), std::string::npos) << last;
}

TEST_F(Engine, TotalsCountEveryValueWholeAndCutValuesAreMarked) {
    const ReportText r = layOutReport("Prova.stp", "", "Cognome", context());
    ASSERT_EQ(r.rows.size(), 4u);
    // 1.234.567,00 does not fit ten characters: cut, marked, and still in the total.
    EXPECT_NE(r.rows[1].find("|1.234.567~|"), std::string::npos) << r.rows[1];
    EXPECT_NE(r.rows[0].find("|BIANCHINI-E~|"), std::string::npos) << r.rows[0];
    // 150,50 + 1.234.567 + 0 - 20,25 is wider grouped than the column: shown ungrouped, in place.
    EXPECT_EQ(r.totals, "|            |    |      |          |    6|1234697,25|");
    // Equal length proves that the ungrouped total did not push the closing vertical out of line.
    EXPECT_EQ(r.totals.size(), r.rows[0].size());
}

TEST_F(Engine, ATotalTooWideForItsColumnKeepsTheLineInPlace) {
    // The column is four wide and the total needs ten characters. It is filled with # signs,
    // because cut digits would read as a different, smaller total.
    folder.write("Stretto.stp",
                 "0,STRETTO,Prova.mdb,Movimenti,,0,N,N,,\r\n"
                 "1,Importo,,,Importo,4,S,S,,\r\n");
    const ReportText r = layOutReport("Stretto.stp", "", "Cognome", context());
    EXPECT_EQ(r.totals, "|####|");
}

TEST_F(Engine, EuroColumnsMultiplyByTheFactorAndDatesTurn) {
    folder.write("euro.txt", "1936,27\r\n");
    // The EURO prefix marks the amount to convert; the rest is the real field name. For ROSSI,
    // 150,50 x 1936,27 = 291.408,635, shown as 291.409.
    folder.write("Euro.stp",
                 "0,EURO,Prova.mdb,Movimenti,,0,N,N,,\r\n"
                 "1,Lire,,,EUROImporto,12,S,S,,\r\n"
                 "2,Arrivo,,,DataArrivo,10,N,S,,\r\n");
    const ReportText r = layOutReport("Euro.stp", "[Cognome] = 'ROSSI'", "", context());
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0], "|     291.409|05/01/2024|");
    EXPECT_EQ(r.totals, "|     291.409|          |");
    // A factor that is not a number must stop the report; no amount can be converted without it.
    folder.write("euro.txt", "mille\r\n");
    EXPECT_THROW(layOutReport("Euro.stp", "", "", context()), ReportError);
}

TEST_F(Engine, TheContractsBuildDividesEuroColumnsAndPrintsPlainTotals) {
    folder.write("euro.txt", "1936,27\r\n");
    folder.write("Euro.stp",
                 "0,EURO,Prova.mdb,Movimenti,,0,N,N,,\r\n"
                 "1,Euro,,,EUROImporto,12,S,S,,\r\n"
                 "2,Importo,,,Importo,10,S,S,,\r\n");
    struct Case {
        EngineOptions options;
        const char *row, *totals;
    } cases[] = {
        {{}, "|     291.409|    150,50|", "|     291.409|    150,50|"},
        {{.euroDivided = true}, "|        0,08|    150,50|", "|        0,08|    150,50|"},
        {{.plainTotals = true}, "|     291.409|    150,50|", "|      291409|     150,5|"},
        {EngineOptions::zaruzodor(), "|0,08        |    150,50|", "|            |     150,5|"},
    };
    for (const Case& k : cases) {
        ReportContext c = context();
        c.engine = k.options;
        const ReportText r = layOutReport("Euro.stp", "[Cognome] = 'ROSSI'", "", c);
        ASSERT_EQ(r.rows.size(), 1u);
        EXPECT_EQ(r.rows[0], k.row);
        EXPECT_EQ(r.totals, k.totals);
    }
}

TEST_F(Engine, NoTopMarginLeavesOutTheBlankLinesBeforeThePageHeader) {
    addPrinters();
    StampaReport("Prova.stp", "FILE", "", "Cognome", true, context());
    const auto withMargin = files::splitLines(folder.read("stampa.prn"));
    ReportContext c = context();
    c.engine.noTopMargin = true;
    StampaReport("Prova.stp", "FILE", "", "Cognome", true, c);
    const auto without = files::splitLines(folder.read("stampa.prn"));
    // The printer's codes start the first line; then the margin's blank line, or the header.
    ASSERT_GT(withMargin.size(), without.size());
    EXPECT_EQ(withMargin[0].find("Hotel : "), std::string::npos) << withMargin[0];
    EXPECT_NE(without[0].find("Hotel : HOTEL BELVEDERE"), std::string::npos) << without[0];
}

TEST_F(Engine, LookupKeyWithAnApostropheIsFound) {
    // Sorted by surname, row 1 is D'ANGELO and row 3 is ROSSI. The apostrophe in the first has to
    // survive as part of the look-up key.
    const ReportText r = layOutReport("Prova.stp", "", "Cognome", context());
    EXPECT_NE(r.rows[1].find("|VIP   |"), std::string::npos) << r.rows[1];
    // ROSSI has a note only for hotel 2: a blank cell.
    EXPECT_NE(r.rows[3].find("|      |"), std::string::npos) << r.rows[3];
}

TEST_F(Engine, RowWidthCountsOnlyThePrintedColumns) {
    // The line beginning with 0 closes the columns. The forty-wide column after it is not read, so
    // it neither widens the row nor warns about its missing field.
    folder.write("Corto.stp",
                 "0,CORTO,Prova.mdb,Movimenti,,0,N,N,,\r\n"
                 "1,Cognome,,,Cognome,8,N,S,,\r\n"
                 "0,,,,,0,N,N,,\r\n"
                 "3,Dopo,,,Manca,40,N,S,,\r\n");
    const ReportText r = layOutReport("Corto.stp", "", "Cognome", context());
    EXPECT_EQ(r.header[2], "|========|");
    // The row is only ten characters wide, less than date, title and time need. They are then
    // separated by single blanks and the line runs past the row.
    EXPECT_EQ(r.header[1], "15/03/2024 CORTO 09:30");
    // A title that just fits its line (row width less 15, or less 16) is centred with no blanks.
    folder.write("Pieno.stp",
                 "0,ABCDEFGHIJKLMNOPQ,Prova.mdb,Movimenti,,0,N,N,,\r\n"
                 "1,Cognome,,,Cognome,30,N,S,,\r\n");
    // Thirty characters and two verticals make 32. Date and time take 15, so these 17 letters fit
    // exactly; the 16-letter title below leaves one column over and is still set without blanks.
    EXPECT_EQ(layOutReport("Pieno.stp", "", "Cognome", context()).header[1], "15/03/2024ABCDEFGHIJKLMNOPQ09:30");
    folder.write("Pieno.stp",
                 "0,ABCDEFGHIJKLMNOP,Prova.mdb,Movimenti,,0,N,N,,\r\n"
                 "1,Cognome,,,Cognome,30,N,S,,\r\n");
    EXPECT_EQ(layOutReport("Pieno.stp", "", "Cognome", context()).header[1], "15/03/2024ABCDEFGHIJKLMNOP09:30");
}

TEST_F(Engine, AFailingQueryStopsWithAMessageAndKeepsThePreviousReport) {
    // An earlier report is put in place first. It must survive the failed query, so the file may
    // be opened for writing only after the data has been read.
    folder.write("FD1", "prima\r\n");
    try {
        StampaReport("Prova.stp", "---", "Cognome = = 'X'", "Cognome", true, context());
        FAIL() << "no error";
    } catch (const ReportError& e) {
        EXPECT_NE(std::string(e.what()).find("Errore nella lettura dei dati di Movimenti"), std::string::npos) << e.what();
    }
    EXPECT_EQ(previewFile(), "prima\r\n");
}

TEST_F(Engine, AShortClosingLinePrintsAsAWholeOne) {
    std::string stp = testing::kLayout;
    // Everything from the closing line to the end is replaced by a bare 0. If the fixture's layout
    // lost that line, find would give npos and replace would throw, so the test cannot pass by
    // accident.
    stp.replace(stp.find("0,,,,,0,N,N,,\r\n"), std::string::npos, "0\r\n");
    folder.write("Prova.stp", stp);
    EXPECT_TRUE(StampaReport("Prova.stp", "---", "", "Cognome", true, context()).empty());
    expectGolden(previewFile(), "preview.txt");
}

TEST_F(Engine, AMissingLookupArchivePrintsBlankCellsAndSaysSo) {
    fs::remove(folder.path() / "Note.mdb");
    const auto warnings = StampaReport("Prova.stp", "---", "", "Cognome", true, context());
    ASSERT_EQ(warnings.size(), 1u);
    // Only the beginning is compared, because the reason that follows the bracket comes from the
    // database layer.
    EXPECT_EQ(warnings[0].rfind("Prova.stp, riga 4: l'archivio \"Note.mdb\" non si può aprire (", 0), 0u) << warnings[0];
    const auto lines = files::splitLines(previewFile());
    ASSERT_GE(lines.size(), 9u);
    // Position 18 is the vertical after the first two columns (1 + 12 + 1 + 4), so the eight
    // characters are the empty six-wide look-up cell with both its borders.
    for (size_t i = 5; i < 9; ++i) EXPECT_EQ(lines[i].substr(18, 8), "|      |") << lines[i];
    EXPECT_NE(lines[6].find("D'ANGELO"), std::string::npos);
}

TEST_F(Engine, ColumnsWhoseNamesAreMissingPrintBlankAndSaySo) {
    {
        // A table with the right key and value fields but no hotel number, for the case where only
        // that field is missing.
        db::Database n = db::Database::open("Note.mdb", folder.path());
        n.createTable({"SenzaHotel", {{"Cognome", FieldType::Text, 30}, {"Nota", FieldType::Text, 20}}});
    }
    const char* blank = ": la colonna resta vuota";
    struct Case { const char* line; const char* warning; size_t width; };
    const Case cases[] = {
        {"3,Nota,Manca.mdb,Note,Nota,6,N,S,Cognome,Cognome", "l'archivio \"Manca.mdb\" non si può aprire (", 6},
        {"3,Nota,Note.mdb,Nessuna,Nota,6,N,S,Cognome,Cognome", "la tabella \"Nessuna\" non esiste in Note.mdb", 6},
        {"3,Nota,Note.mdb,Note,Nota,6,N,S,Chiave,Cognome", "il campo \"Chiave\" non esiste nella tabella Note", 6},
        {"3,Nota,Note.mdb,Note,Manca,6,N,S,Cognome,Cognome", "il campo \"Manca\" non esiste nella tabella Note", 6},
        {"3,Nota,Note.mdb,SenzaHotel,Nota,6,N,S,Cognome,Cognome",
         "il campo \"NumeroHotel\" non esiste nella tabella SenzaHotel", 6},
        {"3,Nota,Note.mdb,Note,Nota,6,N,S,Cognome,Manca", "il campo \"Manca\" non esiste nella tabella Movimenti", 6},
        {"3,Cognome,,,Cognom,8,N,S,,", "il campo \"Cognom\" non esiste nella tabella Movimenti", 8},
        {"3,Euro,,,EUROManca,6,S,S,,", "il campo \"Manca\" non esiste nella tabella Movimenti", 6},
        // What the layout's reader warned of is not said twice.
        {"3,Nota,Note.mdb,,Nota,6,N,S,Cognome,Cognome", "colonna collegata senza archivio, tabella o campo collegato", 6},
        {"3,Vuota,,,,5,N,S,,", "manca il campo da stampare (campo 5)", 5},
        {"3,Zero,,,Cognome,0,N,S,,", "larghezza 0: la colonna resta vuota", 0},
    };
    for (const auto& c : cases) {
        // The column under test is always the third line of the layout, after a sound one. This
        // fixes the line number in the warning and shows that the good column still prints.
        folder.write("Prova.stp", std::string("0,T,Prova.mdb,Movimenti,,0,N,N,,\r\n2,Cod.,,,Codice,4,N,N,,\r\n") + c.line +
                                      "\r\n0\r\n");
        const ReportText r = layOutReport("Prova.stp", "", "Cognome", context());
        ASSERT_EQ(r.warnings.size(), 1u) << c.line;
        const std::string& w = r.warnings[0];
        EXPECT_EQ(w.rfind(std::string("Prova.stp, riga 3: ") + c.warning, 0), 0u) << w;
        // The warning must end with the remark that the column stays empty, whatever its cause.
        EXPECT_EQ(w.find(blank), w.size() - std::string(blank).size()) << w;
        ASSERT_EQ(r.rows.size(), 4u) << c.line;
        // A column of width 0 still gets its closing vertical, so its cell is just that sign.
        const std::string cell = std::string(c.width, ' ') + '|';
        for (const auto& row : r.rows) EXPECT_EQ(row.substr(6), cell) << c.line;
        EXPECT_EQ(r.totals.substr(6), cell) << c.line;
        EXPECT_EQ(r.totals.substr(0, 6), "|    |") << c.line;
    }
}

TEST_F(Engine, TheReportsOwnSourceAndOrderStayChecked) {
    {
        db::Database d = db::Database::open("Prova.mdb", folder.path());
        d.createTable({"SenzaHotel", {{"Cognome", FieldType::Text, 30}}});
    }
    struct Case { const char* header; const char* order; const char* message; };
    // A look-up column may fail and print blank, but without the report's own archive, table,
    // hotel field or order field there are no rows to print, so each of these must throw.
    const Case cases[] = {
        {"0,T,Manca.mdb,Movimenti,,0,N,N,,", "Cognome", "Prova.stp, riga 1: l'archivio \"Manca.mdb\" non si può aprire ("},
        {"0,T,Prova.mdb,Assente,,0,N,N,,", "Cognome", "Prova.stp, riga 1: la tabella \"Assente\" non esiste in Prova.mdb"},
        {"0,T,Prova.mdb,SenzaHotel,,0,N,N,,", "Cognome",
         "Prova.stp, riga 1: il campo \"NumeroHotel\" non esiste nella tabella SenzaHotel"},
        {"0,T,Prova.mdb,Movimenti,,0,N,N,,", "Manca", "Il campo d'ordine \"Manca\" non esiste nella tabella Movimenti!"},
    };
    for (const auto& c : cases) {
        folder.write("Prova.stp", std::string(c.header) + "\r\n1,Cognome,,,Cognome,8,N,S,,\r\n");
        try {
            // The non-fatal failure after this call lets the remaining cases run even when one
            // does not throw.
            layOutReport("Prova.stp", "", c.order, context());
            ADD_FAILURE() << c.header;
        } catch (const ReportError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

// Amounts are shown as Sistema mode 2 gives them; a cell is a number, right-aligned and
// totalled, when its text reads back as an amount other than 0 (or is "0"), and the same
// amount on many rows shows and counts alike each time. Whole numbers count as themselves.
TEST_F(Engine, AmountsShowAlignAndTotalAsTheirTextReadsBackInEveryForm) {
    {
        db::Database d = db::Database::create("Importi.mdb", {}, 0, folder.path());
        d.createTable({"Importi", {{"NumeroHotel", FieldType::Integer}, {"Riga", FieldType::Long},
                                   {"Importo", FieldType::Currency}, {"Notti", FieldType::Long}}});
        // The amounts lie around the half cent on both sides of zero, with some very large ones.
        // Several are repeated, such as 150.5 three times, to show that a value is treated alike
        // on every row.
        const char* amounts[] = {"150.5", "0.004", "150.5", "-0.005", "0.005", "0", "-20.25", "1234567",
                                 "150.5", "100000000000.0001", "-0.0001", "-20.25", "0.004"};
        const int nights[] = {3, -3, 0, 7, 3, 12, -1, 0, 3, 5, 2, 8, -3};
        for (int i = 0; i < 13; ++i)
            d.execute("INSERT INTO Importi VALUES (1, ?, ?, ?)",
                      {db::Value(i), db::Value(*text::Currency::parse(amounts[i])), db::Value(nights[i])});
    }
    folder.write("Importi.stp", "0,IMPORTI,Importi.mdb,Importi,,0,N,N,,\r\n"
                                "1,Importo,,,Importo,20,S,S,,\r\n"
                                "2,Notti,,,Notti,6,S,S,,\r\n");
    const std::vector<std::pair<const char*, SistemaForm>> forms = {
        {"current", SistemaForm::current()},
        {"allCommas", SistemaForm::allCommas()},
        {"wholeNumber", SistemaForm::wholeNumber(true)},
        {"twoDecimals", SistemaForm::wholeNumber(false, SistemaForm::Amount::TwoDecimals)},
        {"textAndNumber", SistemaForm::textAndNumber()},
    };
    // Right-aligned means blank in front and none at the end. This works here because the nights
    // have at most two characters in a column of six.
    auto right = [](const std::string& cell) { return cell.front() == ' ' && cell.back() != ' '; };
    // Every form of amount runs with both ways of totalling, since the text a form produces
    // decides what can be added up.
    for (const bool oldest : {false, true})
        for (const auto& [name, form] : forms) {
            ReportContext c = context();
            c.sistema = form;
            c.engine.oldestBuild = oldest;
            const ReportText r = layOutReport("Importi.stp", "", "Riga", c);
            ASSERT_EQ(r.rows.size(), 13u) << name;
            auto counted = [&](const std::string& cell) {
                const std::string t = text::Trim(cell);
                // The oldest build reads the leading figures only and rounds to a whole number:
                // Val stops at the comma, so 150,50 counts as 150.
                if (oldest) return text::Currency::fromUnits(static_cast<int64_t>(std::llround(text::Val(t))));
                try {
                    return text::CCur(t);
                } catch (const std::exception&) {
                    // Text that does not read as an amount adds nothing to the total.
                    return text::Currency();
                }
            };
            text::Currency amountTotal, nightTotal;
            // A second pass over the same table in the same order supplies the stored amounts. It
            // must move on once for each printed row, or the comparison drifts.
            db::Database d = db::Database::open("Importi.mdb", folder.path(), true);
            db::Recordset rs = d.openRecordset("SELECT Importo FROM Importi ORDER BY Riga");
            for (const std::string& row : r.rows) {
                // Two columns of 20 and 6 with three verticals. The amount therefore starts at 1
                // and the nights at 22.
                ASSERT_EQ(row.size(), 29u) << row;
                const std::string amount = row.substr(1, 20), nights = row.substr(22, 6);
                const std::string want = Sistema(rs.field(0).value().toText(), 2, form);
                const std::string again = Sistema(want, 2, form);
                // The shown text is put through the form once more: a digit other than 0 in the
                // result makes the cell a number. A bare "0" is the exception and counts as one
                // too.
                const bool number = want == "0" || again.find_first_of("123456789") != std::string::npos;
                EXPECT_EQ(amount, number ? text::padLeft(want, 20) : text::fitLeft(want, 20)) << name << " " << row;
                if (number) amountTotal += counted(amount);
                if (right(nights)) nightTotal += counted(nights);
                rs.moveNext();
            }
            const std::string totalAmount = r.totals.substr(1, 20), totalNights = r.totals.substr(22, 6);
            // A blank total cell means zero and is not passed to CCur.
            EXPECT_EQ(text::Trim(totalAmount).empty() ? text::Currency() : text::CCur(text::Trim(totalAmount)), amountTotal)
                << name << " " << oldest << " " << r.totals;
            EXPECT_EQ(text::CCur(text::Trim(totalNights)), nightTotal) << name << " " << oldest << " " << r.totals;
        }
}

} // namespace
} // namespace framework::filtered

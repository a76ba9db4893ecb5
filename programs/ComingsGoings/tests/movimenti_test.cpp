/*
 * Runs the day sheet against small archives that each test fills for itself, then checks the
 * printed lines, the work files and the totals. Cards go in through `guests` and board lines
 * through `board`; `print` then runs the whole report routine and reads the report file back, so
 * the rows must be in place before it. Tests that need figures alone call `leggiMovimenti` or
 * `rigaLavoro` and leave the report file out of it. Expected sheets are kept as readable UTF-8 and
 * turned into the report's single-byte frame characters before the comparison.
 */
#include "programs/ComingsGoings/desk_layout.h"
#include "programs/ComingsGoings/movimenti.h"

#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/layout.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/screenshot.h"

#include <QImage>

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using text::Currency;

// The parse result is dereferenced unchecked, so the text must be a valid amount. It is written
// with a decimal point ("50.5"), while the work files show a comma ("150,5").
Currency euro(const char* s) { return *Currency::parse(s); }

std::filesystem::path reportFile() { return framework::print::reportFilePath(framework::print::ReportName::Text); }

// A sheet as printed with the frame in its glyphs (a UTF-8 file), in the report file's bytes.
std::vector<std::string> sheetOf(const std::string& fixture) {
    // Each key is the three UTF-8 bytes of a box-drawing character, each value its single byte in
    // the DOS code pages 437 and 850.
    static const std::map<std::string, char> glyphs = {
        {"\xE2\x94\x82", '\xB3'}, {"\xE2\x94\x80", '\xC4'}, {"\xE2\x94\x8C", '\xDA'}, {"\xE2\x94\x90", '\xBF'},
        {"\xE2\x94\x94", '\xC0'}, {"\xE2\x94\x98", '\xD9'}, {"\xE2\x94\xAC", '\xC2'}, {"\xE2\x94\xB4", '\xC1'},
        {"\xE2\x94\x9C", '\xC3'}, {"\xE2\x94\xA4", '\xB4'}, {"\xE2\x94\xBC", '\xC5'}};
    std::vector<std::string> lines;
    for (const std::string& utf8 : files::readLines(testing_support::sourceDir() / fixture)) {
        std::string line;
        for (size_t i = 0; i < utf8.size();) {
            if (static_cast<unsigned char>(utf8[i]) < 0x80) {
                line += utf8[i++];
            } else {
                // Every glyph in the table takes three bytes, hence the fixed step. Any other
                // non-ASCII character, such as an accented letter, makes `at` throw, so a fixture
                // may hold plain ASCII and these frame glyphs alone.
                line += glyphs.at(utf8.substr(i, 3));
                i += 3;
            }
        }
        lines.push_back(line);
    }
    return lines;
}

class ComingsGoings : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        archives.create("Scheda_Cliente.mdb");
        archives.create("Arrangiamento.mdb");
    }
    void guests(const testing_support::Rows& rows) {
        // The column order here is the order of the values in every `guests` row. In these tests a
        // guest still in house has a blank departure date and "N", one who left has the date and
        // "S".
        archives.add("Scheda_Cliente.mdb", "Scheda_Cliente",
                     {"NumeroProgressivo", "NomeCliente", "NumeroCamera", "DataArrivo", "DataPartenzaReale", "Partito"},
                     rows);
    }
    void board(const testing_support::Rows& rows) {
        archives.add("Arrangiamento.mdb", "Arrangiamento",
                     {"CodiceCliente", "NumeroCamera", "NumeroConto", "DataInizio", "DataFine", "ImportoTotale"}, rows);
    }
    std::vector<std::string> print(const std::string& date) {
        // The callback notes whether the report file exists at the moment the menu is called, so
        // `menuShown` proves the order of the two steps and not just that the menu came up.
        comingsgoings::StampaMovimenti(date, [this] { menuShown = files::exists(reportFile()); });
        return files::readLines(reportFile());
    }
    bool menuShown = false;
};

TEST_F(ComingsGoings, TheDaySheetByteForByte) {
    // Cards 40 and 41 share room 101 and must merge into one arrival of two guests under the first
    // name. Card 28 is marked as departed but leaves the day after the date; card 31 left the day
    // before, so it was not in house on the night carried over.
    guests({{40, "CLIENTE UNO", "101", "20090615", " ", "N"},
            {41, "CLIENTE TRE", "101", "20090615", " ", "N"},
            {30, "CLIENTE DUE", "205", "20090610", "20090615", "S"},
            {21, "OSPITE A", "301", "20090601", " ", "N"},
            {22, "OSPITE B", "301", "20090601", " ", "N"},
            {23, "OSPITE C", "302", "20090601", " ", "N"},
            {24, "OSPITE D", "303", "20090601", " ", "N"},
            {25, "OSPITE E", "304", "20090601", " ", "N"},
            {26, "OSPITE F", "305", "20090601", " ", "N"},
            {27, "OSPITE G", "306", "20090601", " ", "N"},
            {28, "OSPITE H", "307", "20090601", "20090616", "S"},
            {29, "OSPITE I", "308", "20090601", " ", "N"},
            {31, "PARTITO IERI", "309", "20090601", "20090614", "S"}});
    // Room 101 comes to 100 + 50.5 = 150.5: card 41's line starts before the arrival but is in
    // force on the 15th.
    board({{40, "101", 1, "20090615", "20090620", euro("100")},
           {41, "101", 1, "20090610", "20090616", euro("50.5")},
           {41, "101", 2, "20090615", "20090620", euro("999")},   // account 2 never counts
           {40, "*101", 1, "20090615", "20090620", euro("777")},  // reservation 40's line, not card 40's
           {30, "205", 1, "20090610", "20090615", euro("80")},    // ends on the date
           {21, "301", 1, "20090601", "20090630", euro("133.5")}, {22, "301", 1, "20090601", "20090630", euro("133.5")},
           {23, "302", 1, "20090601", "20090630", euro("133.5")}, {24, "303", 1, "20090601", "20090630", euro("133.5")},
           {25, "304", 1, "20090601", "20090630", euro("133.5")}, {26, "305", 1, "20090601", "20090630", euro("133.5")},
           {27, "306", 1, "20090601", "20090630", euro("133.5")}, {28, "307", 1, "20090601", "20090630", euro("133.5")},
           {29, "308", 1, "20090615", "20090630", euro("132.5")},
           {23, "*302", 1, "20090601", "20090630", euro("55")}});  // nor in the carried-over figures

    EXPECT_EQ(print("15/06/2009"), sheetOf("programs/ComingsGoings/tests/day_sheet.txt"));
    EXPECT_TRUE(menuShown);
    const std::string fa = files::readFile(framework::print::workFilePath("FA"));
    // The fields are 40, 6, 3 and 9 wide, so a line has 58 characters before its CR LF. The
    // departure shows 0 and not 80 because a board line no longer counts on its end date.
    EXPECT_EQ(fa, text::fitLeft("CLIENTE UNO", 40) + "101     2    150,5\r\n");
    EXPECT_EQ(files::readFile(framework::print::workFilePath("FP")), text::fitLeft("CLIENTE DUE", 40) + "205     1        0\r\n");
}

TEST_F(ComingsGoings, AnEmptyDayGivesTheFrameAndZeroes) {
    auto sheet = print("15/06/2009");
    // Thirteen lines is the sheet with no room rows; the totals are then at indexes 5 and 7.
    ASSERT_EQ(sheet.size(), 13u);
    for (const auto& l : sheet) EXPECT_EQ(l.size(), 80u);
    EXPECT_NE(sheet[5].find(" TOTALE ARRIVI    \xB3  0\xB3         0\xB3"), std::string::npos);
    EXPECT_NE(sheet[7].find(" RIPORTO DI IERI  \xB3  0\xB3         0\xB3"), std::string::npos);
}

TEST_F(ComingsGoings, SidesOfUnequalLengthAndCutCells) {
    guests({{1, "NOME LUNGO OLTRE QUATTORDICI", "1014", "20090615", " ", "N"},
            {2, "B", "102", "20090615", " ", "N"},
            {3, "C", "103", "20090615", " ", "N"},
            {4, "D", "201", "20090601", "20090615", "S"}});
    auto sheet = print("15/06/2009");
    // Three arrivals against one departure give three rows of two lines each: 13 + 6 = 19, with
    // the rows at indexes 3, 5 and 7.
    ASSERT_EQ(sheet.size(), 19u);
    // The name is cut to 14 characters and room 1014 to three, so it prints as 101. The literal is
    // split after \xB3 because a hex escape would swallow the digits that follow it.
    EXPECT_EQ(sheet[3].substr(0, 20), "\xB3NOME LUNGO OLT\xB3" "101\xB3");
    const std::string blankSide = "\xB3" + std::string(14, ' ') + "\xB3   \xB3   \xB3" + std::string(10, ' ') + "\xB3";
    // The right half starts at column 45 and is 1+14+1+3+1+3+1+10+1 = 35 wide, which completes the
    // 80 columns. Rows without a departure keep their empty cells.
    EXPECT_EQ(sheet[5].substr(45), blankSide);
    EXPECT_EQ(sheet[7].substr(45), blankSide);
    EXPECT_EQ(sheet[3].substr(45, 5), "\xB3" "D   ");
}

TEST_F(ComingsGoings, AGuestWhoComesAndGoesOnTheDateIsNoCarryOver) {
    // The guest counts on both sides, so the night gives 0 + 1 - 1 = 0 guests and 0 + 70 - 70 = 0
    // in amount. Counting the card as carried over as well would leave one guest too many.
    guests({{1, "A", "101", "20090615", "20090615", "S"}});
    board({{1, "101", 1, "20090615", "20090616", euro("70")}});
    const comingsgoings::Movimenti m = comingsgoings::leggiMovimenti("20090615");
    EXPECT_EQ(m.totaleArrivi.Persone, 1);
    EXPECT_EQ(m.totalePartenze.Persone, 1);
    EXPECT_EQ(m.riporto.Persone, 0);
    EXPECT_EQ(m.riporto.Importo, Currency());
    EXPECT_EQ(m.giorno().Persone, 0);
    EXPECT_EQ(m.giorno().Importo, Currency());
}

TEST_F(ComingsGoings, AmountsInTheRegionalFormAndTooWideFigures) {
    comingsgoings::GruppoCamera g{"X", "1", 2, euro("-0.25")};
    EXPECT_EQ(comingsgoings::rigaLavoro(g).substr(40), "1       2    -0,25");
    g.Importo = euro("1234567.89");
    g.Persone = 1000;
    // 1000 needs four characters in a field of three, and 1234567,89 needs ten in a field of nine.
    // Each field is filled with asterisks, 3 + 9 = 12, so the columns keep their width and no cut
    // figure passes for a real one.
    EXPECT_EQ(comingsgoings::rigaLavoro(g).substr(46), std::string(12, '*'));
}

TEST_F(ComingsGoings, DeskScreenshot) {
    framework::ProgramState state;
    framework::desk::Desk desk(comingsgoings::deskLayout({}), state);
    auto png = testing_ui::saveScreenshot(desk, "ComingsGoings_DTCoGo");
    // The assertion asks that the saved picture can be loaded again; it says nothing of how the
    // desk looks.
    EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
}

} // namespace

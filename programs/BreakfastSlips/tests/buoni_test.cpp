/*
 * Checks the voucher functions mostly through the calls they make on a recording printer, which
 * keeps each call as a line of text, and through real PDF files where the rendered text matters.
 * Each test starts from the small hotel that fillHotel writes into the archives folder. print()
 * runs StampaBuoniColazione and returns the recorded calls, which jobsOf splits by job and
 * starting filters by prefix. Calls pile up in the one printer of the fixture, so a test that
 * prints again clears it first.
 */
#include "programs/BreakfastSlips/buoni.h"
#include "programs/BreakfastSlips/tests/hotel.h"

#include "platform/files/files.h"
#include "platform/text/layout.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/pdf_pages.h"
#include "testing/ui/recording_printer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace breakfastslips;
using Calls = std::vector<std::string>;

class Buoni : public testing_support::InArchivesFolder {
protected:
    void SetUp() override { breakfastslips_test::fillHotel(archives); }

    // Builds items in the layout of vociCamere: the number padded to six places, a blank, then the
    // name. rooms(2) gives "101    Ospite 1" and "102    Ospite 2".
    std::vector<std::string> rooms(int n) {
        std::vector<std::string> out;
        for (int i = 1; i <= n; ++i) out.push_back(text::padRight(std::to_string(100 + i), 6) + " Ospite " + std::to_string(i));
        return out;
    }
    // The calls come back as a copy, so a result kept from one print survives a later clear() and
    // can be compared with the next.
    Calls print(const std::vector<std::string>& items, const std::vector<bool>& selected,
                const TestiBuono& testi = {}) {
        StampaBuoniColazione(items, selected, testi, folder.path(), printer);
        return printer.calls();
    }
    std::string path(const char* name) { return files::fromPath(folder.path() / name); }

    testing_ui::RecordingPrinter printer;
};

// The calls of each job, a job ending at "end".
std::vector<Calls> jobsOf(const Calls& calls) {
    // Starts with one open job, and each "end" closes it and opens another.
    std::vector<Calls> out(1);
    for (const auto& c : calls) {
        if (c == "end") out.emplace_back();
        else out.back().push_back(c);
    }
    // The entry opened by the last "end" has no job behind it. With "a", "end", "b", "end" the
    // list is {a}, {b}, {} before this line and {a}, {b} after it.
    out.pop_back();
    return out;
}

Calls starting(const Calls& calls, const std::string& prefix) {
    Calls out;
    for (const auto& c : calls)
        if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
}

TEST_F(Buoni, TheRoomTypesAreThoseOfTheCapacityBySiglaThenAll) {
    // Of the five stored types, SAL has another Tipologia and one has a blank Sigla, so three
    // remain, in order of Sigla and not of insertion.
    EXPECT_EQ(vociTipi(folder.path()),
              (std::vector<std::string>{"DBL    Doppia", "DUS    Doppia uso singola", "SGL    Singola", "<tutti>"}));
    EXPECT_EQ(codiceTipo("DUS    Doppia uso singola"), "DUS");
    // The closing bracket is cut off, and this shortened form is the one vociCamere has to accept
    // as every room.
    EXPECT_EQ(codiceTipo("<tutti>"), "<tutti");
}

// Rooms sort as text; only the first guest of a room not departed is listed, whatever the
// day of arrival: the reference date takes no part.
TEST_F(Buoni, TheRoomsOfATypeAreItsFirstGuestsInHouse) {
    // Four of the seven cards qualify. The others are the second component of room 101, the
    // departed guest of room 12 and the card without a room.
    const std::vector<std::string> all = {"10     Verdi Carlo", "101    Rossi Mario", "2      Bianchi Anna",
                                          "3      Gallo Ugo"};
    // An empty code and "<tutti" both list everything. The code with a quote in it must be
    // compared as plain text: it gives no room, where a broken criterion could give all four or
    // fail.
    struct Case {
        const char* codice;
        std::vector<std::string> voci;
    } cases[] = {
        {"", all},
        {"<tutti", all},
        {"DBL", {"10     Verdi Carlo", "101    Rossi Mario"}},
        {"SGL", {"3      Gallo Ugo"}},
        {"SAL", {}},
        {"X' OR 1=1 --", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(vociCamere(c.codice, folder.path()), c.voci) << c.codice;
}

// "A12345" fills all six places of the number, trailing blanks of the name are dropped, and an
// item shorter than the number's field gives an empty name instead of an error.
TEST_F(Buoni, AnItemGivesItsRoomAndName) {
    EXPECT_EQ(cameraDi("101    Rossi Mario ").numero, "101");
    EXPECT_EQ(cameraDi("101    Rossi Mario ").nome, "Rossi Mario");
    EXPECT_EQ(cameraDi("A12345 Bianchi").numero, "A12345");
    EXPECT_EQ(cameraDi("7").nome, "");
}

// Lines past the fifth are ignored and missing ones are empty. Both line endings are accepted, and
// an empty file counts the same as no file.
TEST_F(Buoni, TheFixedTextIsTheFirstFiveLinesOfTheFile) {
    struct Case {
        const char* bytes;  // nullptr: no file
        TestiBuono testi;
    } cases[] = {
        {nullptr, {}},
        {"Uno\r\nDue\r\nTre\r\nQuattro\r\nCinque\r\nSei\r\nSette\r\n", {"Uno", "Due", "Tre", "Quattro", "Cinque"}},
        {"Hotel Sole\nBuono colazione", {"Hotel Sole", "Buono colazione", "", "", ""}},
        {"", {}},
    };
    for (const auto& c : cases) {
        if (c.bytes) folder.write("breakfastslips.TXT", c.bytes);
        EXPECT_EQ(leggiTesti(folder.path()), c.testi) << (c.bytes ? c.bytes : "(none)");
        // Removed after each case, so that the text of one cannot be read by the next.
        files::removeIfPresent(folder.path() / "breakfastslips.TXT");
    }
}

// Eighteen rooms: pages of four rows of two, each page a job.
TEST_F(Buoni, EighteenRoomsPrintThreeJobsOfFourRowsAtMost) {
    breakfastslips_test::writeJpeg(folder.path() / "logo1.jpg", Qt::red);
    // The odd case of the name is deliberate test data: the logo must still be found, and the
    // expected call carries the name as it stands on disk.
    breakfastslips_test::writeJpeg(folder.path() / "Logo2.JPG", Qt::blue);
    const TestiBuono testi = {"Hotel Sole", "Buono per la colazione", "", "Sala al piano terra", "Ore 7-10"};
    const Calls calls = print(rooms(18), std::vector<bool>(18, true), testi);

    const auto jobs = jobsOf(calls);
    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_EQ(starting(jobs[0], "rect").size(), 8u);
    EXPECT_EQ(starting(jobs[1], "rect").size(), 8u);
    EXPECT_EQ(starting(jobs[2], "rect").size(), 2u);
    // The scale opens each job, not just the first.
    for (const auto& job : jobs) EXPECT_EQ(job.front(), "scale 115 80");
    // Each frame is 53 wide and 18 high. The columns start 55 apart (2 and 57) and the rows 19
    // apart (2.5, 21.5, 40.5, 59.5), so the fourth row ends at 77.5, inside the height of 80.
    const Calls frames = {"rect 2 2.5 55 20.5",  "rect 57 2.5 110 20.5",  "rect 2 21.5 55 39.5",
                          "rect 57 21.5 110 39.5", "rect 2 40.5 55 58.5",  "rect 57 40.5 110 58.5",
                          "rect 2 59.5 55 77.5",  "rect 57 59.5 110 77.5"};
    EXPECT_EQ(starting(jobs[0], "rect"), frames);
    EXPECT_EQ(starting(jobs[1], "rect"), frames);
    EXPECT_EQ(starting(jobs[2], "rect"), Calls(frames.begin(), frames.begin() + 2));

    // The first voucher whole, and the right one beside it.
    const std::string logo1 = path("logo1.jpg"), logo2 = path("Logo2.JPG");
    // Offsets from the frame's corner at 2, 2.5: the logos sit 0.5 in, at 0.5 and 12.5 down; the
    // texts sit 12.5 in, from 1.8 down in steps of 1.3; the room line is 10 down. The empty third
    // text still takes its line, so those after it do not move up.
    const Calls first = {"scale 115 80", "font Times new roman", "size 14", "width 2", "rect 2 2.5 55 20.5",
                         "picture " + logo1 + " 2.5 3 10 5", "picture " + logo2 + " 2.5 15 10 5",
                         "at 14.5 4.3", "line Hotel Sole", "at 14.5 5.6", "line Buono per la colazione",
                         "at 14.5 6.9", "line ", "at 14.5 8.2", "line Sala al piano terra", "at 14.5 9.5",
                         "line Ore 7-10", "at 14.5 12.5", "line 101 Ospite 1"};
    EXPECT_EQ(Calls(jobs[0].begin(), jobs[0].begin() + static_cast<long>(first.size())), first);
    // The same voucher moved 55 to the right. Font, size and line width are set again for each
    // voucher, but the scale is not, as it belongs to the page.
    const Calls right = {"font Times new roman", "size 14", "width 2", "rect 57 2.5 110 20.5",
                         "picture " + logo1 + " 57.5 3 10 5", "picture " + logo2 + " 57.5 15 10 5",
                         "at 69.5 4.3", "line Hotel Sole", "at 69.5 5.6", "line Buono per la colazione",
                         "at 69.5 6.9", "line ", "at 69.5 8.2", "line Sala al piano terra", "at 69.5 9.5",
                         "line Ore 7-10", "at 69.5 12.5", "line 102 Ospite 2"};
    EXPECT_EQ(Calls(jobs[0].begin() + static_cast<long>(first.size()),
                    jobs[0].begin() + static_cast<long>(first.size() + right.size())),
              right);
    // The last row of a page and the vouchers of the last job.
    EXPECT_NE(std::find(jobs[0].begin(), jobs[0].end(), "at 69.5 69.5"), jobs[0].end());
    // Two full pages take rooms 101 to 116, which leaves these two.
    EXPECT_EQ(starting(jobs[2], "line 1"), (Calls{"line 117 Ospite 17", "line 118 Ospite 18"}));
}

TEST_F(Buoni, AnOddCountLeavesTheRightOfTheLastRowEmpty) {
    const Calls calls = print(rooms(3), {true, true, true});
    // The third voucher opens a second row on the left, and no frame is drawn at 57 21.5.
    EXPECT_EQ(starting(calls, "rect"), (Calls{"rect 2 2.5 55 20.5", "rect 57 2.5 110 20.5", "rect 2 21.5 55 39.5"}));
    EXPECT_EQ(starting(calls, "line 1"), (Calls{"line 101 Ospite 1", "line 102 Ospite 2", "line 103 Ospite 3"}));
    EXPECT_EQ(jobsOf(calls).size(), 1u);
}

// The page-end test comes before every item, picked or not: a full page followed only by
// items left out still ends its job there, and a new page is begun and left empty.
TEST_F(Buoni, ThePageEndTestIsMadeBeforeEveryItem) {
    // Eight picked items fill the page; the ninth is not picked but still sets off the page-end
    // test.
    std::vector<bool> picked(9, true);
    picked[8] = false;
    // The first "end" closes the full page, the scale begins a new one, and the last "end" closes
    // it with nothing drawn.
    const Calls tail = {"end", "scale 115 80", "end"};
    Calls calls = print(rooms(9), picked);
    EXPECT_EQ(starting(calls, "rect").size(), 8u);
    EXPECT_EQ(Calls(calls.end() - 3, calls.end()), tail);

    printer.clear();
    // Exactly eight items leave no ninth to set off the test, so there is one page and one end.
    calls = print(rooms(8), std::vector<bool>(8, true));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "end"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "scale 115 80"), 1);

    // Every other room of twenty: ten vouchers, the items left out not drawn, pages of eight.
    printer.clear();
    // Picks 101, 103 and so on up to 119. The first eight of these, up to 115, fill the first
    // page, so only drawn vouchers count towards a full page.
    std::vector<bool> alternate;
    for (int i = 0; i < 20; ++i) alternate.push_back(i % 2 == 0);
    const auto jobs = jobsOf(print(rooms(20), alternate));
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(starting(jobs[0], "rect").size(), 8u);
    EXPECT_EQ(starting(jobs[1], "line 1"), (Calls{"line 117 Ospite 17", "line 119 Ospite 19"}));
}

// The names and texts print as every other print shows them: the normaliser's "´" as an
// apostrophe, the accented capitals as written.
TEST_F(Buoni, ApostrophesAndAccentedCapitalsPrintAsWritten) {
    const TestiBuono testi = {"Hotel Citt\xC0", "Buono per l\xB4" "ingresso", "", "", ""};
    // The literal is split after \xB4 because the A of ANGELO is a hexadecimal digit and would be
    // taken into the escape.
    const Calls calls = print({text::padRight("101", 6) + " D\xB4" "ANGELO CAN\xC8", text::padRight("102", 6) + " J\xC4\xC4SKEL\xC4INEN"},
                              {true, true}, testi);
    EXPECT_EQ(starting(calls, "line 1"), (Calls{"line 101 D'ANGELO CAN\xC8", "line 102 J\xC4\xC4SKEL\xC4INEN"}));
    EXPECT_EQ(starting(calls, "line Buono"), (Calls{"line Buono per l'ingresso", "line Buono per l'ingresso"}));
    EXPECT_EQ(starting(calls, "line Hotel"), (Calls{"line Hotel Citt\xC0", "line Hotel Citt\xC0"}));

    const auto pdf = folder.path() / "nomi.pdf";
    auto pdfPrinter = print::openPdfPrinter(files::fromPath(pdf));
    StampaBuoniColazione({text::padRight("101", 6) + " D\xB4" "ANGELO CAN\xC8"}, {true}, testi, folder.path(), *pdfPrinter);
    // The printer object is destroyed before the file is read back.
    pdfPrinter.reset();
    // The text taken from the PDF is UTF-8, so the single byte C8 of the item is looked for as C3
    // 88.
    EXPECT_NE(testing_ui::pdfText(pdf).find("101 D'ANGELO CAN\xC3\x88"), std::string::npos) << testing_ui::pdfText(pdf);
    testing_ui::savePdfPages(pdf, "BreakfastSlips-nomi");
}

TEST_F(Buoni, NoItemOrNoneSelectedDrawsNothing) {
    // With no items the scale is not even set; with items but none picked, the page is begun and
    // ended without a drawing.
    EXPECT_EQ(print({}, {}), (Calls{"end"}));
    printer.clear();
    EXPECT_EQ(print(rooms(3), {false, false, false}), (Calls{"scale 115 80", "end"}));
    // An "end" with nothing drawn before it does not count as a job.
    EXPECT_TRUE(printer.jobs().empty());
}

// A missing logo, or one that is no picture, is left out; everything else keeps its place.
TEST_F(Buoni, ALogoMissingOrUnreadableIsLeftOut) {
    // Printed before any logo exists, this is the reference for the comparison at the end.
    const Calls without = print(rooms(2), {true, true});
    EXPECT_TRUE(starting(without, "picture").empty());

    folder.write("logo1.jpg", "not a picture at all");
    breakfastslips_test::writeJpeg(folder.path() / "logo2.jpg", Qt::green);
    printer.clear();
    const Calls with = print(rooms(2), {true, true});
    const std::string logo2 = path("logo2.jpg");
    EXPECT_EQ(starting(with, "picture"),
              (Calls{"picture " + logo2 + " 2.5 15 10 5", "picture " + logo2 + " 57.5 15 10 5"}));

    // With the picture calls taken out, the two prints must agree call for call, which shows that
    // a logo shifts neither frames nor texts.
    Calls rest;
    for (const auto& c : with)
        if (c.rfind("picture", 0) != 0) rest.push_back(c);
    EXPECT_EQ(rest, without);
}

// The vouchers on a PDF printer, one file a job, rendered for a look.
TEST_F(Buoni, APdfPrintHasAPageAJob) {
    breakfastslips_test::writeJpeg(folder.path() / "logo1.jpg", QColor(200, 120, 30));
    breakfastslips_test::writeJpeg(folder.path() / "logo2.jpg", QColor(30, 90, 160));
    const TestiBuono testi = {"HOTEL SOLE ***", "Buono per la prima colazione", "Valido per il giorno di emissione",
                              "Sala colazioni: piano terra", "Ore 7.00 - 10.30"};
    const auto pdf = folder.path() / "buoni.pdf";
    auto pdfPrinter = print::openPdfPrinter(files::fromPath(pdf));
    StampaBuoniColazione(rooms(11), std::vector<bool>(11, true), testi, folder.path(), *pdfPrinter);
    pdfPrinter.reset();

    // Eleven rooms make a job of eight and one of three. The second job goes to its own file, with
    // "-2" added to the name.
    const auto second = folder.path() / "buoni-2.pdf";
    ASSERT_TRUE(files::exists(pdf));
    ASSERT_TRUE(files::exists(second));
    EXPECT_FALSE(files::exists(folder.path() / "buoni-3.pdf"));
    EXPECT_EQ(testing_ui::pdfPageSizes(pdf).size(), 1u);
    const std::string page1 = testing_ui::pdfText(pdf);
    EXPECT_NE(page1.find("108 Ospite 8"), std::string::npos);
    // Room 109 is the ninth voucher and must be on the second file only.
    EXPECT_EQ(page1.find("109 Ospite 9"), std::string::npos);
    EXPECT_NE(page1.find("Buono per la prima colazione"), std::string::npos);
    EXPECT_NE(testing_ui::pdfText(second).find("111 Ospite 11"), std::string::npos);
    EXPECT_EQ(testing_ui::savePdfPages(pdf, "BreakfastSlips-buoni").size(), 1u);
    EXPECT_EQ(testing_ui::savePdfPages(second, "BreakfastSlips-buoni-2").size(), 1u);
}

} // namespace

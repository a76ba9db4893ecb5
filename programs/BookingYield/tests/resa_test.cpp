/*
 * Checks the yield figures and the printed table against small archives filled by each test. Some
 * tests go through print, which runs the whole report and reads the file back, others call
 * figureResa, righeResa or media directly to pin one rule. The expected cells carry their padding,
 * so a changed column width fails here as well as a changed figure.
 */
#include "programs/BookingYield/resa.h"

#include "archives/definitions.h"
#include "framework/print/report_file.h"
#include "platform/files/line_file.h"
#include "testing/archives/archive_folder.h"
#include "testing/drawn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace F = archives::file;
using text::Currency;

db::Value euro(int units) { return Currency::fromUnits(units); }

// Both archives exist but are empty at the start of each test; headers and lines add the rows it
// needs.
class Resa : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        archives.create(F::SchedaPrenotazione);
        archives.create(F::CamerePrenotazione);
    }
    // {hotel, number, kind}
    void headers(const testing_support::Rows& rows) {
        archives.add(F::SchedaPrenotazione, "Scheda_Prenotazione", {"NumeroHotel", "NumeroPrenotazione", "TipoPrenotazione"},
                     rows);
    }
    // {hotel, number, arrival, departure, persons, rooms, Totale}
    void lines(const testing_support::Rows& rows) {
        archives.add(F::CamerePrenotazione, "Camere_Prenotazione",
                     {"NumeroHotel", "NumeroPrenotazione", "DataArrivo", "DataPartenza", "NumeroPersone", "QuantitàCamere",
                      "Totale"},
                     rows);
    }
    // Reads back the written file instead of the lines in memory, so the writing is covered too.
    // An exception from the report passes through to the test.
    std::vector<std::string> print(const std::string& from, const std::string& to) {
        bookingyield::StampaRiepilogoResa(from, to, [this] { ++menus; }, folder.path());
        return testing_support::drawnLines(
            files::readLines(framework::print::reportFilePath(framework::print::ReportName::Text, folder.path())));
    }
    // The cells of a table line, between its verticals.
    static std::vector<std::string> cells(const std::string& line) {
        // Starts at 1 to skip the left border. A cell is stored when the vertical after it is met,
        // so a full table line gives nine cells.
        std::vector<std::string> out;
        size_t start = 1;
        for (size_t i = 1; i < line.size(); ++i)
            if (line[i] == '\x10') {
                out.push_back(line.substr(start, i - start));
                start = i + 1;
            }
        return out;
    }
    // Asks for the whole of March 2024. A day without an entry comes back as zeros, so a test that
    // must tell the two apart calls figureResa itself.
    bookingyield::Giorno day(const std::string& key) {
        auto f = bookingyield::figureResa("20240301", "20240331", folder.path());
        auto it = f.find(key);
        return it == f.end() ? bookingyield::Giorno{} : it->second;
    }

    testing_support::ScopedEnv workstation{"PCLocal", "1"};
    int menus = 0;
};

TEST_F(Resa, OneLineGivesItsFiguresAndAveragesUnderTheFrame) {
    headers({{1, 10, "C"}});
    lines({{1, 10, "20240302", "20240305", 3, 2, euro(100)}});
    const std::vector<std::string> r = print("01/03/2024", "02/03/2024");
    // The ten lines are the title, the top edge, the headings, a rule, two days with a rule
    // between them, a rule, the totals and the bottom edge.
    ASSERT_EQ(r.size(), 10u);
    EXPECT_EQ(r[0], " STAMPA RIEPILOGO RESA PRENOTAZIONI DAL 01/03/2024 AL 02/03/2024");
    const std::string top = "\x13" + std::string(10, '\x11') + "\x18" + std::string(3, '\x11') + "\x18" +
                            std::string(4, '\x11') + "\x18" + std::string(3, '\x11');
    EXPECT_EQ(r[1].substr(0, top.size()), top);
    EXPECT_EQ(r[1].back(), '\x15');
    EXPECT_EQ(cells(r[2]), (std::vector<std::string>{"   DATA   ", "ARR", "PAX ", "CAM", "TOT.PROD. ", "MEDIA PAX ",
                                                      "MEDIA CAM ", "MEDIA NOTT", "MEDIA PREN"}));
    // The title stands outside the frame and is skipped; the others hold 70 characters of cells
    // and ten border characters.
    for (const std::string& l : r) {
        if (&l == &r[0]) continue;
        EXPECT_EQ(l.size(), 80u) << l;
    }
    EXPECT_EQ(r[3][0], '\x1C');
    EXPECT_EQ(cells(r[4]), (std::vector<std::string>{"01/03/2024", "  0", "   0", "  0", "      0,00", "      0,00",
                                                      "      0,00", "      0,00", "      0,00"}));
    // 100 over 3 persons and over 3 nights gives 33, over 2 rooms 50, and over 1 reservation 100.
    EXPECT_EQ(cells(r[6]), (std::vector<std::string>{"02/03/2024", "  1", "   3", "  2", "    100,00", "     33,00",
                                                      "     50,00", "     33,00", "    100,00"}));
    EXPECT_EQ(r[7][0], '\x1C');
    EXPECT_EQ(cells(r[8]), (std::vector<std::string>{"          ", "  1", "   3", "  2", "    100,00", "          ",
                                                      "          ", "          ", "          "}));
    EXPECT_EQ(r[9][0], '\x16');
    EXPECT_EQ(r[9].back(), '\x17');
    EXPECT_EQ(menus, 1);
}

TEST_F(Resa, AReservationCountsOnceWithItsFirstLinesProduction) {
    headers({{1, 10, "C"}, {1, 11, "D"}});
    lines({{1, 10, "20240302", "20240304", 2, 1, euro(80)},
           {1, 10, "20240302", "20240303", 1, 1, euro(40)},
           {1, 11, "20240302", "20240305", 2, 1, euro(90)}});
    // Reservation 10 brings the 80 of its first line and 11 brings 90, while the 40 is left out.
    // Persons, rooms and nights are taken from all three lines.
    const bookingyield::Giorno g = day("20240302");
    EXPECT_EQ(g.prenotazioni, 2);
    EXPECT_EQ(g.produzione, Currency::fromUnits(170));
    EXPECT_EQ(g.persone, 5);
    EXPECT_EQ(g.camere, 3);
    EXPECT_EQ(g.notti, 2 + 1 + 3);
}

TEST_F(Resa, OnlyKindsCAndDOfHotelOneWithPersonsCount) {
    // Kinds A, W and R are dropped by the query, while O passes it and is refused by the later
    // check for C or D. Reservation 7 alone remains, and its null production adds nothing.
    headers({{1, 1, "O"}, {1, 2, "A"}, {1, 3, "W"}, {1, 4, "R"}, {1, 5, "C"}, {2, 6, "C"}, {1, 7, "C"}});
    lines({{1, 1, "20240302", "20240303", 1, 1, euro(10)},
           {1, 2, "20240302", "20240303", 1, 1, euro(10)},
           {1, 3, "20240302", "20240303", 1, 1, euro(10)},
           {1, 4, "20240302", "20240303", 1, 1, euro(10)},
           {1, 5, "20240302", "20240303", 0, 1, euro(10)},   // nobody lodged
           {2, 6, "20240302", "20240303", 1, 1, euro(10)},   // another hotel
           {1, 8, "20240302", "20240303", 1, 1, euro(10)},   // no header
           {1, 7, "20240302", "20240303", 2, 1, db::Value()}});  // no production
    const bookingyield::Giorno g = day("20240302");
    EXPECT_EQ(g.prenotazioni, 1);
    EXPECT_EQ(g.persone, 2);
    EXPECT_EQ(g.produzione, Currency());
}

TEST_F(Resa, ASameDayLineOnTheFirstDayIsReadAsOnAnyOther) {
    headers({{1, 1, "C"}, {1, 2, "C"}, {1, 3, "C"}});
    lines({{1, 1, "20240301", "20240301", 1, 1, euro(10)},
           {1, 2, "20240302", "20240302", 1, 1, euro(20)},
           {1, 3, "20240229", "20240303", 1, 1, euro(30)}});  // began before the period
    const auto f = bookingyield::figureResa("20240301", "20240302", folder.path());
    // Reservation 3 is still in house during the period but arrived on 29 February, so it makes no
    // entry: the arrival decides.
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f.at("20240301").produzione, Currency::fromUnits(10));
    EXPECT_EQ(f.at("20240301").notti, 0);
    EXPECT_EQ(f.at("20240302").produzione, Currency::fromUnits(20));
}

TEST_F(Resa, FiguresTooWideForTheirColumnsFillThemWithStars) {
    std::map<std::string, bookingyield::Giorno> f;
    // The members are reservations, persons, rooms, nights and production. 123456789 over 99999
    // persons is 1234 and over 1000 reservations 123456, which fit; over 5 it is 24691357, whose
    // eleven characters with decimals do not fit in ten.
    f["20240301"] = {1000, 99999, 5, 5, Currency::fromUnits(123456789)};
    f["20240302"] = {400, 1, 999, 1, Currency::fromUnits(1)};
    const std::vector<std::string> r = bookingyield::righeResa(f, "01/03/2024", "02/03/2024");
    EXPECT_EQ(cells(r[4]), (std::vector<std::string>{"01/03/2024", "***", "****", "  5", "**********", "   1234,00",
                                                      "**********", "**********", " 123456,00"}));
    // The period's totals add up past a 16-bit figure's reach, and show it as too wide.
    EXPECT_EQ(cells(r[8])[1], "***");
    EXPECT_EQ(cells(r[8])[2], "****");
    EXPECT_EQ(cells(r[8])[3], "***");
}

TEST_F(Resa, ALastDayBeforeTheFirstPrintsTheFrameAndZeroTotals) {
    const std::vector<std::string> r = print("02/03/2024", "01/03/2024");
    // With no day to draw, the title, top edge, headings, rule, totals and bottom edge remain.
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[3][0], '\x1C');
    EXPECT_EQ(cells(r[4])[1], "  0");
    EXPECT_EQ(cells(r[4])[4], "      0,00");
    EXPECT_EQ(r[5][0], '\x16');
}

TEST_F(Resa, AveragesRoundDown) {
    EXPECT_EQ(bookingyield::media(Currency::fromRaw(999999), 1), Currency::fromUnits(99));
    // Down means towards the lower number, so -3.33 becomes -4 and not -3.
    EXPECT_EQ(bookingyield::media(Currency::fromUnits(-10), 3), Currency::fromUnits(-4));
    EXPECT_EQ(bookingyield::media(Currency::fromUnits(10), 0), Currency());
}

TEST_F(Resa, ADateThatIsNoDayWritesNothing) {
    // The first date has the right shape but names no day; the second is valid, so the first
    // causes the refusal.
    EXPECT_THROW(print("31/02/2024", "01/03/2024"), std::invalid_argument);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "fd1"));
    EXPECT_EQ(menus, 0);
}

} // namespace

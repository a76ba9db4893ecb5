/*
 * Builds small reservation archives in a scratch folder, asks PrevisionePerArrangiamento for the
 * table and compares the returned lines as text. A test sets up column headings and codes, adds
 * reservation lines, then reads the cells of a day or of the period by position. Since the lines
 * are compared byte for byte, frame characters, cell widths and blanks for zero are part of what
 * is fixed here. Archive dates are written yyyymmdd, while the period is passed as dd/mm/yyyy.
 */
#include "programs/RoomForecast/previsione.h"

#include "platform/db/database.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace roomforecast;
using testing_support::tableCells;

// A fixed clock, so that the first heading line, which carries date and time, can be compared
// whole.
framework::filtered::Clock orologio() { return {"05/03/2025", "10:30"}; }

class PerArrangement : public testing_support::InArchivesFolder {
protected:
    // The column archive has to exist before colonna() opens it, and the reservation archive
    // starts without lines, so each test counts just what it adds.
    void SetUp() override {
        archives.create("Camere_Prenotazione.mdb");
        CreaArchiviColonne(folder.path());
    }
    // The intestazione is what the table prints; the sigla is what a reservation's Trattamento is
    // matched against.
    void colonna(int numero, const std::string& intestazione, const std::string& sigla, int hotel = 1) {
        db::Database d = db::Database::open(kColonneGA, folder.path());
        d.execute("INSERT INTO ColonneGA (NumeroHotel, NumeroColonna, Intestazione, Sigla) VALUES (?, ?, ?, ?)",
                  {db::Value(hotel), db::Value(numero), db::Value(intestazione), db::Value(sigla)});
    }
    // NumeroHotel is not given here, and the lines still count for hotel 1. The departure day is
    // outside the stay unless partenzeIncluse is set: 20250301 to 20250303 counts on days 1 and 2.
    void riga(const char* tipo, const char* arrivo, const char* partenza, const char* trattamento, int camere = 1) {
        archives.add("Camere_Prenotazione.mdb", "Camere_Prenotazione",
                     {"TipoPrenotazione", "DataArrivo", "DataPartenza", "Trattamento", "QuantitàCamere"},
                     {{tipo, arrivo, partenza, trattamento, camere}});
    }
    static OpzioniPrevisione confermate() {
        OpzioniPrevisione o;
        o.confermate = true;
        return o;
    }
    std::vector<std::string> righe(const OpzioniPrevisione& o, const char* al = "04/03/2025") {
        return PrevisionePerArrangiamento(folder.path(), "01/03/2025", al, o, orologio);
    }
    // The count cells of each day (cell 0 the date, 1..9 the columns, 10 the total).
    static std::vector<std::vector<std::string>> giorni(const std::vector<std::string>& r) {
        std::vector<std::vector<std::string>> out;
        // Five lines come before the days (two of heading, top frame, column heads, separator) and
        // three after them (separator, totals, bottom frame). Four days give 12 lines, so i runs
        // from 5 to 8. Adding 3 to i, rather than taking it from the unsigned size, keeps a short
        // result from wrapping round.
        for (size_t i = 5; i + 3 < r.size(); ++i) out.push_back(tableCells(r[i]));
        return out;
    }
};

// Column 2 has a heading and a matching reservation, yet the gap at column 1 comes first, so
// neither is used.
TEST_F(PerArrangement, NoColumnOneHeadsNothingAndCountsNothing) {
    colonna(2, "COLAZIONE", "BB");
    riga("C", "20250301", "20250303", "BB");
    const std::vector<std::string> r = righe(confermate(), "02/03/2025");
    const std::vector<std::string> expected{
        "05/03/2025               PREVISIONE CAMERE PER ARRANGIAMENTO                10:30",
        "                         DAL 01/03/2025 AL 02/03/2025                           ",
        "\x13\x11\x11\x11\x11\x11\x11\x11\x11\x11\x11" + [] {
            // Ten cells of six characters, each with its divider: nine arrangement columns and the
            // total.
            std::string s;
            for (int i = 0; i < 10; ++i) s += "\x18\x11\x11\x11\x11\x11\x11";
            return s;
        }() + "\x15",
        "\x10   DATA   \x10" + [] {
            std::string s;
            for (int i = 0; i < 9; ++i) s += "      \x10";
            return s;
        }() + "TOTALE\x10",
    };
    ASSERT_EQ(r.size(), 10u);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(r[i], expected[i]) << i;
    // The width is 11 for the left edge and the date, 10 times 7 for the cells and 1 for the right
    // edge: 82.
    for (size_t i = 2; i < r.size(); ++i) EXPECT_EQ(r[i].size(), 82u) << i;
    const std::string separatore = r[4];
    EXPECT_EQ(separatore.front(), '\x1C');
    EXPECT_EQ(separatore.back(), '\x1D');
    // The literal is split because a hex escape takes in every hex digit after it; joined, \x10
    // would swallow the digits of the date.
    EXPECT_EQ(r[5].substr(0, 12), "\x10" "01/03/2025\x10");
    EXPECT_EQ(r[7], separatore) << "no separator between days, one after the last";
    EXPECT_EQ(r[8].substr(0, 12), "\x10          \x10");
    EXPECT_EQ(r[9].front(), '\x16');
    EXPECT_EQ(r[9].back(), '\x17');
    for (size_t i : {5u, 6u, 8u}) {
        const std::vector<std::string> c = tableCells(r[i]);
        ASSERT_EQ(c.size(), 11u);
        for (size_t k = 1; k < c.size(); ++k) EXPECT_EQ(c[k], "      ") << i << " " << k;
    }
}

// Column 2 is missing, so column 3 is cut off although it has a code. Of the 2, 5 and 7 rooms
// booked, the total holds just the 2 of column 1: rooms without a counted column don't reach it.
TEST_F(PerArrangement, AGapInTheColumnsStopsTheHeadingsAndTheCounts) {
    colonna(1, "PERNOTTAME", "RO");  // 10 characters print their first 6
    colonna(3, "MEZZA", "HB");
    riga("C", "20250301", "20250302", "RO", 2);
    riga("C", "20250301", "20250302", "HB", 5);
    riga("C", "20250301", "20250302", "FB", 7);  // in no column
    const std::vector<std::string> r = righe(confermate(), "01/03/2025");
    const std::vector<std::string> testa = tableCells(r[3]);
    EXPECT_EQ(testa[1], "PERNOT");
    for (size_t k = 2; k <= 9; ++k) EXPECT_EQ(testa[k], "      ") << k;
    // With a single day the table has nine lines: the day at 5, the separator at 6 and the totals
    // at 7.
    const std::vector<std::string> giorno = tableCells(r[5]), periodo = tableCells(r[7]);
    EXPECT_EQ(giorno[1], "     2");
    EXPECT_EQ(giorno[3], "      ");
    EXPECT_EQ(giorno[10], "     2");
    EXPECT_EQ(periodo[1], "     2");
    EXPECT_EQ(periodo[10], "     2");
}

// One set of five lines is counted under five combinations of options, so a difference between
// cases comes from the options alone.
TEST_F(PerArrangement, TheKindsOfLinesAndTheModesCountAsTicked) {
    colonna(1, "PERNOTT.", "RO");
    colonna(2, "MEZZA P.", "HB");
    riga("C", "20250301", "20250303", "RO");      // days 1-2
    riga("D", "20250302", "20250304", "ro", 4);   // days 2-3, an allotment's line, code in lower case
    riga("O", "20250301", "20250305", "HB", 10);  // an option: days 1-4
    riga("A", "20250301", "20250305", "RO", 20);  // another letter: never
    riga("C", "20250302", "20250305", "HB", 3);   // 3 rooms arriving on day 2
    struct Caso {
        const char* nome;
        bool confermate, opzionate, perArrivi, partenze;
        std::vector<std::vector<const char*>> celle;  // per day: column 1, column 2, total
    };
    // With confirmed lines alone, day 2 has 1 + 4 rooms in column 1 and 3 in column 2, total 8.
    // Including departures adds the first stay's room to day 3, making 4 into 5, and keeps the 4
    // rooms on day 4.
    const std::vector<Caso> casi{
        {"confirmed alone", true, false, false, false,
         {{"     1", "      ", "     1"}, {"     5", "     3", "     8"}, {"     4", "     3", "     7"},
          {"      ", "     3", "     3"}}},
        {"options alone", false, true, false, false,
         {{"      ", "    10", "    10"}, {"      ", "    10", "    10"}, {"      ", "    10", "    10"},
          {"      ", "    10", "    10"}}},
        {"neither", false, false, false, false,
         {{"      ", "      ", "      "}, {"      ", "      ", "      "}, {"      ", "      ", "      "},
          {"      ", "      ", "      "}}},
        {"arrivals", true, false, true, false,
         {{"     1", "      ", "     1"}, {"     4", "     3", "     7"}, {"      ", "      ", "      "},
          {"      ", "      ", "      "}}},
        {"departures included", true, false, false, true,
         {{"     1", "      ", "     1"}, {"     5", "     3", "     8"}, {"     5", "     3", "     8"},
          {"     4", "     3", "     7"}}},
    };
    for (const Caso& c : casi) {
        OpzioniPrevisione o;
        o.confermate = c.confermate;
        o.opzionate = c.opzionate;
        o.perArrivi = c.perArrivi;
        o.partenzeIncluse = c.partenze;
        o.alloggiati = true;  // no effect on this table
        std::vector<std::string> giorniVisti;
        o.progresso = [&](const std::string& g, long) { giorniVisti.push_back(g); };
        const std::vector<std::vector<std::string>> g = giorni(righe(o));
        ASSERT_EQ(g.size(), 4u) << c.nome;
        for (size_t d = 0; d < 4; ++d) {
            EXPECT_EQ(g[d][1], c.celle[d][0]) << c.nome << " day " << d + 1;
            EXPECT_EQ(g[d][2], c.celle[d][1]) << c.nome << " day " << d + 1;
            EXPECT_EQ(g[d][10], c.celle[d][2]) << c.nome << " day " << d + 1;
        }
        // The callback comes once per day, in date order, even when the day has no rooms.
        EXPECT_EQ(giorniVisti, (std::vector<std::string>{"01/03/2025", "02/03/2025", "03/03/2025", "04/03/2025"}));
    }
}

// The kinds are spread over separate days so that each cell shows one letter's effect; the 7 rooms
// of "a" must leave day 3 blank.
TEST_F(PerArrangement, AKindInLowerCaseCountsAsItsCapital) {
    colonna(1, "PERNOTT.", "RO");
    riga("c", "20250301", "20250302", "RO", 2);  // day 1
    riga("o", "20250302", "20250303", "RO", 5);  // day 2
    riga("a", "20250303", "20250304", "RO", 7);  // never
    OpzioniPrevisione o = confermate();
    o.opzionate = true;
    const std::vector<std::vector<std::string>> g = giorni(righe(o));
    ASSERT_EQ(g.size(), 4u);
    const std::vector<const char*> attese{"     2", "     5", "      ", "      "};
    for (size_t d = 0; d < 4; ++d) EXPECT_EQ(g[d][1], attese[d]) << "day " << d + 1;
}

// Hotel 2 has its own column 1 with the same code, so a mix-up of hotels would show in the heading
// or in the count.
TEST_F(PerArrangement, AReversedPeriodClosesAtOnceAndAnotherHotelTakesNoPart) {
    colonna(1, "PERNOTT.", "RO");
    colonna(1, "ALTRO", "RO", 2);
    archives.add("Camere_Prenotazione.mdb", "Camere_Prenotazione",
                 {"NumeroHotel", "TipoPrenotazione", "DataArrivo", "DataPartenza", "Trattamento", "QuantitàCamere"},
                 {{2, "C", "20250301", "20250303", "RO", 9}});
    const std::vector<std::string> r =
        PrevisionePerArrangiamento(folder.path(), "02/03/2025", "01/03/2025", confermate(), orologio);
    ASSERT_EQ(r.size(), 8u);
    EXPECT_EQ(tableCells(r[3])[1], "PERNOT");
    EXPECT_EQ(r[5], r[4]);
    EXPECT_EQ(tableCells(r[6])[10], "      ");
    // The same archive over a valid period: hotel 2's 9 rooms cover 01/03, and hotel 1's total for
    // that day stays blank.
    EXPECT_EQ(giorni(righe(confermate()))[0][10], "      ");
}

} // namespace

/*
 * Checks the two yield reports by filling small archives, running a report over them and comparing
 * its lines cell by cell. The fixtures create the empty archives first and offer one helper per
 * table; the derived fixture adds two operators and two reservations shared by the later tests.
 * Cards refer to reservations by number, and board lines and charges refer to cards by number, so
 * the figures expected in a test follow from rows that agree on those numbers. The clock is fixed,
 * which makes the title line comparable as a whole.
 */
#include "programs/ClerkYield/resa.h"

#include "archives/definitions.h"
#include "platform/text/vb.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace clerkyield;
using testing_support::tableCells;
namespace F = archives::file;

using Cells = std::vector<std::string>;

// kTitolo spells out this same moment, 10/03/2025 09:05, so the two must be changed together.
text::Date orologio() { return *text::Date::fromParts(2025, 3, 10, 9, 5); }

// Holds ten empty archives, so a test adds only the rows it is about; the tables it leaves alone
// are read as empty.
class Resa : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        for (const char* f : {F::CodiciVari, F::SchedaPrenotazione, F::CamerePrenotazione, F::SchedaCliente,
                              F::SchedaStoricoClienti, F::Arrangiamento, F::ArrangiamentoStoricoClienti,
                              F::ContoCliente, F::ContoStoricoClienti, F::NumeriCamere})
            archives.create(f);
    }
    void operatori(const testing_support::Rows& rows) {
        archives.add(F::CodiciVari, "CodiciVari", {"NumeroHotel", "Tipo", "Sigla", "Descrizione"}, rows);
    }
    // In-house and departed cards share the table name and columns, and only the file tells them
    // apart. NumeroPrenotazione 0 makes a walk-in, NumeroComponente 1 the first guest of the room,
    // and a blank DataPartenzaReale goes with a guest still in house.
    void schede(const char* file, const testing_support::Rows& rows) {
        archives.add(file, "Scheda_Cliente",
                     {"NumeroHotel", "NumeroProgressivo", "NumeroCamera", "NumeroComponente", "IdUser",
                      "NumeroPrenotazione", "DataArrivo", "DataPartenza", "DataPartenzaReale"},
                     rows);
    }
    // CodiceCliente is the NumeroProgressivo of a card in the matching file, in-house or departed.
    // VoceAddebito links the line to the charges of that guest that conto() adds.
    void arrangiamento(const char* file, const testing_support::Rows& rows) {
        archives.add(file, "Arrangiamento",
                     {"CodiceCliente", "Tariffario", "Arrangiamento", "Quantità", "ImportoTotale", "VoceAddebito"},
                     rows);
    }
    void conto(const char* file, const testing_support::Rows& rows) {
        archives.add(file, "Conto_Cliente", {"CodiceCliente", "VoceAddebito", "Importo", "NumeroConto", "DataAddebito"},
                     rows);
    }
    void prenotazioni(const testing_support::Rows& rows) {
        archives.add(F::SchedaPrenotazione, "Scheda_Prenotazione",
                     {"NumeroHotel", "NumeroPrenotazione", "IdUser", "TipoPrenotazione"}, rows);
    }
    std::vector<std::string> tariffario(const std::string& dal = "01/03/2025", const std::string& al = "31/03/2025") {
        return StampaPerTariffario(folder.path(), dal, al, orologio);
    }
    std::vector<std::string> lista(const std::string& dal = "01/03/2025", const std::string& al = "31/03/2025") {
        return StampaListaPrenotazioni(folder.path(), dal, al, orologio);
    }
    // The table lines between the header's rule and the grand total, as cells.
    static std::vector<Cells> corpo(const std::vector<std::string>& lines) {
        std::vector<Cells> out;
        // Six lines come before the body (blank, title, blank, top rule, headings, rule) and two
        // after it (grand total, bottom rule). Rules inside the body stay in the result as
        // entries, so an operator with one rate list takes three: row, total, rule. Writing i + 2
        // < size keeps the unsigned count from wrapping on a report shorter than two lines.
        for (size_t i = 6; i + 2 < lines.size(); ++i) out.push_back(tableCells(lines[i]));
        return out;
    }
};

const std::string kTitolo = "10/03/2025  09:05  LISTA PRODUTTIVITA' PER OPERATORI DAL 01/03/2025 AL 31/03/2025";

TEST_F(Resa, NoOperatorGivesTheFrameAndAGrandTotalOfZeros) {
    // Each row fails one condition only: the first has the right kind but hotel 2, the second the
    // right hotel but kind 5.
    operatori({{2, 7, "AB", "Altro albergo"}, {1, 5, "CD", "Non operatore"}});
    const std::vector<std::string> t = tariffario();
    ASSERT_EQ(t.size(), 8u);
    EXPECT_EQ(t[0], "");
    EXPECT_EQ(t[1], kTitolo);
    EXPECT_EQ(t[2], "");
    // The cells are 30 + 10 + 10 + 10 + 15 + 15 = 90 wide, and seven frame characters bring the
    // line to 97.
    EXPECT_EQ(t[3], "\x13" + std::string(30, '\x11') + "\x18" + std::string(10, '\x11') + "\x18" +
                        std::string(10, '\x11') + "\x18" + std::string(10, '\x11') + "\x18" +
                        std::string(15, '\x11') + "\x18" + std::string(15, '\x11') + "\x15");
    EXPECT_EQ(tableCells(t[4]), (Cells{" OPERATORE                    ", " TARIFFA  ", " PERSONE  ", " CAMERE   ",
                                       " IMPORTO       ", " TOTALE        "}));
    EXPECT_EQ(t[5][0], '\x1C');
    EXPECT_EQ(tableCells(t[6]), (Cells{std::string(30, ' '), std::string(10, ' '), "         0", "         0",
                                       "           0,00", "           0,00"}));
    EXPECT_EQ(t[7].front(), '\x16');
    EXPECT_EQ(t[7].back(), '\x17');
    for (size_t i = 3; i < t.size(); ++i) EXPECT_EQ(t[i].size(), 97u) << i;

    const std::vector<std::string> l = lista();
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(l[1], kTitolo);
    // Here the cells are 30 + 12 + 10 + 16 + 10 = 78 wide, and six frame characters make 84.
    EXPECT_EQ(tableCells(l[4]),
              (Cells{" OPERATORE                    ", " TIPO CAM.  ", " PERSONE  ", " ARRANGIAMENTO  ", " N.NOTTI  "}));
    EXPECT_EQ(tableCells(l[6]), (Cells{std::string(30, ' '), "           0", "         0", "            0,00",
                                       "         0"}));
    EXPECT_EQ(l[7].front(), '\x16');
    for (size_t i = 3; i < l.size(); ++i) EXPECT_EQ(l[i].size(), 84u) << i;
}

// Operator "AA" (Anna) and "BB" (Bruno). Reservation 50 is Bruno's; card 3 came from it
// though its own IdUser names Anna.
class DueOperatori : public Resa {
protected:
    // Bruno is stored before Anna on purpose: the rate-list table keeps the stored order and the
    // list sorts by Sigla, so the two reports show the operators in opposite orders. Of the two
    // reservations only 50, of type "C", counts as confirmed.
    void SetUp() override {
        Resa::SetUp();
        operatori({{1, 7, "BB", "Bruno"}, {1, 7, "AA", "Anna"}});
        prenotazioni({{1, 50, "BB", "C"}, {1, 60, "AA", "O"}});
    }
};

TEST_F(DueOperatori, CardsAreCreditedToTheReservationsOperatorAndWalkInsToTheirOwn) {
    schede(F::SchedaCliente, {{1, 1, "101", 1, "AA", 0, "20250305", "20250308", " "},
                              {1, 3, "102", 1, "AA", 50, "20250306", "20250309", " "}});
    // The persons expected are the Quantità of the board line, not a count of cards: card 1 is a
    // single card but gives 2 persons and 1 room.
    arrangiamento(F::Arrangiamento, {{1, "STD", "BB", 2, 100, 1}, {3, "PROMO", "HB", 1, 80, 1}});
    const std::vector<Cells> c = corpo(tariffario());
    // In the table's order: Bruno first.
    ASSERT_EQ(c.size(), 6u);
    EXPECT_EQ(c[0][0], "Bruno" + std::string(25, ' '));
    EXPECT_EQ(c[0][1], "PROMO     ");
    EXPECT_EQ(c[0][2], "         1");
    EXPECT_EQ(c[0][4], "          80,00");
    EXPECT_EQ(c[3][0], "Anna" + std::string(26, ' '));
    EXPECT_EQ(c[3][1], "STD       ");
    EXPECT_EQ(c[3][2], "         2");
    EXPECT_EQ(c[3][3], "         1");
}

// A stay is taken when it arrives no later than the to date and its departure falls after the from
// date. For a departed walk-in the departure is the actual one, for a departed reservation guest
// the planned one. Card 2 carries "ZZ", which is no operator, so its row under Bruno can only come
// through reservation 50.
TEST_F(DueOperatori, TheSelectionTakesTheRightDepartureAndEndsOfThePeriod) {
    // 1: departed walk-in, planned in March but actually gone on 01/03: not selected.
    // 2: departed reservation guest, planned departure 05/03 though actually gone on 28/02: selected.
    // 3: leaves on the from date: not selected. 4: arrives on the to date: selected.
    schede(F::SchedaStoricoClienti, {{1, 1, "101", 1, "AA", 0, "20250225", "20250305", "20250301"},
                                     {1, 2, "102", 1, "ZZ", 50, "20250225", "20250305", "20250228"}});
    schede(F::SchedaCliente, {{1, 3, "103", 1, "AA", 0, "20250220", "20250301", " "},
                              {1, 4, "104", 1, "AA", 0, "20250331", "20250402", " "}});
    arrangiamento(F::ArrangiamentoStoricoClienti, {{1, "W1", "BB", 1, 10, 1}, {2, "R2", "BB", 1, 20, 1}});
    arrangiamento(F::Arrangiamento, {{3, "L3", "BB", 1, 30, 1}, {4, "A4", "BB", 1, 40, 1}});
    const std::vector<Cells> c = corpo(tariffario());
    // Two blocks of three entries leave room for one rate list per operator. A wrongly selected W1
    // or L3 would add a row and change this count.
    ASSERT_EQ(c.size(), 6u);
    EXPECT_EQ(c[0][1], "R2        ");  // Bruno's
    EXPECT_EQ(c[3][1], "A4        ");  // Anna's: only the stay that arrives on the to date
}

TEST_F(DueOperatori, RoomsAndPersonsCountOnceARateListAndEachItemsChargesOnce) {
    // Guest 1: two lines of rate list STD with the same item 1 (room) and one of item 2 on a new
    // rate list. Guest 2 (room 102) also on STD. Charges: item 1 50 + 25 (another account, outside
    // the period), item 2 7. A second card of room 101 is no first guest.
    schede(F::SchedaCliente, {{1, 1, "101", 1, "AA", 0, "20250305", "20250308", " "},
                              {1, 5, "101", 2, "AA", 0, "20250305", "20250308", " "},
                              {1, 2, "102", 1, "AA", 0, "20250305", "20250308", " "}});
    // For STD, guest 1 gives 2 persons once although two lines name it, and guest 2 gives 1, hence
    // 3 persons in 2 rooms. The amounts of all three lines add up: 100 + 10 + 60 = 170. " STD "
    // joins the same row because the spaces around the code are ignored, and card 5 stays out with
    // its 999 because it is component 2.
    arrangiamento(F::Arrangiamento, {{1, "STD", "BB", 2, 100, 1},
                                     {1, "STD", "BB", 2, 10, 1},
                                     {1, "EXT", "BB", 3, 5, 2},
                                     {5, "STD", "BB", 9, 999, 1},
                                     {2, " STD ", "BB", 1, 60, 1}});
    // Charges are taken by guest and item whatever their account or date, so item 1 gives 50 + 25
    // for guest 1 and 3 for guest 2, in all 78. Item 2 gives its 7 to EXT, the rate list on which
    // it is met.
    conto(F::ContoCliente, {{1, 1, 50, 1, "20250306"}, {1, 1, 25, 2, "20250101"}, {1, 2, 7, 1, "20250306"},
                            {5, 1, 1000, 1, "20250306"}, {2, 1, 3, 1, "20250306"}});
    const std::vector<Cells> c = corpo(tariffario());
    ASSERT_EQ(c.size(), 3u + 4u);
    EXPECT_EQ(c[3], (Cells{"Anna" + std::string(26, ' '), "STD       ", "         3", "         2",
                           "         170,00", "          78,00"}))
        << "item 1's charges count once for guest 1";
    EXPECT_EQ(c[4], (Cells{"Anna" + std::string(26, ' '), "EXT       ", "         3", "         1",
                           "           5,00", "           7,00"}));
    EXPECT_EQ(c[5], (Cells{std::string(30, ' '), std::string(10, ' '), "         6", "         3",
                           "         175,00", "          85,00"}));
    // Bruno sold nothing: its zero line, total and rule.
    EXPECT_EQ(c[0], (Cells{"Bruno" + std::string(25, ' '), std::string(10, ' '), "         0", "         0",
                           "           0,00", "           0,00"}));
    // The grand total repeats Anna's total, as Bruno adds only zeros. It is the last line but one,
    // just above the bottom rule.
    const std::vector<std::string> t = tariffario();
    EXPECT_EQ(tableCells(t[t.size() - 2]),
              (Cells{std::string(30, ' '), std::string(10, ' '), "         6", "         3", "         175,00",
                     "          85,00"}));
}

// Rooms are ordered inside a pass and not across passes: rooms 050 and 100 would come first in one
// overall sort, yet they print third and fourth. Card 3 names "BB" but belongs to Anna through
// reservation 60, which shows that an unconfirmed reservation still credits its operator here.
TEST_F(DueOperatori, RowsFollowThePassesThenTheRooms) {
    // Pass 1 (in-house walk-ins, rooms 101 then 102 though stored the other way), pass 2
    // (departed walk-in), pass 3 (in-house guest of reservation 60, room 100).
    schede(F::SchedaCliente, {{1, 1, "102", 1, "AA", 0, "20250305", "20250308", " "},
                              {1, 2, "101", 1, "aa", 0, "20250305", "20250308", " "},
                              {1, 3, "100", 1, "BB", 60, "20250305", "20250308", " "}});
    schede(F::SchedaStoricoClienti, {{1, 4, "050", 1, "AA", 0, "20250301", "20250303", "20250303"}});
    arrangiamento(F::Arrangiamento, {{1, "B", "BB", 1, 1, 1}, {2, "A", "BB", 1, 1, 1}, {3, "R3", "BB", 1, 1, 1}});
    arrangiamento(F::ArrangiamentoStoricoClienti, {{4, "W2", "BB", 1, 1, 1}});
    const std::vector<Cells> c = corpo(tariffario());
    // Bruno's empty block takes 3 entries; Anna's takes 4 rate lists, a total and a rule.
    ASSERT_EQ(c.size(), 3u + 6u);
    std::vector<std::string> codici;
    for (size_t i = 3; i < 7; ++i) codici.push_back(text::Trim(c[i][1]));
    EXPECT_EQ(codici, (std::vector<std::string>{"A", "B", "W2", "R3"})) << "operator ids compare case-blind";
}

// Empty dates are accepted and printed as nothing in the title, which leaves two spaces between
// DAL and AL. The stay in the archive is valid for March, so the zeros come from the dates alone.
TEST_F(DueOperatori, EmptyBoxesSelectNoStay) {
    schede(F::SchedaCliente, {{1, 1, "101", 1, "AA", 0, "20250305", "20250308", " "}});
    arrangiamento(F::Arrangiamento, {{1, "STD", "BB", 1, 10, 1}});
    const std::vector<std::string> t = tariffario("", "");
    EXPECT_EQ(t[1], "10/03/2025  09:05  LISTA PRODUTTIVITA' PER OPERATORI DAL  AL ");
    EXPECT_EQ(tableCells(t[t.size() - 2])[2], "         0");
    const std::vector<std::string> l = lista("", "");
    EXPECT_EQ(tableCells(l[l.size() - 2])[1], "           0");
}

TEST_F(DueOperatori, ARateListPastTheHundredthIsNotCountedAndTheTotalsAreThePrintedRows) {
    testing_support::Rows card, lines;
    for (int i = 0; i < 101; ++i) {
        // Rooms run from 1000 to 1100, all four digits, so their order as text is also their order
        // as numbers. T0 is therefore met first and T100 last, as the one past the limit.
        card.push_back({1, i + 1, std::to_string(1000 + i), 1, "AA", 0, "20250305", "20250306", " "});
        lines.push_back({i + 1, "T" + std::to_string(i), "BB", 1, 1, 1});
    }
    schede(F::SchedaCliente, card);
    arrangiamento(F::Arrangiamento, lines);
    const std::vector<Cells> c = corpo(tariffario());
    ASSERT_EQ(c.size(), 3u + 100u + 2u);
    EXPECT_EQ(c[3 + 99][1], "T99       ");
    // The 101st card leaves no trace in persons, rooms or amount: the total is 100 of each, the
    // sum of the rows above it.
    EXPECT_EQ(c[3 + 100], (Cells{std::string(30, ' '), std::string(10, ' '), "       100", "       100",
                                 "         100,00", "           0,00"}));
}

TEST_F(DueOperatori, LinesWithNoRateListArePrintedUnderABlankOneAndCountInTheTotals) {
    // Guest 1: a blank rate list first, then STD; guest 2 (room 102) on a blank one only, which
    // falls on the row guest 1 opened; guest 3 on STD.
    schede(F::SchedaCliente, {{1, 1, "101", 1, "AA", 0, "20250305", "20250308", " "},
                              {1, 2, "102", 1, "AA", 0, "20250305", "20250308", " "},
                              {1, 3, "103", 1, "AA", 0, "20250305", "20250308", " "}});
    // The blank row collects 2 + 3 = 5 persons and 100 + 50 = 150, with " " and "" treated as the
    // same code. STD collects 2 + 1 = 3 persons and 10 + 40 = 50. Guest 1's room counts under both
    // rate lists, so three rooms add up to 4 in the total.
    arrangiamento(F::Arrangiamento, {{1, " ", "BB", 2, 100, 1},
                                     {1, "STD", "BB", 2, 10, 2},
                                     {2, "", "BB", 3, 50, 1},
                                     {3, "STD", "BB", 1, 40, 1}});
    // Both charges are on item 1 of guests whose item 1 line is blank, so the blank row gets 30 +
    // 20 = 50 and STD gets 0.
    conto(F::ContoCliente, {{1, 1, 30, 1, "20250306"}, {2, 1, 20, 1, "20250306"}});
    const std::vector<Cells> c = corpo(tariffario());
    ASSERT_EQ(c.size(), 3u + 4u);
    EXPECT_EQ(c[3], (Cells{"Anna" + std::string(26, ' '), std::string(10, ' '), "         5", "         2",
                           "         150,00", "          50,00"}));
    EXPECT_EQ(c[4], (Cells{"Anna" + std::string(26, ' '), "STD       ", "         3", "         2",
                           "          50,00", "           0,00"}));
    EXPECT_EQ(c[5], (Cells{std::string(30, ' '), std::string(10, ' '), "         8", "         4",
                           "         200,00", "          50,00"}));
}

TEST_F(DueOperatori, TheListGivesGroupsAToEAndTheYieldPerBoard) {
    archives.add(F::CamerePrenotazione, "Camere_Prenotazione",
                 {"NumeroPrenotazione", "TipoCamera", "QuantitàCamere", "NumeroPersone", "Trattamento", "Prezzo",
                  "DataArrivo", "DataPartenza"},
                 {{60, "DBL", 2, 4, "HB", 100, "20250228", "20250304"},   // Anna's, but not confirmed
                  {50, "DBL", 1, 2, "HB", 100, "20250228", "20250304"},   // touches the period
                  {50, "SGL", 1, 1, "BB", 50, "20250220", "20250301"}});  // ends on the from date
    archives.add(F::NumeriCamere, "NumeriCamere", {"NumeroCamera", "TipoCamera"}, {{"101", "DBL"}});
    // Card 1 from reservation 50 with three room mates; card 5 a walk-in of Anna's in a room
    // missing from the room table, without board lines, departed.
    schede(F::SchedaCliente, {{1, 1, "101", 1, "AA", 50, "20250302", "20250304", " "},
                              {1, 2, "101", 2, "AA", 50, "20250302", "20250304", " "},
                              {1, 3, "101", 3, "AA", 50, "20250302", "20250304", " "},
                              {1, 4, "101", 4, "AA", 50, "20250302", "20250304", " "}});
    schede(F::SchedaStoricoClienti, {{1, 5, "999", 1, "AA", 0, "20250310", "20250310", "20250310"}});
    // Card 1 prints the sum of its two lines, 30 + 40 = 70, under HB, the board of the second one.
    // Its 4 persons are the card itself and its three room mates.
    arrangiamento(F::Arrangiamento, {{1, "STD", "BB", 1, 30, 1}, {1, "STD", "HB", 1, 40, 2}});
    const std::vector<std::string> l = lista();
    for (size_t i = 3; i < l.size(); ++i) EXPECT_EQ(l[i].size(), 84u) << i;
    const std::vector<Cells> c = corpo(l);
    const std::string vuoto(30, ' ');
    // Operators by Sigla: Anna, then Bruno.
    ASSERT_EQ(c.size(), 8u + 10u);
    EXPECT_EQ(c[0][0], "Anna" + std::string(26, ' '));
    // The name sits in a field of 15 characters inside the brackets, which keeps the cell at 30
    // whatever its length.
    EXPECT_EQ(c[1], (Cells{" WALK - IN (Anna           )  ", std::string(12, ' '), std::string(10, ' '),
                           std::string(16, ' '), std::string(10, ' ')}));
    // With no room type to show, the room number itself stands in that cell. Arrival and departure
    // on the same day give 0 nights, and the room and the person are still counted.
    EXPECT_EQ(c[2], (Cells{vuoto, "999        1", "         1", "            0,00", "         0"}));
    EXPECT_EQ(c[4], (Cells{vuoto, "           1", "         1", "            0,00", "         0"}));
    EXPECT_EQ(l[6 + 6], "\x10" + std::string(82, ' ') + "\x10") << "no yield line: a blank arrangement";
    // Bruno: the confirmed room line, then the guest from his reservation.
    EXPECT_EQ(c[8][0], "Bruno" + std::string(25, ' '));
    // The 4 nights run from 28/02 to 04/03: the whole stay counts, not just the part inside the
    // period.
    EXPECT_EQ(c[9], (Cells{vuoto, "DBL        1", "         2", "HB        100,00", "         4"}));
    EXPECT_EQ(c[10], (Cells{vuoto, "DBL        1", "         4", "HB         70,00", "         2"}));
    EXPECT_EQ(c[11][0], " WALK - IN (Bruno          )  ");
    EXPECT_EQ(c[13], (Cells{vuoto, "           2", "         6", "          170,00", "         6"}));
    // Board HB: the room line's 4 nights at 100 and the guest's 2 at 70 share one yield line.
    EXPECT_EQ(l[6 + 15], "\x10  HB         6        90,00" + std::string(55, ' ') + "\x10");
    EXPECT_EQ(tableCells(l[l.size() - 2]), (Cells{vuoto, "           3", "         7", "          170,00",
                                                   "         6"}));
}

// A stay that leaves on the day it arrives has 0 nights, so there is nothing to divide 30 by and
// the average prints as 0,00. The yield line still appears because the board has a name, unlike a
// blank one.
TEST_F(DueOperatori, ABoardOfNoNightsAveragesZero) {
    schede(F::SchedaCliente, {{1, 1, "101", 1, "AA", 0, "20250305", "20250305", " "}});
    arrangiamento(F::Arrangiamento, {{1, "STD", "DAY", 1, 30, 1}});
    const std::vector<std::string> l = lista();
    EXPECT_EQ(l[6 + 6], "\x10  DAY        0         0,00" + std::string(55, ' ') + "\x10");
}

TEST_F(DueOperatori, AnOperatorWhoSoldNothingPrintsItsEmptyBlock) {
    const std::vector<std::string> l = lista();
    // Six lines of heading, seven for each of the two operators and two closing lines make 22.
    ASSERT_EQ(l.size(), 6u + 2u * 7u + 2u);
    const std::string rule = l[5];
    EXPECT_EQ(tableCells(l[6])[0], "Anna" + std::string(26, ' '));
    EXPECT_EQ(tableCells(l[7])[0], " WALK - IN (Anna           )  ");
    EXPECT_EQ(l[8], rule);
    EXPECT_EQ(tableCells(l[9]), (Cells{std::string(30, ' '), "           0", "         0", "            0,00",
                                       "         0"}));
    EXPECT_EQ(l[10], rule);
    EXPECT_EQ(l[11], "\x10" + std::string(82, ' ') + "\x10");
    EXPECT_EQ(l[12], rule);
}

} // namespace

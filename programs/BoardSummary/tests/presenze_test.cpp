/*
 * Checks the figures of the board plan report on small archives whose totals can be worked out by
 * hand. Each counting test fills guest cards, board lines, charges, documents or typed-in days,
 * calls ContaPresenze over 10 to 12 March 2026, and reads the result by column: 0 bed and
 * breakfast, 1 half board, 2 full board, 3 walk-ins, 4 to 6 typed in, 7 totals. Two tests also
 * pass the figures to righePresenze to check the printed cells. The last one covers the reading of
 * the item codes alone.
 */
#include "programs/BoardSummary/presenze.h"

#include "programs/boardsummary_common/tests/fixture.h"

#include "archives/definitions.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace F = archives::file;
using testing_support::tableCells;
using boardsummary_test::euro;

// Works on the archives directly, without any screen. Personale.mdb is created along with the
// others, since the count reads the typed-in days too.
class Presenze : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        boardsummary_test::archiviOspiti(archives);
        for (const char* f : {F::NumeriCamere, F::TipiCamere, F::Fatture}) archives.create(f);
        boardsummary::CreaPersonale(folder.path());
    }
    // A card: number, room, arrival, planned departure, real departure, left, family head
    // flag, head code.
    void scheda(const char* file, int n, const char* camera, const char* arrivo, const char* partenza,
                const char* reale = " ", const char* partito = "N", const char* capo = "N", int codiceCapo = 0) {
        // The remaining fields are left out. The defaults of the helper describe a guest still in
        // house who is no family head and belongs to no family.
        archives.add(file, "Scheda_Cliente",
                     {"NumeroProgressivo", "NumeroCamera", "DataArrivo", "DataPartenza", "DataPartenzaReale", "Partito",
                      "CapoFamiglia", "CodiceCapoFamiglia", "NomeCliente"},
                     {{n, camera, arrivo, partenza, reale, partito, capo, codiceCapo, "OSPITE " + std::to_string(n)}});
    }
    template <typename... A>
    void riga(A... a) { boardsummary_test::riga(archives, a...); }
    template <typename... A>
    void addebito(A... a) { boardsummary_test::addebito(archives, a...); }
    // The range and the restaurant items 500 to 599 used throughout; the expected nights and
    // amounts depend on them.
    boardsummary::Cifre conta(const char* dal = "20260310", const char* al = "20260312") const {
        return boardsummary::ContaPresenze(folder.path(), dal, al, 500, 599);
    }
};

TEST_F(Presenze, AFamilyHeadWithTwoMembersAndThreeNightsGivesNinePresencesInItsColumn) {
    // The members' own dates play no part.
    scheda(F::SchedaCliente, 1, "101", "20260309", "20260320", " ", "N", "S");
    scheda(F::SchedaCliente, 2, "101", "20260311", "20260312", " ", "N", "N", 1);
    scheda(F::SchedaCliente, 3, "101", "20260301", "20260330", " ", "N", "N", 1);
    riga(F::Arrangiamento, 1, "HB", 10);
    // A charge counts when its item is some guest's board item on account 1; others nowhere.
    riga(F::Arrangiamento, 9, "FB", 11);
    // Item 12 is a board item only on account 2, so the charge of 7 below is left out.
    riga(F::Arrangiamento, 9, "FB", 12, "20260101", "20261231", 2);
    addebito(F::ContoCliente, 1, "20260310", 10, 80);
    addebito(F::ContoCliente, 1, "20260311", 11, 20);
    addebito(F::ContoCliente, 1, "20260311", 12, 7);
    // One day after the range, so not added.
    addebito(F::ContoCliente, 1, "20260313", 10, 80);
    const boardsummary::Cifre c = conta();
    EXPECT_EQ(c.presenze[1], euro(9));
    // 80 for item 10 plus 20 for item 11. Item 11 stands on card 9's full board line, yet its
    // amount goes to half board, the column of the card that was charged.
    EXPECT_EQ(c.produzione[1], euro(100));
    EXPECT_EQ(c.presenze[0], euro(0));
    EXPECT_EQ(c.presenze[7], euro(9));
}

TEST_F(Presenze, AHeadOfBothAFamilyAndAGroupAddsItsNightsForEachMemberOfEither) {
    // Card 4 belongs to both the family and the group of card 1, so it counts twice: family
    // members 2 and 4, group members 3 and 4.
    archives.add(F::SchedaCliente, "Scheda_Cliente",
                 {"NumeroProgressivo", "NumeroCamera", "DataArrivo", "DataPartenza", "CapoFamiglia", "CapoGruppo",
                  "CodiceCapoFamiglia", "CodiceCapoGruppo"},
                 {{1, "101", "20260310", "20260312", "S", "S", 0, 0},
                  {2, "101", "20260310", "20260312", "N", "N", 1, 0},
                  {3, "102", "20260310", "20260312", "N", "N", 0, 1},
                  {4, "103", "20260310", "20260312", "N", "N", 1, 1}});
    riga(F::Arrangiamento, 1, "FB", 10);
    // Two nights, for the head and one for each of the four memberships.
    EXPECT_EQ(conta().presenze[2], euro(2 * 5));
}

TEST_F(Presenze, NightsBoardLettersAndWhichCardsCount) {
    // No board line: bed and breakfast, no production.
    scheda(F::SchedaCliente, 1, "101", "20260301", "20260401");
    // Item 10 is a board item thanks to the line of card 7 just below, so it is the missing board
    // line of card 1 that keeps these 80 out of the production.
    addebito(F::ContoCliente, 1, "20260310", 10, 80);
    riga(F::Arrangiamento, 7, "HB", 10);
    // Arriving on the last day: one night; leaving on the first: not selected.
    scheda(F::SchedaCliente, 2, "102", "20260312", "20260315");
    riga(F::Arrangiamento, 2, "FB", 10);
    // The day of departure is no night, so a guest leaving on 10 March has none in the range.
    scheda(F::SchedaCliente, 3, "103", "20260305", "20260310");
    riga(F::Arrangiamento, 3, "FB", 10);
    // Another letter ("A") counts as bed and breakfast; the first line counts whatever its dates.
    scheda(F::SchedaCliente, 4, "104", "20260311", "20260312");
    // The dates of this line lie a year before the stay, yet it decides the column because it
    // comes first; the full board line after it is ignored.
    riga(F::Arrangiamento, 4, "AI", 10, "20250101", "20250102");
    riga(F::Arrangiamento, 4, "FB", 10);
    // Departed archive: only guests who left, by their real departure.
    scheda(F::SchedaStoricoClienti, 5, "105", "20260308", "20260331", "20260311", "S");
    scheda(F::SchedaStoricoClienti, 6, "106", "20260308", "20260331", "20260311", "N");
    // Another hotel's head is no head here.
    archives.add(F::SchedaCliente, "Scheda_Cliente",
                 {"NumeroHotel", "NumeroProgressivo", "NumeroCamera", "DataArrivo", "DataPartenza"},
                 {{2, 8, "108", "20260301", "20260401"}});
    const boardsummary::Cifre c = conta();
    // Three nights of card 1, one of card 4 and one of card 5, neither card 1 nor card 5 having a
    // board line.
    EXPECT_EQ(c.presenze[0], euro(3 + 1 + 1));
    EXPECT_EQ(c.produzione[0], euro(0));
    EXPECT_EQ(c.presenze[2], euro(1));
    EXPECT_EQ(c.presenze[1], euro(0));
}

TEST_F(Presenze, NothingSelectedPrintsEveryLineWithZeros) {
    const std::vector<std::string> l = boardsummary::righePresenze(conta(), "10/03/2026", "12/03/2026");
    ASSERT_EQ(l.size(), 18u);
    EXPECT_EQ(l[1], "RIEPILOGO PRESENZE PER ARRANGIAMENTO DAL 10/03/2026 AL 12/03/2026");
    // The positions of the eight figure lines among the 18; the ones between and around them are
    // titles, headings and rules.
    for (size_t i : {6u, 7u, 8u, 10u, 12u, 13u, 14u, 16u}) {
        const std::vector<std::string> celle = tableCells(l[i]);
        ASSERT_EQ(celle.size(), 4u) << i;
        EXPECT_EQ(celle[1], std::string(14, ' ') + "0") << i;
        EXPECT_EQ(celle[2], std::string(11, ' ') + "0,00") << i;
        // With no presences the average is printed as 0,00 and not left blank.
        EXPECT_EQ(celle[3], std::string(11, ' ') + "0,00") << i;
    }
    // From the fourth line on the table has one width: cells of 30, 15, 15 and 15 characters plus
    // five borders make 80.
    for (const std::string& r : std::vector<std::string>(l.begin() + 3, l.end())) EXPECT_EQ(r.size(), 80u) << r;
    EXPECT_EQ(tableCells(l[16])[0], " TOTALI                       ");
}

TEST_F(Presenze, RestaurantLinesOfOneDocumentAddItsPersonsOnceAndTheTotalsAverageTakesEveryPresence) {
    // The type letter decides which rooms count as restaurant walk-ins: F and C are taken here, G
    // is not.
    archives.add(F::TipiCamere, "TipiCamere", {"Sigla", "Tipologia"}, {{"RIS", "F"}, {"STD", "C"}, {"ALT", "G"}});
    archives.add(F::NumeriCamere, "NumeriCamere", {"NumeroCamera", "TipoCamera"},
                 {{"R1", "RIS"}, {"101", "STD"}, {"X1", "ALT"}});
    // The persons stand on the document and not on its lines: 4 on the first and 3 on the second.
    archives.add(F::Fatture, "DatiFattura", {"TipoDocumento", "NDocumento", "DataEmissione", "Contatore", "NPersone"},
                 {{"Ricevuta n.", 1, "20260310", 1, 4}, {"Ricevuta n.", 2, "20260311", 1, 3}});
    archives.add(F::Fatture, "DettaglioFattura",
                 {"TipoDocumento", "NDocumento", "DataEmissione", "Contatore", "CodiceVoce", "NumeroCamera", "Importo"},
                 {{"Ricevuta n.", 1, "20260310", 1, 501, "R1", euro(30)},
                  {"Ricevuta n.", 1, "20260310", 1, 502, "R1", euro(20)},
                  // A room type above "F", a room without type, an item outside the range: skipped.
                  {"Ricevuta n.", 1, "20260310", 1, 503, "X1", euro(1000)},
                  {"Ricevuta n.", 1, "20260310", 1, 503, "ZZ", euro(1000)},
                  {"Ricevuta n.", 1, "20260310", 1, 600, "R1", euro(1000)},
                  {"Ricevuta n.", 2, "20260311", 1, 501, "101", euro(15)}});
    // Values in field order: 2 presences and 10 of production for house guests, 1 presence for
    // staff.
    boardsummary::registraGiorno(folder.path(), "20260311", {{euro(2), euro(10), euro(1), euro(0), euro(0), euro(0)}});
    // A day after the range, whose 50s must not reach the figures.
    boardsummary::registraGiorno(folder.path(), "20260320", {{euro(50), euro(50), euro(0), euro(0), euro(0), euro(0)}});
    const boardsummary::Cifre c = conta();
    // 4 + 3 persons; the production below is 30 + 20 + 15 = 65.
    EXPECT_EQ(c.presenze[3], euro(7));
    EXPECT_EQ(c.produzione[3], euro(65));
    EXPECT_EQ(c.presenze[4], euro(2));
    EXPECT_EQ(c.presenze[5], euro(1));
    // 7 walk-ins, 2 house guests and 1 staff, with no guest cards in this test; the production is
    // 65 + 10 = 75.
    EXPECT_EQ(c.presenze[7], euro(10));
    EXPECT_EQ(c.produzione[7], euro(75));
    const std::vector<std::string> l = boardsummary::righePresenze(c, "10/03/2026", "12/03/2026");
    EXPECT_EQ(tableCells(l[10])[3], std::string(15 - 4, ' ') + "9,29");  // 65 / 7
    EXPECT_EQ(tableCells(l[16])[3], std::string(15 - 4, ' ') + "7,50");  // 75 / 10
    EXPECT_EQ(tableCells(l[16])[1], std::string(13, ' ') + "10");
}

TEST(VociRistorante, TheLastItemIsASixteenBitWholeNumber) {
    EXPECT_EQ(boardsummary::voceFinale("32767"), int16_t{32767});
    // Blanks around the number and a minus sign are accepted.
    EXPECT_EQ(boardsummary::voceFinale(" -5 "), int16_t{-5});
    // One past the upper limit, empty text, trailing letters, a decimal comma and a lone sign each
    // give no value.
    for (const char* t : {"32768", "", "12a", "1,5", "-"}) EXPECT_FALSE(boardsummary::voceFinale(t)) << t;
    // The first item has a wider range than the last: 40000 is refused there but taken here.
    EXPECT_EQ(boardsummary::voceIniziale("40000"), 40000);
}

} // namespace

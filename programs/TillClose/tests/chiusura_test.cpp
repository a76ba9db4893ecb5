/*
 * Runs the cash closing on small archives written into a test folder and compares the figures it
 * reads and the lines it prints. A test first fills the tables, then calls leggi for the figures
 * or stampa for the report, since both read the tables at the moment of the call. The helpers work
 * on the cash day 15/06/2025, so a movement counts when it is dated 20250615 after 15:00 or
 * 20250616 up to 15:00. Expected lines are raw bytes: \xB3 is the column border and \x80 the euro
 * sign.
 */
#include "programs/TillClose/chiusura.h"
#include "programs/TillClose/tests/hotel.h"

#include "platform/files/line_file.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace tillclose_test;
using text::Currency;

// Offers one helper for each table the tests vary and two ways into the closing, with and without
// printing. The test folder and the archives come from the base class.
class Chiusura : public testing_support::InArchivesFolder {
protected:
    // The default withdrawal and breakdown are those of the golden report. The counter goes back
    // to zero first, so afterwards it tells how often this print alone called the menu, and it
    // stays 0 when StampaChiusura throws.
    std::vector<std::string> stampa(Currency w = prelievo(), const tillclose::Scomposizione& s = scomposizione(),
                                    const std::string& giorno = kGiorno) {
        menus = 0;
        tillclose::StampaChiusura(folder.path(), giorno, w, s, adesso, [this] { ++menus; });
        return righeReport();
    }
    // Reads the figures without writing a report, so a test can check values that the printed rows
    // leave out.
    tillclose::Chiusura leggi() { return tillclose::leggiChiusura(folder.path(), tillclose::GiornataCassa::di(kGiorno)); }
    // Values follow the order of the columns listed here. The fifth and sixth are the cards of the
    // family head and of the group head, 0 for none.
    void schede(const testing_support::Rows& rows) {
        archives.add("Scheda_Cliente.mdb", "Scheda_Cliente",
                     {"NumeroProgressivo", "NumeroCamera", "NumeroSchedina", "NumeroComponente", "CodiceCapoFamiglia",
                      "CodiceCapoGruppo", "DataArrivo", "DataPartenza"},
                     rows);
    }
    void documenti(const testing_support::Rows& rows) {
        archives.add("Fatture.mdb", "DatiFattura",
                     {"DataEmissione", "Orario", "TipoDocumento", "NDocumento", "CodiceCliente", "CorrNonPagato",
                      "NomeDitta"},
                     rows);
    }
    void incassi(const testing_support::Rows& rows) {
        archives.add("Fatture.mdb", "Incassi",
                     {"DataEmissione", "Orario", "TipoDocumento", "NDocumento", "Sigla", "Importo", "Nota"}, rows);
    }
    // The last value is "N" for a charge still open, which the closing counts as pending.
    void addebiti(const testing_support::Rows& rows) {
        archives.add("Conto_Cliente.mdb", "Conto_Cliente", {"CodiceCliente", "DataAddebito", "Importo", "Fatturato"},
                     rows);
    }
    // The line of the report that begins with `start`.
    static std::string riga(const std::vector<std::string>& lines, const std::string& start) {
        // Position 0 makes rfind test the beginning of the line alone. The first match wins, so
        // the start must tell the rows apart, as border, room number and blank do.
        for (const auto& l : lines)
            if (l.rfind(start, 0) == 0) return l;
        // A visible text rather than an empty one, so that a missing line is plain in the failure
        // message.
        return "(none)";
    }
    int menus = 0;
};

// Compares the whole report with the stored one, then the limits every line must keep: 76 bytes at
// most, with the heading filling all 76.
TEST_F(Chiusura, TheGoldenReport) {
    riempiHotel(archives);
    const std::vector<std::string> lines = stampa();
    EXPECT_EQ(lines, golden("golden_report.txt"));
    EXPECT_EQ(menus, 1);
    for (const auto& l : lines) EXPECT_LE(l.size(), 76u) << l;
    EXPECT_EQ(lines[0].size(), 76u);
    // The euro sign is one byte, 128.
    EXPECT_EQ(lines[lines.size() - 9].substr(15, 1), "\x80");
}

// The end of the year shows that the next day is found by the calendar and not by adding one to
// the digits. Three o'clock sharp belongs to the day that is ending: 1500 is outside on the 31st
// and inside on the 1st, so no minute falls into two cash days.
TEST_F(Chiusura, TheCashDayRunsFromDAfterThreeToTheNextDayAtThree) {
    const auto g = tillclose::GiornataCassa::di("31/12/2024");
    EXPECT_EQ(g.D8, "20241231");
    EXPECT_EQ(g.N8, "20250101");
    struct Case { const char* day; const char* time; bool in; };
    const Case cases[] = {
        {"20241231", "1500", false}, {"20241231", "1501", true}, {"20241231", "2359", true},
        {"20250101", "0000", true},  {"20250101", "1500", true}, {"20250101", "1501", false},
        {"20241230", "1600", false}, {"20250102", "0900", false},
    };
    for (const Case& c : cases) EXPECT_EQ(g.contiene(c.day, c.time), c.in) << c.day << " " << c.time;
    EXPECT_THROW(tillclose::GiornataCassa::di("31/02/2025"), std::invalid_argument);
    // The slashes are required here; it is the desk that expands a date typed as digits before it
    // prints.
    EXPECT_THROW(tillclose::GiornataCassa::di("15062025"), std::invalid_argument);
}

TEST_F(Chiusura, ADayWithoutCardsOrMovementsGivesZerosAndTheDifferenceMinusW) {
    archiviVuoti(archives);
    tillclose::Scomposizione s;
    const std::vector<std::string> lines = stampa(euro("123.45"), s);
    EXPECT_EQ(lines, golden("empty_day.txt"));
    EXPECT_EQ(lines[0].substr(0, 6), "HOTEL ");  // no hotel 1 in the registry
}

// The row shows the unpaid 250,00 in its first amount cell and leaves the other amounts blank,
// although the 40,00 taken earlier stays in the figures.
TEST_F(Chiusura, AnInvoiceLeftUnpaidShowsItsAmountAndHolderAndHidesTheEarlierTakings) {
    riempiHotel(archives);
    const tillclose::Chiusura c = leggi();
    ASSERT_EQ(c.camere.size(), 2u);
    const tillclose::RigaCamera& r = c.camere[1];
    EXPECT_EQ(r.NumeroCamera, "7");
    EXPECT_TRUE(r.nonPagato);
    EXPECT_EQ(r.importoNonPagato, euro("250"));
    EXPECT_EQ(r.albergo, euro("40"));  // in the totals, not on the row
    // The literal is split after \xB3 because a hexadecimal escape takes in every hex digit that
    // follows, and the A and C of ACME would become part of it.
    EXPECT_EQ(riga(stampa(), "\xB3   7 "),
              "\xB3   7 \xB3  250,00\xB3        \xB3        \xB3        \xB3      5002 \xB3"
              "ACME SRL DI VERDI E \xB3");
}

// The flag of a row and the pending total are kept apart: the later account document clears the
// flag of card 1, yet its receipt of 80 remains in the total.
TEST_F(Chiusura, AContoDocumentClearsUnpaidWithOrWithoutPayments) {
    archiviVuoti(archives);
    schede({{1, "1", 1, 1, 0, 0, "20250610", "20250620"}, {2, "2", 2, 1, 0, 0, "20250610", "20250620"}});
    // Card 1: an unpaid receipt, then an account document without payments.
    documenti({{"20250615", "1600", "Ricevuta n.", 1, 1, euro("80"), "UNO"},
               {"20250615", "1700", "Conto", 1, 1, euro("0"), "UNO"},
               // Card 2: an account document with a payment, then nothing.
               {"20250616", "1000", "Conto", 2, 2, euro("0"), "DUE"}});
    incassi({{"20250616", "1000", "Conto", 2, "CAR", euro("45"), " "}});
    const tillclose::Chiusura c = leggi();
    ASSERT_EQ(c.camere.size(), 2u);
    EXPECT_FALSE(c.camere[0].nonPagato);
    EXPECT_FALSE(c.camere[1].nonPagato);
    // CAR is a card payment on other documents, but the type "Conto" decides before the form does,
    // so pos stays at zero.
    EXPECT_EQ(c.camere[1].conto, euro("45"));  // whatever the form: an account's payment
    EXPECT_EQ(c.camere[1].pos, Currency());
    EXPECT_EQ(c.totaleSospesi, euro("80"));     // the receipt left unpaid still counts
    const auto lines = stampa(Currency(), {});
    // The row has no amount at all, since the unpaid receipt was followed by a document that
    // cleared it.
    EXPECT_EQ(riga(lines, "\xB3   1 "), "\xB3   1 \xB3        \xB3        \xB3        \xB3        \xB3         1 \xB3" +
                                          std::string(20, ' ') + "\xB3");
    EXPECT_EQ(riga(lines, "\xB3   2 "), "\xB3   2 \xB3        \xB3        \xB3   45,00\xB3        \xB3         2 \xB3" +
                                          std::string(20, ' ') + "\xB3");
}

// XYZ is missing from the table, so its 10 go to the hotel's takings. The lower-case "car" still
// finds CAR, so forms are compared without regard to case.
TEST_F(Chiusura, APaymentFormNotInTheTableCountsAsTheHotels) {
    archiviVuoti(archives);
    archives.add("CodiciVari.mdb", "CodiciVari", {"Tipo", "Sigla", "Nazione"}, {{4, "CAR", "CARTA"}});
    schede({{1, "1", 1, 1, 0, 0, "20250610", "20250620"}});
    documenti({{"20250615", "1600", "Ricevuta n.", 1, 1, euro("0"), "UNO"}});
    incassi({{"20250615", "1600", "Ricevuta n.", 1, "XYZ", euro("10"), " "},
             {"20250615", "1600", "Ricevuta n.", 1, "car", euro("5"), " "}});
    const tillclose::Chiusura c = leggi();
    EXPECT_EQ(c.totaleAlbergo, euro("10"));
    EXPECT_EQ(c.totalePos, euro("5"));
}

// Seven cards give four rows, for 10, 20, 30 and 40. Card 11 hands its figures to its family head
// and 21 to its group leader, while those of 31, whose head 99 has no card, reach the totals
// alone.
TEST_F(Chiusura, MembersHaveNoRowTheirFiguresGoToTheHeadOrToTheTotals) {
    archiviVuoti(archives);
    // NumeroProgressivo, room, police card, member number, family head, group head.
    schede({{10, "1", 1, 1, 0, 0, "20250610", "20250620"},
            {11, "1", 1, 2, 10, 0, "20250610", "20250620"},     // family member of 10
            {20, "2", 2, 1, 0, 20, "20250610", "20250620"},     // group leader
            {21, "2", 2, 2, 0, 20, "20250610", "20250620"},     // later group member
            {30, "3", 3, 1, 0, 0, "20250610", "20250620"},
            {31, "3", 3, 2, 99, 0, "20250610", "20250620"},     // its head is not in the house
            {40, "4", 4, 2, 0, 0, "20250610", "20250620"}});    // second member of no group: listed
    addebiti({{11, "20250615", euro("5"), "N"}, {21, "20250615", euro("7"), "N"}, {31, "20250615", euro("9"), "N"}});
    documenti({{"20250615", "1600", "Ricevuta n.", 1, 11, euro("0"), " "},
               {"20250615", "1600", "Ricevuta n.", 2, 21, euro("0"), " "},
               {"20250615", "1600", "Ricevuta n.", 3, 31, euro("0"), " "},
               {"20250615", "1600", "Ricevuta n.", 4, 31, euro("33"), " "}});
    incassi({{"20250615", "1600", "Ricevuta n.", 1, "CON", euro("100"), " "},
             {"20250615", "1600", "Ricevuta n.", 2, "CON", euro("200"), " "},
             {"20250615", "1600", "Ricevuta n.", 3, "CON", euro("300"), " "}});
    const tillclose::Chiusura c = leggi();
    ASSERT_EQ(c.camere.size(), 4u);
    EXPECT_EQ(c.camere[0].sospesi, euro("5"));
    EXPECT_EQ(c.camere[0].albergo, euro("100"));
    EXPECT_EQ(c.camere[1].sospesi, euro("7"));
    EXPECT_EQ(c.camere[1].albergo, euro("200"));
    EXPECT_EQ(c.camere[2].sospesi, Currency());
    EXPECT_EQ(c.camere[2].albergo, Currency());
    EXPECT_FALSE(c.camere[2].nonPagato);  // a member's unpaid receipt is not its head's
    EXPECT_EQ(c.camere[3].NumeroCamera, "4");
    // 100 + 200 + 300: the last amount belongs to card 31 and appears on no row.
    EXPECT_EQ(c.totaleAlbergo, euro("600"));
    EXPECT_EQ(c.totaleSospesi, euro("54"));  // 5 + 7 + 9 open, 33 unpaid
}

// The total takes 70 + 30, not just the latest unpaid document, while the flag of the row follows
// the last document, paid at nine the next morning.
TEST_F(Chiusura, EveryUnpaidDocumentOfTheDayAddsToThePendingTotal) {
    archiviVuoti(archives);
    schede({{1, "1", 1, 1, 0, 0, "20250610", "20250620"}});
    documenti({{"20250615", "1600", "Fattura n.", 1, 1, euro("70"), "PRIMA"},
               {"20250615", "1700", "Fattura n.", 2, 1, euro("30"), "SECONDA"},
               {"20250616", "0900", "Ricevuta n.", 3, 1, euro("0"), "TERZA"}});
    incassi({{"20250616", "0900", "Ricevuta n.", 3, "CON", euro("20"), " "}});
    const tillclose::Chiusura c = leggi();
    EXPECT_FALSE(c.camere[0].nonPagato);  // the last one was paid
    EXPECT_EQ(c.camere[0].albergo, euro("20"));
    EXPECT_EQ(c.totaleSospesi, euro("100"));
}

// Each of the first five payments differs from the receipt in one part of the key: type, number,
// counter, date or hotel. The sixth is a till entry of hotel 2.
TEST_F(Chiusura, PaymentsMatchTheirDocumentByTheWholeKey) {
    archiviVuoti(archives);
    schede({{1, "1", 1, 1, 0, 0, "20250610", "20250620"}});
    documenti({{"20250615", "1600", "Ricevuta n.", 1, 1, euro("10"), "UNO"}});
    // Added directly because incassi names neither hotel nor counter. The amounts are powers of
    // two, so a wrong total tells which payments were matched: 5 would mean the first and the
    // third.
    archives.add("Fatture.mdb", "Incassi",
                 {"NumeroHotel", "DataEmissione", "Orario", "TipoDocumento", "NDocumento", "Contatore", "Sigla",
                  "Importo"},
                 {{1, "20250615", "1600", "Fattura n.", 1, 0, "CON", euro("1")},
                  {1, "20250615", "1600", "Ricevuta n.", 2, 0, "CON", euro("2")},
                  {1, "20250615", "1600", "Ricevuta n.", 1, 2, "CON", euro("4")},
                  {1, "20250616", "1600", "Ricevuta n.", 1, 0, "CON", euro("8")},
                  {2, "20250615", "1600", "Ricevuta n.", 1, 0, "CON", euro("16")},
                  {2, "20250615", "1800", "ENTRATE", 0, 0, "CON", euro("32")}});
    const tillclose::Chiusura c = leggi();
    EXPECT_TRUE(c.camere[0].nonPagato);
    EXPECT_EQ(c.totaleAlbergo, Currency());
    EXPECT_TRUE(c.entrate.empty());  // another hotel's till
}

// The floats enter both sums: 500 + 50 = 550 on the right, and 550 plus the withdrawal of 10 = 560
// on the left. The difference is 550 - 560 = -10, the same as without floats. The second one is
// written in mixed case and still recognised.
TEST_F(Chiusura, AFloatStandsOnBothSidesAndLeavesTheDifference) {
    archiviVuoti(archives);
    auto differenza = [&] {
        const auto lines = stampa(euro("10"), {});
        // The difference is the last cell of the twelfth line from the end: eight characters and
        // then the border, hence nine from the right and eight taken.
        return lines.at(lines.size() - 12).substr(lines.at(lines.size() - 12).size() - 9, 8);
    };
    EXPECT_EQ(differenza(), "  -10,00");
    incassi({{"20250615", "1600", "FONDO CASSA", 0, "CON", euro("500"), "FONDO"},
             {"20250616", "0800", "Fondo Cassa", 0, "CON", euro("50"), "ALTRO FONDO"}});
    EXPECT_EQ(differenza(), "  -10,00");
    const auto lines = stampa(euro("10"), {});
    EXPECT_EQ(riga(lines, "      \xB3" "FONDO CASSA"),
              "      \xB3" "FONDO CASSA         \xB3  500,00\xB3" "FONDO CASSA         \xB3  500,00\xB3");
    EXPECT_EQ(riga(lines, "      \xB3                    \xB3  560,00"),
              "      \xB3                    \xB3  560,00\xB3                    \xB3  550,00\xB3  -10,00\xB3");
}

// A value too wide is replaced as a whole, never cut, so that no wrong figure can be read. In an
// amount cell of eight characters 50000,00 and -1000,00 still fit, while 100000,00 and 123456,78
// do not.
TEST_F(Chiusura, ValuesWiderThanTheirCellsFillThemWithStars) {
    archiviVuoti(archives);
    schede({{1, "1234", -1234567890, 1, 0, 0, "20250610", "20250620"}});
    addebiti({{1, "20250615", euro("123456.78"), "N"}});
    tillclose::Scomposizione s;
    s.pezzi[0] = 100;
    s.pezzi[1] = -5;
    s.banconote[0] = euro("50000");
    s.banconote[1] = euro("-1000");
    s.assegni = -100;
    s.monete = euro("100000");
    const auto lines = stampa(Currency(), s);
    EXPECT_EQ(riga(lines, "\xB3 ***"), "\xB3 *** \xB3********\xB3        \xB3        \xB3        \xB3********** \xB3" +
                                          std::string(20, ' ') + "\xB3");
    EXPECT_EQ(riga(lines, "\xB3     \xB3****"), "\xB3     \xB3********\xB3    0,00\xB3    0,00\xB3    0,00\xB3" +
                                              std::string(11, ' ') + "\xB3" + std::string(20, ' ') + "\xB3");
    // The starred count is one character wider than a count of two, and the line keeps its length
    // by starting with one blank instead of two.
    EXPECT_EQ(riga(lines, " N.PEZZI"), " N.PEZZI DA : \x80 500,00 : *** per \x80 50000,00");
    EXPECT_EQ(lines[lines.size() - 8], "             : \x80 200,00 : -5 per \x80 -1000,00");
    EXPECT_EQ(riga(lines, "            : assegni"), "            : assegni  : *** per \x80     0,00");
    EXPECT_EQ(lines.back(), "            : Monete   :         \x80 ********");
    for (const auto& l : lines) EXPECT_LE(l.size(), 76u) << l;

    const std::string nome(60, 'H');
    // The date and time take 16 characters and a blank separates them, which leaves 59 of the 76
    // for the name: 60 letters turn into stars, 59 are printed.
    EXPECT_EQ(tillclose::righeChiusura({}, kGiorno, {}, {}, nome, adesso())[0], std::string(59, '*') + " 16/06/2025 15:05");
    EXPECT_EQ(tillclose::righeChiusura({}, kGiorno, {}, {}, nome.substr(1), adesso())[0], nome.substr(1) + " 16/06/2025 15:05");
}

// The old report must survive a failed run, so the archives have to be read before fd1 is
// replaced.
TEST_F(Chiusura, AMissingArchiveStopsTheRunAndKeepsThePreviousReport) {
    riempiHotel(archives);
    folder.write("fd1", "ULTIMA STAMPA\r\n");
    for (const char* f : {"Conto_Cliente.mdb", "CodiciVari.mdb"}) {
        std::filesystem::rename(folder.path() / f, folder.path() / "via.mdb");
        // A try block rather than EXPECT_THROW, because the message must also name the file that
        // is missing.
        try {
            stampa();
            ADD_FAILURE() << f;
        } catch (const db::Error& e) {
            EXPECT_NE(std::string(e.what()).find(f), std::string::npos) << e.what();
        }
        EXPECT_EQ(menus, 0);
        EXPECT_EQ(folder.read("fd1"), "ULTIMA STAMPA\r\n");
        // Put back before the next pass, so that one archive at a time is missing.
        std::filesystem::rename(folder.path() / "via.mdb", folder.path() / f);
    }
}

} // namespace

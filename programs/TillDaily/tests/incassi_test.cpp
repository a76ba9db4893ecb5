/*
 * Checks the takings situation at two levels: the rows and summary that leggiSituazione reads from
 * the archives, and the report and work database that StampaIncassi leaves in the folder. The
 * fixture fills the hotel, payment form and VAT code archives; each test then adds headers, lines
 * and payments that share one five-field document key. leggi() takes dates as yyyymmdd and
 * stampa() as dd/mm/yyyy. Report checks find a line by its text or by its fixed position, then cut
 * it into cells at the vertical bars.
 */
#include "programs/TillDaily/incassi.h"

#include "archives/definitions.h"
#include "framework/print/report_file.h"
#include "framework/work_database.h"
#include "platform/db/recordset.h"
#include "platform/files/line_file.h"
#include "platform/text/cp1252.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using text::Currency;
namespace A = archives;
namespace T = tilldaily;

// The text must be a valid amount: the parse result is dereferenced without a check.
Currency euro(const char* s) { return *Currency::parse(s); }

const char* F = "Fattura n.";
const char* R = "Ricevuta n.";
const char* NR = "Ric.Accr.n.";
const char* kDal = "01/03/2024";
const char* kAl = "31/03/2024";

// The fields that tie a header to its lines and payments. Contatore is part of the key, so number
// 5 of series 1 and number 5 of series 2 are two documents.
const std::vector<std::string> kChiave = {"NumeroHotel", "DataEmissione", "TipoDocumento", "NDocumento", "Contatore"};
// Takes the first list by value and extends that copy, so kChiave stays as it is for the next
// table.
std::vector<std::string> con(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class Incassi : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        for (const char* f :
             {A::file::Fatture, A::file::Sospesi, A::file::CodiciIva, A::file::CodiciVari, A::file::AnagraficaHotels})
            archives.create(f);
        archives.add(A::file::AnagraficaHotels, "AnagraficaHotels", {"Numero", "RagioneSociale"},
                     {{1, "HOTEL BELVEDERE"}});
        // Only rows of hotel 1 with Tipo 4 are payment forms here, and Nazione holds their class:
        // CONTA is cash and CARTA is card. CO2 differs from CON by its lower-case class, CHQ
        // belongs to hotel 2 and ASS has another Tipo, so each is a near miss for cash.
        archives.add(A::file::CodiciVari, "CodiciVari", {"NumeroHotel", "Tipo", "Sigla", "Nazione"},
                     {{1, 4, "CON", "CONTA"},
                      {1, 4, "CAR", "CARTA"},
                      {1, 4, "CRE", "CREDI"},
                      {1, 4, "BUO", "BUONO"},
                      {1, 4, "CO2", "conta"},
                      {2, 4, "CHQ", "CONTA"},
                      {1, 3, "ASS", "CONTA"}});
        // Code 4 exists with Valore 0, which makes its lines exempt. Code 7 exists for hotel 2
        // only, so a line of hotel 1 that uses it finds no rate.
        archives.add(A::file::CodiciIva, "CodiciIva", {"NumeroHotel", "Codice", "Descrizione", "Valore"},
                     {{1, 10, "IVA AL 10%", 10}, {1, 22, "IVA AL 22%", 22}, {1, 4, "ESENTE", 0}, {2, 7, "ALTRO", 0}});
    }
    // Headers: key, NCamera, NomeCliente, NomeDitta, RiepAcc, Annullato, Totale, CorrPagato, CorrNonPagato.
    void testate(const testing_support::Rows& rows) {
        archives.add(A::file::Fatture, "DatiFattura",
                     con(kChiave, {"NCamera", "NomeCliente", "NomeDitta", "RiepAcc", "Annullato", "Totale",
                                   "CorrPagato", "CorrNonPagato"}),
                     rows);
    }
    // Lines: key, Importo, Iva.
    void righe(const testing_support::Rows& rows) {
        archives.add(A::file::Fatture, "DettaglioFattura", con(kChiave, {"Importo", "Iva"}), rows);
    }
    // Payments on issue: key, Sigla, Importo.
    void incassi(const testing_support::Rows& rows) {
        archives.add(A::file::Fatture, "Incassi", con(kChiave, {"Sigla", "Importo"}), rows);
    }
    // Payments of pending credits: key, DataPagamento, ImportoPagamento.
    void pagamenti(const testing_support::Rows& rows) {
        archives.add(A::file::Sospesi, "Pagamenti", con(kChiave, {"DataPagamento", "ImportoPagamento"}), rows);
    }

    // Reads March 2024 unless told otherwise, and writes nothing to the folder.
    T::Situazione leggi(const char* dal = "20240301", const char* al = "20240331") {
        return T::leggiSituazione(folder.path(), dal, al);
    }
    // Makes a whole run and reads the report file back. Each call that succeeds adds one to menus,
    // so a test that checks the count must know how many runs it made.
    std::vector<std::string> stampa(const std::string& dal = kDal, const std::string& al = kAl) {
        T::StampaIncassi(folder.path(), dal, al, [this] { ++menus; });
        return files::readLines(framework::print::reportFilePath(framework::print::ReportName::Number, folder.path()));
    }
    int menus = 0;
};

// The golden report under the source tree, in the report file's bytes.
std::vector<std::string> golden(const std::string& name) {
    // The stored file is UTF-8 while the report is written in single bytes, so each line is
    // converted before the two are compared.
    std::vector<std::string> lines;
    for (const std::string& l : files::readLines(testing_support::sourceDir() / "programs/TillDaily/tests" / name))
        lines.push_back(text::utf8ToCp1252(l));
    return lines;
}

// The body line of the report that holds `what`.
std::string rigaCon(const std::vector<std::string>& report, const std::string& what) {
    // Gives back the first match. When there is none it returns a message instead of an empty
    // string, so the failed comparison shows which text was sought.
    for (const std::string& l : report)
        if (l.find(what) != std::string::npos) return l;
    return "(no line with " + what + ")";
}

// Cuts a table line at its bars. The search starts at 1 to step over the left border, and what
// follows the last bar is dropped. A detail line gives 11 cells: date, kind and number, room,
// customer, then the seven amounts, so amount c is in cell 4 + c.
std::vector<std::string> celle(const std::string& riga) {
    std::vector<std::string> c;
    size_t from = 1;
    for (size_t at; (at = riga.find('\xB3', from)) != std::string::npos; from = at + 1)
        c.push_back(riga.substr(from, at - from));
    return c;
}

TEST_F(Incassi, APeriodWithoutDocumentsGivesHeadingsZeroTotalsAndAZeroSummary) {
    // Rows outside the period, of hotel 2 and cancelled stay out.
    testate({{1, "20240229", F, 1, 1, "101", "ROSSI", " ", " ", "N", euro("10"), euro("10"), euro("0")},
             {2, "20240305", F, 2, 1, "101", "ROSSI", " ", " ", "N", euro("10"), euro("10"), euro("0")},
             {1, "20240305", R, 3, 1, "101", "ROSSI", " ", " ", "S", euro("10"), euro("10"), euro("0")}});
    // The first payment falls a day after the period and the second belongs to hotel 2, so neither
    // gives a row.
    pagamenti({{1, "20240101", F, 1, 1, "20240401", euro("5")}, {2, "20240101", F, 1, 1, "20240310", euro("5")}});
    EXPECT_EQ(stampa(), golden("periodo_vuoto.txt"));
    EXPECT_EQ(menus, 1);
}

// The hotel's name is the first line of the report. Without it the rest must be unchanged, which
// is why the same golden file serves with that line erased.
TEST_F(Incassi, WithoutHotel1TheNameLineIsLeftOut) {
    archives.open(A::file::AnagraficaHotels).execute("DELETE FROM AnagraficaHotels");
    std::vector<std::string> expected = golden("periodo_vuoto.txt");
    expected.erase(expected.begin());
    EXPECT_EQ(stampa(), expected);
}

// Invoice 12 paid partly in cash, a receipt paid partly by card, a document the takings leave
// unpaid, a credit note refunded in cash, a receipt paid in forms that are no cash and no card.
class Periodo : public Incassi {
protected:
    void SetUp() override {
        Incassi::SetUp();
        // Each document isolates one rule. The credit note carries 99 as both paid and unpaid,
        // amounts that match nothing else, so they would show up in a total that used them by
        // mistake.
        testate({{1, "20240305", F, 12, 1, "101", "ROSSI MARIO", "ACME SPA", " ", "N", euro("122"), euro("100"),
                  euro("22")},
                 {1, "20240306", R, 3, 1, "102", "BIANCHI LUCIA", " ", " ", "N", euro("80"), euro("80"), euro("0")},
                 {1, "20240307", R, 4, 1, "103", "VERDI ANNA", " ", "A", "N", euro("55"), euro("55"), euro("0")},
                 {1, "20240308", NR, 1, 1, "102", "BIANCHI LUCIA", " ", "N", "N", euro("10"), euro("99"), euro("99")},
                 {1, "20240309", R, 5, 1, "104", "NERI PAOLO", " ", " ", "N", euro("40"), euro("0"), euro("40")}});
        righe({{1, "20240305", F, 12, 1, euro("100"), 22},
               {1, "20240305", F, 12, 1, euro("20"), 4},  // Valore 0: exempt
               {1, "20240305", F, 12, 1, euro("2"), 7},   // hotel 1 lacks 7: the code decides
               {1, "20240306", R, 3, 1, euro("50"), 0},   // 0 missing: exempt
               {1, "20240306", R, 3, 1, euro("30"), 10},
               {1, "20240307", R, 4, 1, euro("55"), 10},
               {1, "20240308", NR, 1, 1, euro("10"), 10},
               {1, "20240309", R, 5, 1, euro("40"), 10}});
        // Receipt 3 uses "con" in lower case and still counts as cash: the form's code is matched
        // without case, unlike its class. The five payments of receipt 5 are neither cash nor
        // card, so its whole 40 stays pending in the row.
        incassi({{1, "20240305", F, 12, 1, "CON", euro("100")},
                 {1, "20240306", R, 3, 1, "con", euro("30")},
                 {1, "20240306", R, 3, 1, "CAR", euro("50")},
                 {1, "20240307", R, 4, 1, "CON", euro("55")},
                 {1, "20240308", NR, 1, 1, "CON", euro("10")},
                 {1, "20240309", R, 5, 1, "CRE", euro("10")},
                 {1, "20240309", R, 5, 1, "BUO", euro("10")},
                 {1, "20240309", R, 5, 1, "CO2", euro("10")},   // the class compares as stored
                 {1, "20240309", R, 5, 1, "CHQ", euro("5")},    // hotel 2's form
                 {1, "20240309", R, 5, 1, "XYZ", euro("5")}});  // no payment form
    }
};

// SO is the document's total less the cash taken: 122 - 100 = 22 for the invoice, 80 - 30 = 50 for
// the receipt, 10 - 10 = 0 for the credit note. A card payment therefore stays in SO, and the
// row's NomeDitta becomes CARTA DI CREDITO.
TEST_F(Periodo, EachDocumentRowSplitsItsVatAndItsTakings) {
    const T::Situazione s = leggi();
    ASSERT_EQ(s.righe.size(), 5u);
    struct Caso {
        const char* chi;
        // In the order of Colonna, since the loop below uses the column number as the index into
        // importi.
        std::array<const char*, 7> importi;  // SIVA NSIVA IAO SO IO IDS CNP
        const char* ditta;
    } casi[] = {
        {"invoice 12, part cash", {"102", "20", "100", "22", "100", "0", "0"}, "ACME SPA"},
        {"receipt, part card", {"30", "50", "30", "50", "30", "0", "0"}, "CARTA DI CREDITO"},
        {"RiepAcc A: only CNP", {"0", "0", "0", "0", "0", "0", "55"}, " "},
        {"credit note: as stored", {"10", "0", "10", "0", "10", "0", "0"}, " "},
        {"forms that are no cash or card", {"40", "0", "0", "40", "0", "0", "0"}, " "},
    };
    for (size_t i = 0; i < 5; ++i) {
        for (size_t c = 0; c < 7; ++c)
            EXPECT_EQ(s.righe[i].importi[c], euro(casi[i].importi[c])) << casi[i].chi << " column " << c;
        EXPECT_EQ(s.righe[i].NomeDitta, casi[i].ditta) << casi[i].chi;
    }
}

// The summary works from the headers' paid and unpaid parts, not from the SO and IO columns of the
// rows, and its credit notes subtract where the rows add them.
TEST_F(Periodo, TheSummaryCountsIssuedPendingAndCollectedByKind) {
    const T::Riepilogo t = leggi().riepilogo;
    EXPECT_EQ(t[T::FatE], euro("122"));
    EXPECT_EQ(t[T::FatS], euro("22"));
    EXPECT_EQ(t[T::FatI], euro("100"));
    EXPECT_EQ(t[T::FatSX], euro("22"));
    // Receipts 80 + 40, the credit note's 10 taken off; "A" counts nowhere; the credit note's
    // paid and unpaid parts are not used.
    EXPECT_EQ(t[T::RicE], euro("110"));
    EXPECT_EQ(t[T::RicS], euro("90")) << "40 unpaid and the card's 50";
    EXPECT_EQ(t[T::RicSC], euro("50"));
    EXPECT_EQ(t[T::RicSX], euro("40"));
    // This is the paid part of receipt 3, card included, so its card payment of 50 stands both
    // here and in RicS. Issued, pending and collected need not balance: 110 against 90 + 80.
    EXPECT_EQ(t[T::RicI], euro("80"));
    EXPECT_EQ(t[T::FatSC], Currency());
    // No payment is ever counted with the agencies.
    EXPECT_EQ(t[T::FatSA], Currency());
    EXPECT_EQ(t[T::RicSA], Currency());
}

TEST_F(Periodo, TheReportShowsTheRowsTotalsAndSummary) {
    const std::vector<std::string> r = stampa();
    const std::string fattura = rigaCon(r, "ROSSI MARIO");
    EXPECT_EQ(celle(fattura),
              (std::vector<std::string>{"05/03/2024", "F    12", "  101", "ROSSI MARIO/ACME SPA" + std::string(12, ' '),
                                        "   102,00", "    20,00", "   100,00", "    22,00", "   100,00", "     0,00",
                                        "     0,00"}));
    // The search text includes the slash and CARTA because the credit note has the same customer;
    // the name alone could find the wrong line.
    EXPECT_EQ(celle(rigaCon(r, "BIANCHI LUCIA/CARTA"))[3], "BIANCHI LUCIA/CARTA DI CREDITO  ");
    EXPECT_EQ(
        celle(rigaCon(r, "VERDI ANNA")),
        (std::vector<std::string>{"07/03/2024", "R     4", "  103", "VERDI ANNA/" + std::string(21, ' '), "     0,00",
                                  "     0,00", "     0,00", "     0,00", "     0,00", "     0,00", "    55,00"}));
    for (size_t i = 2; i < 14; ++i) EXPECT_EQ(r[i].size(), 129u) << r[i];
    // Two lines stand before the table, four make its heading, five are the documents and one is
    // the rule above the totals. The offsets hold only while hotel 1 has its name line.
    const std::string totali = r[2 + 4 + 5 + 1];
    EXPECT_EQ(celle(totali), (std::vector<std::string>{std::string(10, ' '), std::string(7, ' '), std::string(5, ' '),
                                                       std::string(32, ' '), "   182,00", "    70,00", "   140,00",
                                                       "   112,00", "   140,00", "     0,00", "    55,00"}));
    // SO + IO over the rows: the credit note's still add, the "A" document's never.
    const auto riep = std::find(r.begin(), r.end(), "\xB3 FATTURE + RICEVUTE \xB3");
    // The lines below are reached by offsets from this heading, so the test must stop here if it
    // is absent.
    ASSERT_NE(riep, r.end());
    // The totals of the two columns: 112 pending + 140 cash = 252.
    EXPECT_EQ(*(riep + 2), "\xB3 " + std::string(12, ' ') + "252,00 \xB3");
    const std::string emesse = *(riep + 9);
    EXPECT_EQ(emesse,
              "\xB3       122,00 \xB3        22,00 \xB3       100,00 \xB3          "
              "\xB3       110,00 \xB3        90,00 \xB3        80,00 \xB3");
    EXPECT_EQ(r.back().size(), 102u);
    // The second last line splits the pending amounts in the order of Totale: agencies, card,
    // other. For the receipts that is 0, 50 and 40, which add up to the 90 above.
    EXPECT_EQ(*(r.end() - 2),
              "\xB3         0,00 \xB3         0,00 \xB3        22,00 \xB3          "
              "\xB3         0,00 \xB3        50,00 \xB3        40,00 \xB3");
}

// A payment is chosen by DataPagamento but sorted by the DataEmissione of the document it pays, so
// money received on 12 March for an invoice of December comes before the documents of March.
TEST_F(Incassi, PendingCreditPaymentsSortByThePaidDocumentsIssueDate) {
    testate({{1, "20240310", R, 7, 1, "201", "GIALLI ELENA", " ", " ", "N", euro("30"), euro("30"), euro("0")},
             {1, "20231220", F, 90, 1, "305", "BLU SARA", "ALFA SRL", " ", "S", euro("500"), euro("0"), euro("500")},
             {2, "20240201", R, 8, 1, "101", "ALTRO HOTEL", " ", " ", "N", euro("9"), euro("0"), euro("9")}});
    pagamenti({{1, "20240201", R, 8, 1, "20240315", euro("9")},     // its document is hotel 2's: not found
               {1, "20231220", F, 90, 1, "20240312", euro("200")},  // a cancelled document is still found
               {1, "20240310", R, 7, 1, "20240401", euro("1")},     // paid after the period
               {2, "20231220", F, 90, 1, "20240312", euro("7")}});  // hotel 2's payment
    const T::Situazione s = leggi();
    // One document of the period and two payments; the other two payments are out by date or by
    // hotel.
    ASSERT_EQ(s.righe.size(), 3u);
    EXPECT_EQ(s.riepilogo[T::FatI], euro("200"));
    EXPECT_EQ(s.riepilogo[T::RicI], euro("30")) << "the missing document adds nothing";
    const std::vector<std::string> r = stampa();
    // Invoice 90 has no detail lines here, so its header's total of 500 fills the first amount
    // column. The 200 collected stands under IAO and IDS, and SO stays zero.
    EXPECT_EQ(celle(r[5 + 1]),
              (std::vector<std::string>{"20/12/2023", "F    90", "  305", "BLU SARA/ALFA SRL" + std::string(15, ' '),
                                        "   500,00", "     0,00", "   200,00", "     0,00", "     0,00", "   200,00",
                                        "     0,00"}));
    // The payment whose document was not found keeps its row: room and names are blank and the
    // total is zero, but the 9 collected is still shown.
    EXPECT_EQ(celle(r[5 + 2])[3], "/" + std::string(31, ' '));
    EXPECT_EQ(celle(r[5 + 2])[2], "     ");
    EXPECT_EQ(celle(r[5 + 2])[4], "     0,00");
    EXPECT_EQ(celle(r[5 + 2])[9], "     9,00");
    EXPECT_EQ(celle(r[5 + 3])[1], "R     7");
}

// Every foreign row differs from invoice 5 in a single part of the key: series, day, hotel or
// kind. Their amounts are all different, so a wrong sum tells which one slipped in.
TEST_F(Incassi, LinesAndPaymentsCountOnlyForTheirOwnDocument) {
    testate({{1, "20240305", F, 5, 1, "101", "ROSSI", " ", " ", "N", euro("100"), euro("0"), euro("100")},
             {1, "20240305", F, 5, 2, "101", "ROSSI", " ", " ", "S", euro("70"), euro("0"), euro("70")}});
    righe({{1, "20240305", F, 5, 1, euro("100"), 10},
           {1, "20240305", F, 5, 2, euro("70"), 10},             // the cancelled one of series 2
           {1, "20240306", F, 5, 1, euro("1"), 10},              // same number, another day
           {2, "20240305", F, 5, 1, euro("3"), 10},              // same key, hotel 2
           {1, "20240305", "FATTURA N.", 5, 1, euro("4"), 0}});  // the kind compares without case
    incassi({{1, "20240305", F, 5, 2, "CON", euro("70")}, {1, "20240305", R, 5, 1, "CON", euro("8")}});
    const T::Situazione s = leggi();
    ASSERT_EQ(s.righe.size(), 1u);
    EXPECT_EQ(s.righe[0].importi[T::SIVA], euro("100"));
    // The 4 comes from the line whose kind is written in capitals; its Iva 0 has no entry in the
    // code table, so it counts as exempt.
    EXPECT_EQ(s.righe[0].importi[T::NSIVA], euro("4"));
    EXPECT_EQ(s.righe[0].importi[T::IO], Currency());
    // Pending follows the header's total of 100, not the 104 that the lines add up to.
    EXPECT_EQ(s.righe[0].importi[T::SO], euro("100"));
}

// Dates compare as yyyymmdd text, where an empty string sorts before every date. An empty lower
// bound therefore admits everything, and an empty upper bound admits nothing.
TEST_F(Incassi, AnEmptyLastBoundSelectsNothingAndAnEmptyFirstTakesEverythingUpToTheLast) {
    testate({{1, "19991231", F, 1, 1, "101", "ROSSI", " ", " ", "N", euro("10"), euro("10"), euro("0")},
             {1, "20240331", F, 2, 1, "101", "ROSSI", " ", " ", "N", euro("20"), euro("20"), euro("0")},
             {1, "20240401", F, 3, 1, "101", "ROSSI", " ", " ", "N", euro("40"), euro("40"), euro("0")}});
    pagamenti({{1, "19991231", F, 1, 1, "20000105", euro("1")}});
    EXPECT_EQ(leggi("", "20240331").righe.size(), 3u) << "two documents and the payment";
    // 10 + 20: the invoice of 1 April lies past the bound, and the payment adds nothing to what
    // was issued.
    EXPECT_EQ(leggi("", "20240331").riepilogo[T::FatE], euro("30"));
    EXPECT_TRUE(leggi("20240301", "").righe.empty());
    EXPECT_TRUE(leggi("", "").righe.empty());
    const std::vector<std::string> r = stampa("", kAl);
    // The two spaces after "giorno" are the place of the empty date, which is printed as it
    // stands.
    EXPECT_EQ(r[1], "Situazione Incassi Hotel dal giorno  al giorno 31/03/2024");
    EXPECT_EQ(celle(r[6])[1], "F     1");
}

// The number has seven digits for a space of six, the room six characters for five, and 1234567,00
// takes ten characters for nine. The cell is filled with stars instead of being cut or widened, so
// the line keeps its 129 characters.
TEST_F(Incassi, AValueWiderThanItsCellFillsItWithStars) {
    testate({{1, "20240305", F, 1234567, 1, "123456", "ROSSI", " ", " ", "N", euro("1234567"), euro("0"),
              euro("99999999999")}});
    righe({{1, "20240305", F, 1234567, 1, euro("1234567"), 10}});
    const std::vector<std::string> r = stampa();
    const std::vector<std::string> c = celle(r[6]);
    EXPECT_EQ(c[1], "F******");
    EXPECT_EQ(c[2], "*****");
    EXPECT_EQ(c[4], "*********");
    EXPECT_EQ(c[7], "*********");
    EXPECT_EQ(r[6].size(), 129u);
    const auto riep = std::find(r.begin(), r.end(), "\xB3 FATTURE + RICEVUTE \xB3");
    ASSERT_NE(riep, r.end());
    // The summary cell is wider and uses thousands separators, so the same amount fits here. Its
    // figure also shows that SO came from the total and not from the huge unpaid part, which only
    // fills the pending cell below with stars.
    EXPECT_EQ(*(riep + 2), "\xB3 " + std::string(6, ' ') + "1.234.567,00 \xB3");
    EXPECT_NE((riep + 9)->find("************"), std::string::npos) << *(riep + 9);
}

TEST_F(Periodo, TheWorkDatabaseHoldsTheRowsAndAnEmptyTotalsTable) {
    stampa();
    db::Database d = db::Database::open(T::kTillDaily, folder.path(), true);
    const db::TableDef gen = d.tableDef("TillDailyGen");
    std::vector<std::string> nomi;
    for (const db::FieldDef& f : gen.fields) nomi.push_back(f.name);
    EXPECT_EQ(nomi,
              (std::vector<std::string>{"NumeroHotel", "DataEmissione", "TipoDocumento", "NDocumento", "NCamera",
                                        "NomeCliente", "NomeDitta", "SIVA", "NSIVA", "IAO", "SO", "IO", "IDS", "CNP"}));
    EXPECT_EQ(d.tableDef("TillDailyTot").fields.size(), 14u);
    // Finds the receipt paid partly by card through the text that replaced its company name, and
    // checks that its pending part was stored along with it.
    db::Recordset rs = d.openRecordset("SELECT * FROM TillDailyGen WHERE NomeDitta = 'CARTA DI CREDITO'");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.value("SO").toCurrency(), euro("50"));
    EXPECT_TRUE(d.openRecordset("SELECT * FROM TillDailyTot").eof());
}

// The first run leaves a report and a database to protect; the runs that follow must fail and
// leave both as they were.
TEST_F(Periodo, AFailedRunKeepsThePreviousReportAndWorkDatabase) {
    const std::vector<std::string> prima = stampa();
    for (const char* f : {A::file::CodiciIva, A::file::Sospesi}) {
        const std::filesystem::path p = folder.path() / f, aside = folder.path() / "aside";
        // One archive at a time is moved away and put back after the attempt, so the second pass
        // fails for its own file and not for the first one's.
        std::filesystem::rename(p, aside);
        try {
            T::StampaIncassi(folder.path(), kDal, kAl, [this] { ++menus; });
            ADD_FAILURE() << "no error without " << f;
        } catch (const framework::RunError& e) {
            EXPECT_NE(std::string(e.what()).find(f), std::string::npos) << e.what();
        }
        std::filesystem::rename(aside, p);
        EXPECT_EQ(
            files::readLines(framework::print::reportFilePath(framework::print::ReportName::Number, folder.path())),
            prima);
        // Still the single call of the good run: the failed ones must not reach the menu.
        EXPECT_EQ(menus, 1);
        EXPECT_FALSE(
            db::Database::open(T::kTillDaily, folder.path(), true).openRecordset("SELECT * FROM TillDailyGen").eof());
    }
}

// The run wants dd/mm/yyyy in full. "010324" is fine when typed in the window, which rewrites it
// as 01/03/2024, but is refused here. Each bad text is tried in both positions, with a valid date
// in the other, so neither check can hide behind the other.
TEST_F(Incassi, ADateFieldThatHoldsNoDateIsRefused) {
    for (const char* d : {"1/3/2024", "010324", "31/02/2024x"}) {
        EXPECT_THROW(T::StampaIncassi(folder.path(), d, kAl, {}), framework::RunError) << d;
        EXPECT_THROW(T::StampaIncassi(folder.path(), kDal, d, {}), framework::RunError) << d;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "FD1"));
}

} // namespace

/*
 * Checks the list from the archives to the written files: which invoices count, how their VAT
 * lines add up, how invoices merge into one row per company, and how rows turn into list lines and
 * report lines. The fixture writes invoices through fattura() and reads the result back through
 * righe(), lista() and rapporto(), which share one path: RigheElenco for the period, then ordina,
 * then the formatting. Expected values therefore depend on the sort by name, date and number. The
 * last two tests call StampaElencoDitte instead and look at the files and the table it leaves.
 */
#include "programs/PatronRoll/elenco.h"

#include "archives/definitions.h"
#include "framework/work_database.h"
#include "platform/files/line_file.h"
#include "platform/text/layout.h"
#include "testing/archives/archive_folder.h"
#include "testing/drawn.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace patronroll;
namespace F = archives::file;
using testing_support::tableCells;

// The period used by the helpers. Doc's default date, 20250310, falls inside it, so a test gives a
// date only when the date matters.
constexpr char kDal[] = "01/03/2025", kAl[] = "31/03/2025";

// Starts with empty invoice and company archives and one hotel, number 1, whose name a full run
// prints at the head of the report.
class Elenco : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        archives.create(F::Fatture);
        archives.create(F::DitteAbituali);
        archives.add(F::AnagraficaHotels, "AnagraficaHotels", {"Numero", "NumeroHotel", "RagioneSociale"},
                     {{1, 1, "HOTEL BELVEDERE"}});
    }
    // An Italian invoice to `nome`, with its VAT lines {code, taxable, VAT}.
    struct Doc {
        // The members are set by name in the tests, and C++ wants such initializers in the order
        // of declaration, so moving a member here can stop the tests from compiling. The defaults
        // describe an Italian invoice that counts; since piva has a default too, companies of
        // different names often share one VAT number and are told apart by name.
        int numero;
        std::string nome, piva = "01234567890", data = "20250310", tipo = "FATTURA", riepAcc = " ";
        std::vector<std::tuple<int, std::string, std::string>> iva;
        int codiceDitta = 0;
        std::string stato = "I", provincia = "CO", annullato = "N";
        db::Value cf = db::Value(" ");
    };
    // Writes one DatiFattura row and one ScorporoFattura row for each VAT line, tied together by
    // date, type and number; two invoices alike in all three would share their VAT lines. The
    // total is 110 whatever the lines say, so it cannot be used to check the amounts of a row.
    void fattura(const Doc& d) {
        archives.add(F::Fatture, "DatiFattura",
                     {"NomeDitta", "CodiceDitta", "Indirizzo", "CAP", "Località", "Provincia", "Stato", "PIva",
                      "CFiscale", "TipoDocumento", "NDocumento", "DataEmissione", "RiepAcc", "Annullato", "Totale"},
                     {{d.nome, d.codiceDitta, "VIA ROMA 1", "22100", "COMO", d.provincia, d.stato, d.piva, d.cf,
                       d.tipo, d.numero, d.data, d.riepAcc, d.annullato, "110"}});
        for (const auto& [codice, imponibile, imposta] : d.iva)
            archives.add(F::Fatture, "ScorporoFattura",
                         {"DataEmissione", "TipoDocumento", "NDocumento", "CodiceIva", "Imponibile", "Imposta"},
                         {{d.data, d.tipo, d.numero, codice, imponibile, imposta}});
    }
    // Sorts as a full run does before its outputs, because the tests pick rows by position and the
    // report needs rows in that order.
    std::vector<RigaElenco> righe(bool dettaglio) {
        std::vector<RigaElenco> r = RigheElenco(folder.path(), kDal, kAl, dettaglio, 1);
        ordina(r);
        return r;
    }
    std::vector<std::string> lista(bool dettaglio) {
        std::vector<std::string> out;
        for (const RigaElenco& r : righe(dettaglio)) out.push_back(rigaLista(r));
        return out;
    }
    std::vector<std::string> rapporto(bool dettaglio) {
        return rapportoElenco(righe(dettaglio), dettaglio, "HOTEL BELVEDERE", kDal, kAl);
    }
};

// A "N" in RiepAcc turns the sign of the whole document. A VAT code other than 10 and 20 adds its
// taxable amount, but its VAT goes in neither column.
TEST_F(Elenco, CreditNotesSubtractAndOtherCodesAddToTheTaxableOnly) {
    // Taxable 1000 + 500 + 200 = 1700, with 100 at 10 % and 100 at 20 %; the 8 of code 4 appears
    // nowhere. The credit note below takes off 100 and 10, which leaves 1600, 90 and 100 for the
    // company.
    fattura({.numero = 1, .nome = "ROSSI SPA", .iva = {{10, "1000", "100"}, {20, "500", "100"}, {4, "200", "8"}}});
    fattura({.numero = 2, .nome = "ROSSI SPA", .riepAcc = "N", .iva = {{10, "100", "10"}}});
    EXPECT_EQ(lista(false), (std::vector<std::string>{
                                "ROSSI SPA;VIA ROMA 1;22100;COMO;CO;I;01234567890; ;1600;90;100"}));

    const std::vector<std::string> d = lista(true);
    EXPECT_EQ(d, (std::vector<std::string>{"ROSSI SPA;VIA ROMA 1;22100;COMO;CO;I;01234567890; ;1700;100;100",
                                           "ROSSI SPA;VIA ROMA 1;22100;COMO;CO;I;01234567890; ;-100;-10;0"}));
    const std::vector<std::string> r = rapporto(true);
    // The last line closes the frame, so the one before it is the last document: number 2, as both
    // have the same name and date.
    const std::vector<std::string> nota = tableCells(r.at(r.size() - 2));
    ASSERT_EQ(nota.size(), 1u);
    EXPECT_EQ(nota[0], " FAT    2 del 10/03/2025 imp. \x80     -100,00  10% \x80     -10,00 20% \x80       0,00");
}

// Each amount is a different power of two, so the company's total shows exactly which invoices
// were taken: 1 + 2 + 32 = 35. The 4 is out of the period, the 8 is a RICEVUTA and the 16 is
// annulled.
TEST_F(Elenco, WhichInvoicesCount) {
    fattura({.numero = 1, .nome = "A", .data = "20250301", .iva = {{10, "1", "0"}}});  // the first day
    fattura({.numero = 2, .nome = "A", .data = "20250331", .iva = {{10, "2", "0"}}});  // the last day
    fattura({.numero = 3, .nome = "A", .data = "20250401", .iva = {{10, "4", "0"}}});  // after the period
    fattura({.numero = 4, .nome = "A", .tipo = "RICEVUTA", .iva = {{10, "8", "0"}}});
    fattura({.numero = 5, .nome = "A", .iva = {{10, "16", "0"}}, .annullato = "S"});
    fattura({.numero = 6, .nome = "A", .tipo = "FT DIFFERITA", .iva = {{10, "32", "0"}}});
    fattura({.numero = 7, .nome = "A"});  // no VAT lines: three zeros
    const std::vector<RigaElenco> r = righe(true);
    std::vector<int32_t> numeri;
    for (const RigaElenco& x : r) numeri.push_back(x.NDocumento);
    // Date comes before number in the sort: 1 is of the 1st, 6 and 7 have the default date of the
    // 10th, and 2 is of the 31st. Invoice 7 keeps its row though its amounts are zero.
    EXPECT_EQ(numeri, (std::vector<int32_t>{1, 6, 7, 2}));
    EXPECT_EQ(lista(false), (std::vector<std::string>{"A;VIA ROMA 1;22100;COMO;CO;I;01234567890; ;35;0;0"}));
    // A start date after the end date selects nothing.
    EXPECT_TRUE(RigheElenco(folder.path(), kAl, kDal, false, 1).empty());
    // Empty dates are not an open period: they select no invoice.
    EXPECT_TRUE(RigheElenco(folder.path(), "", "", false, 1).empty());
}

// A row is dropped only when its state is filled in and is not "I" and its province is blank.
// ESTERA meets both conditions; a province is enough to keep a company of state D, and a blank
// state counts as Italian.
TEST_F(Elenco, ForeignCompaniesAreRemovedAndVatNumbersMergeOnElevenCharacters) {
    fattura({.numero = 1, .nome = "ESTERA", .stato = "D", .provincia = " "});
    fattura({.numero = 2, .nome = "ESTERA CON PROVINCIA", .stato = "D", .provincia = "BZ"});
    fattura({.numero = 3, .nome = "SENZA STATO", .stato = " ", .provincia = " "});
    fattura({.numero = 4, .nome = "ITALIANA", .stato = "I", .provincia = " "});
    // The VAT number has 13 characters and the row keeps 11, IT012345678. The second invoice must
    // be sought by the same 11 characters, otherwise it would not find the first one's row;
    // merged, they give 10 + 20 = 30.
    fattura({.numero = 5, .nome = "PREFISSO", .piva = "IT01234567890", .iva = {{10, "10", "1"}}});
    fattura({.numero = 6, .nome = "PREFISSO", .piva = "IT01234567890", .iva = {{10, "20", "2"}}});
    std::vector<std::string> nomi;
    for (const RigaElenco& x : righe(false)) nomi.push_back(*x.RagioneSociale + "|" + *x.PartitaIVA);
    EXPECT_EQ(nomi, (std::vector<std::string>{"ESTERA CON PROVINCIA|01234567890", "ITALIANA|01234567890",
                                              "PREFISSO|IT012345678", "SENZA STATO|01234567890"}));
    EXPECT_EQ(righe(false).at(2).Imponibile, text::Currency::fromUnits(30));
}

// An invoice with a company code takes name, address and numbers from the card, while the search
// for an existing summary row uses the name on the invoice. Where the two names differ the search
// finds nothing, and every invoice gets a row of its own.
TEST_F(Elenco, TheCardGivesTheHolderAndTheSummarySeeksByTheInvoicesName) {
    archives.add(F::DitteAbituali, "DitteAbituali",
                 {"Codice", "RagioneSociale", "Indirizzo", "CAP", "Localita", "Provincia", "Nazione", "PartitaIva",
                  "CodiceFiscale"},
                 {{7, "ROSSI S.P.A.", "VIA VERDI 2", "20100", "MILANO", "MI", "I", "09876543210123", "RSSMRA"},
                  {8, "L'ARCA SRL", "VIA PO 3", "10100", "TORINO", "TO", "I", "11111111111", "LRC"},
                  {9, "' OR 1=1 OR '", "VIA PO 4", "10100", "TORINO", "TO", "I", "22222222222", " "}});
    // The card says ROSSI S.P.A. and the invoices ROSSI SPA, so 100 and 200 stay apart. In a
    // summary both rows have a blank date and number 0, so they tie in the sort, and the expected
    // list has them in the order of the invoices. The card's 14-character VAT number is cut to 11.
    fattura({.numero = 1, .nome = "ROSSI SPA", .iva = {{10, "100", "10"}}, .codiceDitta = 7});
    fattura({.numero = 2, .nome = "ROSSI SPA", .iva = {{10, "200", "20"}}, .codiceDitta = 7});
    // Names with apostrophes are compared as plain text. L'ARCA SRL finds its own row and reaches
    // 50 + 50 = 100 with VAT 10 + 10 = 20, and the name made of quotes and a condition matches no
    // other company: its row holds just its 1.
    fattura({.numero = 3, .nome = "L'ARCA SRL", .piva = "11111111111", .iva = {{20, "50", "10"}}, .codiceDitta = 8});
    fattura({.numero = 4, .nome = "L'ARCA SRL", .piva = "11111111111", .iva = {{20, "50", "10"}}, .codiceDitta = 8});
    fattura({.numero = 5, .nome = "' OR 1=1 OR '", .piva = "22222222222", .iva = {{20, "1", "0"}}, .codiceDitta = 9});
    EXPECT_EQ(lista(false),
              (std::vector<std::string>{"' OR 1=1 OR ';VIA PO 4;10100;TORINO;TO;I;22222222222; ;1;0;0",
                                        "L'ARCA SRL;VIA PO 3;10100;TORINO;TO;I;11111111111;LRC;100;0;20",
                                        // the card's name is not the invoices': a row per invoice
                                        "ROSSI S.P.A.;VIA VERDI 2;20100;MILANO;MI;I;09876543210;RSSMRA;100;10;0",
                                        "ROSSI S.P.A.;VIA VERDI 2;20100;MILANO;MI;I;09876543210;RSSMRA;200;20;0"}));
}

// The dates interleave the two companies: sorted by name and date, the documents come as 1, 2, 3,
// with 2 belonging to the other VAT number. The report has to gather 1 and 3 under one heading all
// the same, so it groups by more than neighbouring rows.
TEST_F(Elenco, TwoCompaniesOfOneNameKeepTheirOwnBlocks) {
    fattura({.numero = 1, .nome = "BIANCHI", .piva = "11111111111", .data = "20250302", .iva = {{10, "100", "10"}}});
    fattura({.numero = 2, .nome = "BIANCHI", .piva = "22222222222", .data = "20250303", .iva = {{10, "300", "30"}}});
    fattura({.numero = 3, .nome = "BIANCHI", .piva = "11111111111", .data = "20250304", .iva = {{10, "50", "5"}}});
    fattura({.numero = 4, .nome = "VERDI", .riepAcc = "N", .iva = {{10, "100", "10"}}});
    const std::vector<std::string> r = rapporto(true);
    std::vector<std::vector<std::string>> celle;
    // Leaves out the five lines of the heading and the line that closes the frame, so celle[0] is
    // the first company's name line.
    for (size_t i = 5; i + 1 < r.size(); ++i) celle.push_back(tableCells(r[i]));
    // The amounts sit in the last 16 of the 78 characters inside the frame, from position 62.
    auto importo = [](const std::vector<std::string>& c) { return c.at(0).substr(62); };
    auto cifra = [](const char* t) { return text::padLeft(t, 16); };
    // BIANCHI 111: name, address, place, 10%, 20%, blank, documents 1 and 3; join.
    EXPECT_EQ(celle[0][0].substr(62), "11111111111     ");
    // The block's totals are the sums of its own documents: 100 + 50 and 10 + 5. The 300 and 30 of
    // document 2 go in the second block.
    EXPECT_EQ(importo(celle[2]), cifra("150,00"));
    EXPECT_EQ(importo(celle[3]), cifra("15,00"));
    EXPECT_EQ(celle[6][0].substr(0, 10), " FAT    1 ");
    EXPECT_EQ(celle[7][0].substr(0, 10), " FAT    3 ");
    EXPECT_TRUE(celle[8].empty()) << "a join line";
    EXPECT_EQ(celle[9][0].substr(62), "22222222222     ");
    EXPECT_EQ(importo(celle[11]), cifra("300,00"));
    EXPECT_EQ(celle[15][0].substr(0, 10), " FAT    2 ");
    // VERDI's total is not above 0: the place line alone, then the blank and its document.
    EXPECT_TRUE(celle[16].empty());
    // VERDI's total is -100. The amount is left blank but the euro sign before it is still
    // printed, and the 10 % and 20 % lines are missing, so this block is two lines shorter than
    // the others.
    EXPECT_EQ(importo(celle[19]), std::string(16, ' '));
    EXPECT_EQ(celle[19][0].substr(58, 4), "  \x80 ");
    EXPECT_EQ(celle[20][0], std::string(78, ' '));
    EXPECT_EQ(celle[21][0].substr(0, 10), " FAT    4 ");
    EXPECT_EQ(celle.size(), 22u);
}

// Builds the rows by hand to reach widths and values that the archives would make awkward, and
// calls the report directly; the rows must already be in the outputs' order, as ROSSI and TROPPO
// are.
TEST_F(Elenco, TheSummaryReportAsLaidOut) {
    RigaElenco lunga;
    lunga.NumeroHotel = 1;
    lunga.RagioneSociale = "ROSSI SPA" + std::string(61, 'N');  // 70 characters: 57 shown
    lunga.Indirizzo = "VIA ROMA 1";
    lunga.CAP = "22100";
    lunga.Localita = "COMO" + std::string(36, 'O');  // 40 characters: 30 shown
    lunga.Provincia = "CO";
    lunga.Stato = " ";
    lunga.PartitaIVA = "01234567890";
    // With halves going to the even cent, 1234.505 prints as 1234,50 and the 0.015 below as 0,02,
    // so the pair tells this rule from plain rounding up.
    lunga.Imponibile = *text::Currency::parse("1234.505");  // half a cent: to even
    lunga.Imposta10 = *text::Currency::parse("123.45");
    lunga.Imposta20 = *text::Currency::parse("0.015");
    RigaElenco troppo = lunga;
    troppo.RagioneSociale = "TROPPO";
    troppo.Localita = Testo();  // a Null text prints as blanks
    troppo.CodiceFiscale = "TRPXXX";
    troppo.Imponibile = text::Currency::fromUnits(99999999999999);  // wider than its column
    troppo.Imposta10 = -text::Currency::fromUnits(100);
    troppo.Imposta20 = text::Currency();
    const std::vector<std::string> r = rapportoElenco({lunga, troppo}, false, "HOTEL BELVEDERE", kDal, kAl);
    EXPECT_EQ(testing_support::filed(r), testing_support::goldenLines("programs/PatronRoll/tests/golden_riepilogo.txt"));
    // From the fifth line on the report is a frame of fixed width. Neither the cut texts nor the
    // amount too wide for its column may push the right border out of place.
    for (size_t i = 4; i < r.size(); ++i) EXPECT_EQ(r[i].size(), 80u) << i;
    // In the list files: the general form, and an empty field for the Null tax code.
    EXPECT_EQ(rigaLista(lunga), *lunga.RagioneSociale + ";VIA ROMA 1;22100;" + *lunga.Localita +
                                    ";CO; ;01234567890;;1234,505;123,45;0,015");
    // The 29 characters end at the blank state; the empty field after 22100 is the Null place.
    EXPECT_EQ(rigaLista(troppo).substr(0, 29), "TROPPO;VIA ROMA 1;22100;;CO; ");
}

// The same amounts in both outputs: 1234,5 in the list, with no padding zeros, and 1234,50 in the
// report.
TEST_F(Elenco, TheDocumentLine) {
    fattura({.numero = 7, .nome = "ROSSI SPA", .iva = {{10, "1234.5", "123.45"}}});
    EXPECT_EQ(lista(true).at(0), "ROSSI SPA;VIA ROMA 1;22100;COMO;CO;I;01234567890; ;1234,5;123,45;0");
    const std::vector<std::string> d = rapporto(true);
    // Five heading lines, the company's six with its blank one, one document and the closing line
    // make 13, which puts the document at index 11.
    ASSERT_EQ(d.size(), 13u);
    EXPECT_EQ(tableCells(d.at(11)).at(0),
              " FAT    7 del 10/03/2025 imp. \x80     1234,50  10% \x80     123,45 20% \x80       0,00");
}

// A period without invoices is a normal run: both lists are written empty and the report has its
// heading and closing line only, six lines.
TEST_F(Elenco, AnEmptyListAndTheRunsFiles) {
    StampaElencoDitte(folder.path(), kDal, kAl, false);
    EXPECT_TRUE(files::readLines(folder.path() / kListaTxt).empty());
    EXPECT_TRUE(files::readLines(folder.path() / kListaCsv).empty());
    EXPECT_EQ(files::readLines(folder.path() / "fd1").size(), 6u);

    fattura({.numero = 1, .nome = "ROSSI SPA", .iva = {{10, "100", "10"}}});
    fattura({.numero = 2, .nome = "ESTERA", .stato = "CH", .provincia = " "});
    // A second run in the same folder replaces the empty files and rebuilds the table. The company
    // of state CH with a blank province is gone from the lists and from the table as well.
    StampaElencoDitte(folder.path(), kDal, kAl, true);
    const std::vector<std::string> l = files::readLines(folder.path() / kListaTxt);
    EXPECT_EQ(l, (std::vector<std::string>{"ROSSI SPA;VIA ROMA 1;22100;COMO;CO;I;01234567890; ;100;10;0"}));
    EXPECT_EQ(files::readLines(folder.path() / kListaCsv), l);
    const std::vector<std::string> fd = files::readLines(folder.path() / "fd1");
    EXPECT_EQ(fd.at(1), "HOTEL BELVEDERE");
    EXPECT_EQ(fd.at(2), "PatronRoll dal 01/03/2025 al 31/03/2025");
    // The table keeps the date as yyyymmdd, the form that sorts correctly as text; the report
    // turns it into dd/mm/yyyy.
    EXPECT_EQ(archives.rowsAsText(kPatronRoll, "SELECT * FROM PatronRoll", {"RagioneSociale", "DataEmissione",
                                                                          "NDocumento", "TipoDocumento", "Imponibile"}),
              (std::vector<std::string>{"ROSSI SPA 20250310 1 FATTURA 100"}));
}

// The first run leaves a list and a table of one row to compare with. The second needs
// DitteAbituali even though the invoice has company code 0, and fails with an error naming that
// archive, with the earlier list and table still as they were.
TEST_F(Elenco, AMissingArchiveIsNamedAndTheOldListsStay) {
    fattura({.numero = 1, .nome = "ROSSI SPA", .iva = {{10, "100", "10"}}});
    StampaElencoDitte(folder.path(), kDal, kAl, false);
    std::filesystem::remove(folder.path() / F::DitteAbituali);
    try {
        StampaElencoDitte(folder.path(), kDal, kAl, false);
        FAIL() << "no error";
    } catch (const framework::RunError& e) {
        EXPECT_NE(std::string(e.what()).find(F::DitteAbituali), std::string::npos) << e.what();
    }
    EXPECT_EQ(files::readLines(folder.path() / kListaTxt).size(), 1u);
    EXPECT_EQ(archives.rowsAsText(kPatronRoll, "SELECT * FROM PatronRoll", {"RagioneSociale"}),
              (std::vector<std::string>{"ROSSI SPA"}));
}

} // namespace

/*
 * Runs the accounting summary over small archives built row by row and checks it at two levels.
 * leggiRiepilogo gives the rows of the sections as values; StampaRiepilogo writes them as
 * fixed-width lines to fd1, which the tests read back and cut into sections. The fixture's
 * builders add rows to one table each, and a test ties a document together by repeating the same
 * five key values in several tables. Whether a document is listed depends on which tables hold its
 * key and with what dates and amounts, so the larger tests pair one set of rows with a table of
 * expected outcomes and reasons.
 */
#include "programs/TillLedger/riepilogo.h"

#include "archives/definitions.h"
#include "framework/print/report_file.h"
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

// Dereferences the result of parse unchecked, so the text must be a valid amount. The decimal sign
// here is a point, while the report prints a comma, and four decimals are kept: "409.0909" stays
// as it is.
Currency euro(const char* s) { return *Currency::parse(s); }

// The key columns that the tables of documents, payments and takings share. Rows passed to the
// builders start with these five values in this order; the builder's own columns follow.
const std::vector<std::string> kChiave = {"NumeroHotel", "DataEmissione", "TipoDocumento", "NDocumento", "Contatore"};

// Takes the first list by value, so appending to it leaves kChiave unchanged for the next builder.
std::vector<std::string> con(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string blanks(size_t n) { return std::string(n, ' '); }
// The frame's vertical rule as one byte. The report has one byte a character, so this string
// counts as one column in the substr sums below.
const std::string V = "\xB3";

// The fixture has the same name as the result type, which is why tillledger::Riepilogo is written
// with its namespace throughout.
class Riepilogo : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        for (const char* f : {A::file::CodiciVari, A::file::Fatture, A::file::Sospesi}) archives.create(f);
        // Hotel 1's payment forms, "NAC" among them; "ALT" is only hotel 2's, and a document type is no form.
        archives.add(A::file::CodiciVari, "CodiciVari", {"NumeroHotel", "Tipo", "Sigla", "Nazione"},
                     {{1, 4, "CON", "CONTA"}, {1, 4, "BON", "CREDI"}, {1, 4, "NAC", "EXTRA"}, {2, 4, "ALT", "CREDI"},
                      {1, 5, "CAR", "CARTA"}});
    }

    // Two dates matter in a row: DataEmissione in the key is the day the document was issued,
    // DataPagamento the day it was paid. The payments section selects by the second, the list of
    // pending invoices by the first and then looks at the second.
    void pagamenti(const testing_support::Rows& rows) {
        archives.add(A::file::Sospesi, "Pagamenti", con(kChiave, {"DataPagamento", "FormaPagamento", "ImportoPagamento"}),
                     rows);
    }
    // ImportoDaPagare is what is still open: 0 stands for a settled item, which keeps its row.
    void sospesi(const testing_support::Rows& rows) {
        archives.add(A::file::Sospesi, "Sospesi", con(kChiave, {"NomeDitta", "NomeCliente", "ImportoDaPagare"}), rows);
    }
    // testate, annullati and note all write to DatiFattura, each naming just the columns its own
    // section reads. Use the one that belongs to the section under test, since the columns it
    // leaves out get no value from the row.
    void testate(const testing_support::Rows& rows) {
        archives.add(A::file::Fatture, "DatiFattura",
                     con(kChiave, {"AnnullatoDaRiep", "CorrNonPagato", "Indirizzo", "CAP", "Località"}), rows);
    }
    // Headers as section 1 reads them.
    void annullati(const testing_support::Rows& rows) {
        archives.add(A::file::Fatture, "DatiFattura", con(kChiave, {"AnnullatoDaRiep"}), rows);
    }
    // One row for each tax code, so a document may have several; its taxable amount and tax are
    // the sums over them.
    void scorpori(const testing_support::Rows& rows) {
        archives.add(A::file::Fatture, "ScorporoFattura", con(kChiave, {"CodiceIva", "Imponibile", "Imposta"}), rows);
    }
    void note(const testing_support::Rows& rows) {
        archives.add(A::file::Fatture, "DatiFattura",
                     con(kChiave, {"RiepAcc", "NomeDitta", "NomeCliente", "Totale", "FormaPagamento", "Annullato",
                                   "AnnullatoDaRiep"}),
                     rows);
    }
    // Here TipoDocumento can also hold the kind of a cash movement, such as "USCITE"; such rows
    // carry 0 for number and series.
    void incassi(const testing_support::Rows& rows) {
        archives.add(A::file::Fatture, "Incassi", con(kChiave, {"Sigla", "Importo", "Nota"}), rows);
    }

    // Reads without printing, for tests that look at the selected rows rather than at the layout.
    // The dates are given as the window shows them; Periodo::di turns 01/03/2024 into 20240301.
    tillledger::Riepilogo leggi(const char* dal = "01/03/2024", const char* al = "31/03/2024") {
        return tillledger::leggiRiepilogo(folder.path(), tillledger::Periodo::di(dal, al));
    }
    // Prints and reads the report back without line ends. An exception from the print passes
    // through to the test before fd1 is read. Without a last argument no takings are added after
    // the sections.
    std::vector<std::string> stampa(const char* dal = "01/03/2024", const char* al = "31/03/2024",
                                    const tillledger::Corrispettivi& corrispettivi = {}) {
        tillledger::StampaRiepilogo(folder.path(), dal, al, "RK", [this] { ++menus; }, corrispettivi);
        return files::readLines(folder.path() / "fd1");
    }
    // The report's lines from the title of a section to its bottom rule.
    static std::vector<std::string> sezione(const std::vector<std::string>& lines, const std::string& titolo) {
        // The title must start at index 1, right after the frame's corner and with one blank
        // before it, so the same words inside a row are not taken for a title. It is compared as a
        // beginning only, so a title that begins another needs something more to tell them apart.
        auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(" " + titolo) == 1; });
        // An unknown title gives no lines, so callers assert the size before they index a line.
        if (it == lines.end()) return {};
        // On an empty line l[0] is the terminating null character, so the line simply does not
        // match. The search starts at the title, so the rule found is that of this section.
        auto fine = std::find_if(it, lines.end(), [](const std::string& l) { return l[0] == '\xC0'; });
        // The rule itself belongs to the result, hence one past it; the end iterator must not be
        // advanced, so a section without a rule runs to the last line.
        return {it, fine == lines.end() ? fine : fine + 1};
    }

    testing_support::ScopedEnv workstation{"PCLocal", "1"};
    int menus = 0;
};

// The expected file is stored as UTF-8 while the report is cp1252. Each line is converted first,
// so that the comparison and the widths are byte for byte.
std::vector<std::string> golden(const std::string& name) {
    std::vector<std::string> lines;
    for (const std::string& utf8 : files::readLines(testing_support::sourceDir() / "programs/TillLedger/tests" / name))
        lines.push_back(text::utf8ToCp1252(utf8));
    return lines;
}

TEST_F(Riepilogo, APeriodWithoutMovementsPrintsTheFiveEmptyFrames) {
    int chiamate = 0;
    const std::vector<std::string> lines =
        stampa("01/03/2024", "31/03/2024",
               [&](framework::print::ReportWriter&, const std::filesystem::path& f, const tillledger::Periodo& p,
                   const std::string& lettere) {
                   ++chiamate;
                   EXPECT_EQ(f, folder.path());
                   // The period is held as yyyymmdd, a form in which comparing texts compares
                   // days.
                   EXPECT_EQ(p.dal, "20240301");
                   EXPECT_EQ(p.al, "20240331");
                   EXPECT_EQ(lettere, "RK");
               });
    EXPECT_EQ(lines, golden("periodo_vuoto.txt"));
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 132u) << i;
    EXPECT_EQ(chiamate, 1);
    EXPECT_EQ(menus, 1);
    // Lines end in CR LF, one byte a character.
    const std::string bytes = folder.read("fd1");
    // 48 characters of heading and the two bytes of the line end make 50.
    EXPECT_EQ(bytes.substr(0, 50), "RIEPILOGO CONTABILE DAL 01/03/2024 AL 31/03/2024\r\n");
}

TEST_F(Riepilogo, TheTakingsFollowOnTheSameReportBeforeTheMenu) {
    const std::vector<std::string> lines =
        stampa("01/03/2024", "01/03/2024",
               [&](framework::print::ReportWriter& fd, const std::filesystem::path&, const tillledger::Periodo&,
                   const std::string&) {
                   // Runs inside the callback, so a count of 0 here proves that the menu comes
                   // after the takings.
                   EXPECT_EQ(menus, 0);
                   fd.line("");
                   fd.line("CORRISPETTIVI");
               });
    ASSERT_GE(lines.size(), 2u);
    // The callback's two lines are the last of the file: nothing of the summary is written after
    // the takings.
    EXPECT_EQ(lines[lines.size() - 2], "");
    EXPECT_EQ(lines.back(), "CORRISPETTIVI");
    EXPECT_EQ(lines.front(), "RIEPILOGO CONTABILE DAL 01/03/2024 AL 01/03/2024") << "one day is a period";
}

TEST_F(Riepilogo, PaymentsOnPendingCreditsListedOnlyWithHeaderFormAndPendingItem) {
    const char* F = "Fattura n.";
    // Every document but 6 is paid in the period; what each case gives is its number of rows.
    pagamenti({{1, "20240215", F, 1, 1, "20240305", "BON", euro("100")},
               {1, "20240215", F, 2, 1, "20240305", "BON", euro("100")},
               {1, "20240215", F, 3, 1, "20240305", "ALT", euro("100")},
               {1, "20240215", F, 4, 1, "20240305", "BON", euro("100")},
               {1, "20240220", F, 5, 1, "20240320", "BON", euro("20")},
               {1, "20240220", F, 5, 1, "20240310", "CON", euro("30")},
               {1, "20240215", F, 6, 1, "20240401", "BON", euro("100")},
               {1, "20240215", F, 7, 1, "20240305", "BON", euro("100")},
               {1, "20240215", F, 8, 1, "20240331", "BON", euro("100")},
               {1, "20240215", F, 9, 1, "20240301", " CON ", euro("100")},
               {1, "20240215", F, 10, 1, "20240305", "NAC", euro("100")},
               {2, "20240215", F, 11, 1, "20240305", "BON", euro("100")},
               {1, "20240215", F, 12, 1, "20240305", "BON", euro("100")},
               {1, "20240215", F, 13, 2, "20240305", "BON", euro("100")}});
    // Document 7 has no row here. The header of 12 belongs to hotel 2 and still counts, while 13
    // has Contatore 1 against the payment's 2 and does not: the look-up compares the series but
    // not the hotel.
    annullati({{1, "20240215", F, 1, 1, "N"},
             {1, "20240215", F, 2, 1, "S"},
             {1, "20240215", F, 3, 1, " "},
             {1, "20240215", F, 4, 1, " "},
             {1, "20240220", F, 5, 1, " "},
             {1, "20240215", F, 6, 1, " "},
             {1, "20240215", F, 8, 1, "s"},
             {1, "20240215", F, 9, 1, " "},
             {1, "20240215", F, 10, 1, " "},
             {1, "20240215", F, 11, 1, " "},
             {2, "20240215", F, 12, 1, " "},
             {1, "20240215", F, 13, 1, " "}});  // another numbering series
    // The amounts open are all 0, so what counts for this section is that the pending item exists,
    // not that something is still owed. Document 4 has none.
    sospesi({{1, "20240215", F, 1, 1, "ACME SRL", "ROSSI MARIO", euro("0")},
             {1, "20240215", F, 2, 1, "X", "X", euro("0")},
             {1, "20240215", F, 3, 1, "X", "X", euro("0")},
             {1, "20240220", F, 5, 1, "BETA SPA", "VERDI ANNA", euro("0")},
             {1, "20240215", F, 6, 1, "X", "X", euro("0")},
             {1, "20240215", F, 7, 1, "X", "X", euro("0")},
             {1, "20240215", F, 8, 1, "X", "X", euro("0")},
             {1, "20240215", F, 9, 1, "X", "X", euro("0")},
             {1, "20240215", F, 10, 1, "X", "X", euro("0")},
             {1, "20240215", F, 11, 1, "X", "X", euro("0")},
             {2, "20240215", F, 12, 1, "X", "X", euro("0")},
             {1, "20240215", F, 13, 2, "X", "X", euro("0")}});

    // The outcome is a number of rows rather than yes or no, because each payment makes its own
    // row.
    struct Case { std::int32_t documento; size_t righe; const char* perche; };
    const Case cases[] = {
        {1, 1, "header, form and pending item"},
        {2, 0, "the header is left out of the summary (AnnullatoDaRiep S)"},
        {3, 0, "the form is not one of hotel 1's"},
        {4, 0, "no pending item"},
        {5, 2, "two payments of one document"},
        {6, 0, "paid after the last day"},
        {7, 0, "no header"},
        {8, 1, "only S exactly leaves a document out"},
        {9, 1, "the form is looked up trimmed"},
        {10, 1, "a payment by credit note is a payment like any other"},
        {11, 0, "a payment of another hotel"},
        {12, 1, "the look-ups do not test the hotel"},
        {13, 0, "the header is of another series"},
    };
    const tillledger::Riepilogo r = leggi();
    for (const Case& c : cases) {
        // NDocumento may be empty in a row, and an empty one equals no case number.
        const auto n = std::count_if(r.pagamenti.begin(), r.pagamenti.end(),
                                     [&](const tillledger::RigaDocumento& p) { return p.NDocumento == c.documento; });
        EXPECT_EQ(static_cast<size_t>(n), c.righe) << c.documento << ": " << c.perche;
    }

    const std::vector<std::string> s = sezione(stampa(), "ELENCO PAGAMENTI DA SOSPESI");
    // Four lines stand above the rows and three below; the seven rows are those of documents 1, 5
    // twice, 8, 9, 10 and 12. The issue date sorts before the number, so documents 1, 8 and 9 of
    // 15 February fill s[4] to s[6], and 5, issued on the 20th, comes after them.
    ASSERT_EQ(s.size(), 4u + 7 + 3);
    EXPECT_EQ(s[4], V + "Fattura n.     " + V + "     1" + V + "15/02/2024" + V + "ACME SRL" + blanks(23) + V +
                        "ROSSI MARIO" + blanks(20) + V + "        100,00" + V + "BON   " + V + "05/03/2024" + V);
    // In document order; the stored form is shown as its cell trims it.
    EXPECT_NE(s[6].find(V + "CON   " + V + "01/03/2024" + V), std::string::npos) << s[6];
    // The line before the bottom rule is the total: five payments of 100 and the 20 and 30 of
    // document 5 make 550. The sum in substr adds up the cell widths with the rules between them,
    // up to and including the rule after the amount.
    EXPECT_EQ(s[s.size() - 2].substr(0, 1 + 15 + 1 + 6 + 1 + 10 + 1 + 31 + 1 + 31 + 1 + 14 + 1),
              V + blanks(15) + V + blanks(6) + V + blanks(10) + V + blanks(31) + V + blanks(31) + V + "        550,00" + V);
}

TEST_F(Riepilogo, PendingInvoicesOfThePeriodOpenOrSettledWithinIt) {
    const char* F = "Fattura n.";
    // Each row differs from a plain open invoice in one respect, which its name tells. The last
    // value is the amount open, and 0 sends the decision to the payments.
    sospesi({{1, "20240301", F, 21, 1, "ACME SRL", " ", euro("500")},
             {1, "20240302", F, 22, 1, "PAGATA NEL PERIODO", " ", euro("0")},
             {1, "20240303", F, 23, 1, "NON PAGATO IN EMISSIONE", " ", euro("0")},
             {1, "20240304", F, 24, 1, "PAGATA DOPO", " ", euro("0")},
             {1, "20240305", "Ricevuta n.", 25, 1, "RICEVUTA", " ", euro("70")},
             {1, "20240306", F, 26, 1, "CHIUSA SENZA PAGAMENTI", " ", euro("0")},
             {1, "20240307", F, 27, 1, "NEGATIVA", " ", euro("-5")},
             {1, "20240308", F, 28, 1, "SENZA TESTATA", " ", euro("100")},
             {1, "20240309", F, 29, 1, "PAGATA IN PARTE", " ", euro("60")},
             {1, "20240229", F, 30, 1, "DI FEBBRAIO", " ", euro("90")},
             {1, "20240311", F, 31, 1, "CON NOTA DI ACCREDITO", " ", euro("0")},
             {2, "20240312", F, 32, 1, "ALTRO HOTEL", " ", euro("90")}});
    // Document 24 is paid on 5 April, after the period. Document 31 has two payments of 80 and 20,
    // so that taking the first can be told from taking their sum.
    pagamenti({{1, "20240302", F, 22, 1, "20240315", "BON", euro("300")},
               {1, "20240303", F, 23, 1, "20240315", "BON", euro("200")},
               {1, "20240304", F, 24, 1, "20240405", "BON", euro("400")},
               {1, "20240309", F, 29, 1, "20240310", "BON", euro("40")},
               {1, "20240311", F, 31, 1, "20240312", "NAC", euro("80")},
               {1, "20240311", F, 31, 1, "20240313", "BON", euro("20")}});
    testate({{1, "20240301", F, 21, 1, " ", euro("500"), "VIA ROMA 1", "00100", "ROMA"},
             {1, "20240302", F, 22, 1, " ", euro("0"), "VIA PO 2", "10100", "TORINO"},
             {1, "20240303", F, 23, 1, " ", euro("250"), " ", " ", " "},
             {1, "20240309", F, 29, 1, " ", euro("0"), " ", " ", " "},
             {1, "20240311", F, 31, 1, " ", euro("0"), " ", " ", " "}});
    // Amounts have four decimals, so taxable amount and tax of a document add up exactly: 272.7273
    // + 27.2727 = 300.
    scorpori({{1, "20240301", F, 21, 1, 10, euro("409.0909"), euro("40.9091")},
              {1, "20240301", F, 21, 1, 22, euro("40.9836"), euro("9.0164")},
              {1, "20240302", F, 22, 1, 10, euro("272.7273"), euro("27.2727")},
              {1, "20240303", F, 23, 1, 10, euro("227.2727"), euro("22.7273")},
              {1, "20240309", F, 29, 1, 10, euro("90.9091"), euro("9.0909")},
              {1, "20240311", F, 31, 1, 10, euro("90.9091"), euro("9.0909")}});

    struct Case { std::int32_t documento; bool elencata; const char* totale; const char* perche; };
    const Case cases[] = {
        {21, true, "500", "still open: CorrNonPagato"},
        {22, true, "300", "paid in full in the period: the payment's amount"},
        {23, true, "250", "paid in the period, CorrNonPagato not 0: CorrNonPagato"},
        {24, false, "", "paid after the last day"},
        {25, false, "", "a receipt"},
        {26, false, "", "settled without payments"},
        {27, false, "", "a negative amount open"},
        {28, true, "100", "no header: the amount open"},
        {29, true, "40", "partly paid in the period: the first payment"},
        {30, false, "", "issued before the period"},
        {31, true, "80", "a credit-note payment counts as the first payment"},
        {32, false, "", "another hotel's"},
    };
    const tillledger::Riepilogo r = leggi();
    for (const Case& c : cases) {
        auto it = std::find_if(r.sospesi.begin(), r.sospesi.end(),
                               [&](const tillledger::RigaSospeso& s) { return s.NDocumento == c.documento; });
        // Stops the test on a mismatch, because the iterator is dereferenced below for a listed
        // invoice.
        ASSERT_EQ(it != r.sospesi.end(), c.elencata) << c.documento << ": " << c.perche;
        // The invoices not listed have an empty totale, which is no amount and must not reach
        // euro.
        if (c.elencata) {
            EXPECT_EQ(it->totale, euro(c.totale)) << c.documento << ": " << c.perche;
        }
    }

    const std::vector<std::string> s = sezione(stampa(), "ELENCO SOSPESI (FATTURE)");
    // Six invoices are listed: 21, 22, 23, 28, 29 and 31. The count also catches a row printed
    // twice, which the find_if above would miss.
    ASSERT_EQ(s.size(), 4u + 6 + 3);
    // The two tax rows are summed before rounding: 409.0909 + 40.9836 = 450.0745 shows as 450,07,
    // and 40.9091 + 9.0164 = 49.9255 as 49,93. In the 63 columns of the address, name and street
    // take 20 each.
    EXPECT_EQ(s[4], V + "Fattura n.    21" + V + "01/03/2024" + V + "ACME SRL" + blanks(12) + " " + "VIA ROMA 1" +
                        blanks(10) + " 00100 ROMA" + blanks(11) + V + "      500,00" + V + "      450,07" + V +
                        "       49,93" + V);
    // No header: blanks where its address would stand.
    EXPECT_EQ(s[7].substr(1 + 16 + 1 + 10 + 1, 63), "SENZA TESTATA" + blanks(50));
    // Document 28 has no ScorporoFattura rows either, so taxable amount and tax are 0 beside its
    // open 100.
    EXPECT_EQ(s[7].substr(1 + 16 + 1 + 10 + 1 + 63 + 1), "      100,00" + V + "        0,00" + V + "        0,00" + V);
    // The total is the gross of the listed invoices (500 + 300 + 250 + 100 + 100), not the TOTALE column (1270).
    EXPECT_EQ(s[s.size() - 2], V + blanks(16) + V + blanks(10) + V + blanks(63) + V + "    1.250,00" + V + blanks(12) +
                                   V + blanks(12) + V);
}

TEST_F(Riepilogo, CreditNotesCashOutsAndCashRefunds) {
    note({{1, "20240305", "Ric.Accr.n.", 40, 1, "N", "ROSSI MARIO", "ROSSI MARIO", euro("-50"), "CON", "N", "N"},
          {1, "20240306", "Fatt.Accr.n.", 41, 1, "N", "ACME SRL", std::string(35, 'C'), euro("-20.25"), "CON CAR", "N", "N"},
          {1, "20240307", "Ric.Accr.n.", 42, 1, "N", "ANNULLATA", " ", euro("-10"), "BON", "S", "N"},
          {1, "20240308", "Ric.Accr.n.", 43, 1, "N", "FUORI RIEPILOGO", " ", euro("-5"), "CON", "N", "S"},
          {1, "20240309", "Fattura n.", 44, 1, " ", "FATTURA", " ", euro("99"), "CON", "N", "N"},
          {1, "20240401", "Ric.Accr.n.", 45, 1, "N", "APRILE", " ", euro("-7"), "CON", "N", "N"},
          {2, "20240305", "Ric.Accr.n.", 46, 1, "N", "ALTRO HOTEL", " ", euro("-7"), "CON", "N", "N"}});
    // Just the "USCITE" row is a cash-out. The last row is the cash movement of credit note 40,
    // which must not appear in that section as well as among the refunds.
    incassi({{1, "20240305", "USCITE", 0, 0, "CON", euro("-35.50"), "ACQUISTO FIORI"},
             {1, "20240306", "ENTRATE", 0, 0, "CON", euro("15"), "GIORNALI"},
             {1, "20240306", "FONDO CASSA", 0, 0, "CON", euro("200"), "FONDO"},
             {1, "20240306", "ESTERNI", 0, 0, "CON", euro("60"), "BAR"},
             {1, "20240305", "Ric.Accr.n.", 40, 1, "CON", euro("-50"), " "}});

    const tillledger::Riepilogo r = leggi();
    auto numeri = [](const std::vector<tillledger::RigaDocumento>& righe) {
        std::vector<std::int32_t> n;
        // An empty number becomes -1, so it can be compared. The cash-out was stored with number 0
        // and comes back empty, which is why its cell is blank in the report.
        for (const auto& x : righe) n.push_back(x.NDocumento.value_or(-1));
        return n;
    };
    // A cancelled note and one left out of the summary are listed like any other.
    EXPECT_EQ(numeri(r.noteCredito), (std::vector<std::int32_t>{40, 41, 42, 43}));
    // Only a whole "CON" is a cash refund.
    EXPECT_EQ(numeri(r.rimborsi), (std::vector<std::int32_t>{40, 43}));
    EXPECT_EQ(numeri(r.uscite), (std::vector<std::int32_t>{-1}));

    const std::vector<std::string> lines = stampa();
    const std::vector<std::string> s3 = sezione(lines, "NOTE DI CREDITO");
    ASSERT_EQ(s3.size(), 4u + 4 + 3);
    // Texts too long for their cell are cut: 35 letters to 31, and "CON CAR" to the six characters
    // "CON CA". The last cell, for the payment date, stays blank for a credit note.
    EXPECT_EQ(s3[5], V + "Fatt.Accr.n.   " + V + "    41" + V + "06/03/2024" + V + "ACME SRL" + blanks(23) + V +
                         std::string(31, 'C') + V + "        -20,25" + V + "CON CA" + V + blanks(10) + V);
    // The total takes in the cancelled note and the one left out of the summary: -50 - 20.25 - 10
    // - 5 = -85.25.
    EXPECT_NE(s3[s3.size() - 2].find(V + "        -85,25" + V), std::string::npos);

    // The two blanks at the end matter: without them the search could also match "USCITE DI CASSA
    // PER N.ACCR.".
    const std::vector<std::string> s4 = sezione(lines, "USCITE DI CASSA  ");
    ASSERT_EQ(s4.size(), 4u + 1 + 3);
    // The note of the movement takes the place of the company name.
    EXPECT_EQ(s4[4], V + "USCITE         " + V + blanks(6) + V + "05/03/2024" + V + "ACQUISTO FIORI" + blanks(17) + V +
                         blanks(31) + V + "        -35,50" + V + "CON   " + V + blanks(10) + V);

    const std::vector<std::string> s5 = sezione(lines, "USCITE DI CASSA PER N.ACCR.");
    ASSERT_EQ(s5.size(), 4u + 2 + 3);
    EXPECT_EQ(s5[4], s3[4]) << "the cash refund stands in both sections";
    // Documents 40 and 43: -50 - 5 = -55.
    EXPECT_NE(s5[s5.size() - 2].find(V + "        -55,00" + V), std::string::npos);
}

TEST_F(Riepilogo, AValueWiderThanItsCellFillsItWithStars) {
    note({{1, "20240305", "Ric.Accr.n.", 1234567, 1, "N", "X", " ", euro("-12345678901.5"), "CON", "N", "N"},
          {1, "20240306", "Ric.Accr.n.", 999999, 1, "N", "Y", " ", euro("-1234567.5"), "BON", "N", "N"}});
    const std::vector<std::string> s = sezione(stampa(), "NOTE DI CREDITO");
    ASSERT_EQ(s.size(), 4u + 2 + 3);
    EXPECT_EQ(s[4].substr(1 + 15, 1 + 6 + 1), V + "******" + V);
    EXPECT_NE(s[4].find(V + std::string(14, '*') + V), std::string::npos);
    EXPECT_EQ(s[5].substr(1 + 15, 1 + 6 + 1), V + "999999" + V);
    EXPECT_NE(s[5].find(V + " -1.234.567,50" + V), std::string::npos);
    for (const std::string& l : s) EXPECT_EQ(l.size(), 132u);
    // Totals are exact sums, rounded only when shown.
    incassi({{1, "20240301", "USCITE", 0, 0, "CON", euro("0.0049"), "A"},
             {1, "20240301", "USCITE", 0, 0, "CON", euro("0.0049"), "B"}});
    // Each 0.0049 shows as 0,00, but the sum 0.0098 shows as 0,01. Adding the rounded rows would
    // give 0,00.
    const std::vector<std::string> s4 = sezione(stampa(), "USCITE DI CASSA  ");
    ASSERT_EQ(s4.size(), 4u + 2 + 3);
    EXPECT_NE(s4[4].find(V + "          0,00" + V), std::string::npos) << s4[4];
    EXPECT_NE(s4[s4.size() - 2].find(V + "          0,01" + V), std::string::npos) << s4[s4.size() - 2];
}

TEST_F(Riepilogo, StoredTextsReachTheLookUpsAsValues) {
    // The document type is part of the key used to look up header and pending item. Pasted into a
    // query text, its apostrophe would end the literal, so the row is found only if the type
    // travels as a value.
    const char* tipo = "Fatt'ura n.";
    pagamenti({{1, "20240215", tipo, 1, 1, "20240305", "BON", euro("10")}});
    annullati({{1, "20240215", tipo, 1, 1, " "}});
    sospesi({{1, "20240215", tipo, 1, 1, "O'HARA", "D'ANNA", euro("0")}});
    const tillledger::Riepilogo r = leggi();
    ASSERT_EQ(r.pagamenti.size(), 1u);
    EXPECT_EQ(r.pagamenti[0].Ditta, "O'HARA");
}

TEST_F(Riepilogo, AFailingRunNamesWhatIsMissingAndKeepsThePreviousReport) {
    // A report with known content, to be found unchanged after the three failed runs below.
    folder.write("fd1", "vecchio\r\n");
    std::filesystem::remove(folder.path() / "Sospesi.mdb");
    try {
        stampa();
        // Without this a run that throws nothing would pass unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Sospesi.mdb"), std::string::npos) << e.what();
    }
    // Sospesi is back, though empty, so that the next failure can come only from Fatture.
    archives.create(A::file::Sospesi);
    {
        // The block ends the life of the database object before stampa opens the same file.
        db::Database d = archives.open(A::file::Fatture);
        d.dropTable("Incassi");
        db::TableDef senzaNota{"Incassi", {}};
        // Copies the definitions of all the other fields, so that the new table differs from the
        // real one in the missing Nota alone.
        for (const db::FieldDef& f : A::Incassi::def().fields)
            if (f.name != "Nota") senzaNota.fields.push_back(f);
        d.createTable(senzaNota);
    }
    try {
        stampa();
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Fatture.mdb"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Nota"), std::string::npos) << e.what();
    }
    {
        db::Database d = archives.open(A::file::Fatture);
        d.dropTable("ScorporoFattura");
    }
    try {
        stampa();
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        // Incassi still lacks Nota at this point, yet the message names ScorporoFattura: that
        // table is missed before Incassi is read.
        EXPECT_NE(std::string(e.what()).find("ScorporoFattura"), std::string::npos) << e.what();
    }
    // The old content survives failures at several points of the reading, so the file must not be
    // touched until the data are there.
    EXPECT_EQ(folder.read("fd1"), "vecchio\r\n");
    EXPECT_EQ(menus, 0);
}

TEST_F(Riepilogo, ASecondRunReplacesTheFirstReport) {
    incassi({{1, "20240305", "USCITE", 0, 0, "CON", euro("-1"), "MARZO"}});
    const std::vector<std::string> marzo = stampa();
    const std::vector<std::string> aprile = stampa("01/04/2024", "30/04/2024");
    // March has one cash-out row and April none. The frames are printed in any case, so the
    // reports differ by that one line.
    EXPECT_EQ(aprile.size(), marzo.size() - 1);
    EXPECT_EQ(aprile[0], "RIEPILOGO CONTABILE DAL 01/04/2024 AL 30/04/2024");
    for (const std::string& l : aprile) EXPECT_EQ(l.find("MARZO"), std::string::npos);
    EXPECT_EQ(menus, 2);
}

} // namespace

/*
 * Checks the statement from its smallest parts up to the finished report file. The first tests
 * call the commission block, the number fields and the detail line directly and need no archives.
 * Those on the Statement fixture work on archives in a temporary folder, which a test may change
 * or take away, and compare the lines or bytes that come out. ditta7() is the usual request, for
 * company 7; tests copy it and change only the field they are about. The last one covers the
 * search that supplies the code and the commission figures.
 */
#include "programs/AgencyCommission/tests/fixture.h"

#include "platform/db/error.h"
#include "platform/text/vb.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace agencycommission::testing {
namespace {

using Lines = std::vector<std::string>;

// Fills only the fields the commission block depends on here; the rest keep their defaults.
DatiConto commissione(const char* percentuale, const char* base, const char* iva) {
    DatiConto d;
    d.percentuale = percentuale;
    d.base = base;
    d.iva = iva;
    return d;
}

// With "L" the commission is taken on the total: 10% of 1.100,00 is 110,00. With "I" it is taken
// on the total divided by 1,1, and its VAT is added: 1.100,00 gives 1.000,00, the commission is
// 100,00, the VAT 20,00, and 120,00 is deducted.
TEST(Commissione, TheBlockToTheCent) {
    struct Case {
        const char* totale;
        const char *percentuale, *base, *iva;
        bool netto;
        Lines expected;
    };
    // Amounts are rounded to the cent only when printed, so a printed sum need not add up. In 2,50
    // - 0,13 = 2,38 the real figures are 2,5 - 0,125 = 2,375, and 0,0046 twice is 0,0092, which
    // prints as 0,01. Do not "correct" such rows by hand. In "1O" the second character is a
    // letter, so the rate is 1%.
    const std::vector<Case> cases = {
        {"1100", "10", "L", "20", true,
         {" Totale = 1.100,00", " Vostra Commissione al 10% = 110,00", " Netto a Pagare = 1.100,00 - 110,00 = 990,00"}},
        {"1100", "10", "I", "20", true,
         {" Imponibile = 1.000,00", " Vostra Commissione al 10% = 100,00", " +IVA 20% = 20,00", " Totale = 120,00",
          " Netto a Pagare = 1.100,00 - 120,00 = 980,00"}},
        // The paid section has no net to pay.
        {"1100", "10", "I", "20", false,
         {" Imponibile = 1.000,00", " Vostra Commissione al 10% = 100,00", " +IVA 20% = 20,00", " Totale = 120,00"}},
        {"1100", "10", "L", "20", false, {" Totale = 1.100,00", " Vostra Commissione al 10% = 110,00"}},
        // Every step rounded to four decimals: B 1122,3273, C 117,8444, V 25,9258, C + V 143,7702.
        {"1234.56", "10,5", "I", "22", true,
         {" Imponibile = 1.122,33", " Vostra Commissione al 10,5% = 117,84", " +IVA 22% = 25,93", " Totale = 143,77",
          " Netto a Pagare = 1.234,56 - 143,77 = 1.090,79"}},
        // A point is a decimal separator too; the text is printed as it stands.
        {"1234.56", "10.5", "I", "22", false,
         {" Imponibile = 1.122,33", " Vostra Commissione al 10.5% = 117,84", " +IVA 22% = 25,93", " Totale = 143,77"}},
        // A half cent prints away from zero: C 0,125, net 2,375.
        {"2.5", "5", "L", "0", true,
         {" Totale = 2,50", " Vostra Commissione al 5% = 0,13", " Netto a Pagare = 2,50 - 0,13 = 2,38"}},
        // B 0,0091 (not 0,01): C 0,0046 and V 0,0046 print as nothing.
        {"0.01", "50", "I", "100", true,
         {" Imponibile = 0,01", " Vostra Commissione al 50% = 0,00", " +IVA 100% = 0,00", " Totale = 0,01",
          " Netto a Pagare = 0,01 - 0,01 = 0,00"}},
        // A field with no number counts 0; a number ends at its first other character.
        {"1000", "", "L", "", true,
         {" Totale = 1.000,00", " Vostra Commissione al % = 0,00", " Netto a Pagare = 1.000,00 - 0,00 = 1.000,00"}},
        {"1000", "ab", "I", "x", false,
         {" Imponibile = 909,09", " Vostra Commissione al ab% = 0,00", " +IVA x% = 0,00", " Totale = 0,00"}},
        {"1000", "1O", "L", "", false, {" Totale = 1.000,00", " Vostra Commissione al 1O% = 10,00"}},
        {"0", "10", "I", "20", true,
         {" Imponibile = 0,00", " Vostra Commissione al 10% = 0,00", " +IVA 20% = 0,00", " Totale = 0,00",
          " Netto a Pagare = 0,00 - 0,00 = 0,00"}},
        // Neither "I" nor "L": nothing.
        {"1100", "10", "", "20", true, {}},
        {"1100", "10", "i", "20", true, {}},
        {"1100", "10", " ", "20", true, {}},
    };
    for (const Case& c : cases) {
        // The inputs are added to the message because all rows share this one check.
        EXPECT_EQ(bloccoCommissione(euro(c.totale), commissione(c.percentuale, c.base, c.iva), c.netto), c.expected)
            << c.totale << " " << c.percentuale << " " << c.base << " " << c.iva;
    }
}

// The two directions round differently. A field of 0,00005, half of the fourth decimal, must give
// 0, while an amount of 0,005, half a cent, must print as 0,01.
TEST(Commissione, PercentageFieldsAndAmounts) {
    const std::vector<std::pair<const char*, const char*>> numeri = {
        {"10", "10"}, {"10,5", "10.5"}, {"10.5", "10.5"}, {" 7", "7"}, {"-3", "-3"}, {",5", "0.5"},
        {"5.", "5"},  {"", "0"},        {"-", "0"},       {"abc", "0"}, {"12,5%", "12.5"}, {"0,00005", "0"}};
    for (const auto& [campo, valore] : numeri) EXPECT_EQ(numeroCampo(campo), euro(valore)) << campo;

    EXPECT_EQ(importo(euro("0")), "0,00");
    EXPECT_EQ(importo(euro("1234567.891")), "1.234.567,89");
    EXPECT_EQ(importo(euro("-12.5")), "-12,50");
    EXPECT_EQ(importo(euro("0.005")), "0,01");
}

// The nights come from the full dates, though the line shows only day and month: 30/12/2024 to
// 02/01/2025 is 3 nights across the year end, 01/01/2024 to 15/02/2024 is 45.
TEST(RigaDocumento, SegmentsAndColumns) {
    Documento d{123, "ROSSI MARIO", "20241230", "20250102", "VCH-1", euro("110"), euro("330")};
    const std::string riga = rigaDocumento(d);
    EXPECT_EQ(riga, "    123 ROSSI MARIO         30/12 02/01  3 VCH-1           110,00       330,00");
    EXPECT_EQ(riga.size(), 78u) << "a one-digit night count";

    // The night count has no fixed width. With 45 nights all that follows moves one place to the
    // right and the line has 79 characters instead of 78. In the last row 1.000,00 does not fit in
    // six places even without its point, so stars are printed; 10.000.000,00 is one too long for
    // its twelve places, but 10000000,00 fits.
    struct Case {
        Documento doc;
        std::string expected;
    };
    const std::vector<Case> cases = {
        // Names and vouchers cut to their columns; nights in as many digits as they have.
        {{7, "BIANCHI ANNA MARIA LUISA", "20240101", "20240215", "VOUCHER-LUNGHISSIMO", euro("99.5"), euro("4477.5")},
         "      7 BIANCHI ANNA MARIA  01/01 15/02  45 VOUCHER-LUNGHIS  99,50     4.477,50"},
        // No dates: blanks in their place and no night count, the columns stay.
        {{8, "SENZA DATE", " ", "", "", euro("0"), euro("0")},
         "      8 SENZA DATE          " + std::string(5, ' ') + " " + std::string(5, ' ') + "  " + " " + " " +
             std::string(15, ' ') + "   0,00         0,00"},
        // Wider than its column: the column full of "*", unless its digits without the grouping fit.
        {{1234567, "LARGO", "20240101", "20240102", "", euro("1000"), euro("10000000")},
         " ****** LARGO               01/01 02/01  1 " + std::string(15, ' ') + " ******  10000000,00"},
    };
    for (const Case& c : cases) EXPECT_EQ(rigaDocumento(c.doc), c.expected);
    // A missing night count leaves one blank, so this line is as long as one with a single digit.
    EXPECT_EQ(rigaDocumento(cases[1].doc).size(), 78u);
}

// Runs the whole path, from the archives to the file on disk.
TEST_F(Statement, TheCompanysStatementByteForByte) {
    StampaContoVoucher(ditta7(), oggi());
    EXPECT_EQ(report(), golden());
    // The second comparison fixes the line ends as well: CR LF after each line, the last one
    // included.
    std::string bytes;
    for (const std::string& l : golden()) bytes += l + "\r\n";
    EXPECT_EQ(files::readFile(reportFile()), bytes);
}

TEST_F(Statement, WhichDocumentsEachSectionLists) {
    // Collects the document numbers between two headings. A detail line has at least 78
    // characters, a blank first and then six places with digits and blanks only. The column
    // heading fails on its letters, and a totals line, though 78 long, fails because those six
    // places are blank.
    auto numbers = [](const Lines& lines, const std::string& from, const std::string& to) {
        std::vector<std::string> out;
        auto a = std::find(lines.begin(), lines.end(), from);
        auto b = std::find(a, lines.end(), to);
        for (auto it = a; it != b; ++it)
            if (it->size() >= 78 && it->substr(0, 1) == " " && it->substr(1, 6).find_first_not_of(' ') != std::string::npos &&
                it->substr(1, 6).find_first_not_of(" 0123456789") == std::string::npos)
                out.push_back(text::Trim(it->substr(1, 6)));
        return out;
    };
    struct Case {
        DatiConto d;
        std::vector<std::string> nonPagati, pagati;
    };
    DatiConto fatture = ditta7();
    fatture.tipo = TipoDocumenti::Fatture;
    DatiConto ricevute = ditta7();
    ricevute.tipo = TipoDocumenti::Ricevute;
    DatiConto agenzia = ditta7();
    agenzia.anagrafica = Anagrafica::Agenzia;
    agenzia.codice = 3;
    // Code 0 is a real filter and does not mean "all companies": it selects documents that carry
    // no company code.
    DatiConto nessuno = ditta7();
    nessuno.codice = 0;
    DatiConto unGiorno = ditta7();
    // First and last day are the same, which still has to find the documents of that day.
    unGiorno.dal = unGiorno.al = "10/12/2024";
    // Document 103 is the one with both parts 0, so it stands in both lists. It is an invoice and
    // 54 and 55 are receipts, which is why the second row keeps only 103 among the paid ones and
    // the third only the other two.
    const std::vector<Case> cases = {
        // Dates inclusive at both ends; by issue date, then number; both parts 0 in both sections,
        // both parts above 0 in neither.
        {ditta7(), {"101", "103", "104"}, {"54", "55", "103"}},
        {fatture, {"101", "103", "104"}, {"103"}},
        {ricevute, {}, {"54", "55"}},
        {agenzia, {"108"}, {}},
        // Code 0: the documents of no company, the agency's among them.
        {nessuno, {"108"}, {"57"}},
        {unGiorno, {}, {"54", "55"}},
    };
    for (const Case& c : cases) {
        const Lines lines = contoVoucher(c.d, oggi());
        EXPECT_EQ(numbers(lines, "NON PAGATI", "PAGATI"), c.nonPagati) << c.d.codice << " " << c.d.dal;
        // The paid section is read up to the first empty line, since no heading follows it.
        EXPECT_EQ(numbers(lines, "PAGATI", ""), c.pagati) << c.d.codice << " " << c.d.dal;
    }
}

// The typed name is used only when the code has no row in the archive of the chosen kind;
// otherwise the row's own name wins.
TEST_F(Statement, AnUnknownCodeIsAddressedByTheTypedName) {
    DatiConto d = ditta7();
    d.codice = 0;
    d.nome = "D'A";
    const Lines lines = contoVoucher(d, oggi());
    // The address starts in column 41. Its other two lines are still printed when there is no
    // address, as the margin alone, so the lines below do not move.
    const std::string m(40, ' ');
    // 3 blank, 5 heading, 3 blank: the addressee from line 12.
    EXPECT_EQ(Lines(lines.begin() + 11, lines.begin() + 14), (Lines{m + "D'A", m, m}));

    d.codice = 7;
    d.anagrafica = Anagrafica::Agenzia;  // the option decides the archive, whatever the code came from
    EXPECT_EQ(contoVoucher(d, oggi())[11], m + "D'A");
    // Agency 3 exists, so the name typed on the desk is now ignored.
    d.codice = 3;
    EXPECT_EQ(contoVoucher(d, oggi())[11], m + "D'ARCO VIAGGI");
    EXPECT_EQ(contoVoucher(d, oggi())[13], m + "I-20154 MILANO MI");
}

// A base letter other than "I" and "L" drops the commission lines but not the totals. The tests
// below count backwards from "PAGATI" and from the closing line, because the number of detail
// lines above depends on the archives.
TEST_F(Statement, TotalsOneColumnApartAndBlankLinesWithoutCommission) {
    DatiConto d = ditta7();
    d.base = "X";
    const Lines lines = contoVoucher(d, oggi());
    // Gives lines.size() when the line is not there, so the result must be checked before it
    // serves as an index.
    auto at = [&](const std::string& l) { return static_cast<size_t>(std::find(lines.begin(), lines.end(), l) - lines.begin()); };
    const size_t pagati = at("PAGATI");
    ASSERT_LT(pagati, lines.size());
    // Totals line, dashes, then five blank lines before "PAGATI".
    EXPECT_EQ(lines[pagati - 7], std::string(66, ' ') + "    1.670,00");
    EXPECT_EQ(lines[pagati - 6], std::string(80, '-'));
    for (size_t i = pagati - 5; i < pagati; ++i) EXPECT_EQ(lines[i], "") << i;
    // The place and date are the last line but one.
    const size_t chiusura = lines.size() - 2;
    EXPECT_EQ(lines[chiusura], "    COMO, 15/01/2025");
    EXPECT_EQ(lines[chiusura - 6], std::string(67, ' ') + "      780,00");
    EXPECT_EQ(lines[chiusura - 5], std::string(80, '-'));
    for (size_t i = chiusura - 4; i < chiusura; ++i) EXPECT_EQ(lines[i], "") << i;
    // Section 1's total ends in column 78, section 2's in column 79.
    EXPECT_EQ(lines[pagati - 7].size(), 78u);
    // Both totals are twelve places wide, after 66 blanks in the first section and 67 in the
    // second: 78 and 79 characters. The difference is part of the expected layout.
    EXPECT_EQ(lines[chiusura - 6].size(), 79u);
}

// Without a hotel row the five heading lines go, so the addressee moves from index 11 to 6, and
// the closing line has nothing before its comma.
TEST_F(Statement, AnEmptySectionAndNoHotelRow) {
    archives.open(archives::file::AnagraficaHotels).execute("DELETE FROM AnagraficaHotels");
    DatiConto d = ditta7();
    // No document falls in this period, yet both the total of 0,00 and the commission lines must
    // be printed.
    d.dal = d.al = "01/01/2020";
    const Lines lines = contoVoucher(d, oggi());
    // No heading: three blank lines, three more, then the addressee.
    EXPECT_EQ(lines[6], std::string(40, ' ') + "D'ANGELO FORNITURE SRL");
    EXPECT_EQ(lines[lines.size() - 2], "    , 15/01/2025");
    // The two dashed lines in a row are right: one closes the column heading, the other opens the
    // total, with no detail line between them.
    const Lines expectedFirst = {"NON PAGATI", std::string(80, '-'),
                                 " N.Doc. Nome Cliente        Arr.  Par.  Ntt N.Voucher       Tariff Totale      ",
                                 std::string(80, '-'), std::string(80, '-'), std::string(66, ' ') + "        0,00",
                                 std::string(80, '-'), "", "", " Imponibile = 0,00"};
    auto first = std::find(lines.begin(), lines.end(), "NON PAGATI");
    // Must stop the test here, as the next line reads ten lines from this position.
    ASSERT_NE(first, lines.end());
    EXPECT_EQ(Lines(first, first + 10), expectedFirst);
}

TEST_F(Statement, AMissingArchiveStopsTheStatementAndTheOldReportStays) {
    // A recognisable old report; after each failure it has to be there unchanged.
    folder.write("fd1", "VECCHIO\r\n");
    for (const char* file : {archives::file::Fatture, archives::file::SchedaPrenotazione, archives::file::DitteAbituali,
                             archives::file::AnagraficaHotels}) {
        const std::filesystem::path kept = folder.path() / "kept.mdb";
        // Moved aside and put back at the end of each round, so exactly one archive is missing at
        // a time and the error must name that one.
        std::filesystem::rename(folder.path() / file, kept);
        try {
            StampaContoVoucher(ditta7(), oggi());
            ADD_FAILURE() << "printed without " << file;
        } catch (const db::Error& e) {
            EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
        }
        EXPECT_EQ(files::readFile(reportFile()), "VECCHIO\r\n");
        std::filesystem::rename(kept, folder.path() / file);
    }
    DatiConto agenzia = ditta7();
    agenzia.anagrafica = Anagrafica::Agenzia;
    // The agency's name comes from this archive, so it is tried with an agency request. It need
    // not come back, as the test ends here.
    std::filesystem::remove(folder.path() / archives::file::AgenzieAbituali);
    EXPECT_THROW(StampaContoVoucher(agenzia, oggi()), db::Error);
    EXPECT_EQ(files::readFile(reportFile()), "VECCHIO\r\n");
}

// The names contain an apostrophe on purpose: it must be matched as an ordinary character of the
// typed text.
TEST_F(Statement, TheSearchAndWhatItLeavesOnTheDesk) {
    std::vector<std::string> names;
    for (const auto& c : candidati(Anagrafica::Ditta, "D'A")) names.push_back(c.text("RagioneSociale"));
    EXPECT_EQ(names, (std::vector<std::string>{"D'AMICO SNC", "D'ANGELO FORNITURE SRL"}));
    // Lower case finds the same rows, so the comparison ignores case.
    EXPECT_EQ(candidati(Anagrafica::Agenzia, "d'a").size(), 1u);

    const auto ditta = candidati(Anagrafica::Ditta, "D'AN");
    // Stops before ditta[0] is read from an empty list.
    ASSERT_EQ(ditta.size(), 1u);
    EXPECT_EQ(domandaRicerca().text(ditta[0]), "D'ANGELO FORNITURE SRL\r\nVIA ROMA 1\r\n20121 MILANO (MI) I\r\nE' la ditta cercata?");
    const EsitoRicerca e = esitoRicerca(Anagrafica::Ditta, ditta[0]);
    EXPECT_EQ(e.codice, 7);
    EXPECT_EQ(e.nome, "D'ANGELO FORNITURE SRL");
    EXPECT_EQ(e.indirizzo, "VIA ROMA 1");
    EXPECT_EQ(e.localita, "20121 MILANO (MI) I");
    EXPECT_EQ(e.percentuale, "10");
    EXPECT_EQ(e.base, "I");
    EXPECT_EQ(e.iva, "20");
    // The percentage stays text with its decimal comma, as the field shows it; numeroCampo turns
    // it into a number later.
    EXPECT_EQ(esitoRicerca(Anagrafica::Ditta, candidati(Anagrafica::Ditta, "D'AM")[0]).percentuale, "7,5");

    // An agency always gets "I" and "20", whatever its record holds.
    const EsitoRicerca a = esitoRicerca(Anagrafica::Agenzia, candidati(Anagrafica::Agenzia, "D'A")[0]);
    EXPECT_EQ(a.codice, 3);
    EXPECT_EQ(a.percentuale, "12,5");
    EXPECT_EQ(a.base, "I");
    EXPECT_EQ(a.iva, "20");

    // No choice: the empty base letter means that a statement printed now has no commission lines,
    // and the three missing texts tell the desk to keep what it shows.
    const EsitoRicerca none = esitoRicerca(Anagrafica::Ditta, std::nullopt);
    EXPECT_EQ(none.codice, 0);
    EXPECT_FALSE(none.nome || none.indirizzo || none.localita);
    EXPECT_EQ(none.percentuale, "0");
    EXPECT_EQ(none.base, "");
    EXPECT_EQ(none.iva, "0");
}

} // namespace
} // namespace agencycommission::testing

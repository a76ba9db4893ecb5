/*
 * Checks the report's lines against a small set of archive rows. SetUp writes the rows, report()
 * runs the builder with a fixed hotel, date and time, and tableCells splits a line into its cells.
 * Lines are picked by position: 0 to 4 are the heading, then comes one line per day, then a rule,
 * the total, the bottom rule and an empty line. The expected amounts derive from the rows in
 * SetUp, so changing one there can shift the figures of several tests.
 */
#include "programs/DeptReceipts/receipts.h"

#include "framework/column_settings/column_settings.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace deptreceipts;
using testing_support::tableCells;
namespace A = archives;

const std::string k9(9, ' ');

class Receipts : public testing_support::InArchivesFolder {
protected:
    // Only column 3 is set up, codes 10 and 11; code 20 stands in no column.
    void SetUp() override {
        // Creates the table that the two colonna calls insert into, so it has to come first.
        framework::column_settings::CreaColonneDR(folder.path());
        // Two rows for the same column: their codes 10 and 11 are summed together, and the heading
        // printed is "BAR".
        colonna(3, "BAR", 10);
        colonna(3, "ALTRO", 11);
        archives.add(A::file::Fatture, "DatiFattura",
                     {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "Annullato", "RiepAcc",
                      "CorrNonPagato", "Totale"},
                     {{"20250305", "Fattura n.", 1, 1, "N", " ", 0, 0},
                      {"20250305", "Ricevuta n.", 2, 1, "N", " ", 0, 0},
                      {"20250305", "Ricevuta n.", 3, 1, "N", " ", 5, 0},    // unpaid part
                      {"20250305", "Fatt.Accr.n.", 4, 1, "N", "N", 0, 0},   // credit note of the day
                      {"20250305", "Conto", 5, 1, "N", " ", 0, 0},          // a bill adds nothing
                      {"20250305", "Fattura n.", 6, 1, "S", " ", 0, 0},     // cancelled
                      {"20250301", "Fattura n.", 4, 1, "N", " ", 0, 0}});   // another day's number 4
        // The amounts differ from document to document, so a wrongly counted one shows in the sum.
        // The 1000 under code 20 must appear nowhere.
        archives.add(A::file::Fatture, "DettaglioFattura",
                     {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "CodiceVoce", "Importo"},
                     {{"20250305", "Fattura n.", 1, 1, 10, 100},
                      {"20250305", "Fattura n.", 1, 1, 20, 1000},
                      {"20250305", "Ricevuta n.", 2, 1, 11, 50},
                      {"20250305", "Ricevuta n.", 3, 1, 10, 70},
                      {"20250305", "Fatt.Accr.n.", 4, 1, 10, 30},
                      {"20250305", "Conto", 5, 1, 10, 400},
                      {"20250305", "Fattura n.", 6, 1, 10, 999},
                      {"20250301", "Fattura n.", 4, 1, 10, 8}});
        // The note begins with the item code: "10 bar" counts for code 10 and "11" for code 11,
        // together 9.50. The 600 of code 20 belongs to no column.
        archives.add(A::file::Fatture, "Incassi", {"DataEmissione", "TipoDocumento", "Nota", "Importo"},
                     {{"20250305", "ESTERNI", "10 bar", 7}, {"20250305", "ESTERNI", "11", 2.5},
                      {"20250305", "ESTERNI", "20", 600}});
        // The 9 under "Singoli" must stay out, as the report takes only "Generale". The two
        // PresenzeNC rows add up to 34 rooms.
        archives.add(A::file::Dettaglio, "Dettaglio", {"Tipo", "Dettaglio", "DataInserimento", "Valore"},
                     {{"Presenze", "Generale", "20250305", 999}, {"Presenze", "Singoli", "20250305", 9},
                      {"PresenzeNC", "DBL", "20250305", 30}, {"PresenzeNC", "SGL", "20250305", 4},
                      {"Presenze", "Generale", "20250301", 235}});
    }
    // Adds one row, which holds one code; a column with several codes takes several calls.
    void colonna(int n, const std::string& titolo, int codice) {
        db::Database::open("ColonneDR.mdb", folder.path())
            .execute("INSERT INTO ColonneDR (NumeroHotel, NumeroColonna, Intestazione, CodiceVoce) VALUES (1, ?, ?, ?)",
                     {db::Value(static_cast<int32_t>(n)), db::Value(titolo), db::Value(static_cast<int32_t>(codice))});
    }
    std::vector<std::string> report(SceltaDocumenti scelta, const std::string& dal = "01/03/2025",
                                    const std::string& al = "05/03/2025") {
        Corrispettivi c;
        c.dal = dal;
        c.al = al;
        c.scelta = scelta;
        c.hotel = "HOTEL DEMO";
        c.oggi = "27/12/2026";
        c.ora = "01:30";
        return CorrispettiviPerReparto(folder.path(), c);
    }
};

TEST_F(Receipts, OnlyColumnThreeGivesBlankColumnsOnDayLinesAndZerosOnTheTotal) {
    const std::vector<std::string> lines = report(SceltaDocumenti::Tutti);
    ASSERT_EQ(lines.size(), 5u + 5u + 4u);
    EXPECT_EQ(lines[0], "HOTEL DEMO");
    EXPECT_EQ(lines[1], "27/12/2026" + std::string(38, ' ') + "Corrispettivi dal 01/03/2025 al 05/03/2025" +
                            std::string(37, ' ') + "01:30");
    EXPECT_EQ(lines[1].size(), 132u);
    // Starts at the top rule and stops before the empty last line. size() counts bytes, so 133
    // also requires frame characters of one byte each.
    for (size_t i = 2; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 133u) << i;
    EXPECT_EQ(tableCells(lines[3]), (std::vector<std::string>{"Data Rif. ", k9, k9, "BAR      ", k9, k9, k9, k9, k9, k9,
                                                              k9, " TOTALE   ", "PRES", "CAM."}));
    // Day 5, "Tutti": outside 7 + 2.5, invoice 1's line 100, receipt 2's 50, less the day's
    // credit note 30; the unpaid receipt, the bill and the cancelled invoice add nothing.
    EXPECT_EQ(tableCells(lines[9]), (std::vector<std::string>{"05/03/2025", k9, k9, "   129,50", k9, k9, k9, k9, k9, k9,
                                                              k9, "    129,50", " 999", "  34"}));
    // Another day's document of the credit note's number keeps its line.
    EXPECT_EQ(tableCells(lines[5]), (std::vector<std::string>{"01/03/2025", k9, k9, "     8,00", k9, k9, k9, k9, k9, k9,
                                                              k9, "      8,00", " 235", "   0"}));
    EXPECT_EQ(tableCells(lines[6])[3], "     0,00") << "an active column of a day without takings";
    // The period's 1234 presences have no thousands separator.
    const std::string z = "     0,00";
    // The columns total 129,50 + 8,00 = 137,50 and the presences 999 + 235 = 1234.
    EXPECT_EQ(tableCells(lines[11]), (std::vector<std::string>{std::string(10, ' '), z, z, "   137,50", z, z, z, z, z, z,
                                                               z, "    137,50", "1234", "  34"}));
    EXPECT_EQ(lines.back(), "");
}

// A day of 1234 presences in the four-character cell of "#,##0": the digits without the
// grouping mark, never "****".
TEST_F(Receipts, AGroupedFigureTooWideForItsCellPrintsItsDigits) {
    // Added to the rows of SetUp, which hold nothing for 2 March, so the day's figures are exactly
    // these.
    archives.add(A::file::Dettaglio, "Dettaglio", {"Tipo", "Dettaglio", "DataInserimento", "Valore"},
                 {{"Presenze", "Generale", "20250302", 1234}, {"PresenzeNC", "DBL", "20250302", 1030}});
    const std::vector<std::string> lines = report(SceltaDocumenti::Tutti);
    ASSERT_EQ(lines.size(), 14u);
    // With grouping, 1234 takes five characters and the cell has four. Cell 12 holds the presences
    // and cell 13 the rooms.
    const std::vector<std::string> day = tableCells(lines[6]);
    ASSERT_EQ(day.size(), 14u);
    EXPECT_EQ(day[0], "02/03/2025");
    EXPECT_EQ(day[12], "1234");
    EXPECT_EQ(day[13], "1030");
}

TEST_F(Receipts, TheDocumentChoiceKeepsOutsideTakingsAndTheLinesOfItsKind) {
    struct Caso {
        SceltaDocumenti scelta;
        const char* giorno5;
    } casi[] = {
        // Outside takings 9.50 always; invoices 100 less the credit invoice 30; no receipt line.
        {SceltaDocumenti::Fatture, "    79,50"},
        // Receipt 2 only: the unpaid one adds nothing; the credit note is an invoice's.
        {SceltaDocumenti::Ricevute, "    59,50"},
    };
    for (const Caso& c : casi) {
        const std::vector<std::string> lines = report(c.scelta, "05/03/2025", "05/03/2025");
        EXPECT_EQ(tableCells(lines[5])[3], c.giorno5) << static_cast<int>(c.scelta);
    }
}

TEST_F(Receipts, AReversedPeriodGivesTheHeadingAndAZeroTotal) {
    const std::vector<std::string> lines = report(SceltaDocumenti::Tutti, "05/03/2025", "04/03/2025");
    ASSERT_EQ(lines.size(), 5u + 4u);
    EXPECT_EQ(tableCells(lines[6]).back(), "   0");
    EXPECT_EQ(tableCells(lines[6])[11], "      0,00");
}

} // namespace

/*
 * Pins the rounding, width, case and first-match rules of the till helpers, mostly as tables of
 * inputs with expected results. Only the payment forms need an archive: their fixture supplies a
 * folder, the test fills a table there and reads it back through leggi. Expected cells use a
 * decimal comma, while the amounts given to euro use a point.
 */
#include "programs/till_common/celle.h"
#include "programs/till_common/codici_iva.h"
#include "programs/till_common/documenti.h"
#include "programs/till_common/forme_pagamento.h"
#include "programs/till_common/importi.h"

#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace {

using text::Currency;

// The parse result is dereferenced unchecked, so pass only well-formed numbers.
Currency euro(const char* s) { return *Currency::parse(s); }

TEST(TillVat, AGrossSplitsToThreeDecimalsAndAlwaysAddsUp) {
    struct Case { const char* lordo; int aliquota; const char* imponibile; };
    // Worked case: 133.33 is 1333300 ten-thousandths; times 100 over 1100 gives 121209.09, so
    // 121209 thousandths, or 121.209, and a tax of 12.121. The two ties come to 2.5 and 3.5
    // thousandths and round to 2 and 4.
    const Case cases[] = {
        {"110", 10, "100"},
        {"133.33", 10, "121.209"},     // 121,20909...
        {"-133.33", 10, "-121.209"},   // a credit note mirrors its document
        {"0.0056", 10, "0.005"},       // 0,00509...
        {"0.0121", 10, "0.011"},       // 0,011 exactly
        {"0.005", 100, "0.002"},       // 0,0025: a tie goes to the even thousandth
        {"0.007", 100, "0.004"},       // 0,0035
        {"122", 22, "100"},
        {"50", 0, "50"},               // not taxed
        {"50", -5, "50"},              // a nonsense rate taxes nothing
    };
    for (const Case& c : cases) {
        const till::Scorporo s = till::scorpora(euro(c.lordo), c.aliquota);
        EXPECT_EQ(s.imponibile, euro(c.imponibile)) << c.lordo << " at " << c.aliquota;
        // The tax takes whatever rounding leaves, to the fourth decimal: 0.0056 at 10 splits into
        // 0.005 and 0.0006.
        EXPECT_EQ(s.imponibile + s.imposta, euro(c.lordo)) << c.lordo << " at " << c.aliquota;
    }
}

TEST(TillVat, ACodesRateIsItsRowsValueElseItsOwnNumber) {
    // Code 4 has a row with rate 0, which must not be mistaken for a missing row and turned into
    // 4. Code 5 is doubled, and its second rate, 9, must not surface.
    const till::CodiciIva codici({{10, "IVA AL 10%", 10}, {4, "FUORI CAMPO", 0}, {5, "AGEVOLATA", 4}, {5, "DOPPIO", 9}});
    EXPECT_EQ(codici.aliquota(10), 10);
    EXPECT_EQ(codici.aliquota(4), 0);
    EXPECT_EQ(codici.aliquota(5), 4) << "the first row of a code";
    EXPECT_EQ(codici.aliquota(22), 22) << "a code without a row is numbered by its rate";
    ASSERT_TRUE(codici.trova(5));
    EXPECT_EQ(codici.trova(5)->Descrizione, "AGEVOLATA");
    // The fallback rate belongs to aliquota alone; trova still reports that 22 has no row.
    EXPECT_FALSE(codici.trova(22));
}

TEST(TillAmounts, CellsByPatternRightAlignedOrStarsWhenTooWide) {
    struct Case { const char* amount; size_t width; const char* pattern; const char* cell; };
    // Sign and marks count towards the width: 12345,68 fills 8 exactly, while -12345,60 needs 9
    // and turns to stars.
    const Case cases[] = {
        {"0", 8, "0.00", "    0,00"},
        {"1234.5", 8, "0.00", " 1234,50"},
        {"-3", 8, "0.00", "   -3,00"},
        {"12345.675", 8, "0.00", "12345,68"},
        {"123456.1", 8, "0.00", "********"},
        {"-12345.6", 8, "0.00", "********"},
        {"1234567.5", 14, "###,###,##0.00", "  1.234.567,50"},
        {"0.5", 9, "##0.00", "     0,50"},
    };
    for (const Case& c : cases) EXPECT_EQ(till::cellaImporto(euro(c.amount), c.width, c.pattern), c.cell) << c.amount;
    // A zero cell keeps its full width, so the columns after it do not shift.
    EXPECT_EQ(till::cellaImportoNonNullo(Currency(), 8), "        ");
    EXPECT_EQ(till::cellaImportoNonNullo(euro("0.01"), 8), "    0,01");
}

TEST(TillCells, TextCutThenTrimmedDatesOnlyWhenTheyAreDates) {
    EXPECT_EQ(till::cellaTesto("  ROSSI  ", 8), "ROSSI   ");
    // Cut first: the blanks the cut leaves at the end are trimmed too.
    EXPECT_EQ(till::cellaTesto("AB CDE FGH", 6), "AB CDE");
    // The cut leaves "ABCD ", whose blank is trimmed and then padded back.
    EXPECT_EQ(till::cellaTesto("ABCD EFGH", 5), "ABCD ");
    EXPECT_EQ(till::cellaTesto("", 3), "   ");
    EXPECT_EQ(till::cellaData("20240301"), "01/03/2024");
    // The first three fail on length; "2024-3-1" has eight characters and fails only on its
    // dashes.
    for (const char* blank : {" ", "", "2024030", "2024-3-1"}) EXPECT_EQ(till::cellaData(blank), std::string(10, ' ')) << blank;
}

class TillPaymentForms : public testing_support::InArchivesFolder {};

TEST_F(TillPaymentForms, CodesWithoutCaseClassesTrimmedFirstRowWins) {
    archives.add("CodiciVari.mdb", "CodiciVari", {"NumeroHotel", "Tipo", "Sigla", "Nazione"},
                 {{1, 4, "CAR", "CARTA"},
                  {1, 4, "CON", "CONTA"},
                  {1, 4, "car", "CONTA"},   // a second row of the same code is never seen
                  {1, 5, "VIS", "CARTA"},   // a document type, no payment form
                  {2, 4, "DIN", "CARTA"}});
    const till::FormePagamento forme = till::FormePagamento::leggi(folder.path());
    // Four of the five rows are of Tipo 4. The repeated code stays in the list; only the lookup
    // passes over it.
    EXPECT_EQ(forme.forme().size(), 4u);
    // The third row matches "car" letter for letter, yet "CAR" comes first and decides the class.
    EXPECT_TRUE(forme.diClasse("car", "CARTA"));
    EXPECT_EQ(*forme.classe("CON"), "CONTA");
    EXPECT_FALSE(forme.diClasse("CON", "CARTA"));
    EXPECT_FALSE(forme.diClasse("VIS", "CARTA"));
    EXPECT_FALSE(forme.classe("XYZ"));
    EXPECT_TRUE(forme.diClasse("DIN", "CARTA"));
    // DIN belongs to hotel 2, so reading for hotel 1 alone loses the code just found above.
    EXPECT_FALSE(till::FormePagamento::leggi(folder.path(), 1).diClasse("DIN", "CARTA"));
}

TEST(TillDocumentKey, KindWithoutCaseEveryOtherPartExact) {
    const till::ChiaveDocumento a{1, "20250615", "Fattura n.", 12, 1};
    std::unordered_set<till::ChiaveDocumento, till::HashChiaveDocumento> keys{a};
    // The lookup needs hash and equality to agree: a hash that kept the case could miss this key
    // although the two compare equal.
    EXPECT_TRUE(keys.count({1, "20250615", "FATTURA N.", 12, 1}));
    // Each key differs from the stored one in a single part: hotel, date, kind, number, then
    // series.
    for (const till::ChiaveDocumento& other :
         {till::ChiaveDocumento{2, "20250615", "Fattura n.", 12, 1}, {1, "20250616", "Fattura n.", 12, 1},
          {1, "20250615", "Ricevuta n.", 12, 1}, {1, "20250615", "Fattura n.", 13, 1},
          {1, "20250615", "Fattura n.", 12, 2}})
        EXPECT_FALSE(keys.count(other)) << other.TipoDocumento << other.NDocumento;
    EXPECT_TRUE(till::documentoConto("Conto"));
    EXPECT_TRUE(till::documentoConto("Conto n."));
    EXPECT_FALSE(till::documentoConto("CONTO"));
    EXPECT_FALSE(till::documentoConto("Fattura n."));
}

} // namespace

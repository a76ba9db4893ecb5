/*
 * Writes a few near-identical archive rows into a test folder, reads them back through the takings
 * code and checks which were matched, added or left out. Each test fills its tables first, because
 * the readers work from the files in the folder. The rows differ from one another in a date, a
 * type or a counter, so a looser match would change a count or an amount.
 */
#include "programs/takings_common/takings.h"

#include "archives/definitions.h"
#include "framework/work_database.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

namespace {

using namespace takings;
namespace A = archives;

class Takings : public testing_support::InArchivesFolder {};

TEST_F(Takings, ThePeriodIsReadOnceAndLinesBelongToTheirWholeDocumentKey) {
    archives.add(A::file::Fatture, "DatiFattura", {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "Annullato", "Totale"},
                 {{"20250305", "Fattura n.", 4, 1, "N", 10},
                  {"20250305", "Fattura n.", 4, 2, " ", 20},
                  {"20250305", "Ricevuta n.", 9, 1, "s", 30},  // cancelled, whatever the case
                  {"20250306", "Ricevuta n.", 4, 1, "N", 40},
                  {"20250307", "Fattura n.", 1, 1, "N", 50}});  // after the period
    // The last two rows miss document 4/1 of 20250305 by the date alone and by the type alone;
    // ignoring either part would give f41 a second line.
    archives.add(A::file::Fatture, "DettaglioFattura", {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "CodiceVoce", "Importo"},
                 {{"20250305", "FATTURA N.", 4, 1, 10, 1}, {"20250305", "Fattura n.", 4, 2, 10, 2},
                  {"20250306", "Fattura n.", 4, 1, 10, 3}, {"20250305", "Ricevuta n.", 4, 1, 10, 4}});
    archives.add(A::file::Fatture, "Incassi", {"DataEmissione", "TipoDocumento", "Nota", "Importo"},
                 {{"20250305", "ESTERNI", "12345", 1}, {"20250305", "ESTERNI", " 7 x", 2}, {"20250305", "esterni", "7", 4},
                  {"20250305", "USCITE", "7", 8}});
    // Two rows share one key with different amounts, so taking the last one or adding them up
    // would not give 33.
    archives.add(A::file::RegistroAcconti, "Registro_Acconti", {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "Totale"},
                 {{"20250306", "R", 4, 1, 33}, {"20250306", "R", 4, 1, 44}, {"20250305", "F", 4, 3, 55}});

    const Periodo p = Periodo::leggi(folder.path(), "20250305", "20250306", {.registro = true, .righe = true});
    ASSERT_EQ(p.documenti("20250305").size(), 2u);
    EXPECT_TRUE(p.documenti("20250307").empty());
    const Documento& f41 = p.documenti("20250305")[0];
    const Documento& f42 = p.documenti("20250305")[1];
    ASSERT_EQ(p.righe(f41).size(), 1u);
    EXPECT_EQ(p.righe(f41)[0].Importo, Currency::fromUnits(1)) << "the type matched without regard to case";
    ASSERT_EQ(p.righe(f42).size(), 1u);
    EXPECT_EQ(p.righe(f42)[0].Importo, Currency::fromUnits(2));
    EXPECT_FALSE(p.acconto(f41)) << "another series is registered";
    const Documento& r = p.documenti("20250306")[0];
    ASSERT_TRUE(p.acconto(r));
    EXPECT_EQ(*p.acconto(r), Currency::fromUnits(33)) << "the register's first row";
    // A detail row has the same date, number and counter, but its type is Fattura, so the Ricevuta
    // gets no lines.
    EXPECT_TRUE(p.righe(r).empty());
    // Val(Left(Nota, 4)): "12345" is code 1234; every row of a code is added.
    EXPECT_EQ(p.esterniDi("20250305", {1234}), Currency::fromUnits(1));
    // The notes " 7 x" and "7" give 2 + 4; code 99 has no row and adds nothing, and the USCITE row
    // of 8 stays out.
    EXPECT_EQ(p.esterniDi("20250305", {7, 99}), Currency::fromUnits(6));
    EXPECT_EQ(p.esterniDi("20250306", {7}), Currency());
}

TEST_F(Takings, AColumnTakesItsHeadingFromHotelOnesFirstRowAndItsCodesFromEveryHotel) {
    archives.add(A::file::Fatture, "DatiFattura", {"DataEmissione"}, {});
    db::TableDef t{"ColonneX", {{"NumeroHotel", db::FieldType::Integer}, {"NumeroColonna", db::FieldType::Integer},
                                {"Intestazione", db::FieldType::Text, 10}, {"CodiceVoce", db::FieldType::Integer}}};
    {
        db::Database d = db::Database::create("ColonneX.mdb", {}, 0, folder.path());
        d.createTable(t);
        // Hotel 2 is inserted first, so a heading taken from the first row of all would be ALTRO;
        // column 11 lies past the ten that are returned.
        for (const char* riga : {"2, 1, 'ALTRO', 5", "1, 1, ' RISTORANT', 6", "1, 1, 'BAR', 7", "1, 11, 'FUORI', 8"})
            d.execute(std::string("INSERT INTO ColonneX VALUES (") + riga + ")");
    }
    const std::vector<Colonna> c = leggiColonne(folder.path(), "ColonneX.mdb", "ColonneX");
    ASSERT_EQ(c.size(), 10u);
    EXPECT_EQ(c[0].codici, (std::vector<int32_t>{5, 6, 7}));
    // The cut to nine characters comes before the trim: " RISTORAN" loses its blank and is padded
    // again, while trimming first would have kept the T.
    EXPECT_EQ(c[0].intestazione9(), "RISTORAN ");
    EXPECT_FALSE(c[1].Intestazione);
    EXPECT_EQ(c[1].intestazione9(), std::string(9, ' '));
    EXPECT_THROW(leggiColonne(folder.path(), "Manca.mdb", "Manca"), framework::RunError);
}

} // namespace

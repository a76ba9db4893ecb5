/*
 * Tries the split arithmetic on plain values, then whole runs of ControllaFatture on SQLite
 * archives created for each test. The fixture supplies codes and items, documento() adds one
 * document with its stored split and its lines, and scorporo() reads the split table back as text,
 * so a test compares the table after a run with what it expects. A failed write and a second
 * workstation are both played by triggers planted in Fatture.mdb before the run.
 */
#include "programs/InvoiceAudit/controllo.h"

#include "framework/work_database.h"
#include "testing/archives/archive_folder.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace invoiceaudit;
using Strings = std::vector<std::string>;
using text::Currency;

// The parsed value is dereferenced without a check, so `s` must be a literal that parses.
Currency euro(const char* s) { return *Currency::parse(s); }

// The key columns shared by the three tables of Fatture.mdb. conChiave puts them in front, so each
// row's values must start with the key in this same order.
const Strings kChiave = {"NumeroHotel", "DataEmissione", "TipoDocumento", "NDocumento", "Contatore"};
Strings conChiave(Strings altri) {
    Strings c = kChiave;
    c.insert(c.end(), altri.begin(), altri.end());
    return c;
}

// Ties go to the even cent: 0.005 gives 0 but 0.015 gives 0.02. The cases 0.0165 and 0.0055 at 10
// per cent reach the same ties after the division by 1.10, and 100 at 22 per cent is 81.967..., so
// 81.97. The negative cases mirror the positive ones.
TEST(Scorporo, TheTaxablePartIsRoundedToTheCentHalfToEven) {
    for (const auto& [totale, aliquota, atteso] :
         {std::tuple{"110", 10, "100"}, std::tuple{"100", 22, "81.97"}, std::tuple{"0.005", 0, "0"},
          std::tuple{"0.015", 0, "0.02"}, std::tuple{"0.0165", 10, "0.02"}, std::tuple{"0.0055", 10, "0"},
          std::tuple{"-0.015", 0, "-0.02"}, std::tuple{"-100", 22, "-81.97"}}) {
        EXPECT_EQ(imponibile(euro(totale), aliquota), euro(atteso)) << totale << " al " << aliquota;
    }
}

TEST(Scorporo, ACodeOfNoAmountHasNoRowAndAMissingCodeIsItsOwnRate) {
    const archives::CodiciIvaHotel codici({{10, "IVA 10 PER CENTO", 10},
                                           {4, "ALIQUOTA RIDOTTA CON UNA DESCRIZIONE LUNGA", 4}});
    // Code 4 is in the table: 104 / 1.04 = 100, tax 4. Code 7 is not, so it is taken as 7 per
    // cent: 53.50 / 1.07 = 50, tax 3.50. Code 10 has a total of 0 and must leave no row.
    const auto r = scorporo({{4, euro("104")}, {7, euro("53.50")}, {10, euro("0")}}, codici);
    ASSERT_TRUE(r);
    // The long description is expected cut to 30 characters.
    EXPECT_EQ(*r, (std::vector<RigaScorporo>{{4, "ALIQUOTA RIDOTTA CON UNA DESCR", euro("100"), euro("4")},
                                             {7, "IVA AL 7%", euro("50"), euro("3.50")}}));
    // The code is missing from the table and so becomes its own rate, which would make the divisor
    // 0.
    EXPECT_FALSE(scorporo({{-100, euro("1")}}, codici)) << "no split at a rate of -100";
}

class Controllo : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        for (const char* a : {"Fatture.mdb", "VociFattura.mdb", "CodiciIva.mdb"}) archives.create(a);
        // Code 22 exists for hotel 2 alone, at 5 per cent. An invoice of hotel 1 must therefore
        // get "IVA AL 22%" at 22 per cent; "ALTRO HOTEL" in a result would mean that the hotel was
        // not part of the lookup.
        archives.add("CodiciIva.mdb", "CodiciIva", {"NumeroHotel", "Codice", "Descrizione", "Valore"},
                     {{1, 10, "IVA 10%", 10}, {1, 0, "ESENTE ART.10", 0}, {2, 22, "ALTRO HOTEL", 5}});
        // Item 1 carries code 10 and item 2 code 22. Items 0 and 4 have no row, and the tests
        // below rely on that.
        archives.add("VociFattura.mdb", "VociFattura", {"NumeroHotel", "Codice", "AliquotaIva"},
                     {{1, 1, 10}, {1, 2, 22}, {1, 3, 0}, {2, 9, 10}});
    }
    // A document with its total, its split (code, imponibile, imposta) and its lines (item, amount).
    void documento(int hotel, const char* data, const char* tipo, int numero, const char* totale,
                   const std::vector<std::tuple<int, const char*, const char*>>& split,
                   const std::vector<std::pair<int, const char*>>& righe, const char* annullato = "N") {
        archives.add("Fatture.mdb", "DatiFattura", conChiave({"Totale", "Annullato"}),
                     {{hotel, data, tipo, numero, 0, euro(totale), annullato}});
        testing_support::Rows s, d;
        // Stored rows are described as "VECCHIA", a text the check does not produce, so a
        // comparison tells a kept row from a rewritten one even when the amounts agree.
        for (const auto& [codice, imp, iva] : split)
            s.push_back({hotel, data, tipo, numero, 0, codice, "VECCHIA", euro(imp), euro(iva)});
        for (const auto& [voce, importo] : righe) d.push_back({hotel, data, tipo, numero, 0, voce, euro(importo)});
        archives.add("Fatture.mdb", "ScorporoFattura", conChiave({"CodiceIva", "DescrizioneIva", "Imponibile", "Imposta"}),
                     s);
        archives.add("Fatture.mdb", "DettaglioFattura", conChiave({"CodiceVoce", "Importo"}), d);
    }
    // The order is fixed because the tests address rows by position. The issue date sorts the rows
    // but is not among the columns returned.
    Strings scorporo() {
        return archives.rowsAsText("Fatture.mdb",
                                   "SELECT * FROM ScorporoFattura ORDER BY NumeroHotel, DataEmissione, TipoDocumento, "
                                   "NDocumento, CodiceIva",
                                   {"NumeroHotel", "TipoDocumento", "NDocumento", "CodiceIva", "DescrizioneIva",
                                    "Imponibile", "Imposta"});
    }
};

// Items 1 and 2 give 110 at 10 per cent and 122 at 22 per cent, so a right split is 100 + 10 and
// 100 + 22, 232 in all. The wrong split adds up to 200. Each document after the first two changes
// one condition: kind, cancellation, hotel, date or item.
TEST_F(Controllo, OnlyTheInvoicesOfHotelOneThatDoNotAddUpAreRebuilt) {
    const std::vector<std::pair<int, const char*>> righe = {{1, "110"}, {2, "122"}, {0, "5"}};
    const std::vector<std::tuple<int, const char*, const char*>> sbagliato = {{10, "100", "0"}, {22, "100", "0"}};
    // These parts make 99.99 + 10.01 + 100 + 22 = 232, although the lines would give 100 and 10
    // for code 10. It must stay as it is, since the sum alone decides.
    documento(1, "20250305", "Fattura n.", 1, "232", {{10, "99.99", "10.01"}, {22, "100", "22"}}, righe);  // adds up
    // The rebuilt split gives 232 against a Totale of 237, so this invoice is both rebuilt and
    // listed.
    documento(1, "20250306", "Fattura n.", 2, "237", sbagliato, righe);  // the item 0 line counts in Totale only
    documento(1, "20250307", "Fatt.Accr.n.", 3, "232", sbagliato, righe);
    documento(1, "20250307", "Fat. Accr. n.", 4, "232", sbagliato, righe);
    documento(1, "20250308", "Ricevuta n.", 5, "232", sbagliato, righe);
    documento(1, "20250308", "Conto", 6, "232", sbagliato, righe);
    documento(1, "20250309", "Fattura n.", 7, "232", sbagliato, righe, "S");
    documento(2, "20250309", "Fattura n.", 8, "232", sbagliato, righe);
    documento(1, "20250401", "Fattura n.", 9, "232", sbagliato, righe);          // after the period
    // Without a row for item 4 there is no VAT code to work with: the invoice is listed and keeps
    // its old split.
    documento(1, "20250310", "Fattura n.", 10, "232", sbagliato, {{1, "110"}, {4, "122"}});  // item 4 unknown
    const Strings prima = scorporo();

    const Esito e = ControllaFatture(folder.path(), "01/03/2025", "31/03/2025");
    // The three are invoices 2, 3 and 4.
    EXPECT_EQ(e.ricostruite, 3u);
    EXPECT_EQ(e.scoperte, (Strings{"Fattura n. 2 del 06/03/2025", "Fattura n. 10 del 10/03/2025"}));
    Strings attese = prima;
    const Strings nuove = {"IVA 10% 100 10", "IVA AL 22% 100 22"};
    // The first number is the row where the document's split starts, two rows each. On 7 March
    // "Fat. Accr. n." sorts before "Fatt.Accr.n.", because the full stop comes before "t", so
    // document 4 stands at row 4 and document 3 at row 6.
    for (const auto& [dove, tipo, n] : {std::tuple{2, "Fattura n.", "2"}, std::tuple{4, "Fat. Accr. n.", "4"},
                                        std::tuple{6, "Fatt.Accr.n.", "3"}}) {
        attese[static_cast<size_t>(dove)] = std::string("1 ") + tipo + " " + n + " 10 " + nuove[0];
        attese[static_cast<size_t>(dove) + 1] = std::string("1 ") + tipo + " " + n + " 22 " + nuove[1];
    }
    EXPECT_EQ(scorporo(), attese);

    // Invoice 2's lines still do not give its Totale: listed again, never rewritten again.
    const Esito ancora = ControllaFatture(folder.path(), "01/03/2025", "31/03/2025");
    // For invoice 2 the split worked out again equals the stored one, which keeps it out of the
    // count.
    EXPECT_EQ(ancora.ricostruite, 0u);
    EXPECT_EQ(ancora.scoperte, e.scoperte);
    EXPECT_EQ(scorporo(), attese);
    EXPECT_EQ(messaggioFinale(ancora), "Lavoro terminato!\r\nFatture con lo scorporo IVA ricostruito: 0\r\n\r\n"
                                       "Fatture il cui dettaglio non corrisponde al totale:\r\n"
                                       "Fattura n. 2 del 06/03/2025\r\nFattura n. 10 del 10/03/2025");
}

// Invoices are taken by issue date, so the failure falls between one that is finished and one not
// yet begun. The first must stay rebuilt, the second must get its deleted rows back, and the third
// must be untouched.
TEST_F(Controllo, AFailureBetweenTheDeleteAndTheAppendLeavesTheOldSplit) {
    const std::vector<std::tuple<int, const char*, const char*>> sbagliato = {{10, "100", "0"}};
    documento(1, "20250305", "Fattura n.", 1, "110", sbagliato, {{1, "110"}});   // rebuilt
    documento(1, "20250306", "Fattura n.", 2, "220", sbagliato, {{1, "220"}});   // the append fails
    documento(1, "20250307", "Fattura n.", 3, "330", sbagliato, {{1, "330"}});   // never reached
    {
        // The trigger is stored in the archive itself, so it also fires on the connection the
        // check opens later. The block closes this connection before the run.
        db::Database d = archives.open("Fatture.mdb");
        ASSERT_EQ(sqlite3_exec(d.connection(),
                               "CREATE TRIGGER guasto BEFORE INSERT ON ScorporoFattura WHEN new.NDocumento = 2 "
                               "BEGIN SELECT RAISE(ABORT, 'disco pieno'); END",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    try {
        ControllaFatture(folder.path(), "01/03/2025", "31/03/2025");
        FAIL() << "the failure was not reported";
    } catch (const framework::RunError& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("Fattura n. 2 del 06/03/2025"), std::string::npos) << m;
        EXPECT_NE(m.find("disco pieno"), std::string::npos) << m;
        // The clerk must learn how far the run got, here one invoice.
        EXPECT_NE(m.find("ricostruite prima: 1"), std::string::npos) << m;
    }
    EXPECT_EQ(scorporo(), (Strings{"1 Fattura n. 1 10 IVA 10% 100 10", "1 Fattura n. 2 10 VECCHIA 100 0",
                                   "1 Fattura n. 3 10 VECCHIA 100 0"}));
}

// The delete must go by the invoice's key and take the rows present at that moment. If it removed
// just the rows read at the start, the "ALTRA" row would survive beside the new one.
TEST_F(Controllo, ASplitRewrittenElsewhereSinceTheReadLosesEveryRowItHasNow) {
    const std::vector<std::tuple<int, const char*, const char*>> sbagliato = {{10, "100", "0"}};
    // Same number and kind as the invoice rebuilt below but another year: a delete that left out
    // the issue date would take this split too.
    documento(1, "20240306", "Fattura n.", 2, "100", {{10, "100", "0"}}, {{1, "110"}});  // last year's, adds up
    documento(1, "20250305", "Fattura n.", 1, "110", sbagliato, {{1, "110"}});
    documento(1, "20250306", "Fattura n.", 2, "220", sbagliato, {{1, "220"}});
    documento(2, "20250306", "Fattura n.", 2, "220", sbagliato, {{1, "220"}});  // another hotel's
    {
        // While invoice 1 is rebuilt, another workstation writes invoice 2's split anew.
        db::Database d = archives.open("Fatture.mdb");
        // The trigger inserts a row with NDocumento 2, which its own WHEN excludes, so it does not
        // fire itself, nor does it fire when invoice 2 is rebuilt.
        ASSERT_EQ(sqlite3_exec(d.connection(),
                               "CREATE TRIGGER altrove AFTER INSERT ON ScorporoFattura WHEN new.NDocumento = 1 BEGIN "
                               "DELETE FROM ScorporoFattura WHERE NumeroHotel = 1 AND DataEmissione = '20250306'; "
                               "INSERT INTO ScorporoFattura (NumeroHotel, DataEmissione, TipoDocumento, NDocumento, "
                               "Contatore, CodiceIva, DescrizioneIva, Imponibile, Imposta) VALUES (1, '20250306', "
                               "'Fattura n.', 2, 0, 10, 'ALTRA', 50, 0); END",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    EXPECT_EQ(ControllaFatture(folder.path(), "01/03/2025", "31/03/2025").ricostruite, 2u);
    // Invoice 2 of 2025 ends with the single row 220 / 1.10 = 200 and 20. Its namesakes of 2024
    // and of hotel 2 still read "VECCHIA".
    EXPECT_EQ(scorporo(), (Strings{"1 Fattura n. 2 10 VECCHIA 100 0", "1 Fattura n. 1 10 IVA 10% 100 10",
                                   "1 Fattura n. 2 10 IVA 10% 200 20", "2 Fattura n. 2 10 VECCHIA 100 0"}));
}

TEST_F(Controllo, AMissingArchiveIsNamedAndNothingIsWritten) {
    documento(1, "20250305", "Fattura n.", 1, "110", {{10, "100", "0"}}, {{1, "110"}});
    // Fatture.mdb is complete and its invoice does need a rebuild, so an unchanged split shows
    // that the run stopped before writing.
    std::filesystem::remove(folder.path() / "VociFattura.mdb");
    try {
        ControllaFatture(folder.path(), "01/03/2025", "31/03/2025");
        FAIL();
    } catch (const framework::RunError& e) {
        EXPECT_NE(std::string(e.what()).find("VociFattura"), std::string::npos) << e.what();
    }
    EXPECT_EQ(scorporo(), Strings{"1 Fattura n. 1 10 VECCHIA 100 0"});
}

} // namespace

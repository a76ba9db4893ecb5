/*
 * Runs the export over a small set of archives and checks both the records it composes and the
 * files it leaves on disk. Each test starts from the fixture's documents of March 2025, then adds
 * rows, spoils a setting or blocks a file before it runs. Tests of content call componi and look
 * at records in memory; tests of files call esporta and read the destination folder. Both take the
 * settings from the member p, so a change to p counts from the next call on.
 */
#include "programs/LedgerFeedE/esporta_esa.h"

#include "programs/LedgerFeedE/tests/fixture.h"

#include "framework/work_database.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace esa;
using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

class Esporta : public testing_support::InArchivesFolder {
protected:
    // archivi creates the database files that esempio then adds rows to, so it comes first. The
    // destination must exist before a run, because controllaParametri refuses a missing folder.
    void SetUp() override {
        esa_test::archivi(archives);
        esa_test::esempio(archives);
        destinazione = folder.path() / "esa";
        fs::create_directory(destinazione);
        p = esa_test::parametri(destinazione);
    }
    // Reads the archives again at each call, so rows added between two calls show up in the second
    // result.
    FileEsa componi(TipoScelta tipo = TipoScelta::Tutti) {
        return componiEsa(folder.path(), "01/03/2025", "31/03/2025", tipo, p);
    }
    void esporta(TipoScelta tipo = TipoScelta::Tutti) {
        EsportaEsa(folder.path(), "01/03/2025", "31/03/2025", tipo, p);
    }
    std::string file(const char* nome) const { return files::readFile(destinazione / nome); }
    // Ends each line with CR LF, the last one too, so comparing the result with a whole file also
    // checks its line ends.
    static std::string unite(const Strings& righe) {
        std::string r;
        for (const std::string& l : righe) r += l + "\r\n";
        return r;
    }
    static std::string golden(const char* nome) {
        return unite(testing_support::goldenLines(std::string("programs/LedgerFeedE/tests/golden/") + nome));
    }
    // The first field (the causal) and the number of each record.
    static std::set<std::string> documenti(const Strings& records, size_t campoNumero) {
        // A set keeps one entry per document however many records it has. The three lines of
        // receipt 3 come down to "CO 3", so record counts and order need checks of their own.
        std::set<std::string> s;
        for (const std::string& r : records) {
            Strings campi;
            size_t da = 0;
            // A field counts only once its closing | is found, which suits records that end in
            // one. "NC|05/03/2025|2|D|D|C9999|5,50|" gives NC at 0 and 2 at index 2, hence "NC 2".
            // A record too short for campoNumero makes at() throw and the test fail.
            for (size_t i; (i = r.find('|', da)) != std::string::npos; da = i + 1) campi.push_back(r.substr(da, i - da));
            s.insert(campi.at(0) + " " + campi.at(campoNumero));
        }
        return s;
    }

    fs::path destinazione;
    Parametri p;
};

// Compares raw file contents, so a changed separator, decimal comma, record order or line end
// fails here even where the tests on single fields still pass.
TEST_F(Esporta, TheFixtureByteForByte) {
    esporta();
    EXPECT_EQ(file("testata.txt"), golden("testata.txt"));
    EXPECT_EQ(file("righe.txt"), golden("righe.txt"));
    EXPECT_EQ(file("iva.txt"), golden("iva.txt"));
}

TEST_F(Esporta, LeavesOutCancelledExcludedUnpaidAndBillsAndNarrowsByKind) {
    // Invoices 7 and 1 (credit note), receipts 3 and 2 (credit note): the causal and number.
    const std::set<std::string> tutti = {"FV 7", "CO 3", "NC 1", "NC 2"};
    // The number is field 4 in a header record, after the causal and three dates, and field 2 in
    // the accounting and VAT records, after the causal and one date. Credit notes 1 and 2 stay in
    // with CorrPagato 0, while receipt 4 with the same 0 is left out.
    const FileEsa t = componi();
    EXPECT_EQ(documenti(t.testata, 4), tutti) << "not 8 (cancelled), 9 (RiepAcc A), 4 (unpaid), 5 (bill), 10 (April)";
    EXPECT_EQ(documenti(t.righe, 2), tutti);
    EXPECT_EQ(documenti(t.iva, 2), tutti);

    const FileEsa r = componi(TipoScelta::Ricevute);
    const std::set<std::string> ricevute = {"CO 3", "NC 2"};
    EXPECT_EQ(documenti(r.testata, 4), ricevute);
    EXPECT_EQ(documenti(r.righe, 2), ricevute) << "no invoice line or invoice payment";
    EXPECT_EQ(documenti(r.iva, 2), ricevute);
    // The count catches a doubled or lost line, which the sets above would hide.
    EXPECT_EQ(r.righe.size(), 5u) << "receipt 3: payment, customer, bar; credit note 2: customer, bar";
    const FileEsa f = componi(TipoScelta::Fatture);
    EXPECT_EQ(documenti(f.testata, 4), (std::set<std::string>{"FV 7", "NC 1"}));
    EXPECT_EQ(documenti(f.righe, 2), (std::set<std::string>{"FV 7", "NC 1"}));
}

TEST_F(Esporta, BothSpellingsOfEachCreditNoteTakeTheCreditNoteCausal) {
    // The fixture holds "Fat. Accr. n." and "Ric.Accr.n."; these rows add the other spelling of
    // each kind. Narrowing by kind must recognise them too: 21 goes with the invoices and 22 with
    // the receipts.
    archives.add("Fatture.mdb", "DatiFattura", {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "Totale"},
                 {{"20250306", "Fatt.Accr.n.", 21, 1, 1}, {"20250306", "Ric. Accr. n.", 22, 1, 2}});
    EXPECT_EQ(documenti(componi().testata, 4), (std::set<std::string>{"FV 7", "CO 3", "NC 1", "NC 2", "NC 21", "NC 22"}));
    EXPECT_EQ(documenti(componi(TipoScelta::Fatture).testata, 4), (std::set<std::string>{"FV 7", "NC 1", "NC 21"}));
    EXPECT_EQ(documenti(componi(TipoScelta::Ricevute).testata, 4), (std::set<std::string>{"CO 3", "NC 2", "NC 22"}));
}

TEST_F(Esporta, LinesAndPaymentsOfAnotherHotelsDocumentOfTheSameNumberStayWithIt) {
    // Hotel 2's receipt agrees with the fixture's receipt 3 in date, type, number and counter, so
    // NumeroHotel alone tells them apart. Its item, payment form and amount all differ (13, CAR, 8
    // against 10, CON, 50), so a line or payment joined to the wrong receipt would show in the
    // records.
    archives.add("Fatture.mdb", "DatiFattura",
                 {"NumeroHotel", "DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "CorrPagato", "Totale"},
                 {{2, "20250305", "Ricevuta n.", 3, 1, 8, 8}});
    archives.add("Fatture.mdb", "DettaglioFattura",
                 {"NumeroHotel", "DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "CodiceVoce", "Importo",
                  "Iva"},
                 {{2, "20250305", "Ricevuta n.", 3, 1, 13, 8, 22}});
    archives.add("Fatture.mdb", "Incassi",
                 {"NumeroHotel", "DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "Sigla", "Importo"},
                 {{2, "20250305", "Ricevuta n.", 3, 1, "CAR", 8}});
    const FileEsa f = componi(TipoScelta::Ricevute);
    // The order is checked as well: credit note 2 comes before the receipts, and within a receipt
    // the payment comes before the customer line and the sales line.
    EXPECT_EQ(f.righe, (Strings{"NC|05/03/2025|2|D|D|C9999|5,50|", "NC|05/03/2025|2|A|V|R0402|5,50|",
                                "CO|05/03/2025|3|A|N|C1601|RD|0|0|50,00|", "CO|05/03/2025|3|D|D|C9999|50,00|",
                                "CO|05/03/2025|3|A|V|R0402|50,00|", "CO|05/03/2025|3|A|N|B1702|CC|0|0|8,00|",
                                "CO|05/03/2025|3|D|D|C9999|8,00|", "CO|05/03/2025|3|A|V|R0403|8,00|"}))
        << "each hotel's receipt 3 with its own line and payment";
}

TEST_F(Esporta, TheSplitToTheCentHalfToEvenAndNoRowForACodeThatAddsToNothing) {
    // 2.31 - 0.11 gives 2.20 gross, and 2.20 / 1.10 gives 2.00 taxable with 0.20 tax. The date,
    // later than the fixture's receipts, puts this document at the end, where back() finds it.
    archives.add("Fatture.mdb", "DatiFattura",
                 {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "CorrPagato", "Totale"},
                 {{"20250307", "Ricevuta n.", 30, 1, 2.2, 2.2}});
    // The 10 % lines add to 2.20 (2.00 and 0.20); the 22 % lines, all of item 13, cancel out.
    archives.add("Fatture.mdb", "DettaglioFattura",
                 {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "CodiceVoce", "Importo", "Iva"},
                 {{"20250307", "Ricevuta n.", 30, 1, 1, 2.31, 10},
                  {"20250307", "Ricevuta n.", 30, 1, 13, 4, 22},
                  {"20250307", "Ricevuta n.", 30, 1, 13, -4, 22},
                  {"20250307", "Ricevuta n.", 30, 1, 1, -0.11, 10}});
    const FileEsa f = componi(TipoScelta::Ricevute);
    EXPECT_EQ(f.iva.back(), "CO|07/03/2025|30|1|10|10|2,00|0,20|");
    EXPECT_EQ(f.righe.back(), "CO|07/03/2025|30|A|V|R0401|2,20|") << "no line for telephone, whose lines add to 0";
    // One VAT row each for credit note 2, receipt 3 and receipt 30.
    EXPECT_EQ(f.iva.size(), 3u) << "receipt 30 has no 22 % row";

    // 0.055 gross rounds to 0.06 (half to even), its taxable 0.0545 at 10 % to 0.05.
    archives.add("Fatture.mdb", "DatiFattura",
                 {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "CorrPagato", "Totale"},
                 {{"20250308", "Ricevuta n.", 31, 1, 1, 0.055}});
    // 0.06 / 1.10 is 0.0545, so the taxable amount is 0.05 and the tax is the 0.01 left of the
    // rounded gross. Rounding the tax by itself would give 0.0055, also 0.01, but the two parts
    // must add to 0.06.
    archives.add("Fatture.mdb", "DettaglioFattura",
                 {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "CodiceVoce", "Importo", "Iva"},
                 {{"20250308", "Ricevuta n.", 31, 1, 1, 0.055, 10}});
    EXPECT_EQ(componi(TipoScelta::Ricevute).iva.back(), "CO|08/03/2025|31|1|10|10|0,05|0,01|");
}

TEST_F(Esporta, AnUnmappedDepartmentItemOrPaymentFormStopsTheRunAndKeepsTheOldFiles) {
    // Only the header file exists beforehand, so each case can show both that an old file keeps
    // its text and that no new one appears.
    files::writeFile(destinazione / "testata.txt", "vecchia\r\n");
    struct Caso {
        const char* cosa;
        std::function<void()> guasta;
        const char* messaggio;
    };
    // Each entry breaks one mapping that the fixture's documents rely on: BAR for item 10, an item
    // missing from the archive, and CAR for the card payment of invoice 7. The messages name the
    // first document affected.
    const Caso casi[] = {
        {"department without row", [&] { p.Text1[casellaReparto(1)] = "XXX"; },
         "Documento Fattura n. 7 del 05/03/2025: la voce 10 del reparto \"BAR\" non ha un conto vendite nei "
         "parametri. Estrazione non eseguita."},
        {"item not in VociFattura",
         [&] {
             archives.add("Fatture.mdb", "DettaglioFattura",
                          {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "CodiceVoce", "Importo", "Iva"},
                          {{"20250305", "Ricevuta n.", 3, 1, 99, 1, 22}});
         },
         "Documento Ricevuta n. 3 del 05/03/2025: la voce 99 non è in VociFattura. Estrazione non eseguita."},
        {"payment form without row", [&] { p.Text1[casellaPagamento(0)] = " "; },
         "Documento Fattura n. 7 del 05/03/2025: la forma di pagamento \"CAR\" non ha codici nei parametri. "
         "Estrazione non eseguita."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        const Parametri buoni = p;
        c.guasta();
        try {
            esporta();
            // Records the failure without throwing, so the remaining cases still run.
            ADD_FAILURE() << "exported";
        } catch (const framework::RunError& e) {
            EXPECT_EQ(std::string(e.what()), c.messaggio);
        }
        EXPECT_EQ(file("testata.txt"), "vecchia\r\n");
        EXPECT_FALSE(fs::exists(destinazione / "righe.txt"));
        // Restores the settings only. The row with item 99 stays in the archive for the last case,
        // which still expects the payment message because invoice 7 is reported ahead of receipt
        // 3.
        p = buoni;
    }
}

TEST_F(Esporta, AFileThatCannotBePutInPlaceLeavesTheOldThree) {
    files::writeFile(destinazione / "testata.txt", "vecchia\r\n");
    files::writeFile(destinazione / "righe.txt", "vecchie\r\n");
    // A file cannot replace a folder of the same name, so the run fails on this one while the
    // other two could be written. Their old texts show that the three files change together or not
    // at all.
    fs::create_directory(destinazione / "iva.txt");  // a folder where the VAT file goes
    EXPECT_THROW(esporta(), framework::RunError);
    EXPECT_EQ(file("testata.txt"), "vecchia\r\n");
    EXPECT_EQ(file("righe.txt"), "vecchie\r\n");
    for (const auto& e : fs::directory_iterator(destinazione))
        EXPECT_TRUE(e.path().filename() == "testata.txt" || e.path().filename() == "righe.txt" ||
                    e.path().filename() == "iva.txt")
            << "no swap file left: " << e.path();
}

TEST_F(Esporta, AMissingArchiveIsARunErrorNamingIt) {
    fs::remove(folder.path() / "VociFattura.mdb");
    try {
        esporta();
        ADD_FAILURE() << "exported";
    } catch (const framework::RunError& e) {
        // Looks only for the archive's name, leaving the rest of the message free to change.
        EXPECT_NE(std::string(e.what()).find("VociFattura.mdb"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(destinazione / "testata.txt"));
}

} // namespace

/*
 * Tests the copy of a period's documents and credits from Fatture.mdb and Sospesi.mdb into the
 * work databases. The fixture makes both archives empty, each test adds its rows, and copia
 * creates the work databases and then copies. Results are read back as text, one string for each
 * row with the fields parted by a blank. The cases cover the table layout, the merging of
 * receipts, the copying of invoices, the choice of credits and payments, and what is left after a
 * failed copy.
 */
#include "programs/ledger_common/archivi_lavoro.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ledger;
using Strings = std::vector<std::string>;

// RiepAcc and Annullato often hold one blank, which together with the separators gives the runs of
// five blanks in the expected rows.
const Strings kTestata = {"NumeroHotel", "DataEmissione", "TipoDocumento", "NDocumento", "Contatore",
                          "NomeCliente", "RiepAcc", "Annullato", "CorrPagato", "CorrNonPagato", "Totale"};
const Strings kChiave = {"NumeroHotel", "DataEmissione", "TipoDocumento", "NDocumento", "Contatore"};

// Works in an archives folder of its own, with helpers that fix the column order of the rows a
// test lists.
class Copia : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        archives.create("Fatture.mdb");
        archives.create("Sospesi.mdb");
    }
    // Values follow this column order. Orario and AnnullatoDaRiep are filled here although the
    // work table has neither.
    void documenti(const testing_support::Rows& righe) {
        archives.add("Fatture.mdb", "DatiFattura",
                     {"NumeroHotel", "DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "NomeCliente",
                      "RiepAcc", "Annullato", "CorrPagato", "CorrNonPagato", "Totale", "FormaPagamento", "Orario",
                      "AnnullatoDaRiep"},
                     righe);
    }
    // Each document's line at `iva` and its takings in `sigla`.
    void righe(const testing_support::Rows& righe) {
        archives.add("Fatture.mdb", "DettaglioFattura",
                     {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "CodiceVoce", "Descrizione",
                      "Importo", "Iva"},
                     righe);
    }
    // One row for each payment form of a document; Sigla is what the merge groups by.
    void incassi(const testing_support::Rows& righe) {
        archives.add("Fatture.mdb", "Incassi", {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "Sigla",
                                                "Importo", "Orario"},
                     righe);
    }
    // The work databases are made before the copy, which fills them. The period is given as
    // dd/mm/yyyy while the rows hold yyyymmdd, so the conversion is exercised too.
    void copia(const char* dal = "01/03/2026", const char* al = "31/03/2026") {
        CreaArchiviLavoro(prendiTurno(folder.path()));
        CopiaDocumenti(folder.path(), dal, al);
    }
    // The query has no ORDER BY, so the expected lists also pin the order of the rows.
    Strings lavoro(const char* file, const char* tabella, Strings campi) {
        return archives.rowsAsText(file, std::string("SELECT * FROM ") + tabella, campi);
    }
};

TEST_F(Copia, TheWorkTablesHaveTheirFieldsInOrder) {
    Strings campi;
    for (const db::FieldDef& f : datiFatturaLavoro().fields) campi.push_back(f.name);
    // The byte \xe0 is the accented "a" in the single-byte Western code page; field names are
    // compared byte for byte.
    EXPECT_EQ(campi, (Strings{"NumeroHotel", "NomeDitta", "CodiceDitta", "Indirizzo", "CAP", "Localit\xe0",
                              "Provincia", "PIva", "TipoDocumento", "NDocumento", "DataEmissione", "NCamera",
                              "RiepAcc", "NPersone", "NConto", "Tariffa", "NomeCliente", "CodiceCliente",
                              "CodiceAbituale", "DataArrivo", "DataPartenza", "FormaPagamento", "Annullato",
                              "Contatore", "CorrPagato", "CorrNonPagato", "Totale", "Note", "CodiceAgenzia",
                              "CodiceAgente", "NumeroPrenotazione"}));
    copia();
    db::Database d = archives.open(file::FattureDazuza);
    // The work databases hold these tables and no others, so a table added to the copy must be
    // added here.
    EXPECT_EQ(d.tableNames(), (Strings{"DatiFattura", "DettaglioFattura", "ScorporoFattura", "Incassi"}));
    EXPECT_EQ(d.tableDef("DatiFattura").fields.size(), 31u) << "no Orario, no AnnullatoDaRiep";
    EXPECT_EQ(archives.open(file::SospesiDazuza).tableNames(), (Strings{"Sospesi", "Pagamenti"}));
}

// Receipts with the same day and series are joined into one document numbered 1 under the name
// "Vari". The rows that follow the first three each differ in one respect that must keep them out
// of that document.
TEST_F(Copia, PaidReceiptsOfADayAndSeriesBecomeOneDocumentVari) {
    documenti({
        {1, "20260305", "Ricevuta n.", 11, 1, "Rossi", " ", " ", 110, 0, 110, "CON", "0910", " "},
        {1, "20260305", "Ricevuta n.", 12, 1, "Bianchi", " ", " ", 60, 10, 70, "CC", "0920", " "},
        {1, "20260305", "Ricevuta n.", 13, 1, "Verdi", " ", " ", 20, 0, 20, "CON", "0930", " "},
        // Another day, another series, unpaid, cancelled, and one not of a hotel.
        {1, "20260306", "Ricevuta n.", 14, 1, "Neri", " ", " ", 50, 0, 50, "CON", "1000", " "},
        {1, "20260305", "Ricevuta n.", 3, 2, "Gialli", " ", " ", 30, 0, 30, "CON", "1000", " "},
        {1, "20260305", "Ricevuta n.", 15, 1, "Unpaid", "R", " ", 0, 40, 40, "CON", "1000", " "},
        {1, "20260305", "Ricevuta n.", 16, 1, "Annullata", " ", "S", 80, 0, 80, "CON", "1000", "S"},
        {0, "20260305", "Ricevuta n.", 17, 1, "Nessuno", " ", " ", 80, 0, 80, "CON", "1000", " "},
        // Outside the period.
        {1, "20260401", "Ricevuta n.", 18, 1, "Aprile", " ", " ", 80, 0, 80, "CON", "1000", " "},
    });
    // Receipt 16 is cancelled but has a line of 80, and a taking of 80 below; either would show up
    // in the sums if cancelled receipts were not left out with their details.
    righe({
        {"20260305", "Ricevuta n.", 11, 1, 1, "Pernottamento", 100, 10},
        {"20260305", "Ricevuta n.", 11, 1, 5, "Bar", 10, 20},
        {"20260305", "Ricevuta n.", 12, 1, 7, "Minibar", 70, 20},
        {"20260305", "Ricevuta n.", 13, 1, 2, "Colazione", 20, 10},
        {"20260306", "Ricevuta n.", 14, 1, 1, "Pernottamento", 50, 10},
        {"20260305", "Ricevuta n.", 3, 2, 1, "Pernottamento", 30, 10},
        {"20260305", "Ricevuta n.", 16, 1, 1, "Pernottamento", 80, 10},
    });
    incassi({
        {"20260305", "Ricevuta n.", 11, 1, "CON", 110, "0910"},
        {"20260305", "Ricevuta n.", 12, 1, "CC", 60, "0920"},
        {"20260305", "Ricevuta n.", 13, 1, "CON", 20, "0930"},
        {"20260306", "Ricevuta n.", 14, 1, "CON", 50, "1000"},
        {"20260305", "Ricevuta n.", 16, 1, "CON", 80, "1000"},
    });
    copia();
    // Receipts 11, 12 and 13 add up to 110 + 60 + 20 = 190 paid, 0 + 10 + 0 = 10 unpaid and 110 +
    // 70 + 20 = 200 in total. Numbering starts at 1 again for each day and series, so three
    // documents numbered 1 are right. Receipt 12 is partly unpaid and still takes part.
    EXPECT_EQ(lavoro(file::FattureDazuza, "DatiFattura", kTestata),
              (Strings{"1 20260305 Ricevuta n. 1 1 Vari     190 10 200",
                       "1 20260306 Ricevuta n. 1 1 Vari     50 0 50",
                       "1 20260305 Ricevuta n. 1 2 Vari     30 0 30"}));
    // The merged document has one payment form, CON, although receipt 12 was paid with CC.
    // Customer and guest count are 1, the other numbers are 0, and the room and note are blank.
    EXPECT_EQ(archives.rowsAsText(file::FattureDazuza, "SELECT * FROM DatiFattura WHERE Contatore = 1 AND "
                                                      "DataEmissione = '20260305'",
                                  {"FormaPagamento", "CodiceCliente", "NPersone", "CodiceDitta", "Tariffa", "NCamera",
                                   "Note", "NumeroPrenotazione"}),
              (Strings{"CON 1 1 0 0     0"}));
    Strings campiRiga = kChiave;
    campiRiga.insert(campiRiga.end(), {"NumeroCamera", "DataAddebito", "CodiceVoce", "Descrizione", "Quantit\xe0",
                                       "Importo", "Iva"});
    // Lines are joined by VAT rate: at 10 the sum is 100 + 20 = 120, at 20 it is 10 + 70 = 80.
    // Each joined line bears the code and description of the first line at its rate, so
    // "Colazione" and "Minibar" vanish into "Pernottamento" and "Bar". Quantity is 1.
    EXPECT_EQ(lavoro(file::FattureDazuza, "DettaglioFattura", campiRiga),
              (Strings{"1 20260305 Ricevuta n. 1 1     1 Pernottamento 1 120 10",
                       "1 20260305 Ricevuta n. 1 1     5 Bar 1 80 20",
                       "1 20260306 Ricevuta n. 1 1     1 Pernottamento 1 50 10",
                       "1 20260305 Ricevuta n. 1 2     1 Pernottamento 1 30 10"}));
    Strings campiIncasso = kChiave;
    campiIncasso.insert(campiIncasso.end(), {"Sigla", "Importo", "Orario", "Nota"});
    // Takings are joined by payment form: CON is 110 + 20 = 130 and CC is 60, together the 190
    // paid of the merged document. The time is left blank because it would differ between
    // receipts. Series 2 has no takings in the archive and gets none here.
    EXPECT_EQ(lavoro(file::FattureDazuza, "Incassi", campiIncasso),
              (Strings{"1 20260305 Ricevuta n. 1 1 CON 130    ", "1 20260305 Ricevuta n. 1 1 CC 60    ",
                       "1 20260306 Ricevuta n. 1 1 CON 50    "}));
    EXPECT_TRUE(lavoro(file::FattureDazuza, "ScorporoFattura", kChiave).empty()) << "a receipt's split stays behind";
}

// Invoices and credit notes keep their number, customer and marks. A cancelled invoice is copied
// with its "S", whereas a cancelled receipt is left out.
TEST_F(Copia, InvoicesAreCopiedWholeCancelledOnesToo) {
    documenti({
        {1, "20260310", "Fattura n.", 7, 1, "Rossi Srl", " ", " ", 0, 300, 300, "BON", "1100", " "},
        {1, "20260311", "Fatt.Accr.n.", 2, 1, "Rossi Srl", "N", " ", 50, 0, 50, "CON", "1200", " "},
        {1, "20260312", "Fattura n.", 8, 1, "Annullata Spa", " ", "S", 0, 90, 90, "BON", "1300", "S"},
        // Not an invoice: the test is on the bytes, so a paid one is merged as a receipt.
        {1, "20260312", "FATTURA n.", 9, 1, "Maiuscola", " ", " ", 90, 0, 90, "BON", "1300", " "},
    });
    righe({{"20260310", "Fattura n.", 7, 1, 1, "Pernottamento", 300, 10}});
    incassi({{"20260311", "Fatt.Accr.n.", 2, 1, "CON", 50, "1200"}});
    // The net amount and the tax add up to the invoice: 272.7273 + 27.2727 = 300. Four decimals
    // are used so that a rounding to cents in the copy would be noticed.
    archives.add("Fatture.mdb", "ScorporoFattura",
                 {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "CodiceIva", "DescrizioneIva",
                  "Imponibile", "Imposta"},
                 {{"20260310", "Fattura n.", 7, 1, 10, "IVA 10%", 272.7273, 27.2727}});
    copia();
    // The document in capitals is treated as a receipt: number 9 becomes 1 and the name becomes
    // "Vari", while its kind text stays as written.
    EXPECT_EQ(lavoro(file::FattureDazuza, "DatiFattura", kTestata),
              (Strings{"1 20260310 Fattura n. 7 1 Rossi Srl     0 300 300",
                       "1 20260311 Fatt.Accr.n. 2 1 Rossi Srl N   50 0 50",
                       "1 20260312 Fattura n. 8 1 Annullata Spa   S 0 90 90",
                       "1 20260312 FATTURA n. 1 1 Vari     90 0 90"}));
    EXPECT_EQ(lavoro(file::FattureDazuza, "DettaglioFattura", {"NDocumento", "Descrizione", "Importo", "Iva"}),
              (Strings{"7 Pernottamento 300 10"}));
    // A copied invoice's taking keeps its time, 1200, unlike the joined takings of receipts.
    EXPECT_EQ(lavoro(file::FattureDazuza, "Incassi", {"NDocumento", "Sigla", "Importo", "Orario"}),
              (Strings{"2 CON 50 1200"}));
    EXPECT_EQ(lavoro(file::FattureDazuza, "ScorporoFattura", {"NDocumento", "CodiceIva", "Imponibile", "Imposta"}),
              (Strings{"7 10 272.7273 27.2727"}));
}

// An invoice's credit is carried when it was issued in the period or has a payment in it. Payments
// are chosen by their own date, so a carried credit may leave some behind.
TEST_F(Copia, CreditsOfInvoicesTravelWithThePaymentsOfThePeriod) {
    const Strings campi = {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "ImportoDaPagare"};
    // Credit 3 has nothing left to pay, yet it must be carried, because its payment of 2 March
    // needs it. Receipt 9 lies in the period with its payment and must stay out for its kind
    // alone.
    archives.add("Sospesi.mdb", "Sospesi", campi,
                 {{"20260305", "Fattura n.", 7, 1, 100},
                  // Issued the month before and paid in the period: carried with its payment.
                  {"20260220", "Fattura n.", 3, 1, 0},
                  // Issued before, paid after the period: not carried.
                  {"20260221", "Fattura n.", 4, 1, 20},
                  {"20260306", "Ricevuta n.", 9, 1, 40},
                  {"20260401", "Fattura n.", 10, 1, 40}});
    archives.add("Sospesi.mdb", "Pagamenti",
                 {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "DataPagamento", "ImportoPagamento"},
                 {{"20260305", "Fattura n.", 7, 1, "20260310", 50},
                  {"20260220", "Fattura n.", 3, 1, "20260302", 80},
                  {"20260220", "Fattura n.", 3, 1, "20260215", 10},
                  {"20260221", "Fattura n.", 4, 1, "20260402", 20},
                  {"20260306", "Ricevuta n.", 9, 1, "20260307", 40},
                  // Another series of the same document is another credit.
                  {"20260305", "Fattura n.", 7, 2, "20260311", 5}});
    copia();
    // Number 7 comes in by its issue date and number 3 by its payment. Number 4 fails on both
    // dates, and number 10 was issued in April.
    EXPECT_EQ(lavoro(file::SospesiDazuza, "Sospesi", campi),
              (Strings{"20260305 Fattura n. 7 1 100", "20260220 Fattura n. 3 1 0"}));
    // Of the two payments of number 3, the 10 paid on 15 February stays behind. The 5 paid on
    // series 2 is dated in the period but has no credit of its own series, which shows that the
    // series counts in the match.
    EXPECT_EQ(lavoro(file::SospesiDazuza, "Pagamenti", {"NDocumento", "Contatore", "DataPagamento", "ImportoPagamento"}),
              (Strings{"7 1 20260310 50", "3 1 20260302 80"}));
}

// Each source is damaged in turn after a good copy. The error must name what is lacking, and the
// earlier work data must still be there, which requires the sources to be checked before anything
// is written.
TEST_F(Copia, AMissingArchiveOrTableStopsTheCopyNamingIt) {
    copia();
    archives.add("Sospesi.mdb", "Sospesi", {"DataEmissione", "TipoDocumento"}, {{"20260305", "Fattura n."}});
    documenti({{1, "20260310", "Fattura n.", 7, 1, "Rossi Srl", " ", " ", 0, 300, 300, "BON", "1100", " "}});
    copia();
    // The state that both failed copies are compared with; the size check makes sure it is not
    // empty, or the comparisons would prove nothing.
    const Strings prima = lavoro(file::FattureDazuza, "DatiFattura", kTestata);
    ASSERT_EQ(prima.size(), 1u);

    // Fatture.mdb without its lines.
    std::filesystem::remove(folder.path() / "Fatture.mdb");
    {
        // The inner block closes this database before the copy opens the same file.
        db::Database d = db::Database::create("Fatture.mdb", {}, 0, folder.path());
        d.createTable(archives::DatiFattura::def());
    }
    // Caught by hand instead of with EXPECT_THROW because the text of the message is examined.
    try {
        CopiaDocumenti(folder.path(), "01/03/2026", "31/03/2026");
        FAIL() << "copied without the lines";
    } catch (const framework::RunError& e) {
        EXPECT_NE(std::string(e.what()).find("Fatture.mdb"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("DettaglioFattura"), std::string::npos) << e.what();
    }
    EXPECT_EQ(lavoro(file::FattureDazuza, "DatiFattura", kTestata), prima) << "nothing written";
    EXPECT_EQ(lavoro(file::SospesiDazuza, "Sospesi", {"NDocumento"}).size(), 1u);

    // Fatture.mdb is made whole again but without documents. A copy that wrote before finding the
    // credits missing would therefore empty the work table, and the last comparison would show it.
    std::filesystem::remove(folder.path() / "Fatture.mdb");
    archives.create("Fatture.mdb");
    std::filesystem::remove(folder.path() / "Sospesi.mdb");
    try {
        CopiaDocumenti(folder.path(), "01/03/2026", "31/03/2026");
        FAIL() << "copied without the credits";
    } catch (const framework::RunError& e) {
        EXPECT_NE(std::string(e.what()).find("Sospesi.mdb"), std::string::npos) << e.what();
    }
    EXPECT_EQ(lavoro(file::FattureDazuza, "DatiFattura", kTestata), prima) << "nothing written";
}

// Documents and credits must agree, so when the second work database cannot be written the first
// must end up empty, not filled with the new documents or the old ones.
TEST_F(Copia, ACopyWhoseCreditsCannotBeWrittenLeavesNoDocumentsEither) {
    documenti({{1, "20260310", "Fattura n.", 7, 1, "Rossi Srl", " ", " ", 0, 300, 300, "BON", "1100", " "}});
    copia();
    // Proves that a document was there, so the empty table at the end is the work of the failed
    // copy.
    ASSERT_EQ(lavoro(file::FattureDazuza, "DatiFattura", kTestata).size(), 1u);
    // A folder in the place of the credits' work database: it cannot be replaced.
    std::filesystem::remove(folder.path() / file::SospesiDazuza);
    std::filesystem::create_directory(folder.path() / file::SospesiDazuza);
    // The inner folder matters: std::filesystem::remove deletes an empty directory but fails on
    // one with contents.
    std::filesystem::create_directory(folder.path() / file::SospesiDazuza / "dentro");
    // Calls CopiaDocumenti directly, since copia would first try to create the work databases and
    // could fail there instead.
    EXPECT_THROW(CopiaDocumenti(folder.path(), "01/03/2026", "31/03/2026"), framework::RunError);
    EXPECT_TRUE(lavoro(file::FattureDazuza, "DatiFattura", kTestata).empty()) << "the documents without their credits";
}

} // namespace

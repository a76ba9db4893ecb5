/*
 * Runs the export of invoices, receipts and their payments to the three files kTescon, kRigcon and
 * kRigiva, and compares the lines with expected text. Each run starts from one of two sources: the
 * archives themselves, or work databases filled from them just before, where paid receipts of one
 * day and series are merged into one document. A test first fills temporary archives, then calls
 * componi to look at single lines or esporta to look at the files in destinazione. The settings in
 * s are shared by both calls and may change between runs. Lines have fixed widths, so most checks
 * cut them by offset, and a column that moves breaks many tests at once.
 */
#include "programs/ledger_common/esporta.h"

#include "programs/ledger_common/archivi_lavoro.h"
#include "programs/ledger_common/riferimenti.h"

#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/vb.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace ledger;
using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

// Every test gets its own archives, mappings, destination folder and settings. The tests add only
// the documents they need and rely on the codes set up here.
class Esporta : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        for (const char* a : {"Fatture.mdb", "Sospesi.mdb", "DitteAbituali.mdb", "CodiciIva.mdb"}) archives.create(a);
        // The first column is the code that document lines carry in Iva, the last the rate. They
        // differ for code 1, whose rate is 0, so a line with Iva 1 is exempt and not taxed at 1 %.
        archives.add("CodiciIva.mdb", "CodiciIva", {"Codice", "Descrizione", "Valore"},
                     {{10, "IVA 10%", 10}, {4, "IVA 4%", 4}, {20, "IVA 20%", 20}, {1, "ESENTE", 0}});
        // Company 7 is the only one with a ledger code. Customer fields show 4711 for it, while
        // documents with company 0 fall back on ClientiCorrispettivi.
        archives.add("DitteAbituali.mdb", "DitteAbituali", {"Codice", "CodiceCOGE"}, {{7, "4711"}});
        // The mappings are created before the loop below registers entries in them.
        CreaRiferimenti(folder.path());
        // Only some codes are mapped, on purpose for the tests: item 5 becomes account 501, while
        // items 6 to 9 and VAT code 4 have no entry and come out under their own code. Payment
        // form CON becomes 200 and CC becomes 201.
        for (const auto& [tipo, codice, rif] : std::vector<std::tuple<int, const char*, const char*>>{
                 {kCausali, "F", "1"}, {kCausali, "R", "2"}, {kCausali, "FA", "3"}, {kCausali, "RA", "4"},
                 {kContropartite, "5", "501"}, {kCodiciIva, "10", "10"}, {kFormePagamento, "CON", "200"},
                 {kFormePagamento, "CC", "201"}})
            registraRiferimento(folder.path(), tipo, codice, "x", rif);
        // The destination is kept apart from the archives, so a test can list it and find nothing
        // but what an export left there.
        destinazione = folder.path() / "dazuza";
        fs::create_directory(destinazione);
        s.CartellaDestinazione = destinazione.string();
        // The numbers below all differ from each other, so a field filled from the wrong setting
        // shows in the expected text. Riepilogato stays at its default of 1, one revenue line per
        // VAT rate, unless a test changes it.
        s.ClientiCorrispettivi = 410;
        s.ContoIva = 30;
        s.NumeroGiornale = 2;
        s.CausaleIncassoVendite = 7;
        s.CausaleIncassoCorrispettivi = 8;
        s.RegistroVendite = 1;
        s.RegistroCorrispettivi = 5;
    }
    // Each row needs ten values in this column order. CorrPagato against Totale tells whether a
    // document was paid at issue: a receipt with 0 of 40 is unpaid, and "S" in Annullato marks a
    // cancelled one. The columns match those of esempio, so rows can be added after it.
    void documenti(const testing_support::Rows& righe) {
        archives.add("Fatture.mdb", "DatiFattura",
                     {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "CodiceDitta", "NomeDitta",
                      "RiepAcc", "Annullato", "CorrPagato", "Totale"},
                     righe);
    }
    // Lines belong to a document through their first four columns. Importo is gross, VAT included:
    // 110 with code 10 gives 100 net and 10 of VAT.
    void righe(const testing_support::Rows& righe) {
        archives.add("Fatture.mdb", "DettaglioFattura",
                     {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "CodiceVoce", "Importo", "Iva"},
                     righe);
    }
    // One row per form of payment, so a document paid in two ways has two rows whose amounts add
    // up to what was paid.
    void incassi(const testing_support::Rows& righe) {
        archives.add("Fatture.mdb", "Incassi",
                     {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "Sigla", "Importo"}, righe);
    }
    // Returns the composed lines for checks on single fields. The lock in turno is held until the
    // function returns, so the copy and the composition fall within one turn. For the work
    // databases, creation and copy must come first and use the same period, or the composition
    // would read documents of an earlier call.
    Esportazione componi(Sorgente sorgente, const char* dal = "01/03/2003", const char* al = "31/03/2003") {
        const framework::RunLock turno = prendiTurno(folder.path());
        if (sorgente == Sorgente::ArchiviLavoro) {
            CreaArchiviLavoro(turno);
            CopiaDocumenti(turno, dal, al);
        }
        return componiEsportazione(turno, sorgente, dal, al, s);
    }
    // Takes the same steps as componi, but ends in the files; their content is then read with
    // file().
    void esporta(Sorgente sorgente, const char* dal = "01/03/2003", const char* al = "31/03/2003") {
        const framework::RunLock turno = prendiTurno(folder.path());
        if (sorgente == Sorgente::ArchiviLavoro) {
            CreaArchiviLavoro(turno);
            CopiaDocumenti(turno, dal, al);
        }
        EsportaDati(turno, sorgente, dal, al, s);
    }
    std::string file(const char* nome) { return files::readFile(destinazione / nome); }
    // Ends every line with CR LF, the last one too, as the exported files do. No lines give an
    // empty string, not a lone line end.
    static std::string unite(const Strings& righe) {
        std::string r;
        for (const std::string& l : righe) r += l + "\r\n";
        return r;
    }

    // The tests read the results from here, while the export goes by s.CartellaDestinazione. SetUp
    // makes them agree; changing one does not move the other.
    fs::path destinazione;
    // Passed to each run as it stands at the call, so a test can change one setting and compose
    // again from the same archives.
    Impostazioni s;
};

// Invoice 123 of 05/03/2003 for company 7 (ledger code 4711): 111 at 10 % of item 5, paid in
// cash and by card; a receipt without company of 110.50 at 10 %, and a payment of an
// invoice's credit.
void esempio(const testing_support::ArchivesFolder& archives) {
    // Invoice 123 has CorrPagato equal to Totale and is settled at issue. Number 124 has 0 paid of
    // 110.5, which is why it needs the credit in Sospesi further down.
    archives.add("Fatture.mdb", "DatiFattura",
                 {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "CodiceDitta", "NomeDitta", "RiepAcc",
                  "Annullato", "CorrPagato", "Totale"},
                 {{"20030305", "Fattura n.", 123, 1, 7, "Alfa Viaggi Srl", " ", " ", 111, 111},
                  {"20030306", "Fattura n.", 124, 1, 0, " ", " ", " ", 0, 110.5}});
    archives.add("Fatture.mdb", "DettaglioFattura",
                 {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "CodiceVoce", "Importo", "Iva"},
                 {{"20030305", "Fattura n.", 123, 1, 5, 111, 10}, {"20030306", "Fattura n.", 124, 1, 6, 110.5, 10}});
    // The two takings, 60 and 51, make up the 111 paid on invoice 123.
    archives.add("Fatture.mdb", "Incassi",
                 {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "Sigla", "Importo"},
                 {{"20030305", "Fattura n.", 123, 1, "CON", 60}, {"20030305", "Fattura n.", 123, 1, "CC", 51}});
    archives.add("Sospesi.mdb", "Sospesi",
                 {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "CodiceDitta", "ImportoDaPagare"},
                 {{"20030306", "Fattura n.", 124, 1, 0, 110.5}});
    // The payment names the document by its date of issue, 06/03, and carries its own date, 10/03.
    // Both fall within the default period of March.
    archives.add("Sospesi.mdb", "Pagamenti",
                 {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "DataPagamento", "FormaPagamento",
                  "ImportoPagamento"},
                 {{"20030306", "Fattura n.", 124, 1, "20030310", "CC", 110.5}});
}

TEST_F(Esporta, TheWorkedExamplesByteForByteFromBothSources) {
    esempio(archives);
    // Both sources must give the same bytes here, because the two documents are of kind "Fattura
    // n." and only receipts are merged in the work databases.
    for (Sorgente sorgente : {Sorgente::Archivi, Sorgente::ArchiviLavoro}) {
        SCOPED_TRACE(static_cast<int>(sorgente));
        esporta(sorgente);
        EXPECT_EQ(file(kTescon), unite(testing_support::goldenLines("programs/ledger_common/tests/golden/tescon.dat")));
        EXPECT_EQ(file(kRigcon), unite(testing_support::goldenLines("programs/ledger_common/tests/golden/rigcon.dat")));
        EXPECT_EQ(file(kRigiva), unite(testing_support::goldenLines("programs/ledger_common/tests/golden/rigiva.dat")));
    }
    const Esportazione e = componi(Sorgente::Archivi);
    // A line of the wrong length would shift every field after the fault, so the widths are
    // checked on all lines before any field is cut out.
    for (const std::string& r : e.tescon) EXPECT_EQ(r.size(), kLunghezzaTescon);
    for (const std::string& r : e.rigcon) EXPECT_EQ(r.size(), kLunghezzaRigcon);
    for (const std::string& r : e.rigiva) EXPECT_EQ(r.size(), kLunghezzaRigiva);
    // Document 123 of 05/03/2003.
    EXPECT_EQ(e.tescon[0].substr(48, 6), "000123");
    EXPECT_EQ(e.rigcon[0].substr(59, 8), "03123   ");
    // This description is 30 characters wide with the number filled with zeros to six places. The
    // takings below write the same number as "123" followed by blanks, in the same six places.
    EXPECT_EQ(e.rigcon[0].substr(94, 30), "Num. 000123 del 05/03/2003    ");
    // The takings: Description B, and their lines numbered 1, 2, 1, 2.
    EXPECT_EQ(e.rigcon[3].substr(94, 30), "Num. 123    del 05/03/2003    ");
    Strings numeri;
    // The invoice itself takes the first three lines: customer, VAT and one revenue line. The
    // takings therefore start at index 3, and their numbering starts again at 1 after each pair.
    for (size_t i = 3; i < 7; ++i) numeri.push_back(e.rigcon[i].substr(10, 5));
    EXPECT_EQ(numeri, (Strings{"    1", "    2", "    1", "    2"}));
    // 111 at 10 %: taxable 100, VAT 11; 110.50: 100 and 10.5, the cents in the VAT.
    EXPECT_EQ(e.rigiva[0].substr(70, 19), std::string(16, ' ') + "100");
    // Amounts stand at the right of 19 characters. 111 / 1.10 is 100.91 and 110.50 / 1.10 is
    // 100.45; both give a whole taxable of 100, and the VAT takes the rest, so the two fields
    // still add up to the gross amount.
    EXPECT_EQ(e.rigiva[0].substr(89, 19), std::string(17, ' ') + "11");
    EXPECT_EQ(e.rigiva[1].substr(70, 19), std::string(16, ' ') + "100");
    // The decimal sign in the file is a point, and no trailing zero is written.
    EXPECT_EQ(e.rigiva[1].substr(89, 19), std::string(15, ' ') + "10.5");
    // A document without company: C and ClientiCorrispettivi.
    EXPECT_EQ(e.rigiva[1].substr(108, 7), "C   410");
}

TEST_F(Esporta, AnEmptyPeriodWritesThreeEmptyFilesOverTheOldOnes) {
    esempio(archives);
    esporta(Sorgente::Archivi);
    // Without content from a first export, finding empty files afterwards would prove nothing
    // about overwriting.
    ASSERT_FALSE(file(kTescon).empty());
    for (Sorgente sorgente : {Sorgente::Archivi, Sorgente::ArchiviLavoro}) {
        // April holds neither the two documents nor the payment of 10/03, so there is nothing to
        // export from either source.
        esporta(sorgente, "01/04/2003", "30/04/2003");
        for (const char* f : {kTescon, kRigcon, kRigiva}) EXPECT_EQ(file(f), "") << f;
    }
}

TEST_F(Esporta, ReceiptsOfOneDayAreOneRegistrationEachFromTheArchivesAndOneVariFromTheWorkDatabases) {
    // Three receipts of one day and one series count: 11 for 110, 12 for 60 and 13 for 20.
    documenti({{"20030305", "Ricevuta n.", 11, 1, 0, " ", " ", " ", 110, 110},
               {"20030305", "Ricevuta n.", 12, 1, 0, " ", " ", " ", 60, 60},
               {"20030305", "Ricevuta n.", 13, 1, 0, " ", " ", " ", 20, 20},
               // Unpaid at issue, and cancelled: left out by both.
               {"20030305", "Ricevuta n.", 14, 1, 0, " ", " ", " ", 0, 40},
               {"20030305", "Fattura n.", 15, 1, 0, " ", " ", "S", 80, 80}});
    righe({{"20030305", "Ricevuta n.", 11, 1, 5, 110, 10}, {"20030305", "Ricevuta n.", 12, 1, 5, 60, 20},
           {"20030305", "Ricevuta n.", 13, 1, 5, 20, 10}, {"20030305", "Ricevuta n.", 14, 1, 5, 40, 10},
           {"20030305", "Fattura n.", 15, 1, 5, 80, 10}});
    // Receipt 14 has a takings row of 0 although nothing was paid; the row alone must not bring
    // the receipt into the export.
    incassi({{"20030305", "Ricevuta n.", 11, 1, "CON", 110}, {"20030305", "Ricevuta n.", 12, 1, "CC", 60},
             {"20030305", "Ricevuta n.", 14, 1, "CON", 0}});
    // Reduces each header to its registration number, document number and the field after it,
    // which is 1 for a document and 0 for its takings.
    auto testate = [](const Esportazione& e) {
        Strings r;
        for (const std::string& t : e.tescon) r.push_back(t.substr(0, 10) + "|" + t.substr(48, 6) + t.substr(54, 5));
        return r;
    };
    // From the archives each receipt keeps its number and is followed by its takings. Receipts 11
    // and 12 make two registrations each and 13 only one, five in all.
    EXPECT_EQ(testate(componi(Sorgente::Archivi)),
              (Strings{"         1|000011    1", "         2|000011    0", "         3|000012    1",
                       "         4|000012    0", "         5|000013    1"}))
        << "receipt 13 has no takings";
    const Esportazione lavoro = componi(Sorgente::ArchiviLavoro);
    // The three receipts become a single document numbered 1, with one registration for it and one
    // for its takings.
    EXPECT_EQ(testate(lavoro), (Strings{"         1|000001    1", "         2|000001    0"}));
    // 110 + 60 + 20 = 190. With the unpaid receipt 14 the total would be 230.
    EXPECT_EQ(lavoro.tescon[0].substr(163, 19), std::string(16, ' ') + "190");
    // Receipts 11 and 13 share code 10 and receipt 12 has code 20, hence two lines.
    EXPECT_EQ(lavoro.rigiva.size(), 2u) << "one VAT line per code of the merged receipts";
}

TEST_F(Esporta, LinesAndTakingsOfMergedReceiptsStayWithTheirSeries) {
    // The two receipts have the same day but Contatore 1 and 2. Each series is merged on its own,
    // so both results are numbered 1 and only Contatore tells them apart.
    documenti({{"20030305", "Ricevuta n.", 11, 1, 0, " ", " ", " ", 110, 110},
               {"20030305", "Ricevuta n.", 3, 2, 0, " ", " ", " ", 40, 40}});
    righe({{"20030305", "Ricevuta n.", 11, 1, 5, 110, 10}, {"20030305", "Ricevuta n.", 3, 2, 5, 40, 4}});
    incassi({{"20030305", "Ricevuta n.", 11, 1, "CON", 110}, {"20030305", "Ricevuta n.", 3, 2, "CC", 40}});
    const Esportazione e = componi(Sorgente::ArchiviLavoro);
    // Two series with a document and a takings header each. The count is asserted because the
    // checks below index up to 3.
    ASSERT_EQ(e.tescon.size(), 4u);
    // Each "Vari" number 1 with its own line and takings only.
    EXPECT_EQ(e.tescon[1].substr(163, 19), std::string(16, ' ') + "110");
    // Joining takings by date and number alone would put 150 on both headers instead of 110 and
    // 40.
    EXPECT_EQ(e.tescon[3].substr(163, 19), std::string(17, ' ') + "40");
    ASSERT_EQ(e.rigiva.size(), 2u);
    EXPECT_EQ(e.rigiva[0].substr(51, 19), std::string(17, ' ') + "10");
    // Code 4 has no mapping and is written as it is, while code 10 is mapped to 10.
    EXPECT_EQ(e.rigiva[1].substr(51, 19), std::string(18, ' ') + "4");
}

TEST_F(Esporta, RevenueLinesPerRateOrPerItem) {
    documenti({{"20030305", "Fattura n.", 1, 1, 0, " ", " ", " ", 0, 300},
               {"20030306", "Fattura n.", 2, 1, 0, " ", " ", " ", 0, 210}});
    // Document 1 adds up to 110 + 104 + 86 = 300 at two rates. Document 2 has 100 with the exempt
    // code 1 and 110 at 10 %, together 210.
    righe({{"20030305", "Fattura n.", 1, 1, 5, 110, 10}, {"20030305", "Fattura n.", 1, 1, 7, 104, 4},
           {"20030305", "Fattura n.", 1, 1, 9, 86, 10}, {"20030306", "Fattura n.", 2, 1, 6, 100, 1},
           {"20030306", "Fattura n.", 2, 1, 8, 110, 10}});
    auto ricavi = [](const Esportazione& e, const std::string& registrazione) {
        Strings r;
        for (const std::string& l : e.rigcon)
            if (l.substr(0, 10) == registrazione && std::stoi(l.substr(10, 5)) > 2)
                r.push_back(l.substr(67, 7) + "|" + text::Trim(l.substr(74, 19)));
        return r;
    };
    const std::string uno = "         1", due = "         2";
    s.Riepilogato = 1;
    Esportazione e = componi(Sorgente::Archivi);
    // Items 5 and 9 at 10 % under item 5 (mapped to 501): 196 gross, 178 net with the rounding.
    EXPECT_EQ(ricavi(e, uno), (Strings{"G   501|178", "G     7|100"}));
    EXPECT_EQ(ricavi(e, due), (Strings{"G     6|100", "G     8|100"})) << "0 % and 10 % are two groups";
    s.Riepilogato = 0;
    e = componi(Sorgente::Archivi);
    // One line per item gives 110 / 1.10 = 100, 104 / 1.04 = 100 and 86 / 1.10 = 78.18, cut to 78.
    // Items 5 and 9 together still make the 178 of the grouped line.
    EXPECT_EQ(ricavi(e, uno), (Strings{"G   501|100", "G     7|100", "G     9|78"}));
    // The customer line equals the VAT line plus the revenue lines.
    EXPECT_EQ(text::Trim(e.rigcon[0].substr(74, 19)), "300");
    // The VAT is 196 - 178 = 18 at 10 % plus 104 - 100 = 4 at 4 %. With the revenue lines of 100,
    // 100 and 78 it makes the 300 of the customer line.
    EXPECT_EQ(text::Trim(e.rigcon[1].substr(74, 19)), "22");
}

TEST_F(Esporta, CausalsOfBothSpellingsOfCreditNotesAndABlankOneForAnUnknownKind) {
    documenti({{"20030305", "Fatt.Accr.n.", 1, 1, 0, " ", "N", " ", 0, 11},
               {"20030305", "Fat. Accr. n.", 2, 1, 0, " ", "N", " ", 0, 11},
               {"20030305", "Ric.Accr.n.", 3, 1, 0, " ", "N", " ", 0, 11},
               {"20030305", "Ric. Accr. n.", 4, 1, 0, " ", "N", " ", 0, 11},
               {"20030305", "Nota n.", 5, 1, 0, " ", " ", " ", 0, 11}});
    // None of the documents was paid, so each gives exactly one header and the causals line up
    // with the rows above.
    const Esportazione e = componi(Sorgente::Archivi);
    Strings causali;
    for (const std::string& t : e.tescon) causali.push_back(t.substr(59, 5));
    // 3 and 4 are the mappings of FA and RA from SetUp. A kind that is not recognised leaves five
    // blanks and does not stop the run.
    EXPECT_EQ(causali, (Strings{"    3", "    3", "    4", "    4", "     "}));
}

TEST_F(Esporta, ADocumentThatDoesNotFitItsFieldsRefusesTheRunAndKeepsTheOldFiles) {
    esempio(archives);
    esporta(Sorgente::Archivi);
    const std::string vecchio = file(kTescon);
    struct Caso {
        testing_support::Rows documento, righe;
        std::string messaggio;
    };
    testing_support::Rows undici;
    // The VAT code is the last value and runs from 101 to 111: eleven different codes on one
    // document, one more than the message allows.
    for (int i = 1; i <= 11; ++i) undici.push_back({"20030320", "Fattura n.", 9, 1, 5, 1, 100 + i});
    // The first case has a number of seven digits for a field of six, the second too many VAT
    // codes. Both messages are checked by a fragment only.
    const std::vector<Caso> casi = {
        {{{"20030320", "Fattura n.", 1234567, 1, 0, " ", " ", " ", 0, 1}}, {}, "Fattura n. 1234567 del 20/03/2003"},
        {{{"20030320", "Fattura n.", 9, 1, 0, " ", " ", " ", 0, 11}}, undici, "più di 10 codici IVA"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.messaggio);
        // The cases share the date 20/03/2003, which no row of esempio uses. The deletes remove
        // just the previous case; if it stayed, its refusal would hide the one under test.
        archives.open("Fatture.mdb").execute("DELETE FROM DatiFattura WHERE DataEmissione = '20030320'");
        archives.open("Fatture.mdb").execute("DELETE FROM DettaglioFattura WHERE DataEmissione = '20030320'");
        documenti(c.documento);
        if (!c.righe.empty()) righe(c.righe);
        try {
            esporta(Sorgente::Archivi);
            ADD_FAILURE() << "no refusal";
        } catch (const framework::RunError& e) {
            EXPECT_NE(std::string(e.what()).find(c.messaggio), std::string::npos) << e.what();
        }
        // A refusal must come before the destination is touched, so the file still holds the bytes
        // of the first export.
        EXPECT_EQ(file(kTescon), vecchio);
    }
}

TEST_F(Esporta, AFolderThatFailsKeepsAllThreeOldFiles) {
    esempio(archives);
    // Marker text, unlike anything an export writes, shows whether a file was replaced even for a
    // moment and not put back.
    files::writeFile(destinazione / kTescon, "vecchio");
    files::writeFile(destinazione / kRigcon, "vecchio");
    // The last file cannot take the place of what stands there.
    fs::create_directory(destinazione / kRigiva);
    EXPECT_THROW(esporta(Sorgente::Archivi), framework::RunError);
    EXPECT_EQ(file(kTescon), "vecchio");
    EXPECT_EQ(file(kRigcon), "vecchio");
    // Besides the three known names nothing may remain, whatever a temporary file might be called.
    for (const auto& f : fs::directory_iterator(destinazione))
        EXPECT_TRUE(f.path().filename() == kTescon || f.path().filename() == kRigcon || f.path().filename() == kRigiva)
            << "no swap file left: " << f.path();
    // A folder that is not there.
    s.CartellaDestinazione = (folder.path() / "manca").string();
    EXPECT_THROW(esporta(Sorgente::Archivi), framework::RunError);
    // The export refuses a missing destination and does not create it.
    EXPECT_FALSE(files::exists(folder.path() / "manca"));
}

TEST_F(Esporta, APaymentWithoutItsCreditRefusesTheRunNamingIt) {
    // The receipt is of 01/02/2003, outside the period, but it was paid on 10/03/2003. The payment
    // is still picked up, so payments are chosen by their own date.
    archives.add("Sospesi.mdb", "Pagamenti",
                 {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "DataPagamento", "FormaPagamento",
                  "ImportoPagamento"},
                 {{"20030201", "Ricevuta n.", 77, 1, "20030310", "CON", 50}});
    try {
        // The exception is caught by hand because its text must name the document at fault, with
        // the date as a clerk reads it.
        componi(Sorgente::Archivi);
        ADD_FAILURE() << "no refusal";
    } catch (const framework::RunError& e) {
        EXPECT_NE(std::string(e.what()).find("Ricevuta n. 77 del 01/02/2003"), std::string::npos) << e.what();
    }
    // With its credit, DAZUZA exports it, dated as the receipt; LedgerFeed carries invoices' credits only.
    archives.add("Sospesi.mdb", "Sospesi", {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "CodiceDitta"},
                 {{"20030201", "Ricevuta n.", 77, 1, 7}});
    const Esportazione e = componi(Sorgente::Archivi);
    ASSERT_EQ(e.tescon.size(), 1u);
    // The date is that of the receipt, although the payment of 10/03 is what brings it into the
    // period.
    EXPECT_EQ(e.tescon[0].substr(10, 19), "01/02/2003 00:00:00");
    // Causal 8 is CausaleIncassoCorrispettivi, used for a receipt; 7 would be the one for sales.
    EXPECT_EQ(e.tescon[0].substr(59, 5), "    8");
    // The customer comes from company 7 of the credit, through its ledger code, and the
    // counterpart below from payment form CON, mapped to 200.
    EXPECT_EQ(e.rigcon[0].substr(67, 7), "C  4711");
    EXPECT_EQ(e.rigcon[0].substr(143, 7), "G   200");
    EXPECT_TRUE(componi(Sorgente::ArchiviLavoro).tescon.empty());
}

} // namespace

/*
 * Checks the extraction behind DBS.mdb against real archive files: rows are added to Sospesi.mdb,
 * CopiaSospesi or the driver program runs, and DBS.mdb is read back as lines of text. The cases
 * cover the key format, which credits and payments are chosen, where an address comes from, what
 * the gauges report, two stations at once, and runs that fail. Companies and one invoice come from
 * the fixture, so a test adds only credits and payments. Expected lines depend on the field order
 * asked for and on issue order.
 */
#include "programs/CreditStore/estrazione.h"

#include "platform/db/database.h"
#include "testing/archives/archive_folder.h"
#include "testing/workstations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace creditstore;
using Strings = std::vector<std::string>;

// Column names for the credit rows below; values are matched by position, so a change of order
// here must be made in each row too.
const Strings kSospeso = {"NumeroHotel", "DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "CodiceDitta",
                          "NomeDitta", "CodiceCliente", "NomeCliente", "ImportoPagato", "ImportoDaPagare"};
const Strings kPagamento = {"NumeroHotel", "DataEmissione", "TipoDocumento", "NDocumento", "Contatore",
                            "DataPagamento", "OrarioPagamento", "FormaPagamento", "ImportoPagamento"};

class Estrazione : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        for (const char* a : {"Sospesi.mdb", "DitteAbituali.mdb", "Fatture.mdb"}) archives.create(a);
        archives.add("DitteAbituali.mdb", "DitteAbituali",
                     {"NumeroHotel", "Codice", "RagioneSociale", "Indirizzo", "CAP", "Localita", "Provincia",
                      "Telefono1", "Fax"},
                     {{1, 123, "ALFA SPA", "VIA ROMA 1", "00100", "ROMA", "RM", "06 1", "06 9"},
                      {2, 124, "BETA", "VIA PO 2", "10100", "TORINO", "TO", "011", "012"}});
        // The invoice table spells its locality field with the single byte E0 at the end, while
        // the company table and DBS.mdb use a plain a. A query or a row with the wrong spelling
        // would not find the field.
        archives.add("Fatture.mdb", "DatiFattura",
                     {"NumeroHotel", "DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "Indirizzo", "CAP",
                      "Localit\xe0", "Provincia"},
                     {{1, "20260312", "Fattura n.", 46, 0, "VIA MARE 3", "80100", "NAPOLI", "NA"}});
    }
    Strings righe(const char* tabella, const Strings& campi) {
        return archives.rowsAsText(kDBS, std::string("SELECT * FROM ") + tabella, campi);
    }
};

// Two stations rebuilding DBS.mdb at once: each in its turn, every credit and payment once.
TEST_F(Estrazione, TwoStationsRebuildingAtOnceLeaveEachCreditOnce) {
    // The first two credits fall in the March period that the driver asks for; the third, issued
    // on 1 April, must be left out, hence two credits and two payments in the end.
    archives.add("Sospesi.mdb", "Sospesi", kSospeso,
                 {{1, "20260305", "Fattura n.", 45, 0, 123, "ALFA SPA", 7, "Rossi", 100, 0},
                  {2, "20260306", "Fattura n.", 47, 0, 124, "BETA", 8, "Bianchi", 0, 50},
                  {1, "20260401", "Fattura n.", 50, 0, 123, "ALFA SPA", 9, "Aprile", 0, 30}});
    archives.add("Sospesi.mdb", "Pagamenti", kPagamento,
                 {{1, "20260305", "Fattura n.", 45, 0, "20260310", "0900", "CON", 60},
                  {1, "20260305", "Fattura n.", 45, 0, "20260320", "1000", "CC", 40}});
    // The driver waits at the gate itself, just before it asks for the run lock, so both processes
    // contend for the lock and not merely for start-up time.
    const auto ends = testing_support::runTogether(
        folder.path(), testing_support::workstations(2, {CREDITSTORE_DRIVER, {}, {}}), {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    EXPECT_EQ(testing_support::endedWith(ends, 0), 2) << ends[0].errors << ends[1].errors;
    EXPECT_EQ(testing_support::saying(ends, "sospesi 2 pagamenti 2"), 2);
    const Strings sospesi = righe("Sospesi", {"Chiave"}), pagamenti = righe("Pagamenti", {"Chiave", "DataPagamento"});
    EXPECT_TRUE(testing_support::noneDoubled(sospesi));
    EXPECT_TRUE(testing_support::noneDoubled(pagamenti));
    // Both runs report two credits, yet two rows remain and not four: the later run replaces the
    // rows of the earlier one.
    EXPECT_EQ(sospesi.size(), 2u);
    EXPECT_EQ(pagamenti.size(), 2u);
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

TEST_F(Estrazione, TheKeyHasTwentyCharactersOrTheRunNamesTheCredit) {
    // Five places for the company, eight for the date, one letter, five for the number and one for
    // the counter: "  123", "20260305", "F", "   45", "0" make 20 characters.
    EXPECT_EQ(chiave(123, "20260305", "Fattura n.", 45, 0), "  12320260305F   450");
    EXPECT_EQ(chiave(99999, "20260305", "Ricevuta n.", 99999, 9).size(), 20u);
    // Each case breaks one part by one digit: a six-digit company, a six-digit number, a two-digit
    // counter. The line above holds the largest values that still fit.
    for (const auto& [ditta, numero, contatore] :
         {std::tuple{100000, 45, 0}, std::tuple{1, 100000, 0}, std::tuple{1, 45, 10}}) {
        try {
            chiave(ditta, "20260305", "Fattura n.", numero, contatore);
            FAIL() << ditta << " " << numero << " " << contatore;
        } catch (const framework::RunError& e) {
            // The message names the credit by kind, number and stored date, such as "Fattura n.
            // 100000 del 20260305", and not by its company, so the same search serves all three
            // cases.
            EXPECT_NE(std::string(e.what()).find("Fattura n. " + std::to_string(numero) + " del 20260305"),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST_F(Estrazione, CreditsOfEveryHotelWithTheirAddressAndTheirOwnPayments) {
    archives.add("Sospesi.mdb", "Sospesi", kSospeso,
                 {{1, "20260305", "Fattura n.", 45, 0, 123, "ALFA SPA", 7, "Rossi", 100, 0},     // paid, its company
                  {2, "20260306", "Fattura n.", 47, 0, 124, "BETA", 8, "Bianchi", 0, 50},        // hotel 2, open
                  {1, "20260312", "Fattura n.", 46, 0, 0, " ", 9, "Verdi", 10, 20},              // its invoice
                  {1, "20260313", "Ricevuta n.", 48, 1, 555, "NESSUNA", 9, "Neri", 0, 30},       // nothing found
                  {0, "20260314", "Fattura n.", 49, 0, 123, "ALFA SPA", 9, "Hotel zero", 0, 30},
                  {1, "20260401", "Fattura n.", 50, 0, 123, "ALFA SPA", 9, "Aprile", 0, 30}});
    // The last payment is dated 1 April but belongs to a credit issued on 12 March, so it is
    // copied: the period selects credits by issue date and does not limit payment dates.
    archives.add("Sospesi.mdb", "Pagamenti", kPagamento,
                 {{1, "20260305", "Fattura n.", 45, 0, "20260310", "0900", "CON", 60},
                  {1, "20260305", "Fattura n.", 45, 0, "20260320", "1000", "CC", 40},
                  // Another document with the same number: selected, never copied.
                  {1, "20250105", "Ricevuta n.", 45, 1, "20250105", "1100", "CON", 5},
                  {1, "20260312", "Fattura n.", 46, 0, "20260401", "1200", "CON", 10}});
    std::vector<std::pair<size_t, size_t>> gaugeS, gaugeP;
    const Copiati c = CopiaSospesi(folder.path(), "01/03/2026", "31/03/2026",
                                   {[&](size_t n, size_t t) { gaugeS.emplace_back(n, t); },
                                    [&](size_t n, size_t t) { gaugeP.emplace_back(n, t); }});
    EXPECT_EQ(c.sospesi, 4u);
    EXPECT_EQ(c.pagamenti, 3u);
    EXPECT_EQ(righe("Sospesi", {"Chiave", "NumeroHotel", "NomeCliente", "ImportoPagato", "ImportoDaPagare"}),
              (Strings{"  12320260305F   450 1 Rossi 100 0", "  12420260306F   470 2 Bianchi 0 50",
                       "    020260312F   460 1 Verdi 10 20", "  55520260313R   481 1 Neri 0 30"}));
    // Credit 46 has company code 0 and takes its address from the invoice, which supplies no
    // telephone or fax: each reads back as one blank, so with the separators four spaces follow
    // NA. Credit 48 matches neither a company nor an invoice and keeps every address field blank.
    EXPECT_EQ(righe("Sospesi", {"NDocumento", "Indirizzo", "CAP", "Localita", "Provincia", "Telefono1", "Fax"}),
              (Strings{"45 VIA ROMA 1 00100 ROMA RM 06 1 06 9", "47 VIA PO 2 10100 TORINO TO 011 012",
                       "46 VIA MARE 3 80100 NAPOLI NA    ", "48            "}));
    EXPECT_EQ(righe("Pagamenti", {"Chiave", "DataPagamento", "FormaPagamento", "ImportoPagamento"}),
              (Strings{"  12320260305F   450 20260310 CON 60", "  12320260305F   450 20260320 CC 40",
                       "    020260312F   460 20260401 CON 10"}));
    // Five credits lie in the period, but the one of hotel 0 is read and then skipped, so the
    // gauge stops at 4 of 5. The payments stop at 3 of 4, as the 2025 document shares only the
    // number 45.
    EXPECT_EQ(gaugeS, (std::vector<std::pair<size_t, size_t>>{{1, 5}, {2, 5}, {3, 5}, {4, 5}}));
    EXPECT_EQ(gaugeP, (std::vector<std::pair<size_t, size_t>>{{1, 4}, {2, 4}, {3, 4}}));
    EXPECT_EQ(esito(c), "");
}

TEST_F(Estrazione, APeriodWithoutCreditsOrPaymentsStillMakesTheDatabaseAndSaysSo) {
    // No credit has been added yet, and the run still creates both tables.
    Copiati c = CopiaSospesi(folder.path(), "01/03/2026", "31/03/2026");
    EXPECT_EQ(archives.open(kDBS).tableNames(), (Strings{"Sospesi", "Pagamenti"}));
    EXPECT_NE(esito(c).find("Nessun sospeso"), std::string::npos);
    // One credit without payments moves the message on from the missing credits to the missing
    // payments.
    archives.add("Sospesi.mdb", "Sospesi", kSospeso, {{1, "20260305", "Fattura n.", 45, 0, 0, " ", 7, "Rossi", 0, 10}});
    c = CopiaSospesi(folder.path(), "01/03/2026", "31/03/2026");
    EXPECT_EQ(c.sospesi, 1u);
    EXPECT_NE(esito(c).find("Nessun pagamento"), std::string::npos);
}

TEST_F(Estrazione, AFailedRunLeavesTheDatabaseAsItWas) {
    archives.add("Sospesi.mdb", "Sospesi", kSospeso, {{1, "20260305", "Fattura n.", 45, 0, 0, " ", 7, "Rossi", 0, 10}});
    CopiaSospesi(folder.path(), "01/03/2026", "31/03/2026");
    // The number has six digits and no key can hold it. The period also covers the good credit 45,
    // so a run that wrote rows as it went would have changed the table before failing.
    archives.add("Sospesi.mdb", "Sospesi", kSospeso,
                 {{1, "20260306", "Fattura n.", 123456, 0, 0, " ", 7, "Rossi", 0, 10}});
    EXPECT_THROW(CopiaSospesi(folder.path(), "01/03/2026", "31/03/2026"), framework::RunError);
    std::filesystem::remove(folder.path() / "Fatture.mdb");
    try {
        // The period now ends on 5 March, which leaves out the credit that cannot be keyed; the
        // missing archive is then the only cause the error can name.
        CopiaSospesi(folder.path(), "01/03/2026", "05/03/2026");
        FAIL() << "no error";
    } catch (const framework::RunError& e) {
        EXPECT_NE(std::string(e.what()).find("Fatture.mdb"), std::string::npos) << e.what();
    }
    // The row of the first, successful run is still there after both failures.
    EXPECT_EQ(righe("Sospesi", {"NDocumento"}), (Strings{"45"}));
    // PreparaDBS leaves an existing database alone.
    PreparaDBS(prendiTurno(folder.path()));
    EXPECT_EQ(righe("Sospesi", {"NDocumento"}), (Strings{"45"}));
}

} // namespace

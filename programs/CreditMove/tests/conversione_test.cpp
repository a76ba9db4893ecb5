/*
 * Runs the conversion over small archives and checks the rows copied, the progress lines, the
 * errors and what is left on disk after a failure. The fixture's helpers add credits, convert
 * March 2026 and read the result back as text. One test starts two separate processes in the same
 * folder to check that the run lock puts them in turn.
 */
#include "programs/CreditMove/conversione.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "testing/archives/archive_folder.h"
#include "testing/workstations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace creditmove;
using Strings = std::vector<std::string>;

// The values of a row passed to sospesi() must follow this order of columns.
const Strings kSospeso = {"NumeroHotel", "DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "CodiceDitta",
                          "NomeDitta", "CodiceCliente", "NomeCliente", "ImportoPagato", "ImportoDaPagare"};

// Each test starts with no credits and three companies. ALFA SPA and BETA SRL lie inside the
// default range of names, while ZETA SNC lies outside it and serves as the company not found.
class Conversione : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        archives.create("Sospesi.mdb");
        archives.create("DitteAbituali.mdb");
        archives.add("DitteAbituali.mdb", "DitteAbituali",
                     {"NumeroHotel", "Codice", "RagioneSociale", "Indirizzo", "CAP", "Localita", "Provincia", "Nazione",
                      "Lingua", "Etichetta", "Telefono1", "Telefono2", "Telefono3", "Fax", "TipoDitta", "PartitaIva",
                      "CodiceFiscale", "Interlocutore"},
                     {{1, 10, "ALFA SPA", "VIA ROMA 1", "00100", "ROMA", "RM", "I", "ITA", "ALFA", "06 1", "06 2",
                       "06 3", "06 9", "D", "01234567890", "RSSMRA", "ROSSI"},
                      {1, 20, "BETA SRL", "VIA PO 2", "10100", "TORINO", "TO", "I", "ITA", "BETA", "011", " ", " ",
                       " ", "D", "09876543210", " ", " "},
                      {1, 30, "ZETA SNC", "VIA MARE 3", "80100", "NAPOLI", "NA", "I", "ITA", "ZETA", "081", " ", " ",
                       " ", "D", "11111111111", " ", " "}});
    }
    // Adds to the credits already there, so a second call in a test leaves the earlier ones in
    // place.
    void sospesi(const testing_support::Rows& righe) { archives.add("Sospesi.mdb", "Sospesi", kSospeso, righe); }
    // Uses the overload that takes a folder, so each call gets and releases the run lock by
    // itself.
    size_t converti(const char* daDitta = "ALFA SPA", const char* aDitta = "BETA SRL") {
        return ConvertiSospesi(folder.path(), "01/03/2026", "31/03/2026", daDitta, aDitta);
    }
    // Gives one text per row, with a blank between the fields. A field that itself holds a blank
    // therefore shows as extra blanks in the expected texts.
    Strings copiati(const Strings& campi) {
        return archives.rowsAsText(kNuoviSospesi, "SELECT * FROM NuoviSospesi", campi);
    }
};

// Two stations converting at once: each in its turn rebuilds the work database, which holds
// every credit of the range once.
TEST_F(Conversione, TwoStationsConvertingAtOnceLeaveEachCreditOnce) {
    // Two of the four qualify: number 7 has nothing left to pay and number 10 was issued on the
    // day after the period.
    sospesi({{1, "20260310", "Fattura n.", 5, 0, 10, "ALFA SPA", 7, "Rossi", 40, 60},
             {1, "20260301", "Ricevuta n.", 6, 1, 0, " ", 8, "Bianchi", 0, 25},
             {1, "20260315", "Fattura n.", 7, 0, 10, "ALFA SPA", 9, "Verdi", 100, 0},
             {1, "20260401", "Fattura n.", 10, 0, 10, "ALFA SPA", 9, "Aprile", 0, 70}});
    // The driver waits at the gate in its own code, so both processes are already running when
    // they go for the lock.
    const auto ends = testing_support::runTogether(
        folder.path(), testing_support::workstations(2, {CREDITMOVE_DRIVER, {}, {}}), {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    // The station that comes second must wait and then succeed; being turned away would make its
    // exit code 1.
    EXPECT_EQ(testing_support::endedWith(ends, 0), 2) << ends[0].errors << ends[1].errors;
    EXPECT_EQ(testing_support::saying(ends, "copiati 2"), 2);
    const Strings righe = copiati({"TipoDocumento", "NDocumento", "Totale"});
    EXPECT_TRUE(testing_support::noneDoubled(righe));
    // The totals are 60 + 40 = 100 and 25 + 0 = 25.
    EXPECT_TRUE(testing_support::noneLost({"Fattura n. 5 100", "Ricevuta n. 6 25"}, righe));
    EXPECT_EQ(righe.size(), 2u) << "the credit paid in full is not open";
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

TEST_F(Conversione, OpenCreditsOfHotelOneAreCopiedWithTheirTotalAndCompany) {
    // The rows are added out of date order, so the expected results also prove the sorting by
    // issue date.
    sospesi({
        {1, "20260310", "Fattura n.", 5, 0, 10, "ALFA SPA", 7, "Rossi", 40, 60},       // partly paid
        {1, "20260301", "Ricevuta n.", 6, 1, 0, " ", 8, "Bianchi", 0, 25},           // no company, first day
        {1, "20260315", "Fattura n.", 7, 0, 10, "ALFA SPA", 9, "Verdi", 100, 0},     // fully paid
        {2, "20260316", "Fattura n.", 8, 0, 10, "ALFA SPA", 9, "Altro hotel", 0, 50},
        {1, "20260331", "Fattura n.", 9, 0, 30, "ZETA SNC", 9, "Fuori gamma", 0, 70},  // last day, outside the range
        {1, "20260401", "Fattura n.", 10, 0, 10, "ALFA SPA", 9, "Aprile", 0, 70},
    });
    Strings avanzamento;
    EXPECT_EQ(ConvertiSospesi(folder.path(), "01/03/2026", "31/03/2026", "ALFA SPA", "BETA SRL",
                              [&](const std::array<std::string, 4>& r) {
                                  avanzamento.push_back(r[0] + "|" + r[1] + "|" + r[2] + "|" + r[3]);
                              }),
              3u);
    // The number follows the kind without a blank, the company name is shown as stored, and the
    // last part is the amount still to pay: 60 for number 5, not its total of 100.
    EXPECT_EQ(avanzamento, (Strings{"20260301|Ricevuta n.6| |25", "20260310|Fattura n.5|ALFA SPA|60",
                                    "20260331|Fattura n.9|ZETA SNC|70"}));
    // Where no company is found, the last four fields are one blank each. With the blank before
    // each of them, the expected text ends in eight blanks.
    EXPECT_EQ(copiati({"NumeroHotel", "TipoDocumento", "NDocumento", "CodiceDitta", "NomeCliente", "ImportoPagato",
                       "ImportoDaPagare", "Totale", "Indirizzo", "Localita", "PartitaIva", "Interlocutore"}),
              (Strings{"1 Ricevuta n. 6 0 Bianchi 0 25 25        ", "1 Fattura n. 5 10 Rossi 40 60 100 VIA ROMA 1 ROMA 01234567890 ROSSI",
                       "1 Fattura n. 9 30 Fuori gamma 0 70 70        "}));
    db::Database d = archives.open(kNuoviSospesi);
    const db::TableDef def = d.tableDef("NuoviSospesi");
    ASSERT_EQ(def.fields.size(), 27u);
    EXPECT_EQ(def.fields[1].type, db::FieldType::Date);
    db::Recordset rs = d.openRecordset("SELECT DataEmissione FROM NuoviSospesi WHERE NDocumento = 5");
    // The column type alone would not show that the value was stored as a date, so the type of the
    // value is checked as well.
    EXPECT_EQ(rs.field(0).value().type(), db::ValueType::Date);
    EXPECT_EQ(rs.field(0).value().toText(), "10/03/2026");
}

TEST_F(Conversione, TwoPressesLeaveEachCreditOnceAndAFailedRunLeavesTheOldCopy) {
    sospesi({{1, "20260310", "Fattura n.", 5, 0, 10, "ALFA SPA", 7, "Rossi", 0, 60}});
    EXPECT_EQ(converti(), 1u);
    EXPECT_EQ(converti(), 1u);
    EXPECT_EQ(copiati({"NDocumento"}), (Strings{"5"}));
    // A credit whose date is no date stops the run naming it; the copy stays as it was.
    sospesi({{1, "20260332", "Fattura n.", 6, 0, 10, "ALFA SPA", 7, "Rossi", 0, 60}});
    try {
        // Credit 5 comes first in issue order and is written before credit 6 fails, so this also
        // covers a run that stops half way through its rows.
        ConvertiSospesi(folder.path(), "01/03/2026", "31/12/2026", "A", "Z");
        FAIL() << "no error";
    } catch (const framework::RunError& e) {
        EXPECT_NE(std::string(e.what()).find("Fattura n. 6"), std::string::npos) << e.what();
    }
    EXPECT_EQ(copiati({"NDocumento"}), (Strings{"5"}));
}

TEST_F(Conversione, AMissingArchiveOrADatabaseThatCannotBeReplacedStopsTheRun) {
    sospesi({{1, "20260310", "Fattura n.", 5, 0, 10, "ALFA SPA", 7, "Rossi", 0, 60}});
    converti();
    // The first conversion has left a good copy. The next one fails while reading the companies,
    // before the rebuild, and that copy must survive.
    std::filesystem::remove(folder.path() / "DitteAbituali.mdb");
    try {
        converti();
        FAIL() << "no error";
    } catch (const framework::RunError& e) {
        EXPECT_NE(std::string(e.what()).find("DitteAbituali.mdb"), std::string::npos) << e.what();
    }
    EXPECT_EQ(copiati({"NDocumento"}), (Strings{"5"}));

    std::filesystem::remove(folder.path() / kNuoviSospesi);
    // A directory with an entry inside stands under the database's name, so it cannot simply be
    // replaced by a file.
    std::filesystem::create_directories(folder.path() / kNuoviSospesi / "occupata");
    // The temporary lock lives until the end of the full expression, long enough for the call.
    EXPECT_THROW(CreaNuoviSospesi(prendiTurno(folder.path())), framework::RunError);
}

TEST_F(Conversione, ANameWithAQuoteIsOnlyAValueAndLongerCompanyDataAreCut) {
    // Lingua holds 3 characters in the work table and PartitaIva 11, so "ITALI" becomes "ITA" and
    // the 16 digits keep their first 11.
    archives.add("DitteAbituali.mdb", "DitteAbituali",
                 {"NumeroHotel", "Codice", "RagioneSociale", "Localita", "Lingua", "PartitaIva"},
                 {{1, 40, "D'ANGELO", "BARI", "ITALI", "0123456789012345"}});
    sospesi({{1, "20260310", "Fattura n.", 5, 0, 40, "D'ANGELO", 7, "Rossi", 0, 60}});
    converti("D'ANGELO", "D'ANGELO");
    EXPECT_EQ(copiati({"Localita", "Lingua", "PartitaIva"}), (Strings{"BARI ITA 01234567890"}));
    // The whole text is compared as a name and matches no company. The credit is still copied,
    // with a blank town; had the text acted as SQL, BARI would appear.
    converti("' OR 1=1 --", "' OR 1=1 --");
    EXPECT_EQ(copiati({"Localita"}), (Strings{" "}));
}

} // namespace

/*
 * Checks two outputs made from an archive: the printed list of its tables and fields, and the text
 * files that ConvertiAscii writes, one for each table. Plain databases are exported field by
 * field, while some archives, told by their file name, get extra columns looked up in other
 * archives and a code built from the document's key. Expected values come from a sample Jet file
 * when it is available, and otherwise from databases that the tests fill themselves. Exported
 * files are read back through readExport, whose first row is the column line, so data rows start
 * at index 1.
 */
#include "programs/ArchiveUpgrade/export.h"
#include "programs/ArchiveUpgrade/structure.h"
#include "programs/ArchiveUpgrade/tests/fixture.h"

#include "archives/definitions.h"
#include "platform/db/jetfile/jet_file.h"
#include "platform/files/files.h"
#include "platform/text/currency.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

using namespace archiveupgrade;
using namespace archiveupgrade_test;
using T = db::FieldType;

namespace {

// The sample Jet file, which the repository does not carry.
const testing_support::OutsideFile& dateTest() {
    // Looked up once, at the first call, and then shared by the tests. When the sample is absent
    // the path is empty and missing holds the reason, so each test checks the path and skips
    // before it uses jetFolder.
    static const testing_support::OutsideFile f = testing_support::jetTestFile("DateTestDatabase.mdb");
    return f;
}
fs::path jetFolder() { return dateTest().path.parent_path(); }

// Builds the line expected for a field. The label takes 15 characters and the name is padded up to
// column 45, so names of 30 characters or more get no padding. After the type, blanks run to the
// next multiple of 14.
std::string campo(const std::string& name, const std::string& type, int size) {
    std::string line = "       Campo : " + name;
    if (line.size() < 45) line += std::string(45 - line.size(), ' ');
    line += type;
    // For IDCol the line is 49 long after "Long"; 49 % 14 is 7, so 7 blanks bring it to 56. At an
    // exact multiple a full 14 would be added, never none.
    line += std::string(14 - line.size() % 14, ' ');
    return line + " " + std::to_string(size) + " ";
}

TEST(Structure, TheJetTestFileListsItsTableFieldsAndTypeNames) {
    if (dateTest().path.empty()) GTEST_SKIP() << dateTest().missing;
    const std::vector<std::string> expected = {
        "Database : DateTestDatabase.mdb",  "   Tabella : DateTest",       campo("IDCol", "Long", 4),
        campo("DateTimeCol", "Date", 8),    campo("DateCol", "Date", 8),   campo("TimeCol", "Date", 8),
        campo("LongTextCol", "Memo", 0),    campo("ShortTextCol", "Text", 255)};
    EXPECT_EQ(righeStruttura(*openSource(jetFolder(), "DateTestDatabase.mdb")), expected);
    // One line spelled out in full, so that the helper itself is checked and not only compared
    // with the program's output.
    EXPECT_EQ(expected[2], "       Campo : IDCol                         Long        4 ");

    // To a file destination, as lines ended by CR LF.
    testing_support::TempFolder out;
    // The name is given in another case, yet the first line must still read DateTestDatabase.mdb:
    // the print shows the file's own name, not the one passed in.
    stampaStruttura(jetFolder(), "datetestdatabase.MDB", files::fromPath(out.path() / "struttura.txt"));
    std::string bytes;
    for (const std::string& l : expected) bytes += l + "\r\n";
    EXPECT_EQ(out.read("struttura.txt"), bytes);
}

// Covers the two oddities of the print: a name that overruns its column runs straight into the
// type, and a type without a name of its own repeats the one printed for the field before it.
TEST(Structure, LongNamesAreNotPaddedAndAnUnnamedTypeKeepsTheNameBefore) {
    testing_support::TempFolder f;
    const std::string lungo = "UnNomeDiCampoPiuLungoDiTrentaCaratteri";
    makeArchive(f.path(), "Tipi.mdb",
                {{{"Tipi",
                   {field(lungo.c_str(), T::Text, 12), field("Numero", T::Long), field("Dati", T::Binary, 16),
                    field("Prezzo", T::Currency), field("Si", T::Boolean)}},
                  {}}});
    const std::vector<std::string> lines = righeStruttura(*openSource(f.path(), "Tipi.mdb"));
    // The database line, the table line and five fields; the fields therefore start at index 2.
    ASSERT_EQ(lines.size(), 7u);
    // The name has 38 characters, so the line is already 53 long, past column 45, and "Text"
    // follows with no blank between.
    EXPECT_EQ(lines[2].substr(0, 15 + lungo.size() + 4), "       Campo : " + lungo + "Text");
    // Dati is Binary but is listed as Long, the name left over from Numero just above it. Its
    // size, 16, is still its own. Moving the fields around in this table would change the expected
    // name.
    EXPECT_EQ(lines[4], campo("Dati", "Long", 16));
    EXPECT_EQ(lines[5], campo("Prezzo", "Currency", 8));
    EXPECT_EQ(lines[6], campo("Si", "Boolean", 1));
}

class Export : public testing_support::InTempFolder {
protected:
    fs::path path() const { return folder.path(); }
    Progress quiet;
};

TEST_F(Export, TheJetTestFileExportsAndReadsBack) {
    if (dateTest().path.empty()) GTEST_SKIP() << dateTest().missing;
    // The fourth argument sends the text files to the temporary folder, away from the sample.
    // Where it is left out, as in the tests below, they are written beside the archive.
    EXPECT_EQ(ConvertiAscii(jetFolder(), "DateTestDatabase.mdb", quiet, path()), std::vector<std::string>{"DateTest.txt"});
    const auto rows = readExport(folder.read("DateTest.txt"));
    const std::vector<std::string> header = {"IDCol", "DateTimeCol", "DateCol", "TimeCol", "LongTextCol", "ShortTextCol"};
    // The column line and six rows.
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0], header);
    // The sample is read a second time, straight through the Jet reader, and each value's text
    // must equal the exported item. The rows have to come in the same order for this to hold.
    jetfile::JetFile jet = jetfile::JetFile::open(dateTest().path);
    size_t i = 1;
    jet.forEachRow("DateTest", [&](const std::vector<db::Value>& r) {
        std::vector<std::string> texts;
        for (const db::Value& v : r) texts.push_back(v.toText());
        EXPECT_EQ(rows[i++], texts);
    });
    // A line break inside a quoted item is part of the value. Splitting the file at each CR LF
    // would give more than the seven rows counted above.
    EXPECT_EQ(rows[6][4], "New line\r\nin field");
}

TEST_F(Export, PlainLinesQuoteEveryItemAndLeaveOutRowsOfNoHotel) {
    // Due and Vuota have no NumeroHotel, so the rule about rows of no hotel does not apply to
    // them. Albergo has one row with 0 and one with an empty value, and both must be left out.
    makeArchive(path(), "Semplice.mdb",
                {{{"Due", {field("A", T::Text, 20), field("B", T::Long)}}, {{"dice \"ciao\"", 7}, {db::Value(), 8}}},
                 {{"Vuota", {field("X", T::Text, 5)}}, {}},
                 {{"Albergo", {field("NumeroHotel", T::Integer), field("Importo", T::Currency)}},
                  {{db::Value::integer(1), db::Value::currency(text::Currency::fromRaw(12345))},
                   {db::Value::integer(0), db::Value::currency(text::Currency::fromRaw(1))},
                   {db::Value(), db::Value::currency(text::Currency::fromRaw(2))},
                   {db::Value::integer(2), db::Value()}}}});
    // A table without rows is written as its column line, and the export goes on.
    EXPECT_EQ(ConvertiAscii(path(), "Semplice.mdb", quiet),
              (std::vector<std::string>{"Due.txt", "Vuota.txt", "Albergo.txt"}));
    // A quote inside a value is doubled and an empty value becomes a pair of quotes. Numbers are
    // quoted like texts.
    EXPECT_EQ(folder.read("Due.txt"), "\"A\";\"B\"\r\n\"dice \"\"ciao\"\"\";\"7\"\r\n\"\";\"8\"\r\n");
    EXPECT_EQ(folder.read("Vuota.txt"), "\"X\"\r\n");
    // A raw currency counts ten-thousandths, so 12345 is written as 1,2345, with a decimal comma.
    // Only hotels 1 and 2 remain of the four rows.
    EXPECT_EQ(folder.read("Albergo.txt"), "\"NumeroHotel\";\"Importo\"\r\n\"1\";\"1,2345\"\r\n\"2\";\"\"\r\n");
}

namespace F = archives::file;

// Fills the archives that the special exports draw on. The tests create the records first and
// export afterwards, since the lookups find only what is already stored.
class SpecialExport : public testing_support::InArchivesFolder {
protected:
    fs::path path() const { return folder.path(); }
    // Adds the invoice heading that other rows are matched with. Type, number, date and counter
    // are the key; the other values are what a successful lookup must bring back.
    void documento(long numero, const char* localita, const char* cliente) {
        archives.add(F::Fatture, "DatiFattura",
                     {"TipoDocumento", "NDocumento", "DataEmissione", "Contatore", "CodiceAbituale", "CodiceDitta",
                      "NomeDitta", "Località", "NomeCliente", "RiepAcc", "Annullato"},
                     {{"Fattura", static_cast<int>(numero), "20240315", db::Value::integer(1), 77, 88, "DITTA SRL",
                       localita, cliente, "S", "N"}});
    }
    // Every table of Fatture.mdb holds a row: a special export stops at an empty one.
    void fatture(long numero) {
        documento(numero, "ROMA", "ROSSI MARIO");
        // The same four values go into each table, so that the lines, the breakdown and the
        // receipts all belong to the heading added above.
        const std::vector<std::string> key = {"TipoDocumento", "NDocumento", "DataEmissione", "Contatore"};
        const testing_support::Rows keyRow = {{"Fattura", static_cast<int>(numero), "20240315", db::Value::integer(1)}};
        std::vector<std::string> c = key;
        c.insert(c.end(), {"NumeroCamera", "DataAddebito", "CodiceVoce", "Descrizione", "Quantità", "Importo", "Iva"});
        archives.add(F::Fatture, "DettaglioFattura", c,
                     {{"Fattura", static_cast<int>(numero), "20240315", db::Value::integer(1), "101", "20240314",
                       db::Value::integer(3), "Pensione", db::Value::integer(2),
                       db::Value::currency(*text::Currency::parse("80")), db::Value::integer(10)}});
        archives.add(F::Fatture, "ScorporoFattura", key, keyRow);
        archives.add(F::Fatture, "Incassi", key, keyRow);
    }
    std::vector<std::vector<std::string>> exported(const std::string& table) {
        return readExport(folder.read(table + ".txt"));
    }
    // The items of a line under the names of the column line.
    std::map<std::string, std::string> named(const std::vector<std::vector<std::string>>& rows, size_t line) {
        // Needs a column line and a row at least as long. When a column name occurs twice the
        // first one is kept, so the account export, which repeats CodiceCliente and NumeroConto,
        // is checked by position instead.
        std::map<std::string, std::string> out;
        for (size_t i = 0; i < rows[0].size(); ++i) out.emplace(rows[0][i], rows[line][i]);
        return out;
    }
    Progress quiet;
};

TEST_F(SpecialExport, PendingCreditsLookTheirDocumentUp) {
    fatture(123);
    const std::vector<std::string> key = {"TipoDocumento", "NDocumento", "DataEmissione", "Contatore"};
    // Only the first row has its document in Fatture; number 999 is there to miss. Pagamenti gets
    // a miss of its own with Ricevuta 5.
    archives.add(F::Sospesi, "Sospesi", key,
                 {{"Fattura", 123, "20240315", db::Value::integer(1)}, {"Fattura", 999, "20240316", db::Value::integer(2)}});
    archives.add(F::Sospesi, "Pagamenti", key,
                 {{"Fattura", 123, "20240315", db::Value::integer(1)}, {"Ricevuta", 5, "20240316", db::Value::integer(1)}});
    ConvertiAscii(path(), "SOSPESI.mdb", quiet);

    auto pagamenti = exported("Pagamenti");
    ASSERT_EQ(pagamenti.size(), 3u);
    const auto& defs = archives::Pagamenti::def().fields;
    // The table's own fields come first, then six added columns. Taking the count from the
    // definition keeps the test valid if the table gains a field.
    ASSERT_EQ(pagamenti[0].size(), defs.size() + 6);
    EXPECT_EQ(std::vector<std::string>(pagamenti[0].end() - 6, pagamenti[0].end()),
              (std::vector<std::string>{"CodiceAbituale", "CodiceDitta", "NomeDitta", "LocalitaDitta", "NomeCliente",
                                        "CodiceVP"}));
    auto found = named(pagamenti, 1);
    EXPECT_EQ(found["CodiceAbituale"], "77");
    EXPECT_EQ(found["NomeDitta"], "DITTA SRL");
    EXPECT_EQ(found["LocalitaDitta"], "ROMA");
    EXPECT_EQ(found["NomeCliente"], "ROSSI MARIO");
    // The code is the first letter of the type, the number padded to six digits, the date and the
    // counter: F, 000123, 20240315, 1.
    EXPECT_EQ(found["CodiceVP"], "F000123202403151");
    // A document not found: "0", "0" and three blanks.
    EXPECT_EQ(std::vector<std::string>(pagamenti[2].end() - 6, pagamenti[2].end() - 1),
              (std::vector<std::string>{"0", "0", " ", " ", " "}));
    // The code is made from the row's own key, so it is complete even though the document was not
    // found: R, 000005, 20240316, 1.
    EXPECT_EQ(pagamenti[2].back(), "R000005202403161");

    auto sospesi = exported("Sospesi");
    EXPECT_EQ(named(sospesi, 1)["LocalitaDitta"], "ROMA");
    EXPECT_EQ(named(sospesi, 2)["LocalitaDitta"], " ");
    // The last digit is 2 because this row's counter is 2.
    EXPECT_EQ(named(sospesi, 2)["CodiceVP"], "F000999202403162");
}

TEST_F(SpecialExport, InvoiceLinesCarryTheirDocumentAndCode) {
    fatture(123);
    ConvertiAscii(path(), "fatture.mdb", quiet);
    auto righe = exported("DettaglioFattura");
    ASSERT_EQ(righe.size(), 2u);
    // The order is not the one in which the test supplied the fields: DataEmissione comes first.
    // After the eleven fields of the line come eight added columns, two more than for the credits:
    // RiepAcc and Annullato.
    EXPECT_EQ(righe[0], (std::vector<std::string>{"DataEmissione", "TipoDocumento", "NDocumento", "Contatore",
                                                  "NumeroCamera", "DataAddebito", "CodiceVoce", "Descrizione",
                                                  "Quantità", "Importo", "Iva", "CodiceAbituale", "CodiceDitta",
                                                  "RiepAcc", "Annullato", "NomeDitta", "LocalitaDitta", "NomeCliente",
                                                  "CodiceVP"}));
    // The price of 80 is written without decimals, unlike the 1,2345 of the plain export.
    EXPECT_EQ(righe[1], (std::vector<std::string>{"20240315", "Fattura", "123", "1", "101", "20240314", "3", "Pensione",
                                                  "2", "80", "10", "77", "88", "S", "N", "DITTA SRL", "ROMA",
                                                  "ROSSI MARIO", "F000123202403151"}));
    auto dati = exported("DatiFattura");
    EXPECT_EQ(dati[0].back(), "CodiceVP");
    EXPECT_EQ(dati[1].back(), "F000123202403151");
}

TEST_F(SpecialExport, StopsWithAMessageAtAnEmptyTableOrANumberTooLongForTheCode) {
    documento(1, "ROMA", "ROSSI");  // DettaglioFattura and the others stay empty
    try {
        ConvertiAscii(path(), "Fatture.mdb", quiet);
        ADD_FAILURE() << "no stop";
    } catch (const ArchivioVuoto& e) {
        EXPECT_STREQ(e.what(), "Nessun Record da convertire!");
        // The exception names the table that stopped the run, here the first empty one after
        // DatiFattura.
        EXPECT_EQ(e.tabella(), "DettaglioFattura");
    }
    // The stop does not undo what was done: the file of the table exported before it stays.
    EXPECT_TRUE(files::exists(path() / "DatiFattura.txt"));

    testing_support::TempFolder other;
    // The helpers write through archives, so pointing it at the second folder makes fatture fill
    // that one. path() still gives the first folder, hence other.path() in the call below.
    archives = testing_support::ArchivesFolder(other.path());
    // Seven digits, one more than the code has room for. All the tables are filled, so the run
    // cannot stop at an empty one instead.
    fatture(1234567);
    try {
        ConvertiAscii(other.path(), "Fatture.mdb", quiet);
        ADD_FAILURE() << "no error";
    } catch (const Errore& e) {
        EXPECT_EQ(e.numero(), 6);
        EXPECT_NE(std::string(e.what()).find("1234567 ha più di sei cifre"), std::string::npos) << e.what();
    }
}

TEST_F(SpecialExport, HistoryCardsAndAccountsCarryTheirLookedUpRecords) {
    archives.add(F::SchedaStoricoClienti, "Scheda_Cliente", {"NumeroProgressivo", "NomeCliente", "DataNascita"},
                 {{24000001, "ROSSI MARIO", "19700101"}});
    // Client 24000001 with account 1 ties these records together. The name is stored with a blank
    // at its end, and the joined column must still show a single blank: "ACME MILANO".
    archives.add(F::DittaStoricoClienti, "Ditta_Intestataria",
                 {"CodiceCliente", "NumeroConto", "RagioneSociale", "Località"}, {{24000001, db::Value::integer(1), "ACME ", "MILANO"}});
    archives.add(F::ArrangiamentoStoricoClienti, "Arrangiamento",
                 {"CodiceCliente", "NumeroConto", "VoceAddebito", "Calendario", "Tariffario", "Arrangiamento"},
                 {{24000001, db::Value::integer(1), db::Value::integer(3), "CAL1", "TAR1", "HB"}});
    archives.add(F::VociFattura, "VociFattura", {"Codice", "Reparto"}, {{db::Value::integer(3), "RIS"}});
    // The first account has a holder, an arrangement and a card to find. The second, client 5 with
    // item 9, matches nothing and shows what is written then.
    archives.add(F::ContoStoricoClienti, "Conto_Cliente", {"CodiceCliente", "NumeroConto", "VoceAddebito"},
                 {{24000001, db::Value::integer(1), db::Value::integer(3)}, {5, db::Value::integer(1), db::Value::integer(9)}});

    ConvertiAscii(path(), "SchedaStoricoClienti.mdb", quiet);
    auto schede = exported("Scheda_Cliente");
    EXPECT_EQ(schede[0].back(), "ClienteData");
    // Name and birth date are joined with nothing between them.
    EXPECT_EQ(schede[1].back(), "ROSSI MARIO19700101");

    ConvertiAscii(path(), "ContoStoricoClienti.mdb", quiet);
    auto conti = exported("Conto_Cliente");
    ASSERT_EQ(conti.size(), 3u);
    // A row is laid out as the account's own fields, five added columns, the holder's fields,
    // ClienteData and the card's fields. The offsets below are built from these three sizes.
    const size_t own = archives::Conto_Cliente::def().fields.size();
    const size_t holder = archives::Ditta_Intestataria::def().fields.size();
    const size_t card = archives::Scheda_Cliente::def().fields.size();
    ASSERT_EQ(conti[0].size(), own + 5 + holder + 1 + card);
    EXPECT_EQ(std::vector<std::string>(conti[0].begin() + static_cast<long>(own), conti[0].begin() + static_cast<long>(own) + 5),
              (std::vector<std::string>{"Calendario", "Tariffario", "Arrangiamento", "Tipo", "DittaLocalita"}));
    EXPECT_EQ(conti[0][own + 5 + holder], "ClienteData");
    const auto& found = conti[1];
    // The first three come from the arrangement, RIS is the Reparto of item 3 in VociFattura, and
    // the last joins the holder's name and town.
    EXPECT_EQ(std::vector<std::string>(found.begin() + static_cast<long>(own), found.begin() + static_cast<long>(own) + 5),
              (std::vector<std::string>{"CAL1", "TAR1", "HB", "RIS", "ACME MILANO"}));
    EXPECT_EQ(found[own + 5 + holder], "ROSSI MARIO19700101");
    // The row is not dropped when its lookups fail; it keeps its full width, so later columns stay
    // in place.
    const auto& missing = conti[2];
    EXPECT_EQ(std::vector<std::string>(missing.begin() + static_cast<long>(own), missing.begin() + static_cast<long>(own) + 5),
              (std::vector<std::string>{" ", " ", " ", " ", " "}));
    // The holder's fields: a blank for a text, "0" for a number.
    EXPECT_EQ(missing[own + 5], "0");      // NumeroHotel
    EXPECT_EQ(missing[own + 5 + 2], " ");  // NumeroCamera
}

} // namespace

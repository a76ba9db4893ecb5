// EuroConv's roundings, and ConvertiEuro over a folder of lire archives: what it converts,
// what it leaves, and that an archive converts once and whole.
#include "programs/CurrencySwitch/conversione.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/dates.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace currencyswitch;
using testing_support::InArchivesFolder;
using text::Currency;
namespace F = archives::file;

namespace {

// `s` must be a number that Currency::parse takes, with a point before the decimals ("1936.27"),
// as the result is dereferenced directly.
Currency cur(const char* s) { return *Currency::parse(s); }
db::Value L(const char* s) { return db::Value::currency(cur(s)); }

// One field of a table, row by row, as text.
std::vector<std::string> valori(const fs::path& folder, const char* file, const char* table, const char* field) {
    std::vector<std::string> out;
    db::Database d = db::Database::open(file, folder, true);
    // toText writes a decimal comma, so the expected texts read "51,65" where cur() takes "51.65".
    // The rows are compared in the order the table gives them.
    for (db::Recordset rs = d.openRecordset(table); !rs.eof(); rs.moveNext()) out.push_back(rs[field].value().toText());
    return out;
}

std::vector<std::string> nomi(const std::vector<Conversione>& c) {
    std::vector<std::string> out;
    for (const Conversione& x : c) out.push_back(x.Archivio);
    return out;
}

// Returns a reference into `e`, so `e` must outlive its use; a temporary Esito lasts just to the
// end of the full expression. The name must match exactly, capitals included, and a missing
// outcome throws, which fails the test instead of comparing with a default.
const EsitoArchivio& esitoDi(const Esito& e, const std::string& nome) {
    for (const EsitoArchivio& a : e.archivi)
        if (a.nome == nome) return a;
    throw std::runtime_error("nessun esito per " + nome);
}

Scelte tutti(const char* passo, Opzione o) { return {{true, true, true}, passo, o}; }

} // namespace

TEST(EuroConv, RoundsAsTheOptionSays) {
    using O = Opzione;
    // Two notations meet here: `passo` is text as typed in the step box, with a comma, while
    // `lire` and `euro` go through cur() and take a point.
    struct Case {
        const char* lire;
        const char* passo;
        O opzione;
        const char* euro;
    };
    // Worked case: 24590,629 / 1936,27 is exactly 12,70. On a step of 0,50 it lies between 12,50
    // and 13,00, so Sup gives 13 and Inf 12,50; Medio gives 12,50, being 0,20 away against 0,30.
    // 4840,675 lire are exactly 2,50 euros, the tie that Medio sends up to 3, and to -2 when
    // negative.
    const Case cases[] = {
        // 1936,27 lire are 1 euro, which lies on every step.
        {"1936.27", "0,01", O::Sup, "1"}, {"1936.27", "0,05", O::Inf, "1"}, {"1936.27", "0,10", O::Medio, "1"},
        {"1936.27", "0,50", O::Sup, "1"}, {"1936.27", "1", O::Inf, "1"},    {"1936.27", "", O::Medio, "1"},
        {"1936.27", "", O::Nessuna, "1"},
        // 100000 lire are 51,6457 euros.
        {"100000", "", O::Nessuna, "51.6457"}, {"100000", "0,05", O::Nessuna, "51.6457"},
        {"100000", "0,05", O::Sup, "51.65"},   {"100000", "0,05", O::Inf, "51.6"},  {"100000", "0,05", O::Medio, "51.65"},
        // 12,70 euros on a step of 0,50.
        {"24590.629", "0,50", O::Sup, "13"}, {"24590.629", "0,50", O::Inf, "12.5"}, {"24590.629", "0,50", O::Medio, "12.5"},
        // A step of 0 or less: whole euros; Medio sends halves up.
        {"100000", "0", O::Sup, "52"},   {"100000", "0", O::Inf, "51"},   {"100000", "0", O::Medio, "52"},
        {"4840.675", "0", O::Medio, "3"}, {"4840.675", "-1", O::Inf, "2"}, {"4840.675", "", O::Sup, "3"},
        // Negative amounts round along the number line.
        {"-100000", "0", O::Sup, "-51"},     {"-100000", "0", O::Inf, "-52"},     {"-100000", "0", O::Medio, "-52"},
        {"-4840.675", "0", O::Medio, "-2"},  {"-100000", "0,05", O::Sup, "-51.6"}, {"-100000", "0,05", O::Inf, "-51.65"},
        // Exact: 5808,81 lire are 3 euros, which a division in floating point puts just above 3.
        {"5808.81", "1", O::Sup, "3"}, {"5808.81", "0", O::Sup, "3"}, {"23235.24", "0,01", O::Sup, "12"},
        {"0", "0,05", O::Sup, "0"}, {"0", "", O::Nessuna, "0"},
    };
    // `passo` is a C string, so this takes the overload that parses the step box, where an empty
    // text counts as 0.
    for (const Case& c : cases)
        EXPECT_EQ(EuroConv(cur(c.lire), c.passo, c.opzione), cur(c.euro))
            << c.lire << " passo '" << c.passo << "' opzione " << static_cast<int>(c.opzione);
    // With an option chosen the step is parsed, and a point not followed by three digits is no
    // number. The next line passes "abc" with no option and expects the plain four decimals.
    EXPECT_THROW(EuroConv(cur("100000"), "0.05", O::Sup), std::invalid_argument);
    EXPECT_EQ(EuroConv(cur("100000"), "abc", O::Nessuna), cur("51.6457"));  // no option needs no step
}

TEST(EuroConv, CentsRoundHalvesAwayFromZero) {
    // 9,68 and 9,69 lire lie on either side of half a cent: 9,68 / 1936,27 is 0,004999, which
    // drops to 0, and 9,69 / 1936,27 is 0,005004, which rises to 0,01. The negative cases mirror
    // the positive ones, unlike Medio in the table above.
    const std::pair<const char*, const char*> cases[] = {
        {"100000", "51.65"}, {"-100000", "-51.65"}, {"1936.27", "1"}, {"9.68", "0"},
        {"9.69", "0.01"},    {"-9.69", "-0.01"},    {"0", "0"},        {"24590.629", "12.7"},
    };
    for (const auto& [lire, euro] : cases) EXPECT_EQ(EuroCentesimi(cur(lire)), cur(euro)) << lire;
}

TEST(EuroConv, StepBoxReadsTheItalianNotation) {
    // Blanks around the number are dropped, a negative step is still a number, and what lies
    // beyond four decimals is lost, so "0,00001" reads as 0, which EuroConv takes as whole euros.
    const std::pair<const char*, const char*> good[] = {
        {"0,05", "0.05"}, {" 1 ", "1"}, {"1.000,5", "1000.5"}, {"0", "0"}, {"-1", "-1"}, {",5", "0.5"},
        {"0,00001", "0"}, {"12.345.678", "12345678"},
    };
    for (const auto& [typed, step] : good) {
        // A fatal check, because the next line dereferences the result.
        ASSERT_TRUE(leggiPasso(typed).has_value()) << typed;
        EXPECT_EQ(*leggiPasso(typed), cur(step)) << typed;
    }
    // Empty and blank texts give nothing here, although EuroConv's text overload counts an empty
    // box as 0. "1.00" and "1.0000" fail because a point must be followed by groups of exactly
    // three digits, and "1 000" because a blank inside is no separator.
    for (const char* bad : {"", "   ", "abc", "0.05", "1,2,3", "1.00", ".5", "1 000", "-", "1.0000"})
        EXPECT_FALSE(leggiPasso(bad).has_value()) << "'" << bad << "'";
    // A comma with no digits after it is accepted as a whole number.
    EXPECT_EQ(*leggiPasso("5,"), cur("5"));
}

namespace {

// A hotel still in lire: a price list, the advance-payments register, charges, documents and
// both statistics stores, with the arrangement master that is not among the archives.
class LireArchives : public InArchivesFolder {
protected:
    void SetUp() override {
        // The tests rely on this row order: row 0 is the amount of hotel 1 that they read back
        // with [0], row 1 belongs to hotel 0, and row 2 has a Null amount.
        archives.add(F::Tariffari, "Tariffari", {"NumeroHotel", "Sigla", "Importo"},
                     {{1, "A", L("100000")}, {0, "B", L("100000")}, {1, "C", db::Value()}});
        // Amounts that tell the two rules apart: with a step of 1 and Sup, 100000 and -100000
        // would become 52 and -51, but to the cent they become 51,65 and -51,65. 5808,81 is
        // exactly 3 euros under either rule.
        archives.add(F::RegistroAcconti, "Registro_Acconti", {"Totale", "Importo", "Restante"},
                     {{L("100000"), L("5808.81"), L("-100000")}});
        archives.add(F::ContoCliente, "Conto_Cliente", {"Importo", "Unitario"}, {{L("100000"), L("-100000")}});
        archives.add(F::Arrangiamenti, "Arrangiamenti", {"Sigla", "Importo"}, {{"MP", L("100000")}});
        archives.add(F::Fatture, "DatiFattura", {"Totale", "CorrPagato"}, {{L("100000"), L("9.69")}});
        // A second table in the same file as DatiFattura, so that a failure here can show whether
        // the amounts of the other table are kept in lire.
        archives.add(F::Fatture, "Incassi", {"Importo"}, {{L("1936.27")}});
        // Money rows and counts share the Valore column, and just the Tipo tells them apart.
        // Divided like money, the 35 of "Presenze" would become 0,02 and the 4 of "Arrivi" would
        // become 0.
        archives.add(F::Riepiloghi, "Riepiloghi", {"Tipo", "Dettaglio", "Valore"},
                     {{"Produzione", "1", L("100000")}, {"Cassa", "CON", L("100000")}, {"Fatturato", "5", L("100000")},
                      {"Sospesi", "Generale", L("100000")}, {"Presenze", "Generale", L("35")},
                      {"PRODUZIONE", "2", L("1936.27")}, {"Arrivi", "Generale", L("4")}});
        archives.add(F::Dettaglio, "Dettaglio", {"Tipo", "Dettaglio", "Valore"},
                     {{"Produzione", "1", L("1936.27")}, {"PresenzeNC", "DOP", L("12")}});
    }
    const fs::path& path() const { return folder.path(); }
    // Written past the database layer, as another program could.
    void sqlite(const char* file, const char* sql) const {
        db::Database d = archives.open(file);
        // A fatal check inside a helper ends the helper alone; the calling test goes on with the
        // file as it was.
        ASSERT_EQ(sqlite3_exec(d.connection(), sql, nullptr, nullptr, nullptr), SQLITE_OK);
    }
};

} // namespace

TEST_F(LireArchives, ConvertsTheTickedGroupsOnceWithTheirRules) {
    // A step of 1 with Sup gives whole euros, so an amount rounded by the choice is easily told
    // from one rounded to the cent.
    Esito e = ConvertiEuro(path(), tutti("1", Opzione::Sup));
    ASSERT_EQ(e.rifiuto, "");
    // The chosen rounding for the price list; hotel 0 stays in lire; a Null becomes 0.
    EXPECT_EQ(valori(path(), F::Tariffari, "Tariffari", "Importo"), (std::vector<std::string>{"52", "100000", "0"}));
    // The advance-payments register to the cent whatever the option.
    EXPECT_EQ(valori(path(), F::RegistroAcconti, "Registro_Acconti", "Totale"), std::vector<std::string>{"51,65"});
    EXPECT_EQ(valori(path(), F::RegistroAcconti, "Registro_Acconti", "Importo"), std::vector<std::string>{"3"});
    EXPECT_EQ(valori(path(), F::RegistroAcconti, "Registro_Acconti", "Restante"), std::vector<std::string>{"-51,65"});
    EXPECT_EQ(valori(path(), F::ContoCliente, "Conto_Cliente", "Importo"), std::vector<std::string>{"52"});
    // Sup goes up the number line, so -51,6457 becomes -51 and not -52.
    EXPECT_EQ(valori(path(), F::ContoCliente, "Conto_Cliente", "Unitario"), std::vector<std::string>{"-51"});
    EXPECT_EQ(valori(path(), F::Arrangiamenti, "Arrangiamenti", "Importo"), std::vector<std::string>{"100000"});
    // The histories and accounts to the cent, every table of the archive.
    EXPECT_EQ(valori(path(), F::Fatture, "DatiFattura", "Totale"), std::vector<std::string>{"51,65"});
    EXPECT_EQ(valori(path(), F::Fatture, "DatiFattura", "CorrPagato"), std::vector<std::string>{"0,01"});
    EXPECT_EQ(valori(path(), F::Fatture, "Incassi", "Importo"), std::vector<std::string>{"1"});
    // Every money row of the statistics, "Sospesi" too, whatever the case of its family; counts stay.
    EXPECT_EQ(valori(path(), F::Riepiloghi, "Riepiloghi", "Valore"),
              (std::vector<std::string>{"51,65", "51,65", "51,65", "51,65", "35", "1", "4"}));
    EXPECT_EQ(valori(path(), F::Dettaglio, "Dettaglio", "Valore"), (std::vector<std::string>{"1", "12"}));

    // A listed archive with no file still gets an outcome. ARRANGIAMENTO.MDB is not the file of
    // the Arrangiamenti table in the fixture, whose amount was checked just above to be still
    // 100000.
    EXPECT_EQ(esitoDi(e, "ARRANGIAMENTO.MDB").stato, Stato::Mancante);
    EXPECT_EQ(esitoDi(e, "TARIFFARI.MDB").stato, Stato::Convertito);
    // One outcome for each archive of the three groups, found or not: the fixture supplies six of
    // them.
    EXPECT_EQ(e.archivi.size(), 24u);
    const std::vector<std::string> fatti{"TARIFFARI.MDB", "REGISTRO_ACCONTI.MDB", "CONTO_CLIENTE.MDB", "DETTAGLIO.MDB",
                                         "FATTURE.MDB", "RIEPILOGHI.MDB"};
    // The record keeps the order of conversion, which the closing message follows too, so this
    // list serves for both runs.
    EXPECT_EQ(nomi(archiviConvertiti(path())), fatti);
    EXPECT_EQ(archiviConvertiti(path())[0].DataConversione, text::toYyyymmdd(text::Date::now()));
    const std::string m = e.messaggio();
    EXPECT_NE(m.find("Convertiti in euro: TARIFFARI.MDB, REGISTRO_ACCONTI.MDB, CONTO_CLIENTE.MDB, DETTAGLIO.MDB, "
                     "FATTURE.MDB, RIEPILOGHI.MDB.\r\n"), std::string::npos) << m;
    EXPECT_NE(m.find("Mancanti: REPARTI_PRODUZIONE.MDB, VOCIFATTURA.MDB, PREVENTIVI.MDB,"), std::string::npos) << m;
    EXPECT_EQ(m.find("Arrangiamenti"), std::string::npos);

    // A second run refuses every archive already converted and changes nothing.
    Esito again = ConvertiEuro(path(), tutti("0,05", Opzione::Inf));
    const std::string oggi = text::yyyymmddToDdmmyyyy(text::toYyyymmdd(text::Date::now()));
    for (const std::string& n : fatti) {
        EXPECT_EQ(esitoDi(again, n).stato, Stato::GiaConvertito) << n;
        // The reason carries the day read from the record, turned from yyyymmdd into the form
        // shown to the user.
        EXPECT_EQ(esitoDi(again, n).motivo, "già convertito il " + oggi);
    }
    EXPECT_EQ(valori(path(), F::Tariffari, "Tariffari", "Importo"), (std::vector<std::string>{"52", "100000", "0"}));
    EXPECT_EQ(valori(path(), F::Riepiloghi, "Riepiloghi", "Valore")[0], "51,65");
    EXPECT_EQ(nomi(archiviConvertiti(path())), fatti);
    EXPECT_NE(again.messaggio().find("Già convertiti, lasciati come sono: TARIFFARI.MDB (già convertito il " + oggi + ")"),
              std::string::npos);
}

// An empty file where an archive should be is no archive: it is said, naming it, is not
// recorded, and the real archive put back is converted by the next run.
TEST_F(LireArchives, AnEmptyFileIsNotTakenForAnArchiveNorRecorded) {
    const fs::path fatture = files::resolve(path(), F::Fatture);
    const std::string real = files::readFile(fatture);
    // SQLite opens a file of zero length as a valid database without tables. Taken as such, it
    // would convert with nothing to do and be recorded, and the real archive would then be skipped
    // for good.
    files::writeFile(fatture, "");
    Scelte storici{{false, false, true}, "", Opzione::Nessuna};
    Esito e = ConvertiEuro(path(), storici);
    EXPECT_EQ(esitoDi(e, "FATTURE.MDB").stato, Stato::Errore);
    EXPECT_NE(esitoDi(e, "FATTURE.MDB").motivo.find("'Fatture.mdb' è vuoto"), std::string::npos)
        << esitoDi(e, "FATTURE.MDB").motivo;
    EXPECT_EQ(e.messaggio().find("Conversione terminata."), std::string::npos) << e.messaggio();
    // The refusal must not write to the file either: opening it for the conversion leaves it at
    // zero bytes.
    EXPECT_EQ(files::length(fatture), 0u);
    // The failure of one archive does not stop the run: RIEPILOGHI.MDB comes after FATTURE.MDB and
    // is still converted and recorded.
    EXPECT_EQ(nomi(archiviConvertiti(path())), (std::vector<std::string>{"DETTAGLIO.MDB", "RIEPILOGHI.MDB"}));

    files::writeFile(fatture, real);
    Esito next = ConvertiEuro(path(), storici);
    // This works because the failed run left no record for the archive; with one, the outcome
    // would be GiaConvertito and the amounts would stay in lire.
    EXPECT_EQ(esitoDi(next, "FATTURE.MDB").stato, Stato::Convertito);
    EXPECT_NE(valori(path(), F::Fatture, "DatiFattura", "Totale"), std::vector<std::string>{"100000"});
}

TEST_F(LireArchives, AFailureInsideAnArchiveLeavesItInLireForTheNextRun) {
    // An amount another program wrote as text: Fatture.mdb fails at its last table.
    sqlite(F::Fatture, "UPDATE Incassi SET Importo = 'mille'");
    // Just the third group, whose archives are rounded to the cent, so the empty step and the
    // missing option play no part.
    Scelte storici{{false, false, true}, "", Opzione::Nessuna};
    Esito e = ConvertiEuro(path(), storici);
    EXPECT_EQ(esitoDi(e, "FATTURE.MDB").stato, Stato::Errore);
    EXPECT_NE(e.messaggio().find("Non convertiti per un errore, lasciati in lire: FATTURE.MDB ("), std::string::npos);
    // The text is in Incassi, yet DatiFattura is checked: its amounts must be in lire as well,
    // since the whole archive is one transaction.
    EXPECT_EQ(valori(path(), F::Fatture, "DatiFattura", "Totale"), std::vector<std::string>{"100000"});
    EXPECT_EQ(esitoDi(e, "RIEPILOGHI.MDB").stato, Stato::Convertito);
    EXPECT_EQ(nomi(archiviConvertiti(path())), (std::vector<std::string>{"DETTAGLIO.MDB", "RIEPILOGHI.MDB"}));

    // 3872,54 lire are exactly 2 euros, so the repaired row has a result that does not depend on
    // the rounding.
    sqlite(F::Fatture, "UPDATE Incassi SET Importo = 3872.54");
    Esito next = ConvertiEuro(path(), storici);
    EXPECT_EQ(esitoDi(next, "FATTURE.MDB").stato, Stato::Convertito);
    // The next run takes up just what is left. Were RIEPILOGHI.MDB divided again, its 51,65 would
    // become 0,03, which the last check on Valore would catch.
    EXPECT_EQ(esitoDi(next, "RIEPILOGHI.MDB").stato, Stato::GiaConvertito);
    EXPECT_EQ(valori(path(), F::Fatture, "DatiFattura", "Totale"), std::vector<std::string>{"51,65"});
    EXPECT_EQ(valori(path(), F::Fatture, "Incassi", "Importo"), std::vector<std::string>{"2"});
    EXPECT_EQ(valori(path(), F::Riepiloghi, "Riepiloghi", "Valore")[0], "51,65");

    // A failure of the caller midway (the window going away) leaves the archive whole as well.
    Scelte base{{true, false, false}, "", Opzione::Nessuna};
    // The callback is first called with an empty field as the archive opens, so throwing at
    // "Importo" strikes once the transaction may have begun. The exception does not leave
    // ConvertiEuro: it becomes the outcome of that archive, with its text as the reason.
    Esito stopped = ConvertiEuro(path(), base, [](const std::string&, const std::string& campo) {
        if (campo == "Importo") throw std::runtime_error("interrotto");
    });
    EXPECT_EQ(esitoDi(stopped, "TARIFFARI.MDB").stato, Stato::Errore);
    EXPECT_EQ(esitoDi(stopped, "TARIFFARI.MDB").motivo, "interrotto");
    EXPECT_EQ(valori(path(), F::Tariffari, "Tariffari", "Importo")[0], "100000");
}

TEST_F(LireArchives, ATableWithoutHotelNumberKeepsItsArchiveInLire) {
    // Deposits as another subsystem keeps them, here without NumeroHotel in one table.
    auto deposits = [&](bool withRows) {
        // The file is made anew on each call, so the second run starts from amounts in lire and
        // not from what the first one left.
        fs::remove(files::resolve(path(), "Caparre_Prenotazione.mdb"));
        db::Database d = db::Database::create("Caparre_Prenotazione.mdb", {}, 0, path());
        d.createTable({"Caparre_Prenotazione", {{"NumeroHotel", db::FieldType::Integer},
                                                {"ImportoRicevuto", db::FieldType::Currency}}});
        d.createTable({"Caparre_Vecchie", {{"NumeroPrenotazione", db::FieldType::Long},
                                           {"Importo", db::FieldType::Currency}}});
        // A table with neither NumeroHotel nor a currency field: it must not keep the archive from
        // converting.
        d.createTable({"Note", {{"Nota", db::FieldType::Text, 20}}});
        d.execute("INSERT INTO Caparre_Prenotazione VALUES (1, 100000)");
        // This row alone decides the outcome: an amount in a table without NumeroHotel cannot be
        // tied to a hotel, so the archive is refused; with the table empty there is no such
        // amount.
        if (withRows) d.execute("INSERT INTO Caparre_Vecchie VALUES (7, 100000)");
    };
    deposits(true);
    Scelte attuale{{false, true, false}, "", Opzione::Nessuna};
    Esito e = ConvertiEuro(path(), attuale);
    EXPECT_EQ(esitoDi(e, "CAPARRE_PRENOTAZIONE.MDB").stato, Stato::NonConvertibile);
    EXPECT_NE(e.messaggio().find("Non convertiti, lasciati in lire: CAPARRE_PRENOTAZIONE.MDB (la tabella "
                                 "Caparre_Vecchie non ha il campo NumeroHotel)."),
              std::string::npos)
        << e.messaggio();
    // The table that does have NumeroHotel stays in lire too, as an archive is never left half
    // converted.
    EXPECT_EQ(valori(path(), "Caparre_Prenotazione.mdb", "Caparre_Prenotazione", "ImportoRicevuto"),
              std::vector<std::string>{"100000"});
    EXPECT_EQ(esitoDi(e, "CONTO_CLIENTE.MDB").stato, Stato::Convertito);

    // Without rows that table holds nothing to convert.
    deposits(false);
    // The refused archive was not recorded, so it can be converted now. With no option the amount
    // keeps four decimals, 51,6457, where the cent rule would give 51,65.
    EXPECT_EQ(esitoDi(ConvertiEuro(path(), attuale), "CAPARRE_PRENOTAZIONE.MDB").stato, Stato::Convertito);
    EXPECT_EQ(valori(path(), "Caparre_Prenotazione.mdb", "Caparre_Prenotazione", "ImportoRicevuto"),
              std::vector<std::string>{"51,6457"});
}

TEST_F(LireArchives, AStepThatIsNoNumberIsRefusedBeforeAnythingStarts) {
    struct Case {
        Scelte scelte;
        bool refused;
    };
    // The order matters, as the cases share one folder: the refused ones come first because they
    // check that no record file exists, and an accepted run creates it.
    const Case cases[] = {
        {{{true, false, false}, "", Opzione::Sup}, true},
        {{{false, true, true}, "0.05", Opzione::Medio}, true},
        {{{false, false, true}, "", Opzione::Sup}, false},     // cents alone need no step
        {{{true, false, false}, "", Opzione::Nessuna}, false},  // nor does no option
    };
    for (const Case& c : cases) {
        Esito e = ConvertiEuro(path(), c.scelte);
        EXPECT_EQ(!e.rifiuto.empty(), c.refused) << c.scelte.Text1;
        if (c.refused) {
            // A refusal concerns the whole run: no archive has an outcome, not even those of the
            // third group, which need no step.
            EXPECT_TRUE(e.archivi.empty());
            EXPECT_EQ(e.messaggio(), "Arrotondamento decimale: scrivere il passo in euro con la virgola, per esempio "
                                     "0,05 (0 per gli euro interi). Nessun archivio è stato convertito.");
            EXPECT_FALSE(files::exists(files::resolve(path(), kConversioneEuro)));
        }
    }
    // Converted by the last case, the one that ticks the first group with no option, hence the
    // four decimals.
    EXPECT_EQ(valori(path(), F::Tariffari, "Tariffari", "Importo")[0], "51,6457");
    // Choices with no group ticked are answered by a message of their own, even though the folder
    // already holds converted archives.
    EXPECT_EQ(ConvertiEuro(path(), Scelte{}).messaggio(),
              "Nessun gruppo di archivi scelto: nessun archivio è stato convertito.");
}

// The imports on old files written to the layouts (testdata/), and what a run does with bad
// input, missing files and failures: a clear account and archives whole.
#include "programs/ArchiveMigrate/imports.h"
#include "programs/ArchiveMigrate/tests/guasto.h"

#include "archives/create.h"
#include "archives/definitions.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace archivemigrate;
namespace F = archives::file;

namespace {

// SetUp makes these thirteen archives before a test body runs. An import that needs an archive not
// in the folder ends as Mancante, so a new destination has to be added here before its import can
// be tested.
const std::vector<const char*> kDestinazioni = {
    F::ClientiAbituali, F::DitteAbituali, F::AgenzieAbituali, F::NumeriCamere, F::TipiCamere, F::CodiciVari,
    F::VociFattura,     F::Arrangiamenti, F::Tariffari,       F::Calendari,    F::Fatture,    F::Sospesi,
    F::Riepiloghi};

// Each table and the fields the golden file shows of it.
struct Vista {
    // One archive may appear in several views, as Fatture does with four tables, since archivio
    // names what is opened and tabella what is selected from it.
    const char* archivio;
    const char* tabella;
    std::vector<const char*> campi;
};

// The order of the views and of the fields in each is the order of the golden text. Moving or
// adding one changes the dump, so the golden file then has to be written again.
const std::vector<Vista>& viste() {
    static const std::vector<Vista> v{
        {F::ClientiAbituali, "ClientiAbituali",
         {"NumeroHotel", "Codice", "CognomeNome", "Indirizzo", "CAP", "Localita", "Provincia", "Nazione", "LuogoNascita",
          "TipoDocumento", "NumeroDocumento", "AutoritaRilascioDocumento", "Tariffario", "TipoCliente", "Lingua",
          "Commento", "Fax", "Telefono1", "Telefono2", "Accompagnatore", "CapoFamiglia", "Sesso", "DataUltimoArrivo",
          "Camera", "DataNascita", "DataRilascioDocumento", "DataInserimento", "Etichetta", "ConsensoPrivacy",
          "Stato", "DittaAbituale"}},
        {F::DitteAbituali, "DitteAbituali",
         {"Codice", "RagioneSociale", "Indirizzo", "CAP", "Localita", "Provincia", "Nazione", "Tariffario", "Lingua",
          "Commento", "Telefono3", "Interlocutore", "Telefono1", "Fax", "TipoDitta", "DataUltimoArrivo", "PartitaIva",
          "DataInserimento", "Etichetta", "Commissione", "CodiceFiscale"}},
        {F::AgenzieAbituali, "AgenzieAbituali",
         {"Codice", "RagioneSociale", "Indirizzo", "Localita", "CAP", "Lingua", "Interlocutore", "Provincia",
          "Telefono1", "Telefono2", "Telefono3", "DataContratto", "Commissione", "DataUltimoArrivo", "Nazione"}},
        {F::NumeriCamere, "NumeriCamere",
         {"NumeroHotel", "NumeroCamera", "TipoCamera", "Attributi", "PostiLetto", "Agibile", "NumeroTableau"}},
        {F::TipiCamere, "TipiCamere", {"Sigla", "Descrizione", "Quantita", "Tipologia"}},
        {F::CodiciVari, "CodiciVari", {"Tipo", "Sigla", "Descrizione", "Provincia", "Regione", "CAP", "Nazione"}},
        {F::VociFattura, "VociFattura",
         {"Codice", "Descrizione", "AliquotaIva", "GruppoFatturazione", "GruppoStatistico", "TipoVoce",
          "RichiestaQuantita", "Importo", "Gruppo", "Reparto"}},
        {F::Arrangiamenti, "NomiArrangiamenti", {"Sigla", "Descrizione", "Tipo"}},
        {F::Arrangiamenti, "Arrangiamenti", {"Sigla", "Descrizione", "CodiceVoce", "Importo"}},
        {F::Tariffari, "NomiTariffari", {"Sigla", "Descrizione"}},
        {F::Tariffari, "Tariffari",
         {"Sigla", "Descrizione", "CodiceVoce", "Importo", "VocePrincipale", "VariazionePercentuale",
          "VariazioneImporto"}},
        {F::Calendari, "Calendari", {"Sigla", "Descrizione", "Data", "SiglaTariffario"}},
        {F::Fatture, "DatiFattura",
         {"NumeroHotel", "NomeDitta", "CodiceDitta", "Indirizzo", "CAP", "Località", "Provincia", "PIva",
          "TipoDocumento", "NDocumento", "DataEmissione", "NCamera", "RiepAcc", "NPersone", "NConto", "Tariffa",
          "NomeCliente", "CodiceCliente", "DataArrivo", "DataPartenza", "FormaPagamento", "Annullato", "Contatore",
          "CorrPagato", "CorrNonPagato", "Totale", "Note", "NVoucher"}},
        {F::Fatture, "ScorporoFattura",
         {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "CodiceIva", "DescrizioneIva", "Imponibile",
          "Imposta"}},
        {F::Fatture, "DettaglioFattura",
         {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "NumeroCamera", "DataAddebito", "CodiceVoce",
          "Descrizione", "Quantità", "Importo", "Iva"}},
        {F::Fatture, "Incassi",
         {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "Sigla", "Importo", "Orario", "Nota"}},
        {F::Sospesi, "Sospesi",
         {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "CodiceDitta", "NomeDitta", "CodiceCliente",
          "NomeCliente", "ImportoPagato", "ImportoDaPagare"}},
        {F::Sospesi, "Pagamenti",
         {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "DataPagamento", "OrarioPagamento",
          "FormaPagamento", "ImportoPagamento"}},
        {F::Riepiloghi, "Riepiloghi", {"NumeroHotel", "Tipo", "Dettaglio", "AnnoMese", "Valore"}},
    };
    return v;
}

// Gives Null a mark of its own, so that it cannot pass for the single blank many text fields hold.
// The golden test searches the dump for this same mark.
std::string cella(const db::Value& v) { return v.isNull() ? "<Null>" : v.toText(); }

// GoogleTest builds a new fixture object for each test, so a setting changed in one test, such as
// the code page, does not carry over to the next.
class Imports : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        for (const char* f : kDestinazioni) archives.create(f);
    }
    // The run works on a copy in the test's folder. This matters for the statistics import, which
    // deletes its old files once they are stored.
    void copiaDati(const std::string& nome) {
        files::copy(testing_support::sourceDir() / "programs/ArchiveMigrate/testdata" / nome, folder.path() / nome);
    }
    // Takes only names ending in .dat, which leaves golden.txt out of the folder the imports read.
    void copiaTutti() {
        for (const auto& e : std::filesystem::directory_iterator(testing_support::sourceDir() /
                                                                 "programs/ArchiveMigrate/testdata"))
            if (e.path().extension() == ".dat") files::copy(e.path(), folder.path() / e.path().filename());
    }
    // The index must be one that importazione knows, as its result is dereferenced unchecked.
    // Without an Avanzamento the run has no observer; tests pass one to watch the lines go by or
    // to make a chosen line fail.
    Esito run(int indice, Avanzamento* a = nullptr) { return esegui(*importazione(indice), folder.path(), s, a); }
    // The names are pasted into the SQL as they are, so this is for fixed table names only. The
    // archive is opened for this one call, after the run under test has returned.
    long righe(const char* archivio, const char* tabella) {
        db::Database d = archives.open(archivio);
        db::Recordset rs = d.openRecordset(std::string("SELECT Count(*) AS N FROM ") + tabella);
        return rs.value("N").toLong();
    }
    // Gives each row as texts, so numbers compare as "1" or "12,5". Rows come in the order the
    // query yields; the tests that list several rows give no ORDER BY and so expect them in the
    // order they were stored.
    std::vector<std::vector<std::string>> leggi(const char* archivio, const std::string& sql) {
        db::Database d = archives.open(archivio);
        db::Recordset rs = d.openRecordset(sql);
        std::vector<std::vector<std::string>> out;
        for (; !rs.eof(); rs.moveNext()) {
            std::vector<std::string> r;
            for (int i = 0; i < rs.fieldCount(); ++i) r.push_back(cella(rs.field(i).value()));
            out.push_back(r);
        }
        return out;
    }
    // Writes one block for each view: a heading with the table and its number of rows, then a line
    // for each row with the fields parted by "|". The count in the heading makes a lost or doubled
    // row easy to spot in a diff.
    std::string dump() {
        std::string out;
        for (const Vista& v : viste()) {
            std::string sql = "SELECT ";
            // For TipiCamere this builds "SELECT [Sigla], [Descrizione], [Quantita], [Tipologia]".
            // The brackets also serve the accented names, such as Località and Quantità.
            for (size_t i = 0; i < v.campi.size(); ++i) sql += (i ? ", [" : "[") + std::string(v.campi[i]) + "]";
            auto rows = leggi(v.archivio, sql + " FROM " + v.tabella);
            out += "[" + std::string(v.tabella) + "] " + std::to_string(rows.size()) + "\n";
            for (const auto& r : rows) {
                std::string line;
                for (size_t i = 0; i < r.size(); ++i) line += (i ? "|" : "") + r[i];
                out += line + "\n";
            }
        }
        return out;
    }
    // The settings run() hands to esegui. A test changes them before its run, as the code page
    // test does.
    Impostazioni s;
};

// Builds a blank customer line of 335 characters with the code right-aligned in the first 7 and
// the name from the eighth on. Code 1001 has 4 digits, so it goes in at index 3 and reads "
// 1001". A code of more than 7 characters would wrap the subtraction and make replace throw; a
// name over 328 would lengthen the line.
std::string clienteRiga(int codice, const std::string& nome) {
    std::string r(335, ' ');
    const std::string c = std::to_string(codice);
    r.replace(7 - c.size(), c.size(), c);
    r.replace(7, nome.size(), nome);
    return r;
}

} // namespace

// Every old file of testdata/ through its import, the item names first as a hotel would: the
// archives then hold what the golden file shows, and no field is left Null.
TEST_F(Imports, GoldenCheckOfEveryTable) {
    copiaTutti();
    const int ordine[] = {tasto::VociFattura,  tasto::ClientiAbituali, tasto::DitteAbituali, tasto::AgenzieAbituali,
                          tasto::NumeriCamere, tasto::TipiCamere,      tasto::CodiciVari,    tasto::Arrangiamenti,
                          tasto::NomiTariffari, tasto::Tariffari,      tasto::Calendari,     tasto::DocumentiFiscali,
                          tasto::CreditiSospesi, tasto::Statistiche};
    // A failed import is noted with its message and the loop goes on, so one run of the test shows
    // the trouble of every import and the dump is still compared.
    for (int i : ordine) {
        const Esito e = run(i);
        EXPECT_EQ(e.stato, Esito::Stato::Completata) << messaggio(e);
    }
    const std::string actual = dump();
    const auto golden = testing_support::sourceDir() / "programs/ArchiveMigrate/testdata/golden.txt";
    // With the variable set, the golden file in the source tree is overwritten before it is read
    // back, so the comparison below cannot fail. The new file's differences have to be read by
    // eye.
    if (std::getenv("SUITE_UPDATE_GOLDEN")) files::writeFile(golden, actual);
    EXPECT_EQ(actual, files::readFile(golden));
    // Kept apart from the comparison so that a Null fails the test even when the golden file has
    // just been rewritten with it.
    EXPECT_EQ(actual.find("<Null>"), std::string::npos);
}

TEST_F(Imports, AccountOfARun) {
    copiaDati("vfhcod01.dat");
    const Esito e = run(tasto::CodiciVari);
    ASSERT_EQ(e.stato, Esito::Stato::Completata);
    EXPECT_EQ(e.righeLette, 9);
    EXPECT_EQ(e.registrateIn("CodiciVari"), 7);
    // Kinds 2 and 4 are read and counted and store nothing.
    ASSERT_EQ(e.scartate.size(), 2u);
    EXPECT_EQ(e.scartate.at("codici di tipo 2").prime, std::vector<long>{6});
    EXPECT_EQ(e.scartate.at("codici di tipo 4").prime, std::vector<long>{7});
    // A run can be Completata and still not pulita: lines left out are enough for that.
    EXPECT_FALSE(e.pulita());
    EXPECT_EQ(messaggio(e), "Codici Vari: 9 righe lette; registrate: CodiciVari 7.\r\n"
                            "Non registrata 1 riga (codici di tipo 2): 6.\r\n"
                            "Non registrata 1 riga (codici di tipo 4): 7.");
}

TEST_F(Imports, CodesOfKindThreeAndPaymentForms) {
    copiaDati("vfhcod01.dat");
    run(tasto::CodiciVari);
    // Tipo is the stored number, not the kind in the old line. Old kinds 2 and 4 store nothing,
    // yet rows of Tipo 2 and 4 are expected here, made from lines of other kinds.
    const auto rows = leggi(F::CodiciVari, "SELECT Tipo, Sigla, Regione, CAP, Nazione FROM CodiciVari WHERE Tipo In (1, 2, 4)");
    // 01 is a region, MI a province with its region and postcode; a payment form keeps the
    // old one-letter class, which the takings readers know as none of theirs.
    const std::vector<std::vector<std::string>> expected{
        {"1", "01", " ", " ", "I"}, {"2", "MI", "01", "20100", "I"}, {"4", "CON", " ", "0", "C"}, {"4", "CAR", " ", "3", "K"}};
    EXPECT_EQ(rows, expected);
}

TEST_F(Imports, AgenciesAreNumberedByLine) {
    copiaDati("vfhage01.dat");
    run(tasto::AgenzieAbituali);
    // Codice is expected to run 1, 2, 3 with the lines of the file, so the order of the old file
    // decides an agency's number. The commission is compared as text, with a decimal comma.
    const auto rows = leggi(F::AgenzieAbituali, "SELECT Codice, Commissione FROM AgenzieAbituali");
    const std::vector<std::vector<std::string>> expected{{"1", "12,5"}, {"2", "8"}, {"3", "0"}};
    EXPECT_EQ(rows, expected);
}

// No look-up: a button pressed twice appends its file twice.
TEST_F(Imports, PressedTwiceAppendsTwice) {
    copiaDati("vfhabi01.dat");
    run(tasto::ClientiAbituali);
    run(tasto::ClientiAbituali);
    // The file holds three customers, so two runs give six rows.
    EXPECT_EQ(righe(F::ClientiAbituali, "ClientiAbituali"), 6);
}

TEST_F(Imports, CalendarSlotOf31April) {
    copiaDati("vfhtan01.dat");
    run(tasto::Calendari);
    // 30 and 31 April must both come back. Read as a real date, the second would be refused or
    // would slide to 1 May; as text it keeps its own slot.
    const auto rows = leggi(F::Calendari, "SELECT Data, SiglaTariffario FROM Calendari");
    // The slot is stored as the text of that day, and a rate list as it stands (not upper-cased).
    const std::vector<std::vector<std::string>> expected{
        {"20030101", "BASE"}, {"20030430", "ALTA"}, {"20030431", "ALTA"}, {"20031231", "alta"}};
    EXPECT_EQ(rows, expected);
}

TEST_F(Imports, StatisticsFilesAreConsumedOnlyAfterTheCommit) {
    copiaDati("vfhpro03.dat");
    copiaDati("vfhpro98.dat");
    // A failure on the last line of the second file: nothing stored, both files kept.
    GuastoAllaRiga guasto(10);
    // The fault is set at 10, the number of lines in the two files together, so by then the whole
    // first file has been read. A commit or a deletion made file by file would show in the checks
    // below.
    const Esito f = run(tasto::Statistiche, &guasto);
    EXPECT_EQ(f.stato, Esito::Stato::Interrotta);
    EXPECT_EQ(righe(F::Riepiloghi, "Riepiloghi"), 0);
    EXPECT_EQ(files::list(folder.path(), "vfhpro??.dat").size(), 2u);

    // Each line is stored while both files are still there.
    struct Presenti : Avanzamento {
        fs::path cartella;
        long viste = 0;
        // Called as each line is handled. Looking for both files each time catches a file deleted
        // as soon as its own lines are done, while the other is still being read.
        void riga(long, const std::string&) override {
            ++viste;
            EXPECT_TRUE(files::exists(files::resolve(cartella, "vfhpro03.dat")));
            EXPECT_TRUE(files::exists(files::resolve(cartella, "vfhpro98.dat")));
        }
    } presenti;
    // Must be set before the run, because riga looks for the files in this folder.
    presenti.cartella = folder.path();
    const Esito e = run(tasto::Statistiche, &presenti);
    ASSERT_EQ(e.stato, Esito::Stato::Completata) << messaggio(e);
    // Proves that the checks inside riga really ran: had it not been called, they would have
    // passed unseen.
    EXPECT_EQ(presenti.viste, 10);
    EXPECT_TRUE(files::list(folder.path(), "vfhpro??.dat").empty());
    // Twelve rows for each of the seven stored kinds of 2003, with months of 2003; one of 1998.
    EXPECT_EQ(e.registrateIn("Riepiloghi"), 12 * 8);
    const auto mesi = leggi(F::Riepiloghi, "SELECT AnnoMese FROM Riepiloghi WHERE Tipo = 'Produzione'");
    ASSERT_EQ(mesi.size(), 12u);
    // The month is padded to two digits, so m = 1 expects "200301" and m = 10 expects "200310".
    // The rows must also come in month order.
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(mesi[m - 1][0], "2003" + std::string(m < 10 ? "0" : "") + std::to_string(m));
    EXPECT_EQ(leggi(F::Riepiloghi, "SELECT Valore FROM Riepiloghi WHERE Tipo = 'Produzione' AND AnnoMese = '200301'"),
              (std::vector<std::vector<std::string>>{{"1234"}}));
    EXPECT_EQ(leggi(F::Riepiloghi, "SELECT Count(*) FROM Riepiloghi WHERE AnnoMese Like '1998*'"),
              (std::vector<std::vector<std::string>>{{"12"}}));
    EXPECT_EQ(e.scartate.size(), 2u);  // kind 4, and presences with a detail code

}

// A run stopped after its commit leaves the old files behind, as if put back: the next run
// deletes them without storing them twice. Another file under a stored one's name is stored.
TEST_F(Imports, AStoredStatisticsFileFoundAgainIsDeletedNotStoredTwice) {
    copiaDati("vfhpro03.dat");
    copiaDati("vfhpro98.dat");
    ASSERT_EQ(run(tasto::Statistiche).stato, Esito::Stato::Completata);
    // The first run deleted both files. Putting the same ones back gives the folder the look it
    // has when a run stops between its commit and the deletion.
    copiaDati("vfhpro03.dat");
    copiaDati("vfhpro98.dat");
    const Esito e = run(tasto::Statistiche);
    ASSERT_EQ(e.stato, Esito::Stato::Completata) << messaggio(e);
    EXPECT_EQ(e.giaConvertiti, (std::vector<std::string>{"vfhpro03.dat", "vfhpro98.dat"}));
    EXPECT_NE(messaggio(e).find("Il file vfhpro98.dat era già stato convertito"), std::string::npos) << messaggio(e);
    // Still the 96 rows of the first run: the second one added nothing, though it ended as
    // Completata and deleted the files.
    EXPECT_EQ(righe(F::Riepiloghi, "Riepiloghi"), 12 * 8);
    EXPECT_TRUE(files::list(folder.path(), "vfhpro??.dat").empty());

    copiaDati("vfhpro98.dat");
    const fs::path p = folder.path() / "vfhpro98.dat";
    // The name stays the same while the content grows by a copy of the first line. A file
    // recognised by its name alone would be deleted here without being stored.
    files::appendBytes(p, files::readLines(p).front() + "\r\n");
    const Esito f = run(tasto::Statistiche);
    ASSERT_EQ(f.stato, Esito::Stato::Completata) << messaggio(f);
    EXPECT_TRUE(f.giaConvertiti.empty());
    // The longer file now has two lines that store twelve rows each, and the 96 rows already there
    // stay: 96 + 24 = 120. The earlier rows of 1998 are not replaced.
    EXPECT_EQ(righe(F::Riepiloghi, "Riepiloghi"), 12 * 8 + 12 * 2);
}

TEST_F(Imports, AStatisticsFileWithoutAYearIsRefused) {
    copiaDati("vfhpro03.dat");
    files::copy(folder.path() / "vfhpro03.dat", folder.path() / "vfhproXY.dat");
    const Esito e = run(tasto::Statistiche);
    EXPECT_EQ(e.stato, Esito::Stato::Interrotta);
    EXPECT_NE(e.errore.find("vfhproXY.dat"), std::string::npos) << e.errore;
    EXPECT_EQ(righe(F::Riepiloghi, "Riepiloghi"), 0);
    EXPECT_EQ(files::list(folder.path(), "vfhpro??.dat").size(), 2u);
}

TEST_F(Imports, MissingFileOrArchiveIsSaid) {
    Esito e = run(tasto::ClientiAbituali);
    EXPECT_EQ(e.stato, Esito::Stato::Mancante);
    EXPECT_EQ(messaggio(e), "Clienti Abituali: manca il file vfhabi01.dat nella cartella degli archivi: nulla è stato convertito.");
    // This import looks for files by pattern, and finding none counts as a missing file too.
    e = run(tasto::Statistiche);
    EXPECT_EQ(e.stato, Esito::Stato::Mancante);

    copiaDati("vfhtar01.dat");
    // VociFattura is not the table counted below, yet the rate list import needs its archive. The
    // old file is present, so the missing archive is the only reason left for the refusal.
    std::filesystem::remove(folder.path() / F::VociFattura);
    e = run(tasto::Tariffari);
    EXPECT_EQ(e.stato, Esito::Stato::Mancante);
    EXPECT_EQ(e.errore, "manca l'archivio VociFattura.mdb nella cartella degli archivi: nulla è stato convertito.");
    EXPECT_EQ(righe(F::Tariffari, "Tariffari"), 0);
}

// A damaged archive stops the run before anything is made: no register of converted files
// is left behind, the old files stay.
TEST_F(Imports, ADamagedArchiveStopsTheRunBeforeAnythingIsMade) {
    copiaDati("vfhpro03.dat");
    // The archive is there but is no database, which ends as Interrotta and not as Mancante. The
    // error has to name the archive.
    files::writeFile(folder.path() / F::Riepiloghi, std::string(4096, 'Z'));
    const Esito e = run(tasto::Statistiche);
    EXPECT_EQ(e.stato, Esito::Stato::Interrotta);
    EXPECT_NE(e.errore.find(F::Riepiloghi), std::string::npos) << e.errore;
    EXPECT_FALSE(files::exists(files::resolve(folder.path(), kFileConvertiti)));
    EXPECT_EQ(files::list(folder.path(), "vfhpro??.dat").size(), 1u);
}

TEST_F(Imports, AFailureAtThe500thRecordLeavesTheArchivesAsBefore) {
    // A row from before the run tells a rollback from an emptied table: undoing must take away the
    // run's own rows and leave this one.
    archives.add(F::ClientiAbituali, "ClientiAbituali", {"Codice", "CognomeNome"}, {{1, "GIA PRESENTE"}});
    std::vector<std::string> lines;
    // The 600 lines reach well past the fault at 500, so 499 have already gone through when it
    // strikes and the run is stopped midway, not at its end.
    for (int i = 1; i <= 600; ++i) lines.push_back(clienteRiga(1000 + i, "CLIENTE " + std::to_string(i)));
    files::writeLines(folder.path() / "vfhabi01.dat", lines);
    GuastoAllaRiga guasto(500);
    const Esito e = run(tasto::ClientiAbituali, &guasto);
    EXPECT_EQ(e.stato, Esito::Stato::Interrotta);
    // The error gives the file, the line and the cause, which is what a user needs to find the bad
    // line.
    EXPECT_EQ(e.errore, "vfhabi01.dat, riga 500: guasto simulato");
    EXPECT_EQ(leggi(F::ClientiAbituali, "SELECT CognomeNome FROM ClientiAbituali"),
              (std::vector<std::vector<std::string>>{{"GIA PRESENTE"}}));
    // The account must not claim rows that the rollback has taken away.
    EXPECT_TRUE(e.registrate.empty());
}

// The front office's own archive may define a field shorter than the old one: the text is
// cut to it, and the account names the lines.
TEST_F(Imports, AValueLongerThanItsFieldIsCutToItAndSaid) {
    // SetUp has already made this archive at full size, so it goes first and the shorter one takes
    // its place.
    std::filesystem::remove(folder.path() / F::ClientiAbituali);
    // A copy of the definition, so shortening the field here leaves the one other code gets from
    // def() alone.
    db::TableDef corta = archives::ClientiAbituali::def();
    for (auto& f : corta.fields)
        if (f.name == "CognomeNome") f.size = 10;
    archives::createWhole(F::ClientiAbituali, {&corta}, folder.path());
    // The three names are shorter than, longer than and exactly as long as the field of 10. The
    // last guards the limit: "DIECI LETT" fits and must be neither cut nor reported.
    files::writeLines(folder.path() / "vfhabi01.dat", {clienteRiga(1, "CORTO"), clienteRiga(2, "UN NOME BEN PIU LUNGO"),
                                                       clienteRiga(3, "DIECI LETT")});
    const Esito e = run(tasto::ClientiAbituali);
    ASSERT_EQ(e.stato, Esito::Stato::Completata) << messaggio(e);
    EXPECT_EQ(leggi(F::ClientiAbituali, "SELECT CognomeNome FROM ClientiAbituali"),
              (std::vector<std::vector<std::string>>{{"CORTO"}, {"UN NOME BE"}, {"DIECI LETT"}}));
    EXPECT_FALSE(e.pulita());
    EXPECT_NE(messaggio(e).find("\r\n1 riga (ClientiAbituali.CognomeNome pi\xF9 lungo del campo, tagliato): 2."),
              std::string::npos)
        << messaggio(e);
}

TEST_F(Imports, TruncatedLinesAndLettersInNumbers) {
    // Starts from a blank line and fills three places only. The indexes of replace count from 0,
    // while the positions asNumber takes count from 1.
    std::string fattura(1489, ' ');
    fattura.replace(3, 7, "000042F");
    fattura.replace(17, 6, "030101");
    fattura.replace(1260, 9, "  12A3.5 ");  // a total with a letter in it
    // The second line stops after 30 characters, so it keeps the two fields written at 3 and 17
    // and loses the total at 1260.
    files::writeLines(folder.path() / "vfhfat01.dat", {fattura, fattura.substr(0, 30)});
    const Esito e = run(tasto::DocumentiFiscali);
    ASSERT_EQ(e.stato, Esito::Stato::Completata) << messaggio(e);
    EXPECT_EQ(e.registrateIn("DatiFattura"), 2);
    // The total reads as far as it is a number; the short line's missing positions as blanks.
    const auto rows = leggi(F::Fatture, "SELECT Totale, NomeCliente, DataArrivo, FormaPagamento, NConto FROM DatiFattura");
    const std::vector<std::vector<std::string>> expected{{"12", " ", " ", "     ", "2"}, {"0", " ", " ", "     ", "2"}};
    EXPECT_EQ(rows, expected);
    ASSERT_EQ(e.nonNumerici.count("Totale"), 1u);
    EXPECT_EQ(e.nonNumerici.at("Totale").prime, std::vector<long>{1});
    EXPECT_NE(messaggio(e).find("Campo Totale non numerico, letto fin dove era un numero: riga 1."), std::string::npos);
}

// Both archives of an import that writes two are stored in one transaction.
TEST_F(Imports, OneTransactionOverTheAttachedArchives) {
    copiaDati("vfhabi01.dat");
    class Due : public Lavoro {
    public:
        // The number of the line to fail at. Lines count from 1, so 0 stands for no failure.
        explicit Due(long guasto) : guasto_(guasto) {}
        void riga(Contesto& c, const Riga& r) override {
            for (const char* t : {"ClientiAbituali", "DitteAbituali"}) {
                Tabella& tab = c.tabella(t);
                // A record is begun with nuova, filled with set and stored with registra. Only
                // Codice is set here; the other fields are left to be filled with their defaults,
                // which the end of the test looks at.
                tab.nuova();
                tab.set("Codice", asNumber(r, 1, 7));
                tab.registra();
            }
            // Thrown after both records of the line are stored. With 3, the last line of the file,
            // each archive has three rows waiting when the failure comes, and all six must vanish.
            if (r.numero() == guasto_) throw std::runtime_error("guasto");
        }

    private:
        long guasto_;
    };
    Importazione imp;
    imp.titolo = "Prova";
    imp.fileVecchio = "vfhabi01.dat";
    // Pairs each archive with the tables written in it. The job then asks for a table by its name
    // alone, without saying which archive it is in.
    imp.scrive = {{F::ClientiAbituali, {"ClientiAbituali"}}, {F::DitteAbituali, {"DitteAbituali"}}};
    // A function and not an object, so that each run is given a new job and nothing is carried
    // over from a failed one.
    imp.lavoro = [] { return std::make_unique<Due>(3); };
    EXPECT_EQ(esegui(imp, folder.path(), s).stato, Esito::Stato::Interrotta);
    EXPECT_EQ(righe(F::ClientiAbituali, "ClientiAbituali"), 0);
    EXPECT_EQ(righe(F::DitteAbituali, "DitteAbituali"), 0);
    // The same import without the failure, to show that the zero counts above came from the
    // rollback and not from a job that stores nothing.
    imp.lavoro = [] { return std::make_unique<Due>(0); };
    const Esito e = esegui(imp, folder.path(), s);
    EXPECT_EQ(e.stato, Esito::Stato::Completata);
    EXPECT_EQ(righe(F::ClientiAbituali, "ClientiAbituali"), 3);
    EXPECT_EQ(righe(F::DitteAbituali, "DitteAbituali"), 3);
    // The job never set these two fields, yet they hold "1" and a blank instead of Null.
    EXPECT_EQ(leggi(F::DitteAbituali, "SELECT NumeroHotel, RagioneSociale FROM DitteAbituali")[0],
              (std::vector<std::string>{"1", " "}));
}

TEST_F(Imports, OldCodePageAndTheDosEndOfFile) {
    // "Forlì" in code page 850, a box character it cannot give, then the DOS end mark and junk.
    folder.write("vfhtip01.dat", "DBLForl\x8D\r\nSGL\xB3" "A\r\n\x1A" "junk junk\r\n");
    const Esito e = run(tasto::TipiCamere);
    // Two, not three: reading ends at the 1A byte, so the junk after it is not taken for a line.
    // The text before is split after \xB3 because the A that follows is a hex digit and would be
    // read as part of the escape.
    EXPECT_EQ(e.righeLette, 2);
    EXPECT_EQ(e.caratteriSostituiti, 1);
    // The account counts the characters replaced and also lists, for each file, the lines they
    // were on.
    EXPECT_EQ(e.caratteri.at("vfhtip01.dat").prime, std::vector<long>{2});
    const auto rows = leggi(F::TipiCamere, "SELECT Sigla, Descrizione FROM TipiCamere");
    // The description is stored in capitals, the accented letter included, and the character with
    // no equivalent becomes "?".
    const std::vector<std::vector<std::string>> expected{{"DBL", "FORLÌ"}, {"SGL", "?A"}};
    EXPECT_EQ(rows, expected);

    // The same letter is byte 8D in code page 850 and EC in 1252, so the setting has to match the
    // file. Read as 850, EC would give a different letter.
    s.codicePagina = 1252;
    folder.write("vfhtip01.dat", "DBLForl\xEC\r\n");
    EXPECT_EQ(run(tasto::TipiCamere).caratteriSostituiti, 0);
    // Index 2, because the two rows of the first run are still there and this run appends its own
    // after them.
    EXPECT_EQ(leggi(F::TipiCamere, "SELECT Descrizione FROM TipiCamere")[2][0], "FORLÌ");
}

// The statistics select the documents whose NVoucher is not "*": imported ones have " ".
TEST_F(Imports, ImportedInvoicesCountInTheStatistics) {
    copiaDati("vfhfat01.dat");
    run(tasto::DocumentiFiscali);
    // A Null in NVoucher would fail the test for "not equal" in SQL and the invoice would drop out
    // of the count, so the blank matters here and not only in the golden file.
    EXPECT_EQ(leggi(F::Fatture, "SELECT Count(*) FROM DatiFattura WHERE NVoucher <> '*' AND RiepAcc = 'N'"),
              (std::vector<std::vector<std::string>>{{"1"}}));
}

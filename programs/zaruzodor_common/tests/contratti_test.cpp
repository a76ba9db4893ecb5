/*
 * Runs the contract functions on an actual archive and counter file in the test folder and checks
 * what lands on disk. A case usually takes a number from nuovoNumero, fills boxes of Text1 by
 * index, saves with registraContratto and reads the result back through caricaContratto, plain SQL
 * or the counter file. The number is handed out before anything is stored, and the counter follows
 * at the save, so the order of these calls is part of what is tested. Two Contratto objects over
 * one folder play two workstations, and SQL run straight on the archive plays a change made
 * elsewhere. The closing cases build small archives of their own for occupancy, urgent notes and
 * the choice of template.
 */
#include "programs/zaruzodor_common/contratti.h"

#include "archives/create.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace zaruzodor;
using testing_support::InArchivesFolder;

namespace {

// gtest makes a new fixture object and runs SetUp for each test, so a case begins with an empty
// contract archive and the first number handed out is 1.
class Contratti : public InArchivesFolder {
protected:
    void SetUp() override { CreaArchivioZaruzodor(folder.path()); }
    std::string file(const char* name) const { return files::readFile(folder.path() / name); }
    // Nothing is saved here: until registraContratto runs, a second call on the same folder gets
    // the same number, which the two-workstation case relies on. A number and a name are enough
    // for a save; the other boxes may stay empty.
    Contratto nuovo(const std::string& nome) {
        Contratto c;
        c.ContrattoCorrente = nuovoNumero(folder.path());
        c.Text1[0] = nome;
        return c;
    }
    // Counts rows instead of testing for one, so a save that inserted a second row under the same
    // number would show as 2.
    long righe(long numero) {
        return static_cast<long>(archives.rowsAsText(kArchivio, "SELECT NomeCliente FROM Zaruzodor WHERE NumeroProgressivo = " +
                                                                    std::to_string(numero), {"NomeCliente"}).size());
    }
};

TEST_F(Contratti, TheArchiveIsMadeOnceWithItsFieldsInOrderAndNoIndex) {
    db::Database d = db::Database::open(kArchivio, folder.path());
    db::TableDef t = d.tableDef(kTabella);
    // Fatal on a mismatch, because positions 24 and 27 are read directly below.
    ASSERT_EQ(t.fields.size(), 35u);
    const auto& want = tabellaZaruzodor().fields;
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(t.fields[i].name, want[i].name) << i;
    EXPECT_EQ(t.fields[24].name, "Località" "D");
    EXPECT_EQ(t.fields[27].name, "PartitaIVA");
    int indexes = 0;
    // The lambda runs once per row found, and its 0 tells SQLite to go on. Having no captures, it
    // converts to a C callback, so the count travels through the void pointer. sqlite_master also
    // lists the indexes SQLite makes by itself for UNIQUE constraints, so 0 rules those out too.
    sqlite3_exec(d.connection(), "SELECT name FROM sqlite_master WHERE type = 'index'",
                 [](void* n, int, char**, char**) { ++*static_cast<int*>(n); return 0; }, &indexes, nullptr);
    EXPECT_EQ(indexes, 0);
    // Closed before the bytes are taken, so that the comparison is of the file with this
    // connection gone. Equal bytes show that a second creation leaves an existing archive alone.
    d.close();
    const std::string before = file(kArchivio);
    CreaArchivioZaruzodor(folder.path());
    EXPECT_EQ(file(kArchivio), before);
}

TEST_F(Contratti, TheCounterIsWrittenAtTheFirstSaveAndNeverLowered) {
    Contratto c = nuovo("ROSSI");
    EXPECT_EQ(c.ContrattoCorrente, 1);
    // Asking for number 1 leaves 0 in the file; the 1 appears after the save. A number taken and
    // then abandoned is therefore handed out again.
    EXPECT_EQ(file(kContatore), " 0 \r\n");
    EXPECT_EQ(registraContratto(c, folder.path()).tipo, EsitoRegistra::Tipo::Registrato);
    EXPECT_EQ(file(kContatore), " 1 \r\n");

    // With the counter at 40 the next number is 41, although 2 to 40 are free: numbering goes on
    // from the counter and does not fill gaps.
    scriviContatore(40, folder.path());
    Contratto c41 = nuovo("BIANCHI");
    EXPECT_EQ(c41.ContrattoCorrente, 41);
    registraContratto(c41, folder.path());
    EXPECT_EQ(leggiContatore(folder.path()), 41);

    // Filled by hand to get a number below the counter. Saving contract 5 must leave 41 in place,
    // or the next New would start again from 6.
    Contratto c5;
    c5.ContrattoCorrente = 5;
    c5.rigaPropria = true;
    c5.Text1[0] = "VERDI";
    registraContratto(c5, folder.path());
    EXPECT_EQ(leggiContatore(folder.path()), 41);
}

TEST_F(Contratti, ACounterFileOfNoNumberReadsZero) {
    // An empty file, letters and a bare line end are read as 0 without an error, so the next
    // number is 1.
    for (const char* body : {"", "abc\r\n", "\r\n"}) {
        files::writeFile(folder.path() / kContatore, body);
        EXPECT_EQ(leggiContatore(folder.path()), 0) << body;
        EXPECT_EQ(nuovoNumero(folder.path()), 1) << body;
    }
}

TEST_F(Contratti, NewGivesTheFirstNumberNoContractHas) {
    scriviContatore(10, folder.path());
    for (long n : {11, 12}) {
        Contratto c;
        c.ContrattoCorrente = n;
        c.Text1[0] = "X";
        registraContratto(c, folder.path());
    }
    // The saves had moved the counter on; setting it back to 10 makes it trail the archive.
    // Numbers 11 and 12 are then found taken, and 13 is the first free one.
    scriviContatore(10, folder.path());
    EXPECT_EQ(nuovoNumero(folder.path()), 13);
}

TEST_F(Contratti, ASaveNeverEditsAContractTheDeskDidNotLoad) {
    Contratto primo = nuovo("PRIMO");
    Contratto secondo = nuovo("SECONDO");  // another workstation, the same number
    ASSERT_EQ(primo.ContrattoCorrente, secondo.ContrattoCorrente);
    registraContratto(primo, folder.path());
    // Row 1 exists by now and this desk did not load it, so the save moves to number 2, stores the
    // contract there and names the new number in the message. Editing row 1 would have replaced
    // the other desk's contract.
    EsitoRegistra e = registraContratto(secondo, folder.path());
    EXPECT_EQ(e.tipo, EsitoRegistra::Tipo::NumeroCambiato);
    EXPECT_EQ(secondo.ContrattoCorrente, 2);
    EXPECT_NE(e.messaggio.find("n. 2"), std::string::npos);
    Contratto letto;
    ASSERT_TRUE(caricaContratto(1, letto, folder.path()));
    EXPECT_EQ(letto.Text1[0], "PRIMO");
    EXPECT_EQ(leggiContatore(folder.path()), 2);

    // Saved again from the desk that owns it: edited in place.
    secondo.Text1[0] = "SECONDO BIS";
    EXPECT_EQ(registraContratto(secondo, folder.path()).tipo, EsitoRegistra::Tipo::Registrato);
    EXPECT_EQ(righe(2), 1);
}

// A desk's loaded contract that another workstation changed or deleted meanwhile is neither
// overwritten nor brought back.
TEST_F(Contratti, ASaveRefusesAContractChangedOrDeletedSinceItWasLoaded) {
    Contratto c = nuovo("ROSSI MARIO");
    c.Text1[18] = "A1";
    ASSERT_EQ(registraContratto(c, folder.path()).tipo, EsitoRegistra::Tipo::Registrato);
    struct Caso {
        const char* fatto;
        std::string sql;
        const char* messaggio;
        std::vector<std::string> dopo;
    } casi[] = {
        {"the tenant changed", "UPDATE Zaruzodor SET NomeCliente = 'BIANCHI' WHERE NumeroProgressivo = 1",
         "Un'altra postazione ha cambiato il contratto n. 1 nel frattempo: nulla è stato registrato.",
         {"1 BIANCHI A1"}},
        {"the contract deleted", "DELETE FROM Zaruzodor WHERE NumeroProgressivo = 1",
         "Un'altra postazione ha cancellato il contratto n. 1 nel frattempo: nulla è stato registrato.", {}},
    };
    // The cases share one row and their order matters: the second loads the BIANCHI row left by
    // the first and then deletes it.
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.fatto);
        Contratto desk;
        ASSERT_TRUE(caricaContratto(1, desk, folder.path()));
        // Run between the load and the save, so that the desk holds a copy older than the archive.
        db::Database::open(kArchivio, folder.path()).execute(k.sql);
        desk.Text1[0] = "VERDI";
        desk.Text1[18] = "B2";
        // This refusal comes as a db::Error, not as a value of EsitoRegistra::Tipo, so a caller
        // has to catch it. ADD_FAILURE is reached when the save returns normally.
        try {
            registraContratto(desk, folder.path());
            ADD_FAILURE() << "saved over it";
        } catch (const db::Error& e) {
            EXPECT_STREQ(e.what(), k.messaggio);
        }
        // Neither VERDI nor B2 may appear, and after the deletion the archive must stay empty.
        EXPECT_EQ(archives.rowsAsText(kArchivio, "SELECT * FROM Zaruzodor", {"NumeroProgressivo", "NomeCliente",
                                                                            "NumeroCamera"}),
                  k.dopo);
    }
    // The check-in mark and the conditions are not the desk's: a save after them goes through.
    Contratto altro = nuovo("NERI");
    ASSERT_EQ(registraContratto(altro, folder.path()).tipo, EsitoRegistra::Tipo::Registrato);
    // The new contract is number 2: the counter stood at 1, and deleting contract 1 did not lower
    // it.
    db::Database::open(kArchivio, folder.path())
        .execute("UPDATE Zaruzodor SET Registrato = 1, Cauzione = 100 WHERE NumeroProgressivo = 2");
    altro.Text1[0] = "NERI BIS";
    EXPECT_EQ(registraContratto(altro, folder.path()).tipo, EsitoRegistra::Tipo::Registrato);
    EXPECT_EQ(righe(2), 1);
}

TEST_F(Contratti, NothingIsSavedWithoutANumberOrAName) {
    Contratto c;
    c.Text1[0] = "ROSSI";
    EsitoRegistra e = registraContratto(c, folder.path());
    EXPECT_EQ(e.tipo, EsitoRegistra::Tipo::NessunContratto);
    EXPECT_FALSE(e.messaggio.empty());
    // With a number present the name is what stops the save; three blanks count as empty.
    c.ContrattoCorrente = 3;
    c.Text1[0] = "   ";
    EXPECT_EQ(registraContratto(c, folder.path()).tipo, EsitoRegistra::Tipo::NomeVuoto);
    // Neither refusal may leave a row, under 0 or under 3, nor create the counter file.
    EXPECT_EQ(righe(0) + righe(3), 0);
    EXPECT_FALSE(files::exists(folder.path() / kContatore));
}

TEST_F(Contratti, ARowRoundTripsAndDeleteLeavesTheDesk) {
    Contratto c = nuovo("d'angelo mario");
    c.ClienteAbitualeCorrente = 7;
    c.DittaAbitualeCorrente = 5;
    c.Text1[2] = "";
    c.Text1[8] = "PASSAP";  // six typed, five kept
    c.Text1[13] = "roma";
    c.Text1[19] = "01/02/2026";
    c.Text1[20] = "31/12/2026";
    // 65000 is beyond 32767, the limit of a 16-bit Integer, so it also shows that a new archive
    // has wider meter fields. In the next box the leading digits count: "12abc" is stored as 12.
    c.Text1[22] = "65000";
    c.Text1[23] = "12abc";
    registraContratto(c, folder.path());
    // The save rewrites the boxes of the contract it is given: upper case, the apostrophe turned
    // into an acute accent, an empty box into one blank. The load below turns that blank back into
    // an empty box.
    EXPECT_EQ(c.Text1[0], "D´ANGELO MARIO");
    EXPECT_EQ(c.Text1[2], " ");
    // Dates are stored as yyyymmdd. The three spaces before PASSA are a separator, the single
    // blank kept for the empty birth date, and another separator.
    EXPECT_EQ(archives.rowsAsText(kArchivio, "SELECT * FROM Zaruzodor",
                                  {"NumeroProgressivo", "CodiceClienteAbituale", "CodiceDittaAbituale", "DataArrivo",
                                   "DataPartenza", "DataNascita", "TipoDocumento", "Località" "D", "ContGas", "ContLuce",
                                   "Registrato", "CodiceVoce"}),
              std::vector<std::string>{"1 7 5 20260201 20261231   PASSA ROMA 65000 12 0 0"});

    Contratto letto;
    ASSERT_TRUE(caricaContratto(1, letto, folder.path()));
    EXPECT_EQ(letto.ClienteAbitualeCorrente, 7);
    EXPECT_EQ(letto.DittaAbitualeCorrente, 5);
    EXPECT_EQ(letto.Text1[19], "01/02/2026");
    EXPECT_EQ(letto.Text1[2], "");
    EXPECT_EQ(letto.Text1[22], "65000");
    EXPECT_FALSE(caricaContratto(2, letto, folder.path()));

    EXPECT_EQ(registrato(1, folder.path()), 0);
    // The check-in writes the mark in its own transaction; here it is set by hand.
    db::Database::open(kArchivio, folder.path())
        .execute("UPDATE Zaruzodor SET Registrato = 1 WHERE NumeroProgressivo = 1");
    EXPECT_EQ(registrato(1, folder.path()), 1);
    cancellaContratto(c, folder.path());
    // A missing contract gives nullopt, distinct from the 0 of one not checked in. The contract
    // object outlives its row: saving it again puts it back under number 1, unmarked, with the
    // counter unmoved.
    EXPECT_EQ(registrato(1, folder.path()), std::nullopt);
    EXPECT_EQ(leggiContatore(folder.path()), 1);
    EXPECT_EQ(registraContratto(c, folder.path()).tipo, EsitoRegistra::Tipo::Registrato);
    EXPECT_EQ(registrato(1, folder.path()), 0);
}

TEST_F(Contratti, AnOlderArchiveRefusesALargeMeterFigure) {
    files::kill(folder.path() / kArchivio);
    db::TableDef vecchia = tabellaZaruzodor();
    // Fields 29 and 30 become 16-bit, as an older archive has them. 40000 is then refused before a
    // row is written, while 32767, the largest value that fits, is saved.
    vecchia.fields[29].type = db::FieldType::Integer;
    vecchia.fields[30].type = db::FieldType::Integer;
    archives::createWhole(kArchivio, {&vecchia}, folder.path()).close();
    Contratto c = nuovo("ROSSI");
    c.Text1[22] = "40000";
    EsitoRegistra e = registraContratto(c, folder.path());
    EXPECT_EQ(e.tipo, EsitoRegistra::Tipo::FuoriMisura);
    EXPECT_NE(e.messaggio.find("Contatore Gas"), std::string::npos);
    EXPECT_EQ(righe(1), 0);
    c.Text1[22] = "32767";
    EXPECT_EQ(registraContratto(c, folder.path()).tipo, EsitoRegistra::Tipo::Registrato);
}

TEST_F(Contratti, OccupancyCountsOnlyOtherInHouseCardsOfThePeriod) {
    struct Caso {
        const char* arrivo;
        const char* partenza;
        const char* partito;
        long prenotazione;
        int atteso;
    } casi[] = {
        {"20260310", "20260320", "N", 0, 1},   // arrives on D2
        {"20260301", "20260305", "N", 0, 0},   // leaves on D1
        {"20260301", "20260312", "S", 0, 0},   // departed
        {"20260301", "20260312", "N", 9, 0},   // the contract's own card
        {"20260306", "20260307", "N", 0, 1},   // inside
    };
    // The period asked for is 5 to 10 March. A card counts if it arrives by the 10th and leaves
    // after the 5th: an arrival on the 10th gives 1, a departure on the 5th gives 0.
    for (const Caso& k : casi) {
        testing_support::TempFolder f;
        testing_support::ArchivesFolder a(f.path());
        // The second card is in house for the whole period but in A2, so a count that ignored the
        // apartment would come out one too high.
        a.add("Scheda_Cliente.mdb", "Scheda_Cliente",
              {"NumeroProgressivo", "NumeroCamera", "DataArrivo", "DataPartenza", "Partito", "NumeroPrenotazione"},
              {{1, "A1", k.arrivo, k.partenza, k.partito, static_cast<int>(k.prenotazione)},
               {2, "A2", "20260301", "20260331", "N", 0}});
        EXPECT_EQ(OccupAppart("A1", "05/03/2026", "10/03/2026", 9, f.path()), k.atteso) << k.arrivo << k.partenza;
    }
}

TEST_F(Contratti, UrgentNotesComeTwentyNineABox) {
    // 29 and 30 lie on either side of the box limit: 29 notes fill one box, the thirtieth opens a
    // second.
    for (int quante : {29, 30}) {
        testing_support::TempFolder f;
        testing_support::ArchivesFolder a(f.path());
        testing_support::Rows rows;
        for (int i = 1; i <= quante; ++i) rows.push_back({1, 4, i, 1, "N" + std::to_string(i)});
        // Two rows that must stay out: a note of the same client that is not urgent, and an urgent
        // one with the same code 4 but type 2.
        rows.push_back({1, 4, 99, 0, "NON URGENTE"});
        rows.push_back({2, 4, 98, 1, "DELLA DITTA"});
        a.add("Note.mdb", "Note", {"Tipo", "CodiceCliente", "NumeroNota", "Urgente", "Nota"}, rows);
        std::vector<std::string> caselle = MostraNoteUrgenti(1, 4, f.path());
        ASSERT_EQ(caselle.size(), quante == 29 ? 1u : 2u);
        // A full box closes with the continuation line even when no box follows, as with 29 notes.
        // The box holding N30 alone has none.
        EXPECT_TRUE(caselle[0].ends_with("N29\r\n...(segue)\r\n"));
        EXPECT_EQ(caselle[0].find("NON URGENTE"), std::string::npos);
        if (quante == 30) {
            EXPECT_EQ(caselle[1], "N30\r\n");
        }
    }
    EXPECT_TRUE(MostraNoteUrgenti(1, 4, folder.path()).empty());  // no Note.mdb
}

TEST_F(Contratti, TheTemplateFollowsTheStateOnlyWhenItIsAPlainCode) {
    // The files are added one at a time and the order matters: no template gives nullopt, then
    // ContrattoI.st2 stands in for the missing ContrattoD.st2, until that exists and is preferred.
    EXPECT_EQ(modelloContratto("D", folder.path()), std::nullopt);
    files::writeFile(folder.path() / "ContrattoI.st2", "i");
    EXPECT_EQ(modelloContratto("D", folder.path()), "ContrattoI.st2");
    files::writeFile(folder.path() / "ContrattoD.st2", "d");
    EXPECT_EQ(modelloContratto(" D ", folder.path()), "ContrattoD.st2");
    files::writeFile(folder.path() / "Contratto.st2", "-");
    EXPECT_EQ(modelloContratto("", folder.path()), "Contratto.st2");
    // ContrattoD.st2 is there, but a code with dots and a backslash is not put into a file name,
    // so the choice falls back to ContrattoI.st2.
    EXPECT_EQ(modelloContratto("..\\D", folder.path()), "ContrattoI.st2");
}

} // namespace

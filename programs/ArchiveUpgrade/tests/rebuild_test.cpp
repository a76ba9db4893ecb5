/*
 * Runs the rebuild of archives from a description file, and the copy of rows into a copy prepared
 * in Nuovi, against small databases made in a temporary folder. aggiornaDaDescrizione looks for
 * OVMYSQL.DBT beside the archives, replaces the databases it describes and hands back the counts
 * of rows copied and left out for each table. aggiornaMDB instead fills a database that already
 * stands in Nuovi and leaves the outcome there. Both give an empty optional when there is nothing
 * to do and throw Errore when they refuse. The results are compared as text through content(),
 * which prints each table's layout followed by its rows.
 */
#include "programs/ArchiveUpgrade/export.h"
#include "programs/ArchiveUpgrade/rebuild.h"
#include "programs/ArchiveUpgrade/source.h"
#include "programs/ArchiveUpgrade/structure.h"
#include "programs/ArchiveUpgrade/tests/fixture.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include "platform/files/files.h"
#include "platform/text/currency.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace archiveupgrade;
using namespace archiveupgrade_test;
using T = db::FieldType;

namespace {

class Rebuild : public testing_support::InTempFolder {
protected:
    fs::path path() const { return folder.path(); }
    Progress quiet;
};

// The description is used up by a run that succeeds: OVMYSQL.DBT and the working folder Nuovi are
// both gone afterwards, which is why the second call at the end finds nothing to do.
TEST_F(Rebuild, TheDescribedLayoutReplacesTheLiveArchive) {
    prova(path());
    makeArchive(path(), "Altro.mdb", {{{"Altro", {field("NumeroHotel", T::Integer)}}, {{db::Value::integer(1)}}}});
    // The raw bytes are kept, not the printed content, so that even a rewrite with equal rows
    // would show up as a change.
    const std::string altro = files::readFile(path() / "Altro.mdb");
    folder.write("OVMYSQL.DBT", kDescrizioneProva);

    std::optional<Aggiornamento> a = aggiornaDaDescrizione(path(), quiet);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->database, std::vector<std::string>{"Prova.mdb"});
    EXPECT_EQ(content(path(), "Prova.mdb"), kProvaRicostruita);
    EXPECT_EQ(files::readFile(path() / "Altro.mdb"), altro);  // not described: not touched
    EXPECT_FALSE(files::exists(path() / "OVMYSQL.DBT"));
    EXPECT_FALSE(files::exists(path() / "Nuovi"));
    // An assertion and not an expectation, because the lines below index the vector. The exclusion
    // text then names just two of these three tables.
    ASSERT_EQ(a->conteggi.size(), 3u);
    EXPECT_EQ(a->conteggi[0].tabella, "Clienti");
    EXPECT_EQ(a->conteggi[0].copiate, 2);
    EXPECT_EQ(a->conteggi[0].escluse, 2);
    EXPECT_EQ(a->conteggi[1].escluse, 1);
    EXPECT_EQ(righeEscluse(a->conteggi),
              "\r\n\r\nRighe non copiate perché senza numero d'albergo (NumeroHotel 0 o vuoto):"
              "\r\nProva.mdb, Clienti: 2\r\nProva.mdb, Movimenti: 1");
    // No hidden leftovers beside the archives.
    for (const auto& e : fs::directory_iterator(path())) EXPECT_NE(e.path().filename().string()[0], '.') << e.path();

    // Without a description there is nothing to do.
    EXPECT_FALSE(aggiornaDaDescrizione(path(), quiet));
}

// A refused description, or a run that fails half-way, leaves every file as it was: the live
// archives, the description and a Nuovi of someone else's.
TEST_F(Rebuild, AFailureLeavesEveryFileAsItWas) {
    // The archive is made once for all the cases. That works because a refused run must leave it
    // as it was; a case that altered it would also upset the ones after it.
    prova(path());
    struct Case {
        std::string description;
        const char* words;
        bool foreignNuovi;
    };
    // The description from the line of Clienti,Nome onwards, so that a case can put its own
    // heading and first line in front of an otherwise valid text.
    const std::string rest = std::string(kDescrizioneProva).substr(std::string(kDescrizioneProva).find("Clienti,Nome"));
    // Line numbers in the messages start at 1 and count the heading in brackets: a fault in the
    // first field line is "riga 2", while a missing database or an undescribed table is reported
    // at the heading, "riga 1". The first case fails for want of the comma that ends a line, since
    // "Clienti,NumeroHotel,3,2," is accepted elsewhere.
    const Case cases[] = {
        {"[Prova.mdb]\r\nClienti,NumeroHotel,3,2\r\n" + rest, "riga 2: servono tabella, campo, tipo e dimensione", true},
        {"[Manca.mdb]\r\nT,F,4,4,\r\n", "riga 1: Il database 'Manca.mdb' non esiste", false},
        {"[Prova.mdb]\r\nClienti,NumeroHotel,3,2,\r\nVuota,Codice,4,4,\r\n",
         "riga 1: la tabella Movimenti di Prova.mdb non è descritta", false},
        // A text the new field cannot hold (one statement), a text that is no number (row by row).
        {"[Prova.mdb]\r\nClienti,NumeroHotel,3,2,\r\nClienti,Nome,10,3,\r\n" + rest.substr(rest.find("Movimenti")),
         "Prova.mdb, tabella Clienti: 2 righe non entrano nei campi della tabella nuova", false},
        {"[Prova.mdb]\r\nClienti,NumeroHotel,3,2,\r\nClienti,Nome,4,4,\r\n" + rest.substr(rest.find("Movimenti")),
         "Prova.mdb, tabella Clienti: riga 1, campo Nome", false},
        // Without Nuovi in the way, the run stops at the same line.
        {"[Prova.mdb]\r\nClienti,NumeroHotel,3,2\r\n" + rest, "riga 2", false},
        // The folder is someone else's.
        {kDescrizioneProva, "La cartella 'Nuovi' esiste già", true},
    };
    for (const Case& c : cases) {
        folder.write("OVMYSQL.DBT", c.description);
        std::error_code ec;
        // Clears the Nuovi left by an earlier case, so that only cases with foreignNuovi meet one.
        // The error_code form does not throw, whatever the outcome.
        fs::remove_all(path() / "Nuovi", ec);
        if (c.foreignNuovi) {
            fs::create_directory(path() / "Nuovi");
            folder.write("Nuovi/Prova.mdb", "una copia preparata a mano");
        }
        // Taken after the description and the foreign Nuovi are in place, so the comparison covers
        // them too and would also show a working file left behind.
        const auto before = filesIn(path());
        try {
            aggiornaDaDescrizione(path(), quiet);
            ADD_FAILURE() << "no failure for " << c.words;
        } catch (const Errore& e) {
            // Only a part of the message is looked for, so the wording around it may change
            // without breaking the case.
            EXPECT_NE(std::string(e.what()).find(c.words), std::string::npos) << e.what();
        }
        EXPECT_EQ(filesIn(path()), before) << c.words;
    }
}

// The tables of the database engine (SQLite's sqlite_sequence beside a counter, as Jet's MSys
// tables) are never listed, so neither the check of the description, nor the structure print,
// nor the rebuild and the export ever meet or copy them.
TEST_F(Rebuild, TheEnginesOwnTablesAreNeverListedOrCopied) {
    {
        // The inner block closes the recordset and the database before the functions under test
        // open the same file.
        db::Database d = db::Database::create("Contatore.mdb", {}, 0, path());
        db::TableDef def{"Movimenti", {field("NumeroHotel", T::Integer), field("Progressivo", T::Long),
                                       field("Nota", T::Text, 10)}};
        // The counter is what makes SQLite keep a sqlite_sequence table. It also numbers the rows
        // by itself, so the loop below never sets Progressivo.
        def.fields[1].counter = true;
        d.createTable(def);
        db::Recordset rs = d.openRecordset("Movimenti", db::RecordsetType::Table);
        // The row of hotel 0 stands in the middle on purpose. The counter gives 1, 2 and 3, the
        // row with 2 is left out, and the rebuilt table must hold 1 and 3: numbers are carried
        // over, not dealt out again.
        for (int hotel : {1, 0, 2}) {
            rs.addNew();
            rs.field("NumeroHotel").setValue(db::Value::integer(static_cast<std::int16_t>(hotel)));
            rs.field("Nota").setValue("riga " + std::to_string(hotel));
            rs.update();
        }
        // The counter's table is there, with its row.
        sqlite3_stmt* st = nullptr;
        // Goes to SQLite directly, past the database layer that hides this table. Preparing the
        // statement fails if the table does not exist, so the checks below cannot pass merely
        // because there was nothing to hide.
        ASSERT_EQ(sqlite3_prepare_v2(d.connection(), "SELECT seq FROM sqlite_sequence", -1, &st, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_step(st), SQLITE_ROW);
        // An open statement would keep SQLite from closing the connection cleanly at the end of
        // the block.
        sqlite3_finalize(st);
    }
    const std::vector<std::string> struttura = righeStruttura(*openSource(path(), "Contatore.mdb"));
    for (const std::string& r : struttura) EXPECT_EQ(r.find("sqlite"), std::string::npos) << r;
    EXPECT_EQ(ConvertiAscii(path(), "Contatore.mdb", quiet), std::vector<std::string>{"Movimenti.txt"});

    // A field line gives table, field, type and size. The layout described here is the one the
    // table already has, so any difference after the run comes from the copying.
    folder.write("OVMYSQL.DBT",
                 "[Contatore.mdb]\r\nMovimenti,NumeroHotel,3,2,\r\nMovimenti,Progressivo,4,4,\r\nMovimenti,Nota,10,10,\r\n");
    std::optional<Aggiornamento> a = aggiornaDaDescrizione(path(), quiet);
    ASSERT_TRUE(a);
    ASSERT_EQ(a->conteggi.size(), 1u);
    EXPECT_EQ(a->conteggi[0].tabella, "Movimenti");
    EXPECT_EQ(content(path(), "Contatore.mdb"), "[Movimenti] NumeroHotel:3:2 Progressivo:4:4 Nota:10:10\n"
                                                "Integer=1|Long=1|Text=riga 1\nInteger=2|Long=3|Text=riga 2\n");

    // The rows into a prepared copy that has a counter of its own: only the archive's tables.
    fs::create_directory(path() / "Nuovi");
    {
        // Nuovi has to be made anew here because the rebuild above removes its own. This copy has
        // a counter as well, so an engine table now stands on the receiving side.
        db::Database d = db::Database::create("Contatore.mdb", {}, 0, path() / "Nuovi");
        db::TableDef def{"Movimenti", {field("NumeroHotel", T::Integer), field("Progressivo", T::Long),
                                       field("Nota", T::Text, 10)}};
        def.fields[1].counter = true;
        d.createTable(def);
    }
    const std::optional<std::vector<Conteggio>> c = aggiornaMDB(path(), "Contatore.mdb", quiet);
    ASSERT_TRUE(c);
    // A second entry would mean that an engine table had been taken for one of the archive's.
    ASSERT_EQ(c->size(), 1u);
    // The source is the archive as rebuilt above, which has two rows left.
    EXPECT_EQ((*c)[0].copiate, 2);
}

TEST_F(Rebuild, AnArchiveOfMoreThanFourTablesIsRebuiltWhole) {
    std::vector<Table> tables;
    std::string description = "[Sei.mdb]\r\n";
    std::string expected;
    // Description and expected text grow in the same loop and so share one order. Values differ
    // from table to table, 30 and 31 in Tabella3 for instance, so a table skipped or filled with
    // another's rows would be seen.
    for (int i = 1; i <= 6; ++i) {
        const std::string name = "Tabella" + std::to_string(i);
        tables.push_back({{name, {field("NumeroHotel", T::Integer), field("Valore", T::Long)}},
                          {{db::Value::integer(1), i * 10}, {db::Value::integer(1), i * 10 + 1}}});
        description += name + ",NumeroHotel,3,2,\r\n" + name + ",Valore,4,4,\r\n";
        expected += "[" + name + "] NumeroHotel:3:2 Valore:4:4\nInteger=1|Long=" + std::to_string(i * 10) +
                    "\nInteger=1|Long=" + std::to_string(i * 10 + 1) + "\n";
    }
    makeArchive(path(), "Sei.mdb", tables);
    folder.write("OVMYSQL.DBT", description);
    ASSERT_TRUE(aggiornaDaDescrizione(path(), quiet));
    EXPECT_EQ(content(path(), "Sei.mdb"), expected);
}

// Button 3: the rows into a copy prepared in Nuovi, an empty value as a blank or 0, IdUser cut
// to six characters; the same whether the table is copied in one statement or row by row.
TEST_F(Rebuild, ThePreparedCopyFillsEmptyValuesAndCutsIdUser) {
    // One row for each rule: a long IdUser with two empty values, an empty IdUser, and a row of
    // hotel 0 that must not arrive.
    const Rows rows = {{db::Value::integer(1), "ABCDEFGHIJ", db::Value(), db::Value()},
                       {db::Value::integer(1), db::Value(), "x", 5},
                       {db::Value::integer(0), "ZZZ", "y", 6}};
    auto old = [&](const char* name) {
        return Table{{name,
                      {field("NumeroHotel", T::Integer), field("IdUser", T::Text, 10), field("Nota", T::Text, 20),
                       field("Valore", T::Long)}},
                     rows};
    };
    // The third table has neither a NumeroHotel nor a counterpart in Nuovi. It is passed over
    // without an error and without an entry in the counts, which stay at two.
    makeArchive(path(), "Prova.mdb",
                {old("A"), old("B"), {{"Errori di incollamento", {field("Campo", T::Text, 10)}}, {{"riga"}}}});
    fs::create_directory(path() / "Nuovi");
    // The type of Valore is the only thing that sets A and B apart, Long in one and Double in the
    // other. Extra has no field to come from and must end up as a blank.
    auto prepared = [](const char* name, T valore) {
        return Table{{name,
                      {field("NumeroHotel", T::Integer), field("IdUser", T::Text, 10), field("Nota", T::Text, 20),
                       field("Valore", valore), field("Extra", T::Text, 5)}},
                     {}};
    };
    makeArchive(path() / "Nuovi", "Prova.mdb", {prepared("A", T::Long), prepared("B", T::Double)});

    // The name is given in another case than the file's, and still has to be matched.
    std::optional<std::vector<Conteggio>> c = aggiornaMDB(path(), "prova.MDB", quiet);
    ASSERT_TRUE(c);
    ASSERT_EQ(c->size(), 2u);
    EXPECT_EQ((*c)[1].escluse, 1);
    // From the first row, ABCDEFGHIJ becomes ABCDEF, the empty Nota a single blank and the empty
    // Valore 0. A and B must agree on all of it, apart from the type of Valore.
    EXPECT_EQ(content(path() / "Nuovi", "Prova.mdb"),
              "[A] NumeroHotel:3:2 IdUser:10:10 Nota:10:20 Valore:4:4 Extra:10:5\n"
              "Integer=1|Text=ABCDEF|Text= |Long=0|Text= \n"
              "Integer=1|Text= |Text=x|Long=5|Text= \n"
              "[B] NumeroHotel:3:2 IdUser:10:10 Nota:10:20 Valore:7:8 Extra:10:5\n"
              "Integer=1|Text=ABCDEF|Text= |Double=0|Text= \n"
              "Integer=1|Text= |Text=x|Double=5|Text= \n");

    // No prepared copy of that name: nothing to do.
    makeArchive(path(), "Altro.mdb", {old("A")});
    // Nuovi exists here but holds no Altro.mdb, so the answer depends on the file and not on the
    // folder.
    EXPECT_FALSE(aggiornaMDB(path(), "Altro.mdb", quiet));
}

TEST(RebuildJet, AJetTableWithoutNumeroHotelIsRefusedNamingItsLine) {
    const testing_support::OutsideFile sample = testing_support::jetTestFile("DateTestDatabase.mdb");
    if (sample.path.empty()) GTEST_SKIP() << sample.missing;
    // The functions take a folder and a file name, hence the parent of the sample's path.
    const fs::path jet = sample.path.parent_path();
    try {
        verificaDescrizione(leggiDescrizione("[DateTestDatabase.mdb]\r\nDateTest,IDCol,4,4,\r\n"), jet);
        ADD_FAILURE() << "accepted";
    } catch (const Errore& e) {
        EXPECT_NE(std::string(e.what()).find("riga 2: la tabella DateTest di DateTestDatabase.mdb non ha il campo "
                                              "NumeroHotel"),
                  std::string::npos)
            << e.what();
    }
}

} // namespace
